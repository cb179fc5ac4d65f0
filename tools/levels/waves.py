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


def row_paths(group):
    """Formation row: the member nearest the far side goes first, so the line fills from there."""
    columns = group.get("columns", list(range(len(group["enemies"]))))
    style = group["entry"]
    if style in ("left", "cross"):
        columns = sorted(columns, reverse=True)
    elif style == "right":
        columns = sorted(columns)
    return [paths.entry(style, paths.slot(c, group["row"])) for c in columns]


def loop_paths(group):
    rings = group["rings"]
    return [paths.loop(r["centre"], r["radii"], r["clockwise"], r["start"], r["entry"]) for r in rings]


def diver_paths(group):
    return [paths.diver(x, 1 if x < 0 else -1) for x in group["xs"]]


def rock_paths(group):
    return [paths.lane(top, bottom) for top, bottom in group["lanes"]]


PATHS_BY_KIND = {"row": row_paths, "loop": loop_paths, "divers": diver_paths, "rocks": rock_paths}


def path_numbers(group, count, path_count):
    if group["kind"] == "loop":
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
        numbers = path_numbers(group, len(enemies), len(path_list))
        spawner = {
            "type": "SpawnChicken",
            "waves": {"enemyTemplate": [template(e) for e in enemies], "numberWave": numbers},
            "timeBeginWaves": group.get("begin", START_DELAY), "speedChicken": group["speed"],
            "HeathChicken": group.get("heath", 3), "timeSpawn": group["gap"], "ChickenHouse": ref(HOUSE),
            "lastSpawnChicken": i == last, "loop": group["kind"] == "loop",
            "huntAlone": group["kind"] == "divers"}
        for n in range(MAX_PATHS):
            field = "waypoints" if n == 0 else "waypoints%d" % (n + 1)
            spawner[field] = book.markers(path_list[n]) if n < len(path_list) else []
        f.add("%s.s%d" % (wave_id, i + 1), name="Spawner%d" % (i + 1), parent=wave_id, components=[spawner])
    return wave_id
