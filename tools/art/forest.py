"""Chapter 2 "Rung", an old cedar forest under a blue-green moon: its palette, its tileset (the
chapter 1 tile shapes painted in the forest's colours: moss over dark loam, bark-brown poles) and its
six parallax layers (sky, hills, far, mid and near trunks, mist with fireflies).

The chapter 1 painters read the palette when they draw, so `forest_palette()` swaps the colours
for the duration of a `with` block, as `palette.tinted` does for the hero.
"""

import math

import backgrounds as B
import geom as g
import palette as P
import tiles
from svg import Path, Svg

W, H = B.W, B.H

FOREST = {
    "SKY": ["#0b1a26", "#123044", "#1b4a58", "#2c6468", "#4f8c7e", "#8cbf9a"],
    "MOON": P.Tone("#eef6e2", "#cfdcc4", "#ffffff"),
    "MOON_GLOW": "#d2eccc",
    "CLOUD": P.Tone("#4f8580", "#34595e", "#84b3a8"),
    "MOUNTAIN_FAR": "#3a6468",
    "MOUNTAIN_NEAR": "#284a50",
    "MOUNTAIN_MIST": "#86b8a2",
    "MIST": "#c8e4d2",
    "BAMBOO_FAR": P.Tone("#4a7474", "#3e6466", "#648e8c"),
    "BAMBOO_MID": P.Tone("#46382f", "#342a24", "#6a5646"),
    "BAMBOO_MID_LEAF": P.Tone("#2c5638", "#21432b", "#4a7c4c"),
    "BAMBOO_NEAR": P.Tone("#1f1815", "#140e0c", "#3a2d26"),
    "BAMBOO_NEAR_LEAF": P.Tone("#163220", "#0d2215", "#2a5234"),
    "RIM": "#9adcc4",
    "GRASS": P.Tone("#3d8538", "#285e26", "#78c066"),
    "EARTH": P.Tone("#463224", "#32231a", "#664834"),
    "PEBBLE": P.Tone("#6a5748", "#524238", "#8c7764"),
    "ROOT": "#785034",
    "STONE": P.Tone("#5c6a66", "#44504c", "#84928c"),
    "MOSS": P.Tone("#56963f", "#3b702e", "#88c46e"),
    "BAMBOO": P.Tone("#6c4c34", "#4d3525", "#92694a"),
    "BAMBOO_CUT": "#d6b486",
}
FIREFLY = "#e8ff9a"


def forest_palette():
    return P.swapped(FOREST)


def trunk_layer(seed, count, widths, tops, tones, leaf_tones, fade, leaf_scale, rim=None):
    """Straight trunks without bamboo nodes, with drooping boughs of needles."""
    return B.bamboo_layer(seed, count, widths, tops, tones, leaf_tones, fade, leaf_scale, 0.9, rim=rim, lean=1.5,
                          node_gap=(160, 260))


def fireflies(svg, seed, count):
    r = g.Rng(seed)
    for _ in range(count):
        x, y = r.uniform(0, W), r.uniform(300, 690)
        rad = r.uniform(1.5, 3.0)
        for xx in B.wrap_xs(x, 14):
            glow = svg.radial(xx, y, rad * 5, [(0, FIREFLY, 0.55), (1, FIREFLY, 0)])
            svg.circle((xx, y), rad * 5, glow)
            svg.circle((xx, y), rad, FIREFLY, opacity=0.9)


def mist_with_fireflies():
    svg = B.mist()
    fireflies(svg, 77, 40)
    return svg


def hills():
    svg = B.mountains()
    # a line of distant treetops along the near ridge
    r = g.Rng(91)
    for i in range(70):
        x = (i + r.uniform(0.1, 0.9)) * W / 70
        base = 560 - B.periodic(x, B.NEAR_RIDGE) + 10
        h = r.uniform(40, 90)
        for xx in B.wrap_xs(x, 20):
            svg.path(Path().poly([(xx - 14, base), (xx, base - h), (xx + 14, base)]), P.MOUNTAIN_NEAR, opacity=0.9)
    return svg


def build():
    with forest_palette():
        yield "level/rung/tiles_rung", tiles.tileset()
        yield "level/rung/tiles_rung.json", tiles.tileset_json()
        yield "level/rung/bg_rung_0_sky", B.sky()
        yield "level/rung/bg_rung_1_hills", hills()
        yield "level/rung/bg_rung_2_far_trees", trunk_layer(23, 26, (22, 40), (-40, 60), P.BAMBOO_FAR, P.BAMBOO_FAR,
                                                             0.55, 0.7)
        yield "level/rung/bg_rung_3_mid_trees", trunk_layer(35, 9, (60, 90), (-40, -10), P.BAMBOO_MID,
                                                            P.BAMBOO_MID_LEAF, 0.4, 1.2)
        yield "level/rung/bg_rung_4_near_trees", trunk_layer(49, 5, (130, 180), (-60, -30), P.BAMBOO_NEAR,
                                                             P.BAMBOO_NEAR_LEAF, 0.2, 1.9, rim=P.RIM)
        yield "level/rung/bg_rung_5_mist", mist_with_fireflies()
