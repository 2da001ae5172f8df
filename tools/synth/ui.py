"""Menu and result sounds (content/sounds/ui/)."""

from dsp import Rng, adsr, fade, lowpass, mix, mul, noise, normalize, perc, reverb, svf, tone, trim
from instruments import kane, koto, shakuhachi, taiko
from music import scale_freq


def click():
    rng = Rng(401)
    tick = mul(svf(noise(0.05, rng), 3500.0, q=2.0), perc(0.05, 0.0003, 0.004))
    pip = mul(tone(0.05, 1250.0), perc(0.05, 0.0005, 0.012))
    return normalize(fade(mix((tick, 0.6), (pip, 0.5)), 0.0005, 0.01), 0.6)


def panel_open():
    rng = Rng(402)
    air = mul(svf(noise(0.3, rng), 600.0, q=1.0, cutoff_end=2500.0), adsr(0.3, 0.1, 0.1, 0.5, 0.12))
    note = koto(659.3, 0.6, variant=2, bright=0.6)
    return normalize(trim(fade(mix((air, 0.35), (note, 0.6, 0.08)), 0.002, 0.05)), 0.7)


def not_enough():
    """Two low buzzy notes going down: "uh-uh"."""
    def buzz(f, dur):
        return lowpass(mul(tone(dur, f, shape="square"), adsr(dur, 0.005, 0.05, 0.7, 0.05)), 1200.0)
    out = mix((buzz(233.1, 0.14), 0.5), (buzz(174.6, 0.2), 0.5, 0.17))
    return normalize(fade(out, 0.001, 0.03), 0.65)


def finish_fanfare():
    """Level finished: a bright Yo-scale phrase on koto and flute over taiko and a gong."""
    rng = Rng(404)
    root = 293.66  # D
    yo = "yo"
    beat = 0.3
    parts = []
    # koto arpeggio rising
    for k, deg in enumerate((0, 2, 3, 4, 5, 7, 8, 10)):
        parts.append((koto(scale_freq(root, yo, deg), 1.4, variant=k % 3, bright=0.65), 0.32, k * beat * 0.5))
    # flute: a held high note, a turn, and the tonic
    for deg, at, dur in ((7, 1.2, 0.45), (8, 1.65, 0.25), (7, 1.9, 0.25), (5, 2.15, 0.3), (7, 2.45, 1.1)):
        parts.append((shakuhachi(scale_freq(root, yo, deg), dur, rng, breath=0.25), 0.3, at))
    for at, vel in ((0.0, 0.7), (1.2, 0.9), (2.1, 0.6), (2.4, 1.0)):
        parts.append((taiko(70.0, 1.0, rng, vel), 0.55, at))
    parts.append((kane(1320.0, 1.2, rng), 0.3, 2.4))
    out = mix(*parts)
    return normalize(trim(fade(reverb(out, room=0.7, wet=0.3, tail=1.0), 0.001, 0.4)), 0.85)


def game_over():
    """Defeat: a slow falling In-scale phrase on the flute over two distant drums."""
    rng = Rng(405)
    root = 220.0  # A
    parts = []
    for deg, at, dur in ((7, 0.0, 0.6), (6, 0.6, 0.4), (5, 1.0, 0.5), (3, 1.5, 0.4), (2, 1.9, 1.4)):
        parts.append((shakuhachi(scale_freq(root, "in", deg), dur, rng, breath=0.35, vibrato=0.3), 0.35, at))
    for at, deg in ((0.0, 0), (1.0, -2), (1.9, -5)):
        parts.append((koto(scale_freq(root, "in", deg), 2.0, variant=1, bright=0.4), 0.3, at))
    for at, vel in ((0.0, 0.8), (1.9, 1.0)):
        parts.append((taiko(55.0, 1.4, rng, vel), 0.5, at))
    out = mix(*parts)
    return normalize(trim(fade(reverb(out, room=0.8, wet=0.35, tail=1.2), 0.001, 0.5)), 0.8)


def no_lives():
    """Out of lives: a short falling In-scale koto run that lands on a low muted note, with a soft
    drum and a dull gong under it."""
    rng = Rng(406)
    root = 196.0  # G
    parts = []
    for k, deg in enumerate((8, 7, 5, 4, 2)):
        parts.append((koto(scale_freq(root, "in", deg), 1.0, variant=k % 3, bright=0.5), 0.42, 0.13 * k))
    parts.append((koto(scale_freq(root, "in", 0), 1.6, variant=1, bright=0.3, ring=1.2), 0.5, 0.72))
    parts.append((taiko(58.0, 1.0, rng, 0.7), 0.22, 0.72))
    parts.append((kane(440.0, 1.2, rng, vel=0.5), 0.2, 0.74))
    out = mix(*parts)
    return normalize(trim(fade(reverb(out, room=0.65, wet=0.28, tail=0.8), 0.001, 0.4)), 0.8)


def level_select():
    """A level chosen on the board: a light koto pluck with a wooden tick."""
    rng = Rng(407)
    tick = mul(svf(noise(0.04, rng), 2400.0, q=2.5), perc(0.04, 0.0003, 0.006))
    note = koto(scale_freq(392.0, "yo", 4), 0.5, variant=1, bright=0.7)
    return normalize(trim(fade(mix((tick, 0.4), (note, 0.6, 0.005)), 0.001, 0.05)), 0.65)


def refuse():
    """A locked level or a purchase refused: a short muted low double knock."""
    def knock(f):
        return lowpass(mul(tone(0.09, f, shape="square"), perc(0.09, 0.001, 0.03)), 900.0)
    return normalize(fade(mix((knock(164.8), 0.5), (knock(130.8), 0.5, 0.09)), 0.001, 0.02), 0.6)


def play():
    """Play pressed: a rising two-note koto call over a drum hit."""
    rng = Rng(408)
    root = 293.66
    parts = [(koto(scale_freq(root, "yo", 2), 0.6, variant=0, bright=0.7), 0.45, 0.0),
             (koto(scale_freq(root, "yo", 5), 0.9, variant=2, bright=0.75), 0.5, 0.11),
             (taiko(80.0, 0.6, rng, 0.8), 0.45, 0.0)]
    return normalize(trim(fade(reverb(mix(*parts), room=0.5, wet=0.2, tail=0.4), 0.001, 0.2)), 0.8)


def buy():
    """A purchase: coins jingling into a small bell."""
    rng = Rng(409)
    parts = []
    for k, f in enumerate((1760.0, 2093.0, 2349.3, 2637.0)):
        parts.append((mul(tone(0.25, f), perc(0.25, 0.001, 0.09)), 0.3, 0.045 * k))
    parts.append((kane(1568.0, 0.8, rng, vel=0.6), 0.35, 0.16))
    return normalize(trim(fade(mix(*parts), 0.001, 0.15)), 0.75)


def win():
    """A reward granted (gift, video): a quick upward Yo-scale koto run and a gong."""
    rng = Rng(410)
    root = 329.63
    parts = [(koto(scale_freq(root, "yo", deg), 0.7, variant=k % 3, bright=0.7), 0.32, 0.07 * k)
             for k, deg in enumerate((0, 2, 4, 5, 7))]
    parts.append((kane(1318.5, 1.0, rng, vel=0.6), 0.3, 0.35))
    return normalize(trim(fade(reverb(mix(*parts), room=0.6, wet=0.25, tail=0.6), 0.001, 0.3)), 0.8)


def build():
    return [("ui/click", click, ()), ("ui/panel_open", panel_open, ()), ("ui/not_enough", not_enough, ()),
            ("ui/finish_fanfare", finish_fanfare, ()), ("ui/game_over", game_over, ()),
            ("ui/no_lives", no_lives, ()), ("ui/level_select", level_select, ()), ("ui/refuse", refuse, ()),
            ("ui/play", play, ()), ("ui/buy", buy, ()), ("ui/win", win, ())]
