#!/usr/bin/env python3
"""Writes the page templates of the meta-game (level select, sign-in, spin, skins and themes,
settings and help) into resources/UI, in the game's look: a centred 900 px panel over the
dimming page, a title ribbon, one primary action, a close button at the top right.

    python3 tools/metaart/pages.py [resources]
"""
import json
import math
import os
import sys

NAVY, WHITE, GREEN, ORANGE, RED, GOLD = "#2D3047", "#FFFFFF", "#4CB944", "#FF9F1C", "#E4572E", "#FFC83D"
SLICED = 1


def rect(pos=(0, 0), size=None, anchor=None, pivot=None):
    r = {}
    if anchor == "stretch":
        r["anchorMin"], r["anchorMax"] = [0, 0], [1, 1]
    elif anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor), list(anchor)
    if pivot:
        r["pivot"] = list(pivot)
    if pos != (0, 0):
        r["pos"] = list(pos)
    if size:
        r["size"] = list(size)
    return r


def node(name, r=None, comps=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r:
        n["rect"] = r
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def comp(type_, **props):
    c = {"type": type_}
    if props:
        c["props"] = props
    return c


def image(sprite=None, color=None, sliced=False, raycast=False):
    p = {}
    if sprite:
        p["sprite"] = sprite
    if color:
        p["color"] = color
    if sliced:
        p["type"] = SLICED
    if raycast:
        p["raycastTarget"] = True
    return comp("Image", **p)


def text(value="", size=44, color=NAVY, key=None, align=4):
    out = [comp("Text", text=value, fontSize=size, color=color, alignment=align)]
    if key:
        out.append(comp("TextHelper", Key=key))
    return out


def ref(path, type_):
    return {"$comp": path, "type": type_}


def obj(path):
    return {"$node": path}


def click(target_type, method, target="/"):
    return comp("Button", onClick=[{"target": ref(target, target_type), "method": method}])


def label(name, pos, size, value="", font=44, color=NAVY, key=None, align=4):
    return node(name, rect(pos, size), text(value, font, color, key, align))


def button(name, pos, size, sprite, caption_key, target_type, method, target="/", font=56,
           icon=None, active=True):
    children = [label("Label", (24 if icon else 0, 8), (size[0] - 40, size[1]), "", font, WHITE, caption_key)]
    if icon:
        children.append(node("Icon", rect((-size[0] / 2 + 70, 8), (88, 64)), [image(icon)]))
    return node(name, rect(pos, size), [image(sprite, sliced=True, raycast=True),
                                          click(target_type, method, target)], children, active)


def close_button(target_type, pos=(400, 0)):
    return node("Close", rect(pos, (110, 110)), [image("Atlas/Common#button_close", raycast=True),
                                                 click(target_type, "OnCloseClick")])


def panel(size, title_key, children, close_type, pos=(0, 0)):
    w, h = size
    return [
        node("Shadow", rect((pos[0], pos[1] - 14), (w + 48, h + 48)),
             [image("Atlas/Common#panel_shadow", sliced=True)]),
        node("Panel", rect(pos, size), [image("Atlas/Common#panel", sliced=True, raycast=True)],
             [node("Ribbon", rect((0, h / 2 - 10), (760, 150)), [image("Atlas/Common#ribbon", sliced=True)],
                   [label("Title", (0, 8), (700, 130), "", 72, WHITE, title_key)]),
              close_button(close_type, (w / 2 - 40, h / 2 - 40))] + list(children)),
    ]


def page(name, type_, children, fields=None):
    return node(name, rect(anchor="stretch"), [comp(type_, **(fields or {}))], children)


# ---- level select -------------------------------------------------------------------------

def level_board():
    star_bar = node("Stars", rect((0, 700), (420, 110)), [image("Atlas/Common#button_round", color="#FFFFFF", sliced=True)],
                    [node("Star", rect((-140, 0), (80, 80)), [image("Atlas/Meta#star_gold")]),
                     label("StarText", (40, 0), (300, 100), "0 / 0", 56)])
    list_view = node("List", rect((0, -140), (1000, 1500)),
                     [image(color=[1, 1, 1, 0.35], raycast=True), comp("RectMask2D"),
                      comp("ScrollRect", horizontal=False, vertical=True),
                      comp("SimpleScroller", cellTemplate={"$template": "UI/LevelItem"}, vertical=True,
                           cellSize=[230, 250], spacing=16, crossSpacing=14, cellsPerLine=4,
                           paddingStart=20, paddingEnd=20, paddingCross=19, extraLines=1)],
                     [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0]})])
    return page("LevelBoard", "LevelBoard", [
        node("Background", rect(anchor="stretch"), [image("Theme/i_skin_0")]),
        node("Ribbon", rect((0, 840), (760, 150)), [image("Atlas/Common#ribbon", sliced=True)],
             [label("Title", (0, 8), (700, 130), "", 72, WHITE, "UI_LEVELBOARD_TITLE")]),
        node("Back", rect((-440, 840), (110, 110)), [image("Atlas/Common#button_close", raycast=True),
                                                     click("LevelBoard", "OnBackClick")]),
        star_bar, list_view,
    ], {"levelScroller": ref("List", "SimpleScroller"), "starText": ref("Stars/StarText", "Text")})


def level_item():
    stars = []
    for i, x in enumerate((-62, 0, 62)):
        stars.append(node("Grey%d" % i, rect((x, -98), (56, 56)), [image("Atlas/Meta#star_grey")]))
        stars.append(node("Star%d" % i, rect((x, -98), (56, 56)), [image("Atlas/Meta#star_gold")]))
    fields = {"unlockObj": obj("Unlock"), "lockObj": obj("Lock"), "levelText": ref("Unlock/Level", "Text"),
              "greyStars": [obj("Grey0"), obj("Grey1"), obj("Grey2")],
              "stars": [obj("Star0"), obj("Star1"), obj("Star2")]}
    return node("LevelItem", rect(size=(230, 250)),
                [comp("LevelItem", **fields), image(color=[1, 1, 1, 0], raycast=True), click("LevelItem", "OnClick")],
                [node("Unlock", rect((0, 22), (190, 190)), [image("Atlas/Common#button_round", color="#FF9F1C")],
                      [label("Level", (0, 6), (180, 120), "1", 72, WHITE)]),
                 node("Lock", rect((0, 22), (190, 190)), [image("Atlas/Common#button_round", color="#C9CCD6")],
                      [node("Padlock", rect(size=(64, 80)), [image("Atlas/Common#lock")])], active=False)] + stars)


# ---- sign-in ------------------------------------------------------------------------------

def sign_item(name, pos, size, at, big=False):
    # References are paths from the template's root: `at` is this row's path.
    fields = {"coinObj": obj(at + "/Coin"), "tickObj": obj(at + "/Tick"), "dayText": ref(at + "/Day", "Text"),
              "coinText": ref(at + "/Coin/Amount", "Text")}
    w, h = size
    return node(name, rect(pos, size), [comp("SignItem", **fields), image("Atlas/Common#button_round", color="#FFF1E6", sliced=True)],
                [label("Day", (0, h / 2 - 40), (w - 20, 60), "Day 1", 44),
                 node("Coin", rect((0, -20), (w, h - 90)), [], [
                     node("Icon", rect((-70 if big else 0, 10 if not big else 0), (96, 96)), [image("Atlas/Common#coin")]),
                     label("Amount", (60 if big else 0, -70 if not big else 0), (w - 40, 60), "+0", 52, "#E09A00")]),
                 node("Tick", rect((0, -20), (96, 96)), [image("Atlas/Meta#tick")], active=False)])


def sign_dialog():
    grid = node("Items", rect((0, 0), (900, 1300)), [], [sign_item("ItemTemplate", (-280, 300), (260, 280), "Panel/Items/ItemTemplate")])
    body = [grid,
            sign_item("Day7", (0, -300), (820, 220), "Panel/Day7", big=True),
            button("Sign", (-220, -530), (380, 150), "Atlas/Common#button_primary", "UI_SIGNDIALOG_SIGN", "SignDialog", "OnSignClick", target="/"),
            button("Double", (220, -530), (380, 150), "Atlas/Common#button_secondary", "UI_SIGNDIALOG_DOUBLE", "SignDialog", "OnDoubleClick", target="/", font=48, icon="Atlas/Common#video"),
            label("Taken", (0, -530), (800, 120), "", 52, NAVY, "UI_SIGNDIALOG_TAKEN")]
    fields = {"itemTemplate": ref("Panel/Items/ItemTemplate", "SignItem"), "day7": ref("Panel/Day7", "SignItem"),
              "itemParent": obj("Panel/Items"), "btns": [obj("Panel/Sign"), obj("Panel/Double")],
              "alreadyGetObj": obj("Panel/Taken"), "columns": 3, "cellStep": [280, 300]}
    return page("SignDialog", "SignDialog", panel((900, 1400), "UI_SIGNDIALOG_TITLE", body, "SignDialog"), fields)


# ---- lucky spin ---------------------------------------------------------------------------

def spin_dialog():
    prizes = []
    for i in range(6):
        a = math.radians(30 + 60 * i)
        x, y = -math.sin(a) * 205, math.cos(a) * 205
        # Icons only: the wheel turns, and turned labels do not read well.
        prizes.append(node("Prize%d" % i, rect((round(x), round(y)), (150, 150)), [], [
            node("Icon", rect((0, 0), (120, 120)), [image("Atlas/Item#i_item_101")])]))
    wheel = node("Wheel", rect((0, 110), (640, 640)), [image("Atlas/Meta#wheel")], prizes)
    body = [wheel,
            node("Pointer", rect((0, 110 + 320 + 20), (90, 120)), [image("Atlas/Meta#pointer")]),
            label("Count", (0, -300), (820, 80), "", 48, NAVY),
            button("Spin", (0, -460), (440, 150), "Atlas/Common#button_primary", "UI_SPINDIALOG_SPIN", "SpinDialog", "OnAdClick", icon="Atlas/Common#video")]
    fields = {"btn": obj("Panel/Spin"), "bg": obj("Panel/Wheel"), "spinCountText": ref("Panel/Count", "Text"),
              "prizeIcons": [ref("Panel/Wheel/Prize%d/Icon" % i, "Image") for i in range(6)]}
    return page("SpinDialog", "SpinDialog", panel((900, 1300), "UI_SPINDIALOG_TITLE", body, "SpinDialog"), fields)


# ---- skins and themes ---------------------------------------------------------------------

def cell(kind, pos, at):
    skin = kind == "Skin"
    icon_size = (180, 270) if skin else (190, 190)
    children = [
        node("Frame", rect((0, 20), (icon_size[0] + 24, icon_size[1] + 24)), [image("Atlas/Common#button_round", color=GOLD, sliced=True)], active=False),
        node("Icon", rect((0, 20), icon_size), [image("Atlas/%s#i_%s_0" % ("SkinIcon" if skin else "TemeIcon", "skin" if skin else "teme"))]),
        node("Lock", rect((0, 20), icon_size), [image(color=[0, 0, 0, 0.45])],
             [node("Padlock", rect(size=(64, 80)), [image("Atlas/Common#lock")]),
              label("Level", (0, -icon_size[1] / 2 + 30), (icon_size[0], 50), "", 30, WHITE)]),
        label("Name", (0, -icon_size[1] / 2 - 20), (260, 56), "", 40, NAVY),
    ]
    fields = {"Icon": ref(at + "/Icon", "Image"), "NameText": ref(at + "/Name", "Text"),
              "LevelText": ref(at + "/Lock/Level", "Text"), "lockObj": obj(at + "/Lock"),
              "frame": obj(at + "/Frame"), "obj": obj(at + "/Icon")}
    if skin:
        children.append(node("Current", rect((icon_size[0] / 2 - 10, icon_size[1] / 2), (72, 72)), [image("Atlas/Meta#tick")], active=False))
        fields["mask_right"] = obj(at + "/Current")
    else:
        children.append(node("Curtain", rect((0, -icon_size[1] / 2 + 24), (icon_size[0], 40)),
                             [image(color=GOLD), comp("CurtainEffect", tweenTime=0.5, _EffectType=1,
                                                      origin_pos_y=-icon_size[1] / 2 + 4, origin_height=2,
                                                      tar_pos_y=-icon_size[1] / 2 + 24, tar_height=40)], active=False))
        fields["_CurtainEffect"] = ref(at + "/Curtain", "CurtainEffect")
    height = 380 if skin else 300
    return node("%sCell" % kind, rect(pos, (280, height)),
                [comp("%sCell" % kind, **fields), image(color=[1, 1, 1, 0], raycast=True), click("%sCell" % kind, "OnPointerClick", at)],
                children)


def grid(kind):
    step_y = 390 if kind == "Skin" else 320
    cells = [cell(kind, (-300 + 300 * (i % 3), step_y - step_y * (i // 3)), "%sCell%d" % (kind, i)) for i in range(9)]
    for i, c in enumerate(cells):
        c["name"] = "%sCell%d" % (kind, i)
    return node("%sGrid" % kind, rect(size=(900, 1200)), [comp("%sGrid" % kind)], cells)


def tab(name, pos, key, on):
    at = "Panel/Tabs/" + name
    return node(name, rect(pos, (380, 120)),
                [image(color=[1, 1, 1, 0], raycast=True), comp("Toggle", isOn=on, group=ref("Panel/Tabs", "ToggleGroup")),
                 comp("SettingToggle", onNode=obj(at + "/On"), offNode=obj(at + "/Off"))],
                [node("On", rect(size=(380, 120)), [image("Atlas/Common#button_secondary", sliced=True)],
                      [label("Label", (0, 6), (360, 110), "", 48, WHITE, key)], active=on),
                 node("Off", rect(size=(380, 120)), [image("Atlas/Common#button_round", color="#FFF1E6", sliced=True)],
                      [label("Label", (0, 0), (360, 110), "", 48, NAVY, key)], active=not on)])


def scroller(name, kind, active):
    return node(name, rect((0, -90), (900, 1200)),
                [comp("RectMask2D"), comp("ScrollRect", horizontal=True, vertical=False),
                 comp("SimpleScroller", cellTemplate={"$template": "UI/%sGrid" % kind}, vertical=False,
                      cellSize=[900, 1200], snapToPages=True)],
                [node("Content", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]}), ], active)


def theme_dialog():
    dots = node("Dots", rect((0, -720), (200, 30)), [comp("ScrollRectPoints")],
                [node("Dot0", rect((0, 0), (24, 24)), [image("Atlas/Meta#dot")],
                      [node("Mark", rect(size=(24, 24)), [image("Atlas/Meta#dot_on")])])])
    body = [node("Tabs", rect((0, 560), (800, 120)), [comp("ToggleGroup")],
                 [tab("SkinTab", (-200, 0), "UI_THEMEDIALOG_SKIN", True), tab("ThemeTab", (200, 0), "UI_THEMEDIALOG_THEME", False)]),
            scroller("SkinList", "Skin", True), scroller("ThemeList", "Theme", False), dots]
    fields = {"SkinScroller": ref("Panel/SkinList", "SimpleScroller"), "ThemeScroller": ref("Panel/ThemeList", "SimpleScroller"),
              "skinToggle": ref("Panel/Tabs/SkinTab", "Toggle"), "themeToggle": ref("Panel/Tabs/ThemeTab", "Toggle"),
              "_ScrollRectPoints": ref("Panel/Dots", "ScrollRectPoints")}
    return page("ThemeDialog", "ThemeDialog", panel((960, 1560), "UI_THEMEDIALOG_TITLE", body, "ThemeDialog"), fields)


def get_skin_dialog():
    body = [node("TitleTheme", rect((0, 0), (10, 10)), [], [], active=False),
            node("TitleSkin", rect((0, 0), (10, 10)), [], [], active=True),
            node("Icon", rect((0, 120), (200, 300)), [image("Atlas/SkinIcon#i_skin_1")]),
            label("Name", (0, -90), (800, 80), "", 60, NAVY),
            label("Des", (0, -190), (800, 110), "", 44, NAVY),
            button("Video", (0, -360), (480, 150), "Atlas/Common#button_primary", "UI_GETSKINDIALOG_UNLOCK", "GetThemeDialog", "OnLookVideoClick", icon="Atlas/Common#video")]
    fields = {"itemNameText": ref("Panel/Name", "Text"), "itemDesText": ref("Panel/Des", "Text"),
              "itemIconImg": ref("Panel/Icon", "Image"), "titleTheme": obj("Panel/Ribbon/ThemeTitle"),
              "titleSkin": obj("Panel/Ribbon/SkinTitle")}
    children = panel((900, 1000), None, body[2:], "GetThemeDialog")
    ribbon = children[1]["children"][0]
    ribbon["children"] = [label("SkinTitle", (0, 8), (700, 130), "", 72, WHITE, "UI_GETSKINDIALOG_SKIN"),
                          node("ThemeTitle", rect((0, 8), (700, 130)), text("", 72, WHITE, "UI_GETSKINDIALOG_THEME"), active=False)]
    return page("GetSkinDialog", "GetThemeDialog", children, fields)


# ---- settings and help --------------------------------------------------------------------

def switch_row(name, pos, icon, key):
    at = "Panel/%s/Switch" % name
    return node(name, rect(pos, (760, 140)), [], [
        node("Icon", rect((-300, 0), (120, 120)), [image(icon)]),
        label("Label", (-60, 0), (300, 100), "", 52, NAVY, key, align=3),
        node("Switch", rect((250, 0), (220, 110)),
             [image(color=[1, 1, 1, 0], raycast=True), comp("Toggle", isOn=True), comp("SettingToggle", onNode=obj(at + "/On"), offNode=obj(at + "/Off"))],
             [node("On", rect(size=(220, 110)), [image("Atlas/Common#button_primary", sliced=True)],
                   [label("Label", (0, 6), (200, 100), "ON", 48, WHITE)]),
              node("Off", rect(size=(220, 110)), [image("Atlas/Common#button_round", color="#C9CCD6", sliced=True)],
                   [label("Label", (0, 0), (200, 100), "OFF", 48, WHITE)], active=False)])])


def setting_dialog():
    body = [switch_row("Music", (0, 360), "Atlas/Meta#icon_music", "UI_SETTINGDIALOG_MUSIC"),
            switch_row("Sound", (0, 200), "Atlas/Meta#icon_sound", "UI_SETTINGDIALOG_SOUND"),
            button("Theme", (-200, 10), (360, 140), "Atlas/Common#button_secondary", "UI_SETTINGDIALOG_THEME", "SettingDialog", "OnThemeClick", font=48),
            button("Help", (200, 10), (360, 140), "Atlas/Common#button_secondary", "UI_SETTINGDIALOG_HELP", "SettingDialog", "OnGameHelpClick", font=44),
            button("Rate", (-200, -170), (360, 140), "Atlas/Common#button_secondary", "UI_SETTINGDIALOG_RATE", "SettingDialog", "OnEvaluateClick", font=48),
            button("Feedback", (200, -170), (360, 140), "Atlas/Common#button_secondary", "UI_SETTINGDIALOG_ABOUT", "SettingDialog", "OnFeedbackClick", font=48),
            button("Ok", (0, -380), (420, 150), "Atlas/Common#button_primary", "UI_COMMON_OK", "SettingDialog", "OnCloseClick")]
    fields = {"MusicToggle": ref("Panel/Music/Switch", "Toggle"), "VideoToggle": ref("Panel/Sound/Switch", "Toggle"),
              "Feedback": obj("Panel/Feedback")}
    return page("SettingDialog", "SettingDialog", panel((900, 1100), "UI_SETTINGDIALOG_TITLE", body, "SettingDialog"), fields)


def game_help_dialog():
    body = [node("Tiles", rect((0, 230), (600, 130)), [], [
                node("Tile%d" % i, rect((-200 + 200 * i, 0), (120, 110)), [image("Atlas/SquareSprite_0#tile_00")]) for i in range(3)]),
            label("Body", (0, -40), (780, 380), "", 44, NAVY, "UI_GAMEHELPDIALOG_BODY"),
            button("Ok", (0, -330), (420, 150), "Atlas/Common#button_primary", "UI_COMMON_OK", "GameHelpDialog", "OnCloseClick")]
    return page("GameHelpDialog", "GameHelpDialog", panel((900, 1000), "UI_GAMEHELPDIALOG_TITLE", body, "GameHelpDialog"))


def help_dialog():
    body = [node("Page1", rect((0, 40), (780, 400)), [], [label("Text", (0, 0), (780, 400), "", 48, NAVY, "UI_HELPDIALOG_PAGE1")]),
            node("Page2", rect((0, 40), (780, 400)), [], [label("Text", (0, 0), (780, 400), "", 48, NAVY, "UI_HELPDIALOG_PAGE2")], active=False),
            button("Next", (0, -330), (420, 150), "Atlas/Common#button_primary", "UI_HELPDIALOG_NEXT", "HelpDialog", "OnClick")]
    p = panel((900, 1000), "UI_HELPDIALOG_TITLE", body, "HelpDialog")
    # The help closes only from its second page: no close button.
    p[1]["children"] = [c for c in p[1]["children"] if c["name"] != "Close"]
    return page("HelpDialog", "HelpDialog", p, {"page1Obj": obj("Panel/Page1"), "page2Obj": obj("Panel/Page2")})


def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "resources", "UI")
    pages = {"LevelBoard": level_board(), "LevelItem": level_item(), "SignDialog": sign_dialog(),
             "SpinDialog": spin_dialog(), "ThemeDialog": theme_dialog(), "SkinGrid": grid("Skin"),
             "ThemeGrid": grid("Theme"), "GetSkinDialog": get_skin_dialog(), "SettingDialog": setting_dialog(),
             "GameHelpDialog": game_help_dialog(), "HelpDialog": help_dialog()}
    for name, tree in pages.items():
        with open(os.path.join(out, name + ".tmpl.json"), "w") as f:
            json.dump(tree, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
