"""Scenery that the decoration components move, for every chapter: the snowflake and the clumps
of the mountain snowfall, a bamboo leaf for the grove's falling leaves, a brass prayer wheel (turned
about the view axis), a paper pinwheel on its stick and a hanging paper lantern (turned about its
cord by squeezing its width). All are centred unless a function says otherwise.
"""

import math

import geom as g
import palette as P
from svg import Path, Svg

SNOW = P.Tone("#f4f8fd", "#c3d2e6", "#ffffff")
PRAYER = P.Tone("#c8402f", "#8e2a22", "#f0735a")
BRASS = P.Tone("#d0a044", "#94702c", "#f6d78a")
LEAF = P.Tone("#7fb86a", "#4f8a4a", "#b6e08e")


def snowflake():
    """A soft six-armed flake, white for tinting by the snow particles."""
    svg = Svg(32, 32)
    c = (16.0, 16.0)
    glow = svg.radial(16, 16, 15, [(0, P.WHITE, 0.7), (0.5, P.WHITE, 0.25), (1, P.WHITE, 0)])
    svg.circle(c, 15, glow)
    for k in range(6):
        a = k * 60
        tip = g.polar(c, 11, a)
        svg.line(c, tip, P.WHITE, 2.0)
        for side in (-1, 1):
            mid = g.polar(c, 6.5, a)
            svg.line(mid, g.polar(mid, 3.5, a + side * 45), P.WHITE, 1.4)
    svg.circle(c, 2.5, P.WHITE)
    return svg


def snow_clump():
    """A big wind-blown clump of flakes for the gusts that travel with the hero."""
    svg = Svg(48, 48)
    r = g.Rng(7)
    for _ in range(7):
        x, y = r.uniform(12, 36), r.uniform(12, 36)
        rad = r.uniform(3, 7)
        svg.circle((x, y), rad, P.WHITE, opacity=round(r.uniform(0.5, 0.9), 2))
    return svg


def prayer_wheel():
    """A brass prayer wheel on a post, drawn as the drum's face: turned about the view axis it spins."""
    svg = Svg(120, 120)
    c = (60.0, 60.0)
    svg.circle(c, 56, P.INK)
    svg.circle(c, 53, BRASS.shadow)
    svg.circle(c, 47, BRASS.base)
    for k in range(8):
        a = k * 45
        svg.line(g.polar(c, 12, a), g.polar(c, 46, a), BRASS.shadow, 4)
        svg.circle(g.polar(c, 36, a + 22.5), 5, PRAYER.base)
    svg.circle(c, 16, PRAYER.shadow)
    svg.circle(c, 11, BRASS.light)
    svg.circle((48, 46), 8, P.WHITE, opacity=0.35)
    return svg


def pinwheel():
    """A paper pinwheel of four red and white vanes round a pin: it spins on its own centre."""
    svg = Svg(100, 100)
    c = (50.0, 50.0)
    for k in range(4):
        a = k * 90
        tip = g.polar(c, 46, a)
        side = g.polar(c, 30, a + 55)
        tone = PRAYER if k % 2 == 0 else P.Tone(SNOW.base, SNOW.shadow, SNOW.light)
        svg.path(Path().poly([c, tip, side]), P.INK)
        svg.path(Path().poly([g.lerp(c, tip, 0.05), g.lerp(tip, c, 0.05), g.lerp(side, c, 0.08)]), tone.base)
        svg.path(Path().poly([c, g.lerp(tip, c, 0.1), g.lerp(c, side, 0.5)]), tone.shadow, opacity=0.6)
    svg.circle(c, 6, P.INK)
    svg.circle(c, 4, BRASS.light)
    return svg


def pinwheel_post():
    """The stick the pinwheel turns on, its top at the sprite's top centre."""
    svg = Svg(20, 160)
    svg.rect(6, 0, 8, 160, P.INK)
    svg.rect(8, 2, 4, 156, P.WOOD.base)
    return svg


def lantern():
    """A paper lantern hanging from its cord, which leaves the sprite at the top centre."""
    svg = Svg(80, 140)
    svg.line((40, 0), (40, 30), P.INK, 3)
    svg.rect(26, 28, 28, 10, P.INK)
    svg.rect(28, 30, 24, 6, P.WOOD_DARK.base)
    body = svg.radial(36, 76, 40, [(0, "#ffe2a0"), (0.6, "#f39a4a"), (1, "#c4502e")])
    svg.ellipse((40, 78), 30, 40, P.INK)
    svg.ellipse((40, 78), 27, 37, body)
    for dy in (-22, -8, 6, 20):
        w = 27 * math.sqrt(max(0.0, 1 - (dy / 37) ** 2))
        svg.line((40 - w, 78 + dy), (40 + w, 78 + dy), "#b5482a", 1.5, opacity=0.7)
    svg.rect(28, 116, 24, 8, P.INK)
    svg.line((40, 124), (40, 138), PRAYER.base, 3)
    glow = svg.radial(40, 78, 40, [(0, "#fff1c0", 0.5), (1, "#fff1c0", 0)])
    svg.circle((40, 78), 40, glow)
    return svg


def leaf():
    """A slim bamboo leaf along x, white-veined, for the falling-leaf particles."""
    svg = Svg(48, 24)
    d = Path().M((3, 12)).Q((20, 2), (45, 11)).Q((20, 22), (3, 12)).Z()
    svg.path(d, P.INK)
    d = Path().M((6, 12)).Q((20, 5), (41, 11)).Q((20, 19), (6, 12)).Z()
    svg.path(d, LEAF.base)
    svg.path(Path().M((8, 12)).Q((22, 8), (40, 11)).Q((22, 11), (8, 12)).Z(), LEAF.light, opacity=0.7)
    svg.line((6, 12), (40, 11), LEAF.shadow, 1.2)
    return svg


def build():
    yield "fx/snowflake", snowflake()
    yield "fx/snow_clump", snow_clump()
    yield "fx/leaf", leaf()
    yield "props/prayer_wheel", prayer_wheel()
    yield "props/pinwheel", pinwheel()
    yield "props/pinwheel_post", pinwheel_post()
    yield "props/lantern", lantern()
