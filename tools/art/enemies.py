"""The enemies of the forest and mountain chapters, all facing right: the walking and the fixed
dragon, the wave caster, the gunman, the archer, the insect swarm, the pacing beetle, the fireball,
the three fliers and the health carrier, and the skeletal parts of the chimera dragon."""

import math

import geom as g
import palette as P
import rig
from svg import Path, Svg


def blob(svg, pts, tone, sw=rig.OUT):
    """A closed smooth shape: ink outline, base fill and a light rim on the upper side."""
    d = Path().smooth(pts, closed=True).d()
    svg.path(d, tone.base, P.INK, sw)


def eye(svg, c, r=5, angry=True):
    svg.circle(c, r, "#fff6d8", P.INK, 2)
    svg.circle((c[0] + r * 0.3, c[1]), r * 0.45, P.EYE)
    if angry:
        svg.line((c[0] - r * 1.2, c[1] - r * 1.3), (c[0] + r * 1.2, c[1] - r * 0.6), P.INK, 3)


def leg(svg, hip, angle, length, tone, width=14):
    foot = (hip[0] + math.sin(math.radians(angle)) * length, hip[1] + math.cos(math.radians(angle)) * length)
    svg.line(hip, foot, P.INK, width + rig.OUT)
    svg.line(hip, foot, tone.base, width)
    svg.ellipse((foot[0] + 4, foot[1]), width * 0.7, width * 0.35, tone.shadow, P.INK, 2)
    return foot


def flame(svg, base, length, spread, tone=P.FIRE, up=False):
    """A flame tongue from `base` pointing right (or up)."""
    bx, by = base
    if up:
        pts = [(bx - spread, by), (bx - spread * 0.4, by - length * 0.6), (bx, by - length),
               (bx + spread * 0.4, by - length * 0.6), (bx + spread, by)]
    else:
        pts = [(bx, by - spread), (bx + length * 0.6, by - spread * 0.5), (bx + length, by),
               (bx + length * 0.6, by + spread * 0.5), (bx, by + spread)]
    svg.path(Path().smooth(pts, closed=True).d(), tone.shadow, P.INK, 2)
    inner = [g.lerp(base, p, 0.65) for p in pts]
    svg.path(Path().smooth(inner, closed=True).d(), tone.base)
    core = [g.lerp(base, p, 0.35) for p in pts]
    svg.path(Path().smooth(core, closed=True).d(), tone.light)


def dragon(phase, tone, mouth=0.0, fire=False, dead=False, sit=False):
    """A four-legged dragon 240x160, soles on y = 150, facing right."""
    svg = Svg(240, 160)
    bob = math.sin(phase * math.tau) * 3
    if dead:
        blob(svg, [(40, 140), (110, 120), (190, 130), (215, 145), (120, 152), (50, 150)], tone)
        svg.line((200, 138), (212, 132), P.INK, 3)
        svg.line((200, 132), (212, 138), P.INK, 3)
        return svg
    by = 95 + bob + (10 if sit else 0)
    # tail
    svg.path(Path().smooth([(70, by - 5), (35, by - 20), (10, by - 45), (20, by - 10), (60, by + 15)]).d(),
             tone.base, P.INK, rig.OUT)
    # far legs
    swing = math.sin(phase * math.tau) * 22
    far = P.Tone(tone.shadow, P.INK, tone.base)
    leg(svg, (90, by + 10), -swing if not sit else 30, 45 - (12 if sit else 0), far)
    leg(svg, (155, by + 10), swing if not sit else -10, 45 - (12 if sit else 0), far)
    # body and belly
    blob(svg, [(65, by), (110, by - 35), (165, by - 30), (185, by), (150, by + 25), (90, by + 25)], tone)
    svg.path(Path().smooth([(85, by + 12), (125, by + 4), (170, by + 8), (150, by + 24), (95, by + 24)]).d(),
             P.DRAGON_BELLY.base)
    # spines
    for i, x in enumerate(range(80, 175, 18)):
        top = by - 32 - (6 if i % 2 else 0)
        svg.path(Path().poly([(x - 7, by - 24), (x, top - 10), (x + 7, by - 24)]).d(), P.DRAGON_BELLY.shadow, P.INK, 2)
    # near legs
    leg(svg, (100, by + 15), swing if not sit else 25, 40 - (12 if sit else 0), tone)
    leg(svg, (165, by + 15), -swing if not sit else -5, 40 - (12 if sit else 0), tone)
    # neck and head
    hx, hy = 200, by - 40
    svg.line((170, by - 10), (hx - 8, hy + 8), P.INK, 30 + rig.OUT)
    svg.line((170, by - 10), (hx - 8, hy + 8), tone.base, 30)
    blob(svg, [(hx - 22, hy - 10), (hx + 5, hy - 18), (hx + 30, hy - 4), (hx + 30, hy + 6), (hx - 10, hy + 14)], tone)
    jaw = 4 + mouth * 16
    svg.path(Path().poly([(hx - 8, hy + 8), (hx + 28, hy + 6 + jaw * 0.3), (hx + 22, hy + 8 + jaw), (hx - 10, hy + 16)]).d(),
             tone.shadow, P.INK, 2)
    svg.path(Path().poly([(hx - 12, hy - 14), (hx - 24, hy - 30), (hx - 4, hy - 17)]).d(), P.DRAGON_BELLY.light, P.INK, 2)
    eye(svg, (hx + 6, hy - 6), 5)
    if fire:
        flame(svg, (hx + 30, hy + 8), 60 if hx + 90 < 240 else 38, 14)
    return svg


def robed(tone, hat, weapon, pose=0, dead=False):
    """A standing robed figure 160x200, soles on y = 190: the caster, the gunman, the archer."""
    svg = Svg(160, 200)
    if dead:
        blob(svg, [(20, 185), (70, 168), (140, 176), (130, 192), (30, 194)], tone)
        svg.circle((140, 180), 14, P.SKIN.base, P.INK, 2.5)
        return svg
    # robe
    svg.path(Path().poly([(55, 90), (105, 90), (118, 190), (42, 190)]).d(), tone.base, P.INK, rig.OUT)
    svg.path(Path().poly([(80, 92), (105, 90), (118, 190), (88, 190)]).d(), tone.shadow)
    svg.rect(52, 120, 56, 10, tone.light, P.INK, 2)
    # head and hat
    svg.circle((80, 70), 20, P.SKIN.base, P.INK, rig.OUT)
    svg.rect(70, 64, 26, 7, P.EYE)
    if hat == "hood":
        svg.path(Path().poly([(56, 78), (80, 30), (104, 78), (94, 62), (66, 62)]).d(), tone.base, P.INK, rig.OUT)
    elif hat == "kasa":
        svg.path(Path().poly([(40, 60), (80, 38), (120, 60)]).d(), P.WOOD.light, P.INK, rig.OUT)
    else:
        svg.rect(60, 44, 40, 12, tone.shadow, P.INK, 2.5, rx=4)
    weapon(svg, pose)
    return svg


def staff(svg, pose):
    svg.line((112, 60), (112, 188), P.INK, 9)
    svg.line((112, 60), (112, 188), P.WOOD.base, 5)
    r = 10 + pose * 6
    svg.circle((112, 52), r + 6, P.CASTER_GLOW.shadow, opacity=0.35)
    svg.circle((112, 52), r, P.CASTER_GLOW.base, P.INK, 2)
    svg.circle((112, 52), r * 0.5, P.CASTER_GLOW.light)
    svg.line((95, 100), (112, 80), P.INK, 10)
    svg.line((95, 100), (112, 80), P.CASTER_ROBE.light, 6)


def rifle(svg, pose):
    y = 96 - pose * 4
    svg.line((70, y + 6), (150, y), P.INK, 10)
    svg.line((70, y + 6), (150, y), P.IRON.base, 6)
    svg.rect(62, y + 2, 24, 14, P.WOOD.base, P.INK, 2, rx=3)
    if pose:
        flame(svg, (150, y), 10, 7, P.SPARK)


def bow(svg, pose):
    pull = pose * 18
    svg.path(Path().M((118, 50)).Q((150, 100), (118, 150)).d(), None, P.INK, 8)
    svg.path(Path().M((118, 50)).Q((150, 100), (118, 150)).d(), None, P.WOOD.base, 4)
    svg.polyline([(118, 50), (118 - pull, 100), (118, 150)], P.BONE.base, 1.6)
    if pose:
        svg.line((118 - pull, 100), (156, 100), P.INK, 4)
        svg.line((118 - pull, 100), (156, 100), P.WOOD.light, 2)


def arrow():
    svg = Svg(96, 24)
    svg.line((8, 12), (80, 12), P.INK, 5)
    svg.line((8, 12), (80, 12), P.WOOD.light, 3)
    svg.path(Path().poly([(78, 5), (94, 12), (78, 19)]).d(), P.STEEL.base, P.INK, 2)
    svg.path(Path().poly([(4, 4), (18, 12), (4, 20), (10, 12)]).d(), P.SCARF.base, P.INK, 1.5)
    return svg


def swarm(frame):
    """A cloud of wasps 160x160, each wing beating with the frame."""
    svg = Svg(160, 160)
    rng = g.Rng(41)
    svg.circle((80, 80), 60, P.WASP.shadow, opacity=0.12)
    for i in range(11):
        x, y = 30 + rng.uniform(0, 100), 30 + rng.uniform(0, 100)
        jitter = math.sin((frame + i) * 2.1) * 4
        y += jitter
        wing = 8 + 4 * math.sin((frame * 3 + i) * 1.7)
        svg.ellipse((x - 2, y - wing * 0.6), 6, wing * 0.6, "#eaf6ff", P.INK, 1.2, opacity=0.8)
        svg.ellipse((x, y), 9, 6, P.WASP.base, P.INK, 2)
        svg.line((x - 2, y - 6), (x - 2, y + 6), P.INK, 2.4)
        svg.line((x + 3, y - 5), (x + 3, y + 5), P.INK, 2.4)
        svg.path(Path().poly([(x + 8, y - 2), (x + 14, y), (x + 8, y + 2)]).d(), P.INK)
    return svg


def beetle(frame):
    """The pacing ground enemy 160x100, soles on y = 95: a spiked purple beetle."""
    svg = Svg(160, 100)
    for i, x in enumerate((45, 75, 105)):
        a = 20 * math.sin(frame * math.pi + i)
        leg(svg, (x, 65), a, 28, P.IRON, 8)
    blob(svg, [(20, 66), (50, 28), (110, 24), (145, 55), (130, 74), (30, 76)], P.BEETLE)
    svg.path(Path().smooth([(40, 40), (80, 28), (120, 36)], closed=False).d(), None, P.BEETLE.light, 4)
    for x in range(40, 130, 20):
        svg.path(Path().poly([(x - 6, 34), (x, 10), (x + 6, 32)]).d(), P.SPIKE.base, P.INK, 2)
    eye(svg, (132, 56), 5)
    return svg


def fireball(frame):
    svg = Svg(96, 64)
    svg.circle((66, 32), 26, P.FIRE.shadow, opacity=0.3)
    flame(svg, (70, 32), -60 - frame * 6, 20)
    svg.circle((68, 32), 18, P.FIRE.base, P.INK, 2.5)
    svg.circle((72, 30), 10, P.FIRE.light)
    return svg


def flier(tone, size, frame, horns=False, awake=True):
    """A bat-winged flier in a square of `size`, centred."""
    svg = Svg(size, size)
    c = size / 2
    s = size / 120
    flap = (1 if frame % 2 else -1) * (18 if awake else 6) * s
    for side in (-1, 1):
        tip = (c + side * 56 * s, c - 20 * s + flap)
        pts = [(c + side * 12 * s, c - 10 * s), tip, (c + side * 44 * s, c + 6 * s + flap * 0.3),
               (c + side * 30 * s, c + 2 * s), (c + side * 16 * s, c + 12 * s)]
        svg.path(Path().poly(pts).d(), tone.shadow, P.INK, 2.5)
    svg.ellipse((c, c), 24 * s, 22 * s, tone.base, P.INK, rig.OUT)
    svg.ellipse((c, c + 8 * s), 14 * s, 10 * s, tone.light)
    if horns:
        for side in (-1, 1):
            svg.path(Path().poly([(c + side * 8 * s, c - 18 * s), (c + side * 20 * s, c - 40 * s),
                                  (c + side * 18 * s, c - 14 * s)]).d(), P.BONE.base, P.INK, 2)
    if awake:
        eye(svg, (c + 9 * s, c - 5 * s), 5 * s)
        svg.path(Path().poly([(c + 6 * s, c + 8 * s), (c + 10 * s, c + 16 * s), (c + 14 * s, c + 8 * s)]).d(), P.BONE.base,
                 P.INK, 1.5)
    else:
        svg.line((c + 4 * s, c - 5 * s), (c + 14 * s, c - 5 * s), P.INK, 3)
    return svg


def carrier(frame, carrying=True):
    """The harmless health carrier 160x120, a small teal dragon flying left with an orb in its claws."""
    svg = Svg(160, 120)
    flap = 14 if frame % 2 else -14
    svg.path(Path().poly([(80, 50), (60, 10 + flap), (110, 40)]).d(), P.CARRIER.shadow, P.INK, 2.5)
    blob(svg, [(30, 60), (70, 40), (120, 48), (140, 62), (110, 74), (50, 72)], P.CARRIER)
    svg.path(Path().smooth([(30, 60), (10, 52), (4, 70), (30, 68)]).d(), P.CARRIER.base, P.INK, 2)
    svg.circle((138, 56), 12, P.CARRIER.base, P.INK, 2.5)
    eye(svg, (142, 53), 3.5, angry=False)
    svg.path(Path().poly([(80, 50), (100, 16 - flap), (112, 46)]).d(), P.CARRIER.base, P.INK, 2.5)
    return svg


def health_orb(glow=0.0):
    """The red cross orb; `glow` (0..1) swells its halo for the dropped orb's pulse."""
    svg = Svg(64, 64)
    svg.circle((32, 32), 26 + glow * 5, P.HEALTH_ORB.light, opacity=0.15 + glow * 0.25)
    svg.circle((32, 32), 28, P.HEALTH_ORB.shadow, opacity=0.3)
    svg.circle((32, 32), 20, P.HEALTH_ORB.base, P.INK, 2.5)
    svg.rect(27, 20, 10, 24, P.WHITE)
    svg.rect(20, 27, 24, 10, P.WHITE)
    svg.circle((25, 24), 4, P.HEALTH_ORB.light)
    return svg


def leaper(pose):
    """The leaping launcher 160x120, soles on y = 112: a horned moss toad, crouched (0), pushing off
    (1) or stretched in the air (2)."""
    svg = Svg(160, 120)
    crouch, stretch = (1.0, 0.0) if pose == 0 else ((0.4, 0.3) if pose == 1 else (0.0, 1.0))
    by = 70 + crouch * 12 - stretch * 14
    # hind legs: folded under the body when crouched, trailing behind in the air
    for hip, side in (((52, by + 14), 0), ((62, by + 18), 1)):
        tone = P.LEAPER.shadow if side == 0 else P.LEAPER.base
        if stretch > 0.5:
            leg(svg, hip, -120, 46, P.LEAPER, 12)
        else:
            knee = (hip[0] - 26 + stretch * 10, hip[1] + 6 - crouch * 4)
            svg.line(hip, knee, P.INK, 16 + rig.OUT)
            svg.line(hip, knee, tone, 16)
            foot = (knee[0] + 30, 110)
            svg.line(knee, foot, P.INK, 10 + rig.OUT)
            svg.line(knee, foot, tone, 10)
            svg.ellipse((foot[0] + 6, foot[1]), 12, 4, P.LEAPER.shadow, P.INK, 2)
    blob(svg, [(28, by + 10), (50, by - 22), (100, by - 28), (136, by - 8), (128, by + 20), (60, by + 28)], P.LEAPER)
    svg.path(Path().smooth([(64, by + 22), (100, by + 14), (126, by + 18), (100, by + 26)]).d(), P.LEAPER_BELLY.base)
    for x in (58, 78, 98):  # warts along the back
        svg.circle((x, by - 18 + abs(x - 78) * 0.12), 4, P.LEAPER.light, P.INK, 1.5)
    svg.path(Path().poly([(112, by - 22), (118, by - 46), (124, by - 20)]).d(), P.BONE.base, P.INK, 2)
    eye(svg, (122, by - 12), 6)
    svg.line((118, by + 6), (138, by + 2), P.INK, 3)
    if stretch < 0.5:  # front legs planted
        leg(svg, (112, by + 16), 8, 110 - by - 16, P.LEAPER, 10)
    else:
        leg(svg, (118, by + 12), 70, 30, P.LEAPER, 10)
    return svg


def landing_shadow():
    """Where the leaper will come down: a dark ring with a red rim, 120x40."""
    svg = Svg(120, 40)
    svg.ellipse((60, 20), 56, 16, P.INK, opacity=0.35)
    svg.ellipse((60, 20), 44, 11, None, P.HEALTH_ORB.shadow, 3)
    return svg


def chimera_parts():
    """The skeletal chimera's pieces, each drawn around its bone's origin (see the skeleton file)."""
    body = Svg(200, 110)
    blob(body, [(10, 55), (60, 14), (150, 16), (192, 50), (150, 96), (50, 96)], P.DRAGON_FIXED)
    body.path(Path().smooth([(40, 78), (100, 66), (160, 76), (140, 94), (60, 94)]).d(), P.DRAGON_BELLY.base)
    for x in range(40, 170, 22):
        body.path(Path().poly([(x - 8, 22), (x, 0), (x + 8, 20)]).d(), P.DRAGON_BELLY.shadow, P.INK, 2)
    yield "enemies/chimera_body", body
    for name, mouth, horn in (("chimera_head", 0.0, P.BONE), ("chimera_head_roar", 1.0, P.BONE),
                              ("chimera_head_gold", 0.3, P.GOLD)):
        head = Svg(110, 90)
        blob(head, [(8, 40), (40, 12), (90, 24), (106, 44), (60, 62), (14, 60)], P.DRAGON_FIXED)
        jaw = 6 + mouth * 20
        head.path(Path().poly([(30, 58), (100, 46 + jaw * 0.4), (92, 54 + jaw), (24, 70)]).d(), P.DRAGON_FIXED.shadow, P.INK, 2)
        head.path(Path().poly([(26, 22), (10, 0), (40, 16)]).d(), horn.base, P.INK, 2)
        eye(head, (64, 32), 6)
        if mouth > 0.5:
            flame(head, (100, 56), 10, 8)
        yield "enemies/" + name, head
    legs = Svg(40, 80)
    legs.line((20, 6), (20, 66), P.INK, 22 + rig.OUT)
    legs.line((20, 6), (20, 66), P.DRAGON_FIXED.base, 22)
    legs.ellipse((24, 70), 16, 8, P.DRAGON_FIXED.shadow, P.INK, 2)
    yield "enemies/chimera_leg", legs
    tail = Svg(120, 60)
    tail.path(Path().smooth([(116, 24), (70, 16), (10, 4), (40, 30), (116, 44)]).d(), P.DRAGON_FIXED.base, P.INK, rig.OUT)
    yield "enemies/chimera_tail", tail
    wing = Svg(140, 100)
    wing.path(Path().poly([(10, 90), (60, 6), (136, 0), (110, 40), (120, 70), (70, 60)]).d(), P.DRAGON_FIXED.shadow, P.INK,
              rig.OUT)
    for t in (0.3, 0.6):
        wing.line((10, 90), g.lerp((60, 6), (136, 0), t), P.INK, 2)
    yield "enemies/chimera_wing", wing


def build():
    for i in range(4):
        yield f"enemies/dragon_walk_{i}", dragon(i / 4, P.DRAGON)
    for i, m in enumerate((0.4, 1.0)):
        yield f"enemies/dragon_attack_{i}", dragon(0, P.DRAGON, mouth=m, fire=i == 1)
    yield "enemies/dragon_dead_0", dragon(0, P.DRAGON, dead=True)
    for i, m in enumerate((0.0, 1.0)):
        yield f"enemies/dragon_fixed_{i}", dragon(0, P.DRAGON_FIXED, mouth=m, fire=i == 1, sit=True)
    yield "enemies/dragon_fixed_dead_0", dragon(0, P.DRAGON_FIXED, dead=True)
    for i in range(2):
        yield f"enemies/caster_{i}", robed(P.CASTER_ROBE, "hood", staff, i)
        yield f"enemies/gunman_{i}", robed(P.GUNMAN_COAT, "cap", rifle, i)
        yield f"enemies/archer_{i}", robed(P.ARCHER_COAT, "kasa", bow, i)
    yield "enemies/caster_dead_0", robed(P.CASTER_ROBE, "hood", staff, dead=True)
    yield "enemies/gunman_dead_0", robed(P.GUNMAN_COAT, "cap", rifle, dead=True)
    yield "enemies/archer_dead_0", robed(P.ARCHER_COAT, "kasa", bow, dead=True)
    yield "enemies/arrow", arrow()
    for i in range(3):
        yield f"enemies/swarm_{i}", swarm(i)
    for i in range(2):
        yield f"enemies/beetle_{i}", beetle(i)
        yield f"enemies/fireball_{i}", fireball(i)
        yield f"enemies/flier_a_{i}", flier(P.FLIER_A, 120, i)
        yield f"enemies/flier_b_{i}", flier(P.FLIER_B, 100, i, horns=True)
        yield f"enemies/flier_boss_{i}", flier(P.FLIER_BOSS, 200, i, horns=True)
        yield f"enemies/carrier_{i}", carrier(i)
    yield "enemies/flier_a_sleep", flier(P.FLIER_A, 120, 0, awake=False)
    yield "enemies/flier_b_sleep", flier(P.FLIER_B, 100, 0, horns=True, awake=False)
    yield "enemies/flier_boss_sleep", flier(P.FLIER_BOSS, 200, 0, horns=True, awake=False)
    yield "enemies/health_orb", health_orb()
    for i, glow in enumerate((0.0, 0.5, 1.0)):
        yield f"enemies/health_orb_{i}", health_orb(glow)
    for i in range(3):
        yield f"enemies/leaper_{i}", leaper(i)
    yield "enemies/leaper_landing", landing_shadow()
    yield from chimera_parts()
