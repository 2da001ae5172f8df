"""Pickups with their idle animations, the breakable barrel and jar with their splinters, and the
bomb. The coin, diamond and scroll drawings are the props' own, animated by transforms.

Names (all centred):
  props/coin_spin_0..3 64     a coin turning on its axis
  props/coin_big_0..1 80      a stack of three coins, the glint moving
  props/diamond_0..2 64       the diamond with a travelling sparkle
  props/scroll_0..1 64        the scroll bobbing in a soft glow
  props/shield_orb_0..2 72    a blue shield orb, its ring pulsing
  props/soul_0..2 72          a red health soul, its flame flickering
  props/coin_bag_0..1 64      a small tied coin purse; coin_bag_big_0..1 80 a fat sack
  props/shuriken_bundle_0..1 64   three shurikens tied with a red cord
  props/bomb_0..1 48          a round bomb with its fuse sparking
  props/barrel 100x100, props/jar 90x100 (standing on the bottom edge)
  fx/splinter_wood 24, fx/shard_porcelain 24 (particle sprites)
"""

import math

import disguise
import geom as g
import palette as P
import props
import rig
import soldiers
from svg import Path, Svg, rotate, translate


def embed(outer, inner, transform):
    """Draws the finished drawing `inner` into `outer` under `transform`."""
    outer.defs.extend(inner.defs)
    outer.begin(transform)
    outer.body.extend("  " * outer._depth + line for line in inner.body)
    outer.end()


def coin_spin(k):
    svg = Svg(64, 64)
    sx = [1.0, 0.6, 0.15, 0.6][k]
    edge = [0.0, 3.0, 4.0, -3.0][k]
    if edge:
        svg.ellipse((32 + edge, 32), 28 * sx + 2, 28.5, P.COIN.shadow, P.INK, 2.0)
    embed(svg, props.coin(), f"translate({32 - 32 * sx:.2f} 0) scale({sx:.2f} 1)")
    return svg


def coin_big(k):
    svg = Svg(80, 80)
    for i, (dx, dy) in enumerate(((-10, 14), (10, 12), (0, -2))):
        embed(svg, props.coin(), f"translate({8 + dx} {6 + dy}) scale(1.0 0.95)")
    star = [(58, 18), (30, 26)][k]
    svg.path(Path().poly(rig.star(star, 7, 1.8, 4, -90)), P.WHITE)
    return svg


def diamond_sparkle(k):
    svg = Svg(64, 64)
    embed(svg, props.diamond(), None)
    c, r = [((20, 22), 5.0), ((44, 34), 6.5), ((30, 46), 4.0)][k]
    svg.path(Path().poly(rig.star(c, r, r * 0.25, 4, -90)), P.WHITE, opacity=0.95)
    return svg


def scroll_bob(k):
    svg = Svg(64, 64)
    glow = svg.radial(32, 32, 31, [(0, P.PAPER.light, 0.55), (1, P.PAPER.light, 0)])
    svg.circle((32, 32), 31, glow)
    embed(svg, props.scroll(), f"translate(4 {4 - 3 * k}) scale(0.875)")
    return svg


def shield_orb(k):
    svg = Svg(72, 72)
    c = (36.0, 36.0)
    halo = svg.radial(36, 36, 35, [(0, P.SHIELD_CORE, 0.6), (0.6, P.SHIELD, 0.25), (1, P.SHIELD, 0)])
    svg.circle(c, 35, halo)
    body = svg.radial(30, 28, 22, [(0, P.SHIELD_CORE, 1), (0.7, P.SHIELD, 1), (1, "#2f6fb0", 1)])
    svg.circle(c, 20, body, P.INK, 3.0)
    ring = 25 + 3 * k
    svg.circle(c, ring, None, P.SHIELD_CORE, 2.0, opacity=0.9 - 0.25 * k)
    svg.path(Path().M((26, 30)).Q((28, 22), (36, 20)), None, P.WHITE, 3.0, opacity=0.9)
    # a small shield emblem in the core
    emblem = [(36, 28), (44, 31), (42, 42), (36, 47), (30, 42), (28, 31)]
    svg.path(Path().poly(emblem), "#2f6fb0", P.WHITE, 1.6, opacity=0.85)
    return svg


def soul(k):
    svg = Svg(72, 72)
    c = (36.0, 44.0)
    halo = svg.radial(36, 40, 34, [(0, "#ffd0d8", 0.55), (0.6, "#ff5a78", 0.2), (1, "#ff5a78", 0)])
    svg.circle((36, 40), 34, halo)
    sway = [-3.0, 0.0, 3.0][k]
    flame = [(c[0] - 16, c[1]), (c[0] - 12, c[1] - 16), (c[0] + sway - 2, c[1] - 34), (c[0] + 6 + sway, c[1] - 20),
             (c[0] + 16, c[1] - 4), (c[0] + 10, c[1] + 12), (c[0] - 8, c[1] + 13)]
    rig.shape(svg, Path().smooth(flame, True, 0.6), "#e23a56", sw=4.0)
    inner = [(x * 0.6 + c[0] * 0.4, y * 0.6 + (c[1] + 4) * 0.4) for x, y in flame]
    svg.path(Path().smooth(inner, True, 0.6), "#ff8fa0")
    # a heart in the middle: the life it gives
    h = (c[0], c[1] + 2)
    heart = Path().M((h[0], h[1] + 7)).C((h[0] - 11, h[1] - 1), (h[0] - 5, h[1] - 10), (h[0], h[1] - 4)) \
        .C((h[0] + 5, h[1] - 10), (h[0] + 11, h[1] - 1), (h[0], h[1] + 7)).Z()
    svg.path(heart, P.WHITE, opacity=0.95)
    return svg


def purse(svg, c, r, tone, coins):
    body = [(c[0] - r, c[1] + r * 0.2), (c[0] - r * 0.75, c[1] - r * 0.55), (c[0] - r * 0.3, c[1] - r * 0.8),
            (c[0] + r * 0.3, c[1] - r * 0.8), (c[0] + r * 0.75, c[1] - r * 0.55), (c[0] + r, c[1] + r * 0.2),
            (c[0] + r * 0.7, c[1] + r * 0.85), (c[0] - r * 0.7, c[1] + r * 0.85)]
    rig.shape(svg, Path().smooth(body, True, 0.5), tone.base)
    svg.path(Path().smooth([(c[0] - r, c[1] + r * 0.2), (c[0] - r * 0.7, c[1] + r * 0.85), (c[0], c[1] + r * 0.9),
                            (c[0] - r * 0.2, c[1] + r * 0.1)], True, 0.5), tone.shadow)
    neck = (c[0], c[1] - r * 0.8)
    for dx in (-r * 0.35, 0, r * 0.35):
        rig.shape(svg, Path().poly([(neck[0] + dx - 5, neck[1] + 2), (neck[0] + dx, neck[1] - r * 0.45),
                                    (neck[0] + dx + 5, neck[1] + 2)]), tone.light, sw=2.5)
    svg.line((neck[0] - r * 0.55, neck[1]), (neck[0] + r * 0.55, neck[1]), P.INK, 5.0)
    svg.line((neck[0] - r * 0.55, neck[1]), (neck[0] + r * 0.55, neck[1]), P.SCARF.base, 3.0)
    for i in range(coins):
        p = (c[0] - r * 0.35 + i * r * 0.35, c[1] + r * 0.15 - (i % 2) * 4)
        svg.circle(p, r * 0.2, P.COIN.base, P.INK, 2.0)
        svg.rect(p[0] - 2, p[1] - 2, 4, 4, P.INK)


def coin_bag(k, big):
    size = 80 if big else 64
    svg = Svg(size, size)
    c = (size / 2, size / 2 + 4 + k)
    purse(svg, c, size * 0.36, P.WOOD if big else P.ROPE, 3 if big else 1)
    star = (size * 0.78, size * 0.22) if k == 0 else (size * 0.25, size * 0.3)
    svg.path(Path().poly(rig.star(star, 5.5, 1.4, 4, -90)), P.WHITE)
    return svg


def shuriken_bundle(k):
    svg = Svg(64, 64)
    for i, (c, a) in enumerate((((22, 36), 10), ((42, 36), -15), ((32, 24), 30))):
        rig.shuriken_shape(svg, c, 13.0, a + 12 * k)
    svg.path(Path().M((14, 46)).Q((32, 56), (50, 46)), None, P.INK, 5.0)
    svg.path(Path().M((14, 46)).Q((32, 56), (50, 46)), None, P.SCARF.base, 2.6)
    return svg


def bomb(k):
    svg = Svg(48, 48)
    soldiers.draw_bomb(svg, (22, 28), lit=True, r=15.0)
    if k:
        svg.circle((34, 9), 5.0, P.SPARK.light, opacity=0.8)
    svg.path(Path().M((14, 22)).Q((15, 17), (20, 16)), None, P.IRON.light, 2.5)
    return svg


def barrel():
    svg = Svg(100, 100)
    embed(svg, disguise.barrel(), "translate(-10 -10)")
    return svg


def jar():
    svg = Svg(90, 100)
    outline = [(45, 6), (60, 8), (62, 18), (80, 38), (78, 70), (64, 92), (26, 92), (12, 70), (10, 38), (28, 18),
               (30, 8)]
    porcelain = P.Tone("#eef3fb", "#b9c6dc", "#ffffff")
    rig.shape(svg, Path().smooth(outline, True, 0.35), porcelain.base)
    svg.path(Path().smooth([(10, 38), (12, 70), (26, 92), (40, 92), (30, 70), (26, 40), (28, 20)], True, 0.35),
             porcelain.shadow)
    blue = "#2f5fa8"
    svg.path(Path().M((16, 46)).Q((45, 56), (74, 46)), None, blue, 3.5)
    svg.path(Path().M((18, 72)).Q((45, 80), (72, 72)), None, blue, 3.0)
    for x in (30, 45, 60):  # a band of blue waves and a flower between the bands
        svg.path(Path().M((x - 6, 62)).Q((x, 54), (x + 6, 62)), None, blue, 2.4)
    svg.circle((45, 32), 6, None, blue, 2.2)
    svg.path(Path().poly(rig.star((45, 32), 5, 2, 5, -90)), blue)
    svg.rect(29, 4, 32, 8, porcelain.shadow, P.INK, 3.0, rx=3)
    svg.path(Path().M((62, 40)).Q((70, 50), (66, 66)), None, porcelain.light, 3.0)
    return svg


def splinter_wood():
    svg = Svg(24, 24)
    rig.shape(svg, Path().poly([(3, 14), (8, 8), (21, 5), (18, 11), (6, 19)]), P.WOOD.base, sw=2.5)
    svg.line((7, 13), (18, 8), P.WOOD.shadow, 1.5)
    return svg


def shard_porcelain():
    svg = Svg(24, 24)
    rig.shape(svg, Path().poly([(4, 18), (9, 4), (20, 9), (16, 20)]), "#eef3fb", sw=2.5)
    svg.line((9, 9), (16, 14), "#2f5fa8", 2.0)
    return svg


def build():
    for k in range(4):
        yield f"props/coin_spin_{k}", coin_spin(k)
    for k in range(2):
        yield f"props/coin_big_{k}", coin_big(k)
    for k in range(3):
        yield f"props/diamond_{k}", diamond_sparkle(k)
    for k in range(2):
        yield f"props/scroll_{k}", scroll_bob(k)
    for k in range(3):
        yield f"props/shield_orb_{k}", shield_orb(k)
        yield f"props/soul_{k}", soul(k)
    for k in range(2):
        yield f"props/coin_bag_{k}", coin_bag(k, False)
        yield f"props/coin_bag_big_{k}", coin_bag(k, True)
        yield f"props/shuriken_bundle_{k}", shuriken_bundle(k)
        yield f"props/bomb_{k}", bomb(k)
    yield "props/barrel", barrel()
    yield "props/jar", jar()
    yield "fx/splinter_wood", splinter_wood()
    yield "fx/shard_porcelain", shard_porcelain()
