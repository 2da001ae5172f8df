"""A tiny sequencer and the game's music (content/sounds/music/).

A tune is a loop of whole bars in a Japanese pentatonic scale. Its arrangement is a list of
sections (bars, drum level, melody phrase, which parts play); the parts are:
  - a koto ostinato (a one-bar figure over the bar's chord root)
  - a plucked bass (shamisen) on the chord roots
  - a shakuhachi melody: phrases generated once per tune from its seed and then repeated (A A' B A),
    so that the tune has themes rather than a random walk
  - taiko/shime/ka/kane patterns on a sixteenth-note grid
  - a soft pad holding each four-bar phrase's chord
Notes that ring past the end of the loop are folded onto its start, and the reverb starts already
ringing with the loop's own end, so every tune loops without a seam.
"""

from dsp import SR, Rng, n_of, normalize, reverb, soft_clip
import instruments as ins

# Semitones of each scale degree within an octave.
SCALES = {
    "in": (0, 1, 5, 7, 8),          # Miyako-bushi
    "hirajoshi": (0, 2, 3, 7, 8),
    "yo": (0, 2, 5, 7, 9),
    "kumoi": (0, 2, 3, 7, 9),
    "iwato": (0, 1, 5, 6, 10),
}


def scale_freq(root, scale, degree):
    """The frequency of a scale degree (0 = root; 5 = the root an octave up in a pentatonic scale)."""
    steps = SCALES[scale]
    octave, k = divmod(degree, len(steps))
    return root * 2.0 ** ((12 * octave + steps[k]) / 12.0)


class Song:
    def __init__(self, bpm, bars, root, scale, seed, beats_per_bar=4):
        self.bpm = bpm
        self.bars = bars
        self.bpb = beats_per_bar
        self.root = root
        self.scale = scale
        self.rng = Rng(seed)
        self.length = int(round(bars * beats_per_bar * 60.0 / bpm * SR))
        self.dry = [0.0] * self.length
        self.send = [0.0] * self.length

    def sample(self, beat):
        return int(round(beat * 60.0 / self.bpm * SR))

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def freq(self, degree, octave=0):
        return scale_freq(self.root * 2.0 ** octave, self.scale, degree)

    def put(self, sig, beat, g, send):
        """Adds a note at `beat`, folding whatever passes the loop's end back onto its start."""
        L = self.length
        start = self.sample(beat) % L
        dry, wet = self.dry, self.send
        i = 0
        n = len(sig)
        while i < n:
            j = (start + i) % L
            run = min(n - i, L - j)
            for k in range(run):
                v = sig[i + k]
                dry[j + k] += v * g
                wet[j + k] += v * g * send
            i += run

    # ---- instruments on the grid ----
    def koto(self, beat, degree, beats=2.0, vel=0.5, octave=1, bright=0.55, send=0.35):
        variant = self.rng.bits() % 3
        ring = self.seconds(beats) + 0.6
        self.put(ins.koto(self.freq(degree, octave), ring, variant, bright), beat, vel, send)

    def bass(self, beat, degree, beats=1.0, vel=0.5, octave=0, send=0.15):
        variant = self.rng.bits() % 3
        self.put(ins.shamisen(self.freq(degree, octave), self.seconds(beats) + 0.1, variant), beat, vel, send)

    def flute(self, beat, degree, beats, vel=0.45, octave=1, send=0.5, breath=0.3):
        note = ins.shakuhachi(self.freq(degree, octave), self.seconds(beats), self.rng, breath=breath)
        self.put(note, beat, vel, send)

    def pad(self, beat, degrees, beats, vel=0.25, octave=0, send=0.5):
        freqs = tuple(self.freq(d, octave) for d in degrees)
        self.put(_pad(freqs, round(self.seconds(beats), 4)), beat, vel, send)

    def drum(self, beat, kind, vel):
        if kind in "Dd":
            sig, send = _drum("taiko", 0), 0.12
        elif kind == "L":  # a lower, bigger taiko
            sig, send = _drum("odaiko", 0), 0.15
        elif kind == "s":
            sig, send = _drum("shime", self.rng.bits() % 2), 0.08
        elif kind == "k":
            sig, send = _drum("ka", self.rng.bits() % 2), 0.08
        elif kind == "g":
            sig, send = _drum("kane", 0), 0.2
        else:
            return
        self.put(sig, beat, vel, send)

    # ---- mix ----
    def render(self, room=0.78, wet=0.55, peak=0.78):
        pre = self.send[-n_of(3.0):]
        room_sound = reverb(self.send, room=room, damp=0.4, wet=wet, tail=0.0, preroll=pre, dry=0.0)
        out = [a + b for a, b in zip(self.dry, room_sound[: self.length])]
        # gentle glue: a soft clip on a hot signal, then the final level
        return normalize(soft_clip(normalize(out, 1.2)), peak)


_PAD_CACHE = {}
_DRUM_CACHE = {}


def _pad(freqs, seconds):
    key = (freqs, seconds)
    if key not in _PAD_CACHE:
        seed = int(round(sum(freqs) * 10)) + int(round(seconds * 1000))
        _PAD_CACHE[key] = ins.pad(list(freqs), seconds, Rng(seed), attack=1.5, release=1.5)
    return _PAD_CACHE[key]


def _drum(kind, variant):
    key = (kind, variant)
    if key not in _DRUM_CACHE:
        rng = Rng(900 + variant * 31 + len(kind))
        _DRUM_CACHE[key] = {
            "taiko": lambda: ins.taiko(64.0, 1.0, rng),
            "odaiko": lambda: ins.taiko(46.0, 1.6, rng),
            "shime": lambda: ins.shime(0.2, rng),
            "ka": lambda: ins.ka(0.08, rng),
            "kane": lambda: ins.kane(1180.0, 0.8, rng),
        }[kind]()
    return _DRUM_CACHE[key]


DRUM_VELOCITY = {"D": 1.0, "d": 0.55, "L": 1.0, "s": 0.5, "k": 0.6, "g": 0.5}


def play_drums(song, bar, lines, gain=1.0):
    """Each line is one bar of sixteenths: D/d taiko loud/soft, L big taiko, s shime, k rim, g gong."""
    for line in lines:
        for i, ch in enumerate(line):
            if ch != ".":
                song.drum(bar * song.bpb + i / 4.0, ch, DRUM_VELOCITY[ch] * gain)


# ---- melodies ----

def make_phrase(rng, bars, lo, hi, start, end, rhythms, endings, leap=0.15):
    """A phrase of `bars` bars as (beat, degree, beats): a mostly stepwise walk in lo..hi that
    starts on `start` and settles on `end` with a long note."""
    notes = []
    deg = start
    t = 0.0
    for b in range(bars):
        rh = rng.choice(endings) if b == bars - 1 else rng.choice(rhythms)
        for k, d in enumerate(rh):
            final = b == bars - 1 and k == len(rh) - 1
            if final:
                deg = end
            elif notes:
                step = rng.choice((-1, 1, -1, 1, -2, 2)) if not rng.chance(leap) else rng.choice((-3, 3, 4))
                deg = max(lo, min(hi, deg + step))
            notes.append((t, deg, d))
            t += d
    return notes


def vary(rng, phrase, lo, hi, bars_from_end=1, rhythms=None):
    """The same phrase with its last bar(s) moved a step here and there."""
    out = []
    cut = max(n[0] for n in phrase) - 4.0 * bars_from_end
    for i, (t, deg, d) in enumerate(phrase):
        if t > cut and i < len(phrase) - 1 and rng.chance(0.6):
            deg = max(lo, min(hi, deg + rng.choice((-1, 1, 2))))
        out.append((t, deg, d))
    return out


def play_phrase(song, bar, phrase, octave=1, vel=0.42, breath=0.3):
    for t, deg, d in phrase:
        if deg is None:
            continue
        # breathe: long notes are cut a little short, as a player would
        length = d * (0.85 if d >= 2 else 0.95)
        song.flute(bar * song.bpb + t, deg, length, vel=vel, octave=octave, breath=breath)


# ---- tunes ----

CALM = ([2, 2], [3, 1], [1, 1, 2], [2, 1, 1], [1.5, 0.5, 2], [4])
FLOWING = ([1, 1, 1, 1], [2, 1, 1], [1, 1, 2], [0.5, 0.5, 1, 2], [1.5, 0.5, 1, 1], [3, 1])
ENDINGS = ([4], [1, 3], [2, 2])


def arrange(song, tune):
    """Lays out a tune from its description (see TUNES)."""
    rng = Rng(tune["seed"] + 1)
    lo, hi = tune["range"]
    rhythms = tune.get("rhythms", CALM)
    phrases = {}
    phrases["A"] = make_phrase(rng, 4, lo, hi, tune["start"], tune["home"], rhythms, ENDINGS)
    phrases["A2"] = vary(rng, phrases["A"], lo, hi)
    phrases["B"] = make_phrase(rng, 4, lo + 2, hi + 2, tune["home"] + 3, tune["home"] + 2, rhythms, ENDINGS)
    phrases["B2"] = vary(rng, phrases["B"], lo + 2, hi + 2)
    phrases["a"] = phrases["A"][: max(1, len(phrases["A"]) // 2)]  # a fragment, for breakdowns
    prog = tune["progression"]
    bar = 0
    for sec in tune["sections"]:
        bars, drums, melody, parts = sec
        for b in range(bars):
            root = prog[(bar + b) % len(prog)]
            absb = bar + b
            if "koto" in parts:
                for t, rel, beats in tune["ostinato"]:
                    song.koto(absb * song.bpb + t, root + rel, beats=beats, vel=tune.get("koto_vel", 0.32),
                              octave=tune.get("koto_octave", 1), bright=tune.get("koto_bright", 0.55))
            if "bass" in parts:
                for t, rel, beats in tune["bassline"]:
                    song.bass(absb * song.bpb + t, root + rel, beats=beats, vel=tune.get("bass_vel", 0.4),
                              octave=tune.get("bass_octave", 0))
            if drums:
                play_drums(song, absb, tune["drums"][drums], tune.get("drum_gain", 1.0))
        if "pad" in parts:
            for b in range(0, bars, 4):
                root = prog[(bar + b) % len(prog)]
                chord = [root + d for d in tune.get("chord", (0, 2, 4))]
                song.pad((bar + b) * song.bpb, chord, min(4, bars - b) * song.bpb, vel=tune.get("pad_vel", 0.22),
                         octave=tune.get("pad_octave", 0))
        if melody:
            play_phrase(song, bar, phrases[melody], octave=tune.get("flute_octave", 1),
                        vel=tune.get("flute_vel", 0.42), breath=tune.get("breath", 0.3))
        bar += sec[0]
    assert bar == song.bars, (bar, song.bars)


TUNES = {
    # Bamboo grove: In scale on D, a koto figure rippling in eighths, a taiko heartbeat.
    "music/truc_theme_0": {
        "bpm": 96, "bars": 24, "root": 146.83, "scale": "in", "seed": 1000,
        "range": (2, 9), "start": 3, "home": 5,
        "progression": (0, 0, -2, -1, 0, 0, 1, -1),
        "ostinato": ((0, 0, 1.0), (0.5, 3, 0.5), (1, 5, 1.0), (1.5, 3, 0.5), (2, 7, 1.0), (2.5, 5, 0.5),
                     (3, 3, 0.5), (3.5, 2, 0.5)),
        "bassline": ((0, 0, 1.5), (2.5, 0, 1.0)),
        "drums": {
            "light": ["D.......d.......", "............k..."],
            "full": ["D.....d.D.......", "....k.......k.k.", "s...s...s...s.s."],
            "lift": ["D.....d.D...d.d.", "..k...k...k...k.", "s.s.s.s.s.s.s.s."],
        },
        "sections": [(4, "light", None, ("koto", "pad")),
                     (4, "full", "A", ("koto", "bass", "pad")),
                     (4, "full", "A2", ("koto", "bass")),
                     (4, "lift", "B", ("koto", "bass", "pad")),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "light", "a", ("koto", "pad"))],
    },
    # Forest: Hirajoshi on A, a shamisen riff and busy shime, the flute higher and flowing.
    "music/truc_theme_1": {
        "bpm": 112, "bars": 28, "root": 110.0, "scale": "hirajoshi", "seed": 2000,
        "range": (4, 11), "start": 5, "home": 5, "rhythms": FLOWING, "flute_octave": 1,
        "progression": (0, 0, 3, 2),
        "ostinato": ((0, 5, 0.75), (0.75, 7, 0.75), (1.5, 8, 0.5), (2, 7, 1.0), (3, 5, 0.5), (3.5, 4, 0.5)),
        "koto_octave": 1, "koto_vel": 0.26,
        "bassline": ((0, 0, 0.5), (0.5, 0, 0.25), (0.75, 2, 0.5), (1.5, 0, 0.5), (2, 3, 0.75), (3, 2, 0.5),
                     (3.5, 0, 0.5)),
        "bass_octave": 0, "bass_vel": 0.45,
        "drums": {
            "light": ["D...............", "s.ss..s.s.ss..s."],
            "full": ["D.....D...d.....", "s.ss.ss.s.ss.sss", "....k.......k..."],
            "lift": ["D..d..D...d.d.d.", "s.ss.ss.s.ss.sss", "..k...k...k...kk", "g..............."],
        },
        "sections": [(4, "light", None, ("bass",)),
                     (4, "full", None, ("bass", "koto")),
                     (4, "full", "A", ("bass", "koto")),
                     (4, "full", "A2", ("bass", "koto", "pad")),
                     (4, "lift", "B", ("bass", "koto")),
                     (4, "lift", "B2", ("bass", "koto", "pad")),
                     (4, "light", "a", ("bass", "pad"))],
    },
    # Mountains: Yo scale on E, open and bright, a koto tremolo, long flute notes, a gong on the bar.
    "music/truc_theme_2": {
        "bpm": 88, "bars": 22, "root": 164.81, "scale": "yo", "seed": 3000,
        "range": (3, 10), "start": 5, "home": 5, "breath": 0.25,
        "progression": (0, -1, 2, 0),
        "ostinato": ((0, 0, 0.75), (0.25, 5, 0.25), (0.5, 4, 0.25), (0.75, 5, 0.25), (1, 2, 1.0),
                     (2, 0, 0.5), (2.5, 4, 0.5), (3, 5, 0.5), (3.5, 7, 0.5)),
        "koto_vel": 0.26, "koto_bright": 0.65,
        "bassline": ((0, 0, 2.0), (2, -1, 1.0), (3, 0, 1.0)),
        "bass_octave": -1, "bass_vel": 0.35,
        "chord": (0, 1, 3), "pad_vel": 0.26,
        "drums": {
            "light": ["L...............", "g..............."],
            "full": ["L.......D...d...", "..k.....k.k.....", "g..............."],
            "lift": ["L.....d.D...d.d.", "..k.k...k.k.k...", "s.s.s.s.s.s.s.s.", "g.......g......."],
        },
        "sections": [(2, "light", None, ("koto", "pad")),
                     (4, "full", "A", ("koto", "bass", "pad")),
                     (4, "full", "A2", ("koto", "bass", "pad")),
                     (4, "lift", "B", ("koto", "bass")),
                     (4, "lift", "B2", ("koto", "bass", "pad")),
                     (4, "light", "a", ("koto", "pad"))],
    },
    # Night raid: Kumoi on C, the fastest, a taiko ensemble driving under syncopated koto.
    "music/truc_theme_3": {
        "bpm": 124, "bars": 32, "root": 130.81, "scale": "kumoi", "seed": 4000,
        "range": (3, 10), "start": 5, "home": 5, "rhythms": FLOWING,
        "progression": (0, 0, -2, -2, 1, 1, -1, 0),
        "ostinato": ((0, 0, 0.75), (0.75, 3, 0.75), (1.5, 5, 0.5), (2, 4, 0.75), (2.75, 3, 0.75),
                     (3.5, 2, 0.5)),
        "koto_vel": 0.3,
        "bassline": ((0, 0, 0.75), (0.75, 0, 0.75), (1.5, 2, 0.5), (2, 0, 0.75), (2.75, 0, 0.75), (3.5, -1, 0.5)),
        "bass_vel": 0.42, "drum_gain": 1.05,
        "drums": {
            "light": ["L.......L.......", "....k.......k..."],
            "full": ["D..D..D.D..d.D..", "s.s.s.s.s.s.s.s.", "....k.......k..."],
            "lift": ["L..D..D.L..D.D.d", "s.sss.s.s.sss.ss", "..k...k...k...k.", "g.......g......."],
        },
        "sections": [(4, "light", None, ("koto",)),
                     (4, "full", None, ("koto", "bass")),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "full", "A2", ("koto", "bass", "pad")),
                     (4, "lift", "B", ("koto", "bass")),
                     (4, "lift", "B2", ("koto", "bass", "pad")),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "light", "a", ("koto", "pad"))],
    },
    # Chapter 2, the forest by moonlight: Iwato on F#, a hushed koto pulse in the low octave, a deep
    # odaiko far away, the flute wandering over a dark pad.
    "music/rung_theme_0": {
        "bpm": 84, "bars": 24, "root": 92.5, "scale": "iwato", "seed": 6000,
        "range": (3, 10), "start": 4, "home": 5, "breath": 0.4, "flute_octave": 1, "flute_vel": 0.4,
        "progression": (0, 0, -1, 0, 2, 1, -1, 0),
        "ostinato": ((0, 0, 1.0), (1, 3, 0.5), (1.5, 2, 0.5), (2, 5, 1.0), (3, 3, 1.0)),
        "koto_octave": 1, "koto_vel": 0.28, "koto_bright": 0.4,
        "bassline": ((0, 0, 2.5), (3, -1, 1.0)),
        "bass_octave": 0, "bass_vel": 0.34,
        "chord": (0, 2, 3), "pad_vel": 0.26, "pad_octave": 0,
        "drums": {
            "light": ["L...............", "..........k....."],
            "full": ["L.......d.......", "....k.......k...", "..s.......s....."],
            "lift": ["L.....d.L...d...", "....k...k...k.k.", "s.s.s.s.s.s.s.s.", "g..............."],
        },
        "sections": [(4, "light", None, ("koto", "pad")),
                     (4, "full", "A", ("koto", "bass", "pad")),
                     (4, "full", "A2", ("koto", "bass")),
                     (4, "lift", "B", ("koto", "bass", "pad")),
                     (4, "full", "A", ("koto", "bass", "pad")),
                     (4, "light", "a", ("koto", "pad"))],
    },
    # The forest on the move: Kumoi on B, a shamisen trotting under flowing flute, shime and ka.
    "music/rung_theme_1": {
        "bpm": 104, "bars": 24, "root": 123.47, "scale": "kumoi", "seed": 7000,
        "range": (3, 10), "start": 5, "home": 5, "rhythms": FLOWING,
        "progression": (0, 0, 3, 2, 0, -1, 1, 0),
        "ostinato": ((0, 0, 0.5), (0.5, 4, 0.5), (1, 2, 0.5), (1.5, 4, 0.5), (2, 3, 1.0), (3, 2, 0.5),
                     (3.5, 1, 0.5)),
        "koto_vel": 0.24, "koto_bright": 0.5,
        "bassline": ((0, 0, 0.75), (1, 0, 0.5), (1.5, 2, 0.5), (2, 0, 0.75), (3, -1, 0.5), (3.5, 0, 0.5)),
        "bass_vel": 0.42,
        "drums": {
            "light": ["D...............", "s...s...s...s.s."],
            "full": ["D.....d.D.......", "s.ss.ss.s.ss.s.s", "....k.......k..."],
            "lift": ["D..d..d.D..d.d..", "s.ss.ss.s.ss.sss", "..k...k...k...k.", "g..............."],
        },
        "sections": [(4, "light", None, ("bass",)),
                     (4, "full", "A", ("bass", "koto")),
                     (4, "full", "A2", ("bass", "koto", "pad")),
                     (4, "lift", "B", ("bass", "koto")),
                     (4, "lift", "B2", ("bass", "koto", "pad")),
                     (4, "light", "a", ("bass", "pad"))],
    },
    # Chapter 3, the snowbound mountains at dawn: Hirajoshi on D, slow and cold, a high koto
    # tremolo like falling snow, a far odaiko and gong, the flute's long notes over an open pad.
    "music/nui_theme_0": {
        "bpm": 78, "bars": 20, "root": 146.83, "scale": "hirajoshi", "seed": 8500,
        "range": (3, 10), "start": 4, "home": 5, "breath": 0.45, "flute_vel": 0.42,
        "progression": (0, 0, -2, -1, 0, 2, -1, 0),
        "ostinato": ((0, 5, 0.25), (0.25, 7, 0.25), (0.5, 5, 0.25), (0.75, 7, 0.25), (1, 4, 1.0),
                     (2, 5, 0.25), (2.25, 8, 0.25), (2.5, 5, 0.25), (2.75, 8, 0.25), (3, 3, 1.0)),
        "koto_octave": 1, "koto_vel": 0.22, "koto_bright": 0.7,
        "bassline": ((0, 0, 3.0), (3, -1, 1.0)),
        "bass_octave": -1, "bass_vel": 0.32,
        "chord": (0, 2, 4), "pad_vel": 0.28, "pad_octave": 0,
        "drums": {
            "light": ["L...............", "g..............."],
            "full": ["L.......L...d...", "....k.......k...", "g..............."],
            "lift": ["L.....d.L...d.d.", "..k...k...k...k.", "s...s...s...s.s.", "g.......g......."],
        },
        "sections": [(4, "light", None, ("koto", "pad")),
                     (4, "full", "A", ("koto", "bass", "pad")),
                     (4, "lift", "B", ("koto", "bass", "pad")),
                     (4, "full", "A2", ("koto", "bass")),
                     (4, "light", "a", ("koto", "pad"))],
    },
    # The climb to the summit (the last levels): Kumoi on E, a pressing shamisen, drums building.
    "music/nui_theme_1": {
        "bpm": 116, "bars": 24, "root": 164.81, "scale": "kumoi", "seed": 9000,
        "range": (3, 10), "start": 5, "home": 5, "rhythms": FLOWING,
        "progression": (0, 0, -2, -1, 0, 1, -1, 0),
        "ostinato": ((0, 0, 0.5), (0.5, 3, 0.5), (1, 5, 0.5), (1.5, 3, 0.5), (2, 4, 0.75), (2.75, 2, 0.75),
                     (3.5, 0, 0.5)),
        "koto_vel": 0.26, "koto_bright": 0.6,
        "bassline": ((0, 0, 0.5), (0.5, 0, 0.5), (1, 2, 0.5), (1.5, 0, 0.5), (2, -1, 0.75), (3, 0, 1.0)),
        "bass_vel": 0.44, "drum_gain": 1.05,
        "drums": {
            "light": ["L.......L.......", "s...s...s...s.s."],
            "full": ["D..D..d.D..d.D..", "s.ss.ss.s.ss.s.s", "....k.......k..."],
            "lift": ["L..D..D.L..D.D.d", "s.sss.s.s.sss.ss", "..k...k...k...k.", "g.......g......."],
        },
        "sections": [(4, "light", None, ("bass", "koto")),
                     (4, "full", "A", ("bass", "koto")),
                     (4, "full", "A2", ("bass", "koto", "pad")),
                     (4, "lift", "B", ("bass", "koto")),
                     (4, "lift", "B2", ("bass", "koto", "pad")),
                     (4, "full", "a", ("bass", "koto"))],
    },
    # The summit (the final level): In scale on A, the fastest and darkest, a taiko ensemble
    # pounding under a driving koto, the flute crying high over a low pad.
    "music/fin_theme": {
        "bpm": 132, "bars": 32, "root": 110.0, "scale": "in", "seed": 10000,
        "range": (4, 11), "start": 5, "home": 5, "rhythms": FLOWING, "flute_vel": 0.44,
        "progression": (0, 0, 1, -1, 0, 0, -2, -1),
        "ostinato": ((0, 0, 0.5), (0.5, 2, 0.5), (1, 3, 0.5), (1.5, 2, 0.5), (2, 5, 0.5), (2.5, 3, 0.5),
                     (3, 2, 0.5), (3.5, 1, 0.5)),
        "koto_vel": 0.3, "koto_bright": 0.6,
        "bassline": ((0, 0, 0.5), (0.5, 0, 0.5), (1, 0, 0.5), (1.5, 1, 0.5), (2, 0, 0.5), (2.5, 0, 0.5),
                     (3, -1, 1.0)),
        "bass_vel": 0.46, "bass_octave": 0, "drum_gain": 1.1,
        "pad_vel": 0.22, "pad_octave": -1,
        "drums": {
            "light": ["L.......L...L...", "....k.......k..."],
            "full": ["D..D..D.D..D.DD.", "s.s.s.s.s.s.s.s.", "....k.......k..."],
            "lift": ["L..D..D.L..D.D.D", "s.sss.s.s.sss.ss", "..k...k...k...k.", "g.......g......."],
        },
        "sections": [(4, "light", None, ("koto", "pad")),
                     (4, "full", None, ("koto", "bass")),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "full", "A2", ("koto", "bass", "pad")),
                     (4, "lift", "B", ("koto", "bass")),
                     (4, "lift", "B2", ("koto", "bass", "pad")),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "lift", "a", ("koto", "bass", "pad"))],
    },
    # The boss on the mountain top: In scale on C#, the fastest tune, a pounding odaiko and gong
    # under a relentless low koto ostinato and a shrill flute.
    "music/boss_theme": {
        "bpm": 136, "bars": 32, "root": 138.59, "scale": "in", "seed": 8000,
        "range": (3, 11), "start": 5, "home": 5, "rhythms": FLOWING, "flute_vel": 0.45,
        "progression": (0, 0, 1, 0, -1, -1, 1, 0),
        "ostinato": ((0, 0, 0.5), (0.5, 0, 0.5), (1, 1, 0.5), (1.5, 0, 0.5), (2, 3, 0.5), (2.5, 2, 0.5),
                     (3, 1, 0.5), (3.5, 0, 0.5)),
        "koto_octave": 0, "koto_vel": 0.32, "koto_bright": 0.6,
        "bassline": ((0, 0, 0.5), (0.5, 0, 0.5), (1, 0, 0.5), (2, 1, 0.5), (2.5, 0, 0.5), (3, -1, 1.0)),
        "bass_vel": 0.46, "drum_gain": 1.1,
        "drums": {
            "light": ["L.......L...L...", "....k.......k.k."],
            "full": ["L..D..D.L..D.DdD", "s.s.s.s.s.s.s.s.", "....k.......k..."],
            "lift": ["L.DDL.DDL.DDL.DD", "ssssssssssssssss", "..k...k...k...k.", "g.......g......."],
        },
        "sections": [(4, "light", None, ("koto",)),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "full", "A2", ("koto", "bass", "pad")),
                     (4, "lift", "B", ("koto", "bass")),
                     (4, "lift", "B2", ("koto", "bass", "pad")),
                     (4, "full", "A", ("koto", "bass")),
                     (4, "lift", "B", ("koto", "bass", "pad")),
                     (4, "full", "a", ("koto", "bass"))],
    },
    # Menu: In scale on G, slow and still; koto, flute and pad, a rim click and a bowl.
    "music/menu_theme": {
        "bpm": 70, "bars": 10, "root": 196.0, "scale": "in", "seed": 5000,
        "range": (0, 7), "start": 3, "home": 5, "breath": 0.35, "flute_octave": 0, "flute_vel": 0.4,
        "progression": (0, 0, -1, -2, 0),
        "ostinato": ((0, 0, 1.5), (1.5, 3, 0.5), (2, 4, 1.0), (3, 3, 1.0)),
        "koto_octave": 0, "koto_vel": 0.3, "koto_bright": 0.45,
        "bassline": ((0, 0, 3.0),),
        "bass_octave": -1, "bass_vel": 0.25,
        "pad_vel": 0.2, "pad_octave": -1,
        "drums": {"soft": ["........k.......", "g..............."], "none": []},
        "sections": [(2, "none", None, ("koto", "pad")),
                     (4, "soft", "A", ("koto", "bass", "pad")),
                     (4, "soft", "B", ("koto", "pad"))],
    },
    # The opening story: In scale on E, slow and grave; a low koto, the flute alone over a dark pad,
    # a far odaiko and a gong as the story turns toward Fujin.
    "music/story_open": {
        "bpm": 64, "bars": 10, "root": 164.81, "scale": "in", "seed": 8000,
        "range": (0, 7), "start": 2, "home": 4, "breath": 0.45, "flute_octave": 0, "flute_vel": 0.42,
        "progression": (0, 0, -1, -2, 0),
        "ostinato": ((0, 0, 1.0), (1, 2, 1.0), (2, 3, 1.5), (3.5, 2, 0.5)),
        "koto_octave": 0, "koto_vel": 0.26, "koto_bright": 0.35,
        "bassline": ((0, 0, 4.0),),
        "bass_octave": -1, "bass_vel": 0.3,
        "chord": (0, 2, 3), "pad_vel": 0.24, "pad_octave": -1,
        "drums": {"far": ["L...............", "g..............."], "pulse": ["L.......d.......", "g.......k......."],
                  "none": []},
        "sections": [(2, "none", None, ("koto", "pad")),
                     (4, "far", "A", ("koto", "bass", "pad")),
                     (4, "pulse", "B", ("koto", "bass", "pad"))],
    },
    # The ending's three tunes. The fallen boss: Kumoi on C, taiko still beating from the fight.
    "music/story_end_0": {
        "bpm": 100, "bars": 8, "root": 130.81, "scale": "kumoi", "seed": 8100,
        "range": (3, 10), "start": 5, "home": 5,
        "progression": (0, 0, -2, -1),
        "ostinato": ((0, 0, 0.75), (0.75, 3, 0.75), (1.5, 5, 0.5), (2, 4, 1.0), (3, 2, 1.0)),
        "koto_vel": 0.28,
        "bassline": ((0, 0, 1.5), (2, -1, 1.0), (3, 0, 1.0)),
        "bass_vel": 0.4,
        "drums": {"full": ["D.....d.D.......", "....k.......k...", "s...s...s...s.s."],
                  "light": ["L.......L.......", "g..............."]},
        "sections": [(4, "full", "A", ("koto", "bass")),
                     (4, "light", "a", ("koto", "pad"))],
    },
    # The spirit's laughter and the loss: Iwato on F#, a hollow pad and a tolling gong.
    "music/story_end_1": {
        "bpm": 72, "bars": 8, "root": 92.5, "scale": "iwato", "seed": 8200,
        "range": (2, 9), "start": 4, "home": 3, "breath": 0.5, "flute_vel": 0.38,
        "progression": (0, -1, 0, -2),
        "ostinato": ((0, 0, 2.0), (2, 1, 2.0)),
        "koto_octave": 0, "koto_vel": 0.22, "koto_bright": 0.3,
        "bassline": ((0, 0, 4.0),),
        "bass_octave": -1, "bass_vel": 0.32,
        "chord": (0, 1, 3), "pad_vel": 0.28, "pad_octave": -1,
        "drums": {"toll": ["L...............", "g.......g......."]},
        "sections": [(4, "toll", "A", ("koto", "bass", "pad")),
                     (4, "toll", "B", ("pad", "bass"))],
    },
    # The vow at dawn and the road on: Yo scale on D, open and rising.
    "music/story_end_2": {
        "bpm": 80, "bars": 12, "root": 146.83, "scale": "yo", "seed": 8300,
        "range": (3, 10), "start": 5, "home": 5, "breath": 0.3,
        "progression": (0, 2, -1, 0),
        "ostinato": ((0, 0, 0.5), (0.5, 2, 0.5), (1, 4, 1.0), (2, 5, 0.5), (2.5, 4, 0.5), (3, 2, 1.0)),
        "koto_vel": 0.28, "koto_bright": 0.6,
        "bassline": ((0, 0, 2.0), (2, 2, 2.0)),
        "bass_octave": -1, "bass_vel": 0.34,
        "chord": (0, 2, 4), "pad_vel": 0.22,
        "drums": {"light": ["L...............", "........k......."],
                  "full": ["L.......D...d...", "..k.....k.k.....", "g..............."]},
        "sections": [(4, "light", "A", ("koto", "pad")),
                     (4, "full", "B", ("koto", "bass", "pad")),
                     (4, "light", "A2", ("koto", "bass", "pad"))],
    },
}


def clear_caches():
    _PAD_CACHE.clear()
    _DRUM_CACHE.clear()


def render(name):
    tune = TUNES[name]
    song = Song(tune["bpm"], tune["bars"], tune["root"], tune["scale"], tune["seed"])
    arrange(song, tune)
    return song.render()


def build():
    return [(name, render, (name,)) for name in TUNES]
