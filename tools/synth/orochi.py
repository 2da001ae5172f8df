"""Orochi's sounds (content/sounds/enemies/orochi_*): the nodachi's slashes, the leap and its
landing blast, the teleport, the summoning of his spirit, the dark blast's flame column and rocks,
and his death."""

from dsp import (Rng, adsr, fade, fm, highpass, line, lowpass, mix, mul, noise, normalize, partials, perc, reverb,
                 soft_clip, svf, tone, trim)
import fx


def slash(i):
    """The long blade: a deep falling whoosh with a hiss of steel and the serpents' hiss behind it."""
    rng = Rng(1601 + i)
    dur = 0.6
    f0, f1 = ((2600.0, 220.0), (2300.0, 180.0), (2900.0, 260.0))[i]
    env = adsr(0.5, 0.12, 0.1, 0.6, 0.2, curve=2.0)
    air = mul(svf(noise(0.5, rng), f0, q=1.4, cutoff_end=f1), env)
    body = mul(lowpass(noise(0.5, rng), 200.0), env)
    ring = mul(partials(dur, (760.0, 700.0, 820.0)[i], [(1.0, 1.0, 0.15), (2.7, 0.4, 0.08)], rng),
               adsr(dur, 0.12, 0.05, 0.6, 0.3))
    hiss = mul(highpass(noise(dur, rng), 5000.0), mul(line(dur, 0.0, 1.0), perc(dur, 0.2, 0.3)))
    out = mix((normalize(air, 1.0), 1.0), (normalize(body, 1.0), 0.6), (ring, 0.12, 0.05), (hiss, 0.15, 0.1))
    return normalize(fade(reverb(out, room=0.6, wet=0.2, tail=0.4), 0.002, 0.08), 0.9)


def leap():
    """A heavy push off the ground and a rising rush of air."""
    rng = Rng(1611)
    dur = 0.8
    thud = mul(tone(dur, 90.0, 40.0), perc(dur, 0.002, 0.15))
    rush = mul(svf(noise(dur, rng), 300.0, q=1.2, cutoff_end=2200.0), mul(line(dur, 0.3, 1.0), perc(dur, 0.05, 0.5)))
    return normalize(fade(mix((thud, 1.0), (rush, 0.8))), 0.9)


def land():
    """The landing blast: a deep boom, cracking stone and a dark whoomp."""
    rng = Rng(1621)
    boom = fx.explosion(1)
    crack = mul(highpass(noise(0.4, rng), 1500.0), perc(0.4, 0.001, 0.05))
    sub = mul(tone(1.2, 60.0, 28.0), perc(1.2, 0.003, 0.5))
    return normalize(trim(soft_clip(mix((boom, 0.8), (crack, 0.5), (sub, 1.0)), 1.5)), 0.92)


def teleport():
    """Vanishing in smoke: a sucking reverse swell, a pop and a ghostly shimmer."""
    rng = Rng(1631)
    dur = 0.7
    swell = mul(svf(noise(dur, rng), 400.0, q=2.0, cutoff_end=3000.0), line(dur, 0.0, 1.0))
    pop = mul(tone(0.2, 500.0, 90.0), perc(0.2, 0.001, 0.04))
    shimmer = mul(fm(dur, 880.0, 1.41, 3.0, 0.5), perc(dur, 0.2, 0.4))
    out = mix((swell, 0.8), (pop, 1.0, 0.55), (shimmer, 0.25, 0.3))
    return normalize(fade(reverb(out, room=0.7, wet=0.35, tail=0.6)), 0.85)


def summon():
    """Calling the spirit: a low chanting drone rising into an eerie wail."""
    rng = Rng(1641)
    dur = 1.4
    drone = mul(lowpass(tone(dur, 70.0, 95.0, shape="saw"), 600.0), adsr(dur, 0.2, 0.2, 0.8, 0.4))
    wail = mul(fm(dur, 440.0, 1.5, 2.5, 0.8, 660.0), mul(line(dur, 0.0, 1.0), adsr(dur, 0.4, 0.2, 0.8, 0.4)))
    air = mul(svf(noise(dur, rng), 900.0, q=3.0, cutoff_end=2000.0), adsr(dur, 0.5, 0.2, 0.6, 0.5))
    return normalize(fade(reverb(mix((drone, 0.8), (wail, 0.35), (air, 0.4)), room=0.8, wet=0.35, tail=0.8)), 0.85)


def dark_fire():
    """The black flame column: a roaring, throbbing burn."""
    rng = Rng(1651)
    dur = 1.5
    roar = mul(svf(noise(dur, rng), 250.0, q=0.8, cutoff_end=700.0), adsr(dur, 0.1, 0.2, 0.8, 0.5))
    throb = mul(tone(dur, 55.0, 45.0, shape="triangle"), adsr(dur, 0.05, 0.2, 0.7, 0.5))
    crackle = fx.crackles(dur, 30, rng)
    return normalize(fade(soft_clip(mix((roar, 1.0), (throb, 0.7), (crackle, 0.4)), 1.3)), 0.88)


def rocks():
    """Obsidian spikes bursting out of the ground: a grinding crack and falling grit."""
    rng = Rng(1661)
    dur = 0.9
    crack = mul(lowpass(noise(dur, rng), 900.0), perc(dur, 0.002, 0.12))
    grind = mul(svf(noise(dur, rng), 500.0, q=1.5), perc(dur, 0.01, 0.4))
    grit = fx.hit_stone(1)
    return normalize(fade(mix((crack, 1.0), (grind, 0.6), (grit, 0.5, 0.15))), 0.9)


def die():
    """His death: a huge roar breaking into a fading, hollow groan and a last hiss of the serpents."""
    rng = Rng(1671)
    roar = fx.dragon_roar(2)
    groan = mul(fm(2.0, 55.0, 0.5, 3.0, 0.3, 32.0), perc(2.0, 0.1, 1.4))
    hiss = mul(highpass(noise(1.2, rng), 4500.0), perc(1.2, 0.3, 0.6))
    out = mix((roar, 0.8), (groan, 0.9, 0.5), (hiss, 0.2, 1.6))
    return normalize(trim(reverb(out, room=0.85, wet=0.3, tail=1.0)), 0.9)


def build():
    items = [(f"enemies/orochi_slash_{i}", slash, (i,)) for i in range(3)]
    return items + [("enemies/orochi_leap", leap, ()), ("enemies/orochi_land", land, ()),
                    ("enemies/orochi_teleport", teleport, ()), ("enemies/orochi_summon", summon, ()),
                    ("enemies/orochi_dark_fire", dark_fire, ()), ("enemies/orochi_rocks", rocks, ()),
                    ("enemies/orochi_die", die, ())]
