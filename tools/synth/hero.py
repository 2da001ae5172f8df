"""The hero's movement and combat sounds (content/sounds/hero/)."""

from dsp import (Rng, adsr, crossfade_loop, expline, fade, fm, highpass, lowpass, mix, mul,
                 n_of, noise, normalize, partials, perc, reverb, svf, tone, trim)
from instruments import bowl


def whoosh(dur, f0, f1, rng, q=1.2, attack=0.25):
    """Air moved fast: band-passed noise sweeping f0 -> f1 under a swell-and-fall envelope."""
    env = adsr(dur, dur * attack, dur * 0.3, 0.5, dur * 0.4, curve=2.0)
    return mul(svf(noise(dur, rng), f0, q=q, cutoff_end=f1), env)


def thud(dur, f0, f1, rng, decay=0.06, skin=0.5):
    body = mul(tone(dur, f0, f1), perc(dur, 0.002, decay))
    grit = mul(lowpass(noise(dur, rng), 700.0, 200.0), perc(dur, 0.001, decay * 0.5))
    return mix((body, 1.0), (grit, skin))


def jump():
    rng = Rng(101)
    air = whoosh(0.26, 500.0, 2600.0, rng, q=1.5)
    chirp = mul(tone(0.16, 330.0, 720.0, shape="triangle"), perc(0.16, 0.004, 0.05))
    push = thud(0.1, 140.0, 80.0, rng, decay=0.03)
    return normalize(mix((air, 0.9), (chirp, 0.25), (push, 0.5)), 0.85)


def double_jump():
    rng = Rng(102)
    air = whoosh(0.3, 900.0, 3800.0, rng, q=1.8)
    # cloth snapping: noise chopped at 28 Hz
    flap = mul(mul(svf(noise(0.3, rng), 1400.0, q=1.0), tone(0.3, 28.0, 18.0, shape="square")),
               perc(0.3, 0.01, 0.09))
    chirp = mul(tone(0.14, 520.0, 1150.0, shape="triangle"), perc(0.14, 0.003, 0.045))
    return normalize(mix((air, 0.8), ([max(0.0, v) for v in flap], 0.5), (chirp, 0.25)), 0.85)


def wall_jump():
    rng = Rng(103)
    kick = thud(0.16, 170.0, 70.0, rng, decay=0.045, skin=0.8)
    scrape = mul(svf(noise(0.12, rng), 2200.0, q=2.0, cutoff_end=900.0), perc(0.12, 0.002, 0.035))
    air = whoosh(0.26, 700.0, 2400.0, rng, q=1.4)
    return normalize(mix((kick, 0.9), (scrape, 0.5), (air, 0.7, 0.04)), 0.85)


def land():
    rng = Rng(104)
    body = thud(0.22, 110.0, 48.0, rng, decay=0.07, skin=1.0)
    dust = mul(svf(noise(0.22, rng), 900.0, q=0.8), perc(0.22, 0.003, 0.05))
    return normalize(mix((body, 1.0), (dust, 0.35)), 0.85)


def wall_slide():
    """Cloth and sandals rubbing down a wall; a seamless 1.2 s loop."""
    rng = Rng(105)
    loop, overlap = 1.2, 0.15
    dur = loop + overlap
    raw = noise(dur, rng)
    # slow wobble of the rubbing pressure and of its colour
    wob = normalize(lowpass(noise(dur, Rng(205)), 6.0), 0.3)
    press = [0.7 + w for w in wob]
    rub = svf(raw, 1300.0, q=1.3, mod=press)
    grit = mul(highpass(raw, 3500.0), [max(0.0, w) * 0.8 for w in press])
    body = [a * p + b * 0.15 for a, p, b in zip(rub, press, grit)]
    return normalize(crossfade_loop(body, n_of(overlap)), 0.6)


def footstep(i):
    rng = Rng(110 + i)
    tone_f = (1500.0, 1150.0, 1800.0)[i]
    dur = 0.12
    tap = mul(svf(noise(dur, rng), tone_f, q=1.1), perc(dur, 0.001, 0.018 + 0.004 * i))
    low = thud(dur, 120.0 + 15 * i, 70.0, rng, decay=0.02, skin=0.3)
    grit = mul(highpass(noise(dur, rng), 4000.0), perc(dur, 0.001, 0.008))
    return normalize(mix((tap, 0.8), (low, 0.6), (grit, 0.15)), 0.7)


def dash():
    rng = Rng(120)
    air = whoosh(0.38, 3600.0, 420.0, rng, q=1.6, attack=0.12)
    rush = mul(lowpass(noise(0.38, rng), 600.0), adsr(0.38, 0.03, 0.1, 0.6, 0.2))
    swish = mul(tone(0.2, 1400.0, 500.0, shape="saw"), perc(0.2, 0.005, 0.04))
    return normalize(mix((air, 1.0), (rush, 0.6), (lowpass(swish, 2500.0), 0.12)), 0.9)


def throw(i):
    rng = Rng(130 + i)
    dur = 0.32
    air = whoosh(0.22, 1800.0 + 300 * i, 4200.0, rng, q=2.0, attack=0.1)
    # the shuriken's metal edge singing as it spins
    ring_f = (2600.0, 3000.0, 2300.0)[i]
    shing = mul(fm(dur, ring_f, 1.41, 1.2, 0.2), perc(dur, 0.003, 0.07))
    spin = mul(shing, [0.6 + 0.4 * v for v in tone(dur, 34.0 + 4 * i, shape="triangle")])
    return normalize(mix((air, 0.9), (spin, 0.3, 0.02)), 0.85)


def slash(i):
    rng = Rng(140 + i)
    dur = 0.26
    f0, f1 = ((900.0, 5200.0), (1200.0, 4200.0), (700.0, 4800.0))[i]
    air = whoosh(0.2, f0, f1, rng, q=2.4, attack=0.35)
    blade = mul(partials(dur, (1700.0, 1900.0, 1550.0)[i], [(1.0, 1.0, 0.09), (2.76, 0.6, 0.06), (5.4, 0.3, 0.04)], rng),
                adsr(dur, 0.05, 0.05, 0.6, 0.15))
    return normalize(mix((air, 1.0), (blade, 0.18, 0.04)), 0.85)


def hurt(i):
    rng = Rng(150 + i)
    dur = 0.34
    hit = thud(dur, (180.0, 150.0, 210.0)[i], 60.0, rng, decay=0.08, skin=1.2)
    crunch = mul(svf(noise(dur, rng), 1100.0 + 200 * i, q=1.5, cutoff_end=400.0), perc(dur, 0.001, 0.05))
    sting = mul(tone(0.2, 900.0 - 100 * i, 450.0, shape="square"), perc(0.2, 0.002, 0.04))
    return normalize(mix((hit, 1.0), (crunch, 0.7), (lowpass(sting, 1800.0), 0.15)), 0.9)


def die(i):
    rng = Rng(160 + i)
    dur = 1.3
    hit = thud(0.4, 160.0, 45.0, rng, decay=0.12, skin=1.0)
    fall = mul(tone(1.0, (520.0, 440.0, 600.0)[i], 110.0, shape="triangle",
                    vibrato=(6.0, 0.35, 0.1)), adsr(1.0, 0.02, 0.3, 0.5, 0.5))
    wind = mul(svf(noise(dur, rng), 1100.0, q=1.0, cutoff_end=300.0), adsr(dur, 0.2, 0.4, 0.5, 0.6))
    out = mix((hit, 1.0), (lowpass(fall, 2000.0), 0.35, 0.05), (wind, 0.35))
    return normalize(trim(fade(reverb(out, room=0.6, wet=0.25, tail=0.6), 0.001, 0.2)), 0.85)


def check():
    """A meditation chime: a struck singing bowl with a soft second bowl a fifth above."""
    rng = Rng(170)
    low = bowl(392.0, 3.2, rng)
    high = bowl(587.3, 2.6, rng)
    out = mix((low, 1.0), (high, 0.45, 0.18))
    return normalize(trim(fade(reverb(out, room=0.75, wet=0.3, tail=0.6), 0.001, 0.3)), 0.8)


def disguise():
    """A ninja's smoke-puff disguise: a quick hiss that bursts into smoke, with sparkles."""
    rng = Rng(180)
    swell = mul(svf(noise(0.14, rng), 700.0, q=0.9, cutoff_end=3500.0), expline(0.14, 0.1, 1.0))
    burst = mul(lowpass(noise(0.6, rng), 2500.0, 300.0), perc(0.6, 0.002, 0.12))
    sparkles = []
    for k in range(9):
        f = rng.choice([1760.0, 2093.0, 2349.0, 2637.0, 3136.0])
        s = mul(tone(0.16, f), perc(0.16, 0.002, 0.04))
        sparkles.append((s, 0.12, 0.16 + 0.05 * k))
    out = mix((swell, 0.5), (burst, 1.0, 0.12), *sparkles)
    return normalize(trim(fade(reverb(out, room=0.5, wet=0.2, tail=0.4), 0.002, 0.1)), 0.85)


def build():
    items = [("hero/jump", jump, ()), ("hero/double_jump", double_jump, ()), ("hero/wall_jump", wall_jump, ()),
             ("hero/land", land, ()), ("hero/wall_slide", wall_slide, ()), ("hero/dash", dash, ()),
             ("hero/check", check, ()), ("hero/disguise", disguise, ())]
    for i in range(3):
        items += [(f"hero/footstep_{i}", footstep, (i,)), (f"hero/throw_{i}", throw, (i,)),
                  (f"hero/slash_{i}", slash, (i,)), (f"hero/hurt_{i}", hurt, (i,)), (f"hero/die_{i}", die, (i,))]
    return items

