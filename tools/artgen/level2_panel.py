"""Level 2's items as symbols, the panel content (panel items md1 to md25 and slot markers nn0 to
nn24) and the drag image, laid out like Level 1's: five places a page, pages 399 units apart."""
from common_draw import D, S, rect
from level1_panel import (HOME, PAGE, PANEL_SCALE, PER_PAGE, SLOT_DY, SLOT_X, SLOT_Y0,
                     inspect_marked)
from level2_common import P, item_id
from level2_items import ITEMS

TOTAL = 25
PAGES = 5

# the items that open the inspection window when pressed in the panel (they cannot be dragged)
WINDOW_ITEMS = (4, 14, 17, 21)


def symbols():
    out = {}
    for k in range(1, TOTAL + 1):
        if k in ITEMS:
            out[item_id(k)] = {"draw": ITEMS[k][1]()}
    out[P + "ItemEmpty"] = {}
    out[P + "SlotMarker"] = {"draw": [rect(-29, -29, 58, 58, "#0f1520", r=10, stroke="#2b3550",
                                           sw=1.5, op=0.9)]}
    children = []
    for s in range(PAGES * PER_PAGE):
        page, row = divmod(s, PER_PAGE)
        children.append(S(P + "SlotMarker", name="nn%d" % s, x=SLOT_X,
                          y=SLOT_Y0 + row * SLOT_DY + page * PAGE, mouse=False))
    for k in range(1, TOTAL + 1):
        sym = item_id(k) if k in ITEMS else P + "ItemEmpty"
        if k in WINDOW_ITEMS:
            out[P + "PanelItem%d" % k] = inspect_marked(sym)
            sym = P + "PanelItem%d" % k
        children.append(S(sym, name="md%d" % k, x=HOME[0], y=HOME[1], s=PANEL_SCALE))
    out[P + "PanelContent"] = {"children": children}
    drag = [S(item_id(k), frames=k, mouse=False) for k in range(1, TOTAL + 1) if k in ITEMS]
    out[P + "DragImage"] = {"frames": TOTAL, "children": drag}
    return out
