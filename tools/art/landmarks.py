"""Level landmarks: the checkpoint stone lantern (dark and lit) and its taken-checkpoint banner, the
portal gate (stone arch, swirl, lightning), the boss arena gate with its portcullis, the finish stone
and the kill zone's editor marker."""

import math

import geom as g
import palette as P
from rig import shape
from svg import Path, Svg

# Lantern and banner colours: warm paper light inside, grey-violet stone outside.
LANTERN_STONE = P.STONE
LANTERN_GLOW = P.Tone("#ffcf6e", "#ff8f3a", "#fff6d2")
LANTERN_DARK = "#2a2336"
PORTAL = P.Tone("#7b4fe0", "#3b1f8a", "#c9a8ff")
PORTAL_CORE = "#e9dcff"
BOLT = P.Tone("#f4f0ff", "#9fb8ff", "#ffffff")
BOLT_GLOW = "#a9c4ff"
GATE_WOOD = P.Tone("#4a3326", "#2e1f17", "#6d4c39")
HAZARD = "#e2394a"


# -- checkpoint lantern ----------------------------------------------------------------------------
LANTERN_W, LANTERN_H = 100, 130


def checkpoint_lantern(frame):
    """100x130 stone lantern standing on y = 130. Frame 0 is dark; 1 and 2 are lit, the flame
    flickering between them."""
    svg = Svg(LANTERN_W, LANTERN_H)
    lit = frame > 0
    cx = 50.0
    if lit:
        r = 46 if frame == 1 else 42
        halo = svg.radial(cx, 60, r, [(0, LANTERN_GLOW.light, 0.85), (0.45, LANTERN_GLOW.base, 0.45),
                                      (1, LANTERN_GLOW.shadow, 0)])
        svg.circle((cx, 60), r, halo)
    # foot and pedestal
    shape(svg, Path().poly([(18, 128), (22, 116), (78, 116), (82, 128)]), LANTERN_STONE.base)
    svg.rect(24, 118, 52, 3, LANTERN_STONE.light)
    shape(svg, Path().poly([(38, 116), (40, 86), (60, 86), (62, 116)]), LANTERN_STONE.base)
    svg.path(Path().poly([(52, 88), (60, 88), (61, 114), (54, 114)]), LANTERN_STONE.shadow)
    svg.rect(41, 90, 3, 22, LANTERN_STONE.light)
    # platform under the firebox
    shape(svg, Path().poly([(24, 86), (28, 76), (72, 76), (76, 86)]), LANTERN_STONE.base)
    svg.rect(29, 78, 42, 3, LANTERN_STONE.light)
    # firebox with its window
    shape(svg, Path().poly([(32, 76), (32, 46), (68, 46), (68, 76)]), LANTERN_STONE.base)
    svg.path(Path().poly([(58, 48), (67, 48), (67, 75), (58, 75)]), LANTERN_STONE.shadow)
    window = Path().poly([(40, 72), (40, 54), (60, 54), (60, 72)])
    if lit:
        svg.path(window, LANTERN_GLOW.base, P.INK, 2.5)
        flame = 6 if frame == 1 else 4.5
        svg.path(Path().M((50, 70)).Q((43, 64), (50, 70 - flame * 2.4)).Q((57, 64), (50, 70)).Z(), LANTERN_GLOW.light)
        svg.circle((50, 66), 2.2, P.WHITE)
    else:
        svg.path(window, LANTERN_DARK, P.INK, 2.5)
        svg.path(Path().poly([(41, 55), (50, 55), (41, 64)]), P.STONE.shadow, opacity=0.6)
    svg.line((50, 54), (50, 72), P.INK, 2.0)
    # roof with upturned eaves
    roof = Path().M((10, 46)).Q((30, 40), (42, 26)).L((58, 26)).Q((70, 40), (90, 46)).Q((84, 49), (78, 47)) \
        .L((22, 47)).Q((16, 49), (10, 46)).Z()
    shape(svg, roof, LANTERN_STONE.base)
    svg.path(Path().M((18, 44)).Q((32, 38), (44, 28)).L((50, 28)).Q((38, 40), (24, 45)).Z(), LANTERN_STONE.light)
    # jewel finial
    shape(svg, Path().poly([(44, 26), (46, 18), (54, 18), (56, 26)]), LANTERN_STONE.base)
    shape(svg, Path().M((50, 4)).Q((58, 10), (54, 18)).L((46, 18)).Q((42, 10), (50, 4)).Z(), LANTERN_STONE.base)
    svg.path(Path().M((48, 8)).Q((45, 12), (47, 16)), None, LANTERN_STONE.light, 1.6)
    # moss tuft on the foot
    svg.path(Path().M((20, 127)).Q((26, 118), (34, 122)).Q((30, 127), (20, 127)).Z(), P.MOSS.base)
    return svg


# -- taken-checkpoint banner ---------------------------------------------------------------------
MARKER_W, MARKER_H = 80, 146


def checkpoint_marker(frame):
    """80x146 red nobori banner on a bamboo pole at x = 36 whose foot is the sprite's bottom edge; the
    banner hangs right of the pole from a crossbar and ripples between the two frames. Planted on a
    lantern (at (0.19, 0.79) from its centre, stretched 1.21 high) the foot rests on the lantern's
    platform and the banner flies above the roof."""
    svg = Svg(MARKER_W, MARKER_H)
    px = 36.0
    svg.line((px, 144), (px, 6), P.INK, 9.0)
    svg.line((px, 144), (px, 6), P.BAMBOO.base, 5.0)
    svg.line((px - 1.2, 144), (px - 1.2, 6), P.BAMBOO.light, 1.2)
    for y in (60, 100, 128):
        svg.line((px - 3, y), (px + 3, y), P.INK, 1.8)
    svg.circle((px, 5), 4, P.GOLD.base, P.INK, 2.0)
    # crossbar
    svg.line((px, 14), (76, 14), P.INK, 6.0)
    svg.line((px, 14), (76, 14), P.WOOD.base, 3.0)
    w = 3.0 if frame == 0 else -3.0
    ban = Path().M((px + 4, 16)).L((74, 16)).Q((76 + w, 52), (74, 90)).L((64, 80 - w)).L((54, 92)) \
        .Q((px + 14, 84 + w), (px + 4, 88)).Z()
    shape(svg, ban, P.BANNER.base, sw=5.0)
    svg.path(Path().M((px + 4, 16)).L((px + 12, 16)).L((px + 12, 86)).Q((px + 8, 86), (px + 4, 88)).Z(), P.BANNER.shadow)
    svg.path(Path().M((70, 20)).Q((72 + w, 50), (70, 80)), None, P.BANNER.light, 1.6)
    # raven crest on a white disc
    c = (58.0 + w * 0.3, 42.0)
    svg.circle(c, 11, P.PAPER.light, P.INK, 2.0)
    bird = Path().M((c[0] - 9, c[1] + 2)).Q((c[0] - 3, c[1] - 7), (c[0] + 1, c[1] - 1)) \
        .Q((c[0] + 5, c[1] - 9), (c[0] + 9, c[1] - 3)).Q((c[0] + 3, c[1] + 2), (c[0], c[1] + 6)) \
        .Q((c[0] - 4, c[1] + 2), (c[0] - 9, c[1] + 2)).Z()
    svg.path(bird, P.INK)
    for x in (52, 64):
        svg.line((x, 60), (x, 72), P.GOLD.shadow, 2.0)
    # lashing at the foot
    for y in (134, 140):
        svg.line((px - 6, y), (px + 6, y + 2), P.INK, 4.0)
        svg.line((px - 6, y), (px + 6, y + 2), P.ROPE.base, 2.0)
    return svg


# -- portal gate -------------------------------------------------------------------------------------
def portal_arch():
    """300x400 moss-grown stone arch standing on y = 400, with a sacred rope across the top."""
    svg = Svg(300, 400)
    for x0, x1 in ((28, 78), (222, 272)):
        for k, y in enumerate(range(392, 120, -46)):
            shape(svg, Path().poly([(x0 - (k % 2) * 3, y), (x0 - (k % 2) * 3, y - 44), (x1 + (k % 2) * 3, y - 44),
                                    (x1 + (k % 2) * 3, y)]), P.STONE.base)
            svg.rect(x1 - 12, y - 42, 10, 40, P.STONE.shadow)
            svg.rect(x0 + 2, y - 42, 6, 40, P.STONE.light)
    # the arch of wedge stones
    c = (150.0, 150.0)
    for i in range(7):
        a0 = 180 + i * 180 / 7
        a1 = a0 + 180 / 7
        pts = [g.polar(c, 122, a0), g.polar(c, 122, a1), g.polar(c, 72, a1), g.polar(c, 72, a0)]
        shape(svg, Path().poly(pts), P.STONE.base if i != 3 else P.STONE.light)
        svg.path(Path().poly([g.polar(c, 84, a0 + 2), g.polar(c, 84, a1 - 2), g.polar(c, 74, a1 - 2),
                              g.polar(c, 74, a0 + 2)]), P.STONE.shadow)
    # keystone tablet
    shape(svg, Path().poly([(134, 22), (166, 22), (162, 62), (138, 62)]), P.TORII_TOP.base)
    svg.circle((150, 42), 8, PORTAL.light, P.INK, 2.0)
    # sacred rope (shimenawa) with paper streamers
    rope = [(40, 150), (95, 176), (150, 184), (205, 176), (260, 150)]
    svg.path(Path().smooth(rope, False), None, P.INK, 14.0)
    svg.path(Path().smooth(rope, False), None, P.ROPE.base, 9.0)
    for t in range(10):
        q = (52 + t * 21, 160 + 22 * math.sin(math.pi * (t + 0.5) / 10))
        svg.line((q[0] - 4, q[1] - 4), (q[0] + 4, q[1] + 4), P.ROPE.shadow, 2.0)
    for x in (95, 150, 205):
        y = 180 if x == 150 else 174
        pts = [(x, y), (x + 7, y + 10), (x, y + 18), (x + 7, y + 28), (x, y + 36)]
        svg.polyline(pts, P.INK, 7.0, join="miter")
        svg.polyline(pts, P.PAPER.light, 3.5, join="miter")
    # moss on the pillar tops and feet
    for x in (30, 224):
        svg.path(Path().M((x, 132)).Q((x + 24, 118), (x + 48, 132)).Q((x + 24, 140), (x, 132)).Z(), P.MOSS.base)
        svg.path(Path().M((x - 4, 398)).Q((x + 10, 384), (x + 26, 398)).Z(), P.MOSS.shadow)
    return svg


def portal_swirl(frame):
    """220x300 oval of violet light with spiral arms, turned a little between the two frames."""
    svg = Svg(220, 300)
    c = (110.0, 150.0)
    halo = svg.radial(110, 150, 140, [(0, PORTAL_CORE, 1), (0.35, PORTAL.light, 0.9), (0.75, PORTAL.base, 0.8),
                                      (1, PORTAL.shadow, 0)])
    svg.ellipse(c, 104, 142, halo)
    spin = 0 if frame == 0 else 30
    for k in range(6):
        pts = []
        for i in range(30):
            t = i / 29
            r = 1.0 - 0.85 * t
            a = math.radians(k * 60 + spin + 220 * t)
            pts.append((c[0] + 96 * r * math.cos(a), c[1] + 132 * r * math.sin(a)))
        widths = [1.0 + 8.0 * math.sin(math.pi * (i / 29)) for i in range(30)]
        svg.path(Path().smooth(g.ribbon(pts, widths), True, 0.8), P.WHITE if k % 2 else PORTAL.light, opacity=0.6)
    svg.ellipse(c, 26, 36, PORTAL_CORE, opacity=0.9)
    return svg


def lightning(frame):
    """120x400 forked lightning bolt striking down to y = 400 (two shapes that flash in turn)."""
    svg = Svg(120, 400)
    rng = g.Rng(17 + frame * 5)
    pts = [(60.0, 0.0)]
    y = 0.0
    while y < 390:
        y = min(400.0, y + 30 + rng.uniform(0, 20))
        pts.append((60 + rng.uniform(-34, 34) if y < 400 else 60.0, y))
    glow = [(x, y) for x, y in pts]
    svg.polyline(glow, BOLT_GLOW, 18.0, opacity=0.35)
    svg.polyline(glow, BOLT.shadow, 9.0)
    svg.polyline(glow, BOLT.base, 4.5)
    svg.polyline(glow, BOLT.light, 1.8)
    # a fork from a third of the way down
    i = len(pts) // 3
    a = pts[i]
    fork = [a, (a[0] + (22 if frame == 0 else -22), a[1] + 40), (a[0] + (30 if frame == 0 else -30), a[1] + 84)]
    svg.polyline(fork, BOLT.shadow, 6.0)
    svg.polyline(fork, BOLT.light, 2.2)
    # splash of light where it lands
    hit = svg.radial(60, 396, 50, [(0, P.WHITE, 0.9), (0.5, BOLT_GLOW, 0.5), (1, BOLT_GLOW, 0)])
    svg.ellipse((60, 392), 56, 14, hit)
    return svg


# -- boss gate ----------------------------------------------------------------------------------------
def boss_gate():
    """200x400 fortress gate frame standing on y = 400: two heavy posts and a tiled roof; the opening
    between the posts (x 36 to 164, y 92 to 400) is left clear for the portcullis."""
    svg = Svg(200, 400)
    for x in (6, 164):
        shape(svg, Path().poly([(x, 92), (x + 30, 92), (x + 30, 398), (x, 398)]), GATE_WOOD.base)
        svg.rect(x + 20, 94, 8, 302, GATE_WOOD.shadow)
        svg.rect(x + 3, 94, 5, 302, GATE_WOOD.light)
        for y in (130, 250, 360):
            svg.rect(x - 2, y, 34, 12, P.IRON.base, P.INK, 2.5)
            svg.circle((x + 8, y + 6), 2.5, P.IRON.light)
            svg.circle((x + 22, y + 6), 2.5, P.IRON.light)
    # lintel
    shape(svg, Path().poly([(0, 76), (200, 76), (196, 96), (4, 96)]), GATE_WOOD.base)
    svg.rect(6, 90, 188, 5, GATE_WOOD.shadow)
    # tiled roof with curled ends
    roof = Path().M((0, 52)).Q((100, 70), (200, 52)).L((194, 76)).L((6, 76)).Z()
    shape(svg, roof, P.TORII_TOP.base)
    for x in range(14, 194, 14):
        svg.line((x, 58 + 6 * math.sin(math.pi * x / 200)), (x - 2, 74), P.TORII_TOP.light, 2.0)
    shape(svg, Path().M((60, 50)).Q((100, 20), (140, 50)).Q((100, 62), (60, 50)).Z(), P.TORII_TOP.base)
    svg.circle((100, 44), 7, P.TORII.base, P.INK, 2.0)
    return svg


def boss_gate_door(step):
    """200x400 iron-bound portcullis in the gate's opening; step 0 is shut (down to the ground), 3 is
    fully raised under the lintel, 1 and 2 in between."""
    svg = Svg(200, 400)
    lift = [0, 110, 210, 290][step]
    top, bottom = 92, 400 - lift
    if bottom - top < 16:
        bottom = top + 16
    for x in range(44, 164, 20):  # vertical bars with spiked feet
        shape(svg, Path().poly([(x, top), (x + 10, top), (x + 10, bottom - 12), (x + 5, bottom), (x, bottom - 12)]),
              P.IRON.base, sw=4.0)
        svg.rect(x + 1.5, top + 2, 2.5, max(4, bottom - top - 16), P.IRON.light)
    for y in range(top + 30, bottom - 20, 60):  # cross straps of wood
        shape(svg, Path().poly([(38, y), (162, y), (162, y + 14), (38, y + 14)]), GATE_WOOD.base, sw=4.0)
        svg.rect(40, y + 2, 120, 3, GATE_WOOD.light)
        for x in range(49, 160, 20):
            svg.circle((x, y + 7), 2.4, P.IRON.light, P.INK, 1.0)
    return svg


# -- finish stone ---------------------------------------------------------------------------------------
def finish_stone():
    """120x160 standing stone on y = 160, girded with a sacred rope and paper streamers."""
    svg = Svg(120, 160)
    body = Path().M((18, 158)).Q((10, 90), (30, 30)).Q((58, 4), (88, 24)).Q((112, 70), (102, 158)).Z()
    shape(svg, body, P.STONE.base)
    svg.path(Path().M((74, 24)).Q((108, 72), (98, 156)).L((82, 156)).Q((90, 80), (70, 28)).Z(), P.STONE.shadow)
    svg.path(Path().M((30, 40)).Q((40, 22), (58, 18)).Q((44, 32), (36, 60)).Z(), P.STONE.light)
    # carved raven crest
    c = (58.0, 64.0)
    svg.circle(c, 15, P.STONE.shadow, P.INK, 2.0)
    svg.path(Path().M((c[0] - 11, c[1] + 2)).Q((c[0] - 4, c[1] - 9), (c[0] + 1, c[1] - 1))
             .Q((c[0] + 6, c[1] - 11), (c[0] + 11, c[1] - 4)).Q((c[0] + 4, c[1] + 2), (c[0], c[1] + 8))
             .Q((c[0] - 5, c[1] + 2), (c[0] - 11, c[1] + 2)).Z(), P.GOLD.base)
    rope = [(14, 98), (60, 108), (106, 96)]
    svg.path(Path().smooth(rope, False), None, P.INK, 11.0)
    svg.path(Path().smooth(rope, False), None, P.ROPE.base, 7.0)
    for x in (38, 80):
        pts = [(x, 104), (x + 6, 112), (x, 120), (x + 6, 128), (x, 136)]
        svg.polyline(pts, P.INK, 6.0, join="miter")
        svg.polyline(pts, P.PAPER.light, 3.0, join="miter")
    svg.path(Path().M((12, 158)).Q((30, 140), (48, 158)).Z(), P.MOSS.base)
    svg.path(Path().M((76, 158)).Q((96, 146), (108, 158)).Z(), P.MOSS.shadow)
    return svg


def killzone_marker():
    """100x100 see-through red and black hazard stripes: the kill zone's editor-only sprite."""
    svg = Svg(100, 100)
    svg.rect(0, 0, 100, 100, HAZARD, opacity=0.35)
    for k in range(-2, 5):
        x = k * 25
        svg.path(Path().poly([(x, 100), (x + 12, 100), (x + 62, 0), (x + 50, 0)]), P.INK, opacity=0.45)
    svg.rect(2, 2, 96, 96, None, HAZARD, 4.0)
    return svg


def build():
    for f in range(3):
        yield f"props/checkpoint_lantern_{f}", checkpoint_lantern(f)
    for f in range(2):
        yield f"props/checkpoint_marker_{f}", checkpoint_marker(f)
    yield "props/portal_arch", portal_arch()
    for f in range(2):
        yield f"props/portal_swirl_{f}", portal_swirl(f)
        yield f"fx/lightning_{f}", lightning(f)
    yield "props/boss_gate", boss_gate()
    for s in range(4):
        yield f"props/boss_gate_door_{s}", boss_gate_door(s)
    yield "props/finish_stone", finish_stone()
    yield "props/killzone_marker", killzone_marker()
