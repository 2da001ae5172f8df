"""Disguise shapes: what the hero turns into while disguised (the stored choice names one of them).

Each is a 120x120 sprite standing on the ground line y = 110 (10 px above the bottom edge, as the
hero's soles are) and centred on x = 60; the ink outline ends on the ground line. The names
`bienhinh_<shape>` sit at the top level of content/sprites because the game looks them up by the
bare stored name. Light comes from the front and above (upper right), as on the hero.
"""

import math

import geom as g
import palette as P
from rig import OUT, shape
from svg import Path, Svg

SIZE = 120
GROUND = 110.0
CX = 60.0
BASE = GROUND - P.OUTLINE   # y of a filled shape's bottom so that its outline ends on the ground line


def grass_blades(svg, blades, tone=P.GRASS):
    """Small blades (x, height, lean) rooted on the ground line, with an ink ground line under their span."""
    for bx, h, lean in blades:
        pts = [(bx - 3.2, BASE), (bx + lean, BASE - h), (bx + 3.2, BASE)]
        svg.path(Path().poly(pts), tone.base, P.INK, 1.8, join="round")
        svg.line((bx - 2.6, BASE), (bx + 2.6, BASE), tone.base, 2.2, cap="butt")
        svg.line((bx + 0.2, BASE - 1.5), (bx + lean * 0.55, BASE - h * 0.6), tone.light, 1.3)
    svg.line((min(b[0] for b in blades) - 4, GROUND - 1.2), (max(b[0] for b in blades) + 4, GROUND - 1.2),
             P.INK, 2.4, cap="butt")


def leaf(svg, base, angle, length, width, tone):
    """A pointed bamboo leaf from base toward angle (degrees, 0 = +x, 90 = down)."""
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    n = g.perp(u)
    tip = g.add(base, g.mul(u, length))
    mid = g.add(base, g.mul(u, length * 0.4))
    outline = Path().M(base).Q(g.add(mid, g.mul(n, width)), tip).Q(g.add(mid, g.mul(n, -width)), base).Z()
    shape(svg, outline, tone.base, sw=4.0)
    half = Path().M(base).Q(g.add(mid, g.mul(n, width * 0.9)), tip).Q(g.add(mid, g.mul(n, 0.5)), base).Z()
    svg.path(half, tone.shadow)
    svg.line(g.add(base, g.mul(u, 2.0)), g.add(base, g.mul(u, length * 0.7)), tone.light, 1.2)


def grounded(curve, tension=0.6):
    """A closed shape: a smooth open curve from one point on the ground line over to another, closed by a
    straight edge along the ground, so nothing dips below the ground line."""
    return Path().smooth(curve, False, tension).Z()


# -- tree stump ------------------------------------------------------------------------------------
STUMP_TOP = (60.0, 40.0)      # centre of the cut face
STUMP_RX, STUMP_RY = 33.0, 10.0


def stump():
    """A sawn-off tree stump with flared roots, a ringed cut face, moss and a bamboo shoot."""
    svg = Svg(SIZE, SIZE)
    cx, ty = STUMP_TOP
    rx, ry = STUMP_RX, STUMP_RY
    # a young bamboo shoot growing beside the stump
    sx = cx + rx + 12
    svg.line((sx, BASE), (sx + 2, 58), P.INK, 5.0 + OUT * 0.5, cap="butt")
    svg.line((sx, BASE), (sx + 2, 58), P.BAMBOO.base, 5.0, cap="butt")
    svg.line((sx - 0.8, BASE - 2), (sx + 1.2, 60), P.BAMBOO.light, 1.2, cap="butt")
    for y in (92, 74):
        svg.line((sx - 3.5, y), (sx + 4.5, y - 0.5), P.INK, 1.8)
    leaf(svg, (sx + 2, 60), -60, 20, 4.5, P.BAMBOO)
    leaf(svg, (sx + 1, 74), -10, 16, 3.8, P.BAMBOO)
    # roots behind the trunk, flaring out over the ground; the trunk outline separates them
    for pts, tone in (([(36, BASE), (32, 66), (26, 86), (15, 99), (5, BASE)], P.WOOD_DARK.shadow),
                      ([(82, BASE), (88, 68), (94, 86), (104, 98), (112, BASE)], P.WOOD_DARK.base)):
        shape(svg, grounded(pts, 0.5), tone)
    svg.path(Path().smooth([(92, 84), (98, 94), (108, 102)], False, 0.8), None, P.WOOD_DARK.light, 2.2)
    svg.path(Path().smooth([(26, 90), (18, 98), (10, 104)], False, 0.8), None, P.WOOD_DARK.base, 2.0)
    left = [(cx - rx, ty), (cx - rx + 0.5, ty + 26), (cx - rx + 1.5, ty + 52), (cx - rx + 4, BASE)]
    right = [(cx + rx, ty), (cx + rx - 0.5, ty + 26), (cx + rx - 1.5, ty + 52), (cx + rx - 4, BASE)]
    body = Path().M(left[0])
    for p in left[1:]:
        body.L(p)
    body.L(right[-1])
    for p in right[-2::-1]:
        body.L(p)
    body.A(rx, ry, 0, 0, 1, (cx - rx, ty))  # the near half of the cut face closes the body
    body.Z()
    shape(svg, body, P.WOOD_DARK.base)
    # shaded left side and lit right edge of the bark
    shade = Path().M((cx - rx, ty)).L((cx - rx + 4, BASE)).L((cx - 12, BASE)).Q((cx - 14, ty + 30), (cx - 16, ty + 8)) \
        .A(rx, ry, 0, 0, 0, (cx - rx, ty)).Z()
    svg.path(shade, P.WOOD_DARK.shadow)
    svg.path(Path().M((cx + rx - 5, ty + 8)).Q((cx + rx - 4, ty + 40), (cx + rx - 8, BASE - 2)), None,
             P.WOOD_DARK.light, 3.0)
    # bark grooves
    r = g.Rng(11)
    for x0 in (cx - 24, cx - 8, cx + 6, cx + 20):
        y0 = ty + ry * math.sqrt(max(0.0, 1 - ((x0 - cx) / rx) ** 2)) + r.uniform(4, 10)
        pts = [(x0, y0), (x0 + r.uniform(-2, 2), y0 + 18), (x0 + r.uniform(-3, 1), y0 + 36),
               (x0 + r.uniform(-2, 2), BASE - r.uniform(6, 14))]
        svg.path(Path().smooth(pts, False, 0.8), None, P.INK if x0 < cx else P.WOOD_DARK.shadow, 2.0)
    # a knot hole
    svg.ellipse((cx + 12, ty + 42), 5.5, 7.0, P.WOOD_DARK.shadow, P.INK, 2.2)
    svg.ellipse((cx + 13, ty + 43), 2.5, 3.6, P.INK)
    # the cut face: bark rim, pale wood, growth rings, a drying crack
    svg.ellipse((cx, ty), rx, ry, P.WOOD.light, P.INK, P.OUTLINE)
    svg.ellipse((cx + 0.5, ty + 0.3), rx - 4, ry - 2.2, P.BAMBOO_CUT)
    svg.path(Path().M((cx - rx + 4, ty + 0.3)).A(rx - 4, ry - 2.2, 0, 0, 1, (cx + rx - 3, ty + 0.3))
             .A(rx - 4, ry - 4.5, 0, 0, 0, (cx - rx + 4, ty + 0.3)).Z(), P.mix(P.BAMBOO_CUT, P.WOOD.base, 0.3))
    for k, (sx, sy) in enumerate(((0.72, 0.7), (0.46, 0.45), (0.22, 0.22))):
        svg.ellipse((cx + 3 - 3 * k * 0.3, ty), (rx - 4) * sx, (ry - 2.2) * sy, None, P.WOOD.base, 1.3)
    svg.circle((cx + 2.5, ty), 1.4, P.WOOD.shadow)
    svg.polyline([(cx + 3, ty - 0.5), (cx - 6, ty - 3.5), (cx - 14, ty - 3.0)], P.WOOD.shadow, 1.4)
    svg.ellipse((cx + 14, ty - 4.0), 7.0, 1.3, P.WHITE, opacity=0.5)
    # moss creeping over the rim on the shaded side
    moss = [(cx - rx - 1.5, ty - 1), (cx - rx + 4, ty - 6), (cx - 16, ty - 8), (cx - 12, ty - 4), (cx - 18, ty + 4),
            (cx - 22, ty + 12), (cx - 27, ty + 9), (cx - 30, ty + 18), (cx - rx - 1.5, ty + 14)]
    shape(svg, Path().smooth(moss, True, 0.6), P.MOSS.base, sw=4.5)
    svg.path(Path().smooth([(cx - rx + 2, ty - 2), (cx - rx + 6, ty - 5.5), (cx - 17, ty - 6)], False, 0.8), None,
             P.MOSS.light, 2.0)
    svg.circle((cx - 26, ty + 26), 2.6, P.MOSS.base, P.INK, 1.2)
    # a root in front of the trunk, reaching toward the viewer
    front = [(32, BASE), (40, 100), (44, 92), (54, 100), (56, BASE)]
    shape(svg, grounded(front, 0.5), P.WOOD_DARK.base)
    svg.path(Path().poly([(43, 97), (38, BASE - 1), (44, BASE - 1)]), P.WOOD_DARK.shadow)
    svg.path(Path().smooth([(49, 95), (52, 101), (53, 105)], False, 0.8), None, P.WOOD_DARK.light, 1.8)
    grass_blades(svg, [(9, 9, -3), (15, 13, 2), (64, 7, -1), (76, 10, 2), (106, 8, 3), (111, 10, 2)])
    return svg


# -- mossy rock -------------------------------------------------------------------------------------
def rock():
    """A rounded boulder with a cap of moss draping down its top, cracks and a pebble at its foot."""
    svg = Svg(SIZE, SIZE)
    outline = [(10, BASE), (8, 92), (16, 66), (32, 46), (54, 36), (78, 40), (98, 54), (110, 78), (112, BASE)]
    body = grounded(outline, 0.7)
    shape(svg, body, P.STONE.base)
    # a second, smaller stone leaning against it on the right
    small = [(88, BASE), (90, 96), (100, 88), (112, 90), (116, 100), (115, BASE)]
    # shadow toward the lower left, light on the upper right
    shade = grounded([(12, BASE), (11, 92), (18, 70), (30, 60), (28, 80), (40, 98), (64, 104), (96, 100),
                      (110, 96), (111, BASE)], 0.7)
    svg.path(shade, P.STONE.shadow)
    svg.path(Path().smooth([(70, 44), (90, 52), (104, 70), (107, 86)], False, 0.8), None, P.STONE.light, 3.5)
    # cracks and facets
    svg.polyline([(58, 64), (52, 74), (58, 84), (54, 94)], P.INK, 2.2)
    svg.polyline([(52, 74), (44, 78)], P.INK, 1.8)
    svg.polyline([(84, 70), (90, 80)], P.STONE.shadow, 2.2)
    svg.polyline([(60, 64), (54, 74), (60, 84)], P.STONE.light, 1.2)
    # moss cap, thicker on top, dripping down the sides
    moss = [(14, 70), (22, 56), (36, 44), (54, 37), (76, 40), (94, 50), (104, 62), (100, 66), (94, 60), (88, 68),
            (80, 58), (70, 62), (62, 54), (50, 60), (40, 56), (30, 70), (24, 64), (18, 78)]
    shape(svg, Path().smooth(moss, True, 0.6), P.MOSS.base, sw=4.5)
    svg.path(Path().smooth([(40, 52), (50, 56), (62, 52), (70, 58), (80, 54), (88, 62), (94, 58), (90, 52),
                            (74, 46), (56, 46)], True, 0.6), P.MOSS.shadow)
    svg.path(Path().smooth([(30, 52), (46, 42), (64, 39), (84, 44)], False, 0.8), None, P.MOSS.light, 2.6)
    for c, rr in (((26, 88), 3.0), ((70, 82), 2.4), ((36, 66), 2.0)):
        svg.circle(c, rr, P.MOSS.base, P.INK, 1.3)
    # the small stone in front
    shape(svg, grounded(small, 0.7), P.PEBBLE.base)
    svg.path(Path().smooth([(92, 94), (102, 89), (112, 91)], False, 0.8), None, P.PEBBLE.light, 2.2)
    svg.path(Path().poly([(90, BASE), (91, 102), (115, 102), (115, BASE)]), P.PEBBLE.shadow)
    grass_blades(svg, [(6, 10, -3), (14, 14, 1), (22, 8, 3), (78, 9, -2), (84, 13, 1)])
    return svg


# -- wooden barrel ----------------------------------------------------------------------------------
BARREL_TOP, BARREL_BOTTOM = 24.0, BASE
BARREL_HALF_TOP, BARREL_HALF_MID = 32.0, 40.0   # half widths at the rims and at the bulge
BARREL_RY = 8.0                                   # vertical radius of the rim ellipses


def barrel_half(y):
    """Half width of the barrel at height y: rims narrower than the bulging middle."""
    t = (y - BARREL_TOP) / (BARREL_BOTTOM - BARREL_TOP)
    return BARREL_HALF_TOP + (BARREL_HALF_MID - BARREL_HALF_TOP) * math.sin(math.pi * t)


def barrel_side(x_frac, y0, y1, steps=12):
    """A vertical line on the barrel's surface at a fraction of the half width (-1 left .. 1 right)."""
    return [(CX + x_frac * barrel_half(y0 + (y1 - y0) * i / steps), y0 + (y1 - y0) * i / steps)
            for i in range(steps + 1)]


def barrel():
    """An upright wooden barrel with iron hoops and a planked lid, standing on the ground line."""
    svg = Svg(SIZE, SIZE)
    top, bottom, ry = BARREL_TOP, BARREL_BOTTOM - BARREL_RY * 0.5, BARREL_RY
    left = barrel_side(-1, top, bottom)
    right = barrel_side(1, top, bottom)
    hb = barrel_half(bottom)
    body = Path().poly(left, closed=False)
    body.A(hb, ry * 0.5, 0, 0, 0, right[-1])       # the near half of the bottom rim
    for p in right[-2::-1]:
        body.L(p)
    body.Z()
    shape(svg, body, P.WOOD.base)
    # staves: shaded on the left, lit on the right
    fracs = [-1.0, -0.78, -0.45, -0.08, 0.3, 0.66, 1.0]
    stave_tones = {0: P.WOOD.shadow, 1: P.mix(P.WOOD.base, P.WOOD.shadow, 0.45),
                   len(fracs) - 2: P.mix(P.WOOD.base, P.WOOD.light, 0.35)}   # the rest keep the base tone
    for i, tone in stave_tones.items():
        a, b = barrel_side(fracs[i], top, bottom), barrel_side(fracs[i + 1], top, bottom)
        svg.path(Path().poly(a + b[::-1]), tone)
    for f in fracs[1:-1]:
        svg.polyline(barrel_side(f, top + ry * 0.9, bottom + ry * 0.4 * math.sqrt(1 - f * f)), P.INK, 1.6)
    # wood grain flecks
    r = g.Rng(5)
    for _ in range(7):
        f = r.uniform(-0.6, 0.8)
        y = r.uniform(top + 14, bottom - 10)
        x = CX + f * barrel_half(y)
        svg.line((x, y), (x + 0.5, y + r.uniform(5, 10)), P.WOOD.shadow, 1.3)
    # iron hoops following the curve of the surface
    for yh in (top + 12, bottom - 14, (top + bottom) * 0.5 - 4):
        w = 7.0 if yh != (top + bottom) * 0.5 - 4 else 4.5
        hw = barrel_half(yh)
        band = Path().M((CX - hw, yh)).A(hw, ry * 0.9, 0, 0, 0, (CX + hw, yh))
        svg.path(band, None, P.INK, w + 3.0, cap="butt")
        svg.path(band, None, P.IRON.base, w, cap="butt")
        hi = Path().M((CX + hw * 0.15, yh + ry * 0.9 - w * 0.25)).A(hw, ry * 0.9, 0, 0, 0, (CX + hw - 1, yh - w * 0.2))
        svg.path(hi, None, P.IRON.light, 1.4)
        for f in (-0.55, 0.55):
            rx_ = CX + f * hw
            svg.circle((rx_, yh + ry * 0.9 * math.sqrt(1 - f * f)), 1.6, P.IRON.light)
    # the lid: a rim of the stave ends and a planked disc
    svg.ellipse((CX, top), BARREL_HALF_TOP, ry, P.WOOD.light, P.INK, P.OUTLINE)
    lid_rx, lid_ry = BARREL_HALF_TOP - 4.5, ry - 2.6
    svg.ellipse((CX, top + 0.6), lid_rx + 1.2, lid_ry + 1.0, P.WOOD.shadow)          # inner lip in shadow
    svg.ellipse((CX + 0.6, top + 1.0), lid_rx, lid_ry, P.mix(P.WOOD.base, P.WOOD.light, 0.3))
    for dx in (-11.0, 1.0, 13.0):
        h = lid_ry * math.sqrt(max(0.0, 1 - ((dx - 0.6) / lid_rx) ** 2))
        svg.line((CX + dx, top + 1.0 - h + 0.6), (CX + dx + 1.5, top + 1.0 + h - 0.6), P.WOOD.shadow, 1.5, cap="butt")
    svg.ellipse((CX + 16, top - 1.0), 6.0, 1.2, P.WHITE, opacity=0.4)
    grass_blades(svg, [(16, 9, -2), (22, 12, 1), (98, 10, 2), (104, 8, 3)])
    return svg


# -- bush ---------------------------------------------------------------------------------------------
BUSH = P.Tone("#3f8a64", "#2a6049", "#78c288")      # between the ground grass and the mid bamboo leaves
BUSH_BACK = P.Tone("#2e6a52", "#204b3c", "#4f8e70")
FLOWER = "#f3a6c0"
# leaf clumps (centre, radius), back row first
CLUMPS_BACK = [((34, 60), 20), ((62, 44), 24), ((88, 58), 20)]
CLUMPS_FRONT = [((22, 90), 17), ((44, 84), 21), ((70, 80), 23), ((96, 89), 18), ((56, 93), 14)]


def clump_outline(c, rr, seed, lobes=9):
    """A round clump of leaves: a scalloped disc with slightly irregular lobes."""
    r = g.Rng(seed)
    pts = []
    for i in range(lobes * 2):
        a = 180.0 * i / lobes + r.uniform(-4, 4)
        pts.append(g.polar(c, rr * (1.0 if i % 2 == 0 else 0.86), a))
    return Path().smooth(pts, True, 0.9)


def bush():
    """A round leafy bush of overlapping clumps with a couple of dusk flowers."""
    svg = Svg(SIZE, SIZE)
    layers = [(CLUMPS_BACK, BUSH_BACK, 40), (CLUMPS_FRONT, BUSH, 60)]
    for clumps, tone, seed in layers:
        paths = [clump_outline(c, rr, seed + i) for i, (c, rr) in enumerate(clumps)]
        # one outline for the whole layer: every ink pass first, then every fill
        for p in paths:
            svg.path(p, None, P.INK, OUT)
        for p in paths:
            svg.path(p, tone.base)
        for c, rr in clumps:
            # shaded lower-left crescent and a lit upper-right patch
            sh = [g.polar(c, rr * 0.92, a) for a in range(90, 235, 12)] + \
                 [g.polar((c[0] + rr * 0.25, c[1] - rr * 0.2), rr * 0.8, a) for a in range(225, 85, -12)]
            svg.path(Path().smooth(sh, True, 0.8), tone.shadow)
            for k, a in enumerate((-60, -30, -85)):
                p = g.polar(c, rr * (0.55 - 0.1 * k), a)
                svg.path(Path().M(g.add(p, (-4, 2))).Q(g.add(p, (0, -3)), g.add(p, (5, -1))), None, tone.light, 2.0)
    grass_blades(svg, [(8, 10, -3), (14, 13, -1), (34, 8, 1), (76, 9, 2), (104, 12, 3), (110, 9, 4)])
    for c in ((78, 64), (30, 76), (100, 80)):
        for a in range(0, 360, 72):
            svg.circle(g.polar(c, 3.6, a - 90), 3.0, FLOWER, P.INK, 1.2)
        svg.circle(c, 2.2, P.GOLD.base)
    return svg


def build():
    yield "bienhinh_goccay", stump()
    yield "bienhinh_da", rock()
    yield "bienhinh_thung", barrel()
    yield "bienhinh_bui", bush()
