"""The levels as data: each wave lists its groups (one spawner each) and how its flock behaves.

Group kinds:
  row     seven (or fewer) enemies flying an entry curve into formation row `row` (0 = top)
  loop    enemies circling one or two rings for as long as they live
  divers  lone enemies that keep diving straight at the ship's position
  rocks   rocks tumbling down straight lanes into the remover below the view
`gap` is the seconds between two releases, `begin` the delay before the first one.

Tuned for a finger on a phone: dives are slow parabolas, eggs fall at 2-4 units a second, and
only the last wave of a level both dives and fires. Waves whose flock dives hold formation rows only:
the flock collects every member of the container when the wave's last enemy is out, and a looping
enemy, a lone diver or a rock sent on a dive would mix two flights.
"""

RED, BLUE, GOLD, ROCK = "ChickenRed", "ChickenBlue", "ChickenGold", "Rock"

QUIET = {"checkHunt": False, "willSpawnBullet": False}
FIRING = {"checkHunt": False, "willSpawnBullet": True}
DIVING = {"checkHunt": True, "willSpawnBullet": False, "timeHunt": 2.2, "timeBeginHunt": 3.0}
STORM = {"checkHunt": True, "willSpawnBullet": True, "timeHunt": 2.2, "timeBeginHunt": 3.0}
# Level 3's flocks dive sooner and faster.
DIVING_FAST = dict(DIVING, timeHunt=1.8, timeBeginHunt=2.0)
STORM_FAST = dict(STORM, timeHunt=1.8, timeBeginHunt=2.0)

EGGS = ["EnemyEgg", "EnemyEgg", "EnemyEggBig"]
EGGS_AND_ORB = ["EnemyEgg", "EnemyEggBig", "EnemyOrb"]


def row(row_index, entry, enemies, begin=0.5, gap=0.2, speed=4.5, columns=None):
    g = {"kind": "row", "row": row_index, "entry": entry, "enemies": enemies, "begin": begin, "gap": gap,
         "speed": speed}
    if columns is not None:
        g["columns"] = columns
    return g


def ring(centre, radii, clockwise, start, entry):
    return {"centre": centre, "radii": radii, "clockwise": clockwise, "start": start, "entry": entry}


def loop(enemies, rings, begin=0.5, gap=0.45, speed=3.0):
    return {"kind": "loop", "enemies": enemies, "rings": rings, "begin": begin, "gap": gap, "speed": speed}


def divers(enemies, xs, begin=0.5, gap=1.6, speed=2.6):
    return {"kind": "divers", "enemies": enemies, "xs": xs, "begin": begin, "gap": gap, "speed": speed}


def rocks(lanes, begin=0.5, gap=1.3, speed=2.0):
    return {"kind": "rocks", "enemies": [ROCK] * len(lanes), "lanes": lanes, "begin": begin, "gap": gap,
            "speed": speed}


def wave(flock, *groups):
    return {"flock": flock, "groups": list(groups)}


# One row takes 0.5 + 6 x 0.2 = 1.7 s to release; a second row starts after the first is in.
AFTER_ONE_ROW = 2.1
AFTER_TWO_ROWS = 3.7

LEFT_RING = ring((-0.9, 2.5), (1.5, 0.9), True, 180, (-3.6, 3.6))
RIGHT_RING = ring((0.9, 2.5), (1.5, 0.9), False, 0, (3.6, 3.6))
WIDE_RING = ring((0, 2.6), (2.0, 1.0), True, 180, (-3.6, 2.6))

LEVELS = {
    # A gentle first level, rich in items so the gun grows quickly.
    1: {
        "fire": {"interval": 0.7, "chance": 35, "minSpeed": 2.2, "maxSpeed": 3.0, "bullets": EGGS},
        "items": {"item": 18, "power": 3, "maxPower": 2},
        "waves": [
            wave(QUIET, row(1, "left", [RED] * 7), row(2, "right", [RED] * 7, begin=AFTER_ONE_ROW)),
            wave(FIRING, row(0, "top", [BLUE] * 7), row(1, "left", [RED] * 7, begin=AFTER_ONE_ROW)),
            wave(DIVING, row(1, "right", [RED] * 7), row(2, "left", [RED] * 7, begin=AFTER_ONE_ROW)),
            wave(FIRING, row(0, "cross", [GOLD] * 5, columns=[1, 2, 3, 4, 5]),
                 row(1, "left", [BLUE] * 7, begin=AFTER_ONE_ROW - 0.4),
                 row(2, "right", [RED] * 7, begin=AFTER_TWO_ROWS)),
            wave(STORM, row(0, "top", [RED, BLUE] * 3 + [RED]), row(1, "left", [RED] * 7, begin=AFTER_ONE_ROW),
                 row(2, "right", [BLUE] * 7, begin=AFTER_TWO_ROWS)),
        ],
    },
    # Circling flocks and rocks: aim ahead of moving targets and keep a lane free.
    2: {
        "fire": {"interval": 0.6, "chance": 40, "minSpeed": 2.6, "maxSpeed": 3.6, "bullets": EGGS},
        "items": {"item": 12, "power": 2, "maxPower": 2},
        "waves": [
            wave(FIRING, loop([RED] * 8, [WIDE_RING])),
            wave(QUIET, rocks([(-1.8, -1.2), (0.6, 0.2), (-0.4, 0.8), (1.9, 1.0), (-2.2, -0.4), (1.2, -0.6)]),
                 row(0, "top", [RED] * 7, begin=1.2)),
            wave(FIRING, loop([BLUE, RED] * 5, [LEFT_RING, RIGHT_RING], gap=0.5)),
            wave(DIVING, row(0, "left", [RED] * 7), row(1, "right", [BLUE] * 7, begin=AFTER_ONE_ROW)),
            wave(FIRING, loop([GOLD] * 6, [WIDE_RING], gap=0.5, begin=4.0),
                 row(1, "left", [RED] * 7), row(2, "right", [BLUE] * 7, begin=AFTER_ONE_ROW)),
            wave(STORM, row(0, "top", [BLUE] * 7), row(1, "cross", [RED] * 7, begin=AFTER_ONE_ROW),
                 row(2, "left", [GOLD] * 7, begin=AFTER_TWO_ROWS)),
        ],
    },
    # Lone divers and homing orbs, tougher flocks: keep moving.
    3: {
        "fire": {"interval": 0.55, "chance": 45, "minSpeed": 2.8, "maxSpeed": 4.0, "bullets": EGGS_AND_ORB},
        "items": {"item": 14, "power": 3, "maxPower": 3},
        "waves": [
            wave(QUIET, row(1, "top", [RED] * 7), divers([GOLD] * 3, [-1.7, 1.7, 0.2], begin=2.5, speed=3.0)),
            wave(FIRING, row(0, "left", [BLUE] * 7), row(1, "right", [RED] * 7, begin=AFTER_ONE_ROW)),
            wave(QUIET, rocks([(-1.6, -1.0), (1.4, 0.6), (0.0, 0.4), (-2.1, -1.6), (2.2, 1.4)], gap=1.5),
                 divers([GOLD] * 3, [-1.2, 1.2, 2.0], begin=1.5, gap=2.0, speed=3.0)),
            wave(FIRING, loop([RED] * 8, [WIDE_RING]), divers([GOLD] * 2, [-1.8, 1.8], begin=4.0, gap=2.5)),
            wave(DIVING_FAST, row(0, "cross", [BLUE] * 7), row(1, "top", [GOLD] * 7, begin=AFTER_ONE_ROW)),
            wave(FIRING, loop([BLUE, GOLD] * 5, [LEFT_RING, RIGHT_RING], gap=0.5)),
            wave(STORM_FAST, row(0, "top", [BLUE] * 7), row(1, "left", [GOLD] * 7, begin=AFTER_ONE_ROW),
                 row(2, "right", [RED] * 7, begin=AFTER_TWO_ROWS)),
        ],
    },
}

# The endless scene strings patterns of all three levels together, getting tougher as it goes.
ENDLESS = {
    "fire": {"interval": 0.6, "chance": 38, "minSpeed": 2.4, "maxSpeed": 3.4, "bullets": EGGS_AND_ORB},
    "items": {"item": 14, "power": 3, "maxPower": 4},
    "waves": [LEVELS[1]["waves"][0], LEVELS[2]["waves"][0], LEVELS[1]["waves"][2], LEVELS[3]["waves"][0],
              LEVELS[2]["waves"][1], LEVELS[1]["waves"][3], LEVELS[2]["waves"][2], LEVELS[3]["waves"][2],
              LEVELS[3]["waves"][3], LEVELS[2]["waves"][4], LEVELS[1]["waves"][4], LEVELS[3]["waves"][4]],
}
