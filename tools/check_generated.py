#!/usr/bin/env python3
"""Checks that the committed generated assets are what the generators make: copies assets/ to a
temporary folder, runs every generator there and lists each file that comes out different, added
or missing. Exit status 1 when anything differs. Run by the test suite; standard library only."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
GENERATORS = ["tools/levels/make_levels.py", "tools/screens/make_screens.py", "tools/testbed/make_testbed.py"]


def differences(left, right, prefix=""):
    """Files that differ between two folders, as paths relative to them."""
    found = []
    compared = filecmp.dircmp(left, right)
    found += [prefix + name + " (only in the regenerated assets)" for name in compared.right_only]
    found += [prefix + name + " (not made by any generator)" for name in compared.left_only]
    _, mismatch, errors = filecmp.cmpfiles(left, right, compared.common_files, shallow=False)
    found += [prefix + name for name in mismatch + errors]
    for sub in compared.common_dirs:
        found += differences(os.path.join(left, sub), os.path.join(right, sub), prefix + sub + "/")
    return found


def main():
    with tempfile.TemporaryDirectory(prefix="henstorm-assets-") as scratch:
        copy = os.path.join(scratch, "assets")
        shutil.copytree(ASSETS, copy)
        for generator in GENERATORS:
            subprocess.run([sys.executable, os.path.join(ROOT, generator), "--assets", copy], check=True)
        found = differences(ASSETS, copy)
    if found:
        print("generated assets differ from the committed ones (run the generators and commit):")
        for line in found:
            print("  " + line)
        return 1
    print("generated assets match the committed ones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
