#!/usr/bin/env python3
"""Writes the touch-button layout editor scene (content/scenes/ButtonsEditor.json).

The eight touch controls are copied from the level HUD (content/prefabs/HudCanvas.json, written by
hud_content.py), so the editor shows them exactly where and how a level does; each gets a DragUI
instead of its TouchControl. The object "Editor" carries the layout component Buttons, whose Save,
Load, LoadDefault, Reset and loadbutt operations the top row's buttons call. Behind them stands a
bamboo-grove backdrop with the hero, so the player sees the controls over a level.
Run after hud_content.py: python3 tools/ui/editor_content.py
"""
import copy
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_content import BUTTON_FONT, CONTENT, TITLE_FONT, button, fix_paths, label, obj, rect  # noqa: E402

EDITOR = "Editor"
# Field of Buttons -> the control's path under the canvas, in the order of the layout keys.
CONTROLS = [
    ("buttonleft", "PlayButton/Left"),
    ("buttonright", "PlayButton/Right"),
    ("buttondash", "PlayButton/Skill/Dash"),
    ("buttonjump", "PlayButton/Skill/Up"),
    ("buttonfi", "PlayButton/Skill/Fi"),
    ("buttonfi2", "PlayButton/Skill/Fi2"),
    ("buttontrans", "PlayButton/Trans"),
    ("buttoncheck", "PlayButton/Skill/Check"),
]
# The top row: caption, Buttons operation.
ACTIONS = [("Save", "Save"), ("Load", "Load"), ("Default", "LoadDefault"), ("Reset", "Reset"), ("Back", "loadbutt")]
BACKDROP = ["bg_truc_0_sky", "bg_truc_1_mountains", "bg_truc_2_far_bamboo", "bg_truc_3_mid_bamboo",
            "bg_truc_5_mist", "bg_truc_4_near_bamboo"]


def draggable_controls(hud):
    """The level's PlayButton tree with only the eight controls, each draggable and inert."""
    play = copy.deepcopy(next(c for c in hud["children"] if c["name"] == "PlayButton"))
    wanted = {path.split("/", 1)[1] for _, path in CONTROLS}

    def prune(node, prefix):
        kept = []
        for child in node.get("children", []):
            path = f"{prefix}{child['name']}"
            if path in wanted:
                child["components"] = [c for c in child["components"] if c["type"] != "TouchControl"]
                child["components"].append({"type": "DragUI"})
                child["children"] = [g for g in child.get("children", []) if g["name"] != "CoolDown"]
                kept.append(child)
            elif any(w.startswith(path + "/") for w in wanted):
                prune(child, path + "/")
                kept.append(child)
        node["children"] = kept

    prune(play, "")
    play["components"] = [c for c in play["components"] if c["type"] == "RectTransform"]
    return play


def top_row():
    width, gap = 190, 16
    start = -(len(ACTIONS) - 1) * (width + gap) / 2
    row = [button(name, name, (start + i * (width + gap), 0), (width, 64),
                  [{"target": EDITOR, "method": op}], "#c0392bff" if name != "Reset" else "#6d214fff")
           for i, (name, op) in enumerate(ACTIONS)]
    return obj("Menu", [rect((0.5, 1), (0, -140), (1100, 80))], row)


def backdrop():
    layers = [obj(name, [{"type": "SpriteRenderer", "fields": {"sprite": f"level/truc/{name}", "sortingOrder": i - 20}}])
              for i, name in enumerate(BACKDROP)]
    hero = obj("Hero", [{"type": "SpriteRenderer", "fields": {"sprite": "hero/hero_idle_0", "sortingOrder": -5}}])
    hero["position"] = [0, -2.75]
    return {"name": "Backdrop", "children": layers + [hero]}


def scene():
    with open(os.path.join(CONTENT, "prefabs", "HudCanvas.json"), encoding="utf-8") as f:
        hud = json.load(f)
    canvas = {"name": "Canvas", "components": copy.deepcopy(hud["components"]), "children": [
        label("Title", "Buttons Editor", (0, -50), (800, 70), 46, TITLE_FONT, "#f7d794", anchor=(0.5, 1)),
        label("Hint", "Drag the buttons where your fingers want them, then Save", (0, -92), (1000, 36), 24,
              BUTTON_FONT, "#ffffff", anchor=(0.5, 1)),
        top_row(),
        draggable_controls(hud),
    ]}
    fix_paths(canvas, "")
    editor = {"name": EDITOR, "components": [{"type": "Buttons", "fields": {
        field: f"Canvas/{path}" for field, path in CONTROLS}}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "fields": {"orthographicSize": 3.6, "backgroundColor": "#231d49"}}]}
    return {"objects": [camera, backdrop(), canvas, editor]}


def main():
    path = os.path.join(CONTENT, "scenes", "ButtonsEditor.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
