"""The traps' own sounds (content/sounds/fx/): the electric crackle of clouds and rods, the saw
blade's whirr, the flame jets and the fire vent, the rolling boulder and the
spring spikes."""

import math

from dsp import (SR, TAU, Rng, adsr, crossfade_loop, fade, highpass, lowpass, mix, mix_into, mul, n_of, noise,
                 normalize, perc, reverb, soft_clip, svf, tone, trim)
from fx import crackles, fire, metal_clank


def electric_crackle(i):
    """A charge building and snapping: a mains buzz swelling under dense sparks, then a hard crack."""
    rng = Rng(1201 + i)
    dur = 0.9
    buzz = mix((tone(dur, (100.0, 120.0, 90.0)[i], shape="saw"), 0.5), (tone(dur, 240.0, shape="square"), 0.2))
    buzz = mul(svf(buzz, 1400.0, q=2.0), adsr(dur, 0.25, 0.1, 0.8, 0.2))
    sparks = highpass(crackles(dur, 40 + 10 * i, rng, decay=0.004), 2000.0)
    crack = mul(highpass(noise(0.2, rng), 1500.0), perc(0.2, 0.0005, 0.03))
    out = mix((buzz, 0.5), (sparks, 0.7), (crack, 1.0, 0.55))
    return normalize(fade(soft_clip(normalize(out, 1.1), 1.5), 0.002, 0.08), 0.85)


def saw_whirr():
    """A spinning blade, looping: a steady high whine with the teeth's flutter and a metal rasp."""
    rng = Rng(1301)
    dur, overlap = 1.6, 0.2
    whine = mix((tone(dur + overlap, 620.0, shape="saw"), 0.35), (tone(dur + overlap, 1240.0), 0.2))
    flutter = [0.65 + 0.35 * math.sin(TAU * 24.0 * j / SR) for j in range(n_of(dur + overlap))]
    rasp = svf(noise(dur + overlap, rng), 3200.0, q=1.5)
    body = mul(mix((svf(whine, 900.0, q=1.2), 1.0), (rasp, 0.3)), flutter)
    return normalize(crossfade_loop(body, n_of(overlap)), 0.6)


def flame_jet():
    """Two flame jets bursting up: a roaring whoosh that dies back to a crackle."""
    return normalize(fade(fire(1.3, Rng(1401)), 0.005, 0.3), 0.85)


def fire_vent():
    """A gas vent igniting: a hiss, a thump of ignition and a column of roaring flame."""
    rng = Rng(1501)
    dur = 1.2
    hiss = mul(highpass(noise(dur, rng), 4000.0), adsr(dur, 0.05, 0.1, 0.3, 0.3))
    thump = mul(tone(0.3, 90.0, 40.0), perc(0.3, 0.002, 0.06))
    flames = fire(dur - 0.1, rng)
    return normalize(fade(mix((hiss, 0.3), (thump, 0.8, 0.1), (flames, 1.0, 0.1)), 0.003, 0.25), 0.85)


def boulder_roll():
    """A boulder rolling, looping: a low rumble with a thud each turn and grit crunching."""
    rng = Rng(1701)
    dur, overlap = 2.0, 0.25
    total = dur + overlap
    rumble = lowpass(lowpass(noise(total, rng), 180.0), 120.0)
    thuds = [0.0] * n_of(total)
    for k in range(int(total / 0.4) + 1):
        mix_into(thuds, mul(tone(0.2, 70.0, 45.0), perc(0.2, 0.003, 0.06)), n_of(k * 0.4), 0.8)
    grit = highpass(crackles(total, 30, rng, decay=0.006), 1500.0)
    body = mix((normalize(rumble, 1.0), 1.0), (thuds, 0.7), (grit, 0.25))
    return normalize(crossfade_loop(body, n_of(overlap)), 0.75)


def spike_spring():
    """Spikes shooting out of a plate: a scrape and a ringing iron slam."""
    rng = Rng(1801)
    scrape = mul(svf(noise(0.12, rng), 2400.0, q=2.0, cutoff_end=5200.0), perc(0.12, 0.01, 0.06))
    slam = metal_clank(0.5, 700.0, rng, bounce=0.3)
    out = mix((scrape, 0.6), (slam, 1.0, 0.08))
    return normalize(trim(fade(reverb(soft_clip(normalize(out, 1.0), 2.0), room=0.3, wet=0.1, tail=0.2), 0.001, 0.08)),
                     0.9)


def build():
    items = [(f"fx/electric_crackle_{i}", electric_crackle, (i,)) for i in range(3)]
    items += [("fx/saw_whirr", saw_whirr, ()), ("fx/flame_jet", flame_jet, ()), ("fx/fire_vent", fire_vent, ()),
              ("fx/boulder_roll", boulder_roll, ()),
              ("fx/spike_spring", spike_spring, ())]
    return items
