#!/usr/bin/env python3
"""Checks the generated sprites in content/sprites without rasterising them.

Usage: python3 tools/art/check.py [--dir DIR]

- every generated file exists and matches what the generator produces now (nothing stale);
- every SVG is well-formed XML with an <svg> root of the expected pixel size;
- only elements and paint that the game's SVG loader (nanosvg in SDL_image) understands are used;
- the tileset description agrees with the tileset image.
Prints one line per problem and exits 1 if there is any.
"""

import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import generate  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "defs", "g", "path", "circle", "ellipse", "rect", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}

SIZES = [
    (r"hero/hero_\w+_\d+", (200, 200)), (r"hero/costume/NINJA\d/hero_\w+_\d+", (200, 200)),
    (r"hero/ragdoll_head", (72, 72)), (r"hero/ragdoll_torso", (64, 80)), (r"hero/ragdoll_arm", (40, 80)),
    (r"hero/ragdoll_leg", (56, 96)), (r"fx/flame", (48, 64)), (r"fx/bolt", (48, 48)),
    (r"fx/shuriken", (64, 64)), (r"fx/shield_ring", (220, 220)), (r"fx/dust_puff", (96, 64)),
    (r"fx/spark", (64, 64)), (r"fx/particle_dot", (32, 32)), (r"fx/trail_wisp", (96, 32)),
    (r"level/truc/tiles_truc", (800, 400)), (r"level/truc/bg_truc_\d_\w+", (2560, 720)),
    (r"level/rung/tiles_rung", (800, 400)), (r"level/rung/bg_rung_\d_\w+", (2560, 720)),
    (r"level/nui/tiles_nui", (800, 400)), (r"level/nui/bg_nui_\d_\w+", (2560, 720)),
    (r"fx/snowflake", (32, 32)), (r"fx/snow_clump", (48, 48)), (r"fx/leaf", (48, 24)), (r"props/prayer_wheel", (120, 120)),
    (r"props/pinwheel", (100, 100)), (r"props/pinwheel_post", (20, 160)), (r"props/lantern", (80, 140)),
    (r"props/moving_platform", (300, 60)), (r"props/black_hole(_swirl)?", (300, 300)),
    (r"props/cellar_door_\d", (120, 200)), (r"props/checkpoint_flag_\d", (120, 240)),
    (r"props/finish_gate", (300, 400)), (r"props/spikes", (200, 60)),
    (r"props/checkpoint_lantern_\d", (100, 130)), (r"props/checkpoint_marker_\d", (80, 146)),
    (r"props/portal_arch", (300, 400)), (r"props/portal_swirl_\d", (220, 300)), (r"fx/lightning_\d", (120, 400)),
    (r"props/boss_gate(_door_\d)?", (200, 400)), (r"props/finish_stone", (120, 160)),
    (r"props/killzone_marker", (100, 100)),
    (r"props/(life_icon|coin|diamond|scroll)", (64, 64)),
    (r"props/check_sigil", (96, 96)),
    (r"enemies/linh_[a-z]+_[a-z]+_\d", (200, 200)),
    (r"props/(coin_spin|diamond|scroll|coin_bag|shuriken_bundle)_\d", (64, 64)),
    (r"props/(coin_big|coin_bag_big)_\d", (80, 80)), (r"props/(shield_orb|soul)_\d", (72, 72)),
    (r"props/bomb_\d", (48, 48)), (r"props/barrel", (100, 100)), (r"props/jar", (90, 100)),
    (r"fx/(splinter_wood|shard_porcelain)", (24, 24)),
    (r"bienhinh_[a-z]+", (120, 120)),
    (r"enemies/dragon_\w+_\d", (240, 160)), (r"enemies/(caster|gunman|archer)_\w+", (160, 200)),
    (r"enemies/arrow", (96, 24)), (r"enemies/swarm_\d", (160, 160)), (r"enemies/beetle_\d", (160, 100)),
    (r"enemies/fireball_\d", (96, 64)), (r"enemies/flier_a_\w+", (120, 120)), (r"enemies/flier_b_\w+", (100, 100)),
    (r"enemies/flier_boss_\w+", (200, 200)), (r"enemies/carrier_\d", (160, 120)), (r"enemies/health_orb(_\d)?", (64, 64)),
    (r"enemies/leaper_\d", (160, 120)), (r"enemies/leaper_landing", (120, 40)),
    (r"enemies/chimera_body", (200, 110)), (r"enemies/chimera_head\w*", (110, 90)), (r"enemies/chimera_leg", (40, 80)),
    (r"enemies/chimera_tail", (120, 60)), (r"enemies/chimera_wing", (140, 100)),
    (r"ui/health_bar_frame", (420, 48)), (r"ui/health_bar_fill", (400, 32)), (r"ui/button_round", (160, 160)),
    (r"ui/icon_\w+", (96, 96)), (r"ui/indicator_(ring|fill)", (160, 160)),
    (r"ui/check_gauge_frame", (260, 34)), (r"ui/check_gauge_fill", (240, 18)),
    (r"fx/bat", (64, 40)),
    # traps.py
    (r"props/grenade", (48, 48)), (r"props/bear_trap_\d", (120, 60)), (r"props/cage_plate_\d", (120, 30)),
    (r"props/cage", (160, 200)), (r"props/cage_guard_\d", (160, 200)), (r"props/storm_cloud_\d", (300, 160)),
    (r"fx/arc_bolt_\d", (400, 80)), (r"props/lightning_rod_\d", (80, 300)), (r"props/spike_plate_\d", (120, 80)),
    (r"props/trip_wire", (100, 200)), (r"props/boulder", (120, 120)), (r"props/saw_blade_\d", (140, 140)),
    (r"props/fire_shrine_\d", (160, 120)), (r"props/fire_vent_\d", (120, 40)), (r"props/poison_column", (100, 220)),
    (r"fx/poison_stream", (160, 160)), (r"fx/poison_overflow", (140, 220)), (r"props/poison_sprayer_\d", (100, 100)),
    (r"props/sinking_ground", (300, 60)), (r"props/scarecrow", (200, 240)),
    (r"props/scarecrow_heads_(plain|pumpkin)", (200, 100)), (r"props/orb_shrine", (100, 160)),
    (r"ui/menu/(title|board_\w+)", (1280, 720)), (r"ui/menu/costume_\w+", (200, 200)),
    (r"ui/menu/(lock)", (64, 64)), (r"ui/menu/glow", (160, 160)),
    (r"ui/menu/(level_button|node|node_lit)", (120, 120)), (r"ui/menu/panel", (400, 300)),
    (r"ui/menu/stars_\d", (120, 48)),
    (r"ui/menu/icon_\w+", (96, 96)), (r"ui/story/(open|end)_\d(_hero)?", (1280, 720)), (r"ui/guide_board_\d", (240, 180)),
    # orochi.py and summit.py: the boss fight and its arena
    (r"enemies/orochi_(idle|walk|chase|slash|leap|summon|die)_\d", (400, 400)), (r"enemies/orochi_soul_\d", (160, 160)),
    (r"fx/orochi_slash", (240, 160)), (r"fx/dark_orb_\d", (96, 96)), (r"fx/dark_marker_\d", (300, 80)),
    (r"fx/dark_pillar_\d", (160, 400)), (r"fx/dark_rocks", (300, 200)),
    (r"ui/boss_bar_frame", (640, 72)), (r"ui/boss_bar_fill", (500, 32)), (r"ui/story_panel", (1100, 220)),
    (r"ui/portrait_(orochi|oruku)", (200, 200)),
    (r"level/summit/tiles_summit", (800, 400)), (r"level/summit/bg_summit_\d_\w+", (2560, 720)),
]


def expected_size(name):
    for pattern, size in SIZES:
        if re.fullmatch(pattern, name):
            return size
    return None


def check_svg(name, path, problems):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        problems.append(f"{path}: not well-formed XML: {e}")
        return
    if root.tag != NS + "svg":
        problems.append(f"{path}: root element is {root.tag}, expected svg")
        return
    size = (int(root.get("width", "0")), int(root.get("height", "0")))
    want = expected_size(name)
    if want is None:
        problems.append(f"{path}: no expected size is known for sprite {name}")
    elif size != want:
        problems.append(f"{path}: size {size[0]}x{size[1]}, expected {want[0]}x{want[1]}")
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append(f"{path}: element <{tag}> is not supported by the game's SVG loader")
        for k, v in el.attrib.items():
            if "rgba(" in v or "style" == k:
                problems.append(f"{path}: <{tag}> uses {k}={v!r}, which the loader ignores")
            for ref in re.findall(r"url\(#([^)]+)\)", v):
                if ref not in ids:
                    problems.append(f"{path}: <{tag}> refers to missing paint server #{ref}")
        d = el.get("d")
        if d and re.search(r"\d[eE][-+]?\d", d):
            problems.append(f"{path}: path data uses exponent notation")


def check_tileset(folder, problems):
    path = os.path.join(folder, "level", "truc", "tiles_truc.json")
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        problems.append(f"{path}: cannot be read as JSON: {e}")
        return
    if doc.get("columns", 0) * doc.get("tileWidth", 0) != 800 or doc.get("tileHeight", 0) * 4 != 400:
        problems.append(f"{path}: grid does not match the 800x400 tileset image")
    names = doc.get("names", {})
    if sorted(int(k) for k in names) != list(range(doc.get("tileCount", -1))):
        problems.append(f"{path}: names must cover ids 0..tileCount-1")
    if len(set(names.values())) != len(names):
        problems.append(f"{path}: tile names are not unique")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dir", default=os.path.join(generate.ROOT, "content", "sprites"))
    args = ap.parse_args()
    problems = []
    count = 0
    for name, item in generate.all_sprites():
        is_svg = hasattr(item, "text")
        path = os.path.join(args.dir, name + ".svg" if is_svg else name)
        text = item.text() if is_svg else item
        count += 1
        if not os.path.exists(path):
            problems.append(f"{path}: missing; run python3 tools/art/generate.py")
            continue
        with open(path, "rb") as f:
            if f.read() != text.encode("utf-8"):
                problems.append(f"{path}: differs from the generator's output; run python3 tools/art/generate.py")
        if is_svg:
            check_svg(name, path, problems)
    check_tileset(args.dir, problems)
    for p in problems:
        print(p)
    print(f"{count} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
