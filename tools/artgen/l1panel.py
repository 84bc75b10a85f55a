"""The items as symbols, the panel content (panel items and slot markers) and the drag image."""
from l1draw import D, S, rect
from l1items import ITEMS, UNUSED, item_symbol_id

TOTAL = 41
PAGE = 399          # one scroll step of the panel content
PER_PAGE = 5
PAGES = 9
SLOT_X = 52         # the panel is 104 wide
SLOT_Y0 = 74        # first slot centre; the last on a page sits at 74 + 4 * 63 = 326, so
SLOT_DY = 63        # items of the neighbouring pages stay off the stage
PANEL_SCALE = 0.9   # items are drawn 60 x 60; in the panel they show at 54
HOME = (400, 0)     # where unused panel items wait: far right of the stage


def symbols():
    out = {}
    for k in range(1, TOTAL + 1):
        if k in ITEMS:
            out[item_symbol_id(k)] = {"draw": ITEMS[k][1]()}
    out["L1.ItemEmpty"] = {}
    out["L1.SlotMarker"] = {"draw": [rect(-29, -29, 58, 58, "#0f1520", r=10, stroke="#2b3550",
                                          sw=1.5, op=0.9)]}
    children = []
    for s in range(PAGES * PER_PAGE):
        page, row = divmod(s, PER_PAGE)
        children.append(S("L1.SlotMarker", name="nn%d" % s, x=SLOT_X,
                          y=SLOT_Y0 + row * SLOT_DY + page * PAGE, mouse=False))
    for k in range(1, TOTAL + 1):
        sym = item_symbol_id(k) if k in ITEMS else "L1.ItemEmpty"
        children.append(S(sym, name="md%d" % k, x=HOME[0], y=HOME[1], s=PANEL_SCALE))
    out["L1.PanelContent"] = {"children": children}
    drag = []
    for k in range(1, TOTAL + 1):
        if k in ITEMS:
            drag.append(S(item_symbol_id(k), frames=k, mouse=False))
    out["L1.DragImage"] = {"frames": TOTAL, "children": drag}
    return out
