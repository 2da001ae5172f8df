#!/usr/bin/env python3
"""Writes the two story scenes, the opening "cot1" and the ending "cotend" (content/scenes/), and
their animators (content/animators/story_opening.json, story_ending.json).

Each scene is a sequence of illustrated panels (tools/art/story.py draws them) with a caption
under each. A panel's `StoryPanel` fades it in, drifts and slowly zooms its picture; the scene's
animator switches the panels and captions on and off in turn and sends the story's events:
- opening: `FinishStoryAnimation` at the end (the skip button, shown after 5 s by
  `ScriptSkipAnim`, does the same sooner); both go on to the main menu;
- ending: `ChangeTheme` when the boss's spirit rises and `ChangeTheme2` at Oruku's vow change the
  tune; the last panel holds the two buttons (`BackToMain`, `ResetAllLevels`) for CREDITS_HOLD
  seconds, and leaving that state (`endstory`) returns to the main menu by itself.

The captions are written in English with the exact phrases the scenes' translation tables key on.
Run: python3 tools/ui/story_content.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import menu_content as U  # noqa: E402

CONTENT = U.CONTENT
PANEL_SECONDS = 6.0
CREDITS_HOLD = 60.0
# The pictures are a little larger than the screen so that their drift and zoom never show an edge.
PICTURE = (1380, 776)
CAPTION_FONT = "Sickamore"

# (caption, the picture's drift, its zoom from and to, Oruku's own drift over his picture)
OPENING = [
    ("While spending time in prison, Oruku found out that his wife had just been kidnapped.", (-40, 0), 1.0, 1.06,
     (10, 6)),
    ("He decided to break the prison, free his wife and kill Fujin, half man, half god.", (40, 10), 1.06, 1.0,
     (110, 24)),
    ("Oruku, previously fighting for the Samurai but living with the Ninjas, went home to find the truth.",
     (-50, 0), 1.0, 1.04, (150, 0)),
    ("By arriving home, he found...", (30, -10), 1.0, 1.07, (40, 0)),
    ("a message from the kidnapper\nFIND ME", (0, 0), 1.0, 1.1, (0, 0)),
    ("FUJIN!!! Time to kill this bastard...", (0, 20), 1.06, 1.0, (20, 10)),
]

ENDING = [
    ("You took my wife,\nI will take your life", (-30, 0), 1.0, 1.05, (30, 0)),
    ("Do you think it's over. HA-HA-HA-HA!!!\nThe war has only begun, I will take your wife with me...\n"
     "And we will meet again in hell.", (0, 20), 1.0, 1.06, (-30, 0)),
    ("Nooooooo..........", (0, 0), 1.08, 1.0, (0, -14)),
    ("I will find you...", (40, 0), 1.0, 1.05, (-20, 0)),
    ("and this time\nI will surely kill you...", (-30, 0), 1.0, 1.04, (260, 20)),
]


def panel(name, sprite, drift, zoom_from, zoom_to, fade_out, hero_drift):
    layers = [U.obj("Picture", [U.rect((0.5, 0.5), (0, 0), PICTURE), U.image(sprite, raycast=False)])]
    # Oruku on his own layer (when the panel has him) moves over his scene.
    if os.path.exists(os.path.join(CONTENT, "sprites", sprite + "_hero.svg")):
        layers.append(U.obj("Hero", [U.rect((0.5, 0.5), (0, 0), PICTURE), U.image(sprite + "_hero", raycast=False),
                                     {"type": "StoryPanel", "fields": {"fadeIn": 0, "fadeOut": 0,
                                                                       "length": PANEL_SECONDS,
                                                                       "drift": list(hero_drift)}}]))
    return U.obj(name, [U.rect(stretch=True), {"type": "CanvasGroup", "fields": {"blocksRaycasts": False}},
                        {"type": "StoryPanel", "fields": {"fadeIn": 0.9, "fadeOut": fade_out, "length": PANEL_SECONDS,
                                                          "drift": list(drift), "zoomFrom": zoom_from,
                                                          "zoomTo": zoom_to}}],
                 layers, active=False)


def caption(name, line, fade_out):
    band = U.obj("Band", [U.rect((0.5, 0), (0, 90), (1280, 180)), U.image(color="#0d0a16b0", raycast=False)])
    words = U.label("Text", line, (0, 90), (1120, 160), 38, CAPTION_FONT, "#fff4d8", anchor=(0.5, 0))
    return U.obj(name, [U.rect(stretch=True), {"type": "CanvasGroup", "fields": {"blocksRaycasts": False}},
                        {"type": "StoryPanel", "fields": {"fadeIn": 1.2, "fadeOut": fade_out, "length": PANEL_SECONDS}}],
                 [band, words], active=False)


def pages(prefix, lines, hold_last):
    """The panels and captions, and the animator tracks that show page k from k * PANEL_SECONDS."""
    pictures, captions, tracks = [], [], []
    for k, (line, drift, z0, z1, hero_drift) in enumerate(lines):
        last = k == len(lines) - 1
        fade_out = 0.0 if last and hold_last else 0.7
        pictures.append(panel(f"P{k}", f"ui/story/{prefix}_{k}", drift, z0, z1, fade_out, hero_drift))
        captions.append(caption(f"C{k}", line, fade_out))
        keys = [[round(k * PANEL_SECONDS, 2), True]]
        if not (last and hold_last):
            keys.append([round((k + 1) * PANEL_SECONDS, 2), False])
        tracks += [{"object": f"Panels/P{k}", "keys": keys}, {"object": f"Captions/C{k}", "keys": keys}]
    return pictures, captions, tracks


def loading():
    return U.obj("Loading", [U.rect(stretch=True), U.image(color="#000000ff")],
                 [U.label("Label", "loading...", (0, 0), (400, 80), 40, U.TITLE_FONT)], active=False)


def story_root(components, pictures, captions, extra=None):
    return U.obj("Story", [U.rect(stretch=True)] + components,
                 [U.obj("Panels", [U.rect(stretch=True)], pictures),
                  U.obj("Captions", [U.rect(stretch=True)], captions)] + (extra or []))


def opening():
    pictures, captions, tracks = pages("open", OPENING, hold_last=True)
    end = round(len(OPENING) * PANEL_SECONDS + 1.0, 2)
    animator = {
        "clips": {"story": {"loop": False, "length": end, "tracks": tracks,
                            "events": [{"time": end, "call": "FinishStoryAnimation"}]}},
        "states": [{"name": "Story", "clip": "story"}],
    }
    story = story_root([{"type": "Animator", "fields": {"controller": "story_opening"}},
                        {"type": "CotTruyen", "fields": {"loadingPanel": "Canvas/Loading", "themeAudioSource": "Theme"}},
                        {"type": "bbb"}], pictures, captions)
    skip = U.obj("Skip", [U.rect((1, 1), (-150, -60), (220, 70)),
                          {"type": "ScriptSkipAnim", "fields": {"SkipBtn": "Canvas/Skip/Button",
                                                                "loadingPanel": "Canvas/Loading"}}],
                 [U.button("Button", "Skip", (0, 0), (200, 64), U.calls(("Canvas/Skip", "FinishStoryAnimation")),
                           color=U.BUTTON_DARK, font_size=30)])
    ui = U.canvas([story, skip, loading()])
    theme = U.obj("Theme", [{"type": "AudioSource", "fields": {"clip": "music/story_open", "loop": True,
                                                               "playOnAwake": True, "volume": 0.9}}])
    return {"objects": [ui, theme]}, animator


def ending():
    pictures, captions, tracks = pages("end", ENDING, hold_last=True)
    last = len(ENDING) - 1
    story_len = round(last * PANEL_SECONDS, 2)
    # The story plays up to the last page; the last page and its buttons are the "Credits" state.
    story_tracks = []
    for t in tracks:
        keys = [k for k in t["keys"] if k[0] < story_len]
        if keys:
            story_tracks.append({"object": t["object"], "keys": keys})
    shown = [[0.0, True]]
    credits_tracks = [{"object": f"Panels/P{last}", "keys": shown}, {"object": f"Captions/C{last}", "keys": shown},
                      {"object": "Buttons", "keys": [[0.0, False], [2.0, True]]}]
    animator = {
        "clips": {
            "story": {"loop": False, "length": story_len, "tracks": story_tracks,
                      "events": [{"time": PANEL_SECONDS, "call": "ChangeTheme"},
                                 {"time": round(3 * PANEL_SECONDS, 2), "call": "ChangeTheme2"}]},
            "credits": {"loop": False, "length": CREDITS_HOLD, "tracks": credits_tracks},
        },
        "states": [{"name": "Story", "clip": "story"}, {"name": "Credits", "clip": "credits"}, {"name": "Done"}],
        "defaultState": "Story",
        "transitions": [{"from": "Story", "to": "Credits", "exitTime": 1},
                        {"from": "Credits", "to": "Done", "exitTime": 1}],
    }
    buttons = U.obj("Buttons", [U.rect(stretch=True)], [
        U.button("MainMenu", "Main menu", (-170, -40), (300, 72), U.calls(("Canvas/Story", "BackToMain")), font_size=32,
                 anchor=(0.5, 0.5)),
        U.button("Restart", "restart", (170, -40), (300, 72), U.calls(("Canvas/Story", "ResetAllLevels")),
                 color=U.BUTTON_DARK, font_size=32, anchor=(0.5, 0.5)),
    ], active=False)
    story = story_root([{"type": "Animator", "fields": {"controller": "story_ending"}},
                        {"type": "CotTruyenEnd", "fields": {"themeAudioSource": "Theme", "theme2": "music/story_end_1",
                                                            "theme3": "music/story_end_2",
                                                            "loadingPanel": "Canvas/Loading"}},
                        {"type": "endstory", "fields": {"stateName": "Credits"}},
                        {"type": "bbb"}], pictures, captions, [buttons])
    ui = U.canvas([story, loading()])
    theme = U.obj("Theme", [{"type": "AudioSource", "fields": {"clip": "music/story_end_0", "loop": True,
                                                               "playOnAwake": True, "volume": 0.9}}])
    return {"objects": [ui, theme]}, animator


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for scene, anim_name, (data, animator) in (("cot1.json", "story_opening", opening()),
                                               ("cotend.json", "story_ending", ending())):
        U.write(scene, data)
        write_json(os.path.join(CONTENT, "animators", anim_name + ".json"), animator)


if __name__ == "__main__":
    main()
