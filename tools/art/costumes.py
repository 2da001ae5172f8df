"""The hero's frames in each bought costume: every clip of hero.py drawn again with the costume's
cloth, wrap and headband tones (menu.COSTUMES). The game shows them in place of the default frames
while the costume is in use ("NinjaInUse"); names are hero/costume/<ITEM>/<frame name>. The first
costume is the default look and the special one cannot be bought, so neither has its own set.
"""

import hero
import menu
import palette as P

SOLD = [(name, tones) for name, tones in menu.COSTUMES[1:4]]
SKIPPED_CLIPS = {"hero_dashghost"}  # the afterimages are pale silhouettes, the same in every costume


def build():
    for name, tones in SOLD:
        with P.tinted(P.WHITE, 0.0, tones=tones):
            frames = [(prefix, i, svg) for prefix, fn in hero.CLIPS.items() if prefix not in SKIPPED_CLIPS
                      for i, svg in enumerate(fn())]
        for prefix, i, svg in frames:
            yield f"hero/costume/{name}/{prefix}_{i}", svg
