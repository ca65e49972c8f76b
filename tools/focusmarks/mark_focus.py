#!/usr/bin/env python3
"""Places the focus navigation's components in the page templates (resources/UI).

Run it after adding controls to a page: it is idempotent and leaves a template untouched when
it already carries everything. Every page gets a FocusRoot on its top object (pages at
priority 0, dialogs at 1 with a back-key shield); every button, toggle and slider gets a
FocusItem (the cells of the recycling grids a FocusOSAItem, text fields a FocusInputItem);
a dialog opens on its first control that is not a close button; the close and back buttons
are also the back key's button, the pause dialog's Home the home
key's and the main board's Setting the menu key's. The board's tiles get nothing.
"""
import json
import pathlib
import sys

UI = pathlib.Path(__file__).resolve().parents[2] / "resources" / "UI"

CONTROLS = {"Button", "Toggle", "Slider", "InputField"}
ITEM_KINDS = {"FocusItem", "FocusItemMulti", "FocusItemWithExcept", "FocusItemPress",
              "FocusGuideItem", "FocusInputItem", "FocusScrollViewButton", "FocusOSAItem"}
# Templates that are not pages: the tiles, effects, sound and the layers without controls.
SKIP = {"SquareCell", "StarFly", "AudioManager", "AlphaBG", "AlphaBg", "AlphaBGBlock",
        "TestPage", "FocusFinger", "CommonTip"}
# Cells of the recycling grids: instantiated under a page's root, focus items scroll the grid.
GRID_CELLS = {"LevelItem": "root", "SkinGrid": "children", "ThemeGrid": "children"}
CANCEL_NAMES = {"Close", "Back"}
# Subtrees that hold the board's tiles.
TILE_SUBTREES = {"CellPrefab", "Floors", "ShowBoard"}


def types(node):
    return [c["type"] for c in node.get("components", [])]


def add(node, comp):
    if comp["type"] not in types(node):
        node.setdefault("components", []).append(comp)
        return True
    return False


def transparent(node):
    for c in node.get("components", []):
        if c["type"] != "Image":
            continue
        color = c.get("props", {}).get("color")
        if isinstance(color, list) and len(color) == 4 and color[3] == 0:
            return True
        if isinstance(color, str) and len(color) == 9 and color[7:].lower() == "00":
            return True
    return False


def mark(name, root):
    changed = False
    dialog = name.endswith("Dialog")
    page = name not in GRID_CELLS
    if page:
        changed |= add(root, {"type": "FocusRoot",
                              "props": {"PriorityLevel": 1 if dialog else 0, "RootLayer": 0}})
        if dialog:
            changed |= add(root, {"type": "FocusShieldCancelItem"})

    def visit(node, depth, is_root):
        nonlocal changed
        if node["name"] in TILE_SUBTREES:
            return
        t = types(node)
        if CONTROLS & set(t) and not ITEM_KINDS & set(t):
            if name in GRID_CELLS and ((GRID_CELLS[name] == "root" and is_root) or
                                       (GRID_CELLS[name] == "children" and depth == 1)):
                kind = {"type": "FocusOSAItem"}
            elif "InputField" in t:
                kind = {"type": "FocusInputItem"}
            elif not dialog and page:
                kind = {"type": "FocusItem", "props": {"TraceFirstFocus": True}}
            else:
                kind = {"type": "FocusItem"}
            changed |= add(node, kind)
        if transparent(node):
            # An invisible hit area (a grid cell's): transparency must not hide it from focus.
            for c in node.get("components", []):
                if c["type"] in ITEM_KINDS and not c.get("props", {}).get("IgnoreAlpha"):
                    c.setdefault("props", {})["IgnoreAlpha"] = True
                    changed = True
        if CONTROLS & set(t):
            if node["name"] in CANCEL_NAMES or (name == "GameBoard" and node["name"] == "Pause"):
                changed |= add(node, {"type": "FocusCancelItem"})
            if name == "PauseDialog" and node["name"] == "Home":
                changed |= add(node, {"type": "FocusHomeItem"})
            if name == "MainBoard" and node["name"] == "Setting":
                changed |= add(node, {"type": "FocusMenuItem"})
        for child in node.get("children", []):
            visit(child, depth + 1, False)

    visit(root, 0, True)
    if dialog:
        changed |= first_focus_on_primary(root)
    return changed


def first_focus_on_primary(root):
    """A dialog opens with the focus on its first control that is not a close button."""
    items = []

    def collect(node):
        for c in node.get("components", []):
            if c["type"] in ITEM_KINDS:
                items.append((node, c))
        for child in node.get("children", []):
            collect(child)

    collect(root)
    if any(c.get("props", {}).get("FirstFocus") for _, c in items):
        return False
    for node, c in items:
        if node["name"] not in CANCEL_NAMES:
            c.setdefault("props", {})["FirstFocus"] = True
            return True
    return False


def main():
    for path in sorted(UI.glob("*.tmpl.json")):
        name = path.name[: -len(".tmpl.json")]
        if name in SKIP:
            continue
        text = path.read_text(encoding="utf-8")
        root = json.loads(text)
        if mark(name, root):
            path.write_text(json.dumps(root, indent=1, ensure_ascii=False) + "\n",
                            encoding="utf-8")
            print("marked", path.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
