"""The story scenes' illustrated panels (`ui/story/`), 1280x720 each, in the game's flat look.

The opening ("cot1") tells why Oruku fights, one panel per line of the story: the prison cell where
a raven brings the news, the break-out through the bars, the road home through the bamboo grove,
the broken door of his house, the kidnapper's message pinned by a kunai, and Fujin's face in the
storm. The ending ("cotend") shows the fallen boss, his spirit rising with the captive wife, Oruku's
cry, his vow at dawn and the road on into the mountains.

Oruku is the rig's figure (`rig.draw_figure`) placed and scaled with `hero_at`; Fujin is drawn here
as a horned storm demon, large and dark, with burning eyes.
"""

import math

import geom as g
import menu as M
import palette as P
import rig
from rig import Limb, Pose
from svg import Path, Svg, scale, translate

W, H = M.W, M.H

STONE_WALL = P.Tone("#3b3550", "#29243a", "#57506e")
NIGHT_SKY = ["#0a0716", "#1c1238", "#3a1f5a", "#6a3a6a"]
STORM_EYES = P.Tone("#ff5a3a", "#c4261e", "#ffe08a")
DEMON = P.Tone("#2a1c34", "#180f20", "#4a3658")
DEMON_HORN = P.Tone("#d8cfb8", "#9a917c", "#fffbe8")
WIFE_ROBE = P.Tone("#c84a7a", "#8e2e56", "#f08ab0")
DAWN_SKY = ["#2a2458", "#6a4a8a", "#d86a7a", "#f8a66a", "#ffe0a0"]

STAND = M.IDLE
RUN = Pose(near_leg=Limb(48, -28, 15), far_leg=Limb(-42, -30, -35), near_arm=Limb(-40, 60), far_arm=Limb(55, 100),
           lean=18, head=-10, lift=4, wind=(-1.0, -0.05), flutter=1.0, phase=0.3)
LEAP = Pose(near_leg=Limb(78, -120, -5), far_leg=Limb(-30, -60, -25), near_arm=Limb(150, 30), far_arm=Limb(-60, 40),
            lean=20, head=-14, hip_y=102, wind=(-0.5, 0.8), flutter=1.0, phase=0.5)
KNEEL = Pose(near_leg=Limb(84, -150, -60), far_leg=Limb(-10, -110, -60), near_arm=Limb(160, 10), far_arm=Limb(-20, 30),
             lean=10, head=-30, hip_y=150, wind=(-0.8, -0.2), flutter=0.5, phase=0.2)
SITTING = Pose(near_leg=Limb(90, -120, -10), far_leg=Limb(80, -110, -10), near_arm=Limb(40, 90), far_arm=Limb(30, 100),
               lean=12, head=-20, hip_y=156, wind=(-0.2, 0.6), flutter=0.2, phase=0.1)


_FIGURES = None  # while a panel is drawn in two layers: where it asked for Oruku


def hero_at(svg, pose, x, sole_y, s, flip=False):
    """Oruku in `pose`, his soles' centre at (x, sole_y), `s` times his game size; flipped faces left.
    While a panel is drawn in layers (`layered`) he is left out of the picture and drawn on his own."""
    if _FIGURES is not None:
        _FIGURES.append((pose, x, sole_y, s, flip))
        return
    draw_hero(svg, pose, x, sole_y, s, flip)


def draw_hero(svg, pose, x, sole_y, s, flip=False):
    sx = -s if flip else s
    with svg.group(translate(x - 100 * sx, sole_y - 190 * s) + " " + scale(sx, s)):
        rig.draw_figure(svg, pose)


def sword_pose():
    pose = Pose(item="sword", item_angle=-60, sword_on_back=False, near_leg=Limb(38, -40, 5),
                far_leg=Limb(-30, -12, -15), far_arm=Limb(-30, 40), lean=4, head=-12,
                wind=(-1.0, 0.3), flutter=1.0, phase=0.4)
    rig.reach_arm(pose, "near", (132.0, 62.0))
    return pose


def vignette(svg, strength=0.55):
    """Darkened edges, like an old picture scroll."""
    svg.rect(0, 0, W, H, svg.radial(W / 2, H / 2, W * 0.62, [(0, P.INK, 0), (0.7, P.INK, 0), (1, P.INK, strength)]))


def stone_blocks(svg, x0, y0, x1, y1, tone, seed):
    svg.rect(x0, y0, x1 - x0, y1 - y0, tone.base)
    r = g.Rng(seed)
    row_h = 70
    y = y0
    row = 0
    while y < y1:
        x = x0 - (row % 2) * 60
        while x < x1:
            w = r.uniform(100, 150)
            shade = tone.shadow if r.uniform(0, 1) < 0.35 else tone.base
            svg.rect(x + 3, y + 3, w - 6, row_h - 6, shade, P.INK, 2.0, rx=6)
            svg.line((x + 8, y + 8), (x + w - 14, y + 8), tone.light, 2.0, opacity=0.4)
            x += w
        y += row_h
        row += 1


def bars(svg, x, y, w, h, count, broken=False):
    for k in range(count):
        bx = x + (k + 0.5) * w / count
        if broken and k in (1, 2):
            bend = 26 if k == 1 else -26
            svg.path(Path().M((bx, y)).Q((bx + bend * 0.3, y + h * 0.25), (bx + bend, y + h * 0.42)),
                     None, P.INK, 13.0, cap="round")
            svg.path(Path().M((bx, y)).Q((bx + bend * 0.3, y + h * 0.25), (bx + bend, y + h * 0.42)),
                     None, P.IRON.base, 8.0, cap="round")
            svg.line((bx + bend * 0.8, y + h), (bx + bend * 0.5, y + h * 0.78), P.IRON.shadow, 8.0, cap="round")
            continue
        svg.line((bx, y), (bx, y + h), P.INK, 13.0)
        svg.line((bx, y), (bx, y + h), P.IRON.base, 8.0)
        svg.line((bx - 2, y), (bx - 2, y + h), P.IRON.light, 2.0, opacity=0.6)


def window(svg, x, y, w, h, broken=False):
    svg.rect(x - 10, y - 10, w + 20, h + 20, STONE_WALL.shadow, P.INK, 3.0, rx=8)
    svg.rect(x, y, w, h, svg.linear(0, y, 0, y + h, [(0, NIGHT_SKY[0]), (1, NIGHT_SKY[2])]))
    M.orb(svg, (x + w * 0.7, y + h * 0.35), 26, P.MOON, P.MOON_GLOW)
    bars(svg, x, y, w, h, 4, broken)


def light_beam(svg, top, spread, bottom_y, opacity=0.22):
    (x0, y0), (x1, _) = top
    beam = Path().poly([(x0, y0), (x1, y0), (x1 + spread, bottom_y), (x0 + spread * 0.4, bottom_y)])
    svg.path(beam, svg.linear(0, y0, 0, bottom_y, [(0, P.MOON.base, opacity), (1, P.MOON.base, 0.02)]))


def straw_floor(svg, y):
    svg.rect(0, y, W, H - y, P.EARTH.shadow)
    r = g.Rng(41)
    for _ in range(70):
        x = r.uniform(0, W)
        yy = r.uniform(y + 10, H)
        a = r.uniform(-0.5, 0.5)
        svg.line((x, yy), (x + 30 * math.cos(a), yy + 30 * math.sin(a)), P.ROPE.shadow, 2.0, opacity=0.7)


def raven_at(svg, c, span, angle=0.0):
    M.raven(svg, c, span, angle)


def prison():
    svg = Svg(W, H)
    stone_blocks(svg, 0, 0, W, 560, STONE_WALL, 3)
    window(svg, 760, 90, 220, 170)
    light_beam(svg, ((770, 260), (970, 260)), -380, 600)
    straw_floor(svg, 560)
    # a raven on the sill brings the news: a small red-sealed letter in its beak
    raven_at(svg, (880, 82), 110, -6)
    svg.rect(918, 72, 26, 16, P.PAPER.base, P.INK, 2.0, rx=2)
    svg.circle((931, 80), 5, P.SCARF.base)
    # chains on the wall
    for cx in (200, 330):
        for k in range(6):
            svg.ellipse((cx, 200 + k * 22), 9, 13, None, P.IRON.light, 4.0)
    hero_at(svg, SITTING, 500, 572, 2.0)
    vignette(svg)
    return svg


def breakout():
    svg = Svg(W, H)
    M.sky(svg, NIGHT_SKY, stars=90, seed=23)
    M.orb(svg, (1060, 150), 80, P.MOON, P.MOON_GLOW)
    M.ridge(svg, 560, M.FAR, "#2a2050", "#5a3a6a", 300, P.RIM)
    # the prison's wall on the left, its window burst open
    stone_blocks(svg, 0, 0, 430, H, STONE_WALL, 5)
    window(svg, 170, 240, 220, 200, broken=True)
    r = g.Rng(29)
    for _ in range(14):
        c = (r.uniform(420, 640), r.uniform(220, 460))
        s = r.uniform(8, 20)
        svg.path(Path().poly([(c[0] - s, c[1]), (c[0], c[1] - s * 0.8), (c[0] + s, c[1] + s * 0.3)]),
                 STONE_WALL.light, P.INK, 2.0, join="round")
    for k in range(5):
        y = 300 + k * 28
        svg.line((470 - k * 20, y), (600 - k * 10, y - 20), P.SPEED, 3.0, opacity=0.6)
    hero_at(svg, LEAP, 700, 580, 2.3)
    vignette(svg, 0.45)
    return svg


def journey():
    svg = Svg(W, H)
    M.sky(svg, P.SKY, seed=31)
    M.orb(svg, (300, 160), 64, P.MOON, P.MOON_GLOW)
    M.ridge(svg, 430, M.FAR, P.MOUNTAIN_FAR, P.MOUNTAIN_MIST, 200, P.CLOUD.light)
    M.haze(svg, 340, 520, P.MIST, 0.45)
    M.ridge(svg, 520, M.NEAR, P.MOUNTAIN_NEAR, P.MOUNTAIN_MIST, 320, P.RIM)
    M.bamboo_row(svg, 17, 8, P.BAMBOO_MID, P.BAMBOO_MID_LEAF)
    # the path through the grove
    road = Path().M((0, 640)).Q((420, 600), (760, 620)).Q((1040, 640), (W, 600)).L((W, H)).L((0, H)).Z()
    svg.path(road, svg.linear(0, 600, 0, H, [(0, P.GRASS.base), (1, P.GRASS.shadow)]), P.INK, 3.0)
    # the banners of the samurai camp he left behind, far on the hill
    for x in (1000, 1060, 1120):
        svg.line((x, 330), (x, 400), P.WOOD_DARK.base, 4.0)
        svg.path(Path().poly([(x, 332), (x + 26, 340), (x, 352)]), P.BANNER_OFF.base, P.INK, 1.5)
    hero_at(svg, RUN, 560, 628, 2.2)
    M.haze(svg, 600, H, P.MIST, 0.35)
    vignette(svg, 0.4)
    return svg


def house(svg, cx, base, width, door_open):
    wall = P.WOOD
    roof = P.Tone("#3a2a3c", "#241a26", "#5a4658")
    h = width * 0.55
    svg.rect(cx - width / 2, base - h, width, h, wall.base, P.INK, 3.0)
    for k in range(1, 6):
        x = cx - width / 2 + k * width / 6
        svg.line((x, base - h), (x, base), wall.shadow, 3.0)
    # the roof's curved eaves
    top = base - h
    svg.path(Path().M((cx - width * 0.68, top + 10)).Q((cx - width * 0.45, top - 20), (cx - width * 0.3, top - 90))
             .L((cx + width * 0.3, top - 90)).Q((cx + width * 0.45, top - 20), (cx + width * 0.68, top + 10)).Z(),
             roof.base, P.INK, 3.0, join="round")
    svg.path(Path().M((cx - width * 0.3, top - 90)).L((cx + width * 0.3, top - 90)).L((cx + width * 0.22, top - 60))
             .L((cx - width * 0.22, top - 60)).Z(), roof.light, opacity=0.5)
    # the doorway, its sliding door torn and hanging
    dw, dh = width * 0.28, h * 0.72
    svg.rect(cx - dw / 2, base - dh, dw, dh, P.CELLAR.shadow, P.INK, 3.0)
    if door_open:
        with svg.group(rotate_about(cx + dw / 2, base - dh, 18)):
            svg.rect(cx + dw / 2, base - dh, dw * 0.9, dh, P.PAPER.shadow, P.INK, 3.0)
            for k in range(1, 3):
                svg.line((cx + dw / 2 + k * dw * 0.3, base - dh), (cx + dw / 2 + k * dw * 0.3, base), P.WOOD_DARK.base, 3.0)
        svg.path(Path().poly([(cx + dw * 0.7, base - dh * 0.6), (cx + dw * 0.8, base - dh * 0.45),
                              (cx + dw * 0.66, base - dh * 0.4)]), P.CELLAR.base)


def rotate_about(x, y, a):
    return f"rotate({a},{x},{y})"


def smoke(svg, x, y, seed):
    r = g.Rng(seed)
    for k in range(8):
        c = (x + r.uniform(-30, 30) + k * 14, y - k * 34)
        svg.circle(c, 26 + k * 6, "#4a4258", opacity=round(0.45 - k * 0.045, 2))


def home():
    svg = Svg(W, H)
    M.sky(svg, ["#1a0c1e", "#40172c", "#7a2434", "#c4463a", "#f2a05a"], stars=20, seed=37)
    M.ridge(svg, 470, M.FAR, "#5a2a3a", "#d87a5a", 260, "#ffb080")
    M.bamboo_row(svg, 19, 6, P.BAMBOO_NEAR, P.BAMBOO_NEAR_LEAF)
    svg.rect(0, 600, W, H - 600, P.EARTH.base, P.INK, 3.0)
    house(svg, 820, 604, 520, True)
    smoke(svg, 960, 300, 43)
    # scattered things of a house broken into
    svg.path(Path().poly([(600, 640), (650, 628), (660, 650)]), P.PAPER.shadow, P.INK, 2.0)
    svg.ellipse((1090, 640), 30, 10, P.WOOD_DARK.base, P.INK, 2.0)
    hero_at(svg, STAND, 330, 660, 2.3)
    vignette(svg, 0.5)
    return svg


def message():
    svg = Svg(W, H)
    # close up on the house's wooden post
    svg.rect(0, 0, W, H, svg.linear(0, 0, W, 0, [(0, P.WOOD_DARK.shadow), (0.5, P.WOOD_DARK.base),
                                                   (1, P.WOOD_DARK.shadow)]))
    r = g.Rng(47)
    for _ in range(30):
        y = r.uniform(0, H)
        svg.path(Path().M((0, y)).Q((W / 2, y + r.uniform(-30, 30)), (W, y + r.uniform(-20, 20))),
                 None, P.WOOD.shadow, r.uniform(1.5, 3.5), opacity=0.5)
    # the paper, pinned by a kunai
    with svg.group(rotate_about(640, 360, -4)):
        svg.rect(430, 110, 420, 500, P.PAPER.base, P.INK, 4.0, rx=6)
        svg.rect(430, 110, 420, 26, P.PAPER.shadow)
        svg.rect(430, 584, 420, 26, P.PAPER.shadow)
        # brush strokes of the message and the kidnapper's seal: a storm spiral
        for k in range(5):
            y = 190 + k * 46
            svg.path(Path().M((480, y)).Q((560, y - 10 + (k % 2) * 14), (780 - k * 20, y + 4)),
                     None, P.INK, 9.0 - k, cap="round")
        seal = (640, 500)
        svg.circle(seal, 58, P.SCARF.base, P.INK, 3.0)
        spiral = [g.polar(seal, 8 + t * 1.6, t * 24) for t in range(26)]
        svg.polyline(spiral, P.PAPER.light, 6.0)
        # the kunai through the top
        svg.path(Path().poly([(640, 70), (660, 150), (640, 190), (620, 150)]), P.STEEL.base, P.INK, 3.0, join="round")
        svg.line((640, 70), (640, 10), P.INK, 14.0)
        svg.line((640, 70), (640, 10), P.HILT.base, 9.0)
        svg.circle((640, 4), 12, None, P.STEEL.shadow, 5.0)
    vignette(svg, 0.6)
    return svg


def demon_face(svg, c, size, laughing=False):
    """Fujin's face in the clouds: a wide horned head with burning eyes and a fanged grin."""
    x, y = c
    s = size
    head = Path().M((x - s, y)).Q((x - s * 1.05, y - s * 0.9), (x, y - s * 1.0)).Q((x + s * 1.05, y - s * 0.9), (x + s, y)) \
        .Q((x + s * 0.8, y + s * 0.9), (x, y + s * 1.05)).Q((x - s * 0.8, y + s * 0.9), (x - s, y)).Z()
    svg.path(head, svg.radial(x, y - s * 0.2, s * 1.3, [(0, DEMON.light), (0.7, DEMON.base), (1, DEMON.shadow)]),
             P.INK, 4.0)
    for side in (-1, 1):
        horn = Path().M((x + side * s * 0.55, y - s * 0.75)).Q((x + side * s * 1.2, y - s * 1.3), (x + side * s * 1.05, y - s * 1.9)) \
            .Q((x + side * s * 0.95, y - s * 1.35), (x + side * s * 0.3, y - s * 0.92)).Z()
        svg.path(horn, DEMON_HORN.base, P.INK, 3.0, join="round")
        # brows and eyes
        svg.path(Path().poly([(x + side * s * 0.15, y - s * 0.3), (x + side * s * 0.65, y - s * 0.5),
                              (x + side * s * 0.6, y - s * 0.36)]), DEMON.shadow, P.INK, 2.0)
        eye = (x + side * s * 0.38, y - s * 0.2)
        svg.circle(eye, s * 0.3, svg.radial(eye[0], eye[1], s * 0.3, [(0, STORM_EYES.base, 0.6), (1, STORM_EYES.base, 0)]))
        svg.ellipse(eye, s * 0.14, s * 0.08, STORM_EYES.light, P.INK, 2.0)
    mouth_h = s * (0.42 if laughing else 0.22)
    mouth = Path().M((x - s * 0.5, y + s * 0.3)).Q((x, y + s * 0.3 + mouth_h * 2), (x + s * 0.5, y + s * 0.3)) \
        .Q((x, y + s * 0.42), (x - s * 0.5, y + s * 0.3)).Z()
    svg.path(mouth, "#3a0a12", P.INK, 3.0)
    for k in range(-2, 3):
        fx = x + k * s * 0.16
        svg.path(Path().poly([(fx - s * 0.05, y + s * 0.36), (fx, y + s * 0.36 + s * 0.14), (fx + s * 0.05, y + s * 0.36)]),
                 DEMON_HORN.light)


def lightning(svg, x0, seed, length=7):
    r = g.Rng(seed)
    pts = [(x0, 0)]
    for k in range(1, length):
        pts.append((pts[-1][0] + r.uniform(-40, 40), k * 55))
    svg.polyline(pts, P.ELECTRIC.light, 5.0, opacity=0.85)
    svg.polyline(pts, P.ELECTRIC.base, 12.0, opacity=0.25)


def storm_clouds(svg, seed, colour="#2a1430"):
    r = g.Rng(seed)
    for _ in range(12):
        c = (r.uniform(0, W), r.uniform(40, 300))
        svg.ellipse(c, r.uniform(160, 320), r.uniform(30, 60), colour, opacity=0.7)


def fujin():
    svg = Svg(W, H)
    M.sky(svg, M.STORM_SKY, stars=0)
    storm_clouds(svg, 53)
    demon_face(svg, (760, 280), 160)
    lightning(svg, 240, 57)
    lightning(svg, 1150, 59, 6)
    cliff = Path().M((0, H)).L((0, 540)).Q((180, 520), (380, 548)).L((470, 600)).L((500, H)).Z()
    svg.path(cliff, "#120c1e", P.INK, 3.0)
    hero_at(svg, sword_pose(), 230, 548, 2.0)
    vignette(svg, 0.5)
    return svg


# -- the ending ----------------------------------------------------------------------------------------
def arena_floor(svg):
    M.sky(svg, M.STORM_SKY, stars=0)
    storm_clouds(svg, 61)
    M.pagoda(svg, 1000, 560, 240, 4, P.Tone("#2a1620", "#180c12", "#44283a"), M.FORT_ROOF, "#ff4a3a")
    svg.rect(0, 560, W, H - 560, svg.linear(0, 560, 0, H, [(0, "#3a2030"), (1, "#140a12")]), P.INK, 3.0)


def fallen_demon(svg, cx, base):
    body = Path().M((cx - 230, base)).Q((cx - 200, base - 90), (cx - 40, base - 100)).Q((cx + 120, base - 110), (cx + 210, base)).Z()
    svg.path(body, DEMON.base, P.INK, 4.0)
    svg.path(Path().M((cx - 150, base - 40)).Q((cx, base - 70), (cx + 150, base - 30)), None, DEMON.light, 4.0, opacity=0.5)
    head = (cx + 230, base - 40)
    svg.circle(head, 48, DEMON.base, P.INK, 4.0)
    svg.path(Path().poly([(head[0] - 10, head[1] - 40), (head[0] + 40, head[1] - 110), (head[0] + 20, head[1] - 40)]),
             DEMON_HORN.base, P.INK, 3.0)
    svg.line((cx - 300, base - 4), (cx - 80, base - 20), P.STEEL.shadow, 6.0)


def duel():
    svg = Svg(W, H)
    arena_floor(svg)
    fallen_demon(svg, 760, 640)
    hero_at(svg, sword_pose(), 330, 650, 2.4)
    vignette(svg, 0.5)
    return svg


def spirit_rises():
    svg = Svg(W, H)
    arena_floor(svg)
    # the spirit: a plume of dark smoke rising from the body to the face
    for k in range(9):
        c = (700 + math.sin(k) * 40, 600 - k * 50)
        svg.circle(c, 40 + k * 8, "#3a1e48", opacity=round(0.6 - k * 0.04, 2))
    demon_face(svg, (700, 190), 140, laughing=True)
    # the captive wife in a ball of lightning in his grasp
    orb_c = (1000, 300)
    svg.circle(orb_c, 90, svg.radial(orb_c[0], orb_c[1], 90, [(0, P.ELECTRIC.light, 0.3), (1, P.ELECTRIC.base, 0.6)]),
               P.ELECTRIC.light, 3.0)
    svg.ellipse((1000, 320), 26, 52, WIFE_ROBE.base, P.INK, 3.0)
    svg.circle((1000, 258), 20, P.SKIN.base, P.INK, 3.0)
    svg.path(Path().M((982, 250)).Q((1000, 228), (1018, 250)).Q((1030, 290), (1016, 300)), P.INK)
    hero_at(svg, STAND, 300, 650, 2.2)
    vignette(svg, 0.5)
    return svg


def cry():
    svg = Svg(W, H)
    M.sky(svg, M.STORM_SKY, stars=0)
    storm_clouds(svg, 67, "#1a0c20")
    # the spirit's smoke trail fading into the sky
    for k in range(10):
        c = (900 + k * 30, 260 - k * 24)
        svg.circle(c, 30 - k * 2, "#3a1e48", opacity=round(0.5 - k * 0.045, 2))
    svg.rect(0, 600, W, H - 600, "#140a12", P.INK, 3.0)
    reach = Pose(near_leg=Limb(84, -150, -60), far_leg=Limb(-10, -110, -60), near_arm=Limb(170, 5), far_arm=Limb(-20, 30),
                 lean=-6, head=-40, hip_y=150, wind=(-0.9, 0.3), flutter=1.0, phase=0.6)
    hero_at(svg, reach, 560, 640, 2.6)
    # rain
    r = g.Rng(71)
    for _ in range(90):
        x, y = r.uniform(0, W), r.uniform(0, H)
        svg.line((x, y), (x - 8, y + 30), P.ELECTRIC.light, 1.5, opacity=0.35)
    vignette(svg, 0.6)
    return svg


def vow():
    svg = Svg(W, H)
    M.sky(svg, DAWN_SKY, stars=15, seed=73)
    M.orb(svg, (900, 470), 90, P.Tone("#ffd08a", "#f29a5a", "#fff4d8"), "#ffd0a0")
    M.ridge(svg, 500, M.FAR, "#6a4a8a", "#e8a0a0", 260, "#ffd0a0")
    M.snow_peaks(svg, 600, M.PEAK, M.SNOW)
    cliff = Path().M((0, H)).L((0, 560)).Q((200, 540), (420, 556)).L((520, 620)).L((560, H)).Z()
    svg.path(cliff, "#1a1230", P.INK, 3.0)
    hero_at(svg, STAND, 300, 560, 2.2)
    M.raven(svg, (640, 160), 70, -10)
    vignette(svg, 0.35)
    return svg


def road_on():
    svg = Svg(W, H)
    M.sky(svg, M.PEAK_SKY, stars=60, seed=79)
    M.orb(svg, (1050, 150), 55, P.MOON, "#dfe8ff")
    M.ridge(svg, 470, M.FAR, "#7e8fbc", "#dfe6f6", 220, "#ffffff")
    M.snow_peaks(svg, 600, M.PEAK, M.SNOW)
    path = Path().M((0, H)).Q((500, 640), (700, 610)).Q((900, 590), (1280, 600)).L((W, H)).Z()
    svg.path(path, M.SNOW.shadow, P.INK, 3.0)
    hero_at(svg, RUN, 640, 640, 1.2, flip=False)
    M.haze(svg, 540, H, "#e6eef8", 0.5)
    vignette(svg, 0.4)
    return svg


OPENING = [prison, breakout, journey, home, message, fujin]
ENDING = [duel, spirit_rises, cry, vow, road_on]


def layered(fn):
    """A panel as two pictures of the same size: the scene without Oruku, and Oruku alone on a clear
    sheet (None when the panel has no Oruku), so that the story scene can move him over his scene."""
    global _FIGURES
    _FIGURES = []
    try:
        back = fn()
    finally:
        figures, _FIGURES = _FIGURES, None
    if not figures:
        return back, None
    front = Svg(W, H)
    for f in figures:
        draw_hero(front, *f)
    return back, front


def build():
    for prefix, panels in (("open", OPENING), ("end", ENDING)):
        for k, fn in enumerate(panels):
            back, front = layered(fn)
            yield f"ui/story/{prefix}_{k}", back
            if front:
                yield f"ui/story/{prefix}_{k}_hero", front
    yield from build_guide()


# -- the guide board a guide zone shows over the hero's way (240x180, centred) -------------------------
def guide_board(k):
    """A hanging paper board: an ancient scroll, an arrow, three gold stars, and a tapping finger
    that tells the player to tap the board away. Frame k sways it a little."""
    svg = Svg(240, 180)
    with svg.group(rotate_about(120, 0, -2 if k == 0 else 2)):
        svg.line((60, 0), (70, 22), P.ROPE.shadow, 3.0)
        svg.line((180, 0), (170, 22), P.ROPE.shadow, 3.0)
        svg.rect(14, 20, 212, 140, P.PAPER.base, P.INK, 3.0, rx=10)
        svg.rect(14, 20, 212, 16, P.WOOD.base, P.INK, 2.5, rx=6)
        svg.rect(14, 146, 212, 14, P.WOOD.base, P.INK, 2.5, rx=6)
        # the scroll
        svg.rect(36, 62, 50, 56, P.PAPER.light, P.INK, 2.5, rx=4)
        for y in (62, 118):
            svg.ellipse((61, y), 30, 8, P.SCARF.base, P.INK, 2.5)
        for y in (78, 90, 102):
            svg.line((46, y), (76, y), P.INK, 2.0, opacity=0.6)
        # the arrow and the three stars
        svg.path(Path().poly([(96, 84), (118, 84), (118, 76), (132, 90), (118, 104), (118, 96), (96, 96)]),
                 P.SCARF.base, P.INK, 2.0, join="round")
        for c in ((156, 90), (182, 76), (206, 90)):
            svg.path(Path().poly(rig.star(c, 13, 5.5, 5, -90)), P.GOLD.base, P.INK, 2.0, join="round")
        # a finger tapping the corner
        tip = (196, 132) if k == 0 else (194, 128)
        svg.circle(tip, 14 if k == 0 else 11, P.WHITE, opacity=0.5)
        svg.path(Path().M((tip[0], tip[1])).L((tip[0] + 10, tip[1] + 26)).L((tip[0] + 26, tip[1] + 22))
                 .L((tip[0] + 14, tip[1] - 2)).Z(), P.SKIN.base, P.INK, 2.0, join="round")
    return svg


def build_guide():
    for k in range(2):
        yield f"ui/guide_board_{k}", guide_board(k)
