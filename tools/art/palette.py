"""Colour constants for Night Raven art: the hero, shared effects and chapter 1 (bamboo grove at dusk).

Every drawable shape uses a base tone with a shadow and a highlight (the `Tone` triples).
Outlines are one near-black ink with a violet tint so they sit well on the dusk palette.
"""

from collections import namedtuple
from contextlib import contextmanager

Tone = namedtuple("Tone", "base shadow light")


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


INK = "#0d0a16"           # outline ink, used at OUTLINE px width
OUTLINE = 3.0             # visible outline width in art pixels
WHITE = "#ffffff"

# -- hero: Oruku ---------------------------------------------------------------------------------
CLOTH = Tone("#343b5e", "#20243a", "#56608e")        # near limbs, torso, hood
CLOTH_FAR = Tone("#1e2134", "#131524", "#2d3250")    # limbs on the far side of the body
WRAP = Tone("#3b415f", "#262a40", "#5b6488")         # shin and forearm wraps, tabi
SKIN = Tone("#eab68f", "#c48663", "#ffd6b5")
EYE = "#150c1c"
SCARF = Tone("#d82a3e", "#961a2d", "#ff6b76")        # headband, tails and sash
STEEL = Tone("#cfd8e6", "#8592a8", "#ffffff")
HILT = Tone("#5b3a2c", "#3a2219", "#8a5a40")
GOLD = Tone("#e2b043", "#a8772a", "#ffe39a")

# -- effects ----------------------------------------------------------------------------------
SHIELD = "#5fc2ff"
SHIELD_CORE = "#d8f3ff"
SPARK = Tone("#ffd45a", "#ff9a2e", "#fffbe8")
DUST = Tone("#d9c3b3", "#a88f86", "#f5e8dc")
SLASH = "#e9f6ff"
SPEED = "#f4e9ff"
GHOST = Tone("#8fd0ff", "#5a93e0", "#e6f7ff")      # the dash's afterimages: one cool blue figure
GHOST_EDGE = "#3d6fc4"
FIRE = Tone("#ff9a2e", "#e2432c", "#ffe88a")        # flames: outer tongue, edge, hot core
ELECTRIC = Tone("#7fdcff", "#2f86e0", "#f2fcff")    # lightning arcs and the shock flash
POISON = "#8fd63a"                                  # sickly green the poisoned body turns
CHAR = "#2a1c1c"                                    # soot the burning body darkens toward
BONE = Tone("#f4f1e4", "#c9c3ad", "#ffffff")

# -- chapter 1: Truc, the bamboo grove at dusk ------------------------------------------------------
SKY = ["#231d49", "#4a2c66", "#8a3f78", "#d5607a", "#f48d63", "#ffc487"]   # top -> horizon
MOON = Tone("#fff3dc", "#f0d6bd", "#ffffff")
MOON_GLOW = "#ffe6c9"
CLOUD = Tone("#f6a78a", "#c46a80", "#ffd2a8")
MOUNTAIN_FAR = "#9a7bab"
MOUNTAIN_NEAR = "#76588e"
MOUNTAIN_MIST = "#e3a7b0"
MIST = "#f7dbe2"
BAMBOO_FAR = Tone("#8e8fb4", "#7c7ca5", "#a6a6c8")
BAMBOO_MID = Tone("#3f6f74", "#2d5258", "#6a9a92")
BAMBOO_MID_LEAF = Tone("#376560", "#284b4a", "#5a8c7c")
BAMBOO_NEAR = Tone("#183d3f", "#0f2a2d", "#2f6660")
BAMBOO_NEAR_LEAF = Tone("#143534", "#0c2324", "#285a52")
RIM = "#f0906e"            # warm dusk rim light on the sky-facing side of near objects

GRASS = Tone("#3f9a6e", "#276b52", "#7fcd8c")
EARTH = Tone("#553848", "#3f2837", "#6f4d5c")
PEBBLE = Tone("#7a6374", "#5d4858", "#9c8596")
ROOT = "#8a5f4e"
STONE = Tone("#6f7390", "#51546f", "#9296b2")
MOSS = Tone("#4d8f5c", "#356a46", "#7fbf7f")
BAMBOO = Tone("#5b9a6c", "#3b6e52", "#9ad39a")       # wall stalks (fresh green bamboo)
BAMBOO_CUT = "#e8d9a0"                              # cut stalk face
ROPE = Tone("#c9a26a", "#92703f", "#ecd29a")
WOOD = Tone("#a2683f", "#774629", "#cf925c")
WOOD_DARK = Tone("#6f4630", "#4d2e1f", "#8e5e40")
IRON = Tone("#4a4d60", "#31333f", "#72768c")
CELLAR = Tone("#2b2336", "#1e1827", "#3c3249")
SPIKE = Tone("#b9c1d0", "#7b8499", "#f2f5fa")

# -- props -----------------------------------------------------------------------------------
VOID = Tone("#1a0b2e", "#07030f", "#7b3fc4")
VOID_GLOW = "#c27dff"
TORII = Tone("#d83b2e", "#9a2320", "#ff7a5c")
TORII_TOP = Tone("#2a2230", "#17121c", "#4a3f55")
BANNER = Tone("#d82a3e", "#961a2d", "#ff6b76")
BANNER_OFF = Tone("#8c7f92", "#655a6c", "#b0a5b5")
PAPER = Tone("#f1dfb4", "#cdb283", "#fff4d8")
GEM = Tone("#4fd8f0", "#1d8fc4", "#d9fbff")
COIN = Tone("#f1c043", "#b5801f", "#fff0a0")

# -- UI --------------------------------------------------------------------------------------
UI_PANEL = Tone("#2a2238", "#171220", "#4a3e5c")
UI_HEALTH = Tone("#e23a4a", "#a31d30", "#ff8a8f")


HERO_TONES = ("CLOTH", "CLOTH_FAR", "WRAP", "SKIN", "SCARF", "STEEL", "HILT", "GOLD")


def tint(tone, color, t):
    return Tone(*(mix(c, color, t) for c in tone))


@contextmanager
def swapped(values):
    """Temporarily replaces palette constants by name (a chapter's colours over chapter 1's): the
    painters read the palette when they draw, so everything drawn inside the block takes them."""
    g = globals()
    saved = {n: g[n] for n in values}
    try:
        g.update(values)
        yield
    finally:
        g.update(saved)


@contextmanager
def tinted(color, t, ink=None, eye=None, tones=None):
    """Temporarily mixes the hero's tones toward color by t (0..1), optionally replacing the outline
    ink and eye colour, or replacing the tones outright (`tones`: name -> Tone). The rig reads the
    palette when it draws, so everything drawn inside the block takes the new colours."""
    g = globals()
    saved = {n: g[n] for n in HERO_TONES + ("INK", "EYE")}
    try:
        for n in HERO_TONES:
            g[n] = tones[n] if tones and n in tones else tint(saved[n], color, t)
        if ink:
            g["INK"] = ink
        if eye:
            g["EYE"] = eye
        yield
    finally:
        g.update(saved)


# ---- enemies of the forest and mountain chapters ----
DRAGON = Tone("#3f8f5a", "#2a6340", "#7ccf7a")       # walking dragon scales
DRAGON_BELLY = Tone("#e9c77a", "#c29a4f", "#fff0b8")
DRAGON_FIXED = Tone("#b0453a", "#7a2a27", "#ea7a5c")  # the fixed dragon is red
CASTER_ROBE = Tone("#5a3a86", "#3b2460", "#8a64c0")
CASTER_GLOW = Tone("#ff7a3a", "#d9361e", "#ffe08a")
GUNMAN_COAT = Tone("#5d5444", "#3e382d", "#887c64")
ARCHER_COAT = Tone("#3d6a4a", "#274532", "#5f9a6c")
WASP = Tone("#f2c230", "#b88a16", "#fff08a")
BEETLE = Tone("#6a3f86", "#472a5c", "#9a6abd")
FLIER_A = Tone("#4a6fc4", "#2e4a8c", "#86a8f0")
FLIER_B = Tone("#c44a8a", "#8c2e60", "#f086bc")
FLIER_BOSS = Tone("#2f2a4a", "#1b1830", "#5a5282")
CARRIER = Tone("#7ac4a0", "#4e8e70", "#b8f0d2")
LEAPER = Tone("#7a8a34", "#52601f", "#b4c45a")       # the leaping moss toad
LEAPER_BELLY = Tone("#e4d6a0", "#b8a86e", "#fff4cc")
HEALTH_ORB = Tone("#ff4a6a", "#c42a48", "#ffb0c0")
