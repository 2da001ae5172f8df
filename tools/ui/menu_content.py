#!/usr/bin/env python3
"""Writes the menu scenes: the first-start scene (content/scenes/FirstScene.json), the main menu with
the level board, the shops and the upgrade tree (content/scenes/Select.json). The story scenes are
written by tools/ui/story_content.py.

Layout in canvas pixels at the 1280 x 720 reference resolution. Texts are written in English with the
exact wording the main menu's translation table keys on; every label fits its box by best fit (its
authored size is the largest it may take), so that the Russian and German texts fit too.
Prices and item names are the economy described in docs/tuning.md.
Run: python3 tools/ui/menu_content.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hud_content import fix_paths, image, obj, rect  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

FONT = "Sickamore"            # the menus' font; Russian and German swap it for their own
TITLE_FONT = "Fighting Spirit 2"
GOLD = "#f7d794"
PANEL = "#1e1b2ef0"
BUTTON = "#c0392bff"
BUTTON_DARK = "#3d3652ff"
MENU = "Menu"                 # the object with the main-menu controller

# -- the economy ---------------------------------------------------------------------------------------
# Seven nodes per skill, coins and diamonds charged together (docs/tuning.md explains the numbers).
UPGRADE_COINS = [80, 120, 170, 230, 300, 380, 470]
UPGRADE_DIAMONDS = [2, 4, 6, 9, 12, 16, 21]
# (item key, name on the shop, price in coins, special text: not sold for coins)
COSTUMES = [("NINJA1", "NIGHT RAVEN", 0, ""), ("NINJA2", "SILVER SAMURAJ", 1500, ""),
            ("NINJA3", "WITCHER", 2500, ""), ("NINJA4", "MAD HORSE", 4000, ""), ("NINJA5", "FUJIN", 0, "SOON")]
DISGUISES = [("bienhinh_goccay", "BULPY WOOD", 0, ""), ("bienhinh_da", "STONE ARCHER", 600, ""),
             ("bienhinh_thung", "ANCIENT SARCOPHAGUS", 900, ""), ("bienhinh_bui", "GOLDEN WISDOM", 1200, "")]
CHAPTERS = [("Truc", False, "", 0), ("Rung", True, "Truc", 30), ("Nui", True, "Rung", 30)]
SCROLLS_REQUIRED_TEXT = "Required       x30"
NUMBERED_BOARD = "LevelNumbers"     # the board of sprite buttons (tools/ui/numbers_content.py)


# -- widgets -------------------------------------------------------------------------------------------
def text(s, size=28, font=FONT, color="#ffffff", align="MiddleCenter", fit=True, min_size=10):
    f = {"text": s, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if font:
        f["font"] = font
    if fit:
        f.update({"resizeTextForBestFit": True, "resizeTextMinSize": min(min_size, size), "resizeTextMaxSize": size})
    return {"type": "Text", "fields": f}


def label(name, s, pos, size, font_size=28, font=FONT, color="#ffffff", anchor=(0.5, 0.5), align="MiddleCenter",
          active=True):
    return obj(name, [rect(anchor, pos, size), text(s, font_size, font, color, align)], active=active)


def calls(*bindings):
    """Button bindings: (target, method) or (target, method, arg)."""
    out = []
    for b in bindings:
        d = {"target": b[0], "method": b[1]}
        if len(b) > 2:
            d["arg"] = b[2]
        out.append(d)
    return out


def button(name, caption, pos, size=(240, 64), on_click=None, color=BUTTON, font_size=30, sprite="ui/button_round",
           anchor=(0.5, 0.5), children=None, label_name="Label"):
    fields = {"targetGraphic": f"@{name}"}
    if on_click:
        fields["onClick"] = on_click
    kids = []
    if caption is not None:
        kids.append(label(label_name, caption, (0, 0), (size[0] - 16, size[1] - 8), font_size))
    return obj(name, [rect(anchor, pos, size), image(sprite, color), {"type": "Button", "fields": fields}],
               kids + (children or []))


def icon(name, sprite, pos, size, anchor=(0.5, 0.5), active=True, color=None):
    return obj(name, [rect(anchor, pos, size), image(sprite, color, raycast=False)], active=active)


def backdrop(name, sprite, active=True):
    """A picture filling the whole canvas, whatever the window's shape."""
    return obj(name, [rect(stretch=True), image(sprite, raycast=False)], active=active)


def panel(name, title, box, children, active=False, title_size=44):
    """A full-screen dimmer with a framed box, a title and its widgets."""
    kids = []
    if title:
        kids.append(label("Title", title, (0, box[1] / 2 - 48), (box[0] - 80, 64), title_size, TITLE_FONT, GOLD))
    return obj(name, [rect(stretch=True), image(color="#000000a0")],
               [obj("Box", [rect((0.5, 0.5), (0, 0), box), image("ui/menu/panel")], kids + children)], active)


def hide(path):
    return (path, "SetActive", False)


def show(path):
    return (path, "SetActive", True)


def wallet(prefix, x=-180, y=0, anchor=(0.5, 0.5)):
    """A coin and a diamond counter side by side; returns (objects, coin text path, diamond text path)."""
    objs = [obj("Wallet", [rect(anchor, (x, y), (340, 48))], [
        icon("CoinIcon", "props/coin", (-150, 0), (40, 40)),
        label("CoinText", "0", (-70, 0), (120, 44), 30, None, "#ffffff", align="MiddleLeft"),
        icon("DMIcon", "props/diamond", (30, 0), (40, 40)),
        label("DMText", "0", (110, 0), (120, 44), 30, None, "#ffffff", align="MiddleLeft"),
    ])]
    return objs, f"{prefix}/Wallet/CoinText", f"{prefix}/Wallet/DMText"


def audio(name, clip, loop=False, volume=1.0):
    return obj(name, [{"type": "AudioSource", "fields": {"clip": clip, "loop": loop, "playOnAwake": False,
                                                         "volume": volume}}])


def write(name, data):
    path = os.path.join(CONTENT, "scenes", name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def canvas(children, order=0):
    c = obj("Canvas", [{"type": "Canvas", "fields": {"sortingOrder": order}}], children)
    fix_paths(c, "")
    return c


# -- the first-start scene -------------------------------------------------------------------------------
def language_dropdown(path, target):
    return obj("Language", [rect((0.5, 0.5), (0, 0), (280, 56)), image("ui/button_round", BUTTON_DARK),
                            {"type": "Dropdown", "fields": {
                                "options": ["English", "Русский", "Deutsche"],
                                "captionText": f"{path}/Caption", "itemHeight": 48,
                                "onValueChanged": [{"target": target, "method": "OnDropDownChanged"}]}}],
               [label("Caption", "English", (0, 0), (260, 50), 28, None)])


def first_scene():
    lang = language_dropdown("Canvas/Language", "FirstScene")
    lang["components"][0] = rect((0.5, 0.5), (0, -120), (280, 56))
    ui = canvas([
        backdrop("Title", "ui/menu/title"),
        label("GameTitle", "NIGHT RAVEN", (240, 230), (700, 120), 84, TITLE_FONT, GOLD),
        lang,
        button("Play", "PLAY", (0, -230), (300, 84), calls(("FirstScene", "Play")), font_size=44),
    ])
    scene = obj("FirstScene", [{"type": "FirstScene", "fields": {
        "click": "FirstScene/Click", "themeMusic": "FirstScene/Theme", "languageDropdown": "Canvas/Language"}}],
        [audio("Click", "ui/click"), audio("Theme", "music/menu_theme", True, 0.6)])
    return {"objects": [scene, ui]}


# -- the main menu ---------------------------------------------------------------------------------------
BOARD = "Canvas/LevelBoard"
BUTTON_STEP = 100
VISIBLE_LEVELS = 11


def level_button(chapter, n, x):
    name = f"{chapter}{n}"
    path = f"{BOARD}/{chapter}Strip/Row/{name}"
    return obj(name, [rect((0.5, 0.5), (x, 0), (88, 88)), image("ui/menu/level_button"),
                      {"type": "Button", "fields": {"targetGraphic": path, "onClick": calls((path, "Sellect"))}},
                      {"type": "LevelButton", "fields": {
                          "playButton": f"{BOARD}/PlayButton", "BoardButton": f"{BOARD}/LeaderboardButton",
                          "quangSang": f"{path}/Glow", "iconLock": f"{path}/Lock", "mainScript": MENU}}],
               [icon("Glow", "ui/menu/glow", (0, 0), (128, 128), active=False),
                label("Number", str(n), (0, 2), (70, 60), 36, None, "#ffffff"),
                icon("Lock", "ui/menu/lock", (24, -24), (44, 44))])


def strip(chapter, y, required, required_key, required_value):
    base = f"{BOARD}/{chapter}Strip"
    x0 = -560
    buttons = [level_button(chapter, n, x0 + (n - 1) * BUTTON_STEP) for n in range(1, 16)]
    # Strip positions that bring level i into view: the first eleven fit, later ones move the row left.
    targets = [float(-max(0, i - VISIBLE_LEVELS) * BUTTON_STEP) for i in range(1, 16)]
    header = [icon("ScrollIcon", "props/scroll", (-600, 58), (36, 36)),
              label("Total", "0/45", (-520, 58), (110, 36), 26, None, GOLD, align="MiddleLeft")]
    if required:
        header.append(obj("Required", [rect((0.5, 0.5), (-320, 58), (260, 36))], [
            label("Text", SCROLLS_REQUIRED_TEXT, (0, 0), (260, 36), 24, None, "#ff9f7a")]))
    fields = {"content": f"{base}/Row", "bigLevelName": chapter, "scrollTongText": f"{base}/Total",
              "required": required, "requiredKey": required_key, "requiredValue": required_value,
              "firstLevel": f"{base}/Row/{chapter}1", "target": targets}
    if required:
        fields["requiredText"] = f"{base}/Required"
    return obj(f"{chapter}Strip", [rect((0.5, 0.5), (0, y), (1280, 100)), {"type": "MainSlideLevels", "fields": fields}],
               header + [obj("Row", [rect((0.5, 0.5), (0, 0), (1280, 100))], buttons)])


def final_row():
    base = f"{BOARD}/FinalStrip/Row"
    kids = []
    for k, name in enumerate(("Fin1", "Boss1")):
        b = level_button("Final", 1, -560 + k * BUTTON_STEP)
        path = f"{base}/{name}"
        b["name"] = name
        b["components"][2]["fields"]["targetGraphic"] = path
        b["components"][2]["fields"]["onClick"] = calls((path, "Sellect"))
        b["components"][3]["fields"].update({"quangSang": f"{path}/Glow", "iconLock": f"{path}/Lock"})
        b["children"][1] = icon("Number", "ui/menu/node_lit" if k == 0 else "fx/bolt", (0, 2), (56, 56))
        kids.append(b)
    return obj("FinalStrip", [rect((0.5, 0.5), (0, -175), (1280, 100))], [obj("Row", [rect((0.5, 0.5), (0, 0), (1280, 100))], kids)])


def scroll_display(path):
    kids = [icon(f"Scroll{i}", "props/scroll", (-60 + 60 * (i - 1), 0), (52, 52)) for i in (1, 2, 3)]
    return obj("ScrollX3", [rect((0.5, 0.5), (-60, -280), (200, 64)),
                            {"type": "ScrollNumb", "fields": {
                                "scroll1": f"{path}/Scroll1", "scroll2": f"{path}/Scroll2", "scroll3": f"{path}/Scroll3",
                                "colorGray": "#55526a", "colorBright": "#ffffff"}}], kids, active=False)


def level_board():
    objs, coin, dm = wallet(BOARD, -420, 320)
    strips = [strip(c, y, r, k, v) for (c, r, k, v), y in zip(CHAPTERS, (205, 60, -85))]
    play = button("PlayButton", "Play", (200, -280), (220, 72), calls((f"{BOARD}/PlayButton", "PlayLevelSellected")),
                  font_size=36)
    play["active"] = False
    play["components"].append({"type": "PlayButton", "fields": {"ScrollX3": f"{BOARD}/ScrollX3", "Loadding": "Canvas/Loading"}})
    board = button("LeaderboardButton", "Leader Board", (440, -280), (220, 72),
                   calls((f"{BOARD}/LeaderboardButton", "BoardLevelSellected")), color=BUTTON_DARK, font_size=28)
    board["active"] = False
    board["components"].append({"type": "PlayButton", "fields": {"ScrollX3": f"{BOARD}/ScrollX3",
                                                                  "Loadding": "Canvas/LeaderboardPanel"}})
    tools = [
        button("Dojo", "DOJO", (-520, -280), (180, 72), calls(show("Canvas/Catalo"), hide(BOARD)), font_size=32),
        button("Gift", "Free Gold and Diamonds", (-310, -280), (210, 72), calls((MENU, "ShowGiftAd")), color=BUTTON_DARK,
               font_size=20),
        button("Video", None, (-70, 320), (64, 64), calls((MENU, "ShowRewardAd")), color=BUTTON_DARK,
               children=[icon("Icon", "ui/menu/icon_video", (0, 0), (40, 40))]),
        button("NumbersButton", None, (500, 320), (72, 72), calls((MENU, "lvLoad", NUMBERED_BOARD)), color=BUTTON_DARK,
               children=[icon("Icon", "ui/menu/icon_board", (0, 0), (48, 48))]),
        button("SettingsButton", None, (590, 320), (72, 72), calls(show("Canvas/Settings"), hide(BOARD)),
               color=BUTTON_DARK, children=[icon("Icon", "ui/menu/icon_gear", (0, 0), (48, 48))]),
    ]
    fields = {"coinText": coin, "dmText": dm, "playButton": f"{BOARD}/PlayButton", "Board": f"{BOARD}/LeaderboardButton",
              "ScrollX3": f"{BOARD}/ScrollX3"}
    for name in ("truc", "rung", "nui", "fin", "boss"):
        fields[name] = f"Canvas/Backgrounds/{name}"
    return obj("LevelBoard", [rect(stretch=True), {"type": "LevelChoiseCanvas", "fields": fields}],
               objs + strips + [final_row(), scroll_display(f"{BOARD}/ScrollX3"), play, board] + tools)


def back_button(panel_path, to=BOARD, pos=(-470, -250)):
    return button("Back", "Back", pos, (180, 60), calls(hide(panel_path), show(to)), color=BUTTON_DARK, font_size=28)


def catalogue():
    p = "Canvas/Catalo"
    return panel("Catalo", "Select a category", (900, 560), [
        button("Costumes", "COSTUME SHOP", (-260, 40), (240, 90), calls(show("Canvas/Shop1"), hide(p)), font_size=26),
        button("Statues", "STATUE SHOP", (0, 40), (240, 90), calls(show("Canvas/Shop2"), hide(p)), font_size=26),
        button("Upgrades", "UPGRADE", (260, 40), (240, 90), calls(show("Canvas/Upgrade"), hide(p)), font_size=26),
        label("Hint", "Here you can purchase items and upgrade your abilities", (0, -90), (760, 60), 26),
        back_button(p, pos=(-300, -210)),
    ])


def shop(name, title, entries, shop_type, entry_type, confirm_type, sprite_of):
    p = f"Canvas/{name}"
    box = f"{p}/Box"
    objs, coin, dm = wallet(box, -200, 230)
    items = []
    for k, (key, shown, price, special) in enumerate(entries):
        e = f"{box}/List/{key}"
        price_label = [icon("Coin", "props/coin", (-40, 0), (30, 30)),
                       label("Price", str(price), (20, 0), (90, 34), 26, None, GOLD, align="MiddleLeft")]
        if special:
            price_label = [label("Price", special, (0, 0), (150, 34), 24, None, GOLD)]
        items.append(obj(key, [rect((0.5, 0.5), (-440 + 220 * k, 20), (200, 300)), image(color="#2a2238e0"),
                               {"type": "Button", "fields": {"targetGraphic": e, "onClick": calls((e, "Sellect"))}},
                               {"type": entry_type, "fields": {
                                   "choiseButton": f"{box}/Confirm", "quangSang": f"{e}/Glow", "tPrice": f"{e}/TPrice",
                                   "tBuyed": f"{e}/TBuyed", "tInUse": f"{e}/TInUse", "itemName": key, "price": price,
                                   "priceText": f"{e}/TPrice/Price", "specChar": special}}], [
            icon("Glow", "ui/menu/glow", (0, 20), (220, 220), active=False),
            icon("Picture", sprite_of(key), (0, 30), (150, 150)),
            label("Name", shown, (0, 110), (184, 48), 22),
            obj("TPrice", [rect((0.5, 0.5), (0, -110), (184, 40))], price_label),
            label("TBuyed", "PURCHASED", (0, -110), (184, 40), 24, None, "#9be29b", active=False),
            label("TInUse", "IN USE", (0, -110), (184, 40), 24, None, GOLD, active=False),
        ]))
    confirm = button("Confirm", "BUY", (300, -230), (220, 64), calls((f"{box}/Confirm", "ClickOk")), font_size=30,
                     label_name="Caption")
    confirm["active"] = False
    confirm["components"].append({"type": confirm_type, "fields": {
        "item": [f"{box}/List/{key}" for key, *_ in entries], "TextBtn": f"{box}/Confirm/Caption", "coinText": coin,
        "gold": GOLD, "red": "#ff6b5a", "gray": "#8a8798", "main": MENU, "shopCanvas": p}})
    panel_obj = panel(name, title, (1160, 620), objs + [
        obj("List", [rect((0.5, 0.5), (0, 0), (1160, 320))], items), confirm,
        back_button(p, "Canvas/Catalo", (-420, -232))])
    panel_obj["components"].append({"type": shop_type, "fields": {
        "coinText": coin, "dmText": dm, "content": f"{box}/List", "choiseBtn": f"{box}/Confirm", "beginvalue": 600}})
    return panel_obj


SKILLS = [
    ("Dash", "DASHATTACK", "StarTreeDash", "ui/icon_dash",
     "Dashing forward gives Oruku massive damage to enemies, while he becomes invulnerable to their attacks."),
    ("Fi", "SHURIKENS", "StarTreeFi", "ui/icon_shuriken",
     "Most basic weapon of Oruku. Upgrading raises the power of the shurikens."),
    ("HP", "MEDITATION", "StarTreeHP", "props/life_icon", "Increase Oruku's life. Also lengthens the shield."),
    ("Trans", "DISGUISE", "StarTreeTrans", "ui/icon_disguise",
     "Oruku is able to disguise himself as an object and stay unseen by enemies for a short time."),
]


def skill_panel(key, title, component, sprite, description, active):
    base = f"Canvas/Upgrade/Box/{key}"
    nodes = []
    for i in range(1, 8):
        n = f"{base}/Nodes/Node{i}"
        nodes.append(obj(f"Node{i}", [rect((0.5, 0.5), (-420 + 140 * (i - 1), 0), (100, 100)), image("ui/menu/node"),
                                      {"type": "Button", "fields": {"targetGraphic": n,
                                                                    "onClick": [{"target": base, "method": "Sellect", "arg": i}]}}], [
            icon("Light", "ui/menu/node_lit", (0, 0), (100, 100), active=False),
            icon("Marker", "ui/menu/glow", (0, 0), (140, 140), active=False),
            icon("Icon", sprite, (0, 0), (56, 56)),
            label("Number", str(i), (34, -34), (30, 30), 22, None, GOLD),
        ]))
    kids = [label("About", description, (0, 150), (1000, 60), 22),
            obj("Nodes", [rect((0.5, 0.5), (0, 40), (1000, 110))], nodes),
            label("Info", "Cooldown -1s", (-180, -75), (600, 44), 24, None, "#ffffff"),
            icon("PriceCoinIcon", "props/coin", (190, -75), (32, 32)),
            label("CoinPrice", "0", (250, -75), (90, 40), 26, None, GOLD, align="MiddleLeft"),
            icon("PriceDMIcon", "props/diamond", (320, -75), (32, 32)),
            label("DMPrice", "0", (380, -75), (80, 40), 26, None, GOLD, align="MiddleLeft"),
            button("UpgradeButton", "UPGRADE", (300, -160), (240, 64), [{"target": base, "method": "UpgrageIt"}],
                   font_size=30)]
    fields = {"v": [f"{base}/Nodes/Node{i}/Marker" for i in range(1, 8)],
              "br": [f"{base}/Nodes/Node{i}/Light" for i in range(1, 8)],
              "coinPrice": UPGRADE_COINS, "dmPrice": UPGRADE_DIAMONDS,
              "Sang": GOLD, "Toi": "#8a8798", "KoDuCoin": "#ff6b5a",
              "coinPriceText": f"{base}/CoinPrice", "dmPriceText": f"{base}/DMPrice", "infoText": f"{base}/Info",
              "upgrageText": f"{base}/UpgradeButton/Label",
              "coinText": "Canvas/Upgrade/Box/Wallet/CoinText", "dmText": "Canvas/Upgrade/Box/Wallet/DMText", "main": MENU}
    if key == "Dash":
        kids.append(obj("Shield", [rect((0.5, 0.5), (460, 110), (90, 90)), image("fx/shield_ring", raycast=False)], [
            icon("Trap", "ui/icon_dash", (0, 0), (48, 48))], active=False))
        kids.append(label("Warning", "BEAR TRAPS DISABLE DASHING SKILLS", (-160, -160), (560, 40), 22, None, "#ff9f7a"))
        fields["shield"] = f"{base}/Shield"
    return obj(key, [rect((0.5, 0.5), (0, -40), (1160, 420)), {"type": component, "fields": fields}], kids, active=active)


def upgrade_tree():
    p = "Canvas/Upgrade"
    box = f"{p}/Box"
    objs, coin, dm = wallet(box, -200, 250)
    tabs = []
    for k, (key, title, *_rest) in enumerate(SKILLS):
        others = [f"{box}/{o[0]}" for o in SKILLS if o[0] != key]
        t = f"{box}/Tabs/{key}Tab"
        tabs.append(obj(f"{key}Tab", [rect((0.5, 0.5), (-390 + 260 * k, 0), (240, 60)), image("ui/button_round", BUTTON_DARK),
                                      {"type": "Button", "fields": {"targetGraphic": t,
                                                                    "onClick": [{"target": t, "method": "HireAndShow"}]}},
                                      {"type": "MainBtn", "fields": {"ShowItem": [f"{box}/{key}"], "HireItems": others}}],
                        [label("Label", title, (0, 0), (224, 52), 26)]))
    panels = [skill_panel(*s, active=(k == 0)) for k, s in enumerate(SKILLS)]
    p_obj = panel("Upgrade", None, (1200, 660), objs + [obj("Tabs", [rect((0.5, 0.5), (0, 180), (1100, 70))], tabs)] + panels
                  + [back_button(p, "Canvas/Catalo", (-430, -262))])
    p_obj["components"].append({"type": "UpgrageCanvas"})
    return p_obj


def settings():
    p = "Canvas/Settings"
    box = f"{p}/Box"
    return panel("Settings", None, (760, 620), [
        icon("Gear", "ui/menu/icon_gear", (0, 250), (64, 64)),
        button("Music", "Music : On", (-180, 160), (320, 64), calls((MENU, "MusicOnOff")), color=BUTTON_DARK, font_size=28),
        button("GodMode", "God Mode : Off", (180, 160), (320, 64), calls((MENU, "GodModeOnOff")), color=BUTTON_DARK,
               font_size=28),
        button("Ads", "Ads : On", (-180, 70), (320, 64), calls((MENU, "AdsOnOff")), color=BUTTON_DARK, font_size=28),
        dict(language_dropdown(f"{box}/Language", MENU), components=[
            rect((0.5, 0.5), (180, 70), (320, 64)), image("ui/button_round", BUTTON_DARK),
            {"type": "Dropdown", "fields": {"options": ["English", "Русский", "Deutsche"], "captionText": f"{box}/Language/Caption",
                                            "itemHeight": 48, "onValueChanged": [{"target": MENU, "method": "OnDropDownChanged"}]}}]),
        button("Editor", "Buttons Editor", (-180, -20), (320, 64), calls((MENU, "loadbutt")), color=BUTTON_DARK, font_size=28),
        button("Rate", "Rate us", (180, -20), (320, 64), calls(show("Canvas/RatePanel"), hide(p)), color=BUTTON_DARK,
               font_size=28),
        button("Policy", "Privacy Policy", (-180, -110), (320, 64), calls((MENU, "Policy")), color=BUTTON_DARK, font_size=28),
        button("Quit", "Quit game", (180, -110), (320, 64), calls(show("Canvas/QuitPrompt")), color=BUTTON_DARK, font_size=28),
        back_button(p, pos=(0, -220)),
    ])


def notices():
    return [
        panel("RatePanel", "Please rate us", (760, 420), [
            button("Ok", "ok let's go!", (0, 30), (300, 70), calls((MENU, "RateOK")), font_size=30),
            button("No", "No!", (-170, -90), (240, 64), calls((MENU, "RateNo")), color=BUTTON_DARK, font_size=28),
            button("Later", "later", (170, -90), (240, 64), calls((MENU, "RateLater")), color=BUTTON_DARK, font_size=28),
        ], title_size=64),
        # The best-time board: its own prefab (tools/ui/leaderboard_content.py), opened by the
        # level board's leaderboard button.
        {"prefab": "LeaderboardPanel", "name": "LeaderboardPanel"},
        panel("Guide", None, (700, 360), [
            label("Text", "Here you can purchase items and upgrade your abilities", (0, 60), (600, 120), 30),
            button("Ok", "OK", (0, -100), (200, 64), calls(hide("Canvas/Guide")), font_size=30),
        ]),
        panel("AddCoin", None, (560, 360), [
            icon("CoinIcon", "props/coin", (-120, 60), (64, 64)),
            label("Coins", "+1000", (-20, 60), (140, 60), 36, None, GOLD, align="MiddleLeft"),
            icon("DMIcon", "props/diamond", (-120, -20), (64, 64)),
            label("Diamonds", "+100", (-20, -20), (140, 60), 36, None, GOLD, align="MiddleLeft"),
            button("Ok", "OK", (0, -120), (200, 64), calls(hide("Canvas/AddCoin")), font_size=30),
        ]),
        panel("NoVideos", "video not available", (560, 300), [
            button("Ok", "OK", (0, -70), (200, 64), calls(hide("Canvas/NoVideos")), font_size=30),
        ], title_size=36),
        panel("QuitPrompt", "Quit game", (560, 300), [
            button("Ok", "OK", (-130, -60), (200, 64), calls((MENU, "QuitGame")), font_size=30),
            button("Back", "Back", (130, -60), (200, 64), calls(hide("Canvas/QuitPrompt")), color=BUTTON_DARK, font_size=28),
        ]),
        obj("Loading", [rect(stretch=True), image(color="#000000ff")],
            [label("Label", "Loading...", (0, 0), (400, 80), 40, TITLE_FONT)], active=False),
    ]


def select_scene():
    backgrounds = obj("Backgrounds", [rect(stretch=True)],
                      [backdrop(n, f"ui/menu/board_{n}", active=(n == "truc"))
                       for n in ("truc", "rung", "nui", "fin", "boss")])
    ui = canvas([backgrounds, level_board(), catalogue(),
                 shop("Shop1", "COSTUME SHOP", COSTUMES, "ShopCanvas2", "ItemScript2", "ChoiseBtn2",
                      lambda k: f"ui/menu/costume_{k}"),
                 shop("Shop2", "STATUE SHOP", DISGUISES, "ShopCanvas", "ItemScript", "ChoiseBtn", lambda k: k),
                 upgrade_tree(), settings()] + notices())
    sounds = [audio("Theme", "music/menu_theme", True, 0.6), audio("ClickLevel", "ui/level_select"),
              audio("ClickLevelFalse", "ui/refuse"), audio("ClickPlay", "ui/play"), audio("ClickNomal", "ui/click"),
              audio("ClickBuy", "ui/buy"), audio("ClickWin", "ui/win")]
    menu = obj(MENU, [{"type": "mainlv", "fields": {
        "Catalo": "Canvas/Catalo", "Upgrade": "Canvas/Upgrade", "Shop1": "Canvas/Shop1", "Shop2": "Canvas/Shop2",
        "RatePanel": "Canvas/RatePanel", "Settings": "Canvas/Settings", "LeaderBoard": "Canvas/LeaderboardPanel",
        "levelChoise": BOARD, "loading": "Canvas/Loading",
        "clickLevel": f"{MENU}/ClickLevel", "clickLevelFalse": f"{MENU}/ClickLevelFalse", "clickPlay": f"{MENU}/ClickPlay",
        "clickNomal": f"{MENU}/ClickNomal", "clickBuy": f"{MENU}/ClickBuy", "clickWin": f"{MENU}/ClickWin",
        "themeMusic": f"{MENU}/Theme", "hd": "Canvas/Guide", "addcoin": "Canvas/AddCoin", "videosHas": 3,
        "coinText": f"{BOARD}/Wallet/CoinText", "dmText": f"{BOARD}/Wallet/DMText",
        "musiconoff": "Canvas/Settings/Box/Music/Label", "godmodeonoff": "Canvas/Settings/Box/GodMode/Label",
        "adsonoff": "Canvas/Settings/Box/Ads/Label", "noVideos": "Canvas/NoVideos",
        "notices": ["Canvas/Guide", "Canvas/AddCoin", "Canvas/NoVideos", "Canvas/QuitPrompt"],
        "languageDropdown": "Canvas/Settings/Box/Language",
        "storePage": "market://details?id=com.nightraven.game",
        "privacyPolicy": "https://nightraven.game/privacy"}}], sounds)
    return {"objects": [menu, ui]}


def main():
    write("FirstScene.json", first_scene())
    write("Select.json", select_scene())


if __name__ == "__main__":
    main()
