"""The boss arena on the mountain top, "Boss1": a wind-scoured summit under a storm and a blood-red
moon. Its palette, its tileset (the chapter 1 tile shapes painted as snow over dark basalt, with
iron-grey stone pillars for the walls) and its six parallax layers: the storm sky, the distant
snowy ranges, jagged near peaks, ruined shrine pillars, dead pines on the ridge and blowing snow.

The chapter 1 painters read the palette when they draw, so `summit_palette()` swaps the colours
for the duration of a `with` block, as `forest.forest_palette` does.
"""

import math

import backgrounds as B
import geom as g
import palette as P
import tiles
from svg import Path, Svg

W, H = B.W, B.H

SUMMIT = {
    "SKY": ["#0a0710", "#1a0d1c", "#33121f", "#5a1a24", "#7e2a26", "#a64a2e"],
    "MOON": P.Tone("#e8483a", "#a8261f", "#ff9a7a"),
    "MOON_GLOW": "#ff5a3a",
    "CLOUD": P.Tone("#2a1a26", "#160d16", "#4a2a36"),
    "MOUNTAIN_FAR": "#3a2c3c",
    "MOUNTAIN_NEAR": "#231a26",
    "MOUNTAIN_MIST": "#8a5a5e",
    "MIST": "#dcd6e4",
    "BAMBOO_FAR": P.Tone("#3c3040", "#2e2432", "#5a4a5e"),
    "BAMBOO_MID": P.Tone("#2a2230", "#1c1622", "#463a4e"),
    "BAMBOO_MID_LEAF": P.Tone("#2a3032", "#1c2224", "#46504e"),
    "BAMBOO_NEAR": P.Tone("#140f16", "#0a070c", "#2c2230"),
    "BAMBOO_NEAR_LEAF": P.Tone("#121a1a", "#0a1010", "#26302e"),
    "RIM": "#ff7a5a",
    "GRASS": P.Tone("#e4ecf4", "#a8b4c8", "#ffffff"),       # snow caps
    "EARTH": P.Tone("#2e2a36", "#211e28", "#46404e"),       # basalt
    "PEBBLE": P.Tone("#56505e", "#403b48", "#7a7484"),
    "ROOT": "#6a6474",                                      # frost cracks
    "STONE": P.Tone("#5a5e6e", "#42444f", "#868a9a"),
    "MOSS": P.Tone("#dfe8f2", "#a2aec2", "#ffffff"),        # snow on the stones
    "BAMBOO": P.Tone("#5c5a66", "#403e48", "#868494"),      # stone pillars of the walls
    "BAMBOO_CUT": "#b8b4c4",
}
SNOW = "#f4f6ff"
EMBER = "#ff8a4a"


def summit_palette():
    return P.swapped(SUMMIT)


def storm_sky():
    svg = B.sky()
    # lightning-lit cloud banks rolling over the upper sky
    r = g.Rng(131)
    for i in range(10):
        x, y = r.uniform(0, W), r.uniform(40, 200)
        rx, ry = r.uniform(200, 420), r.uniform(30, 60)
        for xx in B.wrap_xs(x, rx):
            svg.ellipse((xx, y), rx, ry, P.CLOUD.shadow, opacity=0.7)
            svg.ellipse((xx + rx * 0.15, y - ry * 0.3), rx * 0.6, ry * 0.5, P.CLOUD.light, opacity=0.35)
    return svg


PEAKS = [(230, 5, 0.2, 3.5), (120, 9, 0.55, 3.0), (50, 17, 0.1, 2.0)]


def peaks():
    """Jagged near peaks with snow on their tops."""
    svg = Svg(W, H)
    base = 600
    pts = [(x, base - B.periodic(x, PEAKS)) for x in range(0, W + 1, 8)]
    fill = svg.linear(0, 250, 0, H, [(0, P.MOUNTAIN_NEAR), (0.7, P.mix(P.MOUNTAIN_NEAR, P.MOUNTAIN_MIST, 0.4)),
                                     (1, P.MOUNTAIN_MIST)])
    svg.path(Path().poly(pts + [(W, H), (0, H)]), fill)
    # snow caps: the upper part of every summit
    for i in range(1, len(pts) - 1):
        x, y = pts[i]
        if y < base - 170 and pts[i - 1][1] > y < pts[i + 1][1]:
            cap = [(x - 60, y + 70), (x - 22, y + 40), (x, y), (x + 24, y + 44), (x + 58, y + 72), (x + 20, y + 58),
                   (x - 8, y + 74), (x - 30, y + 60)]
            for xx in B.wrap_xs(x, 62):
                svg.path(Path().poly([(px - x + xx, py) for px, py in cap]), SNOW, opacity=0.85)
    svg.polyline(pts, P.RIM, 3.0, opacity=0.4)
    return svg


def shrine_ruins():
    """Broken stone pillars and a fallen torii along the middle distance."""
    svg = Svg(W, H)
    r = g.Rng(151)
    tone = P.BAMBOO_MID
    for i in range(9):
        x = (i + r.uniform(0.2, 0.8)) * W / 9
        w = r.uniform(34, 52)
        top = r.uniform(260, 420)
        for xx in B.wrap_xs(x, w + 40):
            broken = [(xx - w / 2, H), (xx - w / 2, top + 14), (xx - w / 4, top), (xx + w / 6, top + 22),
                      (xx + w / 2, top + 8), (xx + w / 2, H)]
            svg.path(Path().poly(broken), tone.base)
            svg.path(Path().poly([(xx + w / 6, top + 22), (xx + w / 2, top + 8), (xx + w / 2, H), (xx + w / 6, H)]),
                     tone.shadow)
            svg.path(Path().poly([(xx - w / 2 - 4, top + 14), (xx - w / 4, top - 6), (xx + w / 2 + 4, top + 2),
                                  (xx + w / 2, top + 16), (xx - w / 2, top + 24)]), SNOW, opacity=0.8)
            for k in range(3):
                yy = top + 80 + k * 90
                svg.line((xx - w / 2, yy), (xx + w / 2, yy), tone.light, 2.0, opacity=0.4)
    # a leaning torii between two of them
    cx, cy = 1300.0, 430.0
    for dx in (-120, 120):
        svg.path(Path().poly([(cx + dx - 14, H), (cx + dx - 10, cy), (cx + dx + 10, cy), (cx + dx + 14, H)]),
                 P.mix(P.TORII.shadow, tone.base, 0.5))
    svg.path(Path().poly([(cx - 190, cy - 30), (cx + 190, cy - 10), (cx + 186, cy + 6), (cx - 192, cy - 12)]),
             P.mix(P.TORII.shadow, tone.base, 0.4))
    svg.path(Path().poly([(cx - 150, cy + 20), (cx + 150, cy + 30), (cx + 150, cy + 42), (cx - 150, cy + 32)]),
             P.mix(P.TORII.shadow, tone.base, 0.5))
    return svg


def dead_pine(svg, r, x, base, height, tone):
    """A bare, wind-bent pine: a leaning trunk with crooked branches."""
    top = (x + r.uniform(20, 60), base - height)
    svg.path(Path().poly([(x - 14, base), top, (x + 14, base)]), tone.base)
    for k in range(5):
        t = 0.3 + 0.13 * k
        p = g.lerp((x, base), top, t)
        side = -1 if k % 2 else 1
        length = (1.0 - t) * height * 0.45
        end = (p[0] + side * length, p[1] - length * 0.35)
        svg.line(p, end, tone.base, max(2.0, 9 * (1 - t)))
        svg.line(g.lerp(p, end, 0.6), (end[0] + side * 12, end[1] - 18), tone.base, 2.5)
    svg.line((x - 10, base), top, tone.light, 2.0, opacity=0.35)


def ridge_pines():
    svg = Svg(W, H)
    r = g.Rng(171)
    tone = P.BAMBOO_NEAR
    ground = [(x, 640 - B.periodic(x, [(40, 3, 0.3, 1.5), (20, 7, 0.6, 1.0)])) for x in range(0, W + 1, 16)]
    svg.path(Path().poly(ground + [(W, H), (0, H)]), tone.base)
    svg.polyline(ground, SNOW, 4.0, opacity=0.7)
    for i in range(7):
        x = (i + r.uniform(0.2, 0.8)) * W / 7
        base = 640 - B.periodic(x, [(40, 3, 0.3, 1.5), (20, 7, 0.6, 1.0)]) + 6
        for xx in B.wrap_xs(x, 260):
            dead_pine(svg, g.Rng(i * 7 + 3), xx, base, r.uniform(260, 420), tone)
    return svg


def blowing_snow():
    svg = B.mist()
    r = g.Rng(191)
    for _ in range(160):
        x, y = r.uniform(0, W), r.uniform(0, H)
        rad = r.uniform(1.5, 4.0)
        streak = r.uniform(6, 18)
        for xx in B.wrap_xs(x, streak + rad):
            svg.line((xx, y), (xx - streak, y - streak * 0.25), SNOW, rad, opacity=round(r.uniform(0.35, 0.8), 2))
    for _ in range(25):
        x, y = r.uniform(0, W), r.uniform(300, 700)
        for xx in B.wrap_xs(x, 4):
            svg.circle((xx, y), r.uniform(1.2, 2.4), EMBER, opacity=0.6)
    return svg


def build():
    with summit_palette():
        yield "level/summit/tiles_summit", tiles.tileset()
        yield "level/summit/tiles_summit.json", tiles.tileset_json()
        yield "level/summit/bg_summit_0_sky", storm_sky()
        yield "level/summit/bg_summit_1_ranges", B.mountains()
        yield "level/summit/bg_summit_2_peaks", peaks()
        yield "level/summit/bg_summit_3_ruins", shrine_ruins()
        yield "level/summit/bg_summit_4_pines", ridge_pines()
        yield "level/summit/bg_summit_5_snow", blowing_snow()
