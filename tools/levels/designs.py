"""Building blocks of level designs: groups (one spawner each), waves, flock behaviours and fire.

Group kinds:
  form    up to seven enemies flying an entry curve each onto a formation slot
  loop    enemies circling one or two rings for as long as they live
  divers  lone enemies that keep diving straight at the ship's position
  sweepers lone enemies that come down the side and keep dashing across at the ship's height
  rocks   rocks tumbling down straight lanes into the remover below the view
  boss    one boss flying in from the top and hovering on a slow ellipse
`gap` is the seconds between two releases, `begin` the delay before the first one.
"""

import formations

RED, BLUE, GOLD, GREEN, PURPLE, STEEL, ROCK = (
    "ChickenRed", "ChickenBlue", "ChickenGold", "ChickenGreen", "ChickenPurple", "ChickenSteel", "Rock")

# Flock behaviours: whether the formation dives at the ship and whether it drops bullets.
QUIET = {"checkHunt": False, "willSpawnBullet": False}
FIRING = {"checkHunt": False, "willSpawnBullet": True}


def diving(time_hunt=2.2, begin=3.0, fire=False):
    """Members dive one by one; a shorter `time_hunt` is a faster dive."""
    return {"checkHunt": True, "willSpawnBullet": fire, "timeHunt": time_hunt, "timeBeginHunt": begin}


EGGS = ["EnemyEgg", "EnemyEgg", "EnemyEggBig"]
EGGS_AND_ORB = ["EnemyEgg", "EnemyEggBig", "EnemyOrb"]
ORBS = ["EnemyEgg", "EnemyOrb", "EnemyOrb"]


def fire(interval, chance, speeds, bullets=EGGS):
    """The formation's fire: a roll every `interval` s that fires with `chance` percent."""
    return {"interval": interval, "chance": chance, "minSpeed": speeds[0], "maxSpeed": speeds[1],
            "bullets": bullets}


def items(item, power, max_power):
    return {"item": item, "power": power, "maxPower": max_power}


def form(slots, entry, enemies, begin=0.5, gap=0.2, speed=4.5, heath=3):
    if len(slots) != len(enemies):
        raise ValueError("a formation group needs one slot per enemy")
    return {"kind": "form", "slots": list(slots), "entry": entry, "enemies": list(enemies), "begin": begin,
            "gap": gap, "speed": speed, "heath": heath}


def row(row_index, entry, enemies, begin=0.5, gap=0.2, speed=4.5, columns=None):
    columns = list(range(len(enemies))) if columns is None else columns
    return form(formations.row(row_index, columns), entry, enemies, begin, gap, speed)


def shape(slots, entries, kinds, begin=0.5, gap=0.2, speed=4.5, stagger=1.6):
    """A whole formation in groups of seven (or fewer), each `stagger` s after the one before.
    `entries` and `kinds` are cycled over the groups; a kind is one template or a list cycled over
    the members."""
    groups = []
    for g, start in enumerate(range(0, len(slots), 7)):
        part = slots[start:start + 7]
        kind = kinds[g % len(kinds)]
        members = [kind[i % len(kind)] for i in range(len(part))] if isinstance(kind, list) else [kind] * len(part)
        groups.append(form(part, entries[g % len(entries)], members, begin + g * stagger, gap, speed))
    return groups


def ring(centre, radii, clockwise, start, entry):
    return {"centre": centre, "radii": radii, "clockwise": clockwise, "start": start, "entry": entry}


def loop(enemies, rings, begin=0.5, gap=0.45, speed=3.0):
    return {"kind": "loop", "enemies": list(enemies), "rings": rings, "begin": begin, "gap": gap, "speed": speed}


def divers(enemies, xs, begin=0.5, gap=1.6, speed=2.6):
    return {"kind": "divers", "enemies": list(enemies), "xs": list(xs), "begin": begin, "gap": gap,
            "speed": speed}


def sweepers(enemies, sides, begin=0.5, gap=2.0, speed=2.0):
    """`sides`: -1 (left) or 1 (right) per enemy."""
    return {"kind": "sweepers", "enemies": list(enemies), "sides": list(sides), "begin": begin, "gap": gap,
            "speed": speed}


def rocks(lanes, begin=0.5, gap=1.3, speed=2.0):
    return {"kind": "rocks", "enemies": [ROCK] * len(lanes), "lanes": lanes, "begin": begin, "gap": gap,
            "speed": speed}


def boss(template, begin=0.5, speed=0.9):
    return {"kind": "boss", "enemies": [template], "begin": begin, "gap": 0.5, "speed": speed}


def armoured(wave_design, heath):
    """The wave with every steel chicken in it given `heath` hit points."""
    for group in wave_design["groups"]:
        if STEEL in group["enemies"]:
            group["heath"] = heath
    return wave_design


def wave(flock, *groups):
    """A wave of the given groups (a group may also be a list of groups; groups without enemies are
    left out)."""
    flat = [g for group in groups for g in (group if isinstance(group, list) else [group])]
    return {"flock": flock, "groups": [g for g in flat if g["enemies"]]}


LEFT_RING = ring((-0.9, 2.5), (1.5, 0.9), True, 180, (-3.6, 3.6))
RIGHT_RING = ring((0.9, 2.5), (1.5, 0.9), False, 0, (3.6, 3.6))
WIDE_RING = ring((0, 2.6), (2.0, 1.0), True, 180, (-3.6, 2.6))
HIGH_RING = ring((0, 3.1), (1.7, 0.6), False, 0, (3.6, 4.2))


def hunts_a_still_ship(wave_design, level_fire):
    """Whether a ship that never moves is sure to be hit in this wave: sweepers dash at it below its
    guns, or the formation fires homing bullets. (Drops hit it only by chance, and divers coming from
    above fly into its fire; its own fire clears the middle of the formation and no more.)"""
    if any(g["kind"] == "sweepers" for g in wave_design["groups"]):
        return True
    return wave_design["flock"]["willSpawnBullet"] and "EnemyOrb" in level_fire["bullets"]
