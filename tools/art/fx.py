"""Effect sprites: shuriken, shield ring, dust puff, spark, and white particle shapes for tinting (dot,
flame, bolt)."""


import geom as g
import palette as P
import rig
from svg import Path, Svg


def shuriken():
    svg = Svg(64, 64)
    c = (32.0, 32.0)
    rig.shuriken_shape(svg, c, 28.0, 0.0)
    # bevel lines from the hole toward each tip
    for i in range(4):
        tip = g.polar(c, 24.0, -90 + 90 * i)
        svg.line(g.polar(c, 8.0, -90 + 90 * i), tip, P.STEEL.light, 1.6, opacity=0.8)
    return svg


def shield_ring():
    svg = Svg(220, 220)
    c = (110.0, 110.0)
    glow = svg.radial(c[0], c[1], 108, [(0.0, P.SHIELD, 0.0), (0.62, P.SHIELD, 0.06), (0.8, P.SHIELD, 0.35),
                                        (0.88, P.SHIELD_CORE, 0.75), (0.94, P.SHIELD, 0.35), (1.0, P.SHIELD, 0.0)])
    svg.circle(c, 108, glow)
    svg.circle(c, 95.5, None, P.SHIELD_CORE, 2.5, opacity=0.85)
    # brighter arcs that suggest a shimmering surface
    for a0, span, w in ((-150, 70, 4.0), (20, 50, 3.0), (95, 35, 2.5)):
        pts = [g.polar(c, 95.5, a0 + span * i / 12) for i in range(13)]
        svg.polyline(pts, P.WHITE, w, opacity=0.9)
    for a in (-60, 160, 250):
        p = g.polar(c, 95.5, a)
        svg.path(Path().poly(rig.star(p, 7.0, 2.0, 4, -90)), P.WHITE, opacity=0.9)
    return svg


def dust_puff():
    svg = Svg(96, 64)
    blobs = [((30, 44), 16), ((50, 38), 20), ((70, 46), 14), ((42, 50), 13), ((60, 52), 11)]
    for c, r in blobs:
        svg.circle(c, r + 2.5, P.DUST.shadow, opacity=0.55)
    for c, r in blobs:
        svg.circle(c, r, P.DUST.base, opacity=0.85)
    for c, r in blobs[:3]:
        svg.circle((c[0] - r * 0.25, c[1] - r * 0.3), r * 0.45, P.DUST.light, opacity=0.8)
    return svg


def spark():
    svg = Svg(64, 64)
    c = (32.0, 32.0)
    halo = svg.radial(32, 32, 30, [(0, P.SPARK.light, 0.9), (0.4, P.SPARK.base, 0.45), (1, P.SPARK.shadow, 0)])
    svg.circle(c, 30, halo)
    svg.path(Path().poly(rig.star(c, 30, 5, 4, -90)), P.SPARK.base)
    svg.path(Path().poly(rig.star(c, 18, 4, 4, -45)), P.SPARK.light, opacity=0.9)
    svg.circle(c, 5, P.WHITE)
    return svg


def particle_dot():
    svg = Svg(32, 32)
    fill = svg.radial(16, 16, 16, [(0, P.WHITE, 1.0), (0.45, P.WHITE, 0.8), (1, P.WHITE, 0.0)])
    svg.circle((16, 16), 16, fill)
    return svg


def flame():
    """A white flame tongue, pointing up, with a soft see-through edge: tinted by the fire particles."""
    svg = Svg(48, 64)
    pts = [(24, 62), (9, 50), (8, 34), (16, 20), (21, 4), (27, 16), (37, 26), (40, 42), (36, 54)]
    glow = svg.radial(24, 44, 26, [(0, P.WHITE, 1.0), (0.55, P.WHITE, 0.85), (1, P.WHITE, 0.25)])
    svg.path(Path().smooth(pts, True, 0.8), glow)
    core = [(24, 58), (16, 49), (17, 38), (23, 28), (29, 38), (31, 49)]
    svg.path(Path().smooth(core, True, 0.8), P.WHITE)
    return svg


def bolt():
    """A white zigzag spark with a faint halo: tinted by the electric particles."""
    svg = Svg(48, 48)
    pts = [(6, 26), (18, 18), (22, 27), (32, 14), (36, 22), (44, 16)]
    svg.polyline(pts, P.WHITE, 7.0, opacity=0.35)
    svg.polyline(pts, P.WHITE, 3.2)
    for c in ((18, 18), (32, 14)):
        svg.circle(c, 2.6, P.WHITE)
    return svg


def bat():
    """64x40 bat, wings spread, centred: the bats a bought checkpoint summons."""
    svg = Svg(64, 40)
    wing = [(32, 18), (22, 8), (12, 6), (2, 14), (8, 16), (10, 22), (16, 20), (20, 26), (26, 22)]
    for side in (1, -1):
        pts = [(32 + side * (x - 32), y) for x, y in wing]
        svg.path(Path().poly(pts), P.CELLAR.base, P.INK, 2.0)
    svg.ellipse((32, 22), 6, 9, P.CELLAR.light, P.INK, 2.0)
    for dx in (-4, 4):
        svg.path(Path().poly([(32 + dx - 2, 15), (32 + dx, 9), (32 + dx + 2, 15)]), P.CELLAR.light, P.INK, 1.2)
        svg.circle((32 + dx * 0.6, 19), 1.3, P.SCARF.light)
    return svg


def trail_wisp():
    """A soft white streak, long along x, for the hero's running trail (tinted by its particles)."""
    svg = Svg(96, 32)
    glow = svg.radial(48, 16, 46, [(0, P.WHITE, 0.95), (0.35, P.WHITE, 0.6), (1, P.WHITE, 0.0)])
    svg.ellipse((48, 16), 46, 14, glow)
    svg.ellipse((52, 16), 24, 4, P.WHITE, opacity=0.8)
    return svg


def build():
    yield "fx/shuriken", shuriken()
    yield "fx/bat", bat()
    yield "fx/shield_ring", shield_ring()
    yield "fx/dust_puff", dust_puff()
    yield "fx/spark", spark()
    yield "fx/particle_dot", particle_dot()
    yield "fx/flame", flame()
    yield "fx/bolt", bolt()
    yield "fx/trail_wisp", trail_wisp()
