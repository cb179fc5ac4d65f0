"""Turns wave designs (see designs.py) into wave objects, spawners and path marker objects.

A wave object is inactive in the scene; it carries the flock controller and one spawner per group.
Each spawner has its own seven path slots; group member i flies path i + 1 (loop groups share their
rings). Identical paths are written once per scene and shared.
"""

import paths
from playfield import HOUSE, HUNT
from scenefile import ref, template

MAX_PATHS = 7
START_DELAY = 0.5


class PathBook:
    """The scene's path marker objects, one parent per distinct path."""

    def __init__(self, f):
        self.f = f
        self.known = {}
        f.add("paths", name="Paths")

    def markers(self, points):
        key = tuple((round(x, 3), round(y, 3)) for x, y in points)
        if key not in self.known:
            pid = "path.%d" % (len(self.known) + 1)
            self.f.add(pid, name="Path%d" % (len(self.known) + 1), parent="paths")
            for j, (x, y) in enumerate(key):
                self.f.add("%s.%d" % (pid, j), name="P%d" % j, parent=pid, position=(x, y, 0))
            self.known[key] = [ref("%s.%d" % (pid, j)) for j in range(len(key))]
        return self.known[key]


def form_paths(group):
    """Formation: from the side, the member bound for the far end goes first, so the shape fills from
    there without crossing flights; from the top, in the order given."""
    slots = group["slots"]
    style = group["entry"]
    if style in ("left", "cross"):
        slots = sorted(slots, key=lambda s: -s[0])
    elif style == "right":
        slots = sorted(slots, key=lambda s: s[0])
    return [paths.entry(style, s) for s in slots]


def loop_paths(group):
    rings = group["rings"]
    return [paths.loop(r["centre"], r["radii"], r["clockwise"], r["start"], r["entry"]) for r in rings]


def diver_paths(group):
    return [paths.diver(x, 1 if x < 0 else -1) for x in group["xs"]]


def sweeper_paths(group):
    return [paths.sweeper(side) for side in group["sides"]]


def rock_paths(group):
    return [paths.lane(top, bottom) for top, bottom in group["lanes"]]


def boss_paths(group):
    return [paths.boss_hover()]


PATHS_BY_KIND = {"form": form_paths, "loop": loop_paths, "divers": diver_paths, "sweepers": sweeper_paths,
                 "rocks": rock_paths, "boss": boss_paths}
HUNTING_KINDS = ("divers", "sweepers")
LOOPING_KINDS = ("loop", "boss")


def path_numbers(group, count, path_count):
    if group["kind"] in LOOPING_KINDS:
        return [1 + i % path_count for i in range(count)]
    return [i + 1 for i in range(count)]


def finish_time(group):
    return group.get("begin", START_DELAY) + (len(group["enemies"]) - 1) * group["gap"]


def add_wave(f, book, wave_id, wave):
    groups = wave["groups"]
    finishes = [finish_time(g) for g in groups]
    last = max(range(len(groups)), key=lambda i: finishes[i])
    if finishes.count(finishes[last]) > 1:
        raise ValueError(wave_id + ": two groups end at the same time; the wave needs one last spawner")
    flock = wave["flock"]
    if flock["checkHunt"] and any(g["kind"] != "form" for g in groups):
        # The flock sends every member of the container on a dive: a looping, hunting or falling
        # enemy would mix two flights.
        raise ValueError(wave_id + ": a wave whose flock dives holds formation groups only")
    f.add(wave_id, name=wave_id.capitalize(), active=False, components=[{
        "type": "ChickenControl", "ChickenHouse": ref(HOUSE), "ChickenStartHunt": ref(HUNT),
        "checkHunt": flock["checkHunt"], "willSpawnBullet": flock["willSpawnBullet"],
        "timeHunt": flock.get("timeHunt", 2.0), "timeBeginHunt": flock.get("timeBeginHunt", 2.5),
        "HeSovy": 0.1, "HeSoElapse_time": 2.0}])
    for i, group in enumerate(groups):
        path_list = PATHS_BY_KIND[group["kind"]](group)
        if len(path_list) > MAX_PATHS:
            raise ValueError(wave_id + ": a group has more than seven paths")
        enemies = group["enemies"]
        if group["kind"] not in LOOPING_KINDS and len(enemies) > len(path_list):
            raise ValueError(wave_id + ": a group has more enemies than paths")
        numbers = path_numbers(group, len(enemies), len(path_list))
        spawner = {
            "type": "SpawnChicken",
            "waves": {"enemyTemplate": [template(e) for e in enemies], "numberWave": numbers},
            "timeBeginWaves": group.get("begin", START_DELAY), "speedChicken": group["speed"],
            "HeathChicken": group.get("heath", 3), "timeSpawn": group["gap"], "ChickenHouse": ref(HOUSE),
            "lastSpawnChicken": i == last, "loop": group["kind"] in LOOPING_KINDS,
            "huntAlone": group["kind"] in HUNTING_KINDS}
        for n in range(MAX_PATHS):
            field = "waypoints" if n == 0 else "waypoints%d" % (n + 1)
            spawner[field] = book.markers(path_list[n]) if n < len(path_list) else []
        f.add("%s.s%d" % (wave_id, i + 1), name="Spawner%d" % (i + 1), parent=wave_id, components=[spawner])
    return wave_id
