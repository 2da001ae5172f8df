#!/usr/bin/env python3
"""Writes the boss fight's content: the arena prefab (content/prefabs/OrochiArena.json) and its
animators (content/animators/orochi.json, orochi_soul.json, orochi_story.json, dark_marker.json,
dark_pillar.json).

The arena prefab holds everything of the fight, so that its references stay inside one file: the
boss `Orochi` (whose point is 1 unit above his soles), his spirit `Soul`, the dark blast's carrier
`DarkOrb` with its `Trail`, the blast's ground `Marker` with the `Golem` flame column and the
`Rocks`, the effects under `Fx`, and the `Hud` canvas with the boss's hit-point bar and the intro
dialogue. Place the prefab at the boss's starting spot on the arena floor; the map links his
borders and summon point (see docs/levels.md, Boss1).

The dialogue's lines are written in English with the exact wording the level's translation table
keys on. Run: python3 tools/ui/boss_content.py
"""
import json
import os

from hud_content import image, label, obj, rect

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
A = "OrochiArena"


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def node(name, components=(), children=(), position=None, active=True, tag=None, layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if position:
        o["position"] = list(position)
    if not active:
        o["active"] = False
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def burst(count, life, speed, size, colour, fade_to, sprite="fx/particle_dot", gravity=0.0, shape=None, order=14,
          rotation=None):
    f = dict(looping=False, playOnAwake=False, duration=1, emissionRate=0, bursts=[[0, count]],
             startLifetime=list(life), startSpeed=list(speed), startSize=list(size), startColor=colour,
             gravityModifier=gravity, simulationSpace="world", sprite=sprite, sortingOrder=order,
             colorOverLifetime=[[0, "#ffffffff"], [1, fade_to]],
             shape=shape or {"type": "circle", "radius": 0.4})
    if rotation is not None:
        f["startRotation"] = rotation
    return comp("ParticleSystem", **f)


def boss():
    return node("Orochi", tag="Enemy", layer=20, position=(0, 1.0), components=[
        comp("Rigidbody2D", mass=20, gravityScale=2, constraints=4),
        comp("BoxCollider2D", size=[1.3, 2.6], offset=[0, 0.3], friction=0),
        comp("OrochiBoss",
             EnemyDead=True, hp=20, speed=1.5, speedFollow=3.2, watchDistance=12, layer=257,
             attackDistance=[3.0, 6.0, 14.0, 14.0], attackingTime=[1.4, 1.6, 1.2, 4.6],
             force=9, gocBan=50, ExplorRadius=2.2, timeWait=5, lobHeight=4, floorHeight=1,
             startPoint=f"{A}/Orochi/startPoint", anim=f"{A}/Orochi/MySpriteOBJ", MySpriteOBJ=f"{A}/Orochi/MySpriteOBJ",
             jumpDir=f"{A}/Orochi/JumpDir",
             ChemFxObj=f"{A}/Fx/Slash", ChemFx1=f"{A}/Fx/Slash/Right", ChemFx2=f"{A}/Fx/Slash/Left",
             RoiFx=f"{A}/Fx/Landing", TeleOut=f"{A}/Fx/TeleOut", TeleIn=f"{A}/Fx/TeleIn",
             explBlack=f"{A}/Fx/DarkBurst", trainBlack=f"{A}/DarkOrb/Trail", bl=f"{A}/DarkOrb",
             skillEff=f"{A}/Marker", golemCol=f"{A}/Marker/Golem", rockCol=f"{A}/Marker/Rocks",
             skill1=f"{A}/Orochi/Slash",
             skill1Clip=["enemies/orochi_slash_0", "enemies/orochi_slash_1", "enemies/orochi_slash_2"],
             skill2nhay=f"{A}/Orochi/Leap", skill2td=f"{A}/Orochi/Land", skill3out=f"{A}/Orochi/Teleport",
             soul=f"{A}/Soul", SummonPoint=f"{A}/SummonPoint", hpOrochiFill=f"{A}/Hud/BossBar/Fill",
             HpImage=[f"{A}/Hud/BossBar"], storyAnimationUI=f"{A}/Hud/Story"),
    ], children=[
        node("MySpriteOBJ", position=(0, 0.8), components=[
            comp("SpriteRenderer", sprite="enemies/orochi_idle_0", sortingOrder=18),
            comp("Animator", controller="orochi"),
            comp("OrochiAnimation", mainScript=f"{A}/Orochi"),
            comp("AudioSource", volume=0.9, playOnAwake=False),
        ]),
        node("startPoint", position=(0, 0.1)),
        node("JumpDir"),
        node("Slash", components=[comp("AudioSource", clip="enemies/orochi_slash_0", playOnAwake=False)]),
        node("Leap", components=[comp("AudioSource", clip="enemies/orochi_leap", playOnAwake=False)]),
        node("Land", components=[comp("AudioSource", clip="enemies/orochi_land", playOnAwake=False)]),
        node("Teleport", components=[comp("AudioSource", clip="enemies/orochi_teleport", playOnAwake=False)]),
    ])


def spirit():
    return node("Soul", position=(4, 3), components=[
        comp("Rigidbody2D", bodyType=1),
        comp("CircleCollider2D", isTrigger=True, radius=0.5),
        comp("OrochiSoul", speed=2.2, timeToRespaw=6, hp=3, eff=f"{A}/Soul/Eff", boss=f"{A}/Orochi"),
    ], children=[
        node("HitBox", tag="Enemy", layer=20, components=[comp("CircleCollider2D", radius=0.45), comp("EnemyHitBox")]),
        node("Eff", components=[
            comp("SpriteRenderer", sprite="enemies/orochi_soul_0", sortingOrder=17),
            comp("Animator", controller="orochi_soul"),
            comp("ParticleSystem", startLifetime=[0.4, 0.7], startSpeed=[0.1, 0.4], startSize=[0.15, 0.35],
                 emissionRate=18, startColor="#b45cffcc", simulationSpace="world", sprite="fx/particle_dot",
                 sortingOrder=16, colorOverLifetime=[[0, "#ffffffff"], [1, "#5a1e9800"]],
                 shape={"type": "circle", "radius": 0.3}),
        ]),
    ])


def dark_blast():
    orb = node("DarkOrb", position=(0, 2), children=[
        node("Trail", components=[
            comp("ParticleSystem", looping=True, playOnAwake=False, startLifetime=[0.25, 0.45], startSpeed=[0, 0.3],
                 startSize=[0.5, 0.9], emissionRate=50, startColor="#ffffffff", simulationSpace="world",
                 sprite="fx/dark_orb_0", sortingOrder=19, colorOverLifetime=[[0, "#ffffffff"], [1, "#5a1e9800"]],
                 sizeOverLifetime=[1, 0.3], shape={"type": "circle", "radius": 0.1}),
        ]),
    ])
    marker = node("Marker", active=False, components=[
        comp("SpriteRenderer", sprite="fx/dark_marker_0", sortingOrder=1),
        comp("Animator", controller="dark_marker"),
    ], children=[
        node("Golem", tag="TrapLua", layer=19, position=(0, 2.0), active=False, components=[
            comp("BoxCollider2D", isTrigger=True, size=[1.1, 3.8]),
            comp("SpriteRenderer", sprite="fx/dark_pillar_0", sortingOrder=19),
            comp("Animator", controller="dark_pillar"),
            comp("AudioSource", clip="enemies/orochi_dark_fire", playOnAwake=True),
        ]),
        node("Rocks", tag="Trap2", layer=19, position=(0, 1.0), active=False, components=[
            comp("BoxCollider2D", isTrigger=True, size=[2.6, 1.3], offset=[0, -0.3]),
            comp("SpriteRenderer", sprite="fx/dark_rocks", sortingOrder=19),
            comp("AudioSource", clip="enemies/orochi_rocks", playOnAwake=True),
        ]),
    ])
    return orb, marker


def effects():
    return node("Fx", children=[
        node("Slash", children=[
            node("Right", position=(1.3, 0.3), components=[
                burst(1, (0.22, 0.22), (0, 0), (2.6, 2.6), "#e9d6ffff", "#b45cff00", "fx/orochi_slash", order=21,
                      shape={"type": "circle", "radius": 0.01})]),
            node("Left", position=(-1.3, 0.3), components=[
                burst(1, (0.22, 0.22), (0, 0), (2.6, 2.6), "#e9d6ffff", "#b45cff00", "fx/orochi_slash", order=21,
                      shape={"type": "circle", "radius": 0.01}, rotation=[180, 180])]),
        ]),
        node("Landing", components=[burst(26, (0.4, 0.8), (2, 6), (0.3, 0.7), "#d9c3b3ff", "#5a1e9800", "fx/dust_puff",
                                          gravity=0.3, shape={"type": "circle", "radius": 0.8})]),
        node("TeleOut", components=[burst(40, (0.4, 0.9), (1, 3.5), (0.2, 0.5), "#9a4ad8ff", "#2a0e3a00", gravity=-0.2,
                                          shape={"type": "box", "box": [1.2, 2.6]})]),
        node("TeleIn", components=[burst(40, (0.4, 0.9), (0.5, 2), (0.2, 0.5), "#e6c2ffff", "#5a1e9800", gravity=-0.3,
                                         shape={"type": "box", "box": [1.2, 2.6]})]),
        node("DarkBurst", components=[burst(50, (0.5, 1.0), (2, 6), (0.25, 0.6), "#2a0e3aff", "#b45cff00",
                                            shape={"type": "circle", "radius": 0.6})]),
    ])


def dialogue_line(name, speaker_right, text):
    portrait = "ui/portrait_oruku" if speaker_right else "ui/portrait_orochi"
    who = "ORUKU" if speaker_right else "OROCHI"
    px = 420 if speaker_right else -420
    return obj(name, [rect((0.5, 0), (0, 150), (1100, 220))], [
        obj("Portrait", [rect((0.5, 0.5), (px, 60), (200, 200)), image(portrait, raycast=False)]),
        label("Name", who, (-px * 0.55, 70), (300, 40), 30, "Fighting Spirit 2", "#7a141c"),
        label("Line", text, (0, -10), (760, 110), 32, "Sickamore", "#2a1a22"),
    ], active=False)


# The intro dialogue, in order: (the hero speaks, line). Each line shows for LINE seconds.
LINES = [
    (False, "So the prison could not hold you, Oruku."),
    (True, "Where is my wife, Orochi?"),
    (False, "Fujin took her far beyond your reach. This mountain will be your grave!"),
    (True, "Then I will climb over yours."),
]
LINE = 2.6


def hud():
    bar = obj("BossBar", [rect((0.5, 1), (0, -150), (640, 72))], [
        obj("Frame", [rect(stretch=True), image("ui/boss_bar_frame", raycast=False)]),
        obj("Fill", [rect((0, 0.5), (370, 0), (500, 32)),
                     image("ui/boss_bar_fill", raycast=False, type="Filled", fillMethod="Horizontal", fillOrigin=0,
                           fillAmount=1)]),
        label("Name", "OROCHI", (-140, 50), (240, 36), 26, "Fighting Spirit 2", "#f7d794"),
    ], active=False)
    lines = [dialogue_line(f"Line{i}", right, s) for i, (right, s) in enumerate(LINES)]
    story = obj("Story", [rect(stretch=True), {"type": "Animator", "fields": {"controller": "orochi_story"}},
                          comp("ChatStory", orochi=f"{A}/Orochi")], [
        obj("Dim", [rect(stretch=True), image(color="#0a0710a0", raycast=False)], active=False),
        obj("Panel", [rect((0.5, 0), (0, 150), (1100, 220)), image("ui/story_panel", raycast=False)], active=False),
    ] + lines)
    # Switched on by the arena's boss checkpoint (its `mauBoss`).
    return node("Hud", active=False, components=[comp("Canvas", sortingOrder=12)], children=[bar, story])


def arena():
    orb, marker = dark_blast()
    return {"name": A, "components": [],
            "children": [boss(), spirit(), node("SummonPoint", position=(4, 3.5)), orb, marker, effects(), hud()]}


def aura():
    """Dark embers rising over the arena floor once the hero reaches it (a boss checkpoint's
    `bossPlatform`): a box 26 units wide centred on its point, placed on the floor."""
    return {"name": "BossAura", "components": [
        comp("ParticleSystem", startLifetime=[1.5, 3.0], startSpeed=[0.3, 0.9], startSize=[0.06, 0.16],
             emissionRate=24, startColor="#b45cffcc", gravityModifier=-0.05, simulationSpace="world",
             sprite="fx/particle_dot", sortingOrder=15, colorOverLifetime=[[0, "#ffffffff"], [1, "#ff5a3a00"]],
             shape={"type": "box", "box": [26, 0.4]})]}


# -- animators ------------------------------------------------------------------------------------------------
def frames(clip, n):
    return [f"enemies/orochi_{clip}_{i}" for i in range(n)]


def orochi_animator():
    clips = {
        "idle": {"frames": frames("idle", 2), "frameRate": 3},
        "walk": {"frames": frames("walk", 4), "frameRate": 6},
        "chase": {"frames": frames("chase", 4), "frameRate": 10},
        "slash": {"frames": frames("slash", 4), "frameRate": 10, "loop": False,
                  "events": [{"time": 0.1, "call": "ChemFx"}, {"time": 0.2, "call": "Xien"}]},
        "leap": {"frames": frames("leap", 3), "frameRate": 10, "loop": False, "length": 1.0,
                 "events": [{"time": 0.7, "call": "Roi"}]},
        "summon": {"frames": frames("summon", 3), "frameRate": 5, "loop": False, "length": 0.8,
                   "events": [{"time": 0.0, "call": "PlayOneShot", "string": "enemies/orochi_summon"},
                              {"time": 0.6, "call": "GoiQuai"}]},
        "die": {"frames": frames("die", 4), "frameRate": 5, "loop": False,
                "events": [{"time": 0.0, "call": "PlayOneShot", "string": "enemies/orochi_die"}]},
    }
    states = [{"name": n, "clip": c} for n, c in (("Dormant", "idle"), ("Walk", "walk"), ("Chase", "chase"),
                                                  ("Slash", "slash"), ("Leap", "leap"), ("Summon", "summon"),
                                                  ("Idle", "idle"), ("Dead", "die"))]
    t = [
        {"from": "Any State", "to": "Dead", "conditions": [["Die", "If"]]},
        {"from": "Any State", "to": "Slash", "conditions": [["Attack", "If"], ["AttackStyle", "Equals", 0]],
         "canTransitionToSelf": True},
        {"from": "Any State", "to": "Leap", "conditions": [["Attack", "If"], ["AttackStyle", "Equals", 1]],
         "canTransitionToSelf": True},
        {"from": "Any State", "to": "Summon", "conditions": [["Summon", "If"]], "canTransitionToSelf": True},
        {"from": "Dormant", "to": "Walk", "conditions": [["Active", "If"]]},
        {"from": "Walk", "to": "Chase", "conditions": [["Follow", "If"]]},
        {"from": "Chase", "to": "Walk", "conditions": [["Follow", "IfNot"]]},
        {"from": "Slash", "to": "Idle", "exitTime": 1.0},
        {"from": "Leap", "to": "Idle", "exitTime": 1.0},
        {"from": "Summon", "to": "Idle", "exitTime": 1.0},
        {"from": "Idle", "to": "Chase", "exitTime": 1.0, "conditions": [["Follow", "If"]]},
        {"from": "Idle", "to": "Walk", "exitTime": 1.0, "conditions": [["Follow", "IfNot"]]},
    ]
    return {"parameters": {"Active": "bool", "Follow": "bool", "AttackStyle": "int", "Attack": "trigger",
                           "Summon": "trigger", "Die": "trigger"},
            "clips": clips, "states": states, "defaultState": "Dormant", "transitions": t}


def loop_animator(sprites, rate):
    return {"clips": {"loop": {"frames": sprites, "frameRate": rate}}, "states": [{"name": "Loop", "clip": "loop"}]}


def story_animator():
    end = LINE * len(LINES) + 0.4
    tracks = [{"object": "Dim", "keys": [[0, True]]}, {"object": "Panel", "keys": [[0, True]]}]
    for i in range(len(LINES)):
        tracks.append({"object": f"Line{i}", "keys": [[0.2 + LINE * i, True], [0.2 + LINE * (i + 1), False]]})
    return {"parameters": {"Action": "trigger"},
            "clips": {"dialogue": {"length": end, "loop": False, "tracks": tracks,
                                   "events": [{"time": end, "call": "Chien"}]}},
            "states": [{"name": "Hidden"}, {"name": "Dialogue", "clip": "dialogue"}, {"name": "Done"}],
            "defaultState": "Hidden",
            "transitions": [{"from": "Hidden", "to": "Dialogue", "conditions": [["Action", "If"]]},
                            {"from": "Dialogue", "to": "Done", "exitTime": 1.0}]}


def write(path, doc):
    full = os.path.join(CONTENT, path)
    text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
    if os.path.exists(full) and open(full, encoding="utf-8").read() == text:
        return
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    write("prefabs/OrochiArena.json", arena())
    write("prefabs/BossAura.json", aura())
    write("animators/orochi.json", orochi_animator())
    write("animators/orochi_soul.json", loop_animator([f"enemies/orochi_soul_{i}" for i in range(3)], 8))
    write("animators/orochi_story.json", story_animator())
    write("animators/dark_marker.json", loop_animator(["fx/dark_marker_0", "fx/dark_marker_1"], 6))
    write("animators/dark_pillar.json", loop_animator(["fx/dark_pillar_0", "fx/dark_pillar_1"], 10))


if __name__ == "__main__":
    main()
