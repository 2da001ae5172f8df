"""Chapter 3 "Nui", the snowbound mountains at first light: its palette, its tileset (the chapter 1
tile shapes painted in snow over blue-grey rock, with weathered pine poles for the wall-jump walls),
and its six parallax layers (dawn sky, snow-capped peaks, far, mid and near pines, drifting snow
mist). The scenery that moves (snow, prayer wheels, pinwheels, lanterns) is in `scenery.py`.

Like `forest.forest_palette()`, `mountain_palette()` swaps the chapter colours for a `with` block so
that the chapter 1 painters draw the mountains.
"""

import math
import backgrounds as B
import geom as g
import palette as P
import tiles
from scenery import SNOW
from svg import Path, Svg

W, H = B.W, B.H

NUI = {
    "SKY": ["#19213f", "#2a3868", "#4b5d92", "#8294bf", "#c3c4de", "#f1dbe0"],
    "MOON": P.Tone("#fff4e6", "#f1dccb", "#ffffff"),
    "MOON_GLOW": "#fde6da",
    "CLOUD": P.Tone("#9aa4c6", "#6e789a", "#d2d8ec"),
    "MOUNTAIN_FAR": "#6d7ba8",
    "MOUNTAIN_NEAR": "#4b5786",
    "MOUNTAIN_MIST": "#cbd4ea",
    "MIST": "#eef2fa",
    "BAMBOO_FAR": P.Tone("#8090b6", "#6f7fa6", "#9eabcb"),
    "BAMBOO_MID": P.Tone("#4b4048", "#383038", "#6b5d64"),
    "BAMBOO_MID_LEAF": P.Tone("#2f505c", "#233e48", "#4f7682"),
    "BAMBOO_NEAR": P.Tone("#1c1922", "#110f16", "#35303c"),
    "BAMBOO_NEAR_LEAF": P.Tone("#18313c", "#0f232c", "#2c4d5a"),
    "RIM": "#dce8ff",
    "GRASS": P.Tone("#eef4fb", "#b7c9df", "#ffffff"),
    "EARTH": P.Tone("#4e5569", "#393f51", "#6d7589"),
    "PEBBLE": P.Tone("#777f94", "#5c6378", "#9ca4b8"),
    "ROOT": "#6b5b53",
    "STONE": P.Tone("#7b8599", "#5d667a", "#a4aec1"),
    "MOSS": P.Tone("#e7eff9", "#b5c5db", "#ffffff"),
    "BAMBOO": P.Tone("#6f5547", "#503c33", "#957565"),
    "BAMBOO_CUT": "#e2caa9",
}


def mountain_palette():
    return P.swapped(NUI)


# -- layer 1: snow-capped peaks ----------------------------------------------------------------------
FAR_PEAKS = [(210, 3, 0.12, 3.0), (120, 5, 0.41, 3.2), (60, 11, 0.23, 2.0), (22, 23, 0.63, 1.5)]
NEAR_PEAKS = [(150, 4, 0.58, 2.8), (80, 7, 0.18, 2.4), (38, 13, 0.83, 2.0), (14, 29, 0.33, 1.4)]


def snow_cap(svg, base, terms, line, depth):
    """White caps down from the ridge line: deeper on the high peaks, with a ragged lower edge."""
    top = [(x, base - B.periodic(x, terms)) for x in range(0, W + 1, 8)]
    peak = max(B.periodic(x, terms) for x in range(0, W + 1, 8))
    low = []
    for x, y in top:
        h = (base - y) / peak
        d = max(0.0, h - line) / (1 - line) * depth
        d *= 0.75 + 0.25 * math.sin(x * 0.09) * math.sin(x * 0.023 + 1.3)
        low.append((x, y + d))
    svg.path(Path().poly(top + list(reversed(low))), SNOW.base, opacity=0.95)
    # the shaded side of each cap, where the slope faces away from the dawn on the right
    shade = []
    for i, (x, y) in enumerate(top):
        nxt = top[min(i + 1, len(top) - 1)][1]
        shade.append((x, y if nxt < y else low[i][1]))
    svg.path(Path().poly(top + list(reversed(shade))), SNOW.shadow, opacity=0.7)
    svg.polyline(top, SNOW.light, 2.5, opacity=0.8)


def peaks():
    svg = Svg(W, H)
    B.ridge(svg, 480, FAR_PEAKS, P.MOUNTAIN_FAR, P.MOUNTAIN_MIST, 160, P.CLOUD.light)
    snow_cap(svg, 480, FAR_PEAKS, 0.45, 90)
    haze = svg.linear(0, 380, 0, 560, [(0, P.MIST, 0), (1, P.MIST, 0.5)])
    svg.rect(0, 380, W, 180, haze)
    B.ridge(svg, 580, NEAR_PEAKS, P.MOUNTAIN_NEAR, P.MOUNTAIN_MIST, 330, P.RIM)
    snow_cap(svg, 580, NEAR_PEAKS, 0.5, 70)
    low = svg.linear(0, 540, 0, H, [(0, P.MOUNTAIN_MIST, 0), (1, P.MOUNTAIN_MIST, 0.85)])
    svg.rect(0, 540, W, H - 540, low)
    return svg


# -- layers 2-4: pines -------------------------------------------------------------------------------
def pine(svg, r, x, base, height, width, tones, fade_fill, snow_op, rim=None):
    """A fir of stacked tiers with snow lying on each tier's upper edge."""
    trunk_w = width * 0.09
    svg.rect(x - trunk_w / 2, base - height * 0.25, trunk_w, height * 0.25 + 4, P.BAMBOO_MID.shadow)
    tiers = r.int(4, 7)
    for k in range(tiers):
        t = k / tiers
        y_bot = base - height * (0.12 + 0.8 * t)
        y_top = y_bot - height * 0.32
        half = width / 2 * (1 - 0.72 * t)
        droop = half * 0.18
        pts = [(x - half, y_bot), (x - half * 0.5, y_bot - droop), (x, y_top), (x + half * 0.5, y_bot - droop),
               (x + half, y_bot)]
        svg.path(Path().M(pts[0]).Q(pts[1], pts[2]).Q(pts[3], pts[4]).Q((x, y_bot - droop * 2.2), pts[0]).Z(),
                 fade_fill)
        svg.path(Path().poly([(x, y_top), (x + half, y_bot), (x + half * 0.2, y_bot - droop * 1.6)]), tones.shadow,
                 opacity=0.6)
        if snow_op:
            cap = [(x - half * 0.82, y_bot - droop * 0.9), (x - half * 0.4, y_bot - droop * 2.2), (x, y_top + 3),
                   (x + half * 0.45, y_bot - droop * 2.0), (x + half * 0.7, y_bot - droop * 1.3)]
            svg.path(Path().smooth(cap + [(x + half * 0.2, y_bot - droop * 2.6), (x - half * 0.3, y_bot - droop * 2.7)],
                                   True, 0.5), SNOW.base, opacity=snow_op)
        if rim:
            svg.line((x, y_top + 2), (x - half * 0.95, y_bot - 2), rim, max(1.5, width * 0.012), opacity=0.55)


def pine_layer(seed, count, heights, widths, base, tones, fade, snow_op, rim=None):
    svg = Svg(W, H)
    fill = svg.linear(0, 0, 0, H, [(0, tones.base), (0.6, tones.base), (1, P.mix(tones.base, P.MIST, fade))])
    r = g.Rng(seed)
    items = []
    for i in range(count):
        x = (i + r.uniform(0.1, 0.9)) * W / count
        items.append((x, r.uniform(*heights), r.uniform(*widths), r.uniform(-20, 20), r.next()))
    for x, h, w, dy, s in items:
        for xx in B.wrap_xs(x, w / 2 + 4):
            pine(svg, g.Rng(s), xx, base + dy, h, w, tones, fill, snow_op, rim)
    # a snowbank along the foot of the layer
    bank = [(x, base - 6 - B.periodic(x, [(18, 5, 0.2, 1.0), (10, 13, 0.7, 1.0)])) for x in range(0, W + 1, 16)]
    svg.path(Path().poly(bank + [(W, H), (0, H)]), P.mix(SNOW.shadow, P.MIST, fade))
    return svg


# -- layer 5: mist with drifting snow ----------------------------------------------------------------
def flakes(svg, seed, count, y0, y1, sizes):
    r = g.Rng(seed)
    for _ in range(count):
        x, y = r.uniform(0, W), r.uniform(y0, y1)
        rad = r.uniform(*sizes)
        for xx in B.wrap_xs(x, rad * 3):
            svg.circle((xx, y), rad * 2.4, SNOW.light, opacity=0.18)
            svg.circle((xx, y), rad, SNOW.light, opacity=0.85)


def snow_mist():
    svg = B.mist()
    flakes(svg, 83, 120, 20, 700, (1.5, 3.5))
    return svg


def build():
    with mountain_palette():
        yield "level/nui/tiles_nui", tiles.tileset()
        yield "level/nui/tiles_nui.json", tiles.tileset_json()
        yield "level/nui/bg_nui_0_sky", B.sky()
        yield "level/nui/bg_nui_1_peaks", peaks()
        yield "level/nui/bg_nui_2_far_pines", pine_layer(23, 34, (120, 200), (50, 80), 640, P.BAMBOO_FAR, 0.5, 0.6)
        yield "level/nui/bg_nui_3_mid_pines", pine_layer(35, 12, (320, 460), (130, 190), 700, P.BAMBOO_MID_LEAF,
                                                        0.35, 0.85)
        yield "level/nui/bg_nui_4_near_pines", pine_layer(49, 6, (640, 820), (260, 340), 740, P.BAMBOO_NEAR_LEAF,
                                                         0.15, 0.9, rim=P.RIM)
        yield "level/nui/bg_nui_5_snow_mist", snow_mist()
