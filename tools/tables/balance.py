"""The game's balance: the short description from which generate.py writes every config table.

How it fits together
- A level asks for a number of seconds of fire: its hit points divided by the player's damage per
  second, both as the level generator counts them (FireSpeed Count through the effective-shot rule,
  times FirePower Power). FIRE_TIME says how many seconds the design player needs at each level.
- The design player banks DESIGN_COIN_SHARE of the coins a level pays and after every level buys
  the cheapest of fire speed, fire power and coin value that he can afford. The generator plays him
  through all levels: his damage per second at the start of level L times FIRE_TIME(L) becomes the
  level's TotalHp. So the difficulty follows the upgrade economy.
- Coins per level come from the game's own rules: every smallest virus drops 0 to 3 coins by the
  coin table (fire-power level against level number), each worth the CoinLevel value.
- The checks (generate.py refuses to write tables that fail them): a player who banks every coin
  and the design player pass every level at the first attempt; a weaker player (WEAK_COIN_SHARE)
  passes all 999 with a few retries; a player who never upgrades is stuck before STUCK_BY.

Tables are piecewise linear in the level number where given as [(level, value), ...].
"""

LEVEL_COUNT = 999
CHAPTER_LEVELS = [5, 10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 999]

# Seconds of fire the design player needs, by level: short tutorial levels that a new player who
# only holds the finger and sweeps it slowly passes, then longer ones.
FIRE_TIME = [(1, 3), (2, 3), (3, 3.5), (5, 12), (10, 18), (20, 26), (40, 32), (100, 37), (200, 40),
             (999, 40)]
# A level that asks more seconds of fire than this is lost (too many viruses on screen too long).
PASS_LIMIT = 60

DESIGN_COIN_SHARE = 0.75
WEAK_COIN_SHARE = 0.6
WEAK_MOST_TRIES = 5      # the weak player may need this many attempts at a level, no more
LOST_ATTEMPT_SHARE = 0.4  # a lost attempt still banks this share of the level's coins
STUCK_BY = 20            # a player who never upgrades cannot pass this level or an earlier one

# Boss levels: the chapter ends and every tenth level. The boss (a 5-split virus joining the last
# round) takes BOSS_SHARE of the level's seconds of fire, and the level asks BOSS_FIRE_TIME more.
BOSS_LEVELS = dict(first=5, every=10)
BOSS_FIRE_TIME = 1.15
BOSS_SHARE = 0.35
# Reward levels: many large, plain viruses that split into lots of coin-paying small ones, easy
# to clear, with generous pickups (coin bullets first).
REWARD_LEVELS = dict(first=15, every=10, offset=5)
REWARD_FIRE_TIME = 0.8

# Virus kinds: name, Venom type, id block, first level, speed factor, threat factor.
# Block b holds ids 5b+1 .. 5b+5: the kind with 1 to 5 split levels (the level generator takes
# id mod 5 as the split levels; the 5-split ids are only bosses). Row 16 (block 3) must be the
# spawner, whose children it is; ids 26 to 30 (block 5) are the splasher, whose splits the
# generator counts as 1.5^k. The threat factor is how much harder than a common virus of the same
# hit points a kind plays (healing, spawning, chasing); the level's hit points are divided by it.
KINDS = [
    ("Common", 0, 0, 1, 1.00, 1.00),
    ("Healer", 1, 1, 12, 0.90, 1.15),
    ("Slower", 2, 2, 42, 0.90, 1.10),
    ("Spawner", 3, 3, 32, 0.80, 1.30),
    ("Tracker", 4, 4, 52, 0.85, 1.15),
    ("Splasher", 6, 5, 22, 1.00, 1.05),
    ("Regenerationer", 5, 6, 17, 1.00, 1.15),
    ("Sprinter", 7, 7, 7, 1.00, 1.10),
    ("Blaster", 8, 8, 62, 0.95, 1.15),
    ("Obstacle", 9, 9, 72, 0.70, 1.05),
    ("Teamer", 10, 10, 82, 0.85, 1.15),
    ("Copy", 11, 11, 92, 0.90, 1.25),
]
# Kinds that may be bosses once introduced (their splits are plain halves, five levels deep).
BOSS_KINDS = ["Common", "Sprinter", "Healer", "Regenerationer", "Tracker", "Slower", "Blaster",
              "Teamer"]

# Per split level 1..5 (index 0..4).
VIRUS_SCALE = [0.55, 0.75, 0.95, 1.2, 1.6]
VIRUS_MOVE_SPEED = [2.8, 2.6, 2.4, 2.2, 1.6]
VIRUS_ROTATE_SPEED = [90, 75, 60, 45, 30]
VIRUS_BOMB_SCALE = [0.6, 0.8, 1.0, 1.3, 1.8]
VIRUS_SHAKE = [0.05, 0.08, 0.12, 0.18, 0.3]
VIRUS_HIT_EFFECT = 1.0

# Weights of 1-, 2-, 3- and 4-split viruses by level: the first levels have few splitting viruses,
# whose children scatter low over the field.
SIZE_MIX = [(1, [90, 10, 0, 0]), (3, [85, 15, 0, 0]), (5, [30, 55, 15, 0]), (10, [15, 50, 35, 0]),
            (30, [5, 40, 45, 10]), (80, [0, 35, 45, 20]), (200, [0, 25, 45, 30])]
REWARD_SIZE_MIX = [0, 10, 40, 50]
# A new kind takes FEATURE_WEIGHT percent of the viruses at its first level and FEATURE_AFTER
# percent on the FEATURE_LEVELS levels after it; then it joins the pool, from which each level
# draws POOL_KINDS_PER_LEVEL kinds besides the common one.
FEATURE_WEIGHT = 50
FEATURE_AFTER = 30
FEATURE_LEVELS = 4
POOL_KINDS_PER_LEVEL = [(1, 0), (7, 1), (20, 2), (60, 3)]
POOL_KIND_WEIGHT = 20  # percent of the viruses of each pool kind drawn

# Horizontal start offsets (the game mirrors them at random).
INIT_POS = [(1, [0.5, 1.2]), (6, [0.5, 1.5, 2.5]), (20, [0.5, 1.5, 2.5, 3.5])]
# ShowBound: the on-screen load (smallest viruses to come) up to which the next round goes out,
# as a share of the smallest viruses of the first round, at least SHOW_BOUND_LEAST. Later levels
# overlap their rounds more; the first levels send a round only once the field is clear, so that a
# new player never meets more than one round at a time.
SHOW_BOUND_SHARE = [(1, 0.4), (20, 0.6), (100, 0.8), (999, 1.0)]
SHOW_BOUND_LEAST = 3
SHOW_BOUND_FIRST = dict(until=3, bound=0)

# Pickup drops. Chance in percent by the dying virus's split level 1..5.
DROP_CHANCE = [(1, [3, 5, 8, 12, 30]), (20, [2, 4, 7, 10, 25]), (100, [2, 3, 6, 9, 20])]
DROP_NUM = [(1, 2), (10, 3), (60, 4)]
BOSS_EXTRA_DROPS = 1
REWARD_DROP_NUM = 5
REWARD_DROP_CHANCE = [10, 15, 20, 25, 40]
# Weights of the pickup kinds 1..8: weaken virus, fast fire, enhanced bullets, coin bullets,
# slow craft, faster viruses, bigger viruses, wingman. The harmful 5 to 7 come from HARMFUL_FROM.
DROP_WEIGHT_EARLY = [15, 25, 25, 15, 0, 0, 0, 20]
DROP_WEIGHT = [14, 18, 18, 12, 6, 6, 6, 20]
REWARD_DROP_WEIGHT = [10, 15, 15, 45, 0, 0, 0, 15]
HARMFUL_FROM = 12

# Upgrades. A price row is first x growth^row; the design player's purchases follow from them.
FIRE_SPEED = dict(rows=121, count_first=10, count_step=1, cost_first=10, cost_growth=1.065)
FIRE_POWER = dict(rows=500, power_first=1.0, power_growth=1.035, cost_first=15, cost_growth=1.065)
COIN_VALUE = dict(rows=500, value_first=1.0, value_growth=1.06, cost_first=30, cost_growth=1.07)
# Offline income: CoinLevel row r pays OffLine coins per 100 s away (the game pays a tenth of it
# per 10 s, for at most a day), so that a full day pays day_coins coins of that row's worth,
# about three levels' coins.
OFFLINE = dict(day_coins=90, cost_first=50, cost_growth=1.07)
# Price and display factors of CoinCostRate and WeaponParamRate: the rows above hold the values.
COST_RATE = 1.0
DISPLAY_RATE = 1.0

# Side weapons. Each has a first stat (size, shot interval or orbit speed) with WEAPON_STAT_LEVELS
# upgrades from `stat` to `stat_max`, and a fire power that tracks the main gun's row by row (the
# panel keeps it at most at the main gun's level) times `power`, priced at WEAPON_POWER_COST of the
# main gun's fire-power price. The model leaves side weapons out: they are the player's bonus.
WEAPON_STAT_LEVELS = 30
WEAPON_STAT_COST = dict(first=40, growth=1.12)
WEAPON_POWER_COST = 0.6
WEAPONS = [
    dict(ID="0", TitleName=["Boomerang"], ImageName="weapon_1", UnLockLevel=5, FireDistance=1.2,
         FireDistanceOffset=1, BulletSpeed=12.0, stats={"FireScale_1": (1.0, 2.0)}, power=0.6),
    dict(ID="1", TitleName=["Fire Ball"], ImageName="weapon_2", UnLockLevel=10, FireDistance=0.6,
         FireDistanceOffset=1, BulletSpeed=14.0, stats={"FireDistance_2": (0.8, 0.3)}, power=3.0),
    dict(ID="2", TitleName=["Guard Orb"], ImageName="weapon_3", UnLockLevel=20, FireDistance=1.0,
         FireDistanceOffset=0, BulletSpeed=0.0, stats={"FireWide_3": (120.0, 300.0)}, power=2.5),
    dict(ID="3", TitleName=["Homing Rocket"], ImageName="weapon_4", UnLockLevel=40,
         FireDistance=1.5, FireDistanceOffset=1, BulletSpeed=10.0,
         stats={"FireScale_4": (1.0, 2.5)}, power=8.0),
    # The thunder weapon's FireDistance is both its shot interval and its bolts' speed.
    dict(ID="4", TitleName=["Thunder"], ImageName="weapon_5", UnLockLevel=60, FireDistance=3.0,
         FireDistanceOffset=0, BulletSpeed=8.0,
         stats={"FireScale_5": (1.0, 1.8), "FireNetScale_5": (1.0, 2.5)}, power=6.0),
]

# Common rows: the chance in percent of a max-level weapon trial (rewritten after every run),
# and the free-upgrade chance.
COMMON_VALUES = [10, 30]

# Coin denominations: ItemType, Cost, RotateSpeed, DisappearSpeed.
COINS = [(0, 1, 360.0, 1.0), (1, 10, 300.0, 1.0), (2, 100, 240.0, 1.0)]

# Boosters: ID, effect, seconds, price in diamonds, name.
BATTLE_ITEMS = [
    (1, "Bullet damage x2", 15, 30, "Fire power up"),
    (2, "Fire rate up", 12, 30, "Fire rate up"),
    (3, "Viruses move at a fifth of their speed", 10, 20, "Weaken virus"),
    (4, "The ship cannot be hurt", 8, 40, "Protective shield"),
    (5, "A wave pushes the viruses away", 3, 20, "Ultrasonic wave"),
]

# Lucky draw, one row per cell in Type order: Type, booster id (0 none), count or coin factor, weight.
# Types 6 and 7 pay the current fire-power price times the factor, type 8 pays 100 diamonds.
LUCKY_DRAW = [(1, 1, 2, 14), (2, 2, 2, 14), (3, 3, 2, 14), (4, 4, 1, 12), (5, 5, 1, 12),
              (6, 0, 1, 16), (7, 0, 3, 10), (8, 0, 100, 8)]
