#!/usr/bin/env python3
"""Writes every generated Night Raven sprite as SVG into content/sprites/.

Usage: python3 tools/art/generate.py [--out DIR] [--only PREFIX]

Standard library only; deterministic (the same bytes on every run) and quick.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import costumes  # noqa: E402
import death  # noqa: E402
import disguise  # noqa: E402
import forest  # noqa: E402
import mountain  # noqa: E402
import scenery  # noqa: E402
import enemies  # noqa: E402
import fx  # noqa: E402
import hero  # noqa: E402
import landmarks  # noqa: E402
import menu  # noqa: E402
import orochi  # noqa: E402
import pickups  # noqa: E402
import props  # noqa: E402
import soldiers  # noqa: E402
import story  # noqa: E402
import summit  # noqa: E402
import tiles  # noqa: E402
import traps  # noqa: E402
import ui  # noqa: E402

MODULES = [hero, death, soldiers, fx, props, pickups, landmarks, traps, disguise, ui, tiles, backgrounds, forest, mountain, scenery, menu,
           costumes, enemies, story, orochi, summit]

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def all_sprites():
    """(name, svg-or-text) for every file the generator owns, name = path under content/sprites."""
    for mod in MODULES:
        for name, item in mod.build():
            yield name, item


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = text.encode("utf-8")
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    with open(path, "wb") as f:
        f.write(data)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "content", "sprites"))
    ap.add_argument("--only", default="", help="write only sprites whose name starts with this")
    args = ap.parse_args()
    count = changed = 0
    for name, item in all_sprites():
        if not name.startswith(args.only):
            continue
        if hasattr(item, "text"):
            path, text = os.path.join(args.out, name + ".svg"), item.text()
        else:
            path, text = os.path.join(args.out, name), item  # already has its extension
        changed += write(path, text)
        count += 1
    print(f"{count} files, {changed} changed, in {args.out}")


if __name__ == "__main__":
    main()
