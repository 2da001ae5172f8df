"""The hero's wordless shouts ("hup!", "hyah!", "ha!", "hm."): a glottal pulse train and breath
noise through three formant resonators that glide between vowel targets.

A shout is a list of segments:
  ("h", seconds)                         aspiration (breath shaped by the next vowel's formants)
  ("t", seconds)                         a tongue burst (short bright noise) before a vowel
  (vowel, seconds, pitch0, pitch1)       voiced; the formants glide from the previous vowel
  ("stop", seconds)                      an abrupt closure (the "p"/"t" of "hup!", "hut!")
"""

import math

from dsp import SR, Rng, lowpass, n_of, normalize, resonator, soft_clip, fade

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


def shout(segments, seed, roughness=0.15, breath=0.12):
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

    # Glottal source: a band-limited-ish pulse (saw through a low pass) with jitter and shimmer.
    src = [0.0] * n
    ph = 0.0
    jitter = 0.0
    for i in range(n):
        if i % 64 == 0:
            jitter = rng.bipolar() * roughness * 0.03
        p = pitch[i] * (1.0 + jitter)
        ph += p / SR
        if ph >= 1.0:
            ph -= 1.0
        g = 1.0 - 2.0 * ph  # falling saw: the glottis closing sharply
        src[i] = g * voiced[i] + rng.bipolar() * hiss[i]
    src = lowpass(src, 4200.0)
    out = [0.0] * n
    for k in range(3):
        r = resonator(src, 0.0, BANDWIDTHS[k], freq_curve=f[k])
        lk = lev[k]
        for i in range(n):
            out[i] += r[i] * lk[i]
    # Effort: a little drive makes it sound shouted rather than sung.
    out = soft_clip(normalize(out, 1.0), 1.6)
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


def build():
    return [(name, render, (name,)) for name in LINES]
