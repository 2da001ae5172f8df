#!/usr/bin/env python3
"""Writes the lesson prefabs placed in the first levels (content/prefabs/Lesson*.json) and the guide
zone (content/prefabs/GuideZone.json, with its animator content/animators/guide_board.json).

A lesson (`GuideTrigger`) is a tall trigger across the hero's way. The first time he walks into it
the game freezes and its panel shows, over the HUD: the control's glyph, what it does and the keys
that do it on a keyboard; the control it teaches on the touch screen shows too, and the pause
button hides. After TIME_FREEZE real seconds the panel's "ok" closes it and the game runs on; the
lesson's key (below) remembers it for good. Place a lesson where the level first needs its
control, as a point on the ground: the trigger reaches 4 units up from there.

The guide zone (`HuongDan`) shows its board (`Guid`, a sprite a tap through the scene's touch
dispatcher takes away) once per install; it does not stop the game.

Lesson texts are written in English with the wording the level's translation table keys on.
Run: python3 tools/ui/lesson_content.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_content import BUTTON_FONT, fix_paths, image, label, obj, rect  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
TIME_FREEZE = 1.5
PANEL_ORDER = 40          # over the HUD canvas (10)
GUIDE_LAYER = 5           # the layer the levels' touch dispatcher answers on
CONTROLS = "Canvas/PlayButton"

# (prefab, key, glyph, the control it shows, what to do, the keyboard's keys)
LESSONS = [
    ("LessonRun", "LessonRun", "ui/icon_right", f"{CONTROLS}/Right", "Hold right to run", "D / →"),
    ("LessonJump", "LessonJump", "ui/icon_jump", f"{CONTROLS}/Skill/Up", "Tap jump to leap over obstacles", "Space"),
    ("LessonDoubleJump", "LessonDoubleJump", "ui/icon_jump", f"{CONTROLS}/Skill/Up", "You can double jump",
     "Space + Space"),
    ("LessonWallJump", "LessonWallJump", "ui/icon_jump", f"{CONTROLS}/Skill/Up",
     "Jump against a wall, then jump again to spring off it", "Space"),
    ("LessonDash", "LessonDash", "ui/icon_dash", f"{CONTROLS}/Skill/Dash", "Dash through enemies and instantly kill them",
     "L"),
    ("LessonShuriken", "LessonShuriken", "ui/icon_shuriken", f"{CONTROLS}/Skill/Fi", "Use shurikens to attack enemies",
     "Enter"),
    ("LessonSword", "LessonSword", "ui/icon_sword", f"{CONTROLS}/Skill/Fi2",
     "Strike with the sword to break barrels and jars", "'"),
    ("LessonDisguise", "LessonDisguise", "ui/icon_disguise", f"{CONTROLS}/Trans",
     "Disguise skill lets you transform into an object that enemies cannot see. Use it when the situation gets tough.",
     "K"),
    ("LessonCheck", "LessonCheck", "ui/icon_check", f"{CONTROLS}/Skill/Check",
     "IN THIS CHAPTER YOU CAN USE NEW SKILL, CHECKPOINT. HOLD IT TO PLACE ONE ANY TIME. THE SKILL USES GOLD AND DIAMONDS.",
     "J"),
]


def lesson(name, key, glyph, control, words, keys):
    box = obj("Box", [rect((0.5, 0.5), (0, 40), (760, 340)), image("ui/menu/panel", raycast=False)], [
        obj("Ring", [rect((0.5, 0.5), (-270, 30), (150, 150)), image("ui/button_round", "#c0392bff", False)],
            [obj("Glyph", [rect((0.5, 0.5), (0, 0), (96, 96)), image(glyph, raycast=False)])]),
        label("Text", words, (90, 50), (500, 190), 34, BUTTON_FONT),
        label("Keys", keys, (-270, -80), (200, 50), 30, None, "#f7d794"),
        obj("Close", [rect((0.5, 0.5), (90, -110), (200, 64)), image("ui/button_round", "#c0392bff"),
                      {"type": "Button", "fields": {"targetGraphic": "@Close",
                                                    "onClick": [{"target": name, "method": "Resume"}]}}],
            [label("Label", "ok", (0, 0), (200, 64), 30)]),
    ])
    panel = obj("Panel", [{"type": "Canvas", "fields": {"sortingOrder": PANEL_ORDER}}],
                [obj("Veil", [rect(stretch=True), image(color="#0d0a1680")]), box], active=False)
    fix_paths(panel, name)
    return {"name": name, "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [0.2, 8], "offset": [0, 4]}},
        {"type": "GuideTrigger", "fields": {"G": key, "ShowObj": [f"{name}/Panel"], "HideObj": [f"{name}/Panel"],
                                            "pauseButton": "Canvas/HUD/PauseButton", "mainBtn": control,
                                            "timeFreeze": TIME_FREEZE}},
    ], "children": [panel]}


def guide_zone():
    """A zone on the hero's way and, above it, the board it shows."""
    hub = "MainEventLog"
    board = {"name": "Board", "layer": GUIDE_LAYER, "active": False, "position": [0, 3.2],
             "components": [
                 {"type": "SpriteRenderer", "fields": {"sprite": "ui/guide_board_0", "sortingOrder": 30}},
                 {"type": "Animator", "fields": {"controller": "guide_board"}},
                 {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [2.4, 1.8]}},
                 {"type": "Guid", "fields": {"mainEventLogScript": hub, "guid": "GuideZone/Board"}},
                 {"type": "PauseAnim", "fields": {"mainEventLogScript": hub}},
             ]}
    zone = {"name": "Zone", "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [0.6, 8], "offset": [0, 4]}},
        {"type": "HuongDan", "fields": {"mainEvenLogScript": hub, "guid": "GuideZone/Board", "nameGuild": "GuideScrolls"}},
    ]}
    return {"name": "GuideZone", "children": [zone, board]}


def guide_animator():
    # The board sways between its two frames; entering the clip tells the hub a guide is up.
    return {"clips": {"sway": {"frames": ["ui/guide_board_0", "ui/guide_board_1"], "frameRate": 2,
                               "events": [{"time": 0, "call": "ps"}]}},
            "states": [{"name": "Sway", "clip": "sway"}]}


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for entry in LESSONS:
        write(os.path.join(CONTENT, "prefabs", entry[0] + ".json"), lesson(*entry))
    write(os.path.join(CONTENT, "prefabs", "GuideZone.json"), guide_zone())
    write(os.path.join(CONTENT, "animators", "guide_board.json"), guide_animator())


if __name__ == "__main__":
    main()
