"""Impacts, pick-ups, enemies, traps, doors and the effect spawner's sounds (content/sounds/fx/)."""

import math

from dsp import (SR, TAU, Rng, adsr, crossfade_loop, fade, fm, highpass, line, lowpass, mix, mix_into, mul,
                 n_of, noise, normalize, partials, perc, resonator, reverb, soft_clip, svf, tone, trim)
from instruments import bowl, kane, koto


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


def crackles(dur, count, rng, decay=0.01):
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
    cracks = crackles(dur, 7, rng)
    snap = mul(lowpass(noise(0.15, rng), 2500.0), perc(0.15, 0.0005, 0.02))
    return normalize(fade(mix((creak, 0.5), (cracks, 0.7), (snap, 0.9, 0.25)), 0.002, 0.08), 0.85)


def door_break():
    rng = Rng(311)
    dur = 1.4
    smash = mul(lowpass(noise(0.6, rng), 1800.0, 300.0), perc(0.6, 0.001, 0.12))
    thump = mul(tone(0.5, 110.0, 45.0), perc(0.5, 0.002, 0.1))
    splinters = crackles(0.5, 18, rng, decay=0.015)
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


# ---- the effect spawner's splashes, traps and glows ----

def splash_green(i):
    """A wet, slimy splat: a bubbly squelch higher and softer than a hit on flesh."""
    rng = Rng(331 + i)
    dur = 0.3
    squelch = mul(svf(noise(dur, rng), 1200.0 + 200 * i, q=4.0, cutoff_end=350.0), perc(dur, 0.002, 0.05))
    bubble = mul(tone(0.12, (520.0, 600.0, 460.0)[i], 900.0), perc(0.12, 0.002, 0.025))
    body = mul(tone(dur, 110.0, 70.0), perc(dur, 0.002, 0.04))
    return normalize(fade(mix((squelch, 1.0), (bubble, 0.35, 0.03), (body, 0.5)), 0.001, 0.05), 0.85)


def hit_stone(i):
    """A blade on rock and earth: a dry crack, then a patter of chips."""
    rng = Rng(341 + i)
    dur = 0.45
    crack = mul(svf(noise(dur, rng), (2200.0, 1800.0, 2600.0)[i], q=1.5), perc(dur, 0.0005, 0.012))
    thud = mul(lowpass(noise(dur, rng), 400.0), perc(dur, 0.001, 0.04))
    chips = crackles(dur, 9, rng, decay=0.004)
    return normalize(fade(mix((crack, 0.9), (thud, 0.8), (highpass(chips, 1500.0), 0.45, 0.04)), 0.001, 0.06), 0.85)


def shatter(i):
    """Porcelain breaking: a bright ceramic clink and shards tinkling down."""
    rng = Rng(351 + i)
    dur = 0.7
    f = (2100.0, 2500.0, 1850.0)[i]
    clink = partials(0.5, f, [(1.0, 1.0, 0.08), (1.63, 0.7, 0.06), (2.91, 0.5, 0.04), (4.4, 0.3, 0.03)], rng)
    smash = mul(highpass(noise(dur, rng), 2500.0), perc(dur, 0.0005, 0.03))
    shards = [0.0] * n_of(dur)
    for k in range(12):
        at = n_of(0.05 + rng.uniform(0.0, 0.5))
        tink = partials(0.12, rng.uniform(2500.0, 5200.0), [(1.0, 1.0, 0.02), (2.3, 0.4, 0.012)], rng)
        g = rng.uniform(0.15, 0.5) * math.exp(-k * 0.15)
        for j, v in enumerate(tink):
            if at + j < len(shards):
                shards[at + j] += v * g
    return normalize(fade(mix((clink, 0.6), (smash, 0.7), (shards, 0.6)), 0.001, 0.08), 0.85)


def snow_puff(i):
    """A soft crunch into snow and a breathy puff."""
    rng = Rng(361 + i)
    dur = 0.4
    crunch = mul(crackles(0.2, 14, rng, decay=0.003), adsr(0.2, 0.005, 0.05, 0.6, 0.1))
    puff = mul(svf(noise(dur, rng), 900.0 + 300 * i, q=0.7, cutoff_end=300.0), perc(dur, 0.01, 0.09))
    return normalize(fade(mix((lowpass(crunch, 4000.0), 0.5), (puff, 0.8)), 0.002, 0.08), 0.7)


def barrel_break():
    """A barrel bursting: a hollow boom, staves splintering and a hoop rattling."""
    rng = Rng(371)
    dur = 0.9
    boom = mul(svf(noise(dur, rng), 220.0, q=3.0), perc(dur, 0.001, 0.07))
    knock = hit_wood(0)
    splinters = crackles(0.4, 14, rng, decay=0.012)
    hoop = mul(partials(0.6, 430.0, [(1.0, 1.0, 0.12), (2.76, 0.5, 0.08), (5.4, 0.25, 0.05)], rng),
               perc(0.6, 0.001, 0.15))
    out = mix((boom, 1.0), (knock, 0.7), (splinters, 0.6, 0.02), (hoop, 0.25, 0.12))
    return normalize(fade(reverb(out, room=0.4, wet=0.12, tail=0.2), 0.001, 0.12), 0.9)


def bomb_fizzle():
    """A fuse hissing out with a weak pop: the bomb does not go off."""
    rng = Rng(381)
    dur = 0.9
    hiss = mul(svf(noise(dur, rng), 5000.0, q=1.2, cutoff_end=1500.0), adsr(dur, 0.01, 0.3, 0.5, 0.4))
    sputter = mul(crackles(0.6, 10, rng, decay=0.004), line(0.6, 1.0, 0.2))
    pop = mul(tone(0.15, 180.0, 90.0), perc(0.15, 0.002, 0.03))
    return normalize(fade(mix((hiss, 0.7), (highpass(sputter, 2000.0), 0.4), (pop, 0.6, 0.65)), 0.005, 0.1), 0.7)


def bear_trap():
    """Steel jaws snapping shut: a spring release, a hard clack and a ringing bite."""
    rng = Rng(391)
    dur = 0.7
    clack = mul(highpass(noise(dur, rng), 1800.0), perc(dur, 0.0003, 0.01))
    ring = partials(dur, 880.0, [(1.0, 1.0, 0.2), (2.2, 0.7, 0.12), (3.7, 0.5, 0.08), (6.1, 0.3, 0.05)], rng)
    thump = mul(tone(0.3, 140.0, 60.0), perc(0.3, 0.001, 0.04))
    spring = mul(fm(0.1, 300.0, 1.41, 3.0, 0.5, f_end=900.0), perc(0.1, 0.001, 0.03))
    return normalize(fade(mix((spring, 0.4), (clack, 1.0, 0.05), (ring, 0.4, 0.05), (thump, 0.7, 0.05)), 0.001, 0.1), 0.9)


def cage_lock():
    """A cage door slamming on a soldier: bars clanging and a bolt clicking home."""
    rng = Rng(401)
    dur = 0.9
    slam = mul(lowpass(noise(dur, rng), 1500.0), perc(dur, 0.001, 0.03))
    bars = partials(dur, 310.0, [(1.0, 1.0, 0.3), (2.63, 0.6, 0.2), (4.2, 0.4, 0.12), (6.9, 0.2, 0.07)], rng)
    bolt = mul(highpass(noise(0.06, rng), 3000.0), perc(0.06, 0.0003, 0.006))
    return normalize(fade(mix((slam, 0.9), (bars, 0.45), (bolt, 0.7, 0.32)), 0.001, 0.15), 0.85)


def cage_fall():
    """A heavy cage dropping: a rush of air, then a crash of iron on ground."""
    rng = Rng(411)
    dur = 1.0
    rush = mul(svf(noise(0.3, rng), 600.0, q=0.8, cutoff_end=1600.0), adsr(0.3, 0.2, 0.05, 0.8, 0.05))
    crash = mul(lowpass(noise(0.7, rng), 900.0), perc(0.7, 0.001, 0.1))
    sub = mul(tone(0.5, 80.0, 38.0), perc(0.5, 0.002, 0.12))
    bars = partials(0.7, 240.0, [(1.0, 1.0, 0.25), (2.41, 0.6, 0.16), (3.93, 0.4, 0.1)], rng)
    out = mix((rush, 0.4), (crash, 1.0, 0.28), (sub, 0.9, 0.28), (bars, 0.35, 0.28))
    return normalize(fade(out, 0.005, 0.15), 0.9)


def checkpoint_gong():
    """A checkpoint taken: a small hand gong struck twice, the second softer."""
    rng = Rng(421)
    out = mix((kane(1046.5, 0.9, rng), 1.0), (kane(1318.5, 0.9, rng, vel=0.6), 1.0, 0.14))
    return normalize(trim(reverb(out, room=0.6, wet=0.3, tail=0.6)), 0.75)


def rebirth():
    """The hero rising again: a bowl under a slow rising shimmer."""
    rng = Rng(431)
    dur = 1.6
    base = bowl(293.7, dur, rng)
    rise = mul(fm(dur, 587.3, 2.0, 0.8, 0.1, f_end=1174.7), adsr(dur, 0.6, 0.3, 0.6, 0.6))
    glitter = mul(highpass(noise(dur, rng), 6000.0), adsr(dur, 0.8, 0.3, 0.4, 0.5))
    out = mix((base, 1.0), (lowpass(rise, 3000.0), 0.25), (glitter, 0.04))
    return normalize(trim(fade(reverb(out, room=0.7, wet=0.3, tail=0.6), 0.002, 0.3)), 0.8)


def gate_bell():
    """A finish gate passed: a deep temple bell struck once, with a bright overtone, ringing out."""
    rng = Rng(441)
    out = mix((kane(392.0, 2.2, rng), 1.0), (kane(784.0, 1.4, rng, vel=0.5), 0.5),
              (bowl(196.0, 2.4, rng), 0.6))
    return normalize(trim(reverb(out, room=0.75, wet=0.32, tail=0.8)), 0.8)


def thunder():
    """A portal opening: a lightning crack and a long rolling rumble (about 3 s)."""
    rng = Rng(451)
    dur = 3.0
    crack = mul(highpass(noise(0.3, rng), 1800.0), perc(0.3, 0.0005, 0.03))
    snap = mul(lowpass(noise(0.5, rng), 3000.0, 600.0), perc(0.5, 0.001, 0.08))
    roll = [0.0] * n_of(dur)
    for k in range(7):  # rumbles arriving one after another, each lower and longer
        at = n_of(0.08 + 0.28 * k + rng.uniform(0.0, 0.1))
        seg = 1.2 + 0.2 * k
        body = mul(lowpass(lowpass(noise(seg, rng), 420.0 - 35 * k, 90.0), 300.0), perc(seg, 0.05, 0.35 + 0.05 * k))
        g = 0.9 * math.exp(-k * 0.22)
        for j, v in enumerate(body):
            if at + j < len(roll):
                roll[at + j] += v * g
    sub = mul(tone(dur, 60.0, 38.0), adsr(dur, 0.05, 0.6, 0.4, 1.5))
    out = mix((crack, 0.8), (snap, 0.9), (roll, 1.1), (sub, 0.35))
    return normalize(fade(reverb(soft_clip(normalize(out, 1.2)), room=0.85, wet=0.25, tail=0.5), 0.0005, 0.6), 0.9)


# ---- the level hub's traps and enemy shouts' companions ----

def metal_clank(dur, f, rng, bounce=0.6):
    """Iron jaws slamming together: a hard click, short inharmonic ringing and a smaller second
    impact as the jaws bounce (`bounce` = its loudness)."""
    modes = [(1.0, 1.0, 0.14), (2.71, 0.7, 0.09), (4.3, 0.5, 0.06), (6.9, 0.35, 0.035), (9.6, 0.2, 0.02)]
    ring = partials(dur, f, modes, rng)
    click = mul(highpass(noise(dur, rng), 2500.0), perc(dur, 0.0003, 0.007))
    thunk = mul(tone(dur, 140.0, 60.0), perc(dur, 0.001, 0.03))
    hit = mix((ring, 0.55), (click, 0.8), (thunk, 0.5))
    return mix((hit, 1.0), (hit[: n_of(dur * 0.6)], bounce, 0.022 + rng.uniform(0.0, 0.01)))[: n_of(dur)]


def bar_rattle(dur, rng, rate=0.05, decay=0.45):
    """Iron bars knocking in their frame, fast and loud at first, then settling: knocks about
    `rate` seconds apart (spreading out), fading with time constant `decay`."""
    bars = (380.0, 455.0, 610.0, 745.0, 890.0)
    modes = [(1.0, 1.0, 0.07), (2.76, 0.5, 0.045), (5.4, 0.25, 0.025)]
    out = [0.0] * n_of(dur)
    t = 0.0
    while t < dur * 0.85:
        g = math.exp(-t / decay) * rng.uniform(0.4, 1.0)
        knock = mix((partials(0.15, rng.choice(bars) * rng.uniform(0.98, 1.02), modes, rng), 0.6),
                    (mul(highpass(noise(0.15, rng), 3000.0), perc(0.15, 0.0003, 0.004)), 0.5))
        mix_into(out, knock, n_of(t), g)
        t += rate * rng.uniform(0.5, 1.6) * (1.0 + t / dur)
    return out[: n_of(dur)]


def fire(dur, rng):
    """Flames: a whoomp of ignition, a flickering low roar, hiss and crackling embers."""
    n = n_of(dur)
    flicker = normalize(lowpass(noise(dur, Rng(rng.bits())), 9.0), 0.5)
    roar = mul(lowpass(lowpass(noise(dur, rng), 700.0), 400.0), [0.6 + v for v in flicker])
    hiss = mul(highpass(noise(dur, rng), 3500.0), [max(0.0, 0.3 + v) for v in flicker])
    whoomp = mul(svf(noise(0.35, rng), 250.0, q=0.8, cutoff_end=2200.0), adsr(0.35, 0.08, 0.1, 0.5, 0.2))
    snaps = highpass(crackles(dur, int(dur * 28), rng, decay=0.005), 1200.0)
    env = adsr(dur, 0.05, 0.2, 0.8, dur * 0.4)
    body = mul(mix((normalize(roar, 1.0), 1.0), (normalize(hiss, 1.0), 0.12)), env)
    return mix((body, 1.0), (normalize(whoomp, 1.0), 0.6), (normalize(snaps, 1.0), 0.5))[:n]


def trap_snap(i):
    """A trap snapping shut: the trigger clicks, a spring thrums and the iron jaws slam."""
    rng = Rng(901 + i)
    dur = 0.6
    trigger = mul(svf(noise(0.03, rng), 4200.0, q=3.0), perc(0.03, 0.0003, 0.003))
    thrum = mul(fm(0.3, (95.0, 110.0, 85.0)[i], 1.5, 1.8, 0.3), perc(0.3, 0.002, 0.05))
    jaws = metal_clank(dur - 0.02, (520.0, 600.0, 455.0)[i], rng, bounce=(0.5, 0.35, 0.6)[i])
    thud = mul(tone(0.25, 110.0, 45.0), perc(0.25, 0.001, 0.05))
    out = mix((trigger, 0.45), (thrum, 0.3, 0.005), (jaws, 1.0, 0.02), (thud, 0.6, 0.02))
    out = soft_clip(normalize(out, 1.0), 2.5)  # squash the click so the slam's body carries
    return normalize(trim(fade(reverb(out, room=0.35, wet=0.12, tail=0.25), 0.0005, 0.08)), 0.9)


def enemy_slash(i):
    """A soldier's heavy blade cutting down: a falling whoosh with a low body and a dull ring."""
    rng = Rng(911 + i)
    dur = 0.42
    f0, f1 = ((3400.0, 380.0), (2900.0, 320.0), (3800.0, 450.0))[i]
    env = adsr(0.34, 0.09, 0.1, 0.55, 0.16, curve=2.0)
    air = mul(svf(noise(0.34, rng), f0, q=1.7, cutoff_end=f1), env)
    body = mul(lowpass(noise(0.34, rng), 320.0), env)
    ring = mul(partials(dur, (1150.0, 1020.0, 1290.0)[i], [(1.0, 1.0, 0.1), (2.31, 0.5, 0.07), (3.9, 0.25, 0.05)],
                        rng), adsr(dur, 0.1, 0.05, 0.7, 0.2))
    out = mix((normalize(air, 1.0), 1.0), (normalize(body, 1.0), 0.45), (ring, 0.1, 0.03))
    return normalize(fade(out, 0.002, 0.05), 0.85)


def dragon_roar(i):
    """A dragon's roar: a huge jittery growl (pulses with a sub-octave and a throb) through wide,
    low throat resonances that open and close, driven hard, in a large space."""
    rng = Rng(921 + i)
    dur = (1.5, 1.8, 1.25)[i]
    base = (78.0, 64.0, 92.0)[i]
    throb = (27.0, 22.0, 31.0)[i]
    n = n_of(dur)
    src = [0.0] * n
    ph = 0.0
    wander = 0.0
    for j in range(n):
        u = j / n
        if j % 48 == 0:
            wander = 0.8 * wander + 0.2 * rng.bipolar()
        # the pitch swells into the roar and sinks at the end
        p = base * (0.8 + 0.55 * math.sin(math.pi * min(1.0, u * 1.4)) - 0.25 * u) * (1.0 + 0.12 * wander)
        ph += p / SR
        ph -= int(ph)
        saw = 1.0 - 2.0 * ph
        sub = 1.0 if ph < 0.5 else -1.0
        am = 1.0 - 0.45 * (0.5 + 0.5 * math.sin(TAU * throb * j / SR))
        src[j] = (saw * 0.8 + sub * 0.25) * am + rng.bipolar() * 0.35
    src = lowpass(src, 2500.0)
    openness = [math.sin(math.pi * min(1.0, (j / n) * 1.25)) for j in range(n)]
    out = [0.0] * n
    for f_closed, f_open, bw, g in ((260.0, 480.0, 160.0, 1.0), (620.0, 950.0, 220.0, 0.6),
                                    (1500.0, 1750.0, 320.0, 0.3)):
        r = resonator(src, 0.0, bw, freq_curve=[f_closed + (f_open - f_closed) * o for o in openness])
        for j in range(n):
            out[j] += r[j] * g
    rumble = lowpass(lowpass(noise(dur, rng), 120.0), 90.0)
    env = adsr(dur, 0.18, 0.3, 0.8, dur * 0.45, curve=2.0)
    out = mul(mix((normalize(out, 1.0), 1.0), (normalize(rumble, 1.0), 0.35)), env)
    out = soft_clip(normalize(out, 1.0), 2.8)
    return normalize(trim(fade(reverb(out, room=0.75, wet=0.3, tail=0.7), 0.002, 0.3)), 0.9)


def tingting():
    """The kill chime: two quick strikes of a small bright bell, the second a fourth higher."""
    rng = Rng(931)
    modes = [(1.0, 1.0, 0.3), (2.0, 0.25, 0.15), (2.76, 0.3, 0.12), (5.4, 0.12, 0.05)]
    first = partials(0.7, 2093.0, modes, rng)
    second = partials(0.8, 2793.8, modes, rng)
    tick = mul(highpass(noise(0.02, rng), 5000.0), perc(0.02, 0.0002, 0.002))
    out = mix((first, 0.45), (tick, 0.2), (second, 0.5, 0.11), (tick, 0.2, 0.11))
    return normalize(trim(fade(reverb(out, room=0.45, wet=0.2, tail=0.35), 0.0005, 0.1)), 0.7)


def gun_shot():
    """A matchlock musket firing: the pan's hiss, a sharp crack, a dull boom and a short echo."""
    rng = Rng(951)
    dur = 0.9
    pan = mul(highpass(noise(0.08, rng), 3000.0), perc(0.08, 0.002, 0.03))
    crack = mul(highpass(noise(dur, rng), 1200.0), perc(dur, 0.0003, 0.02))
    boom = mul(lowpass(noise(dur, rng), 600.0, 150.0), perc(dur, 0.001, 0.12))
    sub = mul(tone(dur, 120.0, 45.0), perc(dur, 0.002, 0.1))
    out = mix((pan, 0.3), (crack, 1.0, 0.05), (boom, 1.1, 0.05), (sub, 0.8, 0.05))
    out = soft_clip(normalize(out, 1.3), 2.0)
    return normalize(trim(fade(reverb(out, room=0.6, wet=0.25, tail=0.5), 0.001, 0.1)), 0.9)


def gun_reload():
    """Reloading a musket: the ramrod scraping down the barrel twice and the cock clicking back."""
    rng = Rng(961)
    parts = []
    for k, at in enumerate((0.0, 0.22)):
        scrape = mul(svf(noise(0.16, rng), 2400.0 - 500 * k, q=3.0, cutoff_end=1500.0), perc(0.16, 0.01, 0.08))
        parts.append((scrape, 0.7, at))
    click = metal_clank(0.2, 1800.0, rng, bounce=0.3)
    parts.append((click, 0.6, 0.5))
    return normalize(trim(fade(mix(*parts), 0.001, 0.05)), 0.75)


def build():
    items = [("enemies/gun_shot", gun_shot, ()), ("enemies/gun_reload", gun_reload, ()),
             ("fx/coin", coin, ()), ("fx/diamond", diamond, ()), ("fx/scroll", scroll, ()),
             ("fx/health", health, ()), ("fx/shield", shield, ()), ("fx/crit", crit, ()),
             ("fx/trap_spring", trap_spring, ()), ("fx/door_crack", door_crack, ()),
             ("fx/door_break", door_break, ()), ("fx/black_hole", black_hole, ()),
             ("fx/barrel_break", barrel_break, ()), ("fx/bomb_fizzle", bomb_fizzle, ()),
             ("fx/bear_trap", bear_trap, ()), ("fx/cage_lock", cage_lock, ()), ("fx/cage_fall", cage_fall, ()),
             ("fx/checkpoint_gong", checkpoint_gong, ()), ("fx/rebirth", rebirth, ()),
             ("fx/gate_bell", gate_bell, ()), ("fx/thunder", thunder, ())]
    for i in range(3):
        items += [(f"fx/hit_flesh_{i}", hit_flesh, (i,)), (f"fx/hit_metal_{i}", hit_metal, (i,)),
                  (f"fx/hit_wood_{i}", hit_wood, (i,)), (f"fx/explosion_{i}", explosion, (i,)),
                  (f"fx/enemy_die_{i}", enemy_die, (i,)), (f"fx/splash_green_{i}", splash_green, (i,)),
                  (f"fx/hit_stone_{i}", hit_stone, (i,)), (f"fx/shatter_{i}", shatter, (i,))]
    items += [(f"fx/snow_puff_{i}", snow_puff, (i,)) for i in range(2)]
    items += [("fx/tingting", tingting, ())]
    for i in range(3):
        items += [(f"fx/trap_snap_{i}", trap_snap, (i,)), (f"fx/enemy_slash_{i}", enemy_slash, (i,)),
                  (f"fx/dragon_roar_{i}", dragon_roar, (i,))]
    return items

