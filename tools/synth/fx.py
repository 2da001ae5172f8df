"""Impacts, pick-ups, enemies, traps and doors (content/sounds/fx/)."""

import math

from dsp import (SR, TAU, Rng, adsr, crossfade_loop, fade, fm, highpass, lowpass, mix, mul,
                 n_of, noise, normalize, partials, perc, reverb, soft_clip, svf, tone, trim)
from instruments import koto


def hit_flesh(i):
    rng = Rng(201 + i)
    dur = 0.25
    body = mul(tone(dur, (150.0, 125.0, 170.0)[i], 55.0), perc(dur, 0.001, 0.05))
    squelch = mul(svf(noise(dur, rng), 700.0 + 150 * i, q=2.2, cutoff_end=250.0), perc(dur, 0.001, 0.04))
    slap = mul(highpass(noise(dur, rng), 2500.0), perc(dur, 0.0005, 0.006))
    return normalize(mix((body, 1.0), (squelch, 0.8), (slap, 0.35)), 0.9)


def hit_metal(i):
    rng = Rng(211 + i)
    dur = 0.8
    f = (620.0, 740.0, 540.0)[i]
    modes = [(1.0, 1.0, 0.3), (2.41, 0.8, 0.22), (3.93, 0.6, 0.16), (5.67, 0.4, 0.1), (8.1, 0.25, 0.06)]
    ring = partials(dur, f, modes, rng)
    clank = mul(highpass(noise(dur, rng), 2000.0), perc(dur, 0.0005, 0.01))
    buzz = mul(fm(dur, f * 1.5, 2.01, 3.0, 0.0), perc(dur, 0.001, 0.05))
    return normalize(mix((ring, 0.5), (clank, 0.6), (buzz, 0.25)), 0.85)


def hit_wood(i):
    rng = Rng(221 + i)
    dur = 0.3
    modes = ((420.0, 0.05), (910.0, 0.03), (1560.0, 0.02))
    knock = [0.0] * n_of(dur)
    exc = mul(noise(dur, rng), perc(dur, 0.0005, 0.004))
    for k, (f, decay) in enumerate(modes):
        res = svf(exc, f * (1.0 + 0.08 * (i - 1)), q=12.0)
        env = perc(dur, 0.0005, decay * 2)
        for j, (a, b) in enumerate(zip(res, env)):
            knock[j] += a * b * (1.0 - 0.25 * k)
    low = mul(tone(dur, 160.0, 120.0), perc(dur, 0.001, 0.03))
    return normalize(mix((knock, 1.0), (low, 0.3)), 0.85)


def explosion(i):
    rng = Rng(231 + i)
    dur = (1.6, 1.9, 1.4)[i]
    boom = mul(lowpass(lowpass(noise(dur, rng), 900.0, 120.0), 500.0), perc(dur, 0.002, 0.35))
    sub = mul(tone(dur, 95.0, 32.0), perc(dur, 0.003, 0.3))
    crack = mul(highpass(noise(0.25, rng), 1500.0), perc(0.25, 0.0005, 0.03))
    # crackle: sparse loud noise grains on the tail
    crackle = [0.0] * n_of(dur)
    for k in range(40):
        at = n_of(0.1 + rng.uniform(0.0, dur * 0.7))
        g = rng.uniform(0.2, 0.7) * math.exp(-at / (0.6 * SR))
        for j in range(n_of(0.004)):
            if at + j < len(crackle):
                crackle[at + j] += rng.bipolar() * g
    out = mix((boom, 1.2), (sub, 0.9), (crack, 0.5), (highpass(crackle, 1000.0), 0.4))
    return normalize(fade(soft_clip(normalize(out, 1.4)), 0.001, 0.2), 0.92)


def _blip(f, dur, shape="square", decay=0.08, cutoff=4000.0):
    return lowpass(mul(tone(dur, f, shape=shape), perc(dur, 0.002, decay)), cutoff)


def coin():
    out = mix((_blip(987.8, 0.1, decay=0.05), 0.5), (_blip(1318.5, 0.35, decay=0.12), 0.5, 0.07))
    return normalize(fade(out, 0.001, 0.05), 0.7)


def diamond():
    rng = Rng(241)
    notes = (1174.7, 1568.0, 1760.0, 2349.3, 3136.0)
    parts = []
    for k, f in enumerate(notes):
        bell = partials(0.6, f, [(1.0, 1.0, 0.25), (2.76, 0.3, 0.12), (5.4, 0.1, 0.06)], rng)
        parts.append((bell, 0.4, 0.05 * k))
    shimmer = mul(highpass(noise(0.7, rng), 6000.0), adsr(0.7, 0.05, 0.2, 0.3, 0.3))
    out = mix(*parts, (shimmer, 0.08))
    return normalize(trim(reverb(out, room=0.5, wet=0.25, tail=0.4)), 0.75)


def scroll():
    """Paper unrolling, then a soft koto note."""
    rng = Rng(251)
    dur = 0.45
    rustle = svf(noise(dur, rng), 2500.0, q=0.8)
    flutter = lowpass([abs(v) for v in noise(dur, Rng(252))], 40.0)
    flutter = normalize(flutter, 1.0)
    paper = mul(mul(rustle, flutter), adsr(dur, 0.05, 0.1, 0.7, 0.15))
    note = koto(880.0, 0.8, variant=1, bright=0.5)
    out = mix((paper, 0.6), (note, 0.5, 0.3))
    return normalize(trim(fade(reverb(out, room=0.5, wet=0.2, tail=0.4), 0.002, 0.08)), 0.75)


def health():
    """A warm rising arpeggio (Yo scale)."""
    notes = (523.3, 587.3, 698.5, 784.0, 1046.5)
    parts = []
    for k, f in enumerate(notes):
        n = mul(tone(0.4, f, shape="triangle"), adsr(0.4, 0.01, 0.1, 0.5, 0.25))
        parts.append((n, 0.35, 0.07 * k))
    return normalize(trim(fade(reverb(mix(*parts), room=0.55, wet=0.25, tail=0.4), 0.002, 0.1)), 0.75)


def shield():
    """A shimmering barrier rising around the hero."""
    rng = Rng(261)
    dur = 0.8
    swell = mul(fm(dur, 330.0, 1.5, 0.5, 4.0, f_end=660.0), adsr(dur, 0.25, 0.2, 0.6, 0.3))
    chorus = mul(fm(dur, 333.0, 2.0, 0.3, 2.5, f_end=666.0), adsr(dur, 0.3, 0.2, 0.5, 0.3))
    glitter = mul(highpass(noise(dur, rng), 5000.0), adsr(dur, 0.3, 0.2, 0.3, 0.25))
    out = mix((lowpass(swell, 3500.0), 0.5), (lowpass(chorus, 3500.0), 0.35), (glitter, 0.05))
    return normalize(fade(reverb(out, room=0.6, wet=0.3, tail=0.5), 0.002, 0.15), 0.8)


def crit():
    """A critical hit: a hard crack, a bright ping and a short metallic sting."""
    rng = Rng(271)
    crack = mul(highpass(noise(0.2, rng), 1200.0), perc(0.2, 0.0005, 0.02))
    thump = mul(tone(0.25, 200.0, 60.0), perc(0.25, 0.001, 0.05))
    ping = mul(fm(0.5, 1760.0, 3.5, 2.0, 0.1), perc(0.5, 0.001, 0.12))
    out = mix((crack, 0.8), (thump, 0.8), (ping, 0.35, 0.01))
    return normalize(fade(out, 0.001, 0.08), 0.9)


def enemy_die(i):
    rng = Rng(281 + i)
    dur = 0.7
    fall = mul(tone(0.5, (700.0, 600.0, 820.0)[i], 120.0, shape="saw"), adsr(0.5, 0.005, 0.2, 0.5, 0.25))
    poof = mul(svf(noise(dur, rng), 1800.0, q=0.9, cutoff_end=400.0), perc(dur, 0.01, 0.15))
    thump = mul(tone(0.3, 120.0, 50.0), perc(0.3, 0.002, 0.06))
    out = mix((lowpass(fall, 1600.0), 0.35), (poof, 0.8, 0.03), (thump, 0.7))
    return normalize(trim(fade(reverb(out, room=0.4, wet=0.15, tail=0.3), 0.001, 0.1)), 0.85)


def trap_spring():
    """A coiled spring letting go: a wobbling "doyoyoing" with a metal twang."""
    dur = 0.75
    n = n_of(dur)
    out = [0.0] * n
    ph = 0.0
    for j in range(n):
        t = j / SR
        f = 180.0 * (1.0 + 0.9 * math.exp(-t * 9.0)) * (1.0 + 0.12 * math.sin(TAU * 17.0 * t) * math.exp(-t * 3.0))
        ph += f / SR
        out[j] = math.sin(TAU * ph) + 0.3 * math.sin(2 * TAU * ph)
    boing = mul(out, perc(dur, 0.002, 0.22))
    twang = mul(fm(dur, 1100.0, 1.41, 2.5, 0.2), perc(dur, 0.001, 0.06))
    click = mul(highpass(noise(0.05, Rng(291)), 3000.0), perc(0.05, 0.0005, 0.005))
    return normalize(fade(mix((boing, 0.8), (twang, 0.25), (click, 0.4)), 0.001, 0.1), 0.85)


def _creak(dur, f0, f1, rng):
    """Wood straining: a slow buzzy saw with jittery pitch through wood resonances."""
    n = n_of(dur)
    out = [0.0] * n
    ph = 0.0
    wob = 0.0
    for j in range(n):
        if j % 40 == 0:
            wob = rng.bipolar() * 0.15
        f = (f0 + (f1 - f0) * j / n) * (1.0 + wob)
        ph += f / SR
        ph -= int(ph)
        out[j] = 1.0 - 2.0 * ph
    return mix((svf(out, 700.0, q=4.0), 0.8), (svf(out, 1300.0, q=5.0), 0.5))


def _crackles(dur, count, rng, decay=0.01):
    out = [0.0] * n_of(dur)
    for _ in range(count):
        at = n_of(rng.uniform(0.0, dur * 0.8))
        g = rng.uniform(0.3, 1.0)
        burst = mul(svf(noise(0.05, rng), rng.uniform(800.0, 2500.0), q=3.0), perc(0.05, 0.0003, decay))
        for j, v in enumerate(burst):
            if at + j < len(out):
                out[at + j] += v * g
    return out


def door_crack():
    rng = Rng(301)
    dur = 0.6
    creak = mul(_creak(dur, 45.0, 30.0, rng), adsr(dur, 0.05, 0.2, 0.6, 0.2))
    cracks = _crackles(dur, 7, rng)
    snap = mul(lowpass(noise(0.15, rng), 2500.0), perc(0.15, 0.0005, 0.02))
    return normalize(fade(mix((creak, 0.5), (cracks, 0.7), (snap, 0.9, 0.25)), 0.002, 0.08), 0.85)


def door_break():
    rng = Rng(311)
    dur = 1.4
    smash = mul(lowpass(noise(0.6, rng), 1800.0, 300.0), perc(0.6, 0.001, 0.12))
    thump = mul(tone(0.5, 110.0, 45.0), perc(0.5, 0.002, 0.1))
    splinters = _crackles(0.5, 18, rng, decay=0.015)
    debris = [0.0] * n_of(dur)
    for k in range(10):  # planks landing
        at = 0.3 + 0.1 * k + rng.uniform(0.0, 0.06)
        knock = mul(svf(noise(0.1, rng), rng.uniform(350.0, 900.0), q=6.0), perc(0.1, 0.0005, 0.02))
        start = n_of(at)
        g = 0.7 * math.exp(-k * 0.25)
        for j, v in enumerate(knock):
            if start + j < len(debris):
                debris[start + j] += v * g
    out = mix((smash, 1.0), (thump, 0.9), (splinters, 0.6), (debris, 0.6))
    return normalize(fade(reverb(out, room=0.5, wet=0.18, tail=0.3), 0.001, 0.2), 0.9)


def black_hole():
    """A swirling vortex; a seamless 4 s loop (every modulation completes whole cycles)."""
    rng = Rng(321)
    loop = 4.0
    overlap = 0.5
    dur = loop + overlap
    n = n_of(dur)
    # rumble: low noise whose colour swirls twice per loop
    swirl = [1.0 + 0.6 * math.sin(TAU * 0.5 * j / SR) for j in range(n)]
    rumble = svf(noise(dur, rng), 160.0, q=2.5, mod=swirl)
    hum = [0.0] * n
    ph1 = ph2 = 0.0
    for j in range(n):
        t = j / SR
        ph1 += 55.0 * (1.0 + 0.02 * math.sin(TAU * 0.25 * t)) / SR
        ph2 += 82.5 * (1.0 + 0.02 * math.sin(TAU * 0.75 * t)) / SR
        hum[j] = math.sin(TAU * ph1) * 0.6 + math.sin(TAU * ph2) * 0.3
    suck = svf(noise(dur, Rng(322)), 900.0, q=3.0, mod=[1.0 + 0.7 * math.sin(TAU * 1.0 * j / SR) for j in range(n)])
    out = mix((rumble, 1.0), (hum, 0.35), (suck, 0.25))
    return normalize(crossfade_loop(out, n_of(overlap)), 0.7)


def build():
    items = [("fx/coin", coin, ()), ("fx/diamond", diamond, ()), ("fx/scroll", scroll, ()),
             ("fx/health", health, ()), ("fx/shield", shield, ()), ("fx/crit", crit, ()),
             ("fx/trap_spring", trap_spring, ()), ("fx/door_crack", door_crack, ()),
             ("fx/door_break", door_break, ()), ("fx/black_hole", black_hole, ())]
    for i in range(3):
        items += [(f"fx/hit_flesh_{i}", hit_flesh, (i,)), (f"fx/hit_metal_{i}", hit_metal, (i,)),
                  (f"fx/hit_wood_{i}", hit_wood, (i,)), (f"fx/explosion_{i}", explosion, (i,)),
                  (f"fx/enemy_die_{i}", enemy_die, (i,))]
    return items

