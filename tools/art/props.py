"""Level props: moving raft, black hole, cellar door states, checkpoint banner, finish gate, spikes and
pickups (life icon, coin, diamond, scroll) and the paid-checkpoint sigil."""

import math

import geom as g
import palette as P
import rig
from rig import shape
from svg import Path, Svg, rotate, translate


def bamboo_pole(svg, a, b, width, tone, nodes=(), outline=True):
    """A horizontal or slanted bamboo pole from a to b with node rings at fractions `nodes`."""
    if outline:
        svg.line(a, b, P.INK, width + rig.OUT, cap="butt")
    svg.line(a, b, tone.base, width, cap="butt")
    u = g.norm(g.sub(b, a))
    n = g.perp(u)
    svg.line(g.add(a, g.mul(n, width * 0.28)), g.add(b, g.mul(n, width * 0.28)), tone.shadow, width * 0.4, cap="butt")
    svg.line(g.add(a, g.mul(n, -width * 0.22)), g.add(b, g.mul(n, -width * 0.22)), tone.light, width * 0.14, cap="butt")
    for t in nodes:
        q = g.lerp(a, b, t)
        svg.line(g.add(q, g.mul(n, width * 0.5)), g.add(q, g.mul(n, -width * 0.5)), P.INK, 2.4)
        svg.line(g.add(g.add(q, g.mul(u, 2.2)), g.mul(n, width * 0.4)), g.add(g.add(q, g.mul(u, 2.2)), g.mul(n, -width * 0.4)),
                 tone.light, 1.4)


def rope_wrap(svg, x, y0, y1, turns=3):
    """A rope lashing wound around something between y0 and y1 at x."""
    h = (y1 - y0) / turns
    for i in range(turns):
        ya = y0 + h * i
        svg.line((x - 5, ya + 1), (x + 5, ya + h - 1), P.INK, 5.5)
        svg.line((x - 5, ya + 1), (x + 5, ya + h - 1), P.ROPE.base, 3.0)
        svg.line((x - 4, ya + 1.2), (x + 1, ya + h * 0.5), P.ROPE.light, 1.0)


def moving_platform():
    """A 300x60 raft of bamboo poles lashed with rope; the walkable top is at y = 10."""
    svg = Svg(300, 60)
    # lower pole and cross pieces
    bamboo_pole(svg, (14, 40), (286, 40), 18, P.BAMBOO, nodes=(0.2, 0.47, 0.75))
    for x in (36, 150, 264):
        svg.rect(x - 6, 14, 12, 38, P.WOOD_DARK.base, P.INK, 3.0, rx=3)
    # upper deck of two poles
    bamboo_pole(svg, (6, 23), (294, 23), 20, P.BAMBOO, nodes=(0.15, 0.4, 0.63, 0.87))
    for x in (6, 294):
        svg.ellipse((x, 23), 4.5, 10, P.BAMBOO_CUT, P.INK, 2.5)
        svg.ellipse((x, 23), 2.0, 5.5, P.BAMBOO.shadow)
    for x in (36, 150, 264):
        rope_wrap(svg, x, 10, 50, 4)
    # dangling rope ends
    for x, d in ((44, 1), (256, -1)):
        pts = [(x, 48), (x + 3 * d, 54), (x + 1 * d, 59)]
        svg.polyline(pts, P.INK, 5.0)
        svg.polyline(pts, P.ROPE.base, 2.6)
    return svg


def black_hole():
    svg = Svg(300, 300)
    c = (150.0, 150.0)
    halo = svg.radial(150, 150, 148, [(0, P.VOID.shadow, 1), (0.28, P.VOID.shadow, 1), (0.42, P.VOID.base, 0.95),
                                      (0.7, P.VOID.light, 0.45), (1, P.VOID_GLOW, 0)])
    svg.circle(c, 148, halo)
    # spiral arms winding in toward the core
    for k in range(5):
        pts = []
        for i in range(40):
            t = i / 39
            r = 140 - 100 * t
            a = k * 72 + 250 * t
            pts.append(g.polar(c, r, a))
        widths = [1.0 + 9.0 * math.sin(math.pi * (i / 39)) for i in range(40)]
        svg.path(Path().smooth(g.ribbon(pts, widths), True, 0.8), P.VOID_GLOW, opacity=0.45)
    core = svg.radial(150, 150, 48, [(0, "#000000", 1), (0.75, P.VOID.shadow, 1), (1, P.VOID.base, 0)])
    svg.circle(c, 48, core)
    svg.circle(c, 40, None, P.VOID_GLOW, 2.0, opacity=0.6)
    return svg


def black_hole_swirl():
    """A ring of curved streaks with an empty centre, meant to be rotated over the black hole."""
    svg = Svg(300, 300)
    c = (150.0, 150.0)
    for k in range(8):
        pts = []
        for i in range(24):
            t = i / 23
            r = 132 - 62 * t
            a = k * 45 + 120 * t
            pts.append(g.polar(c, r, a))
        widths = [0.8 + 7.0 * math.sin(math.pi * (i / 23)) for i in range(24)]
        col = P.WHITE if k % 2 == 0 else P.VOID_GLOW
        svg.path(Path().smooth(g.ribbon(pts, widths), True, 0.8), col, opacity=0.55 if k % 2 == 0 else 0.7)
    for k in range(10):
        p = g.polar(c, 96 + 30 * ((k * 7) % 5) / 4, k * 36 + 10)
        svg.circle(p, 2.2, P.WHITE, opacity=0.8)
    return svg


# -- cellar door ----------------------------------------------------------------------------------
DOOR_W, DOOR_H = 120, 200


def door_frame(svg):
    # posts and lintel of dark wood
    svg.rect(2, 6, 16, 192, P.WOOD_DARK.base, P.INK, 3.0)
    svg.rect(102, 6, 16, 192, P.WOOD_DARK.base, P.INK, 3.0)
    svg.rect(4, 8, 5, 188, P.WOOD_DARK.light)
    svg.rect(111, 8, 5, 188, P.WOOD_DARK.shadow)
    svg.rect(0, 2, 120, 16, P.WOOD_DARK.base, P.INK, 3.0)
    svg.rect(2, 4, 116, 4, P.WOOD_DARK.light)


def door_planks(svg, cracks=0):
    xs = [18, 39, 60, 81, 102]
    for i in range(4):
        x0, x1 = xs[i], xs[i + 1]
        tone = P.WOOD if i % 2 == 0 else P.Tone(P.mix(P.WOOD.base, P.WOOD.shadow, 0.25), P.WOOD.shadow, P.WOOD.light)
        svg.rect(x0, 18, x1 - x0, 180, tone.base, P.INK, 2.5)
        svg.rect(x0 + 2, 20, 4, 176, tone.light, opacity=0.8)
        svg.rect(x1 - 6, 20, 4, 176, tone.shadow, opacity=0.9)
        # wood grain
        r = g.Rng(31 + i)
        for k in range(3):
            y = r.uniform(35, 180)
            svg.line((x0 + 7, y), (x0 + 7 + r.uniform(4, 9), y + r.uniform(8, 20)), tone.shadow, 1.4)
    for y in (46, 150):
        svg.rect(16, y, 88, 14, P.IRON.base, P.INK, 3.0)
        svg.rect(18, y + 2, 84, 3, P.IRON.light)
        for x in (26, 60, 94):
            svg.circle((x, y + 7), 2.6, P.IRON.shadow, P.INK, 1.2)
    # ring handle
    svg.circle((90, 108), 8, None, P.INK, 6.0)
    svg.circle((90, 108), 8, None, P.IRON.light, 3.0)
    svg.circle((90, 100), 3.5, P.IRON.base, P.INK, 1.5)


CRACKS = [
    [(40, 22), (46, 60), (38, 84), (48, 118), (44, 140)],
    [(70, 64), (64, 96), (74, 112), (66, 140), (72, 176)],
    [(84, 160), (92, 178), (86, 196)],
]


def cellar_door(state):
    svg = Svg(DOOR_W, DOOR_H)
    svg.rect(14, 14, 92, 186, P.CELLAR.shadow)  # the dark opening behind the door
    if state < 2:
        door_planks(svg)
        if state == 1:
            for crack in CRACKS:
                svg.polyline(crack, P.INK, 4.0, join="miter")
                svg.polyline([(x + 1.5, y) for x, y in crack], P.WOOD.light, 1.2, join="miter")
            # a splinter sticking out
            svg.path(Path().poly([(46, 60), (58, 52), (48, 68)]), P.WOOD.light, P.INK, 2.0)
    else:
        # only jagged remains at the frame, the opening shows darkness
        svg.rect(14, 14, 92, 186, P.CELLAR.shadow)
        glow = svg.radial(60, 120, 60, [(0, P.CELLAR.light, 0.9), (1, P.CELLAR.shadow, 0)])
        svg.rect(14, 14, 92, 186, glow)
        r = g.Rng(77)
        for side in (0, 1):
            x = 18 if side == 0 else 102
            pts = [(x, 18)]
            y = 18
            while y < 196:
                y = min(196, y + r.uniform(12, 24))
                depth = r.uniform(6, 20)
                pts.append((x + depth if side == 0 else x - depth, y - r.uniform(4, 10)))
                pts.append((x + (2 if side == 0 else -2), y))
            pts.append((x, 198))
            shape(svg, Path().poly(pts), P.WOOD.base, sw=3.0)
            svg.polyline(pts[1:-1:2], P.WOOD.light, 1.4)
        # hanging broken iron band pieces
        for x0, x1, y in ((18, 34, 46), (88, 102, 150)):
            svg.path(Path().poly([(x0, y), (x1, y + 3), (x1 - 2, y + 14), (x0, y + 14)]), P.IRON.base, P.INK, 2.5)
        # splinters on the floor
        for k in range(6):
            x = 24 + k * 13 + r.uniform(-3, 3)
            a = r.uniform(-30, 30)
            with svg.group(translate(x, 192) + " " + rotate(a)):
                svg.path(Path().poly([(-8, 0), (8, -2), (6, 2), (-7, 3)]), P.WOOD.base, P.INK, 2.0)
    door_frame(svg)
    return svg


# -- checkpoint banner ----------------------------------------------------------------------------------
def checkpoint_flag(raised):
    """120x240: a bamboo pole with a banner, lowered (furled, grey) or raised (red, streaming)."""
    svg = Svg(120, 240)
    # stone base
    shape(svg, Path().poly([(14, 238), (20, 220), (60, 216), (70, 238)]), P.STONE.base, sw=6.0)
    svg.path(Path().poly([(20, 222), (60, 218), (62, 224), (22, 228)]), P.STONE.light)
    # pole
    svg.line((40, 222), (40, 18), P.INK, 10.0 + 6.0)
    svg.line((40, 222), (40, 18), P.BAMBOO.base, 10.0)
    svg.line((37.5, 222), (37.5, 18), P.BAMBOO.light, 2.0)
    svg.line((43, 222), (43, 18), P.BAMBOO.shadow, 3.0)
    for y in (60, 110, 160, 200):
        svg.line((34, y), (46, y), P.INK, 2.2)
    svg.circle((40, 14), 7, P.GOLD.base, P.INK, 3.0)
    if raised:
        top = 26
        ban = Path().M((45, top)).C((70, top - 6), (90, top + 6), (114, top)).L((106, top + 30)) \
            .L((114, top + 62)).C((90, top + 68), (70, top + 56), (45, top + 64)).Z()
        shape(svg, ban, P.BANNER.base)
        svg.path(Path().M((45, top + 48)).C((70, top + 42), (90, top + 52), (110, top + 50)).L((114, top + 62))
                 .C((90, top + 68), (70, top + 56), (45, top + 64)).Z(), P.BANNER.shadow)
        # raven emblem: a white circle with a dark bird shape
        c = (78.0, top + 30.0)
        svg.circle(c, 15, P.PAPER.light, P.INK, 2.0)
        bird = Path().M((66, c[1] + 2)).Q((74, c[1] - 10), (80, c[1] - 2)).Q((86, c[1] - 12), (92, c[1] - 4)) \
            .Q((84, c[1] + 2), (80, c[1] + 8)).Q((74, c[1] + 2), (66, c[1] + 2)).Z()
        svg.path(bird, P.INK)
        svg.line((45, top + 2), (45, top + 62), P.INK, 3.0)
    else:
        # furled banner hanging at the bottom of the pole
        top = 150
        ban = Path().M((45, top)).Q((58, top + 4), (56, top + 20)).Q((52, top + 40), (58, top + 58)) \
            .L((46, top + 60)).Z()
        shape(svg, ban, P.BANNER_OFF.base)
        svg.path(Path().M((46, top + 30)).Q((52, top + 40), (58, top + 58)).L((46, top + 60)).Z(), P.BANNER_OFF.shadow)
        for y in (top + 12, top + 36):
            svg.line((40, y), (57, y + 2), P.INK, 4.5)
            svg.line((40, y), (57, y + 2), P.ROPE.base, 2.2)
    return svg


# -- finish gate -------------------------------------------------------------------------------------
def finish_gate():
    """300x400 torii gate; the pillars stand on y = 400."""
    svg = Svg(300, 400)
    for x in (62, 238):
        # pillar with a black base sleeve
        shape(svg, Path().poly([(x - 13, 70), (x + 13, 70), (x + 16, 392), (x - 16, 392)]), P.TORII.base)
        svg.path(Path().poly([(x + 3, 72), (x + 13, 72), (x + 16, 390), (x + 5, 390)]), P.TORII.shadow)
        svg.path(Path().poly([(x - 10, 80), (x - 6, 80), (x - 7, 330), (x - 11, 330)]), P.TORII.light)
        shape(svg, Path().poly([(x - 17, 350), (x + 17, 350), (x + 19, 398), (x - 19, 398)]), P.TORII_TOP.base)
        svg.rect(x - 15, 354, 6, 40, P.TORII_TOP.light)
    # lower beam (nuki)
    shape(svg, Path().poly([(26, 104), (274, 104), (270, 124), (30, 124)]), P.TORII.base)
    svg.rect(32, 117, 236, 6, P.TORII.shadow)
    # plaque
    shape(svg, Path().poly([(132, 72), (168, 72), (168, 108), (132, 108)]), P.TORII_TOP.base)
    svg.rect(137, 77, 26, 26, P.GOLD.base, P.INK, 2.0)
    svg.path(Path().poly(rig.star((150, 90), 9, 3.5, 4, -90)), P.TORII.base)
    # upper beam (shimaki) and the curved top (kasagi)
    shape(svg, Path().poly([(22, 54), (278, 54), (274, 74), (26, 74)]), P.TORII.base)
    svg.rect(28, 68, 244, 5, P.TORII.shadow)
    top = Path().M((4, 30)).Q((150, 52), (296, 30)).L((290, 50)).Q((150, 66), (10, 50)).Z()
    shape(svg, top, P.TORII_TOP.base)
    svg.path(Path().M((10, 34)).Q((150, 54), (290, 34)).L((289, 38)).Q((150, 58), (11, 38)).Z(), P.TORII_TOP.light)
    # hanging paper streamers (shide) on the lower beam
    for x in (112, 188):
        pts = [(x, 124), (x + 8, 134), (x, 142), (x + 8, 152), (x, 160)]
        svg.polyline(pts, P.INK, 7.0, join="miter")
        svg.polyline(pts, P.PAPER.light, 3.5, join="miter")
    return svg


def spikes():
    """200x60 row of steel spikes on a wooden base (the harmful edge is the top)."""
    svg = Svg(200, 60)
    n = 7
    w = 196 / n
    for i in range(n):
        x0 = 2 + i * w
        tip = (x0 + w / 2, 4)
        pts = [(x0 + 1, 48), tip, (x0 + w - 1, 48)]
        shape(svg, Path().poly(pts), P.SPIKE.base)
        svg.path(Path().poly([(x0 + w / 2, 48), tip, (x0 + w - 1, 48)]), P.SPIKE.shadow)
        svg.line((x0 + w / 2 - 2, 14), (x0 + 7, 44), P.SPIKE.light, 1.6)
    shape(svg, Path().poly([(0, 44), (200, 44), (200, 58), (0, 58)]), P.WOOD_DARK.base)
    svg.rect(2, 46, 196, 3, P.WOOD_DARK.light)
    for x in (20, 100, 180):
        svg.circle((x, 51), 2.5, P.IRON.light, P.INK, 1.0)
    return svg


# -- pickups and icons --------------------------------------------------------------------------------
def life_icon():
    """64 px: Oruku's hooded head with the red headband."""
    svg = Svg(64, 64)
    c = (35.0, 33.0)
    for i in range(2):
        rig.draw_tail(svg, (c[0] - 20, c[1] - 8), (-0.5, 0.9), 18 - i * 3, 6.0, 0.5, 0.2 * i, 0.5 + i,
                      bounds=(0, 0, 64, 64))
    pose = rig.Pose()
    j = rig.Joints()
    j.head = c
    j.head_angle = 0.0
    k = 24.0 / rig.HEAD_R
    with svg.group(translate(c[0] * (1 - k), c[1] * (1 - k)) + f" scale({k:.4f})"):
        rig.draw_head(svg, pose, j)
    return svg


def coin():
    """64 px gold cash coin with a see-through square hole."""
    svg = Svg(64, 64)
    c = (32.0, 32.0)

    def disc(r, cx=32.0, cy=32.0, hole=7.5):
        p = Path().poly([g.polar((cx, cy), r, a) for a in range(0, 360, 6)])
        p.parts += Path().poly([(32 - hole, 32 - hole), (32 + hole, 32 - hole), (32 + hole, 32 + hole),
                                (32 - hole, 32 + hole)]).parts
        return p
    svg.path(disc(28.5, hole=6.0), P.INK, fill_rule="evenodd")
    svg.path(disc(27.0, hole=7.5), P.COIN.shadow, fill_rule="evenodd")
    svg.path(disc(25.0, 31.0, 31.0, hole=7.5), P.COIN.base, fill_rule="evenodd")
    svg.circle((31, 31), 18.5, None, P.COIN.shadow, 2.0)
    svg.rect(24.5, 24.5, 15, 15, None, P.INK, 3.0)
    svg.path(Path().M((22, 14)).Q((12, 18), (11, 30)), None, P.COIN.light, 3.0)
    for a in (-45, 45, 135, 225):  # four characters around the hole, as simple marks
        p = g.polar((31.5, 31.5), 13.0, a)
        svg.rect(p[0] - 2, p[1] - 2, 4, 4, P.COIN.shadow)
    svg.path(Path().poly(rig.star((46, 16), 5, 1.4, 4, -90)), P.WHITE)
    return svg


def diamond():
    svg = Svg(64, 64)
    top = [(14, 24), (24, 10), (40, 10), (50, 24)]
    outline = Path().poly([(14, 24), (24, 10), (40, 10), (50, 24), (32, 58)])
    shape(svg, outline, P.GEM.base)
    svg.path(Path().poly([(14, 24), (50, 24), (40, 10), (24, 10)]), P.GEM.light)
    svg.path(Path().poly([(24, 24), (32, 10), (40, 24)]), P.WHITE, opacity=0.7)
    svg.path(Path().poly([(32, 58), (40, 24), (50, 24)]), P.GEM.shadow)
    svg.path(Path().poly([(32, 58), (24, 24), (30, 24)]), P.GEM.light, opacity=0.6)
    svg.line((14, 24), (50, 24), P.INK, 1.6)
    svg.path(Path().poly(rig.star((50, 12), 6, 1.5, 4, -90)), P.WHITE)
    return svg


def scroll():
    """64 px: a rolled paper scroll with wooden rod ends and a red cord."""
    svg = Svg(64, 64)
    with svg.group(rotate(-35, 32, 32)):
        shape(svg, Path().poly([(12, 22), (52, 22), (52, 42), (12, 42)]), P.PAPER.base)
        svg.rect(12, 36, 40, 6, P.PAPER.shadow)
        svg.rect(12, 24, 40, 3, P.PAPER.light)
        for x in (8, 56):
            svg.rect(x - 4, 18, 8, 28, P.WOOD_DARK.base, P.INK, 3.0, rx=3)
            svg.rect(x - 2, 20, 2, 24, P.WOOD_DARK.light)
        svg.rect(29, 21, 6, 22, P.SCARF.base, P.INK, 2.0)
        svg.path(Path().M((32, 42)).Q((28, 52), (24, 56)), None, P.INK, 5.0)
        svg.path(Path().M((32, 42)).Q((28, 52), (24, 56)), None, P.SCARF.base, 2.5)
    return svg


def check_sigil():
    """The marker a bought checkpoint leaves: a floating golden seal ring with a raven-feather glyph,
    glowing softly; 96x96, centred."""
    svg = Svg(96, 96)
    c = (48.0, 48.0)
    glow = svg.radial(48, 48, 47, [(0, P.GOLD.light, 0.7), (0.55, P.GOLD.base, 0.3), (1, P.GOLD.base, 0)])
    svg.circle(c, 47, glow)
    svg.circle(c, 30, None, P.INK, 9.0)
    svg.circle(c, 30, None, P.GOLD.base, 5.0)
    svg.circle(c, 30, None, P.GOLD.light, 1.4)
    svg.circle(c, 22, P.UI_PANEL.base, P.INK, 2.0, opacity=0.85)
    # eight ticks around the ring
    for i in range(8):
        a = 22.5 + 45 * i
        svg.line(g.polar(c, 35, a), g.polar(c, 40, a), P.GOLD.light, 2.2)
    # the glyph: a raven feather, quill down-left to tip up-right
    quill, tip = (36.0, 62.0), (61.0, 33.0)
    u = g.norm(g.sub(tip, quill))
    n = g.perp(u)
    vane = [g.add(g.lerp(quill, tip, 0.18), g.mul(n, 1.0)), g.add(g.lerp(quill, tip, 0.45), g.mul(n, 8.0)),
            tip, g.add(g.lerp(quill, tip, 0.5), g.mul(n, -7.0)), g.add(g.lerp(quill, tip, 0.2), g.mul(n, -1.5))]
    shape(svg, Path().smooth(vane, True, 0.6), P.GOLD.light, sw=3.0)
    svg.line(quill, g.lerp(quill, tip, 0.92), P.GOLD.shadow, 1.8)
    for t in (0.4, 0.55, 0.7):
        q = g.lerp(quill, tip, t)
        svg.line(q, g.add(q, g.add(g.mul(n, 5.5), g.mul(u, 3.0))), P.GOLD.shadow, 1.2)
    for a in (-60, 150, 250):
        svg.path(Path().poly(rig.star(g.polar(c, 40, a), 5.0, 1.4, 4, -90)), P.WHITE, opacity=0.9)
    return svg


def build():
    yield "props/moving_platform", moving_platform()
    yield "props/black_hole", black_hole()
    yield "props/black_hole_swirl", black_hole_swirl()
    for s in range(3):
        yield f"props/cellar_door_{s}", cellar_door(s)
    yield "props/checkpoint_flag_0", checkpoint_flag(False)
    yield "props/checkpoint_flag_1", checkpoint_flag(True)
    yield "props/finish_gate", finish_gate()
    yield "props/spikes", spikes()
    yield "props/life_icon", life_icon()
    yield "props/coin", coin()
    yield "props/diamond", diamond()
    yield "props/scroll", scroll()
    yield "props/check_sigil", check_sigil()
