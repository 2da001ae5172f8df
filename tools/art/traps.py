"""Traps and hazards: the grenade, bear trap, cage with its plate and guard, storm cloud, lightning
rod and its arc, spring spikes, tripwire and boulder, saw blade, fire shrine and vent, poison
column, stream and overflow, poison sprayer, sinking ground, scarecrows and the healing orb shrine.

Every trap shows its danger before it strikes: the cloud darkens, the rod's tip crackles, the shrine
and the vent glow, the sprayer drips, the sinking slab is cracked through.
"""

import math

import geom as g
import palette as P
import rig
from svg import Path, Svg

INK = P.INK
OUT = 3.0


def outlined_poly(svg, pts, tone, sw=OUT):
    svg.path(Path().poly(pts), tone.base, INK, sw)


def bolt_points(a, b, seed, jag=14.0, steps=9):
    """A jagged line from a to b, the same for the same seed."""
    r = g.Rng(seed)
    u = g.norm(g.sub(b, a))
    n = g.perp(u)
    pts = [a]
    for i in range(1, steps):
        p = g.lerp(a, b, i / steps)
        pts.append(g.add(p, g.mul(n, r.uniform(-jag, jag))))
    pts.append(b)
    return pts


def draw_bolt(svg, pts, width):
    svg.polyline(pts, P.ELECTRIC.shadow, width * 2.2, opacity=0.45)
    svg.polyline(pts, P.ELECTRIC.base, width)
    svg.polyline(pts, P.ELECTRIC.light, width * 0.4)


# -- explosives ----------------------------------------------------------------------------------

def grenade():
    """48x48: a round iron grenade with a burning fuse."""
    svg = Svg(48, 48)
    c = (24.0, 28.0)
    svg.circle(c, 15, P.IRON.base, INK, OUT)
    svg.circle((19, 23), 6, P.IRON.light, opacity=0.6)
    svg.rect(20, 8, 8, 7, P.WOOD_DARK.base, INK, 2.0, rx=2)
    fuse = [(24, 8), (27, 4), (31, 3)]
    svg.polyline(fuse, INK, 3.5)
    svg.polyline(fuse, P.ROPE.base, 2.0)
    svg.path(Path().poly(rig.star((32, 3), 5, 2, 5, -90)), P.SPARK.base)
    svg.circle((32, 3), 1.6, P.WHITE)
    return svg


# -- bear trap -----------------------------------------------------------------------------------

def jaw(svg, cx, base_y, half, lift, flip):
    """One toothed jaw of the bear trap: `lift` 0 lies flat, 1 stands up."""
    pts = []
    n = 7
    for i in range(n + 1):
        x = cx - half + 2 * half * i / n
        pts.append((x, base_y - lift * (14 if i % 2 else 4)))
    pts += [(cx + half, base_y + 3), (cx - half, base_y + 3)]
    if flip:
        pts = [(2 * cx - x, y) for x, y in pts]
    svg.path(Path().poly(pts), P.SPIKE.base, INK, 2.5)
    svg.line((cx - half + 4, base_y), (cx + half - 4, base_y), P.SPIKE.shadow, 2.0)


def bear_trap(state):
    """120x60, on the bottom edge. 0 armed (jaws open flat), 1 snapped shut, 2 sprung open and broken."""
    svg = Svg(120, 60)
    # chain and stake
    svg.polyline([(12, 54), (4, 56)], P.IRON.base, 3.0)
    svg.rect(2, 44, 5, 14, P.WOOD_DARK.base, INK, 2.0)
    svg.ellipse((60, 54), 52, 5, P.IRON.shadow, INK, 2.5)
    svg.ellipse((60, 52), 16, 6, P.IRON.base, INK, 2.5)
    if state == 0:
        jaw(svg, 34, 52, 22, 0.55, False)
        jaw(svg, 86, 52, 22, 0.55, True)
        svg.circle((60, 50), 7, P.GOLD.shadow, INK, 2.0)  # the pressure pan
        svg.circle((60, 50), 3, P.GOLD.light)
    elif state == 1:
        # jaws closed upright, teeth interlocked
        for side in (-1, 1):
            pts = [(60 + side * 28, 52), (60 + side * 24, 18)]
            for i in range(6):
                pts.append((60 + side * (20 - 4 * i), 14 + (6 if i % 2 else 0)))
            pts.append((60, 52))
            svg.path(Path().poly(pts), P.SPIKE.base if side < 0 else P.SPIKE.shadow, INK, 2.5)
        svg.line((60, 16), (60, 52), INK, 2.0)
    else:
        jaw(svg, 30, 54, 22, 0.25, False)
        jaw(svg, 92, 50, 20, 0.9, True)
        spring = [(52, 50), (56, 44), (60, 50), (64, 44), (68, 50), (74, 40)]
        svg.polyline(spring, INK, 4.0)
        svg.polyline(spring, P.IRON.light, 2.0)
    return svg


# -- cage ----------------------------------------------------------------------------------------

def cage_plate(state):
    """120x30 pressure plate, on the bottom edge: 0 raised, 1 pressed."""
    svg = Svg(120, 30)
    y = 12 if state == 0 else 20
    svg.rect(6, 24, 108, 6, P.STONE.shadow, INK, 2.0)
    svg.rect(12, y, 96, 30 - y - 6, P.WOOD.base, INK, 2.5, rx=3)
    for x in (36, 60, 84):
        svg.line((x, y + 2), (x, 24), P.WOOD.shadow, 2.0)
    svg.line((14, y + 2), (106, y + 2), P.WOOD.light, 1.5)
    return svg


def cage():
    """160x200 iron cage, standing on the bottom edge; its top ring hangs from a hook."""
    svg = Svg(160, 200)
    svg.rect(10, 30, 140, 14, P.IRON.base, INK, OUT, rx=4)
    svg.rect(10, 184, 140, 14, P.IRON.base, INK, OUT, rx=4)
    for i in range(8):
        x = 18 + i * 124 / 7
        svg.line((x, 44), (x, 184), INK, 8.0)
        svg.line((x, 44), (x, 184), P.IRON.base, 4.5)
        svg.line((x - 1, 46), (x - 1, 182), P.IRON.light, 1.2)
    svg.rect(10, 110, 140, 8, P.IRON.shadow, INK, 2.0)
    svg.path(Path().M((60, 30)).Q((80, 4), (100, 30)), None, INK, 7.0)
    svg.path(Path().M((60, 30)).Q((80, 4), (100, 30)), None, P.IRON.light, 3.0)
    return svg


def cage_guard(frame):
    """160x200 cage guard with a spear, soles on the bottom edge, facing left. 0 standing, 1 drawing
    back, 2 thrusting (the spear tip at the left edge, x 6, y 118)."""
    svg = Svg(160, 200)
    back = (0, 14, -22)[frame]
    lean = (0, 4, -8)[frame]
    hip = (104 + lean, 132)
    # legs
    for dx, tone in ((-10, P.CLOTH_FAR), (8, P.CLOTH)):
        svg.line((hip[0] + dx * 0.4, hip[1]), (hip[0] + dx, 194), INK, 16)
        svg.line((hip[0] + dx * 0.4, hip[1]), (hip[0] + dx, 194), tone.base, 10)
    # body: a straw-armoured soldier in a conical hat
    body = [(hip[0] - 18, hip[1]), (hip[0] + 18, hip[1]), (hip[0] + 14 - lean, 78), (hip[0] - 16 - lean, 78)]
    svg.path(Path().poly(body), P.WOOD_DARK.base, INK, OUT)
    for y in (92, 106, 120):
        svg.line((hip[0] - 16, y), (hip[0] + 16, y), P.ROPE.shadow, 2.0)
    head = (hip[0] - lean - 2, 64)
    svg.circle(head, 13, P.SKIN.base, INK, OUT)
    svg.line((head[0] - 9, head[1] - 1), (head[0] - 2, head[1] - 1), INK, 2.5)
    svg.path(Path().poly([(head[0] - 30, head[1] - 8), (head[0], head[1] - 30), (head[0] + 30, head[1] - 8)]),
             P.ROPE.base, INK, OUT)
    # the spear, held level
    hand = (hip[0] - 26 + back * 0.6, 112)
    tip = (6 + back, 118)
    svg.line((hand[0] + 50, 114), tip, INK, 7.0)
    svg.line((hand[0] + 50, 114), tip, P.WOOD.base, 4.0)
    blade = [tip, (tip[0] + 16, 111), (tip[0] + 16, 125)]
    svg.path(Path().poly(blade), P.STEEL.base, INK, 2.0)
    svg.circle(hand, 6, P.SKIN.base, INK, 2.0)
    if frame == 2:
        for k in range(3):
            svg.line((tip[0] + 24 + 10 * k, 104 + 6 * k), (tip[0] + 44 + 10 * k, 104 + 6 * k), P.SPEED, 2.0, opacity=0.7)
    return svg


# -- electric ------------------------------------------------------------------------------------

def storm_cloud(state):
    """300x160 cloud; its bottom at y = 150. 0 calm grey, 1 darkening, 2 black and charged."""
    svg = Svg(300, 160)
    tone = (P.Tone("#9aa0b8", "#6e7390", "#c6cadb"), P.Tone("#5f6480", "#41455c", "#8489a5"),
            P.Tone("#2c2f42", "#1b1d2b", "#4b5070"))[state]
    blobs = [((70, 110), 44), ((130, 82), 58), ((200, 92), 52), ((250, 118), 34), ((110, 124), 36), ((180, 126), 38)]
    for c, r in blobs:
        svg.circle(c, r + OUT, INK)
    for c, r in blobs:
        svg.circle(c, r, tone.base)
    svg.rect(40, 118, 230, 32, tone.shadow, rx=16)
    for c, r in blobs[:3]:
        svg.circle((c[0] - r * 0.2, c[1] - r * 0.35), r * 0.5, tone.light, opacity=0.55)
    if state >= 1:
        for i, x in enumerate((90, 150, 210)):
            pts = bolt_points((x, 120), (x + 14, 146), 7 + i + state, 5, 4)
            svg.polyline(pts, P.ELECTRIC.base, 2.0 + state, opacity=0.4 + 0.3 * state)
    return svg


def arc_bolt(variant):
    """400x80 horizontal bolt between two points at (0, 40) and (400, 40); two shapes that flicker."""
    svg = Svg(400, 80)
    draw_bolt(svg, bolt_points((2, 40), (398, 40), 31 + variant, 18, 12), 7)
    draw_bolt(svg, bolt_points((60, 40), (300, 40), 57 + variant, 22, 7), 2.5)
    return svg


def lightning_rod(state):
    """80x300 rod on a stone base, standing on the bottom edge; its tip ball at (40, 40). 0 quiet,
    1 and 2 crackling (sparks at the tip, before the arc fires)."""
    svg = Svg(80, 300)
    svg.path(Path().poly([(14, 300), (66, 300), (58, 262), (22, 262)]), P.STONE.base, INK, OUT)
    svg.line((24, 270), (56, 270), P.STONE.light, 2.0)
    svg.line((40, 262), (40, 52), INK, 11)
    svg.line((40, 262), (40, 52), P.IRON.base, 6)
    svg.line((38, 258), (38, 56), P.IRON.light, 1.5)
    for y in (120, 180, 230):
        svg.rect(31, y, 18, 8, P.GOLD.shadow, INK, 2.0, rx=2)
    glow = svg.radial(40, 40, 30, [(0, P.ELECTRIC.light, 0.9 if state else 0.0), (1, P.ELECTRIC.base, 0)])
    svg.circle((40, 40), 30, glow)
    svg.circle((40, 40), 12, P.GOLD.base, INK, OUT)
    svg.circle((36, 36), 4, P.GOLD.light)
    if state:
        for k in range(4):
            a = 45 * k + 20 * state
            pts = bolt_points(g.polar((40, 40), 12, a), g.polar((40, 40), 34, a + 15), 3 * k + state, 4, 3)
            draw_bolt(svg, pts, 2.0)
    return svg


# -- sprung, drop, blade and fire traps ------------------------------------------------------------

def spike_plate(state):
    """120x80 wooden plate on the bottom edge with a row of holes; 0 armed (tips hidden), 1 peeking,
    2 sprung (spikes 50 px tall)."""
    svg = Svg(120, 80)
    rise = (0, 16, 56)[state]
    for i in range(6):
        x = 14 + i * 18.4
        if rise:
            svg.path(Path().poly([(x - 7, 64), (x, 64 - rise), (x + 7, 64)]), P.SPIKE.base, INK, 2.5)
            svg.line((x, 64 - rise + 6), (x + 3, 62), P.SPIKE.light, 1.4)
    svg.rect(2, 62, 116, 16, P.WOOD_DARK.base, INK, OUT, rx=3)
    svg.line((6, 66), (114, 66), P.WOOD_DARK.light, 1.5)
    for i in range(6):
        svg.ellipse((14 + i * 18.4, 70), 5, 2.5, INK)
    return svg


def trip_wire():
    """100x200: two pegs with a taut rope between them 60 px above the bottom edge."""
    svg = Svg(100, 200)
    for x in (10, 90):
        svg.rect(x - 5, 126, 10, 74, P.WOOD_DARK.base, INK, 2.5, rx=2)
        svg.ellipse((x, 126), 5, 2.5, P.BAMBOO_CUT, INK, 1.5)
    svg.line((10, 140), (90, 141), INK, 4.5)
    svg.line((10, 140), (90, 141), P.ROPE.light, 2.0)
    for x in (34, 66):
        svg.path(Path().poly([(x - 4, 141), (x + 4, 141), (x, 152)]), P.SCARF.base, INK, 1.5)
    return svg


def boulder():
    """120x120 round boulder, centred (it rolls)."""
    svg = Svg(120, 120)
    c = (60.0, 60.0)
    r = g.Rng(11)
    pts = [g.polar(c, 54 + r.uniform(-3, 3), a) for a in range(0, 360, 24)]
    svg.path(Path().smooth(pts, True), P.STONE.base, INK, OUT)
    svg.circle((48, 46), 26, P.STONE.light, opacity=0.45)
    for a, d in ((30, 28), (150, 30), (250, 22)):
        p = g.polar(c, d, a)
        svg.path(Path().M(p).L(g.add(p, (10, 6))).L(g.add(p, (4, 14))), None, P.STONE.shadow, 2.5)
    svg.path(Path().M((24, 80)).Q((40, 96), (70, 100)), None, P.MOSS.base, 6.0)
    return svg


def saw_blade(frame):
    """140x140 spinning blade, centred; frames turn it by a half tooth."""
    svg = Svg(140, 140)
    c = (70.0, 70.0)
    teeth = 12
    pts = []
    for i in range(teeth * 2):
        a = i * 180 / teeth + frame * 180 / teeth / 2
        pts.append(g.polar(c, 66 if i % 2 == 0 else 52, a))
    svg.path(Path().poly(pts), P.SPIKE.base, INK, OUT)
    svg.circle(c, 44, P.SPIKE.shadow, INK, 2.0)
    for k in range(3):
        a = frame * 15 + k * 120
        svg.path(Path().M(g.polar(c, 12, a)).Q(g.polar(c, 34, a + 30), g.polar(c, 42, a + 70)), None, P.SPIKE.light, 3.0)
    svg.circle(c, 11, P.IRON.base, INK, 2.5)
    return svg


def fire_shrine(state):
    """160x120 stone shrine on the bottom edge, two nozzles on top at x 44 and 116, y 14. 0 idle,
    1 glowing before it fires."""
    svg = Svg(160, 120)
    svg.path(Path().poly([(8, 120), (152, 120), (140, 40), (20, 40)]), P.STONE.base, INK, OUT)
    svg.rect(14, 30, 132, 14, P.STONE.shadow, INK, 2.5, rx=3)
    svg.circle((80, 78), 18, P.STONE.shadow, INK, 2.5)  # a carved face
    svg.line((70, 74), (76, 74), INK, 3.0)
    svg.line((84, 74), (90, 74), INK, 3.0)
    for x in (44, 116):
        svg.rect(x - 11, 12, 22, 22, P.IRON.base, INK, 2.5, rx=3)
        svg.ellipse((x, 14), 8, 3.5, P.FIRE.shadow if state else INK)
        if state:
            glow = svg.radial(x, 14, 26, [(0, P.FIRE.light, 0.9), (1, P.FIRE.base, 0)])
            svg.circle((x, 14), 26, glow)
    if state:
        svg.circle((80, 78), 8, P.FIRE.base, opacity=0.8)
    return svg


def fire_vent(state):
    """120x40 iron grate set in the ground (top at y 8); 0 cold, 1 glowing before the blast."""
    svg = Svg(120, 40)
    svg.rect(4, 8, 112, 30, P.IRON.shadow, INK, OUT, rx=4)
    hot = P.FIRE.base if state else P.CELLAR.shadow
    for i in range(6):
        x = 16 + i * 17.6
        svg.rect(x - 5, 14, 10, 18, hot, INK, 1.5, rx=2)
    if state:
        glow = svg.linear(0, 0, 0, 40, [(0, P.FIRE.light, 0.7), (1, P.FIRE.shadow, 0)])
        svg.rect(4, 0, 112, 20, glow)
    return svg


# -- poison --------------------------------------------------------------------------------------

TOXIC = P.Tone("#7fd13a", "#3f8a2a", "#d4ff7a")


def poison_column():
    """100x220 bamboo pipe column on the bottom edge, the nozzle mouth at (50, 10)."""
    svg = Svg(100, 220)
    svg.rect(22, 26, 56, 194, P.BAMBOO.base, INK, OUT, rx=6)
    svg.rect(30, 30, 10, 186, P.BAMBOO.light, opacity=0.6)
    for y in (80, 150):
        svg.line((22, y), (78, y), INK, 3.0)
        svg.line((24, y + 3), (76, y + 3), P.BAMBOO.light, 1.5)
    svg.rect(34, 6, 32, 24, P.IRON.base, INK, OUT, rx=4)
    svg.ellipse((50, 8), 12, 4, INK)
    # stains where poison ran down before
    for x, y, h in ((30, 40, 50), (66, 34, 80)):
        svg.rect(x, y, 5, h, TOXIC.shadow, opacity=0.5, rx=2)
    return svg


def poison_stream():
    """160x160 fountain of poison rising from the nozzle at (80, 150) and falling back either side."""
    svg = Svg(160, 160)
    for side in (-1, 1):
        arc = Path().M((80, 150)).Q((80 + side * 20, 10), (80 + side * 70, 150))
        svg.path(arc, None, TOXIC.shadow, 14.0, opacity=0.55)
        svg.path(arc, None, TOXIC.base, 8.0, opacity=0.85)
        svg.path(arc, None, TOXIC.light, 2.5)
    for x, y, rr in ((60, 40, 5), (100, 30, 6), (40, 90, 4), (120, 84, 5), (80, 20, 4)):
        svg.circle((x, y), rr, TOXIC.base, INK, 1.5)
    return svg


def poison_overflow():
    """140x220 poison welling over the nozzle at (70, 14) and running down both sides of the column
    to a puddle on the bottom edge."""
    svg = Svg(140, 220)
    svg.ellipse((70, 14), 26, 10, TOXIC.base, INK, 2.0)
    for x in (40, 100):
        pts = [(x, 14), (x + (4 if x < 70 else -4), 80), (x - (3 if x < 70 else -3), 150), (x, 206)]
        svg.polyline(pts, TOXIC.shadow, 12, opacity=0.7)
        svg.polyline(pts, TOXIC.base, 7)
    svg.ellipse((70, 208), 66, 10, TOXIC.base, INK, 2.0)
    svg.ellipse((56, 205), 30, 4, TOXIC.light, opacity=0.7)
    return svg


def poison_sprayer(state):
    """100x100 stone toad spout on the bottom edge, its mouth at (50, 28). 0 idle, 1 dripping (the
    warning), 2 spraying."""
    svg = Svg(100, 100)
    svg.ellipse((50, 74), 44, 26, P.STONE.base, INK, OUT)
    svg.ellipse((50, 44), 30, 22, P.STONE.base, INK, OUT)
    for x in (32, 68):
        svg.circle((x, 30), 8, P.STONE.light, INK, 2.5)
        svg.circle((x, 30), 3, TOXIC.base if state else INK)
    svg.ellipse((50, 50), 12, 5 if state == 2 else 3, INK)
    svg.path(Path().M((14, 88)).Q((50, 98), (86, 88)), None, P.MOSS.base, 5.0)
    if state == 1:
        for x, y, r in ((46, 60, 3.5), (54, 68, 3)):
            svg.circle((x, y), r, TOXIC.base, INK, 1.2)
    if state == 2:
        svg.path(Path().poly([(42, 50), (50, 0), (58, 50)]), TOXIC.base, opacity=0.8)
    return svg


# -- ground, scenery and the orb -----------------------------------------------------------------

def sinking_ground():
    """300x60 slab of earth with grass on top (walkable top at y 8), cracked right through."""
    svg = Svg(300, 60)
    svg.path(Path().poly([(4, 8), (296, 8), (288, 52), (12, 56)]), P.EARTH.base, INK, OUT)
    svg.rect(4, 4, 292, 12, P.GRASS.base, INK, 2.5, rx=5)
    svg.line((8, 6), (292, 6), P.GRASS.light, 2.0)
    r = g.Rng(5)
    for x0 in (70, 150, 226):
        pts = [(x0, 10)]
        for k in range(4):
            pts.append((x0 + r.uniform(-10, 10), 10 + 12 * (k + 1)))
        svg.polyline(pts, INK, 3.0)
        svg.polyline([(x0, 12), (x0 + r.uniform(6, 14), 24)], INK, 2.0)
    for x, y in ((40, 56), (120, 58), (260, 54)):
        svg.circle((x, y), 4, P.EARTH.shadow, INK, 1.5)
    return svg


def scarecrow():
    """200x240 two scarecrow posts on the bottom edge; their heads go at (56, 60) and (144, 50)."""
    svg = Svg(200, 240)
    for x, top in ((56, 70), (144, 60)):
        svg.line((x, 240), (x, top), INK, 12)
        svg.line((x, 240), (x, top), P.WOOD_DARK.base, 7)
        svg.line((x - 40, top + 36), (x + 40, top + 30), INK, 9)
        svg.line((x - 40, top + 36), (x + 40, top + 30), P.WOOD_DARK.base, 5)
        svg.path(Path().poly([(x - 26, top + 30), (x + 26, top + 28), (x + 20, top + 110), (x - 22, top + 112)]),
                 P.BANNER_OFF.base, INK, OUT)
        for k in range(4):
            svg.line((x - 24 + 14 * k, top + 110), (x - 28 + 14 * k, top + 124), P.ROPE.base, 3.0)
    return svg


def scarecrow_heads(pumpkin):
    """200x100 the two heads, matching `scarecrow`: straw sacks, or carved pumpkins."""
    svg = Svg(200, 100)
    for x, y in ((56, 60), (144, 50)):
        if pumpkin:
            svg.ellipse((x, y), 28, 24, "#e8832a", INK, OUT)
            svg.path(Path().M((x, y - 24)).Q((x - 4, y), (x, y + 24)), None, "#b85a16", 2.5)
            svg.rect(x - 3, y - 34, 6, 12, P.MOSS.shadow, INK, 1.5)
            for dx in (-11, 11):
                svg.path(Path().poly([(x + dx - 6, y - 2), (x + dx, y - 12), (x + dx + 6, y - 2)]), "#ffd35a")
            svg.path(Path().poly([(x - 14, y + 8), (x + 14, y + 8), (x, y + 16)]), "#ffd35a")
        else:
            svg.circle((x, y), 24, P.PAPER.shadow, INK, OUT)
            svg.line((x - 10, y - 4), (x - 4, y + 2), INK, 2.5)
            svg.line((x - 4, y - 4), (x - 10, y + 2), INK, 2.5)
            svg.line((x + 4, y - 4), (x + 10, y + 2), INK, 2.5)
            svg.line((x + 10, y - 4), (x + 4, y + 2), INK, 2.5)
            svg.path(Path().poly([(x - 30, y - 14), (x, y - 40), (x + 30, y - 14)]), P.ROPE.base, INK, 2.5)
    return svg


def orb_shrine():
    """100x160 a stone pedestal on the bottom edge holding a green healing orb centred at (50, 40)."""
    svg = Svg(100, 160)
    svg.path(Path().poly([(20, 160), (80, 160), (70, 80), (30, 80)]), P.STONE.base, INK, OUT)
    svg.rect(22, 70, 56, 14, P.STONE.shadow, INK, 2.5, rx=3)
    halo = svg.radial(50, 40, 40, [(0, "#eaffc8", 0.9), (0.5, "#7ee08a", 0.5), (1, "#3fbf6a", 0)])
    svg.circle((50, 40), 40, halo)
    svg.circle((50, 40), 20, "#6fdc8c", INK, OUT)
    svg.circle((44, 34), 7, "#eaffc8", opacity=0.85)
    return svg


# (sprite name, painter, frames): a painter with frames takes the frame number and names it {}.
SPRITES = [
    ("props/grenade", grenade, None), ("props/bear_trap_{}", bear_trap, 3), ("props/cage_plate_{}", cage_plate, 2),
    ("props/cage", cage, None), ("props/cage_guard_{}", cage_guard, 3), ("props/storm_cloud_{}", storm_cloud, 3),
    ("fx/arc_bolt_{}", arc_bolt, 2), ("props/lightning_rod_{}", lightning_rod, 3),
    ("props/spike_plate_{}", spike_plate, 3), ("props/trip_wire", trip_wire, None), ("props/boulder", boulder, None),
    ("props/saw_blade_{}", saw_blade, 2), ("props/fire_shrine_{}", fire_shrine, 2), ("props/fire_vent_{}", fire_vent, 2),
    ("props/poison_column", poison_column, None), ("fx/poison_stream", poison_stream, None),
    ("fx/poison_overflow", poison_overflow, None), ("props/poison_sprayer_{}", poison_sprayer, 3),
    ("props/sinking_ground", sinking_ground, None), ("props/scarecrow", scarecrow, None),
    ("props/scarecrow_heads_plain", lambda: scarecrow_heads(False), None),
    ("props/scarecrow_heads_pumpkin", lambda: scarecrow_heads(True), None), ("props/orb_shrine", orb_shrine, None),
]


def build():
    for name, paint, frames in SPRITES:
        if frames is None:
            yield name, paint()
        else:
            for f in range(frames):
                yield name.format(f), paint(f)
