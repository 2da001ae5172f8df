"""Chapter 1 parallax backgrounds, 2560x720 each, horizontally seamless (they repeat side by side).

Far to near: sky, mountains, far bamboo, mid bamboo, near bamboo, mist. Layers 1-5 are transparent
where empty. Seamlessness: profiles are sums of terms periodic over the width, and every element
that crosses the left or right edge is drawn a second time shifted by the width.
"""

import math

import geom as g
import palette as P
from svg import Path, Svg

W, H = 2560, 720


def wrap_xs(x, r):
    """Positions at which to draw an element of half-width r centred at x so that it wraps."""
    out = [x]
    if x - r < 0:
        out.append(x + W)
    if x + r > W:
        out.append(x - W)
    return out


def periodic(x, terms, width=W):
    """Sum of ridge terms (amplitude, whole frequency, phase, sharpness) periodic over width."""
    y = 0.0
    for amp, k, ph, sharp in terms:
        v = 1.0 - abs(math.sin(math.pi * (k * x / width + ph)))
        y += amp * v ** sharp
    return y


def leaf(svg, base, angle, length, width, fill, opacity=None):
    u = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    n = g.perp(u)
    tip = g.add(base, g.mul(u, length))
    mid = g.add(base, g.mul(u, length * 0.4))
    d = Path().M(base).Q(g.add(mid, g.mul(n, width)), tip).Q(g.add(mid, g.mul(n, -width)), base).Z()
    svg.path(d, fill, opacity=opacity)


def leaf_spray(svg, r, root, side, scale, tones, count=5):
    """A twig from root with drooping leaves; side = +1 to the right, -1 to the left."""
    length = 60 * scale
    ang = -25 if side > 0 else 205
    ang += r.uniform(-15, 15)
    end = g.polar(root, length, ang)
    svg.line(root, end, tones.shadow, max(1.5, 3 * scale))
    for i in range(count):
        t = 0.35 + 0.65 * i / max(1, count - 1)
        p = g.lerp(root, end, t)
        a = (30 if side > 0 else 150) + r.uniform(-35, 35)
        tone = tones.base if i % 2 == 0 else tones.light
        leaf(svg, p, a, r.uniform(40, 58) * scale, r.uniform(7, 10) * scale, tone)


def stalk(svg, r, x, width, top, fill, tones, lean=0.0, shading=True, node_gap=(70, 110), rim=None):
    """A vertical bamboo stalk from `top` to the bottom edge, optionally leaning (degrees)."""
    dx = math.tan(math.radians(lean)) * (H - top)
    x_top, x_bot = x + dx, x
    pts = [(x_bot - width / 2, H + 2), (x_top - width * 0.45, top), (x_top + width * 0.45, top), (x_bot + width / 2, H + 2)]
    svg.path(Path().poly(pts), fill)
    if shading:
        sh = [(x_bot + width * 0.12, H + 2), (x_top + width * 0.1, top), (x_top + width * 0.45, top),
              (x_bot + width / 2, H + 2)]
        svg.path(Path().poly(sh), tones.shadow, opacity=0.7)
        svg.line((x_bot - width * 0.28, H), (x_top - width * 0.25, top + 4), tones.light, max(1.2, width * 0.08),
                 opacity=0.8)
    if rim:
        svg.line((x_bot - width * 0.47, H), (x_top - width * 0.42, top + 2), rim, max(1.5, width * 0.06), opacity=0.65)
    y = top + r.uniform(20, node_gap[0])
    nodes = []
    while y < H - 10:
        t = (y - top) / (H - top)
        cx = x_top + (x_bot - x_top) * t
        svg.line((cx - width * 0.5, y), (cx + width * 0.5, y), tones.shadow, max(1.2, width * 0.09), cap="butt")
        if shading:
            svg.line((cx - width * 0.45, y + width * 0.08), (cx + width * 0.45, y + width * 0.08), tones.light,
                     max(0.8, width * 0.04), cap="butt", opacity=0.8)
        nodes.append((cx, y))
        y += r.uniform(*node_gap)
    return nodes


# -- layer 0: sky ------------------------------------------------------------------------------------
def sky():
    svg = Svg(W, H)
    stops = [(0.0, P.SKY[0]), (0.22, P.SKY[1]), (0.42, P.SKY[2]), (0.6, P.SKY[3]), (0.78, P.SKY[4]), (1.0, P.SKY[5])]
    svg.rect(0, 0, W, H, svg.linear(0, 0, 0, H, stops))
    r = g.Rng(5)
    for _ in range(90):
        x, y = r.uniform(0, W), r.uniform(6, 260)
        svg.circle((x, y), r.uniform(0.8, 2.0), P.WHITE, opacity=round(r.uniform(0.25, 0.8) * (1 - y / 320), 2))
    mc = (1720.0, 250.0)
    glow = svg.radial(mc[0], mc[1], 420, [(0, P.MOON_GLOW, 0.55), (0.3, P.MOON_GLOW, 0.25), (1, P.MOON_GLOW, 0)])
    svg.circle(mc, 420, glow)
    body = svg.radial(mc[0] - 30, mc[1] - 30, 150, [(0, P.MOON.light), (0.7, P.MOON.base), (1, P.MOON.shadow)])
    svg.circle(mc, 120, body)
    for dx, dy, rx, ry in ((-40, -30, 26, 18), (30, 20, 34, 22), (-10, 60, 18, 12), (50, -50, 14, 10)):
        svg.ellipse((mc[0] + dx, mc[1] + dy), rx, ry, P.MOON.shadow, opacity=0.55)
    # long dusk cloud streaks
    r = g.Rng(9)
    for i in range(16):
        y = r.uniform(300, 560)
        x = r.uniform(0, W)
        length = r.uniform(260, 620)
        h = r.uniform(10, 24)
        tone = r.choice([P.CLOUD.base, P.CLOUD.light, P.CLOUD.shadow])
        op = round(r.uniform(0.35, 0.7), 2)
        for xx in wrap_xs(x, length / 2 + 40):
            pts = []
            for k in range(9):
                t = k / 8
                pts.append((xx - length / 2 + length * t, y - h * math.sin(math.pi * t) * (0.6 + 0.4 * math.sin(7 * t + i))))
            for k in range(9):
                t = 1 - k / 8
                pts.append((xx - length / 2 + length * t, y + h * 0.35 * math.sin(math.pi * t)))
            svg.path(Path().smooth(pts, True, 0.6), tone, opacity=op)
    return svg


# -- layer 1: mountains ---------------------------------------------------------------------------------
FAR_RIDGE = [(150, 3, 0.1, 2.5), (90, 5, 0.37, 3.0), (50, 11, 0.2, 2.0), (20, 23, 0.6, 1.5)]
NEAR_RIDGE = [(120, 4, 0.55, 2.5), (70, 7, 0.15, 2.2), (35, 13, 0.8, 2.0), (14, 29, 0.3, 1.4)]


def ridge(svg, base, terms, top_col, mist_col, y_top, rim):
    pts = [(x, base - periodic(x, terms)) for x in range(0, W + 1, 8)]
    poly = pts + [(W, H), (0, H)]
    fill = svg.linear(0, y_top, 0, H, [(0, top_col), (0.55, P.mix(top_col, mist_col, 0.55)), (1, mist_col)])
    svg.path(Path().poly(poly), fill)
    # warm light on the ridge line
    svg.polyline(pts, rim, 3.0, opacity=0.35)
    return pts


def mountains():
    svg = Svg(W, H)
    ridge(svg, 470, FAR_RIDGE, P.MOUNTAIN_FAR, P.MOUNTAIN_MIST, 200, P.CLOUD.light)
    haze = svg.linear(0, 380, 0, 560, [(0, P.MIST, 0), (1, P.MIST, 0.45)])
    svg.rect(0, 380, W, 180, haze)
    ridge(svg, 560, NEAR_RIDGE, P.MOUNTAIN_NEAR, P.MOUNTAIN_MIST, 330, P.RIM)
    low = svg.linear(0, 520, 0, H, [(0, P.MOUNTAIN_MIST, 0), (1, P.MOUNTAIN_MIST, 0.8)])
    svg.rect(0, 520, W, H - 520, low)
    return svg


# -- layers 2-4: bamboo -------------------------------------------------------------------------------
def bamboo_layer(seed, count, widths, tops, tones, leaf_tones, fade, leaf_scale, sprays, rim=None, lean=3.0,
                 node_gap=(70, 110), shading=True):
    svg = Svg(W, H)
    fill = svg.linear(0, 0, 0, H, [(0, tones.base), (0.6, tones.base), (1, P.mix(tones.base, P.MIST, fade))])
    r = g.Rng(seed)
    # evenly spread with jitter so the layer never clumps or leaves big gaps
    items = []
    for i in range(count):
        x = (i + r.uniform(0.1, 0.9)) * W / count
        items.append((x, r.uniform(*widths), r.uniform(*tops), r.uniform(-lean, lean), r.next()))
    for x, w, top, ln, s in items:
        for xx in wrap_xs(x, w / 2 + 80 * leaf_scale + abs(math.tan(math.radians(ln)) * H)):
            rr = g.Rng(s)
            nodes = stalk(svg, rr, xx, w, top, fill, tones, ln, shading, node_gap, rim)
            for k, (nx, ny) in enumerate(nodes):
                if ny < H * 0.75 and rr.random() < sprays:
                    leaf_spray(svg, rr, (nx, ny), 1 if rr.random() < 0.5 else -1, leaf_scale, leaf_tones,
                               count=rr.int(3, 6))
            # a crown of leaves where the stalk leaves the top of the picture
            if top < 40:
                for side in (-1, 1):
                    leaf_spray(svg, rr, (xx + math.tan(math.radians(ln)) * (H - top), top + 20), side, leaf_scale * 1.2,
                               leaf_tones, count=5)
    return svg


def far_bamboo():
    return bamboo_layer(21, 50, (8, 15), (-20, 140), P.BAMBOO_FAR, P.BAMBOO_FAR, 0.55, 0.5, 0.35,
                        lean=2.0, node_gap=(50, 80), shading=False)


def mid_bamboo():
    return bamboo_layer(33, 17, (20, 30), (-30, 60), P.BAMBOO_MID, P.BAMBOO_MID_LEAF, 0.4, 0.9, 0.5,
                        lean=3.0, node_gap=(80, 130))


def near_bamboo():
    return bamboo_layer(47, 8, (56, 80), (-40, -10), P.BAMBOO_NEAR, P.BAMBOO_NEAR_LEAF, 0.2, 1.5, 0.5,
                        rim=P.RIM, lean=4.0, node_gap=(120, 180))


# -- layer 5: mist ------------------------------------------------------------------------------------
def mist():
    svg = Svg(W, H)
    bands = [(380, 520, 0.16, [(30, 2, 0.1, 1.0), (18, 5, 0.4, 1.0)]),
             (470, 620, 0.2, [(36, 3, 0.7, 1.0), (14, 7, 0.2, 1.0)]),
             (560, 720, 0.26, [(28, 4, 0.3, 1.0), (16, 9, 0.6, 1.0)])]
    for y0, y1, op, terms in bands:
        top = [(x, y0 + 40 - periodic(x, terms)) for x in range(0, W + 1, 16)]
        fill = svg.linear(0, y0 - 20, 0, y1, [(0, P.MIST, 0), (0.35, P.MIST, op), (0.75, P.MIST, op * 0.8),
                                               (1, P.MIST, op * 0.3)])
        svg.path(Path().poly(top + [(W, y1), (0, y1)]), fill)
    r = g.Rng(61)
    for _ in range(22):
        x, y = r.uniform(0, W), r.uniform(360, 700)
        rx, ry = r.uniform(120, 340), r.uniform(8, 20)
        op = round(r.uniform(0.12, 0.25), 2)
        for xx in wrap_xs(x, rx):
            svg.ellipse((xx, y), rx, ry, P.MIST, opacity=op)
    return svg


def build():
    yield "level/truc/bg_truc_0_sky", sky()
    yield "level/truc/bg_truc_1_mountains", mountains()
    yield "level/truc/bg_truc_2_far_bamboo", far_bamboo()
    yield "level/truc/bg_truc_3_mid_bamboo", mid_bamboo()
    yield "level/truc/bg_truc_4_near_bamboo", near_bamboo()
    yield "level/truc/bg_truc_5_mist", mist()
