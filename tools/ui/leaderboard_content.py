#!/usr/bin/env python3
"""Writes the best-time board panel (content/prefabs/LeaderboardPanel.json).

The panel is a full-screen child of a menu canvas, hidden until the level board opens it (its
leaderboard button shows the panel and sends "LevelSellected" with the level's name). It carries its
own leaderboard client and score table. The panel's controller is `Leader` on the root; buttons call
it by operation name. Layout in canvas pixels at the 1280 x 720 reference resolution. The fixed texts
are the English keys of the main menu's translation table ("Leader Board", "My Time:", "Submit"...),
so the menu's language pass translates them; the failure message and Retry are chosen by `Leader`.
Run: python3 tools/ui/leaderboard_content.py
"""
import json
import os

from hud_content import BUTTON_FONT, CONTENT, TITLE_FONT, fix_paths, image, label, obj, rect, text

ROOT_NAME = "LeaderboardPanel"
BOX = (960, 660)
ROW_HEIGHT = 36
# The levels the category list offers: chapter, level count.
CHAPTERS = [("Truc", 15), ("Rung", 15), ("Nui", 15)]
RETRY_TEXTS = ["Retry", "Повторить", "Erneut versuchen"]
FAILED_TEXTS = [
    "The leaderboard cannot be reached.\nCheck the connection and try again.",
    "Таблица рекордов недоступна.\nПроверьте подключение и попробуйте снова.",
    "Die Bestenliste ist nicht erreichbar.\nPrüfe die Verbindung und versuche es erneut.",
]


def path(*parts):
    return "/".join((ROOT_NAME, "Box") + parts)


def leader_call(method):
    return [{"target": ROOT_NAME, "method": method}]


def button(name, caption, pos, size, on_click, color="#c0392bff", font_size=30):
    return obj(name, [rect((0.5, 0.5), pos, size), image("ui/button_round", color),
                      {"type": "Button", "fields": {"targetGraphic": f"@{name}", "onClick": on_click}}],
               [label("Label", caption, (0, 0), size, font_size)])


def categories():
    levels, captions = [], []
    for n, (chapter, count) in enumerate(CHAPTERS, 1):
        for i in range(1, count + 1):
            levels.append(f"{chapter}{i}")
            captions.append(f"Chapter {n} - Level {i}")
    levels.append("Boss1")
    captions.append("Boss")
    return levels, captions


def row_template():
    """One list row: the display name on the left, the time on the right."""
    return obj("Row", [rect((0.5, 1), (0, 0), (820, ROW_HEIGHT - 4), (0.5, 1)), image(color="#2a2238e0", raycast=False)], [
        obj("Username", [rect((0, 0.5), (230, 0), (420, ROW_HEIGHT - 4)), text("", 26, None, "#ffffff", "MiddleLeft")]),
        obj("Kills", [rect((1, 0.5), (-110, 0), (200, ROW_HEIGHT - 4)), text("", 26, None, "#f7d794", "MiddleRight")]),
    ], active=False)


def input_field():
    name_path = path("Entry", "Name")
    return obj("Name", [rect((0.5, 0.5), (-40, 0), (360, 56)), image(color="#ffffffe0"),
                        {"type": "InputField", "fields": {"characterLimit": 20, "targetGraphic": name_path,
                                                          "textComponent": f"{name_path}/Text",
                                                          "placeholder": f"{name_path}/Placeholder"}}], [
        obj("Placeholder", [rect((0.5, 0.5), (0, 0), (330, 50)), text("Enter your name (UNIQUE)", 24, None, "#00000080", "MiddleLeft")]),
        obj("Text", [rect((0.5, 0.5), (0, 0), (330, 50)), text("", 26, None, "#171220", "MiddleLeft")]),
    ])


def panel():
    levels, captions = categories()
    w, h = BOX
    top = h / 2
    box_children = [
        obj("Title", [rect((0.5, 0.5), (-200, top - 50), (480, 70)), text("Leader Board", 42, TITLE_FONT, "#f7d794")]),
        label("CategoryCaption", "Select a category", (200, top - 14), (300, 26), 20, None, "#ffffffc0"),
        obj("Category", [rect((0.5, 0.5), (200, top - 54), (300, 48)), image(color="#2a2238ff"),
                         {"type": "Dropdown", "fields": {"options": captions, "captionText": path("Category", "Label"),
                                                         "onValueChanged": leader_call("CategorySellected")}}],
            [label("Label", captions[0], (0, 0), (280, 48), 24, None)]),
        button("Back", "Back", (w / 2 - 65, top - 54), (110, 48), [{"target": ROOT_NAME, "method": "SetActive", "arg": False}],
               color="#2a2238ff", font_size=26),
        obj("Mine", [rect((0.5, 0.5), (0, top - 120), (820, 50))], [
            label("Caption", "My Time:", (-250, 0), (300, 50), 28, BUTTON_FONT, "#ffffff", align="MiddleLeft"),
            label("MyScore", "00:00.00", (150, 0), (300, 50), 32, None, "#f7d794", align="MiddleRight"),
        ]),
        obj("Entry", [rect((0.5, 0.5), (0, top - 190), (820, 60))], [
            input_field(),
            button("Submit", "Submit", (270, 0), (200, 56), leader_call("SubmitScore")),
        ]),
        obj("List", [rect((0.5, 0.5), (0, -105), (860, 11 * ROW_HEIGHT + 24)), image(color="#171220c0", raycast=False)], [
            obj("Header", [rect((0.5, 1), (0, -8), (820, ROW_HEIGHT - 4), (0.5, 1))], [
                obj("Username", [rect((0, 0.5), (230, 0), (420, ROW_HEIGHT - 4)), text("Username", 22, BUTTON_FONT, "#ffffffa0", "MiddleLeft")]),
                obj("Time", [rect((1, 0.5), (-110, 0), (200, ROW_HEIGHT - 4)), text("Time", 22, BUTTON_FONT, "#ffffffa0", "MiddleRight")]),
            ]),
            obj("Rows", [rect((0.5, 1), (0, -10 - ROW_HEIGHT), (820, 10 * ROW_HEIGHT), (0.5, 1)),
                         {"type": "PlayerScoreList", "fields": {"playerScoreEntryPrefab": path("Templates", "Row"),
                                                                "scoreManager": f"{ROOT_NAME}/ScoreManager",
                                                                "rowSpacing": ROW_HEIGHT}}]),
        ]),
        label("Loading", "Loading...", (0, -105), (600, 60), 34, BUTTON_FONT, "#ffffff"),
        obj("Failed", [rect((0.5, 0.5), (0, -105), (820, 300))], [
            label("Message", FAILED_TEXTS[0], (0, 50), (800, 120), 28, None, "#ffffff"),
            button("Retry", RETRY_TEXTS[0], (0, -70), (260, 60), leader_call("Retry")),
        ], active=False),
        obj("Templates", [rect((0.5, 0.5), (0, 0), (0, 0))], [row_template()], active=False),
    ]
    leader = {"type": "Leader", "fields": {
        "lvname": "Truc1",
        "tt": path("Title"),
        "canvas": path("List"),
        "username": path("Entry", "Name"),
        "Loading": path("Loading"),
        "MyScore": path("Mine", "MyScore"),
        "scoreManager": f"{ROOT_NAME}/ScoreManager",
        "LeaderBoard": ROOT_NAME,
        "Failed": path("Failed"),
        "FailedText": path("Failed", "Message"),
        "failedTexts": FAILED_TEXTS,
        "RetryLabel": path("Failed", "Retry", "Label"),
        "retryTexts": RETRY_TEXTS,
        "categories": levels,
        "category": path("Category"),
    }}
    root = obj(ROOT_NAME, [rect(stretch=True), image(color="#000000a0"), leader], [
        obj("Box", [rect((0.5, 0.5), (0, 0), BOX), image("ui/menu/panel")], box_children),
        obj("ScoreManager", [{"type": "ScoreManager"}]),
        obj("LeaderboardClient", [{"type": "LeaderboardClient"}]),
    ], active=False)
    fix_paths(root, "")
    best_fit(root)
    return root


def best_fit(o):
    """Every text shrinks to fit its box (never above its authored size), in every language."""
    for c in o.get("components", []):
        if c["type"] == "Text":
            f = c["fields"]
            f.update({"resizeTextForBestFit": True, "resizeTextMinSize": 10, "resizeTextMaxSize": f["fontSize"]})
    for ch in o.get("children", []):
        best_fit(ch)


def main():
    out = os.path.join(CONTENT, "prefabs", f"{ROOT_NAME}.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(panel(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
