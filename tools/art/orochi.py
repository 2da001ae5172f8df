"""Orochi, the boss of the mountain top, and everything of his fight.

Orochi is the hero's rig at twice the size in dark violet lacquered armour with crimson wraps and a
gold sash, an oni mask with ivory horns, burning eyes and a white mane, a long nodachi, and three
serpent heads rising from his back that sway and hiss from frame to frame.

Frames `enemies/orochi_<clip>_<i>` are 400x400 (the rig's 200 px frame drawn at scale 2): facing
right, soles on y = 380, centred on x = 200. Clips: idle 0..1, walk 0..3, chase 0..3, slash 0..3
(the blade sweeps; the blow lands in frame 2), leap 0..2 (crouch, airborne with the blade overhead,
the landing slam), summon 0..2 (the far hand raised with the spirit's fire), die 0..3 (the last one
is the body, held).

His spirit, `enemies/orochi_soul_0..2` (160x160, centred): a ghostly serpent head of violet fire
trailing wisps to the left. The fight's effects (`fx/`): `orochi_slash` 240x160 (the slash's arc,
white for tinting), `dark_orb_0..1` 96 (the lobbed blast), `dark_marker_0..1` 300x80 (its ground
sigil, centred on the landing point), `dark_pillar_0..1` 160x400 (the black flame column, standing
on its bottom edge), `dark_rocks` 300x200 (obsidian spikes bursting up, on the bottom edge). The
HUD (`ui/`): `boss_bar_frame` 640x72 with a window at (120, 20) of 500x32 for `boss_bar_fill`
500x32, the mask on its left; `story_panel` 1100x220 (the dialogue's scroll); portraits
`portrait_orochi` and `portrait_oruku` 200.
"""

import math

import geom as g
import palette as P
import rig
from rig import Limb, Pose
from soldiers import STANCE, walk_leg
from hero import run_leg
from svg import Path, Svg, rotate, translate

SIZE = 400
Tone = P.Tone

ARMOUR = dict(
    CLOTH=Tone("#3b2544", "#24152b", "#624070"),
    CLOTH_FAR=Tone("#22152a", "#150c1a", "#3a2644"),
    WRAP=Tone("#6a1c26", "#430f18", "#9a3440"),
    SKIN=Tone("#7a8f80", "#56695c", "#a4b8a8"),
    SCARF=Tone("#d2a23c", "#98701f", "#f6d27a"),
    STEEL=Tone("#aeb4d2", "#656a90", "#f0f2ff"),
    HILT=Tone("#2a1a22", "#170c12", "#4a3040"),
)
MASK = Tone("#b8242c", "#7a141c", "#e8564e")
HORN = Tone("#efe6cc", "#bfb08a", "#ffffff")
MANE = Tone("#e6e2ee", "#a8a2b8", "#ffffff")
EYE_FIRE = Tone("#ffd23a", "#ff7a1a", "#fffbe0")
SERPENT = Tone("#2f5e4e", "#1d3d32", "#5c9a7e")
SERPENT_BELLY = Tone("#c9c08a", "#9a9060", "#efe8b8")
SPIRIT = Tone("#9a4ad8", "#5a1e98", "#e6c2ff")
DARK = Tone("#2a0e3a", "#0e0416", "#b45cff")
BLADE = 92.0   # the nodachi, guard to tip, in rig pixels


# -- the parts he adds to the rig -----------------------------------------------------------------------------
def serpent(svg, root, phase, k, open_jaw):
    """One serpent neck from `root` (rig pixels) rising up and back, its head at the end."""
    lean = (-1.9, -0.8, 0.7)[k]
    # kept inside the frame: the head (about 16 px tall at this scale) stays below its top edge
    height = min((54.0, 64.0, 50.0)[k], root[1] - 16.0)
    sway = math.sin(2 * math.pi * (phase + k * 0.33)) * 6.0
    pts = [root]
    for i in range(1, 7):
        t = i / 6.0
        x = root[0] + lean * 22.0 * t + math.sin(t * 3.0 + k) * 6.0 + sway * t
        y = root[1] - height * t
        pts.append((x, y))
    width = 10.5
    svg.polyline(pts, P.INK, width + rig.OUT)
    svg.polyline(pts, SERPENT.base, width)
    svg.polyline([g.add(p, (2.0, 0.5)) for p in pts[1:]], SERPENT_BELLY.base, 3.2)
    svg.polyline([g.add(p, (-2.5, 0.0)) for p in pts[1:5]], SERPENT.light, 1.4)
    head = pts[-1]
    face = -1.0 if k == 0 else 1.0
    a = -20.0 * face + sway
    with svg.group(translate(*head) + " " + rotate(a) + " scale(1.3)"):
        skull = [(-6.0, -5.0), (8.0 * face, -6.5), (17.0 * face, -2.0), (18.0 * face, 1.0), (6.0 * face, 4.5),
                 (-6.0, 5.0)]
        rig.shape(svg, Path().smooth(skull, True, 0.5), SERPENT.base, sw=rig.OUT)
        svg.path(Path().smooth([(-5.0, 1.0), (10.0 * face, 1.0), (17.0 * face, 1.0), (6.0 * face, 4.5),
                                (-5.0, 4.5)], True, 0.5), SERPENT.shadow)
        if open_jaw:
            jaw = [(2.0 * face, 3.0), (16.0 * face, 9.0), (14.0 * face, 11.0), (0.0, 6.0)]
            rig.shape(svg, Path().poly(jaw), SERPENT.shadow, sw=2.5)
            for f in (6.0, 11.0):
                svg.path(Path().poly([(f * face, 1.5), ((f + 1.5) * face, 6.0), ((f + 3.0) * face, 1.5)]), P.WHITE)
            svg.polyline([(17.0 * face, 4.0), (23.0 * face, 6.0), (26.0 * face, 4.0)], "#e23a4a", 1.2)
            svg.polyline([(23.0 * face, 6.0), (26.0 * face, 8.0)], "#e23a4a", 1.2)
        svg.circle((8.0 * face, -2.5), 2.2, EYE_FIRE.shadow)
        svg.circle((8.0 * face, -2.5), 1.1, EYE_FIRE.light)


def serpents(svg, pose, j, phase, open_jaw=False):
    for k in range(3):
        root = rig.local_to_world(j.hip, pose.lean, ((-14.0, -30.0), (-10.0, -36.0), (-4.0, -33.0))[k])
        serpent(svg, root, phase, k, open_jaw and k != 1)


def mane(svg, phase):
    for i in range(7):
        a = 150.0 + i * 18.0 + math.sin(2 * math.pi * phase + i) * 5.0
        base_a, base_b = g.polar((0, 0), 16.0, a - 10.0), g.polar((0, 0), 16.0, a + 10.0)
        tip = g.polar((-6.0, -4.0), 38.0 + (i % 3) * 5.0, a)
        rig.shape(svg, Path().poly([base_a, tip, base_b]), MANE.base if i % 2 else MANE.shadow, sw=2.5)


def oni_mask(svg, j, eyes, phase):
    """The horned oni mask over the rig's head, in the head's frame."""
    with svg.group(translate(*j.head) + " " + rotate(j.head_angle)):
        mane(svg, phase)
        for side, root, tip in (((-1.0, (-4.0, -18.0), (-20.0, -46.0))), ((1.0, (9.0, -17.0), (24.0, -44.0)))):
            mid = g.add(g.lerp(root, tip, 0.5), (-6.0 * side, 4.0))
            horn = Path().M(g.add(root, (-5.0, 2.0))).Q(mid, tip).Q(g.add(mid, (6.0, 2.0)), g.add(root, (5.0, 2.0))).Z()
            rig.shape(svg, horn, HORN.base, sw=rig.OUT)
            svg.path(Path().M(tip).Q(mid, g.add(root, (-2.0, 0.0))), None, HORN.shadow, 2.0)
            svg.circle(tip, 2.2, HORN.shadow)
        face = [(-19.0, -10.0), (-8.0, -22.0), (10.0, -21.0), (24.0, -10.0), (27.0, 6.0), (20.0, 20.0),
                (4.0, 25.0), (-12.0, 20.0), (-21.0, 6.0)]
        rig.shape(svg, Path().smooth(face, True, 0.5), MASK.base, sw=rig.OUT)
        svg.path(Path().smooth([(-19.0, -10.0), (-8.0, -22.0), (-2.0, -10.0), (-8.0, 12.0), (-12.0, 20.0),
                                (-21.0, 6.0)], True, 0.5), MASK.shadow)
        svg.path(Path().smooth([(4.0, -19.0), (16.0, -16.0), (22.0, -8.0), (12.0, -12.0)], True, 0.5), MASK.light)
        # the brow: a heavy scowl over both eyes
        svg.path(Path().poly([(0.0, -9.0), (14.0, -3.0), (27.0, -8.0), (26.0, -3.5), (14.0, 1.0), (0.0, -5.0)]),
                 P.INK)
        if eyes == "dead":
            for c in ((11.0, 1.0), (22.0, 0.0)):
                svg.line(g.add(c, (-3, -2)), g.add(c, (3, 2)), P.INK, 2.0)
        else:
            squint = 0.5 if eyes == "hurt" else 1.0
            for c, w in (((11.0, 1.5), 5.0), ((22.5, 0.5), 3.6)):
                glow = svg.radial(c[0], c[1], w * 2.6, [(0, EYE_FIRE.base, 0.8), (1, EYE_FIRE.shadow, 0)])
                svg.circle(c, w * 2.6, glow)
                svg.path(Path().poly([(c[0] - w, c[1]), (c[0] + w, c[1] - 2.0 * squint), (c[0] + w * 0.6,
                                      c[1] + 1.8 * squint)]), EYE_FIRE.light)
        # the snarl: a dark mouth with gold fangs
        mouth = [(6.0, 12.0), (24.0, 9.0), (22.0, 16.0), (8.0, 18.0)]
        svg.path(Path().smooth(mouth, True, 0.4), P.INK)
        for x in (9.0, 20.0):
            svg.path(Path().poly([(x - 2.2, 11.5), (x, 18.5), (x + 2.2, 11.0)]), HORN.base)
        svg.polyline([(-4.0, 4.0), (2.0, 10.0), (0.0, 18.0)], MASK.shadow, 2.0)


def pauldron(svg, j, pose):
    """A lamellar shoulder plate over the near shoulder."""
    with svg.group(translate(*j.near_shoulder) + " " + rotate(pose.lean + pose.near_arm.a * 0.35)):
        plate = [(-13.0, -7.0), (13.0, -8.0), (16.0, 8.0), (8.0, 15.0), (-10.0, 15.0), (-16.0, 6.0)]
        rig.shape(svg, Path().smooth(plate, True, 0.4), ARMOUR["WRAP"].base, sw=rig.OUT)
        for y in (0.0, 6.0, 12.0):
            svg.line((-13.0, y), (14.0, y - 1.0), ARMOUR["WRAP"].shadow, 1.6)
        svg.line((-13.0, -6.5), (12.0, -7.5), ARMOUR["SCARF"].base, 2.4)


def frame(pose, sword_angle=None, phase=0.0, jaws=False, before=None, after=None, sword_len=BLADE):
    """One Orochi frame: the rig at scale 2 in his armour, mask and serpents."""
    svg = Svg(SIZE, SIZE)
    pose.back_sword = False
    pose.tails = False
    if sword_angle is not None:
        pose.item, pose.item_angle, pose.sword_on_back = "sword", sword_angle, False
    saved_blade = rig.BLADE
    with svg.group("scale(2)"):
        if before:
            before(svg)
        j = rig.solve(pose)
        with P.tinted("#000000", 0.0, tones=ARMOUR):
            rig.BLADE = sword_len
            try:
                with svg.group(rotate(pose.spin, *j.spin_center) if pose.spin else None):
                    serpents(svg, pose, j, phase, jaws)
                rig.draw_figure(svg, pose)
            finally:
                rig.BLADE = saved_blade
            with svg.group(rotate(pose.spin, *j.spin_center) if pose.spin else None):
                pauldron(svg, j, pose)
                oni_mask(svg, j, pose.eyes, phase)
        if after:
            after(svg)
    return svg


# -- the clips ------------------------------------------------------------------------------------------------
REST_ARM, REST_ANGLE = Limb(40, 60), -62.0


def idle():
    out = []
    for k in range(2):
        b = float(k)
        pose = Pose(near_leg=Limb(18, -16, 4), far_leg=Limb(-16, -8, 2), near_arm=Limb(REST_ARM.a + 3 * b, REST_ARM.b),
                    far_arm=Limb(-14 - 2 * b, 40), lean=8 + 1.5 * b, head=-4 - b, breath=b)
        out.append(frame(pose, REST_ANGLE + 2 * b, phase=k / 2.0))
    return out


def walk():
    out = []
    for k in range(4):
        p = k / 4.0
        pose = Pose(near_leg=walk_leg(p), far_leg=walk_leg(p + 0.5), near_arm=REST_ARM,
                    far_arm=Limb(-20 * math.sin(2 * math.pi * p), 40), lean=10, head=-4,
                    lift=2.0 * abs(math.sin(2 * math.pi * p)))
        out.append(frame(pose, REST_ANGLE + 4 * math.sin(2 * math.pi * p), phase=p))
    return out


def chase():
    out = []
    for k in range(4):
        p = k / 4.0
        pose = Pose(near_leg=run_leg(p), far_leg=run_leg(p + 0.5), near_arm=Limb(70, 40),
                    far_arm=Limb(-30 + 40 * math.sin(2 * math.pi * p), 70), lean=18, head=-12,
                    lift=4.0 * max(0.0, math.cos(4 * math.pi * p)))
        out.append(frame(pose, -24.0, phase=p, jaws=True))
    return out


def slash_arc(svg, strength):
    """The white crescent the blade leaves in the strike frame."""
    c = (112.0, 104.0)
    outer = [g.polar(c, 70.0, a) for a in range(-80, 71, 10)]
    inner = [g.polar(g.add(c, (-10.0, 0.0)), 58.0, a) for a in range(70, -81, -10)]
    svg.path(Path().smooth(outer + inner, True, 0.4), P.SLASH, opacity=round(0.5 * strength, 2))


def slash():
    specs = [((78.0, 44.0), -160, -8, 0.0), ((122.0, 48.0), -60, 6, 0.0), ((150.0, 104.0), 40, 22, 1.0),
             ((134.0, 132.0), 80, 16, 0.4)]
    out = []
    for k, (hand, angle, lean, arc) in enumerate(specs):
        pose = Pose(lean=lean, head=-8, far_arm=Limb(-20, 40), **STANCE)
        rig.reach_arm(pose, "near", hand)
        after = (lambda s, a=arc: slash_arc(s, a)) if arc else None
        out.append(frame(pose, angle, phase=k / 4.0, jaws=k >= 2, after=after))
    return out


def landing_burst(svg):
    for i in range(9):
        a = 180.0 + i * 22.5
        p0 = g.polar((100.0, 190.0), 30.0, a)
        p1 = g.polar((100.0, 190.0), 62.0 + (i % 2) * 14.0, a)
        svg.line(p0, p1, DARK.light, 3.0, opacity=0.7)
    svg.ellipse((100.0, 188.0), 70.0, 8.0, DARK.base, opacity=0.45)


def leap():
    crouch = Pose(near_leg=Limb(70, -110, 20), far_leg=Limb(20, -100, 10), near_arm=Limb(10, 80), far_arm=Limb(30, 60),
                  lean=28, head=-18)
    air = Pose(near_leg=Limb(80, -90, 10), far_leg=Limb(-10, -60, -10), far_arm=Limb(150, 20), lean=-6, head=-6,
               lift=14, flutter=1.0)
    rig.reach_arm(air, "near", (104.0, 66.0))
    slam = Pose(near_leg=Limb(80, -120, 20), far_leg=Limb(-30, -40, -10), far_arm=Limb(40, 40), lean=36, head=-20)
    rig.reach_arm(slam, "near", (150.0, 160.0))
    return [frame(crouch, 40.0, phase=0.0), frame(air, 186.0, phase=0.3, jaws=True),
            frame(slam, 70.0, phase=0.6, jaws=True, after=landing_burst)]


def spirit_fire(svg, c, r):
    glow = svg.radial(c[0], c[1], r * 2.2, [(0, SPIRIT.light, 0.9), (0.5, SPIRIT.base, 0.5), (1, SPIRIT.shadow, 0)])
    svg.circle(c, r * 2.2, glow)
    svg.path(Path().poly(rig.star(c, r, r * 0.45, 6, -90)), SPIRIT.light)


def summon():
    out = []
    for k in range(3):
        pose = Pose(near_leg=Limb(24, -20, 4), far_leg=Limb(-20, -10, 2), near_arm=REST_ARM,
                    far_arm=Limb(150 + 10 * k, 10), lean=2 - 3 * k, head=-14 - 4 * k)
        j = rig.solve(pose)
        hand = j.far_arm[2]
        out.append(frame(pose, REST_ANGLE, phase=k / 3.0, jaws=True,
                         after=lambda s, h=hand, r=6.0 + 4.0 * k: spirit_fire(s, g.add(h, (0.0, -8.0)), r)))
    return out


def die():
    out = []
    specs = [(Limb(40, -60, 10), Limb(-14, -16, -20), -24, 0, "hurt"), (Limb(80, -130, 10), Limb(40, -120, 0), 20, 0, "hurt"),
             (Limb(80, -130, 10), Limb(40, -120, 0), 50, -30, "dead"), (Limb(80, -110, 0), Limb(60, -100, -20), 0, -90, "dead")]
    for k, (near, far, lean, spin, eyes) in enumerate(specs):
        pose = Pose(near_leg=near, far_leg=far, near_arm=Limb(60 + 30 * k, 30), far_arm=Limb(120, 20), lean=lean, head=-12,
                    spin=spin, eyes=eyes)
        if spin:
            # the mask and mane reach further than the rig's body: leave them room in the frame
            rig.settle(pose, bottom=rig.GROUND - 12.0)
            pose.dx += 6.0 * (k - 1)
        if k == 3:
            pose.near_arm = Limb(100, 10)
        # the held blade turns with the body's spin: the last one lies along the ground
        out.append(frame(pose, 60.0 + 30 * k if k < 3 else 80.0, phase=0.2 * k, sword_len=BLADE))
    return out


CLIPS = {"idle": idle, "walk": walk, "chase": chase, "slash": slash, "leap": leap, "summon": summon, "die": die}


# -- the spirit and the fight's effects -----------------------------------------------------------------------
def soul(k):
    svg = Svg(160, 160)
    wob = math.sin(2 * math.pi * k / 3.0)
    glow = svg.radial(90, 80, 75, [(0, SPIRIT.base, 0.55), (1, SPIRIT.shadow, 0)])
    svg.circle((90, 80), 75, glow)
    # wisps trailing to the left
    for i in range(4):
        y = 66.0 + i * 9.0
        pts = [(100.0, y)] + [(100.0 - 22.0 * s, y + math.sin(s * 2.2 + k + i) * 7.0 + wob * 3.0) for s in (1, 2, 3, 4)]
        svg.polyline(pts, SPIRIT.light if i % 2 else SPIRIT.base, 9.0 - 1.5 * i, opacity=0.65)
    head = [(70.0, 62.0), (104.0, 54.0), (134.0, 68.0), (140.0, 80.0), (120.0, 92.0), (84.0, 100.0), (66.0, 86.0)]
    svg.path(Path().smooth(head, True, 0.5), DARK.base, P.INK, 3.0)
    svg.path(Path().smooth([(76.0, 66.0), (104.0, 60.0), (128.0, 70.0), (104.0, 72.0)], True, 0.5), SPIRIT.base,
             opacity=0.8)
    jaw = [(92.0, 92.0), (136.0, 86.0 + 6.0 * (k % 2)), (130.0, 98.0 + 4.0 * (k % 2)), (90.0, 104.0)]
    svg.path(Path().poly(jaw), DARK.shadow, P.INK, 2.5)
    for x in (104.0, 118.0):
        svg.path(Path().poly([(x - 3, 90), (x, 97), (x + 3, 89.5)]), P.WHITE)
    for c in ((112.0, 70.0),):
        g2 = svg.radial(c[0], c[1], 12, [(0, EYE_FIRE.light, 1), (1, EYE_FIRE.shadow, 0)])
        svg.circle(c, 12, g2)
        svg.circle(c, 3.5, EYE_FIRE.light)
    for i, a in enumerate((-70.0, -40.0, -100.0)):
        tip = g.polar((92.0, 58.0), 26.0 + 4 * wob, a + 6 * wob)
        svg.path(Path().poly([(86.0 + 6 * i, 60.0), tip, (94.0 + 6 * i, 58.0)]), SPIRIT.light, opacity=0.8)
    return svg


def slash_fx():
    svg = Svg(240, 160)
    c = (90.0, 80.0)
    outer = [g.polar(c, 72.0, a) for a in range(-75, 76, 8)]
    inner = [g.polar(g.add(c, (-18.0, 0.0)), 62.0, a) for a in range(75, -76, -8)]
    svg.path(Path().smooth(outer + inner, True, 0.4), P.WHITE, opacity=0.9)
    return svg


def dark_orb(k):
    svg = Svg(96, 96)
    glow = svg.radial(48, 48, 46, [(0, DARK.light, 0.9), (0.45, DARK.base, 0.8), (1, DARK.shadow, 0)])
    svg.circle((48, 48), 46, glow)
    svg.circle((48, 48), 20, DARK.shadow, P.INK, 2.5)
    for i in range(5):
        a = i * 72.0 + k * 36.0
        svg.path(Path().M(g.polar((48, 48), 8.0, a)).Q(g.polar((48, 48), 20.0, a + 30), g.polar((48, 48), 30.0, a + 70)),
                 None, DARK.light, 2.5)
    svg.circle((42, 42), 5, SPIRIT.light, opacity=0.8)
    return svg


def dark_marker(k):
    svg = Svg(300, 80)
    c = (150.0, 40.0)
    svg.ellipse(c, 140, 34, DARK.shadow, opacity=0.55)
    svg.ellipse(c, 120 + 8 * k, 28 + 2 * k, None, DARK.light, 3.0, opacity=0.8)
    svg.ellipse(c, 80, 18, None, SPIRIT.base, 2.5, opacity=0.8)
    for i in range(8):
        a = i * 45.0 + k * 22.5
        p = (c[0] + math.cos(math.radians(a)) * 100, c[1] + math.sin(math.radians(a)) * 23)
        svg.path(Path().poly([(p[0] - 6, p[1]), (p[0], p[1] - 4), (p[0] + 6, p[1]), (p[0], p[1] + 4)]), SPIRIT.light)
    return svg


def dark_pillar(k):
    svg = Svg(160, 400)
    glow = svg.linear(0, 0, 0, 400, [(0, DARK.light, 0), (0.3, DARK.base, 0.7), (1, DARK.light, 0.9)])
    svg.path(Path().smooth([(40, 400), (30, 240), (60, 90), (80, 10), (100, 90), (130, 240), (120, 400)], True, 0.5), glow)
    r = g.Rng(300 + k)
    for i in range(7):
        x = 80.0 + r.uniform(-34, 34)
        top = r.uniform(20, 200)
        svg.path(Path().smooth([(x - 12, 400), (x - 8, top + 120), (x + r.uniform(-10, 10), top), (x + 8, top + 120),
                                (x + 12, 400)], True, 0.5), DARK.shadow if i % 2 else DARK.base, opacity=0.85)
    svg.path(Path().smooth([(62, 400), (70, 200), (80, 120), (90, 200), (98, 400)], True, 0.5), SPIRIT.light, opacity=0.7)
    return svg


def dark_rocks():
    svg = Svg(300, 200)
    r = g.Rng(321)
    for i in range(9):
        x = 20.0 + i * 32.0 + r.uniform(-6, 6)
        h = r.uniform(70, 190)
        lean = r.uniform(-14, 14)
        shard = [(x - 16, 200), (x + lean, 200 - h), (x + 16, 200)]
        rig.shape(svg, Path().poly(shard), "#1e1a26", sw=4.0)
        svg.path(Path().poly([(x + lean, 200 - h), (x + 16, 200), (x + 4, 200)]), "#0e0c14")
        svg.line((x + lean * 0.8, 200 - h * 0.9), (x - 6, 190), DARK.light, 1.8, opacity=0.8)
    return svg


# -- the HUD and the dialogue ---------------------------------------------------------------------------------
def mask_icon(svg, c, scale):
    class J:
        pass
    j = J()
    j.head, j.head_angle = c, 0.0
    with svg.group(translate(*c) + f" scale({scale:.2f}) " + translate(-c[0], -c[1])):
        oni_mask(svg, j, "open", 0.0)


def boss_bar_frame():
    svg = Svg(640, 72)
    svg.rect(110, 12, 520, 48, P.UI_PANEL.base, P.INK, 4.0, rx=10)
    svg.rect(116, 16, 508, 40, P.UI_PANEL.shadow, rx=8)
    svg.rect(120, 20, 500, 32, None, P.SCARF.shadow, 2.0, rx=4)
    for x in (150, 600):
        svg.path(Path().poly([(x - 10, 12), (x, 2), (x + 10, 12)]), ARMOUR["SCARF"].base, P.INK, 2.0)
    svg.circle((56, 36), 34, P.UI_PANEL.shadow, P.INK, 4.0)
    mask_icon(svg, (56, 40), 1.1)
    return svg


def boss_bar_fill():
    svg = Svg(500, 32)
    fill = svg.linear(0, 0, 0, 32, [(0, "#ff6a5a"), (0.45, "#c21e3a"), (1, "#5a0a24")])
    svg.rect(0, 0, 500, 32, fill)
    svg.rect(0, 3, 500, 4, "#ffffff", opacity=0.3)
    return svg


def story_panel():
    svg = Svg(1100, 220)
    svg.rect(20, 10, 1060, 200, P.PAPER.base, P.INK, 5.0, rx=16)
    svg.rect(34, 22, 1032, 176, None, P.PAPER.shadow, 3.0, rx=10)
    for x in (8, 1070):
        svg.rect(x, 0, 22, 220, P.HILT.base, P.INK, 4.0, rx=8)
    return svg


def portrait_orochi():
    svg = Svg(200, 200)
    svg.circle((100, 100), 96, DARK.base, P.INK, 5.0)
    glow = svg.radial(100, 120, 90, [(0, SPIRIT.base, 0.6), (1, SPIRIT.base, 0)])
    svg.circle((100, 120), 90, glow)
    mask_icon(svg, (96, 112), 2.6)
    return svg


def portrait_oruku():
    svg = Svg(200, 200)
    svg.circle((100, 100), 96, "#2a3a5e", P.INK, 5.0)
    pose = Pose(eyes="open", lean=0.0, head=0.0)
    j = rig.solve(pose)
    with svg.group(translate(100, 108) + " scale(3.2) " + translate(-j.head[0], -j.head[1])):
        rig.draw_head(svg, pose, j)
    return svg


def build():
    for clip, fn in CLIPS.items():
        for i, svg in enumerate(fn()):
            yield f"enemies/orochi_{clip}_{i}", svg
    for k in range(3):
        yield f"enemies/orochi_soul_{k}", soul(k)
    yield "fx/orochi_slash", slash_fx()
    for k in range(2):
        yield f"fx/dark_orb_{k}", dark_orb(k)
        yield f"fx/dark_marker_{k}", dark_marker(k)
        yield f"fx/dark_pillar_{k}", dark_pillar(k)
    yield "fx/dark_rocks", dark_rocks()
    yield "ui/boss_bar_frame", boss_bar_frame()
    yield "ui/boss_bar_fill", boss_bar_fill()
    yield "ui/story_panel", story_panel()
    yield "ui/portrait_orochi", portrait_orochi()
    yield "ui/portrait_oruku", portrait_oruku()
