"""Oruku's animation frames: each clip is a list of rig poses plus per-frame effects.

Every frame is 200x200 px, facing right, soles on y = 190, body centred on x = 100.
"""

import math

import geom as g
import palette as P
import rig
from rig import Limb, Pose
from svg import Path, Svg

SIZE = 200


def frame(pose, before=None, after=None):
    svg = Svg(SIZE, SIZE)
    if before:
        before(svg)
    rig.draw_figure(svg, pose)
    if after:
        after(svg)
    return svg


# -- idle: slow breathing ---------------------------------------------------------------------------
def idle():
    out = []
    for k in range(4):
        b = 0.5 - 0.5 * math.cos(2 * math.pi * k / 4)
        pose = Pose(
            near_leg=Limb(14, -16, 4), far_leg=Limb(-12, -8, 2),
            near_arm=Limb(18 + 3 * b, 52 - 4 * b), far_arm=Limb(-12 - 2 * b, 38),
            lean=4 + 1.5 * b, head=-2 - 1.5 * b, lift=0,
            breath=b, wind=(-0.45, 0.2), flutter=0.6, phase=k / 4,
        )
        out.append(frame(pose))
    return out


# -- run: 8 frames, legs and arms alternating, body bobbing ----------------------------------------
THIGH_RUN = [(0.0, -10), (0.12, 30), (0.25, 48), (0.37, 28), (0.5, 6), (0.62, -22), (0.75, -42), (0.87, -32)]
KNEE_RUN = [(0.0, -105), (0.12, -95), (0.25, -28), (0.37, -18), (0.5, -22), (0.62, -12), (0.75, -30), (0.87, -88)]
ANKLE_RUN = [(0.0, -25), (0.12, -5), (0.25, 15), (0.37, 0), (0.5, 0), (0.62, -10), (0.75, -35), (0.87, -45)]


def run_leg(p):
    return Limb(g.keyframes(THIGH_RUN, p), g.keyframes(KNEE_RUN, p), g.keyframes(ANKLE_RUN, p))


def run_arm(p):
    # arm swings opposite to the leg on the same side; elbows stay bent
    s = math.sin(2 * math.pi * (p - 0.5))
    return Limb(8 + 55 * s, 82 + 28 * s)


def run():
    out = []
    for k in range(8):
        p = k / 8.0
        lift = 5.0 * max(0.0, math.cos(4 * math.pi * (p - 0.06)))  # flight phase between strides
        pose = Pose(
            near_leg=run_leg(p), far_leg=run_leg(p + 0.5),
            near_arm=run_arm(p), far_arm=run_arm(p + 0.5),
            lean=16 + 2 * math.cos(4 * math.pi * p), head=-10, lift=lift,
            wind=(-1.0, -0.05), flutter=1.0, phase=k / 8 * 2,
        )
        out.append(frame(pose))
    return out


CLIPS = {
    "hero_idle": idle,
    "hero_run": run,
}


def build():
    """Yield (name, svg) for every hero frame."""
    for prefix, fn in CLIPS.items():
        for i, svg in enumerate(fn()):
            yield f"hero/{prefix}_{i}", svg
