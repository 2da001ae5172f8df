#!/usr/bin/env python3
"""Writes the application icon, packaging/icons/nightraven.svg: the hero's jump over a dusk sky.

Usage: python3 tools/art/icon.py [--out FILE]

The desktop entry and the package use it; the build renders it to PNG in the usual sizes
(tools/icons). Standard library only; deterministic like the sprite generator.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hero  # noqa: E402
import palette as P  # noqa: E402
import rig  # noqa: E402
from rig import Limb, Pose  # noqa: E402
from svg import Svg, translate  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = 256
CORNER = 44


def icon():
    svg = Svg(SIZE, SIZE)
    stops = [(i / (len(P.SKY) - 1), c) for i, c in enumerate(P.SKY)]
    svg.rect(8, 8, SIZE - 16, SIZE - 16, fill=svg.linear(0, 8, 0, SIZE - 8, stops), rx=CORNER)
    glow = svg.radial(170, 82, 62, [(0, P.MOON_GLOW, 0.8), (1, P.MOON_GLOW, 0)])
    svg.circle((170, 82), 62, fill=glow)
    svg.circle((170, 82), 34, fill=P.MOON.base)
    svg.circle((160, 74), 8, fill=P.MOON.shadow, opacity=0.5)
    # A bamboo-grove horizon, as the first chapter's backdrop.
    svg.rect(8, 196, SIZE - 16, 52, fill=P.INK, rx=CORNER)
    svg.rect(8, 190, SIZE - 16, 20, fill=P.INK)
    for x, h in ((30, 70), (48, 96), (212, 84), (228, 60)):
        svg.rect(x, 200 - h, 7, h, fill=P.INK)
    # The hero in mid-jump, drawn by the same rig as his sprites (hero.jump's first pose).
    pose = Pose(near_leg=Limb(70, -105, -10), far_leg=Limb(-18, -20, -30),
                near_arm=Limb(150, 25), far_arm=Limb(-45, 40),
                lean=8, head=-12, hip_y=104, wind=(-0.35, 1.0), flutter=0.8, phase=0.0)
    with svg.group(translate(SIZE / 2 - hero.SIZE / 2 * 1.15, 6) + " scale(1.15)"):
        rig.draw_figure(svg, pose)
    return svg.text()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "packaging", "icons", "nightraven.svg"))
    args = ap.parse_args()
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
