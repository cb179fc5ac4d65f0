#!/usr/bin/env python3
"""Writes the shooter's templates (assets/prefabs), the play scenes Level1-Level23 and Endless
(assets/scenes), puts the scenes in the build list and lists the pooled templates in
assets/pool.json, keeping every other scene and pool entry. Run from anywhere:
`python3 tools/levels/make_levels.py [--assets DIR]` (default: the repository's assets). Standard
library only; the output is committed, so regenerating must give the same bytes."""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bosses  # noqa: E402
import campaign  # noqa: E402
import designs  # noqa: E402
import hud  # noqa: E402
import panels  # noqa: E402
import playfield  # noqa: E402
import prefabs  # noqa: E402
import ship  # noqa: E402
import waves  # noqa: E402
from scenefile import SceneFile, write  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# The endless scene is not a level: its number must not be one, so that no end screen stores a
# level's progress for it, and it must not be 0, which marks a scene without play.
ENDLESS_SCENES_VALUE = -1


def play_scene(scenes_value, design, level_text, endless=False):
    f = SceneFile()
    playfield.add_view(f, design["tint"])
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


def check_hunted_at_once(design):
    """A ship that never moves must be lost: the first wave has to come for it."""
    if not designs.hunts_a_still_ship(design["waves"][0], design["fire"]):
        raise ValueError("the first wave does not hunt the ship, so a ship holding still is never lost")


def update_build_list(assets, names):
    """Puts `names` in the build list as one block where the first of them stood (at the end if none
    was there), keeping every other scene where it is."""
    path = os.path.join(assets, "scenes", "build.json")
    with open(path, encoding="utf-8") as src:
        build = json.load(src)
    mine = {n.lower() for n in names}
    scenes = build["scenes"]
    at = next((i for i, s in enumerate(scenes) if s.lower() in mine), len(scenes))
    others = [s for s in scenes if s.lower() not in mine]
    before = sum(1 for s in scenes[:at] if s.lower() not in mine)
    build["scenes"] = others[:before] + list(names) + others[before:]
    write(path, json.dumps(build) + "\n")


def update_pool(assets, owned, pooled):
    """Replaces the entries of the templates written here and keeps everyone else's."""
    path = os.path.join(assets, "pool.json")
    with open(path, encoding="utf-8") as src:
        pool = json.load(src)
    mine = {name for name, _ in pooled} | set(owned)
    reuse = [e for e in pool.get("reuse", []) if e["template"] not in mine]
    reuse.extend({"template": name, "prewarm": count} for name, count in pooled)
    pool["reuse"] = reuse
    lines = ",\n  ".join(json.dumps(e) for e in reuse)
    write(path, '{"reuse": [\n  ' + lines + "\n]}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=ASSETS, help="the assets folder to write into")
    assets = parser.parse_args().assets

    templates = prefabs.all_templates()
    templates.update(bosses.all_templates())
    templates.update(panels.all_templates())
    os.makedirs(os.path.join(assets, "prefabs"), exist_ok=True)
    for name, f in templates.items():
        write(os.path.join(assets, "prefabs", name + ".json"), f.text())
    scenes = {}
    plays = [("Level%d" % n, n, design, "LEVEL %d" % n, False) for n, design in campaign.LEVELS.items()]
    plays.append(("Endless", ENDLESS_SCENES_VALUE, campaign.ENDLESS, "ENDLESS MODE", True))
    for name, scenes_value, design, label, endless in plays:
        try:
            check_hunted_at_once(design)
            scenes[name] = play_scene(scenes_value, design, label, endless)
        except ValueError as e:
            sys.exit("make_levels: %s: %s" % (name, e))
    for name, f in scenes.items():
        write(os.path.join(assets, "scenes", name + ".json"), f.text())
    update_build_list(assets, list(scenes))
    update_pool(assets, templates, prefabs.POOL + bosses.POOL)


if __name__ == "__main__":
    main()
