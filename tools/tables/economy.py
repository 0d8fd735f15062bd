"""The balance model: upgrade prices, the coins a level pays, and players who play through it.

The design player's run builds the levels (their hit points follow his damage per second); the
check players then play those levels with the same rules to show that upgrading keeps a player
passing and not upgrading gets him stuck.
"""

import balance as B
import formulas as F


def piecewise(points, level):
    """Linear between the given (level, value) points; constant beyond the last."""
    if level <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if level <= x1:
            return y0 + (y1 - y0) * (level - x0) / (x1 - x0)
    return points[-1][1]


def stepwise(points, level):
    """The value of the last point at or below the level."""
    value = points[0][1]
    for start, entry in points:
        if level >= start:
            value = entry
    return value


def rising(first, growth, rows, integral):
    """first x growth^row as unit texts, each strictly above the one before."""
    texts, previous = [], -1.0
    for row in range(rows):
        value = first * growth ** row
        text = F.unit_text(value, integral)
        while F.unit_value(text) <= previous:
            value *= 1.001
            text = F.unit_text(max(value, previous + 1) if integral else value, integral)
        texts.append(text)
        previous = F.unit_value(text)
    return texts


class Prices:
    """The upgrade rows the tables publish, as the game reads them back."""

    def __init__(self):
        fs, fp, cv = B.FIRE_SPEED, B.FIRE_POWER, B.COIN_VALUE
        self.speed_counts = [fs["count_first"] + fs["count_step"] * r for r in range(fs["rows"])]
        self.speed_costs = rising(fs["cost_first"], fs["cost_growth"], fs["rows"], True)
        self.powers = rising(fp["power_first"], fp["power_growth"], fp["rows"], False)
        self.power_costs = rising(fp["cost_first"], fp["cost_growth"], fp["rows"], True)
        self.coin_values = [float(f"{cv['value_first'] * cv['value_growth'] ** r:.4g}")
                            for r in range(cv["rows"])]
        self.coin_costs = rising(cv["cost_first"], cv["cost_growth"], cv["rows"], True)
        self._speed_cost = [F.unit_value(t) for t in self.speed_costs]
        self._power = [F.unit_value(t) for t in self.powers]
        self._power_cost = [F.unit_value(t) for t in self.power_costs]
        self._coin_cost = [F.unit_value(t) for t in self.coin_costs]

    def dps(self, state):
        speed, power, _ = state
        return F.level_dps(self.speed_counts[speed], self._power[power])

    def coin_worth(self, state, level):
        return self.coin_values[state[2]] * B.COST_RATE * F.coin_level_factor(level)

    def cheapest(self, state):
        """(price, which) of the cheapest main upgrade still below its cap, or None."""
        options = []
        if state[0] < len(self._speed_cost) - 1:
            options.append((self._speed_cost[state[0]], 0))
        if state[1] < len(self._power_cost) - 1:
            options.append((self._power_cost[state[1]], 1))
        if state[2] < len(self._coin_cost) - 1:
            options.append((self._coin_cost[state[2]], 2))
        return min(options) if options else None

    def spend(self, state, coins):
        """Buys the cheapest upgrade while it is affordable; returns the coins left."""
        while True:
            option = self.cheapest(state)
            if option is None or option[0] > coins:
                return coins
            coins -= option[0]
            state[option[1]] += 1


class LevelPlan:
    """What a level is made of before its hit points are known."""

    def __init__(self, level, level_type, venom_ids, venom_weights, threat, boss_id, boss_threat):
        self.level = level
        self.type = level_type
        self.venom_ids = venom_ids
        self.venom_weights = venom_weights
        self.threat = threat          # weighted threat factor of the virus mix
        self.boss_id = boss_id        # 0: none
        self.boss_threat = boss_threat

    def fire_time(self):
        factor = {0: 1.0, 1: B.REWARD_FIRE_TIME, 2: B.BOSS_FIRE_TIME}[self.type]
        return piecewise(B.FIRE_TIME, self.level) * factor


class Measure:
    """A level as the game would generate it for a player: averages over a few replays."""

    def __init__(self, plan, total_hp, boss_hp_mul, dps, replays, seed):
        rng = F.Lcg(seed)
        small, first_round, viruses = 0.0, 0.0, 0.0
        for _ in range(replays):
            rounds = F.generate_rounds(total_hp, dps, plan.venom_ids, plan.venom_weights, rng)
            small += sum(F.smallest_viruses(v) for r in rounds for v, _ in r)
            first_round += sum(F.smallest_viruses(v) for v, _ in rounds[0])
            viruses += sum(len(r) for r in rounds)
        self.smallest = small / replays + (16 if plan.boss_id else 0)
        self.first_round = first_round / replays
        self.viruses = viruses / replays
        self.fire_time = total_hp / dps * plan.threat
        if plan.boss_id:
            boss_hits = F.boss_hit_count(boss_hp_mul, dps)
            self.fire_time += 5 * boss_hits / dps * plan.boss_threat

    def coins(self, state, prices, level, fail_count=0):
        """Coins the level pays: every smallest virus drops 0 to 3 coins of the level's worth."""
        per_virus = F.expected_coins_per_virus(state[1], level, fail_count)
        return self.smallest * per_virus, self.smallest * per_virus * prices.coin_worth(state, level)


def build_levels(plans, prices):
    """Plays the design player through the plans; gives each level its hit points and coins."""
    state, coins, built = [0, 0, 0], 0.0, []
    for plan in plans:
        dps = prices.dps(state)
        seconds = plan.fire_time()
        boss_seconds = seconds * B.BOSS_SHARE if plan.boss_id else 0.0
        boss_hp_mul = round(boss_seconds / (5 * 0.27 * plan.boss_threat), 2) if plan.boss_id else 0.0
        total_hp = dps * (seconds - boss_seconds) / plan.threat
        total_text = F.unit_text(total_hp, True)
        measure = Measure(plan, F.unit_value(total_text), boss_hp_mul, dps, 16, plan.level)
        coin_count, earned = measure.coins(state, prices, plan.level)
        built.append(dict(plan=plan, total_hp=total_text, boss_hp_mul=boss_hp_mul,
                          coin_num=max(1, round(coin_count)), measure=measure,
                          state=list(state), earned=earned))
        coins = prices.spend(state, coins + B.DESIGN_COIN_SHARE * earned)
    return built


def play(levels, prices, coin_share, upgrades=True, most_tries=30):
    """A player banking coin_share of the coins; a level asking more than PASS_LIMIT seconds of fire
    is lost, banks LOST_ATTEMPT_SHARE of its coins and is tried again.

    Returns (levels passed, total lost attempts, most attempts at one level)."""
    state, coins, lost, worst = [0, 0, 0], 0.0, 0, 1
    for index, level in enumerate(levels):
        plan = level["plan"]
        for attempt in range(1, most_tries + 1):
            dps = prices.dps(state)
            measure = Measure(plan, F.unit_value(level["total_hp"]), level["boss_hp_mul"], dps, 4,
                              plan.level * 7 + attempt)
            passed = measure.fire_time <= B.PASS_LIMIT
            _, earned = measure.coins(state, prices, plan.level, attempt - 1)
            coins += coin_share * earned * (1.0 if passed else B.LOST_ATTEMPT_SHARE)
            if upgrades:
                coins = prices.spend(state, coins)
            if passed:
                worst = max(worst, attempt)
                break
            lost += 1
        else:
            return index, lost, most_tries
    return len(levels), lost, worst
