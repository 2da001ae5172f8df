"""Chapter 1 tileset `tiles_truc`: 8 columns x 4 rows of 100x100 tiles, no margin or spacing.

Seamless joins: every edge that continues into a neighbour is built from curves that are periodic
over 100 px with zero slope at the tile edges (cosines of whole frequencies), fills run exactly to
the edge, and outlines are drawn only along real boundaries, never along a shared edge. Nothing is
painted outside its own tile, so neighbours in the sheet never bleed into each other.
"""

import json
import math

import geom as g
import palette as P
from svg import Path, Svg, translate

T = 100
COLS, ROWS = 8, 4
INK_W = P.OUTLINE

NAMES = [
    # row 0: ground tops and the floating platform
    "ground_left", "ground_mid_a", "ground_mid_b", "ground_right",
    "platform_left", "platform_mid", "platform_right", "grass_tuft",
    # row 1: earth fills, inner corners, stone blocks
    "earth_a", "earth_b", "earth_c", "earth_d",
    "inner_corner_left", "inner_corner_right", "stone", "stone_mossy",
    # row 2: bamboo walls (for wall jumps) and the rope bridge
    "wall_top", "wall_mid_a", "wall_mid_b", "wall_bottom",
    "bridge_left", "bridge_mid_a", "bridge_mid_b", "bridge_right",
    # row 3: underground, hazards, undersides, earth sides, decoration, blank
    "cellar_fill", "cellar_bricks", "spikes", "ceiling",
    "earth_side_left", "earth_side_right", "hanging_roots", "blank",
]


def curve(f, a, b):
    """Points (x, f(x)) from a to b whose first and last segments are exactly level (see xs)."""
    pts = [(x, f(x)) for x in xs(a, b)]
    pts[1] = (pts[1][0], pts[0][1])
    pts[-2] = (pts[-2][0], pts[-1][1])
    return pts


def grass_top(x):
    return 4.0 + 1.5 * math.cos(2 * math.pi * x / 50.0)


def grass_bottom(x):
    return 22.0 + 7.0 * (0.5 + 0.5 * math.cos(2 * math.pi * 3 * x / 100.0)) ** 3


def side_x(y):
    """x of the left earth side (cliff face), periodic over a tile height."""
    return 8.0 + 1.5 * math.cos(2 * math.pi * y / 50.0)


def xs(a, b, step=2.5):
    """Sample positions from a to b. Two extra samples sit 0.3 px inside each end so that a curve
    with zero slope there ends in a segment square to the tile edge, and a butt-capped stroke
    along it stops exactly at the edge instead of poking into the neighbouring tile."""
    n = max(1, int(round(abs(b - a) / step)))
    pts = [a + (b - a) * i / n for i in range(n + 1)]
    e = 0.3 if b > a else -0.3
    return [pts[0], pts[0] + e] + pts[1:-1] + [pts[-1] - e, pts[-1]]


# -- reusable tile parts ---------------------------------------------------------------------------------
def earth_rect(svg, x0=0.0, y0=0.0, x1=T, y1=T):
    svg.path(Path().poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), P.EARTH.base)


def pebble(svg, c, rx, ry, tone=None):
    tone = tone or P.PEBBLE  # read when drawing, so another chapter's palette applies
    svg.ellipse(c, rx + 1.2, ry + 1.2, P.EARTH.shadow)
    svg.ellipse(c, rx, ry, tone.base)
    svg.ellipse((c[0] - rx * 0.25, c[1] - ry * 0.3), rx * 0.45, ry * 0.35, tone.light)


def root(svg, pts, w=2.2):
    svg.polyline(pts, P.EARTH.shadow, w + 1.6)
    svg.polyline(pts, P.ROOT, w)


def earth_specks(svg, seed, x0=8.0, x1=92.0, y0=36.0, y1=92.0, count=9):
    r = g.Rng(seed)
    for _ in range(count):
        c = (r.uniform(x0, x1), r.uniform(y0, y1))
        svg.ellipse(c, r.uniform(1.5, 3.2), r.uniform(1.0, 2.0), P.EARTH.shadow if r.random() < 0.6 else P.EARTH.light)


def grass_band(svg, x0, x1, blades=()):
    """Grass over [x0, x1] with the shared periodic top and dripping bottom edges (no outline at x0/x1)."""
    top = curve(lambda x: grass_top(x), x0, x1)
    bot = curve(lambda x: grass_bottom(x), x1, x0)
    # shadow of the grass on the earth just below it
    svg.path(Path().poly(curve(lambda x: grass_bottom(x), x0, x1) + curve(lambda x: grass_bottom(x) + 7, x1, x0)),
             P.EARTH.shadow)
    svg.path(Path().poly(top + bot), P.GRASS.base)
    svg.path(Path().poly(curve(lambda x: grass_bottom(x) - 6, x0, x1) + bot), P.GRASS.shadow)
    svg.polyline(curve(lambda x: grass_top(x) + 3.2, x0, x1), P.GRASS.light, 2.4, cap="butt", join="miter")
    svg.polyline(curve(lambda x: grass_bottom(x), x0, x1), P.INK, 2.0, cap="butt", join="miter")
    svg.polyline(top, P.INK, INK_W, cap="butt", join="miter")
    for bx, h, lean in blades:
        y = grass_top(bx)
        tip = (bx + lean, max(0.8, y - h))
        svg.path(Path().poly([(bx - 3.5, y + 1.5), tip, (bx + 3.5, y + 1.5)]), P.GRASS.base, P.INK, 1.6)
        svg.line((bx - 3.0, y + 1.6), (bx + 3.0, y + 1.6), P.GRASS.base, 2.0)


def left_cap(svg, cx):
    """Rounded grass end over the left end of a ground or platform piece at x = cx."""
    yt, yb = grass_top(cx), grass_bottom(cx)
    cy, r = (yt + yb) * 0.5, (yb - yt) * 0.5
    arc = [g.polar((cx, cy), r + 1.0, a) for a in range(90, 271, 15)]
    pts = arc + [(cx + 1.0, yt), (cx + 1.0, yb)]
    svg.path(Path().smooth(arc, closed=False), None, P.INK, INK_W + 2)
    svg.path(Path().poly([(cx + 0.5, yb)] + arc + [(cx + 0.5, yt)]), P.GRASS.base)
    inner = [g.polar((cx, cy), r - 3.0, a) for a in range(150, 241, 15)]
    svg.polyline(inner, P.GRASS.light, 2.2)
    svg.path(Path().poly([(cx + 0.5, yb)] + [g.polar((cx, cy), r + 1.0, a) for a in range(90, 151, 15)]
                         + [(cx + 0.5, cy + 2)]), P.GRASS.shadow)


def side_outline(svg, y0, y1):
    svg.polyline([(x, y) for y, x in curve(lambda y: side_x(y), y0, y1)], P.INK, INK_W, cap="butt", join="miter")
    svg.polyline([(x, y) for y, x in curve(lambda y: side_x(y) + 3.0, y0, y1)], P.EARTH.shadow, 4.0, cap="butt", join="miter")


def earth_with_side(svg, y_top):
    """Earth filling the tile right of the cliff face, from y_top to the bottom edge."""
    pts = [(x, y) for y, x in curve(lambda y: side_x(y), y_top, T)] + [(T, T), (T, y_top)]
    svg.path(Path().poly(pts), P.EARTH.base)


# -- tiles --------------------------------------------------------------------------------------------
def ground_mid(svg, variant):
    earth_rect(svg)
    if variant == 0:
        pebble(svg, (30, 62), 7, 4.5)
        pebble(svg, (72, 80), 4, 3)
        root(svg, [(56, 34), (60, 44), (57, 54)])
        blades = ((18, 7, -2), (46, 5, 2), (79, 8, 1))
    else:
        pebble(svg, (64, 56), 5, 3.5)
        pebble(svg, (22, 84), 6, 4)
        root(svg, [(24, 34), (20, 42), (26, 50)])
        blades = ((34, 6, 2), (62, 8, -1), (88, 5, 2))
    earth_specks(svg, 3 + variant)
    grass_band(svg, 0, T, blades)


def ground_left(svg):
    earth_with_side(svg, 10.0)
    side_outline(svg, 12.0, T)
    pebble(svg, (54, 66), 6, 4)
    earth_specks(svg, 7, x0=18)
    grass_band(svg, 14.0, T, ((40, 6, -1), (76, 7, 2)))
    left_cap(svg, 14.0)


def platform_bottom(x):
    return 64.0 + 5.0 * math.cos(2 * math.pi * 2 * x / 100.0)


def platform_mid(svg):
    bot = curve(lambda x: platform_bottom(x), T, 0)
    svg.path(Path().poly([(0, 10), (T, 10)] + bot), P.EARTH.base)
    svg.path(Path().poly(curve(lambda x: platform_bottom(x) - 9, 0, T) + bot), P.EARTH.shadow)
    svg.polyline(bot, P.INK, INK_W, cap="butt", join="miter")
    root(svg, [(30, platform_bottom(30) - 2), (33, platform_bottom(30) + 12), (29, platform_bottom(30) + 22)])
    root(svg, [(76, platform_bottom(76) - 2), (74, platform_bottom(76) + 9)], 1.8)
    pebble(svg, (58, 44), 5, 3.5)
    earth_specks(svg, 11, y0=34, y1=52, count=5)
    grass_band(svg, 0, T, ((22, 6, 1), (64, 7, -2)))


def platform_left(svg):
    # the underside curves up into the rounded left end
    ex = 14.0
    bot = curve(lambda x: platform_bottom(x), T, 40)
    end = [(40, platform_bottom(40)), (26, 58), (16, 44), (ex, 28), (ex, 14)]
    outline = bot + end[2:]
    svg.path(Path().poly([(T, 10)] + outline + [(ex, 10)]), P.EARTH.base)
    svg.path(Path().poly(curve(lambda x: platform_bottom(x) - 9, 40, T) + bot + [(30, 54), (34, 48)]),
             P.EARTH.shadow)
    svg.polyline(bot, P.INK, INK_W, cap="butt", join="miter")
    svg.path(Path().smooth(end, closed=False, tension=0.7), None, P.INK, INK_W)
    root(svg, [(60, platform_bottom(60) - 2), (62, platform_bottom(60) + 14)], 2.0)
    pebble(svg, (52, 42), 4, 3)
    grass_band(svg, ex, T, ((44, 6, -1), (80, 7, 2)))
    left_cap(svg, ex)


def ground_blade(svg, bx, h, lean, w=4.0):
    """A grass blade rooted on the bottom edge; its outline stops short of the edge."""
    a, tip, b = (bx - w, 100.0), (bx + lean, 100.0 - h), (bx + w, 100.0)
    svg.path(Path().poly([a, tip, b]), P.GRASS.base)
    svg.polyline([(bx - w + (lean * 1.5 / h), 98.5), tip, (bx + w + (lean * 1.5 / h), 98.5)], P.INK, 1.8, cap="butt",
                 join="miter")


def grass_tuft(svg):
    blades = [(30, 34, -8), (38, 46, -3), (46, 56, 2), (54, 42, 6), (62, 50, 10), (70, 30, 12), (42, 28, -10)]
    for bx, h, lean in blades:
        ground_blade(svg, bx, h, lean, 4.5)
    for bx, h, lean in blades[::2]:
        svg.line((bx, 99), (bx + lean * 0.6, 100 - h * 0.6), P.GRASS.light, 1.6)
    # a small dusk flower
    svg.line((58, 99.5), (60, 60), P.INK, 4.0, cap="butt")
    svg.line((58, 99.5), (60, 60), P.GRASS.shadow, 2.0, cap="butt")
    for a in range(0, 360, 72):
        svg.circle(g.polar((60, 56), 5.0, a - 90), 4.0, "#f3a6c0", P.INK, 1.4)
    svg.circle((60, 56), 3.0, P.GOLD.base)
    svg.path(Path().poly([(20, 100), (80, 100), (80, 98.5), (20, 98.5)]), P.GRASS.shadow)


def earth_fill(svg, variant):
    earth_rect(svg)
    if variant == 0:
        pebble(svg, (28, 30), 7, 5)
        pebble(svg, (70, 68), 5, 3.5)
    elif variant == 1:
        root(svg, [(20, 10), (28, 26), (24, 40), (32, 56)], 2.4)
        root(svg, [(28, 26), (40, 30)], 1.6)
        pebble(svg, (70, 40), 4, 3)
    elif variant == 2:
        pebble(svg, (50, 50), 10, 7, P.STONE)
        pebble(svg, (22, 78), 4, 3)
        pebble(svg, (80, 20), 3.5, 2.5)
    else:
        # a buried spiral shell
        c = (56.0, 46.0)
        svg.circle(c, 10.5, P.EARTH.shadow)
        svg.circle(c, 9.0, P.PEBBLE.light)
        svg.polyline([g.polar(c, 8 - t * 0.9, t * 45) for t in range(0, 9)], P.PEBBLE.shadow, 1.6)
        pebble(svg, (24, 24), 4, 3)
    earth_specks(svg, 20 + variant, y0=8, y1=92, count=10)


def inner_corner_left(svg):
    """Earth with the grass of a lower ground (coming in from the left) curling up into the corner."""
    earth_rect(svg)
    earth_specks(svg, 31, x0=40, y0=30)
    pebble(svg, (70, 62), 5, 3.5)
    top = [(0, grass_top(0)), (8, grass_top(0) - 1.0), (14, 1.5), (18, 0)]
    bot = [(34, 0), (26, 12), (16, 22), (6, grass_bottom(0) - 1), (0, grass_bottom(0))]
    svg.path(Path().poly([(x, y + 7) for x, y in bot[::-1]] + [(40, 0), (34, 0)] ), P.EARTH.shadow)
    svg.path(Path().poly(top + bot), P.GRASS.base)
    svg.path(Path().poly([(0, grass_bottom(0) - 6), (10, 16), (22, 6), (28, 0), (34, 0)] + bot[1:]), P.GRASS.shadow)
    svg.polyline([(33.0, 1.5), (26, 12), (16, 22), (6, grass_bottom(0) - 1), (0.3, grass_bottom(0)),
                  (0, grass_bottom(0))], P.INK, 2.0, cap="butt", join="miter")
    svg.polyline([(0, grass_top(0)), (0.3, grass_top(0)), (8, grass_top(0) - 1.0), (14, 2.6)], P.INK, INK_W, cap="butt", join="miter")
    svg.polyline([(0, grass_top(0) + 3.2), (0.3, grass_top(0) + 3.2), (8, grass_top(0) + 2.2), (13, 4.5)], P.GRASS.light, 2.2, cap="butt", join="miter")


def stone(svg, mossy):
    svg.path(Path().smooth([(6, 4), (94, 4), (97, 10), (96, 92), (90, 97), (8, 96), (3, 90), (4, 10)], True, 0.5),
             P.STONE.base, P.INK, INK_W)
    svg.path(Path().poly([(8, 80), (92, 80), (93, 91), (88, 94), (10, 94), (6, 90)]), P.STONE.shadow)
    svg.polyline([(10, 10), (88, 10)], P.STONE.light, 3.0)
    svg.polyline([(9, 12), (9, 70)], P.STONE.light, 2.4)
    svg.polyline([(62, 20), (56, 38), (64, 50)], P.STONE.shadow, 2.2)
    svg.polyline([(30, 60), (38, 70)], P.STONE.shadow, 2.0)
    if mossy:
        drip = [(4, 8), (4, 20), (10, 26), (18, 18), (28, 30), (38, 20), (50, 24), (62, 16), (74, 26), (86, 18),
                (96, 22), (96, 8), (90, 3), (8, 3)]
        svg.path(Path().smooth(drip, True, 0.5), P.MOSS.base, P.INK, 2.0)
        svg.polyline([(12, 8), (40, 8), (70, 9)], P.MOSS.light, 2.2)
        for c in ((24, 56), (80, 66)):
            svg.circle(c, 3.5, P.MOSS.base, P.INK, 1.2)


# bamboo wall: three stalks between the outer outlines at x = 3 and x = 97
STALKS = [(3.0, 34.0), (34.0, 66.0), (66.0, 97.0)]


def stalk(svg, x0, x1, y0, y1, nodes):
    w = x1 - x0
    svg.path(Path().poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), P.BAMBOO.base)
    svg.path(Path().poly([(x1 - w * 0.32, y0), (x1, y0), (x1, y1), (x1 - w * 0.32, y1)]), P.BAMBOO.shadow)
    svg.line((x0 + w * 0.22, y0), (x0 + w * 0.22, y1), P.BAMBOO.light, 2.6, cap="butt", join="miter")
    for y in nodes:
        if y0 + 3 < y < y1 - 3:
            svg.line((x0 + 1, y), (x1 - 1, y), P.INK, 2.4, cap="butt", join="miter")
            svg.line((x0 + 2, y + 2.4), (x1 - 2, y + 2.4), P.BAMBOO.light, 1.4, cap="butt", join="miter")
            svg.line((x0 + 2, y - 2.0), (x1 - 2, y - 2.0), P.BAMBOO.shadow, 1.6, cap="butt", join="miter")


def wall_lines(svg, y0s):
    """Ink between and beside the stalks (vertical lines only, so they join tile to tile)."""
    for i, (x0, x1) in enumerate(STALKS):
        y0 = y0s[i]
        svg.line((x0, y0), (x0, T), P.INK, INK_W if i == 0 else 2.2, cap="butt", join="miter")
    svg.line((97.0, y0s[2]), (97.0, T), P.INK, INK_W, cap="butt", join="miter")


def lashing(svg, y):
    for k in range(7):
        x = 7 + k * 12.3
        svg.line((x, y - 5), (x + 10, y + 5), P.INK, 5.0)
        svg.line((x, y - 5), (x + 10, y + 5), P.ROPE.base, 2.8)
        svg.line((x + 1, y - 4), (x + 5, y), P.ROPE.light, 1.0)


def wall_mid(svg, variant):
    nodes = ([30, 80], [55], [14, 70]) if variant == 0 else ([48], [12, 76], [38, 90])
    for (x0, x1), nd in zip(STALKS, nodes):
        stalk(svg, x0, x1, 0, T, nd)
    wall_lines(svg, [0, 0, 0])
    if variant == 1:
        lashing(svg, 60)


def wall_top(svg):
    tops = [16.0, 5.0, 24.0]
    for (x0, x1), t in zip(STALKS, tops):
        stalk(svg, x0, x1, t + 6, T, [t + 30, 78])
        # slanted cut: the stalk ends in an oval face
        cut = [(x0, t + 8), (x1, t), (x1, t + 8), (x0, t + 14)]
        svg.path(Path().poly(cut), P.BAMBOO.base)
        face = Path().smooth([(x0 + 1, t + 8.5), ((x0 + x1) / 2, t + 1), (x1 - 1, t + 0.5), ((x0 + x1) / 2, t + 9)],
                             True, 0.8)
        svg.path(face, P.BAMBOO_CUT, P.INK, INK_W)
        svg.ellipse(((x0 + x1) / 2, t + 4.6), (x1 - x0) * 0.28, 2.6, P.BAMBOO.shadow)
    for i, (x0, x1) in enumerate(STALKS):
        y0 = tops[i] + 8
        svg.line((x0, y0 if i == 0 else max(tops[i - 1], tops[i]) + 10), (x0, T), P.INK,
                 INK_W if i == 0 else 2.2, cap="butt", join="miter")
    svg.line((97.0, tops[2] + 1), (97.0, T), P.INK, INK_W, cap="butt", join="miter")
    lashing(svg, 52)


def wall_bottom(svg):
    nodes = ([40], [20, 70], [55])
    for (x0, x1), nd in zip(STALKS, nodes):
        stalk(svg, x0, x1, 0, T, nd)
    wall_lines(svg, [0, 0, 0])
    lashing(svg, 30)
    # grass growing around the foot of the wall
    blades = [(6, 20, -4), (14, 14, 3), (24, 22, 5), (70, 16, -3), (82, 24, 2), (92, 18, 5), (50, 12, 1)]
    for bx, h, lean in blades:
        ground_blade(svg, bx, h, lean)
    svg.path(Path().poly([(0, 100), (100, 100), (100, 98.6), (0, 98.6)]), P.GRASS.shadow)


def plank_row(svg, x0, x1):
    # deck: planks seen end-on, 12.5 px pitch so the rhythm continues across tiles
    svg.path(Path().poly([(x0, 4), (x1, 4), (x1, 24), (x0, 24)]), P.WOOD.shadow)
    x = x0 - ((x0 % 12.5) or 0.0)
    while x < x1:
        a, b = max(x0, x + 0.8), min(x1, x + 11.7)
        if b - a > 1:
            svg.path(Path().poly([(a, 5.5), (b, 5.5), (b, 22.5), (a, 22.5)]), P.WOOD.base)
            svg.path(Path().poly([(a, 5.5), (b, 5.5), (b, 9), (a, 9)]), P.WOOD.light)
        x += 12.5
    svg.line((x0, 3.0), (x1, 3.0), P.INK, INK_W, cap="butt", join="miter")
    svg.line((x0, 24.5), (x1, 24.5), P.INK, INK_W, cap="butt", join="miter")
    # rope threaded along the planks and the supporting rope below
    svg.line((x0, 15), (x1, 15), P.INK, 4.5, cap="butt", join="miter")
    svg.line((x0, 15), (x1, 15), P.ROPE.base, 2.4, cap="butt", join="miter")


def bridge_mid(svg, variant):
    plank_row(svg, 0, T)
    if variant == 1:
        # a lashing knot and a dangling rope end
        svg.circle((50, 15), 5, P.ROPE.base, P.INK, 2.0)
        pts = [(50, 20), (54, 34), (50, 46)]
        svg.polyline(pts, P.INK, 4.6)
        svg.polyline(pts, P.ROPE.base, 2.4)
    else:
        for x in (25.0, 75.0):
            svg.line((x, 8), (x, 22), P.WOOD.shadow, 1.4)


def bridge_left(svg):
    # a bamboo post from the top edge down through the tile, the deck starts at it
    plank_row(svg, 22, T)
    svg.path(Path().poly([(8, 0), (24, 0), (24, 100), (8, 100)]), P.BAMBOO.base)
    svg.path(Path().poly([(19, 0), (24, 0), (24, 100), (19, 100)]), P.BAMBOO.shadow)
    svg.line((11.5, 0), (11.5, 100), P.BAMBOO.light, 2.0, cap="butt", join="miter")
    svg.line((8, 0), (8, 100), P.INK, INK_W, cap="butt", join="miter")
    svg.line((24, 0), (24, 100), P.INK, INK_W, cap="butt", join="miter")
    for y in (40, 84):
        svg.line((8, y), (24, y), P.INK, 2.2, cap="butt", join="miter")
    for k in range(3):
        y = 8 + k * 6
        svg.line((6, y), (26, y + 5), P.INK, 5.0)
        svg.line((6, y), (26, y + 5), P.ROPE.base, 2.8)


def cellar_fill(svg):
    svg.path(Path().poly([(0, 0), (T, 0), (T, T), (0, T)]), P.CELLAR.base)
    r = g.Rng(41)
    for c, rx, ry in (((26, 24), 12, 8), ((70, 36), 10, 7), ((40, 70), 14, 9), ((82, 80), 8, 6), ((12, 60), 5, 4)):
        svg.ellipse(c, rx + 1.5, ry + 1.5, P.CELLAR.shadow)
        svg.ellipse(c, rx, ry, P.CELLAR.light)
        svg.ellipse((c[0] - rx * 0.2, c[1] - ry * 0.35), rx * 0.5, ry * 0.3, P.mix(P.CELLAR.light, "#ffffff", 0.08))
    for _ in range(8):
        svg.circle((r.uniform(6, 94), r.uniform(6, 94)), r.uniform(1, 2), P.CELLAR.shadow)


def cellar_bricks(svg):
    svg.path(Path().poly([(0, 0), (T, 0), (T, T), (0, T)]), P.CELLAR.shadow)
    for row in range(4):
        y = row * 25
        off = 0 if row % 2 == 0 else 25
        for k in range(-1, 3):
            x0 = off + k * 50
            a, b = max(0.0, x0 + 1.5), min(float(T), x0 + 48.5)
            if b - a < 2:
                continue
            svg.path(Path().poly([(a, y + 1.5), (b, y + 1.5), (b, y + 23.5), (a, y + 23.5)]), P.CELLAR.base)
            svg.path(Path().poly([(a, y + 1.5), (b, y + 1.5), (b, y + 5), (a, y + 5)]), P.CELLAR.light)


def spikes_tile(svg):
    svg.path(Path().poly([(0, 88), (T, 88), (T, T), (0, T)]), P.IRON.base)
    svg.line((0, 89.5), (T, 89.5), P.IRON.light, 2.0, cap="butt", join="miter")
    svg.line((0, 87.0), (T, 87.0), P.INK, 2.6, cap="butt", join="miter")
    for i in range(4):
        x0 = i * 25.0
        tip = (x0 + 12.5, 52.0)
        pts = [(x0 + 2.5, 88), tip, (x0 + 22.5, 88)]
        svg.path(Path().poly(pts), P.SPIKE.base, P.INK, 2.6, join="miter")
        svg.path(Path().poly([(x0 + 12.5, 88), tip, (x0 + 21.5, 87)]), P.SPIKE.shadow)
        svg.line((x0 + 11, 60), (x0 + 6.5, 84), P.SPIKE.light, 1.4)
    for x in (12.5, 37.5, 62.5, 87.5):
        svg.circle((x, 95), 2.0, P.IRON.shadow)


def ceiling_bottom(x):
    return 93.0 + 1.5 * math.cos(2 * math.pi * 2 * x / 100.0)


def ceiling(svg):
    bot = curve(lambda x: ceiling_bottom(x), T, 0)
    svg.path(Path().poly([(0, 0), (T, 0)] + bot), P.EARTH.base)
    svg.path(Path().poly(curve(lambda x: ceiling_bottom(x) - 14, 0, T) + bot), P.EARTH.shadow)
    svg.polyline(bot, P.INK, INK_W, cap="butt", join="miter")
    pebble(svg, (34, 40), 6, 4)
    earth_specks(svg, 51, y0=10, y1=70, count=7)
    root(svg, [(70, 20), (66, 40), (72, 60), (68, 76)], 2.0)


def earth_side_left(svg):
    earth_with_side(svg, 0.0)
    side_outline(svg, 0.0, T)
    pebble(svg, (56, 40), 5, 3.5)
    earth_specks(svg, 61, x0=20, y0=8, y1=92)


def hanging_roots(svg):
    strands = [(18, [(18, 0), (16, 20), (21, 38), (18, 52)]), (44, [(44, 0), (47, 16), (43, 30)]),
               (70, [(70, 0), (67, 24), (72, 46), (68, 66), (71, 78)]), (86, [(86, 0), (88, 14)])]
    for _, pts in strands:
        pts = [(pts[0][0], 0.6), (pts[0][0], 2.0)] + pts[1:]   # leave the top edge squarely
        svg.polyline(pts, P.INK, 5.0, cap="butt", join="miter")
        svg.polyline(pts, P.ROOT, 2.6, cap="butt", join="miter")
        svg.circle(pts[-1], 2.5, P.INK)
        svg.circle(pts[-1], 1.3, P.ROOT)
    for c in ((18, 52), (71, 78)):
        for a in (-40, 0, 40):
            svg.path(Path().poly([c, g.polar(c, 8, 90 + a - 12), g.polar(c, 9, 90 + a + 10)]), P.MOSS.base, P.INK, 1.2)


def mirrored(fn):
    def draw(svg):
        with svg.group(f"translate({T} 0) scale(-1 1)"):
            fn(svg)
    return draw


PAINTERS = {
    "ground_left": ground_left,
    "ground_mid_a": lambda s: ground_mid(s, 0),
    "ground_mid_b": lambda s: ground_mid(s, 1),
    "ground_right": mirrored(ground_left),
    "platform_left": platform_left,
    "platform_mid": platform_mid,
    "platform_right": mirrored(platform_left),
    "grass_tuft": grass_tuft,
    "earth_a": lambda s: earth_fill(s, 0),
    "earth_b": lambda s: earth_fill(s, 1),
    "earth_c": lambda s: earth_fill(s, 2),
    "earth_d": lambda s: earth_fill(s, 3),
    "inner_corner_left": inner_corner_left,
    "inner_corner_right": mirrored(inner_corner_left),
    "stone": lambda s: stone(s, False),
    "stone_mossy": lambda s: stone(s, True),
    "wall_top": wall_top,
    "wall_mid_a": lambda s: wall_mid(s, 0),
    "wall_mid_b": lambda s: wall_mid(s, 1),
    "wall_bottom": wall_bottom,
    "bridge_left": bridge_left,
    "bridge_mid_a": lambda s: bridge_mid(s, 0),
    "bridge_mid_b": lambda s: bridge_mid(s, 1),
    "bridge_right": mirrored(bridge_left),
    "cellar_fill": cellar_fill,
    "cellar_bricks": cellar_bricks,
    "spikes": spikes_tile,
    "ceiling": ceiling,
    "earth_side_left": earth_side_left,
    "earth_side_right": mirrored(earth_side_left),
    "hanging_roots": hanging_roots,
    "blank": lambda s: None,
}


def tileset():
    svg = Svg(T * COLS, T * ROWS)
    for i, name in enumerate(NAMES):
        col, row = i % COLS, i // COLS
        with svg.group(translate(col * T, row * T)):
            PAINTERS[name](svg)
    return svg


def tileset_json():
    doc = {
        "tileWidth": T,
        "tileHeight": T,
        "columns": COLS,
        "tileCount": COLS * ROWS,
        "margin": 0,
        "spacing": 0,
        "pixelsPerUnit": 100,
        "names": {str(i): n for i, n in enumerate(NAMES)},
    }
    return json.dumps(doc, indent=2) + "\n"


def build():
    yield "level/truc/tiles_truc", tileset()
    yield "level/truc/tiles_truc.json", tileset_json()
