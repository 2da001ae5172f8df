"""The hero's wordless shouts ("hup!", "hyah!", "ha!", "hm."): a glottal pulse train and breath
noise through three formant resonators that glide between vowel targets.

A shout is a list of segments:
  ("h", seconds)                         aspiration (breath shaped by the next vowel's formants)
  ("t", seconds)                         a tongue burst (short bright noise) before a vowel
  (vowel, seconds, pitch0, pitch1)       voiced; the formants glide from the previous vowel
  ("stop", seconds)                      an abrupt closure (the "p"/"t" of "hup!", "hut!")

The same voice, scaled and roughened, speaks for the enemy soldiers; the hero's death cries and
trap yelps below add their effect layers (fire, metal) from fx.py.
"""

import math

from dsp import (SR, TAU, Rng, adsr, expline, fade, highpass, lowpass, mix, mul, n_of, noise, normalize,
                 resonator, reverb, soft_clip, svf, trim)
import fx

# F1, F2, F3 in Hz for a young tenor shout.
VOWELS = {
    "a": (780, 1250, 2550),
    "uh": (640, 1190, 2390),
    "o": (500, 880, 2500),
    "e": (560, 1800, 2600),
    "i": (330, 2200, 3000),
    "u": (380, 950, 2350),
    "m": (260, 1300, 2400),  # humming: low, weak upper formants
}
BANDWIDTHS = (90.0, 110.0, 170.0)
LEVELS = {"m": (1.0, 0.12, 0.05)}
DEFAULT_LEVELS = (1.0, 0.55, 0.28)


def shout(segments, seed, roughness=0.15, breath=0.12, formants=1.0, vibrato=None, creak=0.0, drive=1.6):
    """Renders the segments. `formants` scales the vocal tract (below 1: a bigger, gruffer man),
    `vibrato` = (rate Hz, depth semitones) makes the pitch shake (screams), `creak` weakens every
    other glottal pulse (a growling, period-doubled voice), `drive` is how hard it is pushed."""
    rng = Rng(seed)
    # Lay out per-sample controls: voicing amplitude, noise amplitude, pitch and formant targets.
    total = sum(s[1] for s in segments) + 0.06
    n = n_of(total)
    voiced = [0.0] * n
    hiss = [0.0] * n
    pitch = [200.0] * n
    f = [[0.0] * n for _ in range(3)]
    lev = [[0.0] * n for _ in range(3)]
    pos = 0
    # Start from the first vowel's formants so that the breath before it already sounds like it.
    first = next((s[0] for s in segments if s[0] in VOWELS), "a")
    cur = VOWELS[first]
    cur_lev = LEVELS.get(first, DEFAULT_LEVELS)
    last_pitch = 200.0
    for seg in segments:
        kind, secs = seg[0], seg[1]
        m = n_of(secs)
        if kind in VOWELS:
            target = VOWELS[kind]
            tlev = LEVELS.get(kind, DEFAULT_LEVELS)
            p0, p1 = seg[2], seg[3]
            glide = max(1, min(m, n_of(0.06)))
            for j in range(m):
                i = pos + j
                if i >= n:
                    break
                t = min(1.0, j / glide)
                for k in range(3):
                    f[k][i] = cur[k] + (target[k] - cur[k]) * t
                    lev[k][i] = cur_lev[k] + (tlev[k] - cur_lev[k]) * t
                u = j / max(1, m - 1)
                pitch[i] = p0 * (p1 / p0) ** u
                # voicing swells in fast and sags a little towards the end of the segment
                voiced[i] = min(1.0, j / n_of(0.012)) * (1.0 - 0.35 * u * u)
                hiss[i] = breath * (1.0 - u) + 0.03
            cur, cur_lev, last_pitch = target, tlev, p1
        else:
            for j in range(m):
                i = pos + j
                if i >= n:
                    break
                for k in range(3):
                    f[k][i] = cur[k] if kind != "t" else (cur[k] * 1.3)
                    lev[k][i] = cur_lev[k]
                pitch[i] = last_pitch
                u = j / max(1, m - 1)
                if kind == "h":
                    hiss[i] = 0.9 * min(1.0, j / n_of(0.008)) * (0.6 + 0.4 * u)
                elif kind == "t":
                    hiss[i] = 1.6 * (1.0 - u)
                # "stop": everything cut (a closure)
        pos += m
    # Fill the remainder (the tail after the last segment) with the final formants.
    for i in range(pos, n):
        for k in range(3):
            f[k][i] = cur[k]
            lev[k][i] = cur_lev[k]
        pitch[i] = last_pitch

    if formants != 1.0:
        f = [[v * formants for v in fk] for fk in f]
    if vibrato:
        rate, depth = vibrato
        pitch = [p * 2.0 ** (depth * math.sin(TAU * rate * i / SR) / 12.0) for i, p in enumerate(pitch)]

    # Glottal source: a band-limited-ish pulse (saw through a low pass) with jitter and shimmer.
    src = [0.0] * n
    ph = 0.0
    jitter = 0.0
    odd = False
    for i in range(n):
        if i % 64 == 0:
            jitter = rng.bipolar() * roughness * 0.03
        p = pitch[i] * (1.0 + jitter)
        ph += p / SR
        if ph >= 1.0:
            ph -= 1.0
            odd = not odd
        g = 1.0 - 2.0 * ph  # falling saw: the glottis closing sharply
        if creak and odd:
            g *= 1.0 - creak
        src[i] = g * voiced[i] + rng.bipolar() * hiss[i]
    src = lowpass(src, 4200.0)
    out = [0.0] * n
    for k in range(3):
        r = resonator(src, 0.0, BANDWIDTHS[k], freq_curve=f[k])
        lk = lev[k]
        for i in range(n):
            out[i] += r[i] * lk[i]
    # Effort: a little drive makes it sound shouted rather than sung.
    out = soft_clip(normalize(out, 1.0), drive)
    # Envelope the closure: voicing cuts fast, so soften only the very edges.
    return fade(normalize(out, 0.85), 0.003, 0.03)


LINES = {
    # jumping: short, rising, closed off
    "voice/jump_0": ([("h", 0.035), ("uh", 0.085, 235, 265), ("stop", 0.01)], 11),
    "voice/jump_1": ([("h", 0.03), ("o", 0.09, 250, 275), ("stop", 0.01)], 12),
    "voice/jump_2": ([("h", 0.025), ("u", 0.04, 245, 260), ("a", 0.07, 262, 250), ("stop", 0.01)], 13),
    # attacking: strong onsets, falling pitch
    "voice/attack_0": ([("h", 0.03), ("i", 0.05, 280, 290), ("a", 0.16, 290, 225)], 21),
    "voice/attack_1": ([("t", 0.012), ("a", 0.17, 275, 215)], 22),
    "voice/attack_2": ([("h", 0.04), ("e", 0.13, 265, 230), ("stop", 0.01)], 23),
    # dashing: breathy and quick
    "voice/dash_0": ([("h", 0.05), ("a", 0.08, 240, 220)], 31),
    "voice/dash_1": ([("h", 0.11), ("uh", 0.04, 230, 225)], 32),
    "voice/dash_2": ([("h", 0.03), ("uh", 0.07, 250, 240), ("stop", 0.015)], 33),
    # reaching a checkpoint: content, lower and longer
    "voice/checkpoint_0": ([("m", 0.32, 175, 150)], 41),
    "voice/checkpoint_1": ([("h", 0.08), ("a", 0.42, 205, 160)], 42),
    "voice/checkpoint_2": ([("h", 0.03), ("o", 0.16, 230, 255), ("o", 0.12, 255, 215)], 43),
}


def render(name):
    segments, seed = LINES[name]
    return shout(segments, seed, breath=0.25 if "checkpoint_1" in name else 0.12)


# ---- the hero's death cries and trap yelps, the enemy soldiers' shouts ----

def _start(segments, index):
    """Seconds from the start of a shout to the beginning of its segment `index`."""
    return sum(s[1] for s in segments[:index])


# A cry that breaks and sinks, then a last breath.
DEATHS = (
    [("h", 0.04), ("a", 0.26, 330, 310), ("a", 0.34, 310, 180), ("uh", 0.26, 180, 120), ("stop", 0.04), ("h", 0.16)],
    [("t", 0.012), ("u", 0.06, 290, 330), ("a", 0.42, 340, 210), ("o", 0.3, 210, 130), ("stop", 0.03), ("h", 0.14)],
    [("h", 0.06), ("e", 0.12, 300, 345), ("a", 0.38, 345, 235), ("uh", 0.34, 235, 115), ("stop", 0.04), ("h", 0.18)],
)

# Choking: strangled bursts cut off by the closing throat, a wheezing gasp, a gurgling last sound.
POISON = (
    [("uh", 0.07, 190, 170), ("stop", 0.06), ("uh", 0.08, 200, 178), ("stop", 0.07), ("h", 0.2),
     ("o", 0.09, 185, 160), ("stop", 0.05), ("uh", 0.4, 170, 105)],
    [("o", 0.06, 205, 185), ("stop", 0.05), ("o", 0.06, 210, 190), ("stop", 0.05), ("uh", 0.07, 200, 180),
     ("stop", 0.06), ("h", 0.24), ("uh", 0.45, 175, 100)],
    [("uh", 0.1, 180, 200), ("stop", 0.08), ("h", 0.18), ("e", 0.07, 210, 190), ("stop", 0.05),
     ("uh", 0.08, 190, 170), ("stop", 0.05), ("o", 0.38, 165, 98)],
)

# Burning: a high shaking scream.
FIRE = (
    [("h", 0.03), ("a", 0.5, 470, 560), ("a", 0.45, 560, 420), ("uh", 0.2, 420, 300)],
    [("i", 0.12, 520, 600), ("a", 0.55, 600, 480), ("e", 0.3, 480, 350)],
    [("t", 0.012), ("e", 0.1, 500, 560), ("a", 0.5, 560, 500), ("a", 0.35, 500, 330)],
)

# Falling out of the world: a long scream ("aaaa", "waaa", "aieee") that recedes.
FALL = (
    [("h", 0.04), ("a", 1.35, 430, 310)],
    [("u", 0.08, 400, 450), ("a", 1.3, 450, 300)],
    [("a", 0.2, 470, 500), ("i", 0.12, 500, 520), ("e", 1.1, 520, 330)],
)

# Enemy soldiers thrusting: a big gruff man ("hrah!", "doh-ah!", "hungh!") ...
ENEMY_STAB_A = (
    [("h", 0.04), ("a", 0.17, 138, 108), ("stop", 0.01)],
    [("t", 0.014), ("o", 0.05, 125, 142), ("a", 0.15, 142, 104)],
    [("h", 0.05), ("uh", 0.07, 118, 136), ("o", 0.13, 136, 98), ("stop", 0.01)],
)
# ... and a wiry, higher one ("yah!", "tei!", "hya-ah!").
ENEMY_STAB_B = (
    [("i", 0.04, 300, 320), ("a", 0.15, 320, 260), ("stop", 0.01)],
    [("t", 0.012), ("e", 0.08, 300, 330), ("i", 0.09, 330, 290), ("stop", 0.01)],
    [("h", 0.03), ("i", 0.035, 290, 310), ("a", 0.09, 310, 300), ("a", 0.12, 300, 245)],
)
# Enemy swordsmen cutting: a long effortful "eiyaa!", "hoo-ah!", "tyaah!".
ENEMY_SLASH = (
    [("e", 0.08, 180, 200), ("i", 0.05, 200, 212), ("a", 0.24, 212, 150)],
    [("h", 0.05), ("o", 0.09, 168, 186), ("a", 0.22, 186, 140)],
    [("t", 0.014), ("i", 0.04, 192, 204), ("a", 0.25, 204, 148), ("stop", 0.01)],
)

# Caught by a bear trap: "ow!", "yai!", "agh!"; by a cage: "whoa!", "hey!", "ah-ah!".
TRAP_BEAR = (
    [("a", 0.06, 330, 430), ("u", 0.14, 430, 300), ("stop", 0.01)],
    [("i", 0.05, 360, 440), ("a", 0.08, 440, 400), ("i", 0.09, 400, 300)],
    [("a", 0.2, 380, 280), ("uh", 0.08, 280, 230), ("stop", 0.01)],
)
TRAP_CAGE = (
    [("u", 0.06, 280, 340), ("o", 0.09, 340, 360), ("a", 0.16, 360, 260)],
    [("h", 0.04), ("e", 0.1, 320, 380), ("i", 0.1, 380, 300)],
    [("a", 0.09, 340, 380), ("stop", 0.05), ("a", 0.16, 370, 270)],
)


def _finish(x, room=0.5, wet=0.15, tail=0.4, fade_out=0.1, peak=0.85):
    return normalize(trim(fade(reverb(x, room=room, wet=wet, tail=tail), 0.001, fade_out)), peak)


def death(i):
    out = shout(DEATHS[i], 501 + i, roughness=0.45, breath=0.2, vibrato=(7.0, 0.5), creak=0.15, drive=2.0)
    return _finish(out, room=0.55, wet=0.2, tail=0.5, fade_out=0.15)


def death_poison(i):
    segments = POISON[i]
    out = shout(segments, 511 + i, roughness=0.9, breath=0.35, formants=0.95, creak=0.45, drive=2.4)
    n = len(out)
    # the throat closing: a wet, irregular flutter that grows towards the end
    rate = (23.0, 27.0, 20.0)[i]
    wobble = normalize(lowpass(noise(n / SR, Rng(521 + i)), 40.0), 0.5)
    gurgle = [1.0 - min(1.0, j / n * 1.6) * 0.75 * max(0.0, min(1.0, 0.5 + 0.5 * math.sin(TAU * rate * j / SR) + w))
              for j, w in enumerate(wobble)]
    out = mul(out, gurgle)
    gasp_at = _start(segments, next(k for k, s in enumerate(segments) if s[0] == "h"))
    wheeze = mul(svf(noise(0.22, Rng(531 + i)), 2100.0, q=6.0, cutoff_end=2900.0), adsr(0.22, 0.08, 0.05, 0.8, 0.08))
    out = mix((out, 1.0), (normalize(wheeze, 1.0), 0.3, gasp_at))
    return _finish(out, room=0.4, wet=0.12, tail=0.3, fade_out=0.15)


def death_fire(i):
    scream = shout(FIRE[i], 541 + i, roughness=0.35, breath=0.15, formants=1.04,
                   vibrato=((6.5, 8.0, 5.5)[i], 0.9), drive=2.4)
    flames = fx.fire(len(scream) / SR + 0.5, Rng(551 + i))
    out = mix((normalize(flames, 1.0), 0.5), (scream, 1.0, 0.06))
    return _finish(out, room=0.5, wet=0.18, tail=0.4, fade_out=0.25, peak=0.88)


def death_fall(i):
    out = shout(FALL[i], 561 + i, roughness=0.3, breath=0.12, vibrato=((5.5, 6.2, 5.0)[i], 0.6), drive=2.2)
    n = len(out)
    # falling away: quieter, duller and more distant; the room keeps ringing after the voice
    out = [v * 0.05 ** ((j / n) ** 1.3) for j, v in enumerate(out)]
    out = lowpass(out, 6000.0, 700.0)
    return _finish(out, room=0.8, wet=0.35, tail=0.8, fade_out=0.3)


def enemy_stab_a(i):
    out = shout(ENEMY_STAB_A[i], 571 + i, roughness=0.4, breath=0.15, formants=0.84, creak=0.4, drive=2.4)
    return _finish(out, room=0.35, wet=0.1, tail=0.2, fade_out=0.04)


def enemy_stab_b(i):
    out = shout(ENEMY_STAB_B[i], 581 + i, roughness=0.2, breath=0.1, formants=1.12, drive=2.0)
    return _finish(out, room=0.35, wet=0.1, tail=0.2, fade_out=0.04)


def enemy_slash(i):
    out = shout(ENEMY_SLASH[i], 591 + i, roughness=0.3, breath=0.16, formants=0.93, creak=0.2, drive=2.2)
    return _finish(out, room=0.35, wet=0.1, tail=0.2, fade_out=0.05)


def trap_bear(i):
    yelp = shout(TRAP_BEAR[i], 601 + i, roughness=0.25, breath=0.15, drive=2.0)
    jaws = fx.metal_clank(0.6, (500.0, 580.0, 440.0)[i], Rng(611 + i))
    return _finish(mix((jaws, 0.6), (yelp, 1.0, 0.07)), room=0.4, wet=0.12, tail=0.3)


def trap_cage(i):
    rng = Rng(621 + i)
    yelp = shout(TRAP_CAGE[i], 631 + i, roughness=0.25, breath=0.15, drive=2.0)
    slam = fx.metal_clank(0.5, (300.0, 340.0, 270.0)[i], rng, bounce=0.3)
    rattle = fx.bar_rattle(0.9, rng, rate=(0.05, 0.04, 0.06)[i])
    out = mix((slam, 0.55), (normalize(rattle, 1.0), 0.45, 0.05), (yelp, 1.0, 0.06))
    return _finish(out, room=0.4, wet=0.12, tail=0.3)


CRIES = (("death", death), ("death_poison", death_poison), ("death_fire", death_fire), ("death_fall", death_fall),
         ("enemy_stab_a", enemy_stab_a), ("enemy_stab_b", enemy_stab_b), ("enemy_slash", enemy_slash),
         ("trap_bear", trap_bear), ("trap_cage", trap_cage))


def build():
    items = [(name, render, (name,)) for name in LINES]
    for stem, fn in CRIES:
        items += [(f"voice/{stem}_{i}", fn, (i,)) for i in range(3)]
    return items
