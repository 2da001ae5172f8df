"""Menu art: the title picture, the level board's five chapter backgrounds, the costume previews,
and the board's small pieces (lock, selection glow, upgrade nodes, panel frame), and the sprite
buttons' glyphs: the numbered board's star rows and the quit and rating prompt's icons.

Backgrounds are 1280x720 (the UI's reference resolution). Each chapter keeps the game's look: a
graded sky with a moon or sun, two misty ridges and a near silhouette layer (bamboo for the grove,
pines for the forest, snowy peaks for the mountains, the fortress for the final level, a storm over
the boss's pagoda). Costume previews draw Oruku in his idle pose with each costume's cloth and
headband colours.
"""

import math

import backgrounds as B
import geom as g
import palette as P
import rig
from rig import Limb, Pose
from svg import Path, Svg, scale, translate

W, H = 1280, 720


def periodic(x, terms):
    """Ridge profile periodic over the menu width."""
    return B.periodic(x, terms, W)


def sky(svg, colours, stars=60, seed=3):
    n = len(colours) - 1
    svg.rect(0, 0, W, H, svg.linear(0, 0, 0, H, [(i / n, c) for i, c in enumerate(colours)]))
    r = g.Rng(seed)
    for _ in range(stars):
        x, y = r.uniform(0, W), r.uniform(6, 300)
        svg.circle((x, y), r.uniform(0.8, 2.0), P.WHITE, opacity=round(r.uniform(0.25, 0.8) * (1 - y / 360), 2))


def orb(svg, c, radius, tone, glow):
    halo = svg.radial(c[0], c[1], radius * 3.2, [(0, glow, 0.5), (0.35, glow, 0.2), (1, glow, 0)])
    svg.circle(c, radius * 3.2, halo)
    body = svg.radial(c[0] - radius * 0.25, c[1] - radius * 0.25, radius * 1.25,
                      [(0, tone.light), (0.7, tone.base), (1, tone.shadow)])
    svg.circle(c, radius, body)


def ridge(svg, base, terms, top, low, y_top, rim=None):
    pts = [(x, base - periodic(x, terms)) for x in range(0, W + 1, 8)]
    fill = svg.linear(0, y_top, 0, H, [(0, top), (0.6, P.mix(top, low, 0.5)), (1, low)])
    svg.path(Path().poly(pts + [(W, H), (0, H)]), fill)
    if rim:
        svg.polyline(pts, rim, 3.0, opacity=0.35)
    return pts


def haze(svg, y0, y1, colour, opacity):
    svg.rect(0, y0, W, y1 - y0, svg.linear(0, y0, 0, y1, [(0, colour, 0), (1, colour, opacity)]))


FAR = [(120, 2, 0.1, 2.5), (70, 4, 0.37, 3.0), (40, 9, 0.2, 2.0)]
NEAR = [(100, 3, 0.55, 2.5), (55, 6, 0.15, 2.2), (25, 11, 0.8, 2.0)]


def pine(svg, x, base, height, tone, rim=None):
    """A layered conifer: stacked tiers narrowing to the top, a short trunk."""
    svg.rect(x - height * 0.03, base - height * 0.12, height * 0.06, height * 0.14, P.WOOD_DARK.shadow)
    tiers = 4
    for k in range(tiers):
        t0 = k / tiers
        yb = base - height * (0.1 + 0.8 * t0)
        yt = yb - height * 0.38
        half = height * 0.3 * (1 - 0.6 * t0)
        svg.path(Path().poly([(x - half, yb), (x, yt), (x + half, yb)]), tone.base, P.INK, 2.0, join="round")
        svg.path(Path().poly([(x, yt), (x + half, yb), (x + half * 0.4, yb)]), tone.shadow)
        if rim:
            svg.line((x - half * 0.95, yb - 1), (x - 2, yt + 3), rim, 2.0, opacity=0.5)


def bamboo_row(svg, seed, count, tone, leaf, base=H):
    r = g.Rng(seed)
    for _ in range(count):
        x = r.uniform(0, W)
        w = r.uniform(14, 26)
        top = r.uniform(-40, 160)
        lean = r.uniform(-10, 10)
        svg.path(Path().poly([(x - w / 2, base), (x - w / 2 + lean, top), (x + w / 2 + lean, top), (x + w / 2, base)]),
                 tone.base, P.INK, 2.0)
        for y in range(int(top) + 60, base, 90):
            svg.line((x - w / 2 + lean * (1 - (y - top) / (base - top)), y), (x + w / 2 + lean * (1 - (y - top) / (base - top)), y),
                     tone.shadow, 3.0)
        for k in range(3):
            ly = top + 40 + k * 70
            ang = r.uniform(150, 210) if k % 2 else r.uniform(-30, 30)
            tip = g.add((x + lean * 0.5, ly), g.polar((0, 0), 60, ang))
            svg.path(Path().M((x, ly)).Q(g.add(g.lerp((x, ly), tip, 0.5), (0, -12)), tip).Q(g.add(g.lerp((x, ly), tip, 0.5), (0, 10)), (x, ly)).Z(),
                     leaf.base, P.INK, 1.5)


def snow_peaks(svg, base, tone, snow):
    peaks = [(160, 300), (420, 220), (700, 260), (980, 190), (1180, 280)]
    for x, top in peaks:
        half = (base - top) * 0.9
        svg.path(Path().poly([(x - half, base), (x, top), (x + half, base)]), tone.base, P.INK, 2.5, join="round")
        svg.path(Path().poly([(x, top), (x + half, base), (x + half * 0.3, base)]), tone.shadow)
        cap = (base - top) * 0.28
        svg.path(Path().poly([(x - half * 0.28, top + cap), (x, top), (x + half * 0.28, top + cap),
                              (x + half * 0.1, top + cap * 0.8), (x - half * 0.05, top + cap * 1.1),
                              (x - half * 0.15, top + cap * 0.85)]), snow.base, P.INK, 1.5, join="round")


def pagoda(svg, cx, base, width, tiers, wall, roof, glow=None):
    """A stacked tower: each tier a wall block under a curved roof that overhangs it."""
    y = base
    w = width
    for k in range(tiers):
        h = width * 0.32
        svg.rect(cx - w * 0.36, y - h, w * 0.72, h, wall.base, P.INK, 2.0)
        if glow:
            for wx in (-0.18, 0.0, 0.18):
                svg.rect(cx + w * wx - 6, y - h * 0.7, 12, h * 0.4, glow, opacity=0.85)
        y -= h
        rh = width * 0.12
        svg.path(Path().M((cx - w * 0.62, y + 4)).Q((cx - w * 0.4, y - rh * 0.2), (cx - w * 0.3, y - rh))
                 .L((cx + w * 0.3, y - rh)).Q((cx + w * 0.4, y - rh * 0.2), (cx + w * 0.62, y + 4)).Z(),
                 roof.base, P.INK, 2.0, join="round")
        y -= rh
        w *= 0.78
    svg.line((cx, y), (cx, y - width * 0.3), P.INK, 4.0)


def board_truc():
    svg = Svg(W, H)
    sky(svg, P.SKY, seed=5)
    orb(svg, (980, 170), 70, P.MOON, P.MOON_GLOW)
    ridge(svg, 440, FAR, P.MOUNTAIN_FAR, P.MOUNTAIN_MIST, 200, P.CLOUD.light)
    haze(svg, 360, 520, P.MIST, 0.4)
    ridge(svg, 540, NEAR, P.MOUNTAIN_NEAR, P.MOUNTAIN_MIST, 320, P.RIM)
    bamboo_row(svg, 11, 9, P.BAMBOO_MID, P.BAMBOO_MID_LEAF)
    haze(svg, 560, H, P.MIST, 0.6)
    return svg


FOREST_SKY = ["#0f2a2a", "#1d4a43", "#3d7a5e", "#87b07a", "#e3d79a"]
FOREST_FAR = "#4f7f6a"
FOREST_NEAR = "#2c5647"
FOREST_MIST = "#c9dcb3"
PINE = P.Tone("#1f4a3a", "#143228", "#3a6e55")


def board_rung():
    svg = Svg(W, H)
    sky(svg, FOREST_SKY, stars=30, seed=7)
    orb(svg, (300, 200), 60, P.Tone("#fff6d0", "#f2dc9a", "#ffffff"), "#fff0b8")
    ridge(svg, 450, FAR, FOREST_FAR, FOREST_MIST, 220, "#e9f0c0")
    haze(svg, 380, 540, FOREST_MIST, 0.35)
    ridge(svg, 560, NEAR, FOREST_NEAR, FOREST_MIST, 340)
    r = g.Rng(13)
    for _ in range(18):
        pine(svg, r.uniform(0, W), H + 10, r.uniform(220, 360), PINE, "#cfe6a0")
    haze(svg, 600, H, FOREST_MIST, 0.5)
    return svg


PEAK_SKY = ["#0b1230", "#22306a", "#4c64a8", "#9ab4dc", "#e6eef8"]
PEAK = P.Tone("#5a6a94", "#3d4a70", "#8494be")
SNOW = P.Tone("#f4f8ff", "#c8d4ea", "#ffffff")


def board_nui():
    svg = Svg(W, H)
    sky(svg, PEAK_SKY, stars=90, seed=9)
    orb(svg, (1050, 150), 55, P.MOON, "#dfe8ff")
    ridge(svg, 470, FAR, "#7e8fbc", "#dfe6f6", 220, "#ffffff")
    snow_peaks(svg, 600, PEAK, SNOW)
    haze(svg, 520, H, "#e6eef8", 0.75)
    return svg


FORT_SKY = ["#1a0c1e", "#40172c", "#7a2434", "#c4463a", "#f2a05a"]
FORT = P.Tone("#3a2630", "#24161e", "#5a3c48")
FORT_ROOF = P.Tone("#1c1218", "#100a0e", "#3a2a34")


def board_fin():
    svg = Svg(W, H)
    sky(svg, FORT_SKY, stars=20, seed=15)
    orb(svg, (640, 420), 110, P.Tone("#ffb35a", "#e2602e", "#ffe3a0"), "#ff9a5a")
    ridge(svg, 520, FAR, "#5a2a3a", "#d87a5a", 300, "#ffb080")
    pagoda(svg, 640, 640, 260, 4, FORT, FORT_ROOF, "#ffcf6a")
    svg.rect(0, 630, W, H - 630, FORT.shadow)
    for x in range(0, W, 60):
        svg.rect(x + 8, 610, 40, 24, FORT.base, P.INK, 2.0)
    return svg


STORM_SKY = ["#05030a", "#1a0a24", "#3a1040", "#6a1a3a", "#9a2a2a"]


def board_boss():
    svg = Svg(W, H)
    sky(svg, STORM_SKY, stars=0)
    r = g.Rng(21)
    for _ in range(10):
        c = (r.uniform(0, W), r.uniform(40, 260))
        svg.ellipse(c, r.uniform(160, 320), r.uniform(30, 60), "#2a1430", opacity=0.7)
    # lightning forks
    for x0 in (260, 1010):
        pts = [(x0, 0)]
        for k in range(1, 8):
            pts.append((pts[-1][0] + r.uniform(-40, 40), k * 55))
        svg.polyline(pts, P.ELECTRIC.light, 5.0, opacity=0.85)
        svg.polyline(pts, P.ELECTRIC.base, 12.0, opacity=0.25)
    ridge(svg, 560, NEAR, "#2a0e1a", "#6a1a2a", 360, "#ff5a3a")
    pagoda(svg, 640, 660, 300, 5, P.Tone("#2a1620", "#180c12", "#44283a"), FORT_ROOF, "#ff4a3a")
    fire = svg.linear(0, 600, 0, H, [(0, P.FIRE.base, 0), (1, P.FIRE.shadow, 0.7)])
    svg.rect(0, 600, W, H - 600, fire)
    return svg


def raven(svg, c, span, angle=0.0):
    """A raven in flight: body, head, two swept wings."""
    with svg.group(f"translate({c[0]},{c[1]}) rotate({angle})"):
        s = span / 2
        wing = Path().M((0, 0)).Q((-s * 0.5, -s * 0.55), (-s, -s * 0.2)).Q((-s * 0.6, -s * 0.1), (-s * 0.7, s * 0.05)) \
            .Q((-s * 0.35, -s * 0.05), (0, s * 0.12)).Z()
        svg.path(wing, "#120e1c", P.INK, 2.0)
        wing2 = Path().M((0, 0)).Q((s * 0.5, -s * 0.6), (s, -s * 0.35)).Q((s * 0.65, -s * 0.15), (s * 0.72, 0)) \
            .Q((s * 0.35, -s * 0.02), (0, s * 0.12)).Z()
        svg.path(wing2, "#1a1428", P.INK, 2.0)
        svg.ellipse((0, s * 0.05), s * 0.22, s * 0.09, "#120e1c", P.INK, 2.0)
        svg.circle((s * 0.24, -s * 0.02), s * 0.07, "#120e1c", P.INK, 2.0)
        svg.path(Path().poly([(s * 0.3, -s * 0.03), (s * 0.42, 0), (s * 0.3, s * 0.03)]), P.GOLD.base)


IDLE = Pose(near_leg=Limb(14, -16, 4), far_leg=Limb(-12, -8, 2), near_arm=Limb(18, 52), far_arm=Limb(-12, 38),
            lean=4, head=-2, lift=0, breath=0.5, wind=(-0.8, 0.1), flutter=1.0, phase=0.3)


def title():
    svg = Svg(W, H)
    sky(svg, ["#0a0716", "#1c1238", "#3a1f5a", "#7a3a6a", "#d5607a"], stars=120, seed=17)
    orb(svg, (900, 250), 150, P.MOON, P.MOON_GLOW)
    raven(svg, (880, 230), 220, -8)
    raven(svg, (1120, 120), 90, 10)
    raven(svg, (700, 110), 60, -14)
    ridge(svg, 520, FAR, "#3a2a5a", "#8a4a7a", 300, P.RIM)
    ridge(svg, 610, NEAR, "#1a1230", "#3a2040", 420)
    # the cliff Oruku stands on
    cliff = Path().M((0, H)).L((0, 560)).Q((150, 540), (330, 556)).L((400, 600)).L((430, H)).Z()
    svg.path(cliff, "#120c1e", P.INK, 3.0)
    with svg.group(translate(60, 200) + " " + scale(1.8)):
        rig.draw_figure(svg, IDLE)
    return svg


# -- costumes: (item name, cloth, far cloth, wraps, headband) ------------------------------------------
COSTUMES = [
    ("NINJA1", None),
    ("NINJA2", {"CLOTH": P.Tone("#aeb6c8", "#7c8498", "#dfe4ee"), "CLOTH_FAR": P.Tone("#7c8498", "#5a6072", "#9aa2b4"),
                "WRAP": P.Tone("#8c93a6", "#62687a", "#b6bccc"), "SCARF": P.Tone("#3a6ad8", "#24449a", "#7aa2ff")}),
    ("NINJA3", {"CLOTH": P.Tone("#3e2a4e", "#281a34", "#5e4474"), "CLOTH_FAR": P.Tone("#281a34", "#1a1022", "#3e2a4e"),
                "WRAP": P.Tone("#4a3a5a", "#30243e", "#6c5a80"), "SCARF": P.Tone("#8fd63a", "#5a9a22", "#c4f07a")}),
    ("NINJA4", {"CLOTH": P.Tone("#6a3a24", "#4a2616", "#8e5634"), "CLOTH_FAR": P.Tone("#4a2616", "#32180c", "#6a3a24"),
                "WRAP": P.Tone("#7a5a3a", "#563e26", "#a07a52"), "SCARF": P.Tone("#f2c043", "#b8861e", "#fff0a0")}),
    ("NINJA5", {"CLOTH": P.Tone("#e8e4f2", "#b8b2ca", "#ffffff"), "CLOTH_FAR": P.Tone("#b8b2ca", "#8e88a2", "#d4d0e2"),
                "WRAP": P.Tone("#c8c2d8", "#9c96b0", "#ecebf4"), "SCARF": P.Tone("#5fc2ff", "#2f86e0", "#d8f3ff")}),
]


def costume(tones):
    svg = Svg(200, 200)
    if tones:
        with P.tinted(P.WHITE, 0.0, tones=tones):
            rig.draw_figure(svg, IDLE)
    else:
        rig.draw_figure(svg, IDLE)
    return svg


# -- small pieces ------------------------------------------------------------------------------------
def lock():
    svg = Svg(64, 64)
    svg.path(Path().M((20, 30)).L((20, 22)).A(12, 12, 0, 0, 1, (44, 22)).L((44, 30)), None, P.INK, 9.0)
    svg.path(Path().M((20, 30)).L((20, 22)).A(12, 12, 0, 0, 1, (44, 22)).L((44, 30)), None, P.STEEL.shadow, 5.0)
    svg.rect(12, 28, 40, 30, P.GOLD.base, P.INK, 3.0, rx=6)
    svg.rect(15, 31, 34, 6, P.GOLD.light, opacity=0.6, rx=3)
    svg.circle((32, 41), 4.5, P.INK)
    svg.rect(30, 42, 4, 9, P.INK)
    return svg


def glow():
    svg = Svg(160, 160)
    halo = svg.radial(80, 80, 80, [(0, P.GOLD.light, 0), (0.6, P.GOLD.light, 0.15), (0.8, P.GOLD.base, 0.7), (1, P.GOLD.base, 0)])
    svg.circle((80, 80), 80, halo)
    return svg


def level_button():
    svg = Svg(120, 120)
    body = svg.radial(60, 46, 70, [(0, P.UI_PANEL.light), (0.7, P.UI_PANEL.base), (1, P.UI_PANEL.shadow)])
    svg.rect(6, 6, 108, 108, body, P.INK, 4.0, rx=18)
    svg.rect(12, 12, 96, 96, None, P.GOLD.base, 2.5, rx=14, opacity=0.8)
    return svg


def node(lit):
    svg = Svg(120, 120)
    c = (60.0, 60.0)
    tone = P.GOLD if lit else P.UI_PANEL
    ring = svg.radial(60, 50, 60, [(0, tone.light), (0.75, tone.base), (1, tone.shadow)])
    svg.circle(c, 54, ring, P.INK, 4.0)
    svg.circle(c, 42, P.UI_PANEL.shadow, P.INK, 2.5)
    return svg


def panel():
    svg = Svg(400, 300)
    body = svg.linear(0, 0, 0, 300, [(0, P.UI_PANEL.light), (0.15, P.UI_PANEL.base), (1, P.UI_PANEL.shadow)])
    svg.rect(4, 4, 392, 292, body, P.INK, 5.0, rx=22)
    svg.rect(14, 14, 372, 272, None, P.GOLD.base, 3.0, rx=16, opacity=0.75)
    for x, y in ((26, 26), (374, 26), (26, 274), (374, 274)):
        svg.circle((x, y), 5, P.GOLD.base, P.INK, 1.5)
    return svg


def icon_gear():
    svg = Svg(96, 96)
    c = (48.0, 48.0)
    teeth = []
    for k in range(16):
        a = k * 22.5
        r = 40 if k % 2 == 0 else 31
        teeth += [g.polar(c, r, a - 7), g.polar(c, r, a + 7)]
    svg.path(Path().poly(teeth), P.STEEL.base, P.INK, 3.0, join="round")
    svg.circle(c, 22, P.STEEL.shadow, P.INK, 2.5)
    svg.circle(c, 11, P.UI_PANEL.shadow, P.INK, 2.5)
    return svg


def icon_video():
    svg = Svg(96, 96)
    svg.rect(8, 22, 60, 52, P.SCARF.base, P.INK, 3.0, rx=8)
    svg.path(Path().poly([(68, 40), (90, 26), (90, 70), (68, 56)]), P.SCARF.shadow, P.INK, 3.0, join="round")
    svg.path(Path().poly([(30, 34), (50, 48), (30, 62)]), P.WHITE, P.INK, 2.0, join="round")
    return svg


# -- the sprite buttons' glyphs ----------------------------------------------------------------------
def star_points(c, outer, inner):
    return [g.polar(c, outer if k % 2 == 0 else inner, k * 36 - 90) for k in range(10)]


def star_shape(svg, c, outer, lit):
    tone = P.GOLD if lit else P.UI_PANEL
    fill = svg.radial(c[0], c[1] - outer * 0.3, outer * 1.2, [(0, tone.light), (0.6, tone.base), (1, tone.shadow)])
    svg.path(Path().poly(star_points(c, outer, outer * 0.45)), fill, P.INK, 3.0, join="round")
    if lit:
        svg.path(Path().poly(star_points((c[0], c[1] - outer * 0.12), outer * 0.45, outer * 0.2)), P.GOLD.light,
                 opacity=0.7)


def stars(n):
    """120x48: the three stars under a numbered board button, the first n lit."""
    svg = Svg(120, 48)
    for k in range(3):
        star_shape(svg, (22.0 + 38 * k, 26.0), 18, k < n)
    return svg


def icon_star():
    svg = Svg(96, 96)
    star_shape(svg, (48.0, 50.0), 42, True)
    return svg


def icon_cross():
    svg = Svg(96, 96)
    for a, b in (((24, 24), (72, 72)), ((72, 24), (24, 72))):
        svg.line(a, b, P.INK, 20.0)
        svg.line(a, b, P.SCARF.base, 13.0)
    svg.line((27, 27), (45, 45), P.SCARF.light, 4.0, opacity=0.7)
    return svg


def icon_clock():
    svg = Svg(96, 96)
    c = (48.0, 50.0)
    face = svg.radial(44, 42, 44, [(0, P.STEEL.light), (0.7, P.STEEL.base), (1, P.STEEL.shadow)])
    svg.circle(c, 38, face, P.INK, 4.0)
    for k in range(12):
        svg.line(g.polar(c, 30, k * 30), g.polar(c, 35 if k % 3 else 26, k * 30), P.INK, 3.0)
    svg.line(c, (48, 26), P.INK, 5.0)
    svg.line(c, (64, 58), P.INK, 5.0)
    svg.circle(c, 5, P.SCARF.base, P.INK, 2.0)
    return svg


def icon_board():
    """The numbered board's button on the main menu: a three-by-three grid of level tiles."""
    svg = Svg(96, 96)
    for row in range(3):
        for col in range(3):
            x, y = 10 + col * 27, 10 + row * 27
            lit = row * 3 + col < 5
            svg.rect(x, y, 22, 22, P.GOLD.base if lit else P.STEEL.shadow, P.INK, 2.5, rx=5)
            svg.rect(x + 3, y + 3, 16, 5, P.GOLD.light if lit else P.STEEL.base, opacity=0.7, rx=2)
    return svg


def icon_home():
    """Back to the main menu: a small house with a curved roof, in the glyphs' white."""
    svg = Svg(96, 96)
    roof = Path().M((10, 46)).Q((30, 40), (48, 14)).Q((66, 40), (86, 46)).Z()
    svg.path(roof, P.WHITE, P.INK, 3.0, join="round")
    svg.rect(22, 46, 52, 38, P.WHITE, P.INK, 3.0)
    svg.rect(40, 60, 16, 24, P.UI_PANEL.base, P.INK, 2.5, rx=3)
    return svg


def icon_quit():
    """A power sign: the ring broken at the top, the bar through the gap."""
    svg = Svg(96, 96)
    c = (48.0, 52.0)
    arc = [g.polar(c, 32, a) for a in range(-50, 231, 8)]
    for tone, width in ((P.INK, 16.0), (P.SCARF.base, 9.0)):
        svg.polyline(arc, tone, width)
        svg.line((48, 14), (48, 50), tone, width)
    svg.polyline(arc[2:9], P.SCARF.light, 3.0, opacity=0.6)
    return svg


def build():
    yield "ui/menu/title", title()
    for name, fn in (("truc", board_truc), ("rung", board_rung), ("nui", board_nui), ("fin", board_fin),
                     ("boss", board_boss)):
        yield f"ui/menu/board_{name}", fn()
    for name, tones in COSTUMES:
        yield f"ui/menu/costume_{name}", costume(tones)
    yield "ui/menu/lock", lock()
    yield "ui/menu/glow", glow()
    yield "ui/menu/level_button", level_button()
    yield "ui/menu/node", node(False)
    yield "ui/menu/node_lit", node(True)
    yield "ui/menu/panel", panel()
    yield "ui/menu/icon_gear", icon_gear()
    yield "ui/menu/icon_video", icon_video()
    for n in range(4):
        yield f"ui/menu/stars_{n}", stars(n)
    yield "ui/menu/icon_star", icon_star()
    yield "ui/menu/icon_cross", icon_cross()
    yield "ui/menu/icon_clock", icon_clock()
    yield "ui/menu/icon_quit", icon_quit()
    yield "ui/menu/icon_board", icon_board()
    yield "ui/menu/icon_home", icon_home()
