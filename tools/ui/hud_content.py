#!/usr/bin/env python3
"""Writes the level HUD canvas (content/prefabs/HudCanvas.json), the pop-up pool prefab
(content/prefabs/HudPopups.json), the black fader's animator (content/animators/black_fader.json)
and the finish board's animator (content/animators/finish_board.json).

The panels' buttons call the level hub (the object "MainEventLog") by operation name.

Layout in canvas pixels at the 1280 x 720 reference resolution, origin bottom-left. Panel labels are
written in English with the exact wording the level's translation table keys on.
Run: python3 tools/ui/hud_content.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

TITLE_FONT = "Fighting Spirit 2"
BUTTON_FONT = "Sickamore"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform",
            "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
                       "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def image(sprite=None, color=None, raycast=True, **extra):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(s, size=28, font=None, color="#ffffff", align="MiddleCenter"):
    # Best fit up to the authored size: a translation longer than the English shrinks to its box.
    f = {"text": s, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "resizeTextForBestFit": True, "resizeTextMinSize": min(10, size), "resizeTextMaxSize": size}
    if font:
        f["font"] = font
    return {"type": "Text", "fields": f}


def obj(name, comps, children=None, active=True):
    o = {"name": name, "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def label(name, s, pos, size, font_size=28, font=BUTTON_FONT, color="#ffffff", anchor=(0.5, 0.5), align="MiddleCenter"):
    return obj(name, [rect(anchor, pos, size), text(s, font_size, font, color, align)])


def button(name, caption, pos, size=(240, 64), on_click=None, color="#c0392bff"):
    fields = {"targetGraphic": f"@{name}"}  # patched to the full path below
    if on_click:
        fields["onClick"] = on_click
    return obj(name, [rect((0.5, 0.5), pos, size), image("ui/button_round", color), {"type": "Button", "fields": fields}],
               [label("Label", caption, (0, 0), size, 30)])


def panel(name, title, box, children, active=False):
    """A full-screen dimmer with a centred box, a title and its widgets."""
    content = [label("Title", title, (0, box[1] / 2 - 50), (box[0] - 40, 70), 44, TITLE_FONT, "#f7d794")] + children
    return obj(name, [rect(stretch=True), image(color="#000000a0")],
               [obj("Box", [rect((0.5, 0.5), (0, 0), box), image(color="#1e1b2ef0")], content)], active)


def fix_paths(o, path):
    """Turns "@Name" button target graphics into full paths of the button object."""
    here = f"{path}/{o['name']}" if path else o["name"]
    for c in o.get("components", []):
        f = c.get("fields", {})
        if isinstance(f.get("targetGraphic"), str) and f["targetGraphic"].startswith("@"):
            f["targetGraphic"] = here
    for ch in o.get("children", []):
        fix_paths(ch, here)


HUB = "MainEventLog"


def hub(method):
    """A button binding that calls an operation of the level hub."""
    return [{"target": HUB, "method": method}]


def cooldown(name="CoolDown", size=100):
    """A dark radial veil over a skill button: full while the skill recharges."""
    return obj(name, [rect((0.5, 0.5), (0, 0), (size, size)),
                      image("ui/button_round", "#000000a8", False, type="Filled", fillMethod="Radial360",
                            fillOrigin=2, fillAmount=0)])


def hud_counters():
    def counter(name, sprite, text_name, value, x, y=-44):
        return obj(name, [rect((0, 1), (x, y), (150, 56))],
                   [obj("Icon", [rect((0, 0.5), (24, 0), (48, 48)), image(sprite, raycast=False)]),
                    label(text_name, value, (40, 0), (100, 56), 32, None, "#ffffff", (0.5, 0.5), "MiddleLeft")])

    health = obj("HealthAnchor", [rect((0, 1), (390, -50), (0, 0))], [
        obj("HealthFrame", [rect((0.5, 0.5), (-174, -13.25), (336, 38)), image("ui/health_bar_frame", raycast=False)], [
            obj("HealthBar", [rect((0.5, 0.5), (0, 0), (320, 26)),
                              {"type": "Slider", "fields": {"minValue": 0, "maxValue": 100, "value": 100,
                                                            "interactable": False,
                                                            "fillRect": "Canvas/HUD/HealthAnchor/HealthFrame/HealthBar/Fill"}}],
                [obj("Fill", [rect(stretch=True), image("ui/health_bar_fill", raycast=False)])]),
        ]),
    ])
    return obj("HUD", [rect(stretch=True)], [
        health,
        counter("Lives", "props/life_icon", "Life_bar", "x  3", 110, -100),
        counter("Coins", "props/coin", "CoinText", "0", 470),
        counter("Diamonds", "props/diamond", "DMText", "0", 640),
        counter("Scrolls", "props/scroll", "ScrollText", "x 0", 810),
        obj("PauseButton", [rect((1, 1), (-60, -50), (80, 80)), image("ui/button_round", "#1e1b2ed0"),
                            {"type": "Button", "fields": {"targetGraphic": "@PauseButton", "onClick": hub("Pause")}}],
            [label("Label", "II", (0, 0), (80, 80), 36, None)]),
        obj("DamageImage", [rect(stretch=True), image(color="#ff000000", raycast=False)]),
    ])


def panels():
    C = "Canvas"
    return [
        panel("PauseCanvas", "Pause", (520, 460), [
            button("Resume", "resume", (0, 80), on_click=hub("Resume")),
            button("Restart", "restart", (0, 0), on_click=hub("Restart")),
            button("Settings", "settings", (0, -80), on_click=hub("Setting")),
            button("Home", "home", (0, -160), on_click=hub("BackToMain")),
        ]),
        panel("SettingCanvas", "settings", (620, 440), [
            label("VolumeLabel", "master volume", (-150, 60), (260, 50), 30),
            obj("AudioSlider", [rect((0.5, 0.5), (120, 60), (260, 30)), image(color="#ffffff40"),
                                {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 1,
                                                              "onValueChanged": hub("AudioChange"),
                                                              "fillRect": f"{C}/SettingCanvas/Box/AudioSlider/Fill",
                                                              "handleRect": f"{C}/SettingCanvas/Box/AudioSlider/Handle"}}],
                [obj("Fill", [rect(stretch=True), image(color="#f7d794ff", raycast=False)]),
                 obj("Handle", [rect((1, 0.5), (0, 0), (34, 44)), image("ui/button_round", raycast=False)])]),
            label("MusicLabel", "background music", (-150, -30), (260, 50), 30),
            button("MusicButton", "On", (120, -30), (160, 56), hub("MusicOnOff")),
            # Back to the game; this is also where the chosen volume is kept.
            button("Ok", "ok", (0, -140), (200, 60), hub("Resume")),
        ]),
        panel("HoiSinhCanvas", "Get more l", (640, 400), [
            label("TitleEnd", "ives", (168, 150), (120, 70), 44, TITLE_FONT, "#f7d794"),
            label("mangchet", "You have died 9999 times", (0, 60), (560, 50), 30),
            button("WatchAds", "Watch ads", (0, -30), on_click=hub("liveVideo")),
            button("Revive", "3000", (0, -110), on_click=hub("live3000")),
            # Declining leads to the game-over board.
            button("NoThanks", "X", (280, 160), (64, 64), hub("nothanks")),
        ]),
        panel("NoMoneyCanvas", "Not enough gold", (520, 300), [
            button("Ok", "ok", (0, -70), (200, 60), hub("BackToRebornBoard")),
        ]),
        panel("NoVideosCanvas", "video not available", (560, 300), [
            button("Ok", "ok", (0, -70), (200, 60), hub("BackToRebornBoard")),
        ]),
        panel("GameOverCamvas", "game over", (520, 360), [
            button("Restart", "restart", (0, 0), on_click=hub("RestartNoAd2")),
            button("MainMenu", "Main menu", (0, -90), on_click=hub("BackToMainNoAds")),
        ]),
    ]


def end_panels():
    """The finish board and the loading panel, drawn over the black fader that darkens the level."""
    board = panel("FinishCavas", "level completed", (600, 400), [
        button("NextLevel", "next level", (0, 40), on_click=hub("NextLevel")),
        button("Restart", "restart", (0, -40), on_click=hub("Restart")),
        button("Home", "home", (0, -120), on_click=hub("BackToMainNoAds2")),
    ])
    board["components"].append({"type": "Animator", "fields": {"controller": "finish_board"}})
    return [board,
            obj("LoadingPanel", [rect(stretch=True), image(color="#000000ff")],
                [label("Label", "loading...", (0, 0), (400, 80), 40, TITLE_FONT)], active=False)]


def skill_veils(play):
    """Adds the cooldown veils to the skill buttons and the disguise and checkpoint indicators."""
    def find(o, path):
        for part in path.split("/"):
            o = next(c for c in o["children"] if c["name"] == part)
        return o

    sizes = {"Skill/Dash": 130, "Skill/Fi": 120, "Skill/Fi2": 120, "Skill/Check": 110, "Trans": 110}
    for path, size in sizes.items():
        b = find(play, path)
        b["children"] = [c for c in b.get("children", []) if c["name"] != "CoolDown"] + [cooldown(size=size)]
    play["children"] = [c for c in play["children"] if c["name"] not in ("Trans2", "CheckGauge")]
    play["children"].append(obj("Trans2", [rect((1, 0), (-440, 220), (110, 110)), image("ui/button_round", "#6c5ce7d0", False)],
                                [obj("Icon", [rect((0.5, 0.5), (0, 0), (66, 66)), image("ui/icon_disguise", raycast=False)]),
                                 cooldown(size=110)], active=False))
    gauge = lambda n, color, fill: obj(n, [rect((0.5, 0.5), (0, 0), (240, 18)),
                                          image(color=color, raycast=False, type="Filled", fillMethod="Horizontal",
                                                fillOrigin=0, fillAmount=fill)])
    play["children"].append(obj("CheckGauge", [rect((0.5, 0), (0, 200), (240, 18))], [
        gauge("Border", "#00000090", 1), gauge("Fill1", "#f7d794ff", 0), gauge("Fill2", "#e17055ff", 0)]))


def fader():
    return obj("BlackScene", [rect(stretch=True), image(color="#000000ff", raycast=False),
                              {"type": "Animator", "fields": {"controller": "black_fader"}},
                              {"type": "BlackScreen"}])


def build_canvas():
    path = os.path.join(CONTENT, "prefabs", "HudCanvas.json")
    with open(path, encoding="utf-8") as f:
        canvas = json.load(f)
    play = next(c for c in canvas["children"] if c["name"] == "PlayButton")
    skill_veils(play)
    keep = [play]
    canvas["children"] = [hud_counters()] + keep + panels() + [fader()] + end_panels()
    fix_paths(canvas, "")
    return path, canvas


def popup(name):
    return {"name": name, "active": False, "components": [
        {"type": "TextMesh", "fields": {"text": "+0", "fontSize": 40, "characterSize": 0.012, "font": "Fighting Spirit 2"}},
        {"type": "Rigidbody2D", "fields": {"mass": 10, "useAutoMass": False, "gravityScale": 0.6, "linearDrag": 1}},
        {"type": "Animator", "fields": {"controller": "hud_popup"}},
        {"type": "HUDTextChild", "fields": {"t": f"HudPopups/{name.split('/')[0]}", "anim": f"HudPopups/{name}"}},
    ]}


def build_popups():
    def pool(name, count):
        kids = []
        for i in range(count):
            p = popup(f"{name}{i}")
            p["components"][3]["fields"] = {"t": f"HudPopups/{name}/{name}{i}", "anim": f"HudPopups/{name}/{name}{i}"}
            kids.append(p)
        return {"name": name, "components": [{"type": "HUDText", "fields": {
            "coinHUD": [f"HudPopups/{name}/{k['name']}" for k in kids]}}], "children": kids}
    return {"name": "HudPopups", "children": [pool("HUDOut", 8), pool("HUDCrit", 3)]}


DARKEN = 0.85  # how dark the finished level gets behind its board


def finish_board_animator():
    """Two entrances of the finish board: "Hit" for an ordinary finish (the parts drop in one after
    another), "Hit1" for the gates (the title first, then all the buttons together)."""
    parts = ["Box/Title", "Box/NextLevel", "Box/Restart", "Box/Home"]

    def reveal(times):
        return [{"object": p, "keys": [[0.0, False], [t, True]]} for p, t in zip(parts, times)]

    return {
        "parameters": {"Hit": "trigger", "Hit1": "trigger"},
        "clips": {"enter": {"loop": False, "length": 1.0, "tracks": reveal([0.1, 0.4, 0.55, 0.7])},
                  "enter_gate": {"loop": False, "length": 1.0, "tracks": reveal([0.0, 0.6, 0.6, 0.6])}},
        "states": [{"name": "Idle"}, {"name": "Enter", "clip": "enter"}, {"name": "EnterGate", "clip": "enter_gate"}],
        "defaultState": "Idle",
        "transitions": [{"from": "Any State", "to": "Enter", "conditions": [["Hit", "If"]]},
                        {"from": "Any State", "to": "EnterGate", "conditions": [["Hit1", "If"]]}],
    }


def main():
    path, canvas = build_canvas()
    outputs = {
        path: canvas,
        os.path.join(CONTENT, "prefabs", "HudPopups.json"): build_popups(),
        os.path.join(CONTENT, "animators", "black_fader.json"): {
            # "FadeIn" opens the level from black; "Hit" darkens it at the finish, before the board.
            "parameters": {"FadeIn": "trigger", "Hit": "trigger"},
            "clips": {"fade": {"loop": False, "length": 1.0, "events":
                               [{"time": round(i / 10, 2), "call": "FadeAlpha", "float": round(1 - i / 10, 2)} for i in range(11)]
                               + [{"time": 1.0, "call": "okmen"}]},
                      "darken": {"loop": False, "length": 1.0, "events":
                                 [{"time": round(i / 10, 2), "call": "FadeAlpha", "float": round(DARKEN * i / 10, 2)}
                                  for i in range(11)]}},
            "states": [{"name": "Black"}, {"name": "FadeIn", "clip": "fade"}, {"name": "Darken", "clip": "darken"}],
            "defaultState": "Black",
            "transitions": [{"from": "Any State", "to": "FadeIn", "conditions": [["FadeIn", "If"]]},
                            {"from": "Any State", "to": "Darken", "conditions": [["Hit", "If"]]}],
        },
        os.path.join(CONTENT, "animators", "finish_board.json"): finish_board_animator(),
        os.path.join(CONTENT, "animators", "hud_popup.json"): {
            "parameters": {"Show": "trigger"},
            "clips": {"show": {"loop": False, "length": 1.0}},
            "states": [{"name": "Idle"}, {"name": "Show", "clip": "show"}],
            "defaultState": "Idle",
            "transitions": [{"from": "Any State", "to": "Show", "conditions": [["Show", "If"]]}],
        },
    }
    for p, data in outputs.items():
        with open(p, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
