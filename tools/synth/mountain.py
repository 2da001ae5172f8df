"""The mountain chapter's ambience (content/sounds/ambient/ and fx/): the wind over the snowfields,
a prayer wheel turning with its little bell, and the icicles of a wind chime."""

import math

from dsp import SR, TAU, Rng, crossfade_loop, fade, mix, mix_into, mul, n_of, noise, normalize, perc, reverb, svf, trim
from instruments import kane


def mountain_wind():
    """Wind over the snow: two bands of noise whose pitch and strength rise and fall in gusts, and a
    thin howl; a seamless 8 s loop (every modulation runs whole cycles over the loop)."""
    loop, overlap = 8.0, 0.6
    dur = loop + overlap
    n = n_of(dur)
    gust = [0.55 + 0.45 * math.sin(TAU * j / SR / loop) ** 2 * (0.7 + 0.3 * math.sin(TAU * 3 * j / SR / loop))
            for j in range(n)]
    low = svf(noise(dur, Rng(901)), 380.0, q=1.2, mod=[0.8 + 0.5 * g for g in gust])
    high = svf(noise(dur, Rng(902)), 1500.0, q=6.0, mod=[0.7 + 0.6 * g for g in gust])
    howl = svf(noise(dur, Rng(903)), 620.0, q=18.0, mod=[0.9 + 0.35 * math.sin(TAU * 2 * j / SR / loop) for j in range(n)])
    out = mix((mul(low, gust), 1.0), (mul(high, [g * g for g in gust]), 0.45), (mul(howl, gust), 0.5))
    return normalize(crossfade_loop(out, n_of(overlap)), 0.6)


def prayer_wheel():
    """A wooden axle creaking round once and the little bell on the drum striking."""
    rng = Rng(911)
    dur = 1.4
    out = [0.0] * n_of(dur)
    for k in range(3):
        creak = mul(svf(noise(0.18, rng), 700.0 + 90 * k, q=9.0, cutoff_end=520.0), perc(0.18, 0.02, 0.08))
        mix_into(out, creak, n_of(0.05 + 0.16 * k), 0.6)
    mix_into(out, kane(1320.0, 1.0, rng, vel=0.7), n_of(0.45), 0.8)
    return normalize(trim(fade(reverb(out, room=0.6, wet=0.25, tail=1.0), 0.002, 0.08)), 0.7)


def wind_chime(i):
    """Icicle-thin chimes knocked by a gust: three to five high strikes, each ringing out."""
    rng = Rng(921 + i)
    dur = 2.2
    out = [0.0] * n_of(dur)
    notes = (1568.0, 1760.0, 2093.0, 2349.0, 2637.0)
    at = 0.0
    for k in range(3 + i):
        f = rng.choice(notes)
        mix_into(out, kane(f, 1.2, rng, vel=0.5 + 0.3 * rng.uniform()), n_of(at), 0.5)
        at += 0.12 + 0.2 * rng.uniform()
    return normalize(trim(fade(reverb(out, room=0.8, wet=0.35, tail=1.2), 0.002, 0.1)), 0.6)


def build():
    items = [("ambient/mountain_wind", mountain_wind, ()), ("fx/prayer_wheel", prayer_wheel, ())]
    items += [(f"fx/wind_chime_{i}", wind_chime, (i,)) for i in range(2)]
    return items
