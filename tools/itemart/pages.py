#!/usr/bin/env python3
"""Writes the item dialogs' page templates (reward, prop purchase, free props) into
resources/UI, in the look of the other dialogs (the meta pages' builders are reused).

    python3 tools/itemart/pages.py [resources]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "metaart"))
from pages import (NAVY, WHITE, button, comp, image, label, node, obj, page, panel, rect, ref,  # noqa: E402
                   text)

PROPS = (102, 103, 104)


def item_icon(name, pos, number, at, prefix="x", active=True):
    """An ItemIcon, the picture over its amount; `at` is its path from the template's root."""
    return node(name, rect(pos, (200, 240)),
                [comp("ItemIcon", icon=ref(at + "/Icon", "Image"), amountText=ref(at + "/Amount", "Text"),
                      amountPrefix=prefix)],
                [node("Icon", rect((0, 40), (128, 128)), [image("Atlas/Item#i_item_%d" % number)]),
                 label("Amount", (0, -80), (200, 80), prefix + "1", 52, NAVY)], active)


def get_item_dialog():
    body = [node("Grid", rect((0, 60), (800, 260)), [], [item_icon("Template", (0, 0), 101, "Panel/Grid/Template")]),
            button("Ok", (0, -220), (420, 150), "Atlas/Common#button_primary", "UI_GETITEM_OK",
                   "GetItemDialog", "OnCloseClick")]
    fields = {"gridParent": obj("Panel/Grid"), "template": ref("Panel/Grid/Template", "ItemIcon")}
    return page("GetItemDialog", "GetItemDialog",
                panel((900, 720), "UI_GETITEM_TITLE", body, "GetItemDialog"), fields)


def buy_item_dialog():
    coin = button("Coin", (-200, -230), (340, 150), "Atlas/Common#button_secondary", None,
                  "BuyItemDialog", "OnCoinClick", icon="Atlas/Common#coin")
    coin["children"][0]["components"][0]["props"]["text"] = "120"
    coin["children"][1]["rect"]["size"] = [80, 80]
    body = [node("Icon", rect((0, 150), (88, 88)), [image("Atlas/Item#i_item_102")]),
            label("Des", (0, 0), (780, 160), "", 48, NAVY),
            coin,
            button("Video", (200, -230), (340, 150), "Atlas/Common#button_primary", "UI_BUYITEM_VIDEO",
                   "BuyItemDialog", "OnVideoGetClick", icon="Atlas/Common#video")]
    fields = {"itemDesLabel": ref("Panel/Des", "Text"), "itemIcon": ref("Panel/Icon", "Image")}
    return page("BuyItemDialog", "BuyItemDialog",
                panel((900, 760), "UI_BUYITEM_TITLE", body, "BuyItemDialog"), fields)


def free_props_dialog():
    icons = [node("Prop%d" % n, rect((-240 + 240 * i, 0), (128, 128)), [image("Atlas/Item#i_item_%d" % n)])
             for i, n in enumerate(PROPS)]
    body = [node("Props", rect((0, 150), (760, 160)), [], icons),
            label("Body", (0, -20), (780, 150), "", 46, NAVY, "UI_FREEPROPS_BODY"),
            button("Ok", (0, -240), (420, 150), "Atlas/Common#button_primary", "UI_COMMON_OK",
                   "FreePropsDialog", "OnCloseClick")]
    return page("FreePropsDialog", "FreePropsDialog",
                panel((900, 780), "UI_FREEPROPS_TITLE", body, "FreePropsDialog"))


def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "resources", "UI")
    pages = {"GetItemDialog": get_item_dialog(), "BuyItemDialog": buy_item_dialog(),
             "FreePropsDialog": free_props_dialog()}
    for name, tree in pages.items():
        with open(os.path.join(out, name + ".tmpl.json"), "w") as f:
            json.dump(tree, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
