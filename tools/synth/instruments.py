"""Instruments for the music and the jingles: each renders one note as a list of samples.

- shakuhachi: a breathy bamboo flute (sine with a few harmonics, a pitch scoop into the note,
  delayed vibrato, band-passed breath noise with a chiff at the attack)
- koto / shamisen: plucked strings (Karplus-Strong with a fractional delay, pluck-position comb;
  the shamisen is brighter and buzzes)
- taiko, shime, ka, kane: drums and a small gong (pitched sine thump + noise skin, rim click,
  inharmonic partials)
- bowl: a meditation bell with beating partials
- pad: a soft sho-like chord drone
"""

import math

from dsp import (SR, TAU, Rng, adsr, lowpass, mix, mul, n_of, noise, partials, perc, svf, tone,
                 highpass, soft_clip)


def shakuhachi(freq, dur, rng, breath=0.3, vibrato=0.22, scoop=0.7, attack=0.09):
    """A breathy bamboo flute note of `dur` seconds; the tail rings a little past it."""
    total = dur + 0.12
    n = n_of(total)
    env = adsr(total, attack, 0.25, 0.82, 0.18)
    out = [0.0] * n
    inv = 1.0 / SR
    sin = math.sin
    scoop_n = n_of(0.09)
    vib_start = n_of(min(0.35, dur * 0.45))
    vib_rate = 4.6 + rng.uniform(0, 0.8)
    ph = 0.0
    for i in range(n):
        st = 0.0
        if i < scoop_n:  # slides up into the note (meri to kari)
            t = i / scoop_n
            st -= scoop * (1.0 - t) * (1.0 - t)
        if i > vib_start:
            depth = vibrato * min(1.0, (i - vib_start) / (0.4 * SR))
            st += depth * sin(TAU * vib_rate * (i - vib_start) * inv)
        f = freq * 2.0 ** (st / 12.0)
        p = TAU * ph
        out[i] = sin(p) + 0.22 * sin(2 * p) + 0.07 * sin(3 * p)
        ph += f * inv
        ph -= int(ph)
    # Breath: noise around the note's second harmonic plus a broad hiss, strongest at the attack.
    hiss = noise(total, rng)
    air = svf(hiss, freq * 2.0, q=4.0)
    broad = highpass(lowpass(hiss, 5000), 1500)
    chiff = perc(total, 0.004, 0.06)
    tone_part = [o * e for o, e in zip(out, env)]
    air_part = [(a * 1.4 + b * 0.25) * e * breath + b * c * breath * 0.8
                for a, b, e, c in zip(air, broad, env, chiff)]
    return mix((tone_part, 0.8), (air_part, 1.0))


_KS_CACHE = {}  # a cached note depends only on its key, never on what was rendered before


def clear_caches():
    _KS_CACHE.clear()


def _karplus(freq, dur, seed, bright, ring, pluck_pos):
    key = (round(freq, 4), n_of(dur), seed, bright, ring, pluck_pos)
    hit = _KS_CACHE.get(key)
    if hit is not None:
        return hit
    rng = Rng(seed * 7919 + int(freq * 10))
    n = n_of(dur)
    s = 0.5 + 0.5 * (1.0 - bright)      # how much of the averaging filter (darker strings: more)
    delay = SR / freq - 0.5 * s         # the loss filter itself delays by s/2 samples
    di = int(delay)
    fr = delay - di
    period = di + 1
    exc = [rng.bipolar() for _ in range(period)]
    exc = lowpass(exc, 1500 + 7000 * bright)
    # Plucking away from the end removes the harmonics with a node there.
    p = max(1, int(period * pluck_pos))
    exc = [exc[i] - (exc[i - p] if i >= p else 0.0) for i in range(period)]
    g = 10.0 ** (-3.0 / (freq * ring))  # loss per trip: -60 dB after `ring` seconds
    y = [0.0] * n
    ne = len(exc)
    for i in range(n):
        j = i - di
        a = y[j] if j >= 0 else 0.0
        b = y[j - 1] if j >= 1 else 0.0
        c = y[j - 2] if j >= 2 else 0.0
        yp = a * (1.0 - fr) + b * fr
        yp1 = b * (1.0 - fr) + c * fr
        v = g * (yp * (1.0 - s) + s * 0.5 * (yp + yp1))
        if i < ne:
            v += exc[i]
        y[i] = v
    _KS_CACHE[key] = y
    return y


def koto(freq, dur, variant=0, bright=0.55, ring=2.2):
    """A plucked koto string; `dur` is how long it may ring (it is damped at the end)."""
    s = _karplus(freq, dur + 0.05, variant, bright, ring, 0.23)
    out = list(s)
    n = len(out)
    damp = min(n, n_of(0.05))
    for i in range(damp):
        out[n - 1 - i] *= (i / damp) ** 2
    # a hint of the bridge's wooden body
    body = svf(out, 420.0, q=1.2)
    return [o + 0.25 * b for o, b in zip(out, body)]


def shamisen(freq, dur, variant=0):
    """A brighter, buzzing pluck for low lines (the sawari buzz is a soft clip)."""
    s = _karplus(freq, dur + 0.05, variant + 100, 0.85, 1.1, 0.12)
    buzz = soft_clip([v * 2.2 for v in s])
    out = [0.6 * a + 0.4 * b for a, b in zip(s, buzz)]
    n = len(out)
    damp = min(n, n_of(0.04))
    for i in range(damp):
        out[n - 1 - i] *= i / damp
    return out


def taiko(freq=62.0, dur=1.1, rng=None, vel=1.0):
    """A big drum: a sine thump falling in pitch, a low second mode and a noise skin slap."""
    rng = rng or Rng(1)
    thump = tone(0.05, freq * 2.2, freq * 1.02)
    body = tone(dur - 0.05, freq * 1.02, freq * 0.9, phase=_phase_after(0.05, freq * 2.2, freq * 1.02))
    sine = thump + body
    env = perc(dur, 0.002, 0.32)
    mode2 = mul(tone(dur, freq * 1.58, freq * 1.45), perc(dur, 0.002, 0.12))
    skin = mul(lowpass(noise(dur, rng), 900.0, 250.0), perc(dur, 0.001, 0.05))
    out = mix((mul(sine, env), 1.0), (mode2, 0.3), (skin, 0.8 * vel))
    return [v * vel for v in out]


def _phase_after(seconds, f0, f1):
    """The phase an exponential glide f0 -> f1 reaches after `seconds` (continuity between parts)."""
    if f0 == f1:
        return (f0 * seconds) % 1.0
    k = math.log(f1 / f0) / seconds
    return (f0 * (math.exp(k * seconds) - 1.0) / k) % 1.0


def shime(dur=0.22, rng=None, vel=1.0):
    """A small tight drum: high thump and a crisp head."""
    rng = rng or Rng(2)
    head = mul(tone(dur, 420.0, 330.0), perc(dur, 0.001, 0.05))
    snap = mul(svf(noise(dur, rng), 2600.0, q=1.5), perc(dur, 0.001, 0.03))
    return [(a * 0.7 + b * 0.8) * vel for a, b in zip(head, snap)]


def ka(dur=0.08, rng=None, vel=1.0):
    """A stick on the drum's rim: a dry wooden click."""
    rng = rng or Rng(3)
    click = mul(svf(noise(dur, rng), 1900.0, q=3.0), perc(dur, 0.0005, 0.012))
    knock = mul(tone(dur, 980.0, 900.0), perc(dur, 0.0005, 0.02))
    return [(a * 1.2 + b * 0.5) * vel for a, b in zip(click, knock)]


def kane(freq=880.0, dur=0.9, rng=None, vel=1.0):
    """A small hand gong (atarigane): bright inharmonic partials."""
    rng = rng or Rng(4)
    modes = [(1.0, 1.0, 0.35), (2.32, 0.6, 0.22), (3.87, 0.45, 0.15), (5.21, 0.3, 0.1), (7.1, 0.2, 0.06)]
    body = partials(dur, freq, modes, rng)
    strike = mul(highpass(noise(dur, rng), 3000.0), perc(dur, 0.0005, 0.008))
    return [(a * 0.5 + b * 0.3) * vel for a, b in zip(body, strike)]


def bowl(freq=392.0, dur=3.5, rng=None):
    """A meditation bowl struck once: slow beating partials and a long decay."""
    rng = rng or Rng(5)
    modes = [(1.0, 1.0, 2.6), (1.0021, 0.7, 2.4), (2.71, 0.45, 1.6), (2.715, 0.3, 1.5),
            (5.12, 0.2, 0.9), (8.39, 0.09, 0.5)]
    body = partials(dur, freq, modes, rng)
    strike = mul(lowpass(noise(dur, rng), 2500.0), perc(dur, 0.001, 0.01))
    env = adsr(dur, 0.004, 0.1, 1.0, 0.3)
    return [(a * 0.45 + b * 0.2) * e for a, b, e in zip(body, strike, env)]


def pad(freqs, dur, rng=None, attack=1.2, release=1.2, brightness=900.0):
    """A soft sustained chord (mouth-organ like): slightly detuned saws through a low pass, with a
    slow swell."""
    rng = rng or Rng(6)
    total = dur + release
    acc = [0.0] * n_of(total)
    for k, f in enumerate(freqs):
        for det in (-0.06, 0.06):
            w = tone(total, f * 2.0 ** (det / 12.0), shape="saw", phase=rng.uniform())
            for i, v in enumerate(w):
                acc[i] += v
    acc = lowpass(lowpass(acc, brightness), brightness * 1.5)
    env = adsr(total, attack, 0.5, 0.9, release, curve=1.0)
    g = 1.0 / (2 * len(freqs))
    return [a * e * g for a, e in zip(acc, env)]
