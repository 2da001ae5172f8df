"""2D vector helpers and a small deterministic random generator.

Angles are in degrees. For limbs, `limb_dir(a)` measures from straight down (0) toward +x
(90 = pointing forward for a figure facing right), in SVG coordinates where y grows downward.
"""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def length(a):
    return math.hypot(a[0], a[1])


def norm(a):
    n = length(a)
    return (a[0] / n, a[1] / n) if n > 1e-9 else (0.0, 0.0)


def perp(a):
    """Rotate 90 degrees (clockwise on screen)."""
    return (-a[1], a[0])


def rot(p, deg, c=(0.0, 0.0)):
    """Rotate point p around c by deg degrees (clockwise on screen, like SVG rotate)."""
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * ca - y * sa, c[1] + x * sa + y * ca)


def limb_dir(a):
    r = math.radians(a)
    return (math.sin(r), math.cos(r))


def polar(c, r, deg):
    a = math.radians(deg)
    return (c[0] + r * math.cos(a), c[1] + r * math.sin(a))


def offset_polyline(pts, d):
    """Shift every point of a polyline sideways by d along the local normal."""
    out = []
    n = len(pts)
    for i in range(n):
        a = pts[max(0, i - 1)]
        b = pts[min(n - 1, i + 1)]
        nrm = perp(norm(sub(b, a)))
        out.append(add(pts[i], mul(nrm, d)))
    return out


def ribbon(center, widths):
    """Closed outline of a ribbon of varying width around a centre polyline."""
    left = []
    right = []
    n = len(center)
    for i in range(n):
        a = center[max(0, i - 1)]
        b = center[min(n - 1, i + 1)]
        nrm = perp(norm(sub(b, a)))
        w = widths[i] * 0.5
        left.append(add(center[i], mul(nrm, w)))
        right.append(add(center[i], mul(nrm, -w)))
    return left + right[::-1]


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def keyframes(table, p):
    """Piecewise-linear value of a looping table [(phase, value), ...] at phase p in [0, 1)."""
    p = p % 1.0
    pts = sorted(table)
    pts = [(pts[-1][0] - 1.0, pts[-1][1])] + pts + [(pts[0][0] + 1.0, pts[0][1])]
    for (p0, v0), (p1, v1) in zip(pts, pts[1:]):
        if p0 <= p <= p1:
            t = 0.0 if p1 == p0 else (p - p0) / (p1 - p0)
            # ease between keys so motion is smooth rather than jerky
            t = 0.5 - 0.5 * math.cos(math.pi * t)
            return v0 + (v1 - v0) * t
    return pts[0][1]


class Rng:
    """xorshift32: the same sequence from the same seed on every machine and Python version."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s & 0xFFFFFFFF
        return self.s

    def random(self):
        return self.next() / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def int(self, a, b):
        """Integer in a..b inclusive."""
        return a + int(self.random() * (b - a + 1))

    def choice(self, seq):
        return seq[int(self.random() * len(seq))]
