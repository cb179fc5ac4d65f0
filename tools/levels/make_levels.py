#!/usr/bin/env python3
"""Writes the shooter's templates (assets/prefabs), the play scenes Level1-3 and Endless
(assets/scenes), appends the scenes to the build list and lists the pooled templates in
assets/pool.json. Run from anywhere: `python3 tools/levels/make_levels.py`. Standard library only;
the output is committed, so regenerating must give the same bytes."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import designs  # noqa: E402
import hud  # noqa: E402
import playfield  # noqa: E402
import prefabs  # noqa: E402
import ship  # noqa: E402
import waves  # noqa: E402
from scenefile import SceneFile, write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# The endless scene shares the level number of the level that unlocks it; its own label says
# "ENDLESS MODE".
ENDLESS_SCENES_VALUE = 4


def play_scene(scenes_value, design, level_text, endless=False):
    f = SceneFile()
    playfield.add_view(f)
    playfield.add_long_lived(f)
    ids = hud.add_hud(f, level_text, endless)
    playfield.add_game_manager(f, scenes_value, ids, "ship")
    ship.add_ship(f, ids["hint"])
    playfield.add_formation(f, design["fire"], design["items"])
    playfield.add_remover(f)
    book = waves.PathBook(f)
    wave_ids = [waves.add_wave(f, book, "wave%d" % (i + 1), w) for i, w in enumerate(design["waves"])]
    playfield.add_level_manager(f, wave_ids)
    return f


def update_build_list(names):
    path = os.path.join(ASSETS, "scenes", "build.json")
    with open(path, encoding="utf-8") as src:
        build = json.load(src)
    scenes = build["scenes"]
    known = {s.lower() for s in scenes}
    scenes.extend(n for n in names if n.lower() not in known)
    write(path, json.dumps(build) + "\n")


def update_pool(owned):
    """Replaces the entries of the templates written here and keeps everyone else's."""
    path = os.path.join(ASSETS, "pool.json")
    with open(path, encoding="utf-8") as src:
        pool = json.load(src)
    mine = {name for name, _ in prefabs.POOL} | set(owned)
    reuse = [e for e in pool.get("reuse", []) if e["template"] not in mine]
    reuse.extend({"template": name, "prewarm": count} for name, count in prefabs.POOL)
    pool["reuse"] = reuse
    lines = ",\n  ".join(json.dumps(e) for e in reuse)
    write(path, '{"reuse": [\n  ' + lines + "\n]}\n")


def main():
    templates = prefabs.all_templates()
    os.makedirs(os.path.join(ASSETS, "prefabs"), exist_ok=True)
    for name, f in templates.items():
        write(os.path.join(ASSETS, "prefabs", name + ".json"), f.text())
    scenes = {"Level%d" % n: play_scene(n, d, "LEVEL %d" % n) for n, d in designs.LEVELS.items()}
    scenes["Endless"] = play_scene(ENDLESS_SCENES_VALUE, designs.ENDLESS, "ENDLESS MODE", endless=True)
    for name, f in scenes.items():
        write(os.path.join(ASSETS, "scenes", name + ".json"), f.text())
    update_build_list(list(scenes))
    update_pool(templates)


if __name__ == "__main__":
    main()
