"""Posed-figure rig for Oruku, the hero: a 2D skeleton with joint angles drawn as flat vector parts.

Frame: 200x200 art pixels, the figure faces right (+x), the soles rest on y = GROUND (10 px above
the bottom edge) and the body is kept centred on x = 100. About 160 px tall standing.

Angles are degrees. Legs are posed in world space: `hip` 0 = thigh straight down, positive swings
the thigh forward; `knee` is the bend of the shin relative to the thigh (negative folds the shin
back, as a real knee does); `ankle` tilts the foot (positive = toes up). Arms are posed relative to
the torso: `shoulder` 0 = hanging along the torso, positive = raised forward; `elbow` positive
bends the forearm forward. `lean` tilts the torso forward, `head` tilts the head further. `spin`
turns the whole body (clockwise = a forward roll) around the hips.

Parts are drawn back to front (scarf tails, far arm, far leg, sword on the back, torso, near leg,
head, near arm); each part gets an ink outline pass under its fill, so overlapping parts keep a
clean separating line and the silhouette has a uniform ~3 px outline.
"""

import math
from dataclasses import dataclass, field

import geom as g
import palette as P
from svg import Path, rotate, translate

GROUND = 190.0
CENTER_X = 100.0

THIGH, SHIN, FOOT = 34.0, 33.0, 14.0
UPPER, FORE = 26.0, 23.0
TORSO = 40.0
HEAD_R = 23.0
W_THIGH, W_SHIN, W_FOOT = 19.5, 14.0, 11.5
W_UPPER, W_FORE, HAND_R = 13.0, 11.5, 7.0
BLADE = 58.0                    # katana blade length (guard to tip)
OUT = P.OUTLINE * 2.0           # stroke width of an outline pass (half of it shows outside)
LIGHT = g.norm((0.55, -0.85))   # light from the front and above


@dataclass
class Limb:
    a: float = 0.0   # hip or shoulder angle
    b: float = 0.0   # knee or elbow bend
    c: float = 0.0   # ankle tilt (legs only)


@dataclass
class Pose:
    near_leg: Limb = field(default_factory=Limb)
    far_leg: Limb = field(default_factory=Limb)
    near_arm: Limb = field(default_factory=Limb)
    far_arm: Limb = field(default_factory=Limb)
    lean: float = 6.0            # torso tilt forward
    head: float = 0.0            # head tilt relative to the torso
    dx: float = 0.0              # horizontal shift of the body from the frame centre
    lift: float = 0.0            # height of the soles above the ground (jumps, run flight)
    hip_y: float = None          # explicit hip height instead of standing on the ground
    spin: float = 0.0            # whole-body rotation (somersault), degrees clockwise
    spin_center: tuple = None    # centre of the spin, frame coordinates
    breath: float = 0.0          # 0..1 chest expansion
    wind: tuple = (-1.0, 0.15)   # direction the scarf tails stream toward
    flutter: float = 1.0         # 0 = tails hang calmly, 1 = strong flapping
    phase: float = 0.0           # flapping phase, 0..1
    eyes: str = "open"           # open, closed, hurt, dead
    item: str = None             # None, "sword", "shuriken": held in the near hand
    item_angle: float = 0.0      # screen angle of the held sword's blade (0 = +x, 90 = down)
    sword_on_back: bool = True   # hilt shows over the shoulder (False while the sword is drawn)
    far_item: str = None         # "shuriken" held in the far hand
    back_sword: bool = True      # the scabbard across the back (the hero's; soldiers carry none)
    tails: bool = True           # the headband and sash tails (the hero's)


# -- generic part painters ------------------------------------------------------------------------
def light_side(a, b):
    """Unit normal of segment a->b that faces the light."""
    n = g.perp(g.norm(g.sub(b, a)))
    if n[0] * LIGHT[0] + n[1] * LIGHT[1] < 0:
        n = (-n[0], -n[1])
    return n


def limb(svg, segs, tone, outline=True):
    """A limb of stroked segments [(a, b, width), ...] with outline, base, shadow and light."""
    if outline:
        for a, b, w in segs:
            svg.line(a, b, P.INK, w + OUT)
    for a, b, w in segs:
        svg.line(a, b, tone.base, w)
    for a, b, w in segs:
        n = light_side(a, b)
        sw = w * 0.42
        off = g.mul(n, -(w * 0.5 - sw * 0.5))
        svg.line(g.add(a, off), g.add(b, off), tone.shadow, sw)
    for a, b, w in segs:
        n = light_side(a, b)
        sw = max(1.6, w * 0.16)
        off = g.mul(n, w * 0.5 - sw * 0.5 - w * 0.1)
        svg.line(g.add(g.lerp(a, b, 0.22), off), g.add(g.lerp(a, b, 0.66), off), tone.light, sw)


def shape(svg, d, fill, outline=True, sw=OUT):
    """A filled closed path with an ink outline pass under it."""
    if outline:
        svg.path(d, None, P.INK, sw)
    svg.path(d, fill)


def ball(svg, c, r, tone, outline=True):
    if outline:
        svg.circle(c, r + OUT * 0.5, P.INK)
    svg.circle(c, r, tone.base)
    svg.path(crescent(c, r, g.mul(LIGHT, r * 0.55)), tone.shadow)
    svg.circle(g.add(c, g.mul(LIGHT, r * 0.45)), r * 0.28, tone.light)


def crescent(c, r, off, steps=28):
    """Closed path of the part of circle (c, r) not covered by the same circle shifted by off."""
    d = g.length(off)
    if d < 1e-6:
        return Path().poly([c])
    phi = math.degrees(math.atan2(off[1], off[0]))
    th = math.degrees(math.acos(min(1.0, d / (2 * r))))
    pts = []
    for i in range(steps + 1):
        a = phi + th + (360 - 2 * th) * i / steps
        pts.append(g.polar(c, r, a))
    c1 = g.add(c, off)
    for i in range(steps // 2 + 1):
        a = phi + 180 + th - 2 * th * i / (steps // 2)
        pts.append(g.polar(c1, r, a))
    return Path().poly(pts)


def star(c, r_out, r_in, points, angle=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        pts.append(g.polar(c, r, angle + 180.0 * i / points))
    return pts


def shuriken_shape(svg, c, r, angle=0.0, outline=True):
    """A four-pointed throwing star with a hole, centred at c."""
    pts = star(c, r, r * 0.34, 4, angle - 90)
    shape(svg, Path().poly(pts), P.STEEL.base, outline, sw=max(2.0, r * 0.22))
    # shaded half of each blade: the triangle from the centre to the tip and its clockwise notch
    for i in range(4):
        tip = pts[2 * i]
        notch = pts[(2 * i + 1) % 8]
        svg.path(Path().poly([c, tip, notch]), P.STEEL.shadow)
    svg.circle(c, r * 0.2, P.INK)
    svg.circle(g.add(c, (-r * 0.06, -r * 0.06)), r * 0.07, P.STEEL.light)


# -- the figure -------------------------------------------------------------------------------------
class Joints:
    pass


def _leg(hip, leg):
    knee = g.add(hip, g.mul(g.limb_dir(leg.a), THIGH))
    shin_a = leg.a + leg.b
    ankle = g.add(knee, g.mul(g.limb_dir(shin_a), SHIN))
    toe = g.add(ankle, g.mul(g.limb_dir(shin_a + 90 + leg.c), FOOT))
    return knee, ankle, toe


def _arm(shoulder, arm, lean):
    up_a = -lean + arm.a
    elbow = g.add(shoulder, g.mul(g.limb_dir(up_a), UPPER))
    fore_a = up_a + arm.b
    wrist = g.add(elbow, g.mul(g.limb_dir(fore_a), FORE))
    hand = g.add(wrist, g.mul(g.limb_dir(fore_a), 3.0))
    return elbow, wrist, hand, fore_a


def local_to_world(hip, lean, p):
    return g.add(hip, g.rot(p, lean))


def solve(pose):
    """Joint positions in frame coordinates (before the whole-body spin)."""
    j = Joints()
    # place the body so that the midpoint of hip and neck is centred horizontally
    neck_off = g.rot((0.0, -TORSO), pose.lean)
    hip = (CENTER_X + pose.dx - neck_off[0] * 0.5, 0.0)
    near_hip_l, far_hip_l = (3.0, 0.0), (-4.0, -1.0)

    def legs_for(h):
        nh = local_to_world(h, pose.lean, near_hip_l)
        fh = local_to_world(h, pose.lean, far_hip_l)
        return nh, fh, _leg(nh, pose.near_leg), _leg(fh, pose.far_leg)

    if pose.hip_y is None:
        nh, fh, nl, fl = legs_for(hip)
        low = -1e9
        for knee, ankle, toe in (nl, fl):
            low = max(low, knee[1] + W_SHIN * 0.5, ankle[1] + W_FOOT * 0.5, toe[1] + W_FOOT * 0.5)
        hip = (hip[0], GROUND - P.OUTLINE - low - pose.lift)
    else:
        hip = (hip[0], pose.hip_y)
    j.hip = hip
    j.near_hip, j.far_hip, j.near_leg, j.far_leg = legs_for(hip)
    b = pose.breath
    j.near_shoulder = local_to_world(hip, pose.lean, (3.0, -33.0 - 1.5 * b))
    j.far_shoulder = local_to_world(hip, pose.lean, (-5.0, -34.0 - 1.5 * b))
    j.near_arm = _arm(j.near_shoulder, pose.near_arm, pose.lean)
    j.far_arm = _arm(j.far_shoulder, pose.far_arm, pose.lean)
    j.neck = local_to_world(hip, pose.lean, (1.0, -TORSO - b))
    j.head_angle = pose.lean + pose.head
    j.head = g.add(j.neck, g.rot((3.0, -20.0), j.head_angle))
    j.knot = g.add(j.head, g.rot(g.mul(KNOT20, HEAD_R / 20.0), j.head_angle))
    j.sash_knot = local_to_world(hip, pose.lean, (-15.0, -4.0))
    j.spin_center = pose.spin_center or g.add(hip, g.rot((0.0, -18.0), pose.lean))
    return j


def spun(pose, j, p):
    return g.rot(p, pose.spin, j.spin_center) if pose.spin else p


# -- parts --------------------------------------------------------------------------------------------
def tail_points(root, wind, length, flutter, phase, seed, n=12):
    base = math.atan2(wind[1], wind[0])
    strength = min(1.0, g.length(wind))
    seg = length / n
    pts = [root]
    p = root
    for i in range(1, n + 1):
        s = i / n
        wave = math.sin(2 * math.pi * (s * 1.3 - phase) + seed) * (0.25 + 0.75 * s)
        a = base + math.radians(38.0) * flutter * wave
        d = (math.cos(a), math.sin(a))
        # with little wind the cloth droops toward the ground
        droop = (1.0 - strength) * s * 0.9 + 0.08 * s
        d = g.norm(g.add(g.mul(d, 1.0 - droop), (0.0, droop * 1.6)))
        p = g.add(p, g.mul(d, seg))
        pts.append(p)
    return pts


def draw_tail(svg, root, wind, length, width, flutter, phase, seed, tone=P.SCARF, bounds=(0.0, 0.0, 200.0, 200.0)):
    """A scarf tail streaming from root toward wind, flapping with the given phase.

    The tail is shortened as needed so that it stays inside bounds (the frame) with a margin."""
    x0, y0, x1, y1 = bounds
    m = width * 0.5 + P.OUTLINE + 1.0
    for _ in range(12):
        pts = tail_points(root, wind, length, flutter, phase, seed)
        if all(x0 + m <= p[0] <= x1 - m and y0 + m <= p[1] <= y1 - m for p in pts):
            break
        length *= 0.88
    n = len(pts) - 1
    widths = [width * (1.0 - 0.7 * (i / n) ** 1.5) for i in range(n + 1)]
    outline = g.ribbon(pts, widths)
    shape(svg, Path().smooth(outline, closed=True, tension=0.8), tone.base)
    shadow = g.ribbon(g.offset_polyline(pts, -width * 0.22), [w * 0.45 for w in widths])
    svg.path(Path().smooth(shadow, closed=True, tension=0.8), tone.shadow)
    hi = g.offset_polyline(pts[1:7], width * 0.25)
    svg.polyline(hi, tone.light, max(1.4, width * 0.14))
    return pts


def torso_edges(pose):
    b = pose.breath
    back = [(-15.0, 7.0), (-16.5, -6.0), (-17.0, -18.0), (-17.0 - b, -29.0), (-12.0, -40.0 - b)]
    front = [(15.0, 7.0), (15.0, -6.0), (15.5 + b * 0.5, -17.0), (16.0 + b, -28.0), (11.0, -40.0 - b)]
    return back, front


def draw_torso(svg, pose, j):
    back, front = torso_edges(pose)
    with svg.group(translate(*j.hip) + " " + rotate(pose.lean)):
        outline = back + front[::-1]
        shape(svg, Path().smooth(outline, closed=True, tension=0.6), P.CLOTH.base)
        shade = back + [g.lerp(bk, fr, 0.38) for bk, fr in zip(back, front)][::-1]
        svg.path(Path().smooth(shade, closed=True, tension=0.6), P.CLOTH.shadow)
        hi_pts = [g.lerp(bk, fr, 0.8) for bk, fr in zip(back[2:4], front[2:4])]
        svg.polyline(hi_pts, P.CLOTH.light, 2.4)
        # cross-over fold of the jacket
        svg.polyline([(11.0, -37.0), (3.0, -24.0), (-3.0, -12.5)], P.CLOTH.shadow, 2.0)
        # sash belt
        band = [(-17.0, -4.0), (16.0, -4.0), (16.0, -12.5), (-17.0, -12.5)]
        svg.path(Path().poly(band), P.SCARF.base)
        svg.path(Path().poly([(-16.0, -4.0), (15.0, -4.0), (15.0, -7.0), (-16.0, -7.0)]), P.SCARF.shadow)
        svg.line((-8.0, -10.8), (12.0, -10.8), P.SCARF.light, 1.4)
        svg.line((-16.0, -12.5), (15.0, -12.5), P.INK, 1.6)
        svg.line((-16.0, -4.0), (15.0, -4.0), P.INK, 1.6)


def draw_back_sword(svg, pose, j):
    with svg.group(translate(*j.hip) + " " + rotate(pose.lean)):
        guard = (-18.0, -45.0)
        tip = (6.0, 12.0)
        axis = g.norm(g.sub(guard, tip))
        svg.line(tip, guard, P.INK, 9.0 + OUT)
        svg.line(tip, guard, P.HILT.shadow, 9.0)
        svg.line(g.add(tip, (1.5, -1.0)), g.add(guard, (1.5, -1.0)), P.HILT.base, 4.0)
        if pose.sword_on_back:
            top = g.add(guard, g.mul(axis, 24.0))
            svg.line(guard, top, P.INK, 6.0 + OUT)
            svg.line(guard, top, P.HILT.base, 6.0)
            for k in (0.3, 0.55, 0.8):
                q = g.lerp(guard, top, k)
                n = g.perp(axis)
                svg.line(g.add(q, g.mul(n, 2.6)), g.add(g.add(q, g.mul(axis, 2.5)), g.mul(n, -2.6)),
                         P.HILT.light, 1.5)
            svg.circle(top, 3.6, P.INK)
            svg.circle(top, 2.2, P.GOLD.base)
            n = g.perp(axis)
            a = g.add(guard, g.mul(n, 7.0))
            b = g.add(guard, g.mul(n, -7.0))
            svg.line(a, b, P.INK, 4.5 + OUT)
            svg.line(a, b, P.GOLD.base, 4.5)
            svg.line(g.add(a, g.mul(axis, 1.0)), g.add(b, g.mul(axis, 1.0)), P.GOLD.light, 1.4)


def draw_head(svg, pose, j):
    """The hooded head, designed on a radius-20 grid and scaled to HEAD_R."""
    r = 20.0
    k = HEAD_R / r
    with svg.group(translate(*j.head) + " " + rotate(j.head_angle)):
        svg.circle((0, 0), HEAD_R + OUT * 0.5, P.INK)
        svg.circle((0, 0), HEAD_R, P.CLOTH.base)
        with svg.group(f"scale({k:.3f})"):
            svg.path(crescent((0, 0), r, (9.0, -8.0)), P.CLOTH.shadow)
            # face opening: a band across the front of the hood
            y1, y2, x0 = -3.5, 6.5, -1.0
            xa = math.sqrt(r * r - y1 * y1) - 0.5
            xb = math.sqrt(r * r - y2 * y2) - 0.5
            face = Path().M((x0, y1)).L((xa, y1)).A(r - 0.5, r - 0.5, 0, 0, 1, (xb, y2)).L((x0 + 1.5, y2)).Z()
            svg.path(face, P.SKIN.base)
            svg.path(Path().poly([(x0, y1), (xa, y1), (xa - 0.5, y1 + 2.4), (x0 + 0.3, y1 + 2.4)]), P.SKIN.shadow)
            svg.line((x0, y1), (xa, y1), P.INK, 1.5)
            svg.line((x0 + 1.5, y2), (xb, y2), P.INK, 1.5)
            svg.line((x0, y1), (x0 + 1.5, y2), P.INK, 1.5)
            draw_eyes(svg, pose.eyes)
            # headband over the hood, knotted at the back
            y3, y4 = -13.5, -7.5
            xl3 = math.sqrt(r * r - y3 * y3)
            xl4 = math.sqrt(r * r - y4 * y4)
            band = (Path().M((-xl3, y3)).L((xl3, y3)).A(r, r, 0, 0, 1, (xl4, y4)).L((-xl4, y4))
                    .A(r, r, 0, 0, 1, (-xl3, y3)).Z())
            svg.path(band, P.SCARF.base)
            svg.path(Path().poly([(-xl4, y4), (xl4, y4), (xl4 - 0.4, y4 - 2.2), (-xl4 + 0.4, y4 - 2.2)]),
                     P.SCARF.shadow)
            svg.line((-6.0, y3 + 1.6), (10.0, y3 + 1.6), P.SCARF.light, 1.3)
            svg.line((-xl3, y3), (xl3, y3), P.INK, 1.5)
            svg.line((-xl4, y4), (xl4, y4), P.INK, 1.5)
            # hood highlight on the crown
            svg.path(Path().poly([g.polar((0, 0), r - 3.0, a) for a in range(-112, -40, 8)], closed=False),
                     None, P.CLOTH.light, 2.0)
            # knot
            kn = KNOT20
            svg.circle(kn, 4.4 + 2.6, P.INK)
            svg.circle(kn, 4.4, P.SCARF.base)
            svg.circle((kn[0] + 1.2, kn[1] - 1.2), 1.5, P.SCARF.light)


KNOT20 = (-19.0, -10.5)   # headband knot on the radius-20 head grid


def draw_eyes(svg, mode):
    near, far = (7.5, 1.6), (15.8, 1.6)
    if mode == "open":
        for c, w, h in ((near, 3.6, 2.6), (far, 2.4, 2.3)):
            pts = [(c[0] - w, c[1] - h * 0.4), (c[0] + w, c[1] - h), (c[0] + w * 0.8, c[1] + h * 0.7),
                   (c[0] - w * 0.6, c[1] + h * 0.6)]
            svg.path(Path().smooth(pts, True, 0.7), P.EYE)
        svg.circle((near[0] + 1.2, near[1] - 0.6), 1.1, P.WHITE)
        svg.circle((far[0] + 0.7, far[1] - 0.6), 0.8, P.WHITE)
    elif mode == "closed":
        for c, w in ((near, 3.6), (far, 2.2)):
            svg.path(Path().M((c[0] - w, c[1])).Q((c[0], c[1] + 2.4), (c[0] + w, c[1] - 0.3)), None, P.EYE, 1.6)
    elif mode == "hurt":
        for c, w in ((near, 3.2), (far, 2.0)):
            svg.polyline([(c[0] - w, c[1] - 2.0), (c[0] + w * 0.6, c[1]), (c[0] - w, c[1] + 2.0)], P.EYE, 1.6)
    elif mode == "dead":
        for c, w in ((near, 2.6), (far, 1.8)):
            svg.line((c[0] - w, c[1] - w), (c[0] + w, c[1] + w), P.EYE, 1.5)
            svg.line((c[0] - w, c[1] + w), (c[0] + w, c[1] - w), P.EYE, 1.5)


def draw_leg(svg, hip, leg_pts, cloth):
    knee, ankle, toe = leg_pts
    limb(svg, [(hip, knee, W_THIGH), (knee, ankle, W_SHIN), (ankle, toe, W_FOOT)], cloth)
    # leg wraps: a darker band at the ankle
    d = g.norm(g.sub(ankle, knee))
    n = g.perp(d)
    for k in (0.55, 0.78):
        q = g.lerp(knee, ankle, k)
        svg.line(g.add(q, g.mul(n, W_SHIN * 0.45)), g.add(g.add(q, g.mul(d, 3.0)), g.mul(n, -W_SHIN * 0.45)),
                 P.WRAP.shadow, 1.6)


def draw_arm(svg, shoulder, arm_pts, cloth, pose=None, held=None):
    elbow, wrist, hand, fore_a = arm_pts
    limb(svg, [(shoulder, elbow, W_UPPER), (elbow, wrist, W_FORE)], cloth)
    if held == "sword":
        draw_held_sword(svg, hand, pose.item_angle)
    ball(svg, hand, HAND_R, P.WRAP)
    if held == "shuriken":
        shuriken_shape(svg, g.add(hand, g.mul(g.limb_dir(fore_a), 6.0)), 9.0, 15.0)


def draw_held_sword(svg, hand, angle):
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    n = g.perp(u)
    guard = g.add(hand, g.mul(u, 8.0))
    pommel = g.add(hand, g.mul(u, -11.0))
    tip = g.add(guard, g.mul(u, BLADE))
    # a gently curved katana blade: spine on the n side, edge opposite
    mid = g.add(g.lerp(guard, tip, 0.5), g.mul(n, 3.0))
    blade = Path().M(g.add(guard, g.mul(n, 2.6))).Q(g.add(mid, g.mul(n, 2.6)), tip) \
        .Q(g.add(mid, g.mul(n, -2.6)), g.add(guard, g.mul(n, -2.6))).Z()
    shape(svg, blade, P.STEEL.base, sw=4.5)
    edge = Path().M(g.add(guard, g.mul(n, -2.6))).Q(g.add(mid, g.mul(n, -2.6)), tip)
    svg.path(edge, None, P.STEEL.shadow, 1.8)
    spine = Path().M(g.add(guard, g.mul(n, 1.6))).Q(g.add(mid, g.mul(n, 1.6)), g.lerp(guard, tip, 0.8))
    svg.path(spine, None, P.STEEL.light, 1.3)
    svg.line(pommel, guard, P.INK, 6.0 + OUT)
    svg.line(pommel, guard, P.HILT.base, 6.0)
    a, b = g.add(guard, g.mul(n, 7.0)), g.add(guard, g.mul(n, -7.0))
    svg.line(a, b, P.INK, 4.0 + OUT)
    svg.line(a, b, P.GOLD.base, 4.0)
    svg.circle(pommel, 3.2, P.GOLD.shadow)


def draw_figure(svg, pose):
    """Draw the hero in the given pose into svg (a 200x200 frame)."""
    j = solve(pose)
    # tails stream in world space, so they are drawn outside the spinning group
    knot = spun(pose, j, j.knot)
    fl = pose.flutter
    if pose.tails:
        draw_tail(svg, g.add(knot, (1.0, 2.0)), pose.wind, 40.0, 7.0, fl, pose.phase + 0.35, 1.7, P.SCARF)
        draw_tail(svg, knot, pose.wind, 50.0, 8.5, fl, pose.phase, 0.0, P.SCARF)
        sash = spun(pose, j, j.sash_knot)
        draw_tail(svg, sash, (pose.wind[0] * 0.6, pose.wind[1] * 0.6 + 0.4), 24.0, 6.0, fl * 0.7,
                  pose.phase + 0.2, 0.9, P.SCARF)

    with svg.group(rotate(pose.spin, *j.spin_center) if pose.spin else None):
        draw_arm(svg, j.far_shoulder, j.far_arm, P.CLOTH_FAR, pose, pose.far_item)
        draw_leg(svg, j.far_hip, j.far_leg, P.CLOTH_FAR)
        if pose.back_sword:
            draw_back_sword(svg, pose, j)
        draw_torso(svg, pose, j)
        draw_leg(svg, j.near_hip, j.near_leg, P.CLOTH)
        draw_head(svg, pose, j)
        draw_arm(svg, j.near_shoulder, j.near_arm, P.CLOTH, pose, pose.item)
    return j


# -- posing helpers ---------------------------------------------------------------------------------
def _two_bone(root, target, l1, l2):
    """Direction angle of the root->target line and the interior angle at the root (degrees)."""
    d = g.sub(target, root)
    dist = max(1e-3, min(g.length(d), l1 + l2 - 0.01))
    alpha = math.degrees(math.atan2(d[0], d[1]))
    beta = math.degrees(math.acos(max(-1.0, min(1.0, (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist)))))
    return alpha, beta


def reach_leg(pose, side, ankle_target, ankle_tilt=0.0):
    """Set a leg's hip and knee angles so its ankle lands on ankle_target (knee bends forward)."""
    j = solve(pose)
    hip = j.near_hip if side == "near" else j.far_hip
    alpha, beta = _two_bone(hip, ankle_target, THIGH, SHIN)
    a = alpha + beta
    knee = g.add(hip, g.mul(g.limb_dir(a), THIGH))
    d = g.sub(ankle_target, knee)
    shin = math.degrees(math.atan2(d[0], d[1]))
    setattr(pose, side + "_leg", Limb(a, shin - a, ankle_tilt))


def reach_arm(pose, side, hand_target):
    """Set an arm's shoulder and elbow so its hand centre lands on hand_target (elbow bends back)."""
    j = solve(pose)
    sh = j.near_shoulder if side == "near" else j.far_shoulder
    alpha, beta = _two_bone(sh, hand_target, UPPER, FORE + 3.0)
    up = alpha - beta
    elbow = g.add(sh, g.mul(g.limb_dir(up), UPPER))
    d = g.sub(hand_target, elbow)
    fore = math.degrees(math.atan2(d[0], d[1]))
    setattr(pose, side + "_arm", Limb(up + pose.lean, fore - up))


def extremes(pose):
    """Lowest y of the drawn body (after the spin), for placing rotated poses on the ground."""
    j = solve(pose)
    pts = [(j.head, HEAD_R)]
    for hip, (knee, ankle, toe) in ((j.near_hip, j.near_leg), (j.far_hip, j.far_leg)):
        pts += [(hip, W_THIGH * 0.5), (knee, W_SHIN * 0.5), (ankle, W_FOOT * 0.5), (toe, W_FOOT * 0.5)]
    for sh, (elbow, wrist, hand, _) in ((j.near_shoulder, j.near_arm), (j.far_shoulder, j.far_arm)):
        pts += [(elbow, W_UPPER * 0.5), (hand, HAND_R)]
    pts.append((j.hip, 15.0))
    xs = [(spun(pose, j, p)[0], r) for p, r in pts]
    low = max(spun(pose, j, p)[1] + r for p, r in pts) + P.OUTLINE
    return min(x - r for x, r in xs), max(x + r for x, r in xs), low


def settle(pose, bottom=GROUND, centre=True):
    """Give a pose an explicit hip height so that its lowest point (after the spin) rests on bottom,
    and optionally shift it so that its drawn extent is centred horizontally."""
    if pose.hip_y is None:
        pose.hip_y = solve(pose).hip[1]
    x0, x1, low = extremes(pose)
    pose.hip_y += bottom - low
    if centre:
        pose.dx += CENTER_X - (x0 + x1) * 0.5
    return pose
