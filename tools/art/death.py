"""The hero's remains: the corpse clips (struck down, poisoned, burning, electrocuted) drawn with the
rig, and the four ragdoll parts (head, torso, arm, leg).

Corpse frames follow the hero's frame rules (200x200, soles on y = 190, body centred on x = 100).
The burning clip faces LEFT: the corpse mirrors its sprite against the hero's facing while it runs,
so the drawing faces the way it is pushed.
"""

import math

import geom as g
import palette as P
import hero
import rig
from rig import Limb, Pose
from svg import Path, Svg, scale, translate

SIZE = 200


def frame(pose, before=None, after=None, mirror=False):
    svg = Svg(SIZE, SIZE)
    with svg.group(translate(SIZE, 0) + " " + scale(-1, 1) if mirror else None):
        if before:
            before(svg)
        rig.draw_figure(svg, pose)
        if after:
            after(svg)
    return svg


def lying(pose):
    """A pose rotated onto the ground: its lowest point rests on the ground line, centred."""
    return rig.settle(pose)


# -- struck down: recoil, stagger, buckle, topple backward; the last frame is hero_dead_0 ----------
def die():
    poses = [
        # the blow lands: thrown back, arms up
        Pose(near_leg=Limb(36, -50, 10), far_leg=Limb(-16, -14, -20),
             near_arm=Limb(75, 15), far_arm=Limb(150, 25),
             lean=-20, head=-16, dx=-6, lift=3, eyes="hurt",
             wind=(0.7, -0.4), flutter=0.9, phase=0.1),
        # stagger a step back, knees giving
        Pose(near_leg=Limb(30, -70, 5), far_leg=Limb(-30, -40, -10),
             near_arm=Limb(40, 25), far_arm=Limb(-30, 20),
             lean=-10, head=14, dx=-10, eyes="hurt",
             wind=(0.5, 0.1), flutter=0.6, phase=0.35),
        # the knees buckle, the body sags
        Pose(near_leg=Limb(62, -120, 0), far_leg=Limb(20, -110, -10),
             near_arm=Limb(-10, 15), far_arm=Limb(-25, 10),
             lean=-14, head=22, dx=-12, eyes="closed",
             wind=(0.2, 0.8), flutter=0.4, phase=0.6),
        # toppling backward
        lying(Pose(near_leg=Limb(50, -90, 0), far_leg=Limb(20, -40, -10),
                   near_arm=Limb(140, 30), far_arm=Limb(100, 20),
                   lean=0, head=-4, spin=-52, eyes="closed",
                   wind=(0.8, 0.3), flutter=0.5, phase=0.85)),
    ]
    return [frame(p) for p in poses]


# -- poisoned: clutch the throat, sway, slump forward onto the ground; greener each frame -------------
def doc():
    specs = [
        # (pose, tint)
        (Pose(near_leg=Limb(14, -16, 4), far_leg=Limb(-12, -10, 2), lean=12, head=14, eyes="hurt",
              wind=(-0.6, 0.2), flutter=0.6, phase=0.0), 0.1, (116.0, 70.0)),
        (Pose(near_leg=Limb(24, -30, 6), far_leg=Limb(-22, -18, -4), lean=-8, head=-18, dx=-8, eyes="hurt",
              wind=(0.4, 0.3), flutter=0.5, phase=0.25), 0.16, (108.0, 66.0)),
        (Pose(near_leg=Limb(34, -60, 4), far_leg=Limb(-6, -44, -6), lean=24, head=20, dx=8, eyes="closed",
              wind=(-0.5, 0.4), flutter=0.4, phase=0.5), 0.22, None),
        # down on the knees, hands dropping
        (Pose(near_leg=Limb(84, -168, -86), far_leg=Limb(78, -160, -84), lean=30, head=24,
              near_arm=Limb(20, 20), far_arm=Limb(10, 30), eyes="closed",
              wind=(-0.3, 0.8), flutter=0.3, phase=0.7), 0.28, None),
        # slumped face down
        (lying(Pose(near_leg=Limb(12, -30, -10), far_leg=Limb(-4, -20, -20),
                    near_arm=Limb(160, 10), far_arm=Limb(150, 20),
                    lean=0, head=12, spin=88, eyes="dead",
                    wind=(-1.0, 0.3), flutter=0.2, phase=0.9)), 0.32, None),
    ]
    out = []
    for k, (pose, t, throat) in enumerate(specs):
        with P.tinted(P.POISON, t):
            if throat:  # both hands at the throat
                rig.reach_arm(pose, "near", throat)
                rig.reach_arm(pose, "far", g.add(throat, (-8.0, 4.0)))
            out.append(frame(pose, after=fumes(pose, 40 + k)))
    return out


def fumes(pose, seed):
    """Little green bubbles and wisps rising from the poisoned body."""
    def paint(svg):
        j = rig.solve(pose)
        c = rig.spun(pose, j, j.head)
        r = g.Rng(seed)
        for i in range(4):
            p = g.add(c, (r.uniform(-26, 26), r.uniform(-40, -14)))
            rr = r.uniform(2.5, 5.0)
            svg.circle(p, rr, None, P.POISON, 1.6, opacity=0.85)
            svg.circle(g.add(p, (-rr * 0.35, -rr * 0.35)), rr * 0.3, P.WHITE, opacity=0.7)
    return paint


# -- burning: a flailing run with flames on the body; drawn facing left --------------------------------
def flame(svg, base, h, w, bend):
    """A flame tongue standing on base, tip bent sideways by bend: edge, body and hot core."""
    def tongue(k):
        hh, ww, bb = h * k, w * k, bend * k
        bx, by = base
        pts = [(bx - ww * 0.5, by), (bx - ww * 0.6 + bb * 0.2, by - hh * 0.35),
               (bx - ww * 0.22 + bb * 0.65, by - hh * 0.72), (bx + bb, by - hh),
               (bx + ww * 0.3 + bb * 0.5, by - hh * 0.6), (bx + ww * 0.6 + bb * 0.15, by - hh * 0.28),
               (bx + ww * 0.45, by), (bx, by + ww * 0.22)]
        return Path().smooth(pts, True, 0.7)
    svg.path(tongue(1.0), P.FIRE.shadow, opacity=0.92)
    svg.path(tongue(0.72), P.FIRE.base)
    svg.path(tongue(0.42), P.FIRE.light)


def body_fire(pose, seed):
    def paint(svg):
        j = rig.solve(pose)
        r = g.Rng(seed)
        # flames stream back, away from the run (the figure faces +x before mirroring)
        spots = [(j.head, 30, 22), (j.near_shoulder, 24, 18), (j.far_shoulder, 22, 16),
                 (g.lerp(j.hip, j.neck, 0.4), 26, 20), (j.near_arm[2], 18, 12), (j.far_arm[2], 16, 11),
                 (j.near_leg[0], 16, 12)]
        for c, h, w in spots:
            base = g.add(c, (r.uniform(-5, 3), r.uniform(-2, 6)))
            flame(svg, base, h * r.uniform(0.8, 1.2), w, -h * r.uniform(0.35, 0.7))
        for i in range(5):  # embers
            p = g.add(j.head, (r.uniform(-50, 0), r.uniform(-40, 30)))
            svg.circle(p, r.uniform(1.5, 3.0), P.FIRE.light, opacity=round(r.uniform(0.5, 0.9), 2))
    return paint


def chay():
    out = []
    n = 6
    for k in range(n):
        p = k / n
        s = math.sin(2 * math.pi * p)
        pose = Pose(
            near_leg=hero.run_leg(p), far_leg=hero.run_leg(p + 0.5),
            near_arm=Limb(150 + 25 * s, 40 - 30 * s), far_arm=Limb(130 - 25 * s, 50 + 30 * s),
            lean=10 + 3 * math.cos(4 * math.pi * p), head=-16 + 6 * s, eyes="hurt",
            lift=4.0 * max(0.0, math.cos(4 * math.pi * (p - 0.06))),
            wind=(-1.0, -0.1), flutter=1.0, phase=p * 2,
        )
        with P.tinted(P.CHAR, 0.3):
            out.append(frame(pose, after=body_fire(pose, 70 + k), mirror=True))
    return out


# -- electrocuted: a stiff jitter loop; the middle frame is the flash with the skeleton showing --------
def bolt(svg, a, b, seed, width=4.0):
    r = g.Rng(seed)
    n = 6
    d = g.sub(b, a)
    nrm = g.perp(g.norm(d))
    pts = [a]
    for i in range(1, n):
        pts.append(g.add(g.lerp(a, b, i / n), g.mul(nrm, r.uniform(-9, 9))))
    pts.append(b)
    svg.polyline(pts, P.ELECTRIC.shadow, width + 3, opacity=0.5)
    svg.polyline(pts, P.ELECTRIC.base, width)
    svg.polyline(pts, P.ELECTRIC.light, max(1.2, width * 0.35))


def arcs(pose, seed):
    def paint(svg):
        j = rig.solve(pose)
        r = g.Rng(seed)
        for c in (j.head, j.near_arm[2], j.far_arm[2], j.near_leg[1], j.far_leg[1]):
            a = r.uniform(0, 360)
            bolt(svg, c, g.polar(c, r.uniform(18, 30), a), r.int(1, 1000), 3.0)
    return paint


def skeleton(pose):
    """Dark bones over the flashing body: skull, spine, ribs, pelvis and limbs."""
    def paint(svg):
        j = rig.solve(pose)
        ink = "#10204e"
        bone = dict(stroke=ink, sw=4.0)
        for hip, (knee, ankle, toe) in ((j.far_hip, j.far_leg), (j.near_hip, j.near_leg)):
            svg.polyline([hip, knee, ankle, toe], bone["stroke"], bone["sw"])
            svg.circle(knee, 3.2, ink)
        for sh, (elbow, wrist, hand, _) in ((j.far_shoulder, j.far_arm), (j.near_shoulder, j.near_arm)):
            svg.polyline([sh, elbow, wrist], bone["stroke"], bone["sw"])
            svg.circle(elbow, 3.0, ink)
            svg.circle(hand, 3.6, ink)
        with svg.group(translate(*j.hip) + " " + rig.rotate(pose.lean)):
            svg.line((0, 2), (0, -40), ink, 4.5)
            for y, w in ((-33, 13), (-26, 14), (-19, 12)):
                svg.path(Path().M((-w, y + 3)).Q((0, y - 4), (w, y + 3)), None, ink, 3.0)
            svg.path(Path().M((-12, -2)).Q((0, 8), (12, -2)), None, ink, 4.0)
        with svg.group(translate(*j.head) + " " + rig.rotate(j.head_angle)):
            svg.circle((2, -2), 15, None, ink, 3.5)
            svg.circle((8, 1), 4.2, ink)
            svg.circle((17, 1), 3.0, ink)
            svg.line((6, 11), (16, 10), ink, 2.6)
    return paint


def flash_glow(svg, c):
    fill = svg.radial(c[0], c[1], 95, [(0, P.ELECTRIC.light, 0.85), (0.5, P.ELECTRIC.base, 0.35),
                                      (1, P.ELECTRIC.base, 0)])
    svg.circle(c, 95, fill)


def giat():
    jit = [(0.0, 0.0), (2.0, -3.0), (-2.0, -1.0)]
    out = []
    for k in range(3):
        s = 1 if k % 2 == 0 else -1
        pose = Pose(near_leg=Limb(22 + 4 * s, -14, 10), far_leg=Limb(-22 - 3 * s, -10, -10),
                    near_arm=Limb(128 + 8 * s, 30 - 10 * s), far_arm=Limb(112 - 8 * s, 40 + 10 * s),
                    lean=-6 + 3 * s, head=-14 + 4 * s, dx=jit[k][0], lift=4 + jit[k][1] + 3,
                    eyes="hurt", wind=(0.2 * s, -1.0), flutter=1.0, phase=k / 3)
        if k == 1:
            j = rig.solve(pose)
            bright = {n: P.ELECTRIC for n in P.HERO_TONES}
            bright["CLOTH_FAR"] = P.Tone("#5fc2ff", "#3a98e6", "#bfeaff")
            with P.tinted(P.WHITE, 0, ink="#2456b8", eye=P.WHITE, tones=bright):
                out.append(frame(pose, before=lambda svg, c=g.add(j.hip, (0, -30)): flash_glow(svg, c),
                                 after=lambda svg, pz=pose, kk=k: (skeleton(pz)(svg), arcs(pz, 90 + kk)(svg))))
        else:
            out.append(frame(pose, after=arcs(pose, 90 + k)))
    return out


# -- ragdoll parts -------------------------------------------------------------------------------------
class _J:
    pass


PART_POSE = Pose(eyes="dead", wind=(-1.0, 0.6), flutter=0.5, phase=0.3)


def ragdoll_head():
    svg = Svg(72, 72)
    j = _J()
    j.head = (38.0, 38.0)
    j.head_angle = 0.0
    knot = g.add(j.head, g.mul(rig.KNOT20, rig.HEAD_R / 20.0))
    rig.draw_tail(svg, knot, PART_POSE.wind, 24.0, 7.0, 0.5, 0.2, 0.0, bounds=(0, 0, 72, 72))
    rig.draw_head(svg, PART_POSE, j)
    return svg


def ragdoll_torso():
    svg = Svg(64, 80)
    j = _J()
    j.hip = (33.0, 58.0)
    pose = Pose(lean=0.0)
    rig.draw_torso(svg, pose, j)
    return svg


def ragdoll_arm():
    svg = Svg(40, 80)
    sh = (20.0, 13.0)
    rig.draw_arm(svg, sh, rig._arm(sh, Limb(0, 8), 0.0), P.CLOTH)
    return svg


def ragdoll_leg():
    svg = Svg(56, 96)
    hip = (22.0, 14.0)
    rig.draw_leg(svg, hip, rig._leg(hip, Limb(0, -6, 0)), P.CLOTH)
    return svg


CLIPS = {"hero_die": die, "hero_doc": doc, "hero_chay": chay, "hero_giat": giat}
PARTS = {"ragdoll_head": ragdoll_head, "ragdoll_torso": ragdoll_torso,
         "ragdoll_arm": ragdoll_arm, "ragdoll_leg": ragdoll_leg}


def build():
    for prefix, fn in CLIPS.items():
        for i, svg in enumerate(fn()):
            yield f"hero/{prefix}_{i}", svg
    for name, fn in PARTS.items():
        yield f"hero/{name}", fn()
