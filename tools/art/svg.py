"""Minimal SVG writer aimed at the nanosvg subset that SDL_image rasterises.

Only what nanosvg understands is produced: path/circle/ellipse/rect/polygon elements, solid
fills and strokes, opacity attributes, group transforms and linear/radial gradients declared in
<defs> (always in user space). No filters, masks, clip paths, text or CSS.

Numbers are written with at most two decimals and never in exponent form, so the output bytes
depend only on the drawing calls: the same calls give the same file on every machine.
"""

import math


def num(v):
    """Format a number compactly and deterministically (max two decimals)."""
    r = round(float(v) + 0.0, 2)
    if r == 0:
        return "0"
    s = f"{r:.2f}".rstrip("0").rstrip(".")
    return s


def pt(p):
    return f"{num(p[0])},{num(p[1])}"


class Path:
    """Builder for SVG path data with absolute commands."""

    def __init__(self):
        self.parts = []

    def M(self, p):
        self.parts.append("M" + pt(p))
        return self

    def L(self, p):
        self.parts.append("L" + pt(p))
        return self

    def C(self, c1, c2, p):
        self.parts.append("C" + pt(c1) + " " + pt(c2) + " " + pt(p))
        return self

    def Q(self, c, p):
        self.parts.append("Q" + pt(c) + " " + pt(p))
        return self

    def A(self, rx, ry, rot, large, sweep, p):
        self.parts.append(f"A{num(rx)},{num(ry)} {num(rot)} {int(large)} {int(sweep)} {pt(p)}")
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def poly(self, pts, closed=True):
        self.M(pts[0])
        for p in pts[1:]:
            self.L(p)
        if closed:
            self.Z()
        return self

    def smooth(self, pts, closed=True, tension=1.0):
        """Catmull-Rom spline through the points, written as cubic Beziers."""
        n = len(pts)
        if n < 3:
            return self.poly(pts, closed)
        self.M(pts[0])
        count = n if closed else n - 1
        for i in range(count):
            p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
            p1 = pts[i]
            p2 = pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[n - 1]
            k = tension / 6.0
            c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
            c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
            self.C(c1, c2, p2)
        if closed:
            self.Z()
        return self

    def d(self):
        return " ".join(self.parts)

    def __str__(self):
        return self.d()


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float) or isinstance(v, int) and not isinstance(v, bool):
            v = num(v)
        out.append(f' {name}="{v}"')
    return "".join(out)


class Svg:
    """An SVG document of a fixed pixel size built from drawing calls."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0
        self._depth = 0

    # -- structure ---------------------------------------------------------------------------
    def _emit(self, text):
        self.body.append("  " * (self._depth + 1) + text)

    def begin(self, transform=None, opacity=None):
        self._emit(f"<g{_attrs({'transform': transform, 'opacity': opacity})}>")
        self._depth += 1

    def end(self):
        self._depth -= 1
        self._emit("</g>")

    class _Group:
        def __init__(self, svg, transform, opacity):
            self.svg, self.transform, self.opacity = svg, transform, opacity

        def __enter__(self):
            self.svg.begin(self.transform, self.opacity)
            return self.svg

        def __exit__(self, *exc):
            self.svg.end()
            return False

    def group(self, transform=None, opacity=None):
        return Svg._Group(self, transform, opacity)

    # -- paint servers -----------------------------------------------------------------------
    def _new_id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    @staticmethod
    def _stops(stops):
        lines = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            lines.append(f'    <stop offset="{num(off)}" stop-color="{col}"'
                         + (f' stop-opacity="{num(op)}"' if op is not None else "") + "/>")
        return lines

    def linear(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; returns the fill value url(#id)."""
        gid = self._new_id("g")
        self.defs.append(f'  <linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">')
        self.defs.extend(self._stops(stops))
        self.defs.append("  </linearGradient>")
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        """A radial gradient in user space; returns the fill value url(#id)."""
        gid = self._new_id("r")
        extra = ""
        if fx is not None:
            extra = f' fx="{num(fx)}" fy="{num(fy)}"'
        self.defs.append(f'  <radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                         f'cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{extra}>')
        self.defs.extend(self._stops(stops))
        self.defs.append("  </radialGradient>")
        return f"url(#{gid})"

    # -- shapes ------------------------------------------------------------------------------
    @staticmethod
    def _paint(fill, stroke, sw, extra):
        kw = {"fill": fill if fill is not None else "none"}
        if stroke is not None:
            kw["stroke"] = stroke
            kw["stroke_width"] = sw
            kw["stroke_linejoin"] = extra.pop("join", "round")
            kw["stroke_linecap"] = extra.pop("cap", "round")
        else:
            extra.pop("join", None)
            extra.pop("cap", None)
        kw.update(extra)
        return kw

    def path(self, d, fill=None, stroke=None, sw=None, **extra):
        kw = {"d": str(d)}
        kw.update(self._paint(fill, stroke, sw, extra))
        self._emit(f"<path{_attrs(kw)}/>")

    def circle(self, c, r, fill=None, stroke=None, sw=None, **extra):
        kw = {"cx": c[0], "cy": c[1], "r": r}
        kw.update(self._paint(fill, stroke, sw, extra))
        self._emit(f"<circle{_attrs(kw)}/>")

    def ellipse(self, c, rx, ry, fill=None, stroke=None, sw=None, **extra):
        kw = {"cx": c[0], "cy": c[1], "rx": rx, "ry": ry}
        kw.update(self._paint(fill, stroke, sw, extra))
        self._emit(f"<ellipse{_attrs(kw)}/>")

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=None, rx=None, **extra):
        kw = {"x": x, "y": y, "width": w, "height": h, "rx": rx}
        kw.update(self._paint(fill, stroke, sw, extra))
        self._emit(f"<rect{_attrs(kw)}/>")

    def polyline(self, pts, stroke, sw, **extra):
        self.path(Path().poly(pts, closed=False), None, stroke, sw, **extra)

    def line(self, a, b, stroke, sw, **extra):
        self.polyline([a, b], stroke, sw, **extra)

    # -- output ------------------------------------------------------------------------------
    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        lines = [head]
        if self.defs:
            lines.append(" <defs>")
            lines.extend(self.defs)
            lines.append(" </defs>")
        lines.extend(self.body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


# -- transform strings ------------------------------------------------------------------------
def translate(x, y):
    return f"translate({num(x)} {num(y)})"


def rotate(a, cx=None, cy=None):
    if cx is None:
        return f"rotate({num(a)})"
    return f"rotate({num(a)} {num(cx)} {num(cy)})"


def scale(sx, sy=None):
    return f"scale({num(sx)} {num(sx if sy is None else sy)})"


def arc_points(c, r, a0, a1, steps=None):
    """Points on a circle from angle a0 to a1 (degrees, SVG orientation: 0 = +x, 90 = +y)."""
    if steps is None:
        steps = max(2, int(abs(a1 - a0) / 10) + 1)
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return out
