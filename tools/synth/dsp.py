"""Signal building blocks for the Night Raven sound synthesiser.

Signals are plain Python lists of floats at SR samples per second, nominally within -1..1.
Everything is deterministic: noise comes from the seeded Rng below, never from the clock or from
Python's hash, and only IEEE arithmetic and math functions are used.
"""

import math

SR = 22050  # every generated file: 22.05 kHz, 16-bit, mono
TAU = 2.0 * math.pi


def n_of(seconds):
    """Samples in `seconds` (rounded)."""
    return max(0, int(round(seconds * SR)))


class Rng:
    """xorshift32: small, fast and the same on every machine."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def bits(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s

    def uniform(self, a=0.0, b=1.0):
        return a + (b - a) * (self.bits() / 4294967296.0)

    def bipolar(self):
        return self.bits() / 2147483648.0 - 1.0

    def choice(self, items):
        return items[self.bits() % len(items)]

    def chance(self, p):
        return self.uniform() < p


# ---- sources ----

def silence(seconds):
    return [0.0] * n_of(seconds)


def noise(seconds, rng):
    b = rng.bipolar
    return [b() for _ in range(n_of(seconds))]


def _freq_curve(n, f0, f1, curve):
    """A per-sample frequency list gliding from f0 to f1 (exponential or linear)."""
    if f1 is None or f1 == f0 or n <= 1:
        return None
    if curve == "exp" and f0 > 0 and f1 > 0:
        k = math.log(f1 / f0) / (n - 1)
        return [f0 * math.exp(k * i) for i in range(n)]
    step = (f1 - f0) / (n - 1)
    return [f0 + step * i for i in range(n)]


def _blep(t, dt):
    """Polynomial band-limited step correction (reduces aliasing of saw and square)."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def tone(seconds, f0, f1=None, shape="sine", curve="exp", phase=0.0, vibrato=None):
    """An oscillator: sine, triangle, saw or square, with an optional glide f0 -> f1 and an optional
    vibrato (rate Hz, depth in semitones, delay seconds)."""
    n = n_of(seconds)
    freqs = _freq_curve(n, f0, f1, curve)
    out = [0.0] * n
    ph = phase % 1.0
    inv = 1.0 / SR
    sin = math.sin
    vr, vd, vdel = vibrato if vibrato else (0.0, 0.0, 0.0)
    vstart = n_of(vdel)
    for i in range(n):
        f = freqs[i] if freqs else f0
        if vd and i >= vstart:
            ramp = min(1.0, (i - vstart) / (0.3 * SR + 1))
            f *= 2.0 ** (vd * ramp * sin(TAU * vr * i * inv) / 12.0)
        dt = f * inv
        if shape == "sine":
            v = sin(TAU * ph)
        elif shape == "triangle":
            v = 4.0 * ph - 1.0 if ph < 0.5 else 3.0 - 4.0 * ph
        elif shape == "saw":
            v = 2.0 * ph - 1.0 - _blep(ph, dt)
        else:  # square
            v = (1.0 if ph < 0.5 else -1.0) + _blep(ph, dt) - _blep((ph + 0.5) % 1.0, dt)
        out[i] = v
        ph += dt
        ph -= int(ph)
    return out


def fm(seconds, carrier, ratio, index, index_end=None, f_end=None):
    """Two-operator FM: a sine carrier whose phase is modulated by a sine at carrier × ratio; the
    index glides linearly to index_end, the pitch exponentially to f_end."""
    n = n_of(seconds)
    freqs = _freq_curve(n, carrier, f_end, "exp")
    idx_end = index if index_end is None else index_end
    out = [0.0] * n
    pc = pm = 0.0
    inv = 1.0 / SR
    sin = math.sin
    for i in range(n):
        f = freqs[i] if freqs else carrier
        k = index + (idx_end - index) * (i / n)
        out[i] = sin(TAU * pc + k * sin(TAU * pm))
        pc += f * inv
        pm += f * ratio * inv
        pc -= int(pc)
        pm -= int(pm)
    return out


def partials(seconds, f0, modes, rng=None):
    """Additive inharmonic partials: modes = [(ratio, amplitude, decay seconds), ...]; each partial
    decays exponentially (bells, bowls, metal)."""
    n = n_of(seconds)
    out = [0.0] * n
    inv = 1.0 / SR
    for k, (ratio, amp, decay) in enumerate(modes):
        f = f0 * ratio
        if f >= SR * 0.45:
            continue
        ph = rng.uniform() if rng else 0.0
        w = TAU * f * inv
        g = math.exp(-inv / decay)
        a = amp
        # A rotating phasor instead of sin() per sample.
        c, s = math.cos(w), math.sin(w)
        x, y = math.cos(TAU * ph), math.sin(TAU * ph)
        for i in range(n):
            out[i] += a * y
            x, y = x * c - y * s, x * s + y * c
            a *= g
            if a < 1e-5:
                break
    return out


# ---- envelopes ----

def adsr(seconds, a, d, s, r, curve=3.0):
    """Attack, decay to sustain level s, hold, release over the last r seconds."""
    n = n_of(seconds)
    na, nd, nr = n_of(a), n_of(d), n_of(r)
    out = [0.0] * n
    rel_start = max(0, n - nr)
    for i in range(n):
        if i < na:
            v = i / na
        elif i < na + nd:
            t = (i - na) / nd
            v = s + (1.0 - s) * (1.0 - t) ** curve
        else:
            v = s
        if i >= rel_start and nr > 0:
            v *= (1.0 - (i - rel_start) / nr) ** 2
        out[i] = v
    return out


def perc(seconds, attack, decay):
    """A percussive envelope: linear attack, exponential decay with time constant `decay`."""
    n = n_of(seconds)
    na = max(1, n_of(attack))
    g = math.exp(-1.0 / (decay * SR))
    out = [0.0] * n
    v = 1.0
    for i in range(n):
        if i < na:
            out[i] = i / na
        else:
            out[i] = v
            v *= g
    # a short fade at the very end avoids a click when the decay has not finished
    tail = min(n, n_of(0.004))
    for j in range(tail):
        out[n - 1 - j] *= j / tail
    return out


def line(seconds, v0, v1):
    n = n_of(seconds)
    if n <= 1:
        return [v0] * n
    step = (v1 - v0) / (n - 1)
    return [v0 + step * i for i in range(n)]


def expline(seconds, v0, v1):
    n = n_of(seconds)
    if n <= 1:
        return [v0] * n
    k = math.log(v1 / v0) / (n - 1)
    return [v0 * math.exp(k * i) for i in range(n)]


# ---- combining ----

def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix_into(dst, src, at=0, g=1.0):
    """Adds src × g into dst starting at sample `at`, growing dst when needed."""
    end = at + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[at + i] += v * g
    return dst


def mix(*parts):
    """Sums (signal, gain, start seconds) tuples into one signal."""
    out = []
    for p in parts:
        sig, g = p[0], p[1]
        at = n_of(p[2]) if len(p) > 2 else 0
        mix_into(out, sig, at, g)
    return out


def concat(*sigs):
    out = []
    for s in sigs:
        out.extend(s)
    return out


def pad_to(sig, seconds):
    n = n_of(seconds)
    return sig[:n] + [0.0] * max(0, n - len(sig))


# ---- filters ----

def _coef(cutoff):
    cutoff = min(max(cutoff, 10.0), SR * 0.49)
    return 1.0 - math.exp(-TAU * cutoff / SR)


def lowpass(x, cutoff, cutoff_end=None):
    """One-pole low pass; the cutoff may glide exponentially to cutoff_end."""
    n = len(x)
    out = [0.0] * n
    y = 0.0
    if cutoff_end is None:
        a = _coef(cutoff)
        for i in range(n):
            y += a * (x[i] - y)
            out[i] = y
        return out
    k = math.log(cutoff_end / cutoff) / max(1, n - 1)
    for i in range(n):
        if i % 32 == 0:
            a = _coef(cutoff * math.exp(k * i))
        y += a * (x[i] - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    """One-pole high pass (x minus its low-passed self)."""
    a = _coef(cutoff)
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = v - y
    return out


def svf(x, cutoff, q=0.7, mode="band", cutoff_end=None, mod=None):
    """Chamberlin state-variable filter (low, band or high output) with resonance q; the cutoff may
    glide to cutoff_end or follow a per-sample multiplier list `mod`."""
    n = len(x)
    out = [0.0] * n
    lo = bd = 0.0
    damp = 1.0 / max(q, 0.5)
    k = math.log(cutoff_end / cutoff) / max(1, n - 1) if cutoff_end else 0.0
    sin = math.sin
    f = 0.0
    for i in range(n):
        if i % 16 == 0:
            c = cutoff * math.exp(k * i) if k else cutoff
            if mod is not None:
                c *= mod[i]
            c = min(max(c, 20.0), SR * 0.2)
            f = 2.0 * sin(math.pi * c / SR)
        hi = x[i] - lo - damp * bd
        bd += f * hi
        lo += f * bd
        out[i] = bd if mode == "band" else (lo if mode == "low" else hi)
    return out


def resonator(x, freq, bandwidth, freq_curve=None):
    """A two-pole resonator (one formant): peak at freq, width `bandwidth` Hz; freq may follow a
    per-sample list."""
    n = len(x)
    out = [0.0] * n
    y1 = y2 = 0.0
    r = math.exp(-math.pi * bandwidth / SR)
    b2 = -r * r
    a0 = 1.0 - r
    b1 = 0.0
    cos = math.cos
    for i in range(n):
        if i % 32 == 0:
            f = freq_curve[i] if freq_curve else freq
            b1 = 2.0 * r * cos(TAU * f / SR)
        y = a0 * x[i] + b1 * y1 + b2 * y2
        y2, y1 = y1, y
        out[i] = y
    return out


def feedback_delay(x, seconds, feedback, wet, tail=1.0, damping=3000.0):
    """An echo: a delay line fed back through a gentle low pass."""
    d = max(1, n_of(seconds))
    out = list(x) + [0.0] * n_of(tail)
    buf = [0.0] * d
    a = _coef(damping)
    lp = 0.0
    j = 0
    for i in range(len(out)):
        dl = buf[j]
        lp += a * (dl - lp)
        inp = x[i] if i < len(x) else 0.0
        buf[j] = inp + lp * feedback
        out[i] = inp + dl * wet
        j += 1
        if j == d:
            j = 0
    return out


_COMBS = (1557, 1617, 1491, 1422)  # Freeverb's tunings at 44.1 kHz, halved below
_ALLPASSES = (556, 441)


def reverb(x, room=0.8, damp=0.35, wet=0.3, tail=2.0, preroll=None, dry=1.0):
    """A small Schroeder/Freeverb-style room: four damped feedback combs into two all-passes.
    With `preroll` (a signal played through first and discarded), the room starts already ringing:
    used for seamless loops, where the preroll is the loop's own end."""
    scale = SR / 44100.0
    combs = [max(1, int(c * scale)) for c in _COMBS]
    alls = [max(1, int(a * scale)) for a in _ALLPASSES]
    pre = preroll or []
    src = list(pre) + list(x) + [0.0] * n_of(tail)
    n = len(src)
    acc = [0.0] * n
    fb = 0.28 + 0.7 * room
    for d in combs:
        buf = [0.0] * d
        j = 0
        lp = 0.0
        for i in range(n):
            o = buf[j]
            lp = o * (1.0 - damp) + lp * damp
            buf[j] = src[i] * 0.25 + lp * fb
            acc[i] += o
            j += 1
            if j == d:
                j = 0
    for d in alls:
        buf = [0.0] * d
        j = 0
        for i in range(n):
            b = buf[j]
            v = acc[i]
            buf[j] = v + b * 0.5
            acc[i] = b - v
            j += 1
            if j == d:
                j = 0
    start = len(pre)
    out = [0.0] * (n - start)
    for i in range(n - start):
        s = src[start + i]
        out[i] = s * dry + acc[start + i] * wet
    return out


# ---- shaping ----

def normalize(x, peak=0.9):
    m = max((abs(v) for v in x), default=0.0)
    if m <= 1e-9:
        return list(x)
    g = peak / m
    return [v * g for v in x]


def soft_clip(x, drive=1.0):
    t = math.tanh
    if drive == 1.0:
        return [t(v) for v in x]
    k = 1.0 / t(drive)
    return [t(v * drive) * k for v in x]


def fade(x, fade_in=0.002, fade_out=0.01):
    """Short linear fades at both ends (no clicks)."""
    out = list(x)
    n = len(out)
    fi, fo = min(n, n_of(fade_in)), min(n, n_of(fade_out))
    for i in range(fi):
        out[i] *= i / fi
    for i in range(fo):
        out[n - 1 - i] *= i / fo
    return out


def trim(x, threshold=1e-4, keep=0.01):
    """Drops the silent tail (below threshold) but keeps `keep` seconds after the last sound."""
    last = len(x) - 1
    while last > 0 and abs(x[last]) < threshold:
        last -= 1
    return x[: min(len(x), last + 1 + n_of(keep))]


def wrap_loop(x, length):
    """Folds everything past `length` samples back onto the start, so that a sound that rings past
    the end of a loop continues seamlessly at its beginning."""
    out = list(x[:length]) + [0.0] * max(0, length - len(x))
    for i in range(length, len(x)):
        out[i % length] += x[i]
    return out


def crossfade_loop(x, overlap):
    """Makes a loop from a signal longer than the loop by `overlap` samples: the extra end is
    blended (equal power) into the start."""
    length = len(x) - overlap
    out = list(x[:length])
    for i in range(overlap):
        t = i / overlap
        a, b = math.cos(t * math.pi / 2), math.sin(t * math.pi / 2)
        out[i] = out[i] * b + x[length + i] * a
    return out


def semitones(f, st):
    return f * 2.0 ** (st / 12.0)
