#!/usr/bin/env python3
"""Writes the page templates of the account dialog ("UI/Corvel": login, registration, find
password, identity binding, about) and of the QR code dialog into resources/UI, in the look of
the other dialogs (it builds on tools/metaart/pages.py).

    python3 tools/accountart/pages.py [resources]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "metaart"))
from pages import (NAVY, WHITE, GREEN, RED, comp, node, rect, image, label, ref, obj, click,  # noqa: E402
                   button, panel, page, text)

GREY = "#8A8FA3"
FIELD = "#EEF1F6"
PANEL_H = 1240
PASSWORD = 7


def field(name, pos, at, hint_key, password=False, limit=32):
    """An input box: its text and a grey hint while empty. `at` is its path from the root."""
    return node(name, rect(pos, (720, 120)),
                [image("Atlas/Common#white", color=FIELD, raycast=True),
                 comp("InputField", textComponent=ref(at + "/Text", "Text"),
                      placeholder=ref(at + "/Hint", "Text"), characterLimit=limit,
                      contentType=PASSWORD if password else 0)],
                [label("Text", (0, 0), (680, 110), "", 44, NAVY, align=3),
                 label("Hint", (0, 0), (680, 110), "", 44, GREY, hint_key, align=3)])


def link(name, pos, size, key, method, font=36):
    return node(name, rect(pos, size), [image(color=[1, 1, 1, 0], raycast=True), click("CorvelUI", method)],
                [label("Label", (0, 0), size, "", font, GREEN, key)])


def agreement(pos, at):
    """The agreement check box with the links to the licence and the privacy pages."""
    return node("Agree", rect(pos, (760, 90)), [], [
        node("Check", rect((-340, 0), (70, 70)),
             [image("Atlas/Common#white", color="#C9CCD6", raycast=True),
              comp("Toggle", isOn=False, graphic=ref(at + "/Check/Tick", "Image"))],
             [node("Tick", rect(size=(60, 60)), [image("Atlas/Meta#tick")])]),
        label("Text", (-180, 0), (230, 90), "", 34, NAVY, "UI_CORVELUI_AGREE", align=3),
        link("Terms", (45, 0), (230, 90), "UI_CORVELUI_TERMS", "DoTerms", 34),
        link("Privacy", (275, 0), (210, 90), "UI_CORVELUI_PRIVACY", "DoPrivacy", 34)])


def login_panel():
    at = "Panel/Login"
    return node("Login", rect((0, -50), (900, 1100)), [], [
        field("UserName", (0, 380), at + "/UserName", "UI_CORVELUI_USERNAME"),
        field("Password", (0, 230), at + "/Password", "UI_CORVELUI_PASSWORD", password=True),
        agreement((0, 100), at + "/Agree"),
        button("Login", (0, -60), (600, 150), "Atlas/Common#button_primary", "UI_CORVELUI_LOGIN", "CorvelUI", "DoLogin"),
        button("Register", (-170, -230), (320, 130), "Atlas/Common#button_secondary", "UI_CORVELUI_REGISTER", "CorvelUI", "ShowRegister", font=44),
        button("Visitor", (170, -230), (320, 130), "Atlas/Common#button_secondary", "UI_CORVELUI_VISITOR", "CorvelUI", "DoQuickLogin", font=44),
        link("FindPassword", (0, -370), (600, 90), "UI_CORVELUI_FINDPASSWORD", "DoFindPassword", 40)])


def register_panel():
    at = "Panel/Register"
    return node("Register", rect((0, -50), (900, 1100)), [], [
        field("UserName", (0, 400), at + "/UserName", "UI_CORVELUI_NEW_USERNAME", limit=16),
        field("Password", (0, 260), at + "/Password", "UI_CORVELUI_NEW_PASSWORD", password=True, limit=16),
        field("Check", (0, 120), at + "/Check", "UI_CORVELUI_CHECK_PASSWORD", password=True, limit=16),
        agreement((0, 0), at + "/Agree"),
        label("AgreementTip", (0, -100), (760, 100), "", 32, GREY, "UI_CORVELUI_AGREEMENT_TIP"),
        button("Register", (0, -250), (600, 150), "Atlas/Common#button_primary", "UI_CORVELUI_REGISTER", "CorvelUI", "DoRegister"),
        link("Back", (0, -400), (600, 90), "UI_CORVELUI_BACK", "ShowLogin", 40)], active=False)


def find_password_panel():
    return node("FindPassword", rect((0, -50), (900, 1100)), [], [
        label("Text", (0, 420), (780, 120), "", 44, NAVY, "UI_CORVELUI_SCAN"),
        node("QRCode", rect((0, 70), (540, 540)), [comp("RawImage", color="#FFFFFF")]),
        link("Back", (0, -330), (600, 90), "UI_CORVELUI_BACK", "ShowLogin", 40)], active=False)


def bind_card_panel():
    at = "Panel/BindCard"
    return node("BindCard", rect((0, -50), (900, 1100)), [], [
        label("Text", (0, 400), (780, 200), "", 40, NAVY, "UI_CORVELUI_BIND_TIP"),
        field("Name", (0, 200), at + "/Name", "UI_CORVELUI_CARDNAME", limit=20),
        field("CardID", (0, 50), at + "/CardID", "UI_CORVELUI_CARDID", limit=18),
        button("Bind", (0, -130), (600, 150), "Atlas/Common#button_primary", "UI_CORVELUI_BIND", "CorvelUI", "DoBindCard"),
        label("Note", (0, -300), (780, 140), "", 32, GREY, "UI_CORVELUI_BIND_NOTE")], active=False)


def about_panel():
    health = ("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。"
              "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。")
    return node("About", rect((0, -50), (900, 1100)), [], [
        label("Name", (0, 420), (780, 120), "", 72, NAVY, "UI_CORVELUI_GAME"),
        label("Version", (0, 320), (780, 70), "v", 44, NAVY),
        label("Notice", (0, 260), (780, 40), "", 25, GREY),
        button("Terms", (-190, 100), (340, 130), "Atlas/Common#button_secondary", "UI_CORVELUI_TERMS", "CorvelUI", "DoTerms", font=40),
        button("Privacy", (190, 100), (340, 130), "Atlas/Common#button_secondary", "UI_CORVELUI_PRIVACY", "CorvelUI", "DoPrivacy", font=40),
        button("Feedback", (0, -80), (600, 150), "Atlas/Common#button_primary", "UI_CORVELUI_FEEDBACK", "CorvelUI", "DoFeedBack"),
        label("CN", (0, -300), (780, 200), health, 34, GREY),
        label("EN", (0, -300), (780, 200), "", 34, GREY, "UI_CORVELUI_HEALTH")], active=False)


def corvel():
    body = [login_panel(), register_panel(), find_password_panel(), bind_card_panel(), about_panel(),
            label("Tip", (0, -PANEL_H / 2 + 50), (820, 70), "", 30, GREY)]
    p = panel((900, PANEL_H), "UI_CORVELUI_TITLE", body, "CorvelUI")
    for child in p[1]["children"]:
        if child["name"] == "Close":
            child["components"][1] = click("CorvelUI", "DoClose")
    p[1]["children"][-1]["active"] = False
    fields = {
        "goLogin": obj("Panel/Login"), "goRegister": obj("Panel/Register"),
        "goFindPassword": obj("Panel/FindPassword"), "goBindCard": obj("Panel/BindCard"),
        "goAbout": obj("Panel/About"),
        "goFindPasswordButton": obj("Panel/Login/FindPassword"),
        "goArgeementTip": obj("Panel/Register/AgreementTip"),
        "goFeedBackBtn": obj("Panel/About/Feedback"),
        "inpLoginUserName": ref("Panel/Login/UserName", "InputField"),
        "inpLoginPassword": ref("Panel/Login/Password", "InputField"),
        "inpRegisterUserName": ref("Panel/Register/UserName", "InputField"),
        "inpRegisterPassword": ref("Panel/Register/Password", "InputField"),
        "inpRegisterCheck": ref("Panel/Register/Check", "InputField"),
        "inpCardName": ref("Panel/BindCard/Name", "InputField"),
        "inpCardID": ref("Panel/BindCard/CardID", "InputField"),
        "imgQRCode": ref("Panel/FindPassword/QRCode", "RawImage"),
        "txtTip": ref("Panel/Tip", "Text"),
        "txtVersion": ref("Panel/About/Version", "Text"),
        "txtNotice": ref("Panel/About/Notice", "Text"),
        "togLoginCheck": ref("Panel/Login/Agree/Check", "Toggle"),
        "togRegiserCheck": ref("Panel/Register/Agree/Check", "Toggle"),
        "goCNs": [obj("Panel/About/CN")], "goENs": [obj("Panel/About/EN")],
    }
    dim = node("Dim", rect(anchor="stretch"), [image(color=[0, 0, 0, 0.6], raycast=True)])
    return page("Corvel", "CorvelUI", [dim] + p, fields)


def qrcode_dialog():
    body = [label("Text", (0, 330), (780, 100), "", 44, NAVY, "UI_QRCODEDIALOG_SCAN"),
            node("QRCode", rect((0, -60), (600, 600)), [comp("RawImage", color="#FFFFFF")])]
    p = panel((900, 1100), "UI_QRCODEDIALOG_TITLE", body, "QRCodeDialog")
    return page("QRCodeDialog", "QRCodeDialog", p, {"imgQRCode": ref("Panel/QRCode", "RawImage")})


def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "resources", "UI")
    for name, tree in {"Corvel": corvel(), "QRCodeDialog": qrcode_dialog()}.items():
        with open(os.path.join(out, name + ".tmpl.json"), "w") as f:
            json.dump(tree, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
