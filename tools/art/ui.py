"""UI sprites: the health bar, the round touch button and white 96 px glyphs for the touch controls.

The glyphs are pure white on transparent so the UI can tint them; the button background carries
its own colours.
"""


import geom as g
import palette as P
import rig
from svg import Path, Svg

W = P.WHITE
ICON = 96


def health_bar_frame():
    """420x48 frame; the 400x32 fill goes in its window at (10, 8)."""
    svg = Svg(420, 48)
    outer = Path().M((14, 2)).L((406, 2)).Q((418, 2), (418, 14)).L((418, 34)).Q((418, 46), (406, 46)) \
        .L((14, 46)).Q((2, 46), (2, 34)).L((2, 14)).Q((2, 2), (14, 2)).Z()
    window = Path().M((10, 8)).L((410, 8)).L((410, 40)).L((10, 40)).Z()
    # the ring between outer edge and window, as one shape with a hole (even-odd)
    ring = Path()
    ring.parts = outer.parts + window.parts
    svg.path(ring, P.UI_PANEL.base, P.INK, 3.0, fill_rule="evenodd")
    svg.path(Path().M((14, 4.5)).L((406, 4.5)), None, P.UI_PANEL.light, 2.0)
    svg.path(Path().M((14, 43.5)).L((406, 43.5)), None, P.UI_PANEL.shadow, 2.0)
    svg.rect(10, 8, 400, 32, None, P.INK, 2.0)
    # gold studs at the ends and quarter marks
    for x in (6.0, 414.0):
        svg.circle((x, 24), 3.0, P.GOLD.base, P.INK, 1.2)
    for x in (110.0, 210.0, 310.0):
        svg.line((x, 3.5), (x, 7.0), P.GOLD.base, 1.6)
        svg.line((x, 41.0), (x, 44.5), P.GOLD.base, 1.6)
    return svg


def health_bar_fill():
    """400x32 fill: varies only vertically so it can be cropped or stretched horizontally."""
    svg = Svg(400, 32)
    fill = svg.linear(0, 0, 0, 32, [(0, P.UI_HEALTH.light), (0.3, P.UI_HEALTH.base), (0.75, P.UI_HEALTH.base),
                                    (1, P.UI_HEALTH.shadow)])
    svg.rect(0, 0, 400, 32, fill)
    svg.rect(0, 5, 400, 3, P.WHITE, opacity=0.35)
    return svg


def button_round():
    svg = Svg(160, 160)
    c = (80.0, 80.0)
    body = svg.radial(80, 64, 84, [(0, P.UI_PANEL.light, 0.75), (0.7, P.UI_PANEL.base, 0.7), (1, P.UI_PANEL.shadow, 0.8)])
    svg.circle(c, 74, body, P.INK, 4.0, opacity=1)
    svg.circle(c, 68, None, P.WHITE, 3.0, opacity=0.45)
    arc = [g.polar(c, 62, a) for a in range(-160, -20, 10)]
    svg.polyline(arc, P.WHITE, 4.0, opacity=0.3)
    return svg


def icon_arrow(direction):
    svg = Svg(ICON, ICON)
    pts = [(70, 18), (70, 78), (22, 48)]
    if direction > 0:
        pts = [(ICON - x, y) for x, y in pts]
    svg.path(Path().poly(pts), W, W, 8.0)
    return svg


def icon_jump():
    svg = Svg(ICON, ICON)
    svg.path(Path().poly([(48, 10), (82, 50), (60, 50), (60, 62), (36, 62), (36, 50), (14, 50)]), W, W, 6.0)
    svg.path(Path().M((24, 76)).L((48, 66)).L((72, 76)), None, W, 7.0)
    svg.path(Path().M((30, 88)).L((48, 81)).L((66, 88)), None, W, 5.0, opacity=0.7)
    return svg


def icon_dash():
    svg = Svg(ICON, ICON)
    svg.path(Path().poly([(52, 22), (86, 48), (52, 74), (52, 58), (38, 58), (38, 38), (52, 38)]), W, W, 6.0)
    for y, x0, w in ((30, 8, 6.0), (48, 4, 7.0), (66, 8, 6.0)):
        svg.line((x0, y), (x0 + 22, y), W, w)
    return svg


def icon_shuriken():
    svg = Svg(ICON, ICON)
    c = (48.0, 48.0)
    pts = rig.star(c, 42, 13, 4, -90 + 15)
    ring = Path().poly(pts)
    hole = Path().poly([g.polar(c, 8.0, a) for a in range(0, 360, 30)])
    ring.parts += hole.parts
    svg.path(ring, W, fill_rule="evenodd")
    return svg


def icon_sword():
    svg = Svg(ICON, ICON)
    a, b = (22.0, 74.0), (82.0, 14.0)          # blade runs from the guard toward the top right
    u = g.norm(g.sub(b, a))
    n = g.perp(u)
    blade = Path().M(g.add(a, g.mul(n, 6))).Q(g.add(g.lerp(a, b, 0.55), g.mul(n, 8)), b) \
        .L(g.add(a, g.mul(n, -6))).Z()
    svg.path(blade, W)
    guard0, guard1 = g.add(a, g.mul(n, 14)), g.add(a, g.mul(n, -14))
    svg.line(guard0, guard1, W, 8.0)
    pommel = g.add(a, g.mul(u, -20))
    svg.line(g.add(a, g.mul(u, -4)), pommel, W, 9.0)
    svg.circle(g.add(pommel, g.mul(u, -3)), 5.0, W)
    return svg


def icon_disguise():
    """A theatre mask: the disguise skill."""
    svg = Svg(ICON, ICON)
    mask = Path().M((14, 24)).Q((48, 10), (82, 24)).Q((84, 62), (48, 86)).Q((12, 62), (14, 24)).Z()
    # eye holes and mouth cut out
    eye_l = Path().M((26, 40)).Q((34, 32), (42, 40)).Q((34, 46), (26, 40)).Z()
    eye_r = Path().M((54, 40)).Q((62, 32), (70, 40)).Q((62, 46), (54, 40)).Z()
    mouth = Path().M((34, 60)).Q((48, 72), (62, 60)).Q((48, 66), (34, 60)).Z()
    shape = Path()
    shape.parts = mask.parts + eye_l.parts + eye_r.parts + mouth.parts
    svg.path(shape, W, fill_rule="evenodd")
    return svg


def icon_check():
    """A banner on a pole: buying a checkpoint."""
    svg = Svg(ICON, ICON)
    svg.line((26, 12), (26, 88), W, 8.0)
    svg.rect(14, 84, 26, 6, W, rx=3)
    flag = Path().M((30, 14)).Q((52, 8), (80, 18)).Q((70, 30), (80, 44)).Q((54, 36), (30, 46)).Z()
    svg.path(flag, W)
    return svg


def _disc(c, r):
    """A closed circle as two arcs, for even-odd rings."""
    x, y = c
    return Path().M((x - r, y)).A(r, r, 0, 1, 0, (x + r, y)).A(r, r, 0, 1, 0, (x - r, y)).Z()


def indicator_ring():
    """160 px frame laid over a radial time fill: a dark rim with gold hour ticks, clear inside."""
    svg = Svg(160, 160)
    c = (80.0, 80.0)
    ring = Path()
    ring.parts = _disc(c, 76).parts + _disc(c, 62).parts
    svg.path(ring, P.UI_PANEL.base, P.INK, 3.0, fill_rule="evenodd")
    svg.circle(c, 72, None, P.UI_PANEL.light, 2.0, opacity=0.8)
    for a in range(0, 360, 30):
        svg.line(g.polar(c, 64, a), g.polar(c, 74, a), P.GOLD.base, 3.0 if a % 90 == 0 else 1.6)
    return svg


def indicator_fill():
    """160 px disc under `indicator_ring`: the disguise time left, emptied as a radial fill."""
    svg = Svg(160, 160)
    body = svg.radial(70, 62, 70, [(0, "#d9d0ff"), (0.6, "#9a86f0"), (1, "#5b45b8")])
    svg.circle((80.0, 80.0), 66, body)
    return svg


def check_gauge_frame():
    """260x34 frame of the Check hold gauge; the 240x18 fill shows through its window at (10, 8)."""
    svg = Svg(260, 34)
    outer = Path().M((10, 2)).L((250, 2)).Q((258, 2), (258, 10)).L((258, 24)).Q((258, 32), (250, 32)) \
        .L((10, 32)).Q((2, 32), (2, 24)).L((2, 10)).Q((2, 2), (10, 2)).Z()
    window = Path().M((10, 8)).L((250, 8)).L((250, 26)).L((10, 26)).Z()
    ring = Path()
    ring.parts = outer.parts + window.parts
    svg.path(ring, P.UI_PANEL.base, P.INK, 2.5, fill_rule="evenodd")
    svg.rect(10, 8, 240, 18, P.UI_PANEL.shadow, opacity=0.55)
    svg.rect(10, 8, 240, 18, None, P.INK, 1.5)
    for x in (90.0, 170.0):
        svg.line((x, 3.0), (x, 7.0), P.GOLD.base, 1.6)
        svg.line((x, 27.0), (x, 31.0), P.GOLD.base, 1.6)
    return svg


def check_gauge_fill():
    """240x18 fill of the Check gauge, gold over warm red; varies only vertically."""
    svg = Svg(240, 18)
    fill = svg.linear(0, 0, 0, 18, [(0, P.GOLD.light), (0.45, P.GOLD.base), (1, P.GOLD.shadow)])
    svg.rect(0, 0, 240, 18, fill)
    svg.rect(0, 3, 240, 2, P.WHITE, opacity=0.4)
    return svg


def build():
    yield "ui/health_bar_frame", health_bar_frame()
    yield "ui/health_bar_fill", health_bar_fill()
    yield "ui/button_round", button_round()
    yield "ui/icon_left", icon_arrow(-1)
    yield "ui/icon_right", icon_arrow(1)
    yield "ui/icon_jump", icon_jump()
    yield "ui/icon_dash", icon_dash()
    yield "ui/icon_shuriken", icon_shuriken()
    yield "ui/icon_sword", icon_sword()
    yield "ui/icon_disguise", icon_disguise()
    yield "ui/icon_check", icon_check()
    yield "ui/indicator_ring", indicator_ring()
    yield "ui/indicator_fill", indicator_fill()
    yield "ui/check_gauge_frame", check_gauge_frame()
    yield "ui/check_gauge_fill", check_gauge_fill()
