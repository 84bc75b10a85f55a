"""Level 3's items as symbols, the panel content (the panel items md1 to md18 and the slot
markers nn0 to nn19) and the drag image."""
from common_draw import S, rect
from level1_panel import inspect_marked
from level3_common import item_id
from level3_items import ITEMS

TOTAL = 18
PAGE = 399          # one scroll step of the panel content
PER_PAGE = 5
PAGES = 4           # twenty places, more than the level ever holds at once
SLOT_X = 52         # the panel is 104 wide
SLOT_Y0 = 74        # first slot centre; the last on a page sits at 74 + 4 * 63 = 326, so
SLOT_DY = 63        # items of the neighbouring pages stay off the stage
PANEL_SCALE = 0.9   # items are drawn 60 x 60; in the panel they show at 54
HOME = (400, 0)     # where panel items wait when not in the panel: far right of the stage

# the items that open the inspection window when pressed in the panel (they cannot be dragged)
WINDOW_ITEMS = (8, 9)


def symbols():
    out = {}
    for k in range(1, TOTAL + 1):
        if k in ITEMS:
            out[item_id(k)] = {"draw": ITEMS[k]()}
    out["L3.ItemEmpty"] = {}
    out["L3.SlotMarker"] = {"draw": [rect(-29, -29, 58, 58, "#0f1520", r=10, stroke="#2b3550",
                                          sw=1.5, op=0.9)]}
    children = []
    for s in range(PAGES * PER_PAGE):
        page, row = divmod(s, PER_PAGE)
        children.append(S("L3.SlotMarker", name="nn%d" % s, x=SLOT_X,
                          y=SLOT_Y0 + row * SLOT_DY + page * PAGE, mouse=False))
    for k in range(1, TOTAL + 1):
        sym = item_id(k) if k in ITEMS else "L3.ItemEmpty"
        if k in WINDOW_ITEMS:
            out["L3.PanelItem%d" % k] = inspect_marked(sym)
            sym = "L3.PanelItem%d" % k
        children.append(S(sym, name="md%d" % k, x=HOME[0], y=HOME[1], s=PANEL_SCALE))
    out["L3.PanelContent"] = {"children": children}
    drag = []
    for k in range(1, TOTAL + 1):
        if k in ITEMS:
            drag.append(S(item_id(k), frame=k, mouse=False))
    out["L3.DragImage"] = {"frames": TOTAL, "children": drag}
    return out
