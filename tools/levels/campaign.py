"""The campaign: Level1 to Level23 and the endless scene, as data.

The curve rises through the numbers in `tier` (fire rate and chance, egg speeds, dive speed) and
through what comes in level by level: rocks and circling flocks (2), lone divers and homing orbs (3),
faster dives (4), the first boss (5), green chickens (6), armoured purple ones (8), the saucer boss
(10), orb-heavy fire (13), the crowned hen again (15) and the saucer again (20), and both bosses at
the end (23). Each level has its own look: the tint of the sky, the shapes its flocks fly into and
its mix of enemies.

Every level's first wave hunts the ship (dives, lone divers or homing fire), so a ship that holds
still is lost; the generator checks it.
"""

import formations as fm
from designs import (BLUE, EGGS, EGGS_AND_ORB, FIRING, GOLD, GREEN, HIGH_RING, LEFT_RING, ORBS, PURPLE,
                     QUIET, RED, RIGHT_RING, STEEL, WIDE_RING, armoured, boss, diving, divers, fire, items, loop,
                     rocks, row, shape, sweepers, wave)


def tier(n):
    """The level's place on the curve, 0 (Level1) to 1 (Level23)."""
    return (n - 1) / 22


def mix(a, b, t):
    return a + (b - a) * t


def level_fire(n, bullets):
    t = tier(n)
    return fire(round(mix(0.7, 0.46, t), 2), round(mix(35, 52, t)), (round(mix(2.2, 3.1, t), 2),
                                                                     round(mix(3.0, 4.4, t), 2)), bullets)


def dives(n, fire_too=False):
    """The level's dive: slower and later early in the campaign."""
    t = tier(n)
    return diving(round(mix(2.3, 1.6, t), 2), round(mix(3.0, 1.8, t), 2), fire_too)


def level(n, tint, bullets, item_rate, waves, max_power=3):
    return {"tint": tint, "fire": level_fire(n, bullets), "items": items(item_rate, 3, max_power),
            "waves": waves}


# Sky tints (multiplied into the nebula and the star layers).
BLUE_SKY = [1, 1, 1, 1]
VIOLET = [0.92, 0.72, 1, 1]
TEAL = [0.62, 1, 0.95, 1]
CRIMSON = [1, 0.58, 0.62, 1]
JADE = [0.68, 1, 0.7, 1]
AMBER = [1, 0.86, 0.55, 1]
ROSE = [1, 0.7, 0.92, 1]
DEEP = [0.55, 0.66, 1, 1]
SMOKE = [0.78, 0.78, 0.86, 1]

# Rock lanes: (x at the top, x at the bottom).
LANES_A = [(-1.8, -1.2), (0.6, 0.2), (-0.4, 0.8), (1.9, 1.0), (-2.2, -0.4), (1.2, -0.6)]
LANES_B = [(-1.6, -1.0), (1.4, 0.6), (0.0, 0.4), (-2.1, -1.6), (2.2, 1.4)]
LANES_C = [(-2.0, -0.2), (2.0, 0.2), (-0.9, -1.9), (0.9, 1.9), (0.1, -0.8), (-1.4, 1.2), (1.5, -1.3)]

R7, B7, G7 = [RED] * 7, [BLUE] * 7, [GOLD] * 7

LEVELS = {
    # A gentle start, rich in items so the gun grows quickly; two slow sweepers teach dodging.
    1: level(1, BLUE_SKY, EGGS, 18, [
        wave(QUIET, row(1, "left", R7), row(2, "right", R7, begin=2.1),
             sweepers([GOLD] * 2, [-1, 1], begin=4.0, gap=4.0, speed=1.8)),
        wave(FIRING, row(0, "top", B7), row(1, "left", R7, begin=2.1)),
        wave(dives(1), row(1, "right", R7), row(2, "left", R7, begin=2.1)),
        wave(FIRING, row(0, "cross", [GOLD] * 5, columns=[1, 2, 3, 4, 5]), row(1, "left", B7, begin=1.7),
             row(2, "right", R7, begin=3.7)),
        wave(dives(1, True), row(0, "top", [RED, BLUE] * 3 + [RED]), row(1, "left", R7, begin=2.1),
             row(2, "right", B7, begin=3.7)),
    ], max_power=2),
    # Circling flocks and rocks: aim ahead of moving targets and keep a lane free.
    2: level(2, VIOLET, EGGS, 12, [
        wave(FIRING, loop([RED] * 8, [WIDE_RING]), sweepers([GOLD] * 2, [1, -1], begin=4.0, gap=3.0)),
        wave(QUIET, rocks(LANES_A), row(0, "top", R7, begin=1.2)),
        wave(FIRING, loop([BLUE, RED] * 5, [LEFT_RING, RIGHT_RING], gap=0.5)),
        wave(dives(2), row(0, "left", R7), row(1, "right", B7, begin=2.1)),
        wave(FIRING, loop([GOLD] * 6, [WIDE_RING], gap=0.5, begin=4.0), row(1, "left", R7),
             row(2, "right", B7, begin=2.1)),
        wave(dives(2, True), row(0, "top", B7), row(1, "cross", R7, begin=2.1), row(2, "left", G7, begin=3.7)),
    ], max_power=2),
    # Lone divers and homing orbs, tougher flocks: keep moving.
    3: level(3, TEAL, EGGS_AND_ORB, 14, [
        wave(FIRING, row(1, "top", R7), divers([GOLD] * 3, [-1.7, 1.7, 0.2], begin=2.5, speed=3.0)),
        wave(FIRING, row(0, "left", B7), row(1, "right", R7, begin=2.1)),
        wave(QUIET, rocks(LANES_B, gap=1.5), divers([GOLD] * 3, [-1.2, 1.2, 2.0], begin=1.5, gap=2.0, speed=3.0)),
        wave(FIRING, loop([RED] * 8, [WIDE_RING]), divers([GOLD] * 2, [-1.8, 1.8], begin=4.0, gap=2.5)),
        wave(dives(3), row(0, "cross", B7), row(1, "top", G7, begin=2.1)),
        wave(FIRING, loop([BLUE, GOLD] * 5, [LEFT_RING, RIGHT_RING], gap=0.5)),
        wave(dives(3, True), row(0, "top", B7), row(1, "left", G7, begin=2.1), row(2, "right", R7, begin=3.7)),
    ]),
    # The V: chevron flocks that dive faster.
    4: level(4, AMBER, EGGS, 15, [
        wave(FIRING, shape(fm.chevron(2.0), ["left"], [RED]), row(0, "right", B7, begin=2.0),
             sweepers([GOLD], [1], begin=5.0)),
        wave(dives(4), shape(fm.chevron(3.7, up=False), ["top"], [BLUE]), row(2, "cross", R7, begin=1.8)),
        wave(QUIET, rocks(LANES_C, gap=1.1), divers([GOLD] * 3, [-1.5, 1.5, 0.0], begin=2.0, gap=2.2, speed=3.0)),
        wave(dives(4, True), shape(fm.block([0, 1]), ["left", "right"], [BLUE, RED])),
        wave(FIRING, shape(fm.chevron(1.8) + fm.row(0), ["swirl_left", "swirl_right"], [[RED, GOLD], BLUE]),
             loop([RED] * 6, [HIGH_RING], begin=3.0)),
        wave(dives(4, True), shape(fm.block([0, 1, 2]), ["top", "left", "right"], [BLUE, RED, GOLD])),
    ]),
    # The crowned hen: four waves, then the first boss.
    5: level(5, CRIMSON, EGGS_AND_ORB, 16, [
        wave(FIRING, loop([RED] * 8, [WIDE_RING]), divers([GOLD] * 2, [-1.5, 1.5], begin=3.0, gap=2.5)),
        wave(dives(5), shape(fm.zigzag(2.8), ["right"], [BLUE]), row(0, "left", R7, begin=2.0)),
        wave(FIRING, rocks(LANES_A, gap=1.0), shape(fm.row(0), ["top"], [GOLD])),
        wave(dives(5, True), shape(fm.block([0, 1]), ["swirl_left", "swirl_right"], [RED, BLUE])),
        wave(QUIET, boss("BossHen1")),
    ]),
    # Green chickens arrive: quick fliers in a diamond.
    6: level(6, JADE, EGGS, 16, [
        wave(FIRING, shape(fm.diamond(), ["left", "right"], [GREEN, RED]), sweepers([GREEN], [-1], begin=4.0)),
        wave(FIRING, loop([GREEN] * 8, [LEFT_RING, RIGHT_RING], gap=0.4, speed=3.6),
             divers([GOLD] * 2, [-1.8, 1.8], begin=3.0, gap=2.4, speed=3.0)),
        wave(dives(6), shape(fm.block([0, 1]), ["cross", "top"], [GREEN, BLUE])),
        wave(QUIET, rocks(LANES_C, gap=1.0), divers([GREEN] * 3, [-1.4, 1.4, 0.3], begin=1.5, gap=2.0, speed=3.4)),
        wave(dives(6, True), shape(fm.diamond((0, 2.6), 0.66, 0.52), ["swirl_right", "swirl_left"], [GREEN, BLUE])),
        wave(dives(6, True), shape(fm.block([0, 1, 2]), ["left", "right", "top"], [GREEN, RED, BLUE])),
    ]),
    # Pillars and rock storms.
    7: level(7, SMOKE, EGGS_AND_ORB, 16, [
        wave(FIRING, shape(fm.pillars((-1.6, 1.6)), ["top"], [BLUE, RED]),
             divers([GOLD] * 3, [-0.6, 0.6, 2.0], begin=3.0, gap=2.2, speed=3.0)),
        wave(QUIET, rocks(LANES_A, gap=0.9, speed=2.4), rocks(LANES_B, begin=3.0, gap=1.0, speed=2.4)),
        wave(dives(7), shape(fm.zigzag(2.6), ["left"], [GREEN]), shape(fm.row(0), ["right"], [BLUE], begin=2.0)),
        wave(FIRING, loop([RED, GREEN] * 4, [WIDE_RING], speed=3.4), rocks(LANES_C, begin=2.0, gap=1.4)),
        wave(dives(7, True), shape(fm.pillars((-2.0, -0.7, 0.7, 2.0), 3.8, 0.55, 4), ["top", "cross"],
                                   [BLUE, GREEN, RED])),
        wave(dives(7, True), shape(fm.block([0, 1, 2]), ["swirl_left", "right", "left"], [BLUE, GREEN, GOLD])),
    ]),
    # Armoured purple chickens lead arrows.
    8: level(8, DEEP, EGGS, 17, [
        wave(FIRING, shape(fm.arrow(), ["top", "left"], [[PURPLE, RED]]), sweepers([GOLD] * 2, [1, -1], begin=3.5)),
        wave(FIRING, shape(fm.row(0), ["left"], [PURPLE]), loop([GREEN] * 6, [HIGH_RING], begin=2.0, speed=3.4)),
        wave(QUIET, rocks(LANES_C, gap=0.9), divers([GOLD, GREEN, GOLD], [-1.7, 0.0, 1.7], begin=1.5, gap=1.8)),
        wave(dives(8), shape(fm.arrow((0, 1.8)), ["right", "top"], [[BLUE, PURPLE]]), row(0, "cross", R7, begin=3.0)),
        wave(FIRING, loop([PURPLE, BLUE] * 4, [LEFT_RING, RIGHT_RING], gap=0.5)),
        wave(dives(8, True), shape(fm.block([0, 1, 2]), ["left", "right", "top"], [PURPLE, GREEN, BLUE])),
    ]),
    # Rings of chickens, fore and aft.
    9: level(9, ROSE, EGGS_AND_ORB, 17, [
        wave(FIRING, shape(fm.ring(), ["swirl_left", "swirl_right"], [GREEN, RED])),
        wave(FIRING, loop([BLUE, GOLD] * 5, [LEFT_RING, RIGHT_RING], gap=0.45, speed=3.4)),
        wave(dives(9), shape(fm.ring((0, 2.6), 2.0, 1.1, 12), ["left", "right"], [PURPLE, BLUE])),
        wave(QUIET, rocks(LANES_A, gap=0.8, speed=2.6),
             divers([GREEN] * 4, [-1.8, -0.6, 0.6, 1.8], begin=1.0, gap=1.6, speed=3.4)),
        wave(FIRING, shape(fm.zigzag(3.4) + fm.zigzag(2.3), ["top", "cross"], [GREEN, PURPLE])),
        wave(dives(9, True), shape(fm.ring((0, 2.7), 1.2, 0.6, 8) + fm.ring((0, 2.7), 2.1, 1.1, 12),
                                   ["left", "right", "top"], [RED, BLUE, GREEN])),
    ]),
    # The saucer chicken: five waves, then the second boss.
    10: level(10, TEAL, EGGS_AND_ORB, 18, [
        wave(FIRING, shape(fm.chevron(2.0), ["right"], [GREEN]), row(0, "left", [PURPLE] * 7, begin=1.8)),
        wave(FIRING, loop([GREEN, BLUE] * 4, [WIDE_RING], speed=3.6),
             divers([GOLD] * 3, [-1.6, 0.0, 1.6], begin=2.5, gap=2.0, speed=3.2)),
        wave(QUIET, rocks(LANES_C, gap=0.8, speed=2.6), rocks(LANES_A, begin=3.5, gap=0.9, speed=2.6)),
        wave(dives(10), shape(fm.diamond(), ["swirl_left", "swirl_right"], [PURPLE, GREEN])),
        wave(FIRING, shape(fm.block([0, 1, 2]), ["cross", "left", "right"], [BLUE, GREEN, RED])),
        wave(QUIET, boss("BossUfo1")),
    ]),
    # Crossfire: two rings of circling flocks under a wide line.
    11: level(11, VIOLET, EGGS_AND_ORB, 18, [
        wave(FIRING, shape(fm.wide_line(3.6), ["left", "right"], [GREEN, BLUE]),
             sweepers([GREEN] * 2, [-1, 1], begin=3.0, gap=2.5, speed=2.2)),
        wave(FIRING, loop([PURPLE, GREEN] * 5, [LEFT_RING, RIGHT_RING], gap=0.4, speed=3.6)),
        wave(dives(11), shape(fm.chevron(1.9) + fm.chevron(3.2), ["swirl_left", "swirl_right"], [GREEN, BLUE])),
        wave(QUIET, rocks(LANES_C, gap=0.75, speed=2.8), divers([GOLD] * 3, [-1.8, 0.0, 1.8], begin=2.0, gap=1.8)),
        wave(FIRING, loop([BLUE] * 8, [HIGH_RING], speed=3.2), shape(fm.zigzag(2.1), ["top"], [PURPLE], begin=2.5)),
        wave(dives(11, True), shape(fm.block([0, 1, 2]), ["left", "right", "cross"], [PURPLE, GREEN, BLUE])),
        wave(dives(11, True), shape(fm.diamond((0, 2.8)), ["top", "left"], [[GREEN, PURPLE]])),
    ]),
    # Hunters: sweepers and divers come at the ship from every side.
    12: level(12, AMBER, EGGS_AND_ORB, 18, [
        wave(FIRING, row(0, "top", G7), sweepers([GREEN] * 3, [-1, 1, -1], begin=2.5, gap=2.0, speed=2.3)),
        wave(QUIET, divers([GOLD, GREEN] * 3, [-1.9, -1.1, -0.3, 0.5, 1.3, 2.1], begin=0.5, gap=1.2, speed=3.4)),
        wave(dives(12), shape(fm.wide_line(2.2) + fm.row(0), ["right", "left"], [BLUE, GREEN])),
        wave(FIRING, loop([GREEN] * 8, [WIDE_RING], speed=3.8), sweepers([GOLD] * 2, [1, -1], begin=3.0)),
        wave(QUIET, rocks(LANES_A, gap=0.7, speed=2.8), divers([PURPLE] * 2, [-1.2, 1.2], begin=2.5, gap=2.0)),
        wave(dives(12, True), shape(fm.arrow() + fm.row(0), ["top", "left", "right"], [PURPLE, GREEN, BLUE])),
        wave(dives(12, True), shape(fm.block([0, 1, 2]), ["swirl_left", "swirl_right", "top"], [GREEN, BLUE, PURPLE])),
    ]),
    # Orb storms under a deep sky: homing fire from every flock.
    13: level(13, DEEP, ORBS, 18, [
        wave(FIRING, shape(fm.diamond(), ["top", "cross"], [BLUE, GREEN])),
        wave(FIRING, loop([GREEN, PURPLE] * 4, [WIDE_RING], speed=3.4), rocks(LANES_B, begin=2.5, gap=1.2)),
        wave(dives(13), shape(fm.zigzag(3.4) + fm.zigzag(2.2), ["left", "right"], [GREEN, BLUE])),
        wave(FIRING, shape(fm.pillars((-1.9, -0.65, 0.65, 1.9), 3.8, 0.5, 4), ["top", "cross"], [PURPLE, GREEN, BLUE])),
        wave(QUIET, divers([GOLD] * 4, [-1.9, -0.6, 0.6, 1.9], begin=0.5, gap=1.4, speed=3.4),
             sweepers([GREEN] * 2, [-1, 1], begin=3.0, gap=2.5)),
        wave(dives(13, True), shape(fm.diamond((0, 2.8), 0.7, 0.5), ["swirl_right", "swirl_left"], [PURPLE, GREEN])),
        wave(FIRING, shape(fm.block([0, 1, 2]), ["left", "right", "top"], [BLUE, PURPLE, GREEN])),
    ]),
    # The jade wall: armoured blocks that dive fast, between pillars.
    14: level(14, JADE, EGGS_AND_ORB, 19, [
        wave(FIRING, shape(fm.pillars((-1.8, 1.8)), ["top"], [PURPLE]), sweepers([GREEN] * 2, [1, -1], begin=3.0)),
        wave(dives(14), shape(fm.block([0, 1]), ["left", "right"], [PURPLE, GREEN])),
        wave(FIRING, loop([PURPLE, BLUE] * 5, [LEFT_RING, RIGHT_RING], gap=0.4, speed=3.6)),
        wave(QUIET, rocks(LANES_C, gap=0.65, speed=3.0), rocks(LANES_A, begin=3.0, gap=0.8, speed=3.0)),
        wave(dives(14, True), shape(fm.chevron(1.9) + fm.row(0), ["swirl_left", "swirl_right"], [GREEN, PURPLE])),
        wave(FIRING, shape(fm.wide_line(2.0) + fm.wide_line(3.5), ["left", "right"], [BLUE, GREEN]),
             divers([GOLD] * 3, [-1.5, 0.0, 1.5], begin=4.0, gap=1.6)),
        wave(dives(14, True), shape(fm.block([0, 1, 2]), ["top", "left", "right"], [PURPLE, GREEN, BLUE])),
    ]),
    # The crowned hen returns, stronger.
    15: level(15, CRIMSON, EGGS_AND_ORB, 19, [
        wave(FIRING, loop([GREEN] * 8, [WIDE_RING], speed=3.8), sweepers([GOLD] * 2, [-1, 1], begin=3.0)),
        wave(dives(15), shape(fm.arrow(), ["top", "left"], [[PURPLE, GREEN]])),
        wave(QUIET, rocks(LANES_C, gap=0.7, speed=3.0), divers([GREEN] * 3, [-1.7, 0.0, 1.7], begin=1.5, gap=1.6)),
        wave(FIRING, shape(fm.ring(), ["swirl_left", "swirl_right"], [PURPLE, BLUE])),
        wave(dives(15, True), shape(fm.block([0, 1]), ["left", "right"], [GREEN, PURPLE])),
        wave(QUIET, boss("BossHen2")),
    ]),
    # Rose rings and zigzags with homing fire.
    16: level(16, ROSE, ORBS, 19, [
        wave(FIRING, shape(fm.zigzag(3.3), ["left"], [GREEN]), shape(fm.zigzag(2.3), ["right"], [BLUE], begin=1.8)),
        wave(FIRING, loop([PURPLE, GREEN] * 5, [LEFT_RING, RIGHT_RING], gap=0.4, speed=3.8)),
        wave(dives(16), shape(fm.ring((0, 2.6), 2.0, 1.1, 12), ["swirl_left", "swirl_right"], [GREEN, PURPLE])),
        wave(QUIET, divers([GOLD, GREEN] * 3, [-2.0, -1.2, -0.4, 0.4, 1.2, 2.0], gap=1.0, speed=3.6)),
        wave(FIRING, shape(fm.diamond(), ["top", "cross"], [PURPLE, BLUE]), rocks(LANES_B, begin=3.0, gap=1.0)),
        wave(dives(16, True), shape(fm.block([0, 1, 2]), ["left", "right", "top"], [GREEN, PURPLE, BLUE])),
        wave(FIRING, loop([BLUE] * 8, [HIGH_RING], speed=3.6), sweepers([PURPLE] * 2, [1, -1], begin=2.0)),
    ]),
    # Meteor shower: lanes of rocks while sweepers come across.
    17: level(17, SMOKE, EGGS_AND_ORB, 19, [
        wave(FIRING, shape(fm.row(0) + fm.row(1), ["left", "right"], [GREEN, BLUE]),
             sweepers([GOLD] * 2, [1, -1], begin=3.0, gap=2.0, speed=2.4)),
        wave(QUIET, rocks(LANES_A, gap=0.6, speed=3.0), rocks(LANES_C, begin=2.0, gap=0.6, speed=3.2)),
        wave(dives(17), shape(fm.chevron(2.0, 0.45) + fm.chevron(3.4, 0.1), ["swirl_left", "swirl_right"],
                              [PURPLE, GREEN])),
        wave(QUIET, rocks(LANES_B, gap=0.7, speed=3.2), sweepers([GREEN] * 3, [-1, 1, -1], begin=1.0, gap=2.2)),
        wave(FIRING, loop([GREEN, PURPLE] * 5, [WIDE_RING], gap=0.4, speed=3.8)),
        wave(dives(17, True), shape(fm.block([0, 1, 2]), ["cross", "left", "right"], [PURPLE, BLUE, GREEN])),
        wave(QUIET, rocks(LANES_C, gap=0.55, speed=3.4), divers([GOLD] * 4, [-1.8, -0.6, 0.6, 1.8], begin=2.0, gap=1.3)),
    ]),
    # Arrowheads with armoured tips, diving fast.
    18: level(18, TEAL, EGGS_AND_ORB, 20, [
        wave(FIRING, shape(fm.arrow((0, 1.7)), ["top", "cross"], [[PURPLE, GREEN]]),
             sweepers([GREEN] * 2, [-1, 1], begin=3.0)),
        wave(dives(18), shape(fm.chevron(2.0) + fm.row(0), ["left", "right"], [PURPLE, GREEN])),
        wave(FIRING, loop([BLUE, PURPLE] * 5, [LEFT_RING, RIGHT_RING], gap=0.4, speed=4.0)),
        wave(QUIET, divers([GREEN] * 6, [-2.0, -1.2, -0.4, 0.4, 1.2, 2.0], gap=0.9, speed=3.8)),
        wave(dives(18, True), shape(fm.arrow((0, 1.6)) + fm.row(0), ["top", "left", "right"], [PURPLE, BLUE, GREEN])),
        wave(FIRING, shape(fm.pillars((-2.0, -0.7, 0.7, 2.0), 3.8, 0.5, 4), ["top", "cross"], [PURPLE, GREEN]),
             rocks(LANES_A, begin=3.0, gap=0.8, speed=3.0)),
        wave(dives(18, True), shape(fm.block([0, 1, 2]), ["swirl_left", "swirl_right", "top"], [PURPLE, GREEN, BLUE])),
    ]),
    # Everything at once: full formations of twenty-one.
    19: level(19, VIOLET, ORBS, 20, [
        wave(FIRING, shape(fm.block([0, 1, 2]), ["left", "right", "top"], [GREEN, BLUE, PURPLE])),
        wave(dives(19), shape(fm.diamond() + fm.row(0, [0, 1, 5, 6]), ["swirl_left", "swirl_right"], [PURPLE, GREEN])),
        wave(FIRING, loop([PURPLE, GREEN] * 5, [LEFT_RING, RIGHT_RING], gap=0.35, speed=4.0),
             sweepers([GOLD] * 2, [-1, 1], begin=4.0)),
        wave(QUIET, rocks(LANES_C, gap=0.55, speed=3.4), divers([GREEN] * 4, [-1.8, -0.6, 0.6, 1.8], begin=1.5, gap=1.2)),
        wave(dives(19, True), shape(fm.ring((0, 2.7), 1.2, 0.6, 8) + fm.ring((0, 2.7), 2.1, 1.1, 12),
                                    ["left", "right", "top"], [GREEN, PURPLE, BLUE])),
        wave(FIRING, shape(fm.zigzag(3.5) + fm.zigzag(2.4) + fm.row(3), ["top", "cross", "left"],
                           [PURPLE, GREEN, BLUE])),
        wave(dives(19, True), shape(fm.block([0, 1, 2]), ["cross", "swirl_left", "swirl_right"],
                                    [PURPLE, PURPLE, GREEN])),
    ]),
    # The saucer returns, stronger.
    20: level(20, DEEP, EGGS_AND_ORB, 20, [
        wave(FIRING, loop([GREEN, PURPLE] * 4, [WIDE_RING], speed=4.0), sweepers([GOLD] * 2, [1, -1], begin=3.0)),
        wave(dives(20), shape(fm.diamond(), ["swirl_left", "swirl_right"], [PURPLE, GREEN])),
        wave(QUIET, rocks(LANES_A, gap=0.6, speed=3.4), divers([GREEN] * 3, [-1.6, 0.0, 1.6], begin=1.5, gap=1.4)),
        wave(FIRING, shape(fm.block([0, 1]), ["left", "right"], [PURPLE, BLUE])),
        wave(dives(20, True), shape(fm.arrow() + fm.row(0), ["top", "left", "right"], [PURPLE, GREEN, BLUE])),
        wave(QUIET, boss("BossUfo2")),
    ]),
    # Amber storm: dive after dive under homing fire.
    21: level(21, AMBER, ORBS, 20, [
        wave(FIRING, shape(fm.chevron(2.0) + fm.row(0), ["left", "right"], [GREEN, PURPLE])),
        wave(dives(21), shape(fm.block([0, 1]), ["swirl_left", "swirl_right"], [PURPLE, GREEN])),
        wave(FIRING, loop([PURPLE, GREEN] * 5, [LEFT_RING, RIGHT_RING], gap=0.35, speed=4.0)),
        wave(dives(21, True), shape(fm.diamond((0, 2.8), 0.7, 0.5) + fm.row(3, [0, 1, 5, 6]),
                                    ["top", "cross"], [PURPLE, GREEN])),
        wave(QUIET, divers([GOLD, GREEN] * 3, [-2.0, -1.2, -0.4, 0.4, 1.2, 2.0], gap=0.9, speed=3.8),
             sweepers([PURPLE] * 2, [-1, 1], begin=3.2)),
        wave(dives(21, True), shape(fm.ring((0, 2.6), 2.0, 1.1, 12) + fm.ring((0, 2.6), 0.9, 0.45, 7),
                                    ["left", "right", "top"], [GREEN, PURPLE, BLUE])),
        wave(dives(21, True), shape(fm.block([0, 1, 2]), ["left", "right", "cross"], [PURPLE, PURPLE, GREEN])),
    ]),
    # The long gauntlet: eight waves of everything the campaign has shown.
    22: level(22, JADE, EGGS_AND_ORB, 21, [
        wave(FIRING, shape(fm.pillars((-1.9, -0.65, 0.65, 1.9), 3.8, 0.5, 4), ["top", "cross"], [PURPLE, GREEN]),
             sweepers([GREEN] * 2, [-1, 1], begin=3.0)),
        wave(dives(22), shape(fm.chevron(1.9) + fm.chevron(3.3), ["swirl_left", "swirl_right"], [PURPLE, GREEN])),
        wave(QUIET, rocks(LANES_C, gap=0.5, speed=3.4), rocks(LANES_A, begin=2.0, gap=0.6, speed=3.4)),
        wave(FIRING, loop([PURPLE, GREEN] * 5, [WIDE_RING], gap=0.35, speed=4.2)),
        wave(dives(22, True), shape(fm.arrow() + fm.wide_line(3.7), ["top", "left", "right"], [PURPLE, GREEN, BLUE])),
        wave(QUIET, divers([GREEN] * 6, [-2.0, -1.2, -0.4, 0.4, 1.2, 2.0], gap=0.8, speed=4.0),
             sweepers([GOLD] * 2, [1, -1], begin=4.0)),
        wave(FIRING, shape(fm.block([0, 1, 2]), ["left", "right", "top"], [PURPLE, GREEN, PURPLE])),
        wave(dives(22, True), shape(fm.diamond() + fm.row(0, [0, 1, 5, 6]), ["swirl_left", "swirl_right"],
                                    [PURPLE, GREEN])),
    ]),
    # The last level: four waves, then the saucer and the crowned hen one after the other.
    23: level(23, CRIMSON, ORBS, 21, [
        wave(FIRING, shape(fm.wide_line(3.6) + fm.wide_line(2.4), ["left", "right"], [PURPLE, GREEN])),
        wave(dives(23), shape(fm.diamond() + fm.row(0, [0, 1, 5, 6]), ["swirl_left", "swirl_right"],
                              [PURPLE, GREEN])),
        wave(FIRING, loop([PURPLE, GREEN] * 5, [LEFT_RING, RIGHT_RING], gap=0.35, speed=4.2),
             sweepers([GOLD] * 2, [-1, 1], begin=3.0)),
        wave(dives(23, True), shape(fm.block([0, 1, 2]), ["left", "right", "top"], [PURPLE, GREEN, PURPLE])),
        wave(QUIET, boss("BossUfo3")),
        wave(QUIET, boss("BossHen3")),
    ], max_power=4),
}


# The endless scene's laps: twelve waves each, every lap like a later stretch of the campaign and the
# last one beyond it. Per lap: the two kinds that make up its flocks, the level whose dives it flies,
# its sweepers and its boss.
ENDLESS_LAPS = [
    # (kinds of its flocks, level whose dives it flies, sweepers, boss, steel chickens' hit points)
    ([RED, BLUE], 2, 1, "BossHen1", 0),
    ([BLUE, GREEN], 8, 2, "BossUfo1", 0),
    ([GREEN, PURPLE], 14, 3, "BossHen2", 0),
    ([PURPLE, STEEL], 21, 4, "BossUfo2", 16),
    ([STEEL, PURPLE], 28, 5, "BossUfo3", 24),
    ([STEEL, STEEL], 36, 6, "BossHen3", 34),
    ([STEEL, STEEL], 44, 7, "BossHen3", 48),
]


def spread(count, half_width=1.9):
    """`count` x positions spread evenly across the field, outermost first (divers fly in turn)."""
    if count == 1:
        return [0.0]
    xs = [-half_width + 2 * half_width * k / (count - 1) for k in range(count)]
    return sorted(xs, key=lambda x: -abs(x))


def endless_lap(lap):
    (a, b), n, hunters, boss_name, steel = ENDLESS_LAPS[lap]
    hunter = STEEL if steel else GOLD
    sides = [-1, 1] * 4
    fast = 0.3 * lap  # rocks, loops and divers speed up lap by lap
    rows = fm.block(range(min(lap + 1, 3)))
    firing = FIRING if lap > 2 else QUIET  # the first three laps' flocks hold their fire
    made = [
        wave(firing, shape(rows, ["left", "right", "top"], [a, b]),
             sweepers([hunter] * hunters, sides[:hunters], begin=3.0, gap=1.5, speed=2.0 + fast)),
        wave(dives(n, lap > 1), shape(fm.chevron(2.0) + fm.row(0), ["swirl_left", "swirl_right"], [a, b])),
        wave(firing, loop([a, b] * 5, [LEFT_RING, RIGHT_RING], gap=0.4, speed=3.4 + fast),
             rocks(LANES_C[:3 + lap], begin=2.0, gap=0.9, speed=2.4 + fast)),
        wave(firing, divers([GREEN] * min(3 + lap, 7), spread(min(3 + lap, 7)), gap=1.1, speed=3.0 + fast),
             sweepers([b] * 2, [1, -1], begin=2.7, speed=2.0 + fast)),
        wave(dives(n, lap > 1), shape(fm.block([0, 1]), ["left", "right"], [b, a])),
        wave(firing, shape(fm.ring(), ["swirl_left", "swirl_right"], [a, b]),
             divers([GOLD] * min(2 + lap, 7), spread(min(2 + lap, 7)), begin=3.0, gap=1.3, speed=3.0 + fast)),
        wave(firing, rocks(LANES_A, gap=0.8 - 0.08 * lap, speed=2.6 + fast),
             sweepers([a] * hunters, sides[:hunters], begin=1.5, gap=1.2, speed=2.0 + fast)),
        wave(dives(n, lap > 1), shape(fm.arrow() + fm.row(0), ["top", "left", "right"], [a, b, a])),
        wave(firing, loop([b] * 8, [WIDE_RING], speed=3.4 + fast),
             sweepers([GREEN] * hunters, sides[:hunters], begin=3.0, gap=1.4, speed=2.0 + fast)),
        wave(dives(n, lap > 1), shape(fm.block([0, 1, 2]), ["left", "right", "top"], [a, b, a])),
        wave(firing, divers([a, b] * 3, [-2.0, -1.2, -0.4, 0.4, 1.2, 2.0], gap=0.9, speed=3.2 + fast),
             rocks(LANES_B, begin=1.0, gap=0.9, speed=2.6 + fast)),
        wave(firing, boss(boss_name), sweepers([hunter] * (hunters - 1), sides[:hunters - 1], begin=8.0, gap=3.0)),
    ]
    return [armoured(w, steel) for w in made]


# The endless scene: the campaign's kinds, shapes and bosses in laps that keep getting fiercer, until
# no one keeps up; it shows no total. Its flocks fire (from the fourth lap) a little harder than the
# last level's, so that a pilot who clears the fifth lap's boss still falls within fifteen minutes.
ENDLESS = {"tint": SMOKE, "fire": fire(0.4, 60, (3.0, 4.4), ["EnemyEggBig", "EnemyOrb", "EnemyOrbFast"]),
           "items": items(16, 3, 6),
           "waves": [w for lap in range(len(ENDLESS_LAPS)) for w in endless_lap(lap)]}
