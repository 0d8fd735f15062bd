#!/usr/bin/env python3
"""Writes the game's config tables (assets/GameJson/*.json) from the balance description.

    python3 tools/tables/generate.py [--out DIR] [--report]

balance.py describes the game's balance, texts.py its texts (read from language_texts.json);
formulas.py mirrors the game rules the balance depends on and economy.py plays the model players.
The tables are written only when the balance passes its checks (see balance.py); the output is the
same on every run.
"""

import argparse
import json
import os
import sys

import balance as B
import economy as E
import formulas as F
import texts as T

KIND_BY_NAME = {kind[0]: kind for kind in B.KINDS}


def level_type(level):
    if level == B.BOSS_LEVELS["first"] or level % B.BOSS_LEVELS["every"] == 0:
        return 2
    if level >= B.REWARD_LEVELS["first"] and level % B.REWARD_LEVELS["every"] == B.REWARD_LEVELS["offset"]:
        return 1
    return 0


def chapter_of(level):
    return next(i for i, last in enumerate(B.CHAPTER_LEVELS) if level <= last)


def size_weights(level):
    return [round(E.piecewise([(start, w[i]) for start, w in B.SIZE_MIX], level)) for i in range(4)]


def kind_weights(level):
    """Percent of the viruses per kind: a newly met kind is featured, others come from the pool."""
    introduced = [k for k in B.KINDS if k[0] != "Common" and k[3] <= level]
    featured = {}
    for kind in introduced:
        if kind[3] == level:
            featured[kind[0]] = B.FEATURE_WEIGHT
        elif level <= kind[3] + B.FEATURE_LEVELS:
            featured[kind[0]] = B.FEATURE_AFTER
    pool = [k[0] for k in introduced if k[0] not in featured]
    rng = F.Lcg(level * 31 + 5)
    drawn = {}
    for _ in range(min(E.stepwise(B.POOL_KINDS_PER_LEVEL, level), len(pool))):
        drawn[pool.pop(rng.below(len(pool)))] = B.POOL_KIND_WEIGHT
    weights = {**featured, **drawn}
    weights["Common"] = max(10, 100 - sum(weights.values()))
    return weights


def make_plans():
    plans, bosses = [], 0
    for level in range(1, B.LEVEL_COUNT + 1):
        type_ = level_type(level)
        if type_ == 1:
            kinds, sizes = {"Common": 100}, B.REWARD_SIZE_MIX
        else:
            kinds, sizes = kind_weights(level), size_weights(level)
        venom_ids, venom_weights, threat_sum = [], [], 0.0
        for name, _, block, _, _, threat in B.KINDS:
            for d, size_weight in enumerate(sizes, start=1):
                share = kinds.get(name, 0) * size_weight
                weight = max(1, round(share / 100)) if share else 0
                if weight:
                    venom_ids.append(5 * block + d)
                    venom_weights.append(weight)
                    threat_sum += weight * threat
        threat = threat_sum / sum(venom_weights)
        boss_id, boss_threat = 0, 1.0
        if type_ == 2:
            candidates = [KIND_BY_NAME[n] for n in B.BOSS_KINDS if KIND_BY_NAME[n][3] <= level]
            boss = candidates[bosses % len(candidates)]
            boss_id, boss_threat = 5 * boss[2] + 5, boss[5]
            bosses += 1
        plans.append(E.LevelPlan(level, type_, venom_ids, venom_weights, threat, boss_id, boss_threat))
    return plans


def background(level):
    chapter = chapter_of(level)
    if chapter < len(B.CHAPTER_LEVELS) - 1:
        return chapter % 7 + 1
    return (chapter + (level - B.CHAPTER_LEVELS[-2] - 1) // 20) % 7 + 1


def show_bound(level, share, first_round):
    if level <= B.SHOW_BOUND_FIRST["until"]:
        return B.SHOW_BOUND_FIRST["bound"]
    return max(B.SHOW_BOUND_LEAST, round(share * first_round))


def level_rows(levels):
    rows = []
    for built in levels:
        plan, level = built["plan"], built["plan"].level
        if plan.type == 1:
            chance, count, weights = B.REWARD_DROP_CHANCE, B.REWARD_DROP_NUM, B.REWARD_DROP_WEIGHT
        else:
            chance = E.stepwise(B.DROP_CHANCE, level)
            count = E.stepwise(B.DROP_NUM, level) + (B.BOSS_EXTRA_DROPS if plan.type == 2 else 0)
            weights = B.DROP_WEIGHT_EARLY if level < B.HARMFUL_FROM else B.DROP_WEIGHT
        share = E.piecewise(B.SHOW_BOUND_SHARE, level)
        rows.append(dict(
            Type=plan.type, CombineIDs=[level], InitPos=E.stepwise(B.INIT_POS, level),
            BgID=background(level),
            ShowBound=show_bound(level, share, built["measure"].first_round),
            ItemsDropChance=list(chance), ItemsDropNum=[count], ItemsDropWeight=list(weights)))
    return rows


def combine_rows(levels):
    return [dict(BallID=[], Rounds=[], HitCont=[], Dir=[], Coin=[], CoinNum=built["coin_num"],
                 VenomIDs=built["plan"].venom_ids, VenomWeights=built["plan"].venom_weights,
                 TotalHp=built["total_hp"], BossID=built["plan"].boss_id,
                 BossHPMul=built["boss_hp_mul"])
            for built in levels]


def venom_rows():
    rows = []
    for _, venom_type, block, _, speed, _ in sorted(B.KINDS, key=lambda k: k[2]):
        for d in range(1, 6):
            rows.append(dict(
                Type=venom_type, MoveSpeed=round(B.VIRUS_MOVE_SPEED[d - 1] * speed, 4),
                RotateSpeed=float(B.VIRUS_ROTATE_SPEED[d - 1]), DivideCount=d,
                DivideID=5 * block + d - 1 if d > 1 else 0, Scale=B.VIRUS_SCALE[d - 1],
                ShowValue=2 ** (d - 1), HitEffect=B.VIRUS_HIT_EFFECT,
                BombScale=B.VIRUS_BOMB_SCALE[d - 1], Shake=B.VIRUS_SHAKE[d - 1]))
    return rows


# The stat columns of WeaponLevel per weapon id, with the price column of the first stat.
WEAPON_COLUMNS = [
    (["FireScale_1"], "FireScaleCost_1"),
    (["FireDistance_2"], "FireDistanceCost_2"),
    (["FireWide_3"], "FireWideCost_3"),
    (["FireScale_4"], "FireScaleCost_4"),
    (["FireScale_5", "FireNetScale_5"], "FireScaleCost_5"),
]


def weapon_level_rows(prices):
    stat_costs = E.rising(B.WEAPON_STAT_COST["first"], B.WEAPON_STAT_COST["growth"],
                          B.WEAPON_STAT_LEVELS + 1, True)
    power_costs = E.rising(B.FIRE_POWER["cost_first"] * B.WEAPON_POWER_COST,
                           B.FIRE_POWER["cost_growth"], B.FIRE_POWER["rows"], True)
    rows = []
    for row in range(B.FIRE_POWER["rows"]):
        stat_row = min(row, B.WEAPON_STAT_LEVELS)
        record = {}
        for index, (weapon, (stat_names, cost_name)) in enumerate(zip(B.WEAPONS, WEAPON_COLUMNS)):
            n = index + 1
            for name in stat_names:
                low, high = weapon["stats"][name]
                record[name] = round(low + (high - low) * stat_row / B.WEAPON_STAT_LEVELS, 4)
            record[cost_name] = stat_costs[stat_row]
            record[f"FirePower_{n}"] = F.unit_text(F.unit_value(prices.powers[row]) * weapon["power"])
            record[f"FirePowerCost_{n}"] = power_costs[row]
        rows.append(record)
    return rows


def weapon_rows():
    return [dict(ID=w["ID"], TitleName=w["TitleName"], ImageName=w["ImageName"],
                 UnLockLevel=w["UnLockLevel"], FireDistance=w["FireDistance"],
                 FireDistanceOffset=w["FireDistanceOffset"], BulletSpeed=w["BulletSpeed"],
                 LevelMax=[B.WEAPON_STAT_LEVELS, B.FIRE_POWER["rows"] - 1])
            for w in B.WEAPONS]


def coin_level_rows(prices):
    offline_costs = E.rising(B.OFFLINE["cost_first"], B.OFFLINE["cost_growth"],
                             B.COIN_VALUE["rows"], True)
    return [dict(CoinCount=value, CoinCountCost=cost,
                 OffLine=float(f"{B.OFFLINE['day_coins'] * value / 864:.4g}"),
                 OffLineCost=offline_cost)
            for value, cost, offline_cost in zip(prices.coin_values, prices.coin_costs, offline_costs)]


def language_rows():
    entries = {entry["row"]: entry for entry in T.ENTRIES}
    rows = []
    for row in range(1, max(entries) + 1):
        entry = entries.get(row, {"En": ""})
        rows.append({"ID": row, **{column: T.column_text(entry, column) for column in T.LANGUAGE_COLUMNS}})
    return rows


def npc_rows():
    lines = [entry for entry in T.ENTRIES if "npcLevel" in entry]
    return [dict(ID=index + 1, Level=line["npcLevel"], NpcID=0,
                 LocationType=T.NPC_LINE_TYPES.index(line["npcLine"]), Repeat=0, LanguageID=line["row"])
            for index, line in enumerate(lines)]


def test_weapon_rows(levels):
    return [dict(Speed=b["state"][0] + 1, Power=b["state"][1] + 1, Coin=b["state"][2] + 1,
                 WeaponLevel=min(B.WEAPON_STAT_LEVELS, b["plan"].level // 10) + 1)
            for b in levels]


def build_tables():
    prices = E.Prices()
    levels = E.build_levels(make_plans(), prices)
    tables = {
        "Level": level_rows(levels),
        "FireSpeed": [dict(Count=c, Cost=t) for c, t in zip(prices.speed_counts, prices.speed_costs)],
        "FirePower": [dict(Power=p, Cost=t) for p, t in zip(prices.powers, prices.power_costs)],
        "Coin": [dict(ItemType=i, Cost=c, RotateSpeed=r, DisappearSpeed=d) for i, c, r, d in B.COINS],
        "Venom": venom_rows(),
        "Weapon": weapon_rows(),
        "WeaponLevel": weapon_level_rows(prices),
        "Common": [dict(Value=float(v)) for v in B.COMMON_VALUES],
        "CoinLevel": coin_level_rows(prices),
        "BossLevel": [dict(LevelID=b["plan"].level - 1, BossID=b["plan"].boss_id)
                      for b in levels if b["plan"].boss_id],
        "BarrierCombine": combine_rows(levels),
        "LuckyDraw": [dict(Type=t, ItemId=i, AddNum=float(a), Rate=float(r)) for t, i, a, r in B.LUCKY_DRAW],
        "BattleItem": [dict(ID=i, Effect=e, Time=t, Price=p, EnName=n) for i, e, t, p, n in B.BATTLE_ITEMS],
        "Language": language_rows(),
        "WeaponParamRate": [{name: B.DISPLAY_RATE for name in (
            "Count", "Power", "FireScale_1", "FirePower_1", "FireDistance_2", "FirePower_2",
            "FireWide_3", "FirePower_3", "FireScale_4", "FirePower_4", "FireScale_5",
            "FireNetScale_5", "FirePower_5")}],
        "CoinCostRate": [{name: B.COST_RATE for name in (
            "CostSpeed", "CostFire", "CoinCountCost", "OffLineCost", "WeaponCost", "CoinCount")}],
        "NpcLevel": npc_rows(),
        "TestWeapon": test_weapon_rows(levels),
    }
    return tables, levels, prices


def check_balance(levels, prices):
    """The balance's promises; returns (lines of the report, failures)."""
    report, failures = [], []
    for name, share in (("every coin", 1.0), ("design share", B.DESIGN_COIN_SHARE)):
        passed, lost, worst = E.play(levels, prices, share)
        report.append(f"upgrading, {name}: passes {passed} levels, {lost} lost attempts")
        if passed < len(levels) or lost:
            failures.append(f"a player banking {name} must pass every level at the first attempt")
    passed, lost, worst = E.play(levels, prices, B.WEAK_COIN_SHARE, most_tries=B.WEAK_MOST_TRIES)
    report.append(f"upgrading, {B.WEAK_COIN_SHARE:.0%} of the coins: passes {passed} levels, "
                  f"{lost} lost attempts, at most {worst} attempts at a level")
    if passed < len(levels):
        failures.append(f"a weak upgrading player is stuck at level {passed + 1}")
    passed, _, _ = E.play(levels, prices, 1.0, upgrades=False)
    report.append(f"never upgrading: stuck at level {passed + 1}")
    if passed + 1 > B.STUCK_BY:
        failures.append(f"a player who never upgrades must be stuck by level {B.STUCK_BY}")
    return report, failures


def milestones(levels):
    lines = ["level  type  fire s  viruses  smallest  TotalHp   coins   speed power coin"]
    for built in levels:
        level = built["plan"].level
        if level in (1, 2, 3, 5, 10, 15, 20, 40, 60, 80, 100, 150, 200, 300, 500, 750, 999):
            m, s = built["measure"], built["state"]
            lines.append(f"{level:5}  {built['plan'].type:4}  {m.fire_time:6.1f}  {m.viruses:7.1f}  "
                         f"{m.smallest:8.1f}  {built['total_hp']:>8}  {F.unit_text(built['earned'], True):>6}"
                         f"  {s[0]:5} {s[1]:5} {s[2]:4}")
    return lines


def write_table(path, rows):
    lines = [json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows]
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("[\n" + ",\n".join(lines) + "\n]\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "GameJson"))
    parser.add_argument("--report", action="store_true", help="print the balance model's numbers")
    args = parser.parse_args()

    tables, levels, prices = build_tables()
    report, failures = check_balance(levels, prices)
    if args.report:
        print("\n".join(milestones(levels) + report))
    if failures:
        print("balance check failed:\n  " + "\n  ".join(failures), file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for name, rows in tables.items():
        write_table(os.path.join(args.out, name + ".json"), rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
