"""The foot soldiers: Oruku's rig in each kind's uniform, under a conical lacquered hat, with the
kind's weapon. Every kind reads at a glance: the sword soldier (rust red), the dash swordsman
(slate, red hat), the spear guard (olive, long spear), the gunner (navy, musket), the shield soldier
(bronze, round spiked shield) and the bomb thrower (ochre, a lit bomb in hand).

Frames are 200x200 px like the hero's: facing right, soles on y = 190, body centred on x = 100.
Clips per kind: idle 0..1, walk 0..3, chase 0..3, attack 0..3 (the blow lands in frame 2), hurt 0,
die 0..2 (the last frame is the corpse, held). The shield soldier adds lowered 0..1 (shield down).
"""

import math

import geom as g
import palette as P
import rig
from hero import run_leg, impact
from rig import Limb, Pose
from svg import Path, Svg, rotate, translate

SIZE = 200

Tone = P.Tone

# Uniform tones per kind: coat (near), coat (far side), wraps, belt, hat.
KINDS = {
    "kiem": dict(coat=Tone("#8a3a2e", "#5e2420", "#b85a48"), hat=Tone("#2a2230", "#17121c", "#4a3f55"),
                 belt=Tone("#d9a441", "#a07226", "#f3d27c")),
    "dash": dict(coat=Tone("#4c5566", "#333a47", "#717c90"), hat=Tone("#b8322c", "#7e1f1e", "#e8635a"),
                 belt=Tone("#2a2230", "#17121c", "#4a3f55")),
    "giao": dict(coat=Tone("#5d6b34", "#404a22", "#85955a"), hat=Tone("#c9a26a", "#92703f", "#ecd29a"),
                 belt=Tone("#8a3a2e", "#5e2420", "#b85a48")),
    "sung": dict(coat=Tone("#2c3d63", "#1c2842", "#4b6194"), hat=Tone("#2a2230", "#17121c", "#4a3f55"),
                 belt=Tone("#c9a26a", "#92703f", "#ecd29a")),
    "gai": dict(coat=Tone("#7a5a2a", "#54391a", "#a8834a"), hat=Tone("#4a4d60", "#31333f", "#72768c"),
                belt=Tone("#8a3a2e", "#5e2420", "#b85a48")),
    "bom": dict(coat=Tone("#b0722e", "#7c4c1d", "#d9984f"), hat=Tone("#5b3a2c", "#3a2219", "#8a5a40"),
                belt=Tone("#2a2230", "#17121c", "#4a3f55")),
}
WEAPON = {"kiem": "sword", "dash": "sword", "giao": "spear", "sung": "gun", "gai": "shield", "bom": "bomb"}


def uniform(kind):
    k = KINDS[kind]
    far = P.tint(k["coat"], "#10101a", 0.35)
    return dict(CLOTH=k["coat"], CLOTH_FAR=far, WRAP=P.tint(k["coat"], "#1a1420", 0.45), SCARF=k["belt"])


# -- the hat and the weapons ----------------------------------------------------------------------------------
def draw_hat(svg, j, tone):
    """A wide conical jingasa over the hood, tilted with the head."""
    with svg.group(translate(*j.head) + " " + rotate(j.head_angle)):
        brim_y = -7.0
        cone = [(-33.0, brim_y + 3.0), (-10.0, -22.0), (0.0, -27.0), (12.0, -22.0), (35.0, brim_y + 1.0),
                (0.0, brim_y - 2.0)]
        rig.shape(svg, Path().smooth(cone, True, 0.25), tone.base)
        svg.path(Path().poly([(-33.0, brim_y + 3.0), (-10.0, -22.0), (0.0, -27.0), (-2.0, brim_y - 2.0)]),
                 tone.shadow)
        svg.line((4.0, -23.0), (24.0, -10.0), tone.light, 2.2)
        svg.circle((0.0, -27.0), 3.2, P.INK)
        svg.circle((0.0, -27.0), 2.0, P.GOLD.base)
        svg.line((-33.0, brim_y + 3.0), (35.0, brim_y + 1.0), P.INK, 2.0)


def draw_spear(svg, hand, angle, length=120.0, back=46.0):
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    n = g.perp(u)
    butt = g.add(hand, g.mul(u, -back))
    neck = g.add(hand, g.mul(u, length - back - 22.0))
    tip = g.add(neck, g.mul(u, 26.0))
    svg.line(butt, neck, P.INK, 5.5 + rig.OUT)
    svg.line(butt, neck, P.WOOD.base, 5.5)
    svg.line(g.add(butt, g.mul(n, 1.2)), g.add(neck, g.mul(n, 1.2)), P.WOOD.light, 1.4)
    blade = [g.add(neck, g.mul(n, 5.0)), tip, g.add(neck, g.mul(n, -5.0)), g.add(neck, g.mul(u, -4.0))]
    rig.shape(svg, Path().poly(blade), P.STEEL.base, sw=4.0)
    svg.path(Path().poly([g.add(neck, g.mul(n, -5.0)), tip, g.add(neck, g.mul(u, -4.0))]), P.STEEL.shadow)
    tassel = g.add(neck, g.mul(u, -2.0))
    svg.circle(tassel, 4.5, P.INK)
    svg.circle(tassel, 3.2, P.SCARF.base)


def draw_gun(svg, hand, angle, flash=False):
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    n = g.perp(u)
    stock0 = g.add(g.add(hand, g.mul(u, -34.0)), g.mul(n, -5.0))
    stock1 = g.add(hand, g.mul(u, 10.0))
    muzzle = g.add(hand, g.mul(u, 58.0))
    svg.line(stock0, stock1, P.INK, 9.0 + rig.OUT)
    svg.line(stock0, stock1, P.WOOD_DARK.base, 9.0)
    svg.line(stock1, muzzle, P.INK, 4.5 + rig.OUT)
    svg.line(stock1, muzzle, P.IRON.base, 4.5)
    svg.line(g.add(stock1, g.mul(n, 1.0)), g.add(muzzle, g.mul(n, 1.0)), P.IRON.light, 1.2)
    for k in (0.3, 0.7):
        q = g.lerp(stock1, muzzle, k)
        svg.line(g.add(q, g.mul(n, 3.5)), g.add(q, g.mul(n, -3.5)), P.GOLD.base, 2.0)
    if flash:
        c = g.add(muzzle, g.mul(u, 12.0))
        svg.path(Path().poly(rig.star(c, 15, 6, 6, angle)), P.SPARK.base, P.INK, 1.6)
        svg.path(Path().poly(rig.star(c, 8, 3, 6, angle)), P.SPARK.light)


def draw_shield(svg, c, raised=True):
    r = 31.0 if raised else 27.0
    for i in range(8):
        a = i * 45.0 + 22.5
        base_a, base_b = g.polar(c, r - 2, a - 9), g.polar(c, r - 2, a + 9)
        spike = [base_a, g.polar(c, r + 11, a), base_b]
        rig.shape(svg, Path().poly(spike), P.SPIKE.base, sw=3.5)
    rig.ball(svg, c, r, P.WOOD)
    svg.circle(c, r - 6, None, P.IRON.base, 3.0)
    rig.shape(svg, Path().poly(rig.star(c, 10, 4, 4, 0)), P.SPIKE.light, sw=3.0)


def draw_bomb(svg, c, lit=True, r=11.0):
    rig.ball(svg, c, r, P.IRON)
    neck = g.add(c, (3.0, -r - 1.0))
    svg.line(neck, g.add(neck, (5.0, -6.0)), P.ROPE.base, 2.6)
    if lit:
        spark = g.add(neck, (6.0, -8.0))
        svg.path(Path().poly(rig.star(spark, 6.5, 2.5, 5, -90)), P.SPARK.base)
        svg.circle(spark, 2.0, P.SPARK.light)


# -- drawing a frame ------------------------------------------------------------------------------------------
def frame(kind, pose, weapon_angle=0.0, shield_raised=True, flash=False, bomb=True, before=None, after=None):
    """One soldier frame. The near hand holds the kind's weapon at `weapon_angle` (screen degrees)."""
    svg = Svg(SIZE, SIZE)
    if before:
        before(svg)
    pose.back_sword = False
    pose.tails = False
    weapon = WEAPON[kind]
    if weapon == "sword":
        pose.item, pose.item_angle, pose.sword_on_back = "sword", weapon_angle, False
    with P.tinted("#000000", 0.0, tones=uniform(kind)):
        j = rig.draw_figure(svg, pose)
        hand = j.near_arm[2]
        if weapon == "spear":
            draw_spear(svg, hand, weapon_angle)
        elif weapon == "gun":
            draw_gun(svg, hand, weapon_angle, flash)
        elif weapon == "shield":
            draw_shield(svg, g.add(hand, (8.0, -4.0)) if shield_raised else g.add(hand, (2.0, 6.0)), shield_raised)
        elif weapon == "bomb" and bomb:
            draw_bomb(svg, g.add(hand, (4.0, -6.0)))
        draw_hat(svg, j, KINDS[kind]["hat"])
    if after:
        after(svg)
    return svg


# How each weapon is held at rest, walking and charging: (near arm, weapon angle).
REST = {"sword": (Limb(40, 60), -55.0), "spear": (Limb(30, 70), -78.0), "gun": (Limb(35, 75), -28.0),
        "shield": (Limb(70, 40), 0.0), "bomb": (Limb(20, 60), 0.0)}
CHARGE = {"sword": (Limb(70, 40), -20.0), "spear": (Limb(55, 40), -4.0), "gun": (Limb(70, 35), -6.0),
          "shield": (Limb(85, 20), 0.0), "bomb": (Limb(25, 70), 0.0)}


def idle(kind):
    arm, angle = REST[WEAPON[kind]]
    out = []
    for k in range(2):
        b = float(k)
        pose = Pose(near_leg=Limb(14, -16, 4), far_leg=Limb(-12, -8, 2),
                    near_arm=Limb(arm.a + 3 * b, arm.b - 3 * b), far_arm=Limb(-10 - 2 * b, 36),
                    lean=5 + 1.5 * b, head=-2 - b, breath=b)
        out.append(frame(kind, pose, angle))
    return out


def walk_leg(p):
    s = math.sin(2 * math.pi * p)
    return Limb(24 * s, -8 - 30 * max(0.0, -math.cos(2 * math.pi * p)), 4 * s)


def walk(kind):
    arm, angle = REST[WEAPON[kind]]
    out = []
    for k in range(4):
        p = k / 4.0
        pose = Pose(near_leg=walk_leg(p), far_leg=walk_leg(p + 0.5), near_arm=arm,
                    far_arm=Limb(-20 * math.sin(2 * math.pi * p), 40), lean=7, head=-3,
                    lift=2.0 * abs(math.sin(2 * math.pi * p)))
        out.append(frame(kind, pose, angle + 4 * math.sin(2 * math.pi * p)))
    return out


def chase(kind):
    arm, angle = CHARGE[WEAPON[kind]]
    out = []
    for k in range(4):
        p = k / 4.0
        pose = Pose(near_leg=run_leg(p), far_leg=run_leg(p + 0.5), near_arm=arm,
                    far_arm=Limb(-30 + 40 * math.sin(2 * math.pi * p), 70), lean=15, head=-10,
                    lift=4.0 * max(0.0, math.cos(4 * math.pi * p)))
        out.append(frame(kind, pose, angle))
    return out


STANCE = dict(near_leg=Limb(40, -50, 5), far_leg=Limb(-30, -12, -15))


def attack(kind):
    weapon = WEAPON[kind]
    out = []
    if weapon == "sword":
        specs = [((84.0, 52.0), -150, -6), ((128.0, 58.0), -48, 8), ((148.0, 100.0), 48, 20),
                 ((136.0, 124.0), 76, 14)]
        for hand, angle, lean in specs:
            pose = Pose(lean=lean, head=-6, far_arm=Limb(-20, 40), **STANCE)
            rig.reach_arm(pose, "near", hand)
            out.append(frame(kind, pose, angle))
    elif weapon == "spear":
        for hand, lean in (((96.0, 96.0), -4), ((122.0, 94.0), 8), ((150.0, 92.0), 18), ((128.0, 96.0), 10)):
            pose = Pose(lean=lean, head=-6, far_arm=Limb(60, 30), **STANCE)
            rig.reach_arm(pose, "near", hand)
            out.append(frame(kind, pose, -2.0))
    elif weapon == "gun":
        for k, (hand, angle) in enumerate((((124.0, 84.0), -30), ((134.0, 80.0), 0), ((132.0, 80.0), -6),
                                           ((124.0, 86.0), -24))):
            pose = Pose(lean=6, head=-4, far_arm=Limb(70, 40), **STANCE)
            rig.reach_arm(pose, "near", hand)
            out.append(frame(kind, pose, angle, flash=(k == 2)))
    elif weapon == "shield":
        for hand, lean in (((110.0, 92.0), -6), ((124.0, 90.0), 6), ((140.0, 90.0), 18), ((126.0, 92.0), 8)):
            pose = Pose(lean=lean, head=-6, far_arm=Limb(-20, 40), **STANCE)
            rig.reach_arm(pose, "near", hand)
            out.append(frame(kind, pose, 0.0))
    else:  # bomb: the arm swings back over the head and lobs the bomb forward in frame 2
        for k, (hand, lean) in enumerate((((86.0, 58.0), -10), ((104.0, 44.0), -2), ((146.0, 66.0), 16),
                                          ((140.0, 98.0), 12))):
            pose = Pose(lean=lean, head=-8, far_arm=Limb(60, 20), **STANCE)
            rig.reach_arm(pose, "near", hand)
            after = (lambda svg: draw_bomb(svg, (174.0, 48.0))) if k == 2 else None
            out.append(frame(kind, pose, 0.0, bomb=k < 2, after=after))
    return out


def hurt(kind):
    arm, angle = REST[WEAPON[kind]]
    pose = Pose(near_leg=Limb(40, -60, 10), far_leg=Limb(-14, -16, -20), near_arm=arm,
                far_arm=Limb(140, 30), lean=-20, head=-12, dx=-8, lift=4, eyes="hurt")
    return [frame(kind, pose, angle - 20, after=impact((150.0, 66.0)))]


def die(kind):
    arm, angle = REST[WEAPON[kind]]
    out = []
    for k, spin in enumerate((-20, -55, -90)):
        pose = Pose(near_leg=Limb(30 + 10 * k, -40 - 15 * k, 0), far_leg=Limb(6, -12, -20),
                    near_arm=Limb(arm.a + 40 * k, 30), far_arm=Limb(120, 20),
                    lean=-6, head=-10, spin=spin, eyes="hurt" if k == 0 else "dead")
        rig.settle(pose)
        out.append(frame(kind, pose, angle + spin, bomb=False))
    return out


def lowered(kind):
    out = []
    for k in range(2):
        pose = Pose(near_leg=Limb(14, -16, 4), far_leg=Limb(-12, -8, 2), near_arm=Limb(10 + 3 * k, 30),
                    far_arm=Limb(-10, 36), lean=5 + k, head=-2, breath=float(k))
        out.append(frame(kind, pose, 0.0, shield_raised=False))
    return out


CLIPS = {"idle": idle, "walk": walk, "chase": chase, "attack": attack, "hurt": hurt, "die": die}


def build():
    """Yield (name, svg) for every soldier frame: enemies/linh_<kind>_<clip>_<i>."""
    for kind in KINDS:
        clips = dict(CLIPS)
        if kind == "gai":
            clips["lowered"] = lowered
        for clip, fn in clips.items():
            for i, svg in enumerate(fn(kind)):
                yield f"enemies/linh_{kind}_{clip}_{i}", svg
