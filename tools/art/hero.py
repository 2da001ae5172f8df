"""Oruku's animation frames: each clip is a list of rig poses plus per-frame effects.

Every frame is 200x200 px, facing right, soles on y = 190, body centred on x = 100.
"""

import math

import geom as g
import palette as P
import rig
from rig import Limb, Pose
from svg import Path, Svg, scale, translate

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
            breath=b, wind=(-0.6, 0.1), flutter=1.0, phase=k / 4,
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


# -- jump (rise) and fall -------------------------------------------------------------------------------
def jump():
    poses = [
        Pose(near_leg=Limb(70, -105, -10), far_leg=Limb(-18, -20, -30),
             near_arm=Limb(150, 25), far_arm=Limb(-45, 40),
             lean=8, head=-12, hip_y=104, wind=(-0.35, 1.0), flutter=0.8, phase=0.0),
        Pose(near_leg=Limb(78, -120, -5), far_leg=Limb(10, -70, -25),
             near_arm=Limb(165, 20), far_arm=Limb(-30, 60),
             lean=6, head=-14, hip_y=102, wind=(-0.3, 1.0), flutter=0.8, phase=0.5),
    ]
    return [frame(p) for p in poses]


def fall():
    poses = [
        Pose(near_leg=Limb(28, -40, -10), far_leg=Limb(-8, -25, -20),
             near_arm=Limb(125, 30), far_arm=Limb(-120, -20),
             lean=2, head=6, hip_y=114, wind=(-0.9, -0.55), flutter=0.9, phase=0.0),
        Pose(near_leg=Limb(24, -34, -10), far_leg=Limb(-4, -30, -20),
             near_arm=Limb(135, 25), far_arm=Limb(-128, -25),
             lean=2, head=6, hip_y=113, wind=(-0.85, -0.6), flutter=0.9, phase=0.5),
    ]
    return [frame(p) for p in poses]


# -- wall cling: back to a wall on the left, crouched to spring off to the right ------------------------
# The game mirrors the sprite for a wall on the right.
WALL_X = 66.0    # x of the wall surface the far hand and far sole touch (0.34 units left of centre)
HAND_Y = 104.0   # centre of the far hand on the wall
SOLE_Y = 152.0   # ankle of the far foot on the wall


def wall_scrape(k):
    """Short streaks above the hand and foot that rub along the wall while sliding, and a few specks."""
    def paint(svg):
        x = WALL_X + 2.0
        for y0, n in ((HAND_Y + k, 2), (SOLE_Y + k, 3)):
            for i in range(n):
                yy = y0 - 12 - i * 9 - (k * 4)
                svg.line((x + 1.5 * i, yy), (x + 1.5 * i, yy - 10 + i * 2), P.SPEED, 2.2, opacity=0.75 - 0.2 * i)
            svg.circle((x + 7.0, y0 + 14 + 3 * k), 2.4, P.DUST.light, opacity=0.8)
            svg.circle((x + 12.0, y0 + 8 - 2 * k), 1.7, P.DUST.light, opacity=0.6)
    return paint


def wallcling():
    out = []
    for k in range(2):
        # leaning a little forward so the hilt on the back stays off the wall; the near knee is drawn up
        # for the push-off, the near fist held in front; the tails hang slack between back and wall
        pose = Pose(lean=12, head=-8, hip_y=110 + k, dx=6,
                    near_leg=Limb(72 - 3 * k, -112 + 4 * k, -18), near_arm=Limb(62, 70),
                    wind=(-0.4, 0.55), flutter=0.3, phase=k * 0.5)
        rig.reach_arm(pose, "far", (WALL_X + rig.HAND_R + P.OUTLINE, HAND_Y + k))
        # sole flat against the wall behind: ankle half a foot-width from it, toes pointing down
        rig.reach_leg(pose, "far", (WALL_X + rig.W_FOOT * 0.5 + P.OUTLINE, SOLE_Y + k), 0.0)
        leg = pose.far_leg
        leg.c = -(leg.a + leg.b + 90.0)
        out.append(frame(pose, after=wall_scrape(k)))
    return out


# -- double jump: tucked somersault through 360 degrees --------------------------------------------------
def spin_trail(center, angle, radius):
    def paint(svg):
        # a fading arc behind the rolling body
        a1 = angle - 100
        for i in range(6):
            t0 = a1 + i * 16
            pts = [g.polar(center, radius, t0 + s * 3) for s in range(7)]
            svg.polyline(pts, P.SPEED, 7 - i * 0.6, opacity=0.1 + 0.07 * i)
    return paint


def trail_wind(spin):
    """Tails of a rolling body stream against the roll and downward (the body rises)."""
    # the knot sits at the back of the head: about -120 degrees from +x around the centre when upright
    th = math.radians(-125.0 + spin)
    against = (math.sin(th), -math.cos(th))
    return g.norm(g.add(against, (0.0, 0.7)))


def doublejump():
    out = []
    center = (100.0, 112.0)
    for k in range(6):
        a = 60.0 * k
        pose = Pose(near_leg=Limb(112, -150, 10), far_leg=Limb(104, -142, 5),
                    near_arm=Limb(75, 50), far_arm=Limb(60, 70),
                    lean=28, head=16, hip_y=center[1] + 14, spin=a, spin_center=center,
                    wind=trail_wind(a), flutter=0.9, phase=k / 6)
        out.append(frame(pose, before=spin_trail(center, a - 90, 58)))
    return out


# -- dash: a horizontal lunge with speed lines -----------------------------------------------------------
def speed_lines(seed, y0=70, y1=170):
    def paint(svg):
        r = g.Rng(seed)
        for i in range(9):
            y = y0 + (y1 - y0) * (i + r.uniform(0.1, 0.9)) / 9
            x0 = r.uniform(0, 30)
            x1 = x0 + r.uniform(40, 95)
            svg.line((x0, y), (x1, y), P.SPEED, r.uniform(2.0, 4.5), opacity=round(r.uniform(0.45, 0.85), 2))
    return paint


def dash_pose(k):
    return Pose(near_leg=Limb(70 - 6 * k, -95, -20), far_leg=Limb(-62, -12, -50),
                near_arm=Limb(135, 10), far_arm=Limb(-20, 20),
                lean=66, head=-52, hip_y=132, dx=4,
                wind=(-1.0, 0.0), flutter=1.0, phase=k * 0.5)


def dash():
    return [frame(dash_pose(k), before=speed_lines(11 + k)) for k in range(2)]


# -- dash afterimages: the first dash pose as one flat blue figure, left behind and swept back -------------
def dash_ghost():
    """Three frames an afterimage plays as it fades: the figure, then stretched back along the dash
    and thinned into streaks. Opaque and one colour, so the renderer's alpha fades it evenly."""
    out = []
    tones = {n: P.GHOST for n in P.HERO_TONES}
    for k, (stretch, squash) in enumerate(((1.0, 1.0), (1.12, 0.94), (1.26, 0.86))):
        svg = Svg(SIZE, SIZE)
        with P.tinted(P.GHOST.base, 1.0, ink=P.GHOST_EDGE, eye=P.GHOST.light, tones=tones):
            # stretched about the body's centre, away from the way he dashes (toward -x)
            with svg.group(f"{translate(120, 130)} {scale(stretch, squash)} {translate(-120, -130)}"):
                rig.draw_figure(svg, dash_pose(0))
        for i in range(2 + 2 * k):
            y = 84 + 82 * (i + 0.5) / (2 + 2 * k)
            svg.line((14 + 6 * k, y), (92 - 4 * i, y), P.GHOST.light, 3.0 + k, opacity=round(0.5 + 0.1 * k, 2))
        out.append(svg)
    return out


# -- slash: sword strike ---------------------------------------------------------------------------------
def swoosh(center, radius, a0, a1, width, opacity=0.85):
    """A crescent trail swept from angle a0 to a1 (degrees), thickest at the leading end a1.

    The tail end is trimmed so that the whole trail stays inside the frame."""
    def inside(a, r):
        p = g.polar(center, r, a)
        return 3 <= p[0] <= SIZE - 3 and 3 <= p[1] <= SIZE - 3

    def fits(a0, r):
        return all(inside(a0 + (a1 - a0) * i / 24, r) for i in range(25))
    # prefer a tighter arc (following the middle of the blade) over a shorter one
    r = radius
    while r > radius * 0.62 and not fits(a0, r):
        r -= 2.0
    radius = r
    step = 1.0 if a0 < a1 else -1.0
    while abs(a1 - a0) > 20 and not fits(a0, radius):
        a0 += step * 4

    def paint(svg):
        n = 24
        outer, inner = [], []
        for i in range(n + 1):
            t = i / n
            a = a0 + (a1 - a0) * t
            w = width * (t ** 1.2)
            outer.append(g.polar(center, radius, a))
            inner.append(g.polar(center, radius - w, a))
        svg.path(Path().smooth(outer + inner[::-1], True, 0.5), P.SLASH, opacity=opacity)
        mid = [g.polar(center, radius - width * 0.18 * (i / n), a0 + (a1 - a0) * i / n) for i in range(n + 1)]
        svg.polyline(mid[n // 3:], P.WHITE, 2.0, opacity=min(1.0, opacity + 0.1))
    return paint


def sword_tip(hand, angle):
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    return g.add(hand, g.mul(u, 8.0 + rig.BLADE))


def slash():
    stance = dict(near_leg=Limb(42, -52, 5), far_leg=Limb(-32, -12, -15))
    # (hand target, blade angle, lean, head, far arm, swoosh sweep in degrees, swoosh width, opacity)
    specs = [
        ((84.0, 50.0), -150, -6, -4, Limb(40, 70), 0, 0, 0),            # wind-up behind the head
        ((128.0, 58.0), -48, 8, -8, Limb(-10, 40), 90, 16, 0.55),       # the swing, overhead
        ((146.0, 100.0), 48, 20, -18, Limb(-40, 30), 150, 26, 0.85),    # the strike, forward and down
        ((138.0, 124.0), 76, 16, -12, Limb(-30, 40), 40, 9, 0.35),      # recovery, blade low
    ]
    out = []
    for k, (hand, angle, lean, head, far_arm, sweep, width, op) in enumerate(specs):
        pose = Pose(item="sword", item_angle=angle, sword_on_back=False, lean=lean, head=head,
                    far_arm=far_arm, wind=(-0.8, 0.2 - 0.2 * k), flutter=0.8, phase=k / 4, **stance)
        rig.reach_arm(pose, "near", hand)
        j = rig.solve(pose)
        before = None
        if sweep:
            sh = j.near_shoulder
            tip = sword_tip(j.near_arm[2], angle)
            d = g.sub(tip, sh)
            a1 = math.degrees(math.atan2(d[1], d[0]))
            before = swoosh(sh, g.length(d) - 3.0, a1 - sweep, a1, width, op)
        out.append(frame(pose, before=before))
    return out


# -- throw: shuriken --------------------------------------------------------------------------------------
def flying_star(c, angle):
    def paint(svg):
        for i in range(3):
            svg.line((c[0] - 14 - i * 9, c[1] - 4 + i * 4), (c[0] - 26 - i * 12, c[1] - 4 + i * 4), P.SPEED, 2.2,
                     opacity=0.7 - 0.18 * i)
        rig.shuriken_shape(svg, c, 10.0, angle)
    return paint


def throw():
    stance = dict(near_leg=Limb(36, -40, 5), far_leg=Limb(-26, -14, -12))
    specs = [
        dict(near_arm=Limb(-140, -60), far_arm=Limb(80, 10), lean=-10, head=-4, item="shuriken", after=None),
        dict(near_arm=Limb(100, 0), far_arm=Limb(-35, 50), lean=14, head=-12, item=None,
             after=flying_star((178.0, 86.0), 25.0)),
        dict(near_arm=Limb(55, 20), far_arm=Limb(-25, 60), lean=20, head=-14, item=None, after=None),
    ]
    out = []
    for k, s in enumerate(specs):
        after = s.pop("after")
        pose = Pose(wind=(-0.9, 0.1), flutter=0.8, phase=k / 3, **stance, **s)
        out.append(frame(pose, after=after))
    return out


# -- hurt, dead, check ----------------------------------------------------------------------------------
def impact(c):
    def paint(svg):
        pts = rig.star(c, 16, 6, 5, -90)
        svg.path(Path().poly(pts), P.SPARK.base, P.INK, 2.0)
        svg.path(Path().poly(rig.star(c, 8, 3, 5, -90)), P.SPARK.light)
        for a in (-40, 10, 60):
            p0, p1 = g.polar(c, 21, a), g.polar(c, 30, a)
            svg.line(p0, p1, P.SPARK.light, 2.5)
    return paint


def hurt():
    pose = Pose(near_leg=Limb(40, -60, 10), far_leg=Limb(-14, -16, -20),
                near_arm=Limb(110, 40), far_arm=Limb(140, 30),
                lean=-22, head=-14, dx=-10, lift=4, eyes="hurt",
                wind=(0.7, -0.5), flutter=0.9, phase=0.3)
    return [frame(pose, after=impact((158.0, 70.0)))]


def dead():
    pose = Pose(near_leg=Limb(30, -70, 0), far_leg=Limb(8, -10, -20),
                near_arm=Limb(160, 30), far_arm=Limb(110, 20),
                lean=0, head=-10, spin=-90, dx=-6, eyes="dead",
                wind=(-1.0, 0.05), flutter=0.2, phase=0.1)
    rig.settle(pose)
    return [frame(pose)]


def aura(c):
    def paint(svg):
        fill = svg.radial(c[0], c[1], 70, [(0, P.GOLD.light, 0.55), (0.6, P.GOLD.base, 0.18), (1, P.GOLD.base, 0)])
        svg.circle(c, 70, fill)
    return paint


def check():
    pose = Pose(near_leg=Limb(84, -172, -88), far_leg=Limb(80, -168, -86),
                near_arm=Limb(38, 100), far_arm=Limb(30, 112),
                lean=0, head=4, eyes="closed", wind=(-0.3, 0.4), flutter=0.3, phase=0.2)
    j = rig.solve(pose)
    def sparkles(svg):
        for c, r in (((58.0, 60.0), 6.0), ((146.0, 74.0), 4.5), ((136.0, 36.0), 3.5)):
            svg.path(Path().poly(rig.star(c, r, r * 0.3, 4, -90)), P.GOLD.light)
    return [frame(pose, before=aura(g.add(j.hip, (4.0, -40.0))), after=sparkles)]


CLIPS = {
    "hero_idle": idle,
    "hero_run": run,
    "hero_jump": jump,
    "hero_fall": fall,
    "hero_wallcling": wallcling,
    "hero_doublejump": doublejump,
    "hero_dash": dash,
    "hero_dashghost": dash_ghost,
    "hero_slash": slash,
    "hero_throw": throw,
    "hero_hurt": hurt,
    "hero_dead": dead,
    "hero_check": check,
}


def build():
    """Yield (name, svg) for every hero frame."""
    for prefix, fn in CLIPS.items():
        for i, svg in enumerate(fn()):
            yield f"hero/{prefix}_{i}", svg
