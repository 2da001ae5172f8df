"""The forest and mountain enemies' sounds (content/sounds/enemies/): the dragons' fire and death,
the caster's charge and burning wave, the gun and the bow, the swarm, the fliers and the health
carrier."""

import math

from dsp import (Rng, n_of, crossfade_loop, fade, fm, highpass, line, lowpass, mix, mul, noise, normalize, perc,
                 reverb, soft_clip, svf, tone, trim)
import fx


def dragon_fire():
    """A roaring gout of flame: low rumbling noise that swells and fades, with crackle on top."""
    rng = Rng(1301)
    dur = 1.1
    roar = mul(svf(noise(dur, rng), 380.0, q=0.9, cutoff_end=900.0), mul(line(dur, 0.2, 1.0), perc(dur, 0.15, 0.7)))
    rumble = mul(lowpass(noise(dur, rng), 160.0), perc(dur, 0.05, 0.8))
    crackle = mul(highpass(noise(dur, rng), 3500.0), [0.6 if rng.chance(0.015) else 0.05 for _ in range(len(roar))])
    return normalize(soft_clip(mix((roar, 1.0), (rumble, 0.8), (crackle, 0.5)), 1.4), 0.85)


def dragon_die():
    """The roar falling away into a low groan."""
    growl = fx.dragon_roar(1)
    groan = mul(fm(1.2, 70.0, 0.5, 3.0, 0.5, 38.0), perc(1.2, 0.05, 0.9))
    return normalize(trim(mix((growl, 0.7), (groan, 0.8, 0.6))), 0.9)


def caster_charge():
    """The staff drawing in heat: a rising hum with a whoosh."""
    rng = Rng(1311)
    dur = 0.6
    hum = mul(tone(dur, 180.0, 540.0, shape="saw"), line(dur, 0.0, 1.0))
    whoosh = mul(svf(noise(dur, rng), 600.0, q=1.5, cutoff_end=2400.0), line(dur, 0.1, 0.8))
    return normalize(fade(mix((lowpass(hum, 1500.0), 0.6), (whoosh, 0.7))), 0.8)


def caster_cast():
    """The burning wave released: a burst of flame over a falling tone."""
    rng = Rng(1321)
    dur = 0.9
    burst = mul(svf(noise(dur, rng), 1400.0, q=0.8, cutoff_end=300.0), perc(dur, 0.005, 0.5))
    drop = mul(tone(dur, 520.0, 120.0, shape="triangle"), perc(dur, 0.005, 0.4))
    return normalize(reverb(mix((burst, 1.0), (drop, 0.6)), room=0.6, wet=0.25, tail=0.6), 0.9)


def gun_ready():
    """A matchlock cocked: two dry clicks."""
    rng = Rng(1331)
    click = mul(highpass(noise(0.04, rng), 2500.0), perc(0.04, 0.0005, 0.008))
    return normalize(mix((click, 1.0), (click, 0.8, 0.12)), 0.8)


def gun_fire():
    """The shot: a sharp crack, a boom and a short echo."""
    rng = Rng(1341)
    dur = 0.8
    crack = mul(highpass(noise(dur, rng), 1800.0), perc(dur, 0.0005, 0.02))
    boom = mul(lowpass(noise(dur, rng), 300.0), perc(dur, 0.001, 0.25))
    thump = mul(tone(dur, 110.0, 45.0), perc(dur, 0.001, 0.15))
    return normalize(reverb(soft_clip(mix((crack, 1.0), (boom, 1.0), (thump, 0.8)), 2.0), room=0.7, wet=0.3, tail=0.8), 0.95)


def bow_draw():
    """The string drawn back: a creak rising in pitch."""
    creak = mul(fm(0.5, 140.0, 3.1, 2.5, 1.0, 260.0), line(0.5, 0.2, 0.7))
    return normalize(fade(lowpass(creak, 1800.0)), 0.6)


def bow_release():
    """The arrow loosed: a twang and a whistle."""
    rng = Rng(1351)
    twang = mul(tone(0.4, 220.0, 180.0, shape="triangle"), perc(0.4, 0.001, 0.15))
    whistle = mul(svf(noise(0.4, rng), 3000.0, q=6.0, cutoff_end=1800.0), perc(0.4, 0.02, 0.2))
    return normalize(mix((twang, 1.0), (whistle, 0.5)), 0.85)


def shooter_die(low):
    """A short cry, cut off."""
    f = 180.0 if low else 240.0
    cry = mul(fm(0.6, f, 1.0, 2.0, 0.4, f * 0.6), perc(0.6, 0.02, 0.35))
    return normalize(fade(lowpass(cry, 2200.0)), 0.8)


def swarm_buzz():
    """Wasps buzzing: several detuned saws wobbling, looped."""
    rng = Rng(1361)
    dur = 2.0
    parts = []
    for k in range(5):
        f = 170.0 + 23.0 * k + rng.uniform(-5, 5)
        parts.append((tone(dur + 0.2, f, shape="saw", vibrato=(7.0 + k, 0.6, 0.0)), 0.2))
    buzz = lowpass(mix(*parts), 2400.0)
    return normalize(crossfade_loop(buzz, n_of(0.2)), 0.6)


def swarm_die():
    """The swarm scattered: the buzz falling apart in pitch."""
    dur = 0.7
    parts = [(mul(tone(dur, 200.0 + 30 * k, 60.0 + 10 * k, shape="saw"), perc(dur, 0.005, 0.3 + 0.05 * k)), 0.25)
             for k in range(4)]
    return normalize(lowpass(mix(*parts), 2000.0), 0.8)


def flier_wake():
    """A flier waking: a screech gliding up."""
    return normalize(fade(mul(fm(0.45, 700.0, 1.5, 3.0, 1.0, 1400.0), perc(0.45, 0.02, 0.25))), 0.7)


def flier_die():
    """A stomped flier: a squashed squeak and a thud."""
    rng = Rng(1371)
    squeak = mul(fm(0.3, 1200.0, 1.0, 2.0, 0.5, 500.0), perc(0.3, 0.002, 0.12))
    thud = mul(lowpass(noise(0.3, rng), 250.0), perc(0.3, 0.001, 0.08))
    return normalize(mix((squeak, 0.8), (thud, 1.0)), 0.85)


def carrier_drop():
    """The carried orb let go: a soft bell falling."""
    bell = mul(tone(0.8, 1320.0, 880.0), perc(0.8, 0.002, 0.5))
    return normalize(reverb(mix((bell, 1.0), (mul(tone(0.8, 1980.0, 1320.0), perc(0.8, 0.002, 0.3)), 0.4)), wet=0.3, tail=0.6), 0.7)


def fireball_whoosh():
    rng = Rng(1381)
    dur = 0.6
    return normalize(fade(mul(svf(noise(dur, rng), 500.0, q=1.2, cutoff_end=1500.0), perc(dur, 0.1, 0.35))), 0.7)


def leaper_leap():
    """The toad pushing off: a throaty croak gliding up into a rush of air."""
    rng = Rng(1391)
    croak = mul(fm(0.35, 180.0, 2.0, 1.5, 0.8, 260.0), perc(0.35, 0.005, 0.18))
    rush = mul(svf(noise(0.5, rng), 600.0, q=1.0, cutoff_end=1800.0), perc(0.5, 0.08, 0.3))
    return normalize(fade(mix((croak, 1.0), (rush, 0.5, 0.1))), 0.8)


def leaper_land():
    """The toad coming down: a heavy wet thud."""
    rng = Rng(1397)
    thud = mul(lowpass(noise(0.4, rng), 200.0), perc(0.4, 0.001, 0.12))
    body = mul(tone(0.4, 90.0, 45.0), perc(0.4, 0.002, 0.2))
    return normalize(mix((thud, 1.0), (body, 0.8)), 0.85)


def build():
    return [("enemies/dragon_fire", dragon_fire, ()), ("enemies/dragon_die", dragon_die, ()),
            ("enemies/caster_charge", caster_charge, ()), ("enemies/caster_cast", caster_cast, ()),
            ("enemies/gun_ready", gun_ready, ()), ("enemies/gun_fire", gun_fire, ()),
            ("enemies/bow_draw", bow_draw, ()), ("enemies/bow_release", bow_release, ()),
            ("enemies/gunman_die", shooter_die, (True,)), ("enemies/archer_die", shooter_die, (False,)),
            ("enemies/swarm_buzz", swarm_buzz, ()), ("enemies/swarm_die", swarm_die, ()),
            ("enemies/flier_wake", flier_wake, ()), ("enemies/flier_die", flier_die, ()),
            ("enemies/carrier_drop", carrier_drop, ()), ("enemies/fireball_whoosh", fireball_whoosh, ()),
            ("enemies/leaper_leap", leaper_leap, ()), ("enemies/leaper_land", leaper_land, ())]
