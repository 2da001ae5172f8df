#!/usr/bin/env python3
"""Writes the numbered level board (content/scenes/LevelNumbers.json), the game's board of sprite
buttons: no UI widgets, every button a sprite with a collider that the camera's touch dispatcher
(CameraTouchControl) presses and releases, so the finger, the mouse and the input script's touches
all work it the same way.

The board shows the fifteen levels of chapter 1 by number on two pages (the arrows slide the pages,
NextPageButton), each a LevelSelectButton standing for its named level: the button's stars follow
the level's best scroll count and a tap plays it. Along the bottom: Back to the main menu
(Touch_BTN_Back) and Quit (Quit), which once level 5 is open shows the rating board every third
time instead of quitting; the rating board's star, clock and cross are RateOk, RateLater and RateNo.
The main menu opens this scene from the level board's numbers button.

World units: 100 art pixels are one unit and the camera shows 12.8 x 7.2 units, the menu picture.
Run: python3 tools/ui/numbers_content.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from menu_content import write  # noqa: E402

BUTTON_LAYER = 5              # the layer the dispatcher's rays look at
BUTTON_MASK = 1 << BUTTON_LAYER
FONT = "Fighting Spirit 2"
CHAPTER = "Truc"
LEVELS = 15
PER_PAGE = 10
PAGE_WIDTH = 12.8
COLUMNS = [-4.0, -2.0, 0.0, 2.0, 4.0]
ROWS = [1.1, -1.1]
BOARD_SHOWN = [0, 0, -1]      # the rating board in front of the page
BOARD_PARKED = [0, 20, -1]    # and out of view


def sprite(name, sprite_name, pos=(0, 0), order=0, scale=None, color=None, children=None, layer=None,
           extra=None, collider=None):
    fields = {"sprite": sprite_name, "sortingOrder": order}
    if color:
        fields["color"] = color
    comps = [{"type": "SpriteRenderer", "fields": fields}]
    if collider:
        comps.append({"type": "BoxCollider2D", "fields": {"size": list(collider)}})
    comps += extra or []
    o = {"name": name, "position": list(pos), "components": comps}
    if scale:
        o["scale"] = [scale, scale, 1]
    if layer is not None:
        o["layer"] = layer
    if children:
        o["children"] = children
    return o


def round_button(name, path, glyph, pos, component, fields, order=4, size=1.1):
    """A round sprite button with a glyph; the round sprite is 1.6 units across."""
    scale = size / 1.6
    fields = dict(fields, ButtonEnabledSprite=path)
    return sprite(name, "ui/button_round", pos, order, scale, layer=BUTTON_LAYER, collider=(1.6, 1.6),
                  extra=[{"type": component, "fields": fields}],
                  children=[sprite("Glyph", glyph, (0, 0), order + 1, 0.9)])


def level_button(n, path, pos):
    fields = {"level": n, "levelName": f"{CHAPTER}{n}", "show": "Loading", "click": "Sounds/Click",
              "ButtonEnabledSprite": path, "LevelText": f"{path}/Number", "starRenderer": f"{path}/Stars",
              "lockSprite": "ui/menu/lock", "star_0": "ui/menu/stars_0", "star_1": "ui/menu/stars_1",
              "star_2": "ui/menu/stars_2", "star_3": "ui/menu/stars_3", "ColorON": "#9e9e9eff"}
    number = {"name": "Number", "position": [0, 0.16, 0], "components": [{"type": "TextMesh", "fields": {
        "text": str(n), "font": FONT, "fontSize": 56, "color": "#f7d794", "sortingOrder": 3}}]}
    return sprite(f"Level{n}", "ui/menu/level_button", pos, 2, 1.1, layer=BUTTON_LAYER, collider=(1.2, 1.2),
                  extra=[{"type": "LevelSelectButton", "fields": fields}],
                  children=[number, sprite("Stars", "ui/menu/stars_0", (0, -0.3), 3, 0.7)])


def page(k, first, last):
    path = f"Pages/Page{k}"
    kids = []
    for i, n in enumerate(range(first, last + 1)):
        kids.append(level_button(n, f"{path}/Level{n}", (COLUMNS[i % 5], ROWS[i // 5])))
    if k == 1:
        kids.append(round_button("NextPage", f"{path}/NextPage", "ui/icon_right", (5.7, 0), "NextPageButton",
                                 {"bang": "Pages", "Vec3": [-PAGE_WIDTH, 0, 0], "click": "Sounds/Page"}))
    else:
        kids.append(round_button("PreviousPage", f"{path}/PreviousPage", "ui/icon_left", (-5.7, 0), "NextPageButton",
                                 {"bang": "Pages", "Vec3": [0, 0, 0], "click": "Sounds/Page"}))
    return {"name": f"Page{k}", "position": [PAGE_WIDTH * (k - 1), 0, 0], "children": kids}


def rating_board():
    # The frame's collider takes the taps that miss the answers, so nothing behind the board gets
    # them; the answers stand a little in front of it, where the dispatcher's ray meets them first.
    kids = [
        sprite("Frame", "ui/menu/panel", (0, 0), 20, 1.2, layer=BUTTON_LAYER, collider=(4.0, 3.0)),
        sprite("Star", "ui/menu/icon_star", (0, 0.75), 22, 1.3),
        round_button("RateOk", "RateBoard/RateOk", "ui/menu/icon_star", (0, -0.75, -0.1), "RateOk",
                     {"storePage": "market://details?id=com.nightraven.game"}, order=22, size=1.2),
        round_button("RateLater", "RateBoard/RateLater", "ui/menu/icon_clock", (-1.5, -0.75, -0.1), "RateLater", {},
                     order=22, size=1.0),
        round_button("RateNo", "RateBoard/RateNo", "ui/menu/icon_cross", (1.5, -0.75, -0.1), "RateNo", {},
                     order=22, size=1.0),
    ]
    return {"name": "RateBoard", "position": BOARD_PARKED, "children": kids}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "fields": {"orthographicSize": 3.6}},
        {"type": "CameraTouchControl", "fields": {"IncludeThisLayer": BUTTON_MASK}}]}
    sounds = {"name": "Sounds", "children": [
        {"name": n, "components": [{"type": "AudioSource", "fields": {"clip": clip, "playOnAwake": False}}]}
        for n, clip in (("Click", "ui/level_select"), ("Page", "ui/click"))]}
    pages = {"name": "Pages", "children": [page(1, 1, PER_PAGE), page(2, PER_PAGE + 1, LEVELS)]}
    bottom = [
        round_button("Back", "Back", "ui/menu/icon_home", (-5.6, -2.75), "Touch_BTN_Back", {"ClickSound": "Sounds/Page"}),
        round_button("Quit", "Quit", "ui/menu/icon_quit", (5.6, -2.75), "Quit",
                     {"bang": "RateBoard", "Vec3": BOARD_SHOWN}),
    ]
    loading = sprite("Loading", "ui/menu/board_truc", (0, 0, -2), 40, color="#000000ff")
    loading["active"] = False
    return {"objects": [camera, sounds, sprite("Backdrop", "ui/menu/board_truc", (0, 0, 1), -10), pages]
            + bottom + [rating_board(), loading]}


def main():
    write("LevelNumbers.json", scene())


if __name__ == "__main__":
    main()
