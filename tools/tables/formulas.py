"""The game's own formulas that the balance depends on, mirrored for the generator.

Each function follows the game code it names, so that the balance model measures a level the way
the game will build and pay it. Only the standard library is used, and every random draw comes from
`Lcg`, so the output is the same on every run and machine.
"""

import math

# The game's unit suffixes: a power of 1000 per letter.
UNIT_SUFFIXES = ["", "K", "M", "B", "T", "P", "E", "Z", "Y", "S"]


class Lcg:
    """A small linear congruential generator: deterministic draws for the model's replays."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def below(self, n):
        """An integer in [0, n)."""
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) % n


def unit_text(value, integral=False):
    """A value as a unit string with four significant digits ("1.234K"), or a whole number of coins.

    The game reads these with UnitToFloat (number, then an optional suffix); four digits keep a
    growth of a few percent per row visible where the game's own display would round it away.
    """
    if integral and round(value) < 1000:
        return str(int(round(value)))
    power = 0
    while value >= 1000 and power + 1 < len(UNIT_SUFFIXES):
        value /= 1000.0
        power += 1
    digits = max(0, 4 - len(str(int(value))))
    text = f"{value:.{digits}f}"
    if float(text) >= 1000 and power + 1 < len(UNIT_SUFFIXES):
        return unit_text(float(text) * 1000 ** power, integral)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text + UNIT_SUFFIXES[power]


def unit_value(text):
    """UnitToFloat: the number before an optional suffix, times its power of 1000."""
    if text and text[-1] in UNIT_SUFFIXES[1:]:
        return float(text[:-1]) * 1000 ** UNIT_SUFFIXES.index(text[-1])
    return float(text)


def effective_shots(count):
    """LevelDataHandle.SetDps: shots per FireSpeed Count that the level generator counts."""
    if count <= 50:
        return count
    if count <= 100:
        return 50 + (count - 50) * 0.5
    return 75


def level_dps(count, power):
    """The player's damage per second as the level generator sees it."""
    return power * effective_shots(count)


def coin_rates(power_level, level, fail_count):
    """CoinDataHandle.Init: the cumulative percentages of a drop of 0, 1, 2 and 3 coins."""
    p, l = power_level + 1, level
    weights = [100.0 * p / l, 100.0 * p / l, 100.0 * l / p, 100.0 * l / (p + 50 * fail_count)]
    total = sum(weights)
    rates, running = [], 0
    for weight in weights:
        running += round(weight / total * 100)
        rates.append(running)
    return rates


def expected_coins_per_virus(power_level, level, fail_count=0):
    """CoinDataHandle.GetCoinIndex averaged over its 100 draws: coins a smallest virus drops."""
    rates = coin_rates(power_level, level, fail_count)
    total = 0
    for draw in range(100):
        total += next((i for i, rate in enumerate(rates) if rate >= draw), 0)
    return total / 100


def coin_level_factor(level):
    """CoinDataHandle.Init: the worth of a coin grows a little past level 111."""
    return max(1.0, (level + 100) ** 0.43 / 10)


def split_levels(venom_id):
    return venom_id % 5


def is_splasher_id(venom_id):
    """Ids 26 to 30: the generator counts their splits as 1.5^k (each split leaves a third virus)."""
    return 26 <= venom_id <= 30


def single_hp(venom_id, hit_count):
    """LevelDataHandle.GetSingleHp: hit points of a virus with all its splits."""
    d = split_levels(venom_id)
    if is_splasher_id(venom_id):
        return sum(1.5 ** k * hit_count for k in range(d))
    return math.ceil(d * hit_count)


def smallest_viruses(venom_id):
    """Smallest viruses a released virus ends as: each one pays coins when it dies."""
    d = split_levels(venom_id)
    return 3 ** (d - 1) if is_splasher_id(venom_id) else 2 ** (d - 1)


HP_RATE = (0.2, 0.3, 0.5)
RANGE_LOW = (0.01, 0.1, 0.2)
RANGE_HIGH = (1.88, 2.22, 3.0)
THIRD_ROUND_RAMP = (0.2, 0.4, 0.6, 0.8, 1.0)


def generate_rounds(total_hp, dps, venom_ids, venom_weights, rng):
    """LevelDataHandle.SetRounds: the three rounds of (virus id, hit count) the game would release."""
    weight_sum = sum(venom_weights)
    cumulative, running = [], 0
    for weight in venom_weights:
        running += weight
        cumulative.append(running / weight_sum * 100)

    def pick():
        draw = rng.below(100)
        return venom_ids[next((i for i, c in enumerate(cumulative) if c >= draw), 0)]

    ave = dps * 2.7
    rounds = []
    for index in range(3):
        low = math.ceil(ave * RANGE_LOW[index])
        high = math.ceil(ave * RANGE_HIGH[index])
        left = math.ceil(total_hp * HP_RATE[index])
        viruses = []

        def add(venom_id, hit_count):
            nonlocal left
            hp = single_hp(venom_id, hit_count)
            if hp > left:
                hit_count = math.ceil(left / split_levels(venom_id))
                hp = left
            viruses.append((venom_id, hit_count))
            left -= hp

        if index < 2:
            venom_id = pick()
            viruses.append((venom_id, low))
            left -= single_hp(venom_id, low)
        else:
            for factor in THIRD_ROUND_RAMP:
                if left <= 0:
                    break
                add(pick(), math.ceil(low * factor))
        while left > 0:
            add(pick(), math.ceil((high - low) * (rng.below(100) / 100) + low))
        rounds.append(viruses)
    return rounds


def boss_hit_count(boss_hp_mul, dps):
    """LevelDataHandle.GetBossHitCount(level, hpMul): the boss's hits at release."""
    return math.ceil(boss_hp_mul * 0.27 * dps)
