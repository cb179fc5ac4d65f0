#!/usr/bin/env python3
"""The campaign's difficulty curve: flies every level (and the endless scene) with the autopilot and
with a ship that never moves, over several seeds, headless, and prints the table; with --write it
replaces the "Difficulty curve" section of bench/RESULTS.md.

    bench/difficulty_curve.py [--binary build/henstorm] [--seeds 1-5] [--jobs 4] [--write]

Goals checked (and reported under the table): the autopilot wins every level on at least 4 of the
seeds, each win within 420 s of game time; the still ship loses every level on every seed; the
endless scene is lost by the autopilot after longer than any level lasts and within 15 minutes, and
pays a tenth of the run's coins. Standard library only."""

import argparse
import concurrent.futures
import datetime
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
RESULTS = os.path.join(ROOT, "bench", "RESULTS.md")
HEADING = "## Difficulty curve"
WIN_SECONDS = 420
ENDLESS_SECONDS = 900
MIN_WINS = 4


def seeds_of(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def levels_in_build_list():
    with open(os.path.join(ROOT, "assets", "scenes", "build.json"), encoding="utf-8") as f:
        scenes = json.load(f)["scenes"]
    levels = sorted((s for s in scenes if re.fullmatch(r"Level\d+", s)), key=lambda s: int(s[5:]))
    return levels, "Endless" in scenes


def scene_content(scene):
    """(waves, enemies, their hit points) of a play scene, read from its file and its templates."""
    def load(kind, name):
        with open(os.path.join(ROOT, "assets", kind, name + ".json"), encoding="utf-8") as f:
            return json.load(f)["objects"]

    def template_heath(name):
        for c in load("prefabs", name)[0].get("components", []):
            if c["type"] == "MoveEnemy":
                return c.get("Heath", 0)
        return 0

    waves = enemies = heath = 0
    for obj in load("scenes", scene):
        for c in obj.get("components", []):
            if c["type"] == "LevelManager":
                waves = len(c["Level"])
            if c["type"] == "SpawnChicken":
                for t in c["waves"]["enemyTemplate"]:
                    enemies += 1
                    heath += template_heath(t["template"]) or c.get("HeathChicken", 0)
    return waves, enemies, heath


def fly(binary, scene, seed, autoplay, seconds):
    """One headless run; its summary as a dict."""
    data = tempfile.mkdtemp(prefix="henstorm-curve-")
    try:
        command = [binary, "--headless", "--scene", scene, "--seed", str(seed), "--seconds", str(seconds),
                   "--data-dir", data, "--summary", "-"]
        if autoplay:
            command.append("--autoplay")
        out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
        return json.loads(out[out.index("{"):])
    finally:
        shutil.rmtree(data, ignore_errors=True)


def measure(binary, seeds, jobs):
    levels, endless = levels_in_build_list()
    runs = [(scene, seed, autoplay, WIN_SECONDS + 180)
            for scene in levels for seed in seeds for autoplay in (True, False)]
    if endless:
        runs += [("Endless", seed, True, ENDLESS_SECONDS + 60) for seed in seeds]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        summaries = list(pool.map(lambda r: fly(binary, *r), runs))
    results = {}
    for (scene, seed, autoplay, _), summary in zip(runs, summaries):
        results.setdefault((scene, autoplay), []).append(summary)
    return levels, endless, results


def level_rows(levels, results):
    rows, problems, longest = [], [], 0
    for scene in levels:
        flown, still = results[(scene, True)], results[(scene, False)]
        wins = [r for r in flown if r["result"] == "victory"]
        slow = [r for r in wins if r["time"] > WIN_SECONDS]
        lost_still = [r for r in still if r["result"] == "failure"]
        boss = " ".join("%d→%d" % (r["boss"]["start"], r["boss"]["end"]) for r in flown if "boss" in r)
        longest = max([longest] + [r["time"] for r in flown])
        waves, enemies, heath = scene_content(scene)
        rows.append("| %s | %d | %d | %d | %d/%d | %.0f | %d–%d | %.1f | %s | %d/%d | %.0f (%d) |" % (
            scene, waves, enemies, heath, len(wins), len(flown), statistics.mean(r["time"] for r in flown),
            min(r["time"] for r in flown), max(r["time"] for r in flown),
            statistics.mean(r["power"] for r in flown), boss or "—",
            len(lost_still), len(still), statistics.mean(r["time"] for r in still),
            max(r["time"] for r in still)))
        if len(wins) < MIN_WINS or slow:
            problems.append("%s: the autopilot won %d of %d runs (%d over %d s)" % (
                scene, len(wins), len(flown), len(slow), WIN_SECONDS))
        if len(lost_still) < len(still):
            problems.append("%s: a ship that holds still was not lost on every seed" % scene)
    return rows, problems, longest


def endless_rows(results, longest_level):
    rows, problems = [], []
    for r in results[("Endless", True)]:
        share = r["coinsStored"]
        rows.append("| %s | %d | %d | %d | %d | %d |" % (r["result"], r["time"], r["wave"], r["score"],
                                                       r["coinsRun"], share))
        if r["result"] != "failure" or not longest_level < r["time"] <= ENDLESS_SECONDS:
            problems.append("Endless: %s after %d s (wanted a failure after %d s and within %d s)" % (
                r["result"], r["time"], longest_level, ENDLESS_SECONDS))
        if share != r["coinsRun"] // 10:
            problems.append("Endless: paid %d of %d coins, not a tenth" % (share, r["coinsRun"]))
    return rows, problems


def report(binary, seeds, jobs):
    levels, endless, results = measure(binary, seeds, jobs)
    rows, problems, longest = level_rows(levels, results)
    seed_text = "%d–%d" % (seeds[0], seeds[-1]) if len(seeds) > 1 else str(seeds[0])
    lines = [
        HEADING + " (%s)" % datetime.date.today().isoformat(), "",
        "`bench/difficulty_curve.py` (RelWithDebInfo build): every level of the build list, seeds %s, flown "
        "headless by the autopilot (`--autoplay`) and by a ship that never moves (no input). The first columns "
        "come from the scene files: waves, enemies released and their hit points (bosses included). Times are "
        "whole seconds of game time; power is the gun level at the end; a boss level shows each run's boss "
        "hit points at the start → at the end." % seed_text, "",
        "| level | waves | enemies | hit points | autopilot wins | mean time (s) | time range | mean power | "
        "boss | still ship lost | still: mean (longest) time |",
        "|---|---|---|---|---|---|---|---|---|---|---|",
    ] + rows
    if endless:
        erows, eproblems = endless_rows(results, longest)
        problems += eproblems
        lines += ["", "The endless scene, flown by the autopilot (runs end at its failure; coins paid = the "
                  "stored coins afterwards):", "",
                  "| result | time (s) | waves cleared | score | coins of the run | coins paid |",
                  "|---|---|---|---|---|---|"] + erows
    lines += [""]
    if problems:
        lines += ["Goals not met:", ""] + ["- " + p for p in problems]
    else:
        lines += ["Every goal met: at least %d of %d seeds won on every level within %d s; the still ship lost "
                  "every run; the endless scene lost after the longest level (%d s) and within %d s, paying "
                  "a tenth of its coins." % (MIN_WINS, len(seeds), WIN_SECONDS, longest, ENDLESS_SECONDS)]
    return "\n".join(lines) + "\n", problems


def write_section(text):
    with open(RESULTS, encoding="utf-8") as f:
        current = f.read()
    start = current.find(HEADING)
    if start < 0:
        updated = current.rstrip("\n") + "\n\n" + text
    else:
        end = current.find("\n## ", start + len(HEADING))
        updated = current[:start] + text + (current[end:] if end >= 0 else "")
    with open(RESULTS, "w", encoding="utf-8") as f:
        f.write(updated)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "henstorm"))
    parser.add_argument("--seeds", default="1-5", help="a seed or a range such as 1-5")
    parser.add_argument("--jobs", type=int, default=4, help="runs at the same time")
    parser.add_argument("--write", action="store_true", help="replace the section in bench/RESULTS.md")
    args = parser.parse_args()
    text, problems = report(args.binary, seeds_of(args.seeds), args.jobs)
    print(text)
    if args.write:
        write_section(text)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
