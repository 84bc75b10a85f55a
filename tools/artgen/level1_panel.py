"""The items as symbols, the panel content (panel items and slot markers) and the drag image."""
from common_draw import D, S, circ, line, rect
from level1_items import ITEMS, UNUSED, item_symbol_id

TOTAL = 41
PAGE = 399          # one scroll step of the panel content
PER_PAGE = 5
PAGES = 9
SLOT_X = 52         # the panel is 104 wide
SLOT_Y0 = 74        # first slot centre; the last on a page sits at 74 + 4 * 63 = 326, so
SLOT_DY = 63        # items of the neighbouring pages stay off the stage
PANEL_SCALE = 0.9   # items are drawn 60 x 60; in the panel they show at 54
HOME = (400, 0)     # where unused panel items wait: far right of the stage
# the items that open the inspection window when pressed in the panel (they cannot be dragged)
WINDOW_ITEMS = (1, 11, 15, 18, 19, 23, 25, 30)


def magnifier_mark():
    """A small magnifier badge in the corner of a panel place: this item is pressed to look at
    it, not dragged. Drawn in the item's 60 x 60 box, over its bottom right corner."""
    return [circ(19, 19, 12, "#1b2a41", stroke="#f4ecdc", sw=1.5),
            circ(17, 17, 5.5, "none", stroke="#f4ecdc", sw=2.2),
            line(21, 21, 26, 26, "#f4ecdc", sw=3)]


def inspect_marked(item_symbol):
    """The panel item of a window item: its picture with the magnifier mark. Only the panel
    place carries the mark; the world and drag pictures stay the item alone."""
    return {"children": [S(item_symbol), D(magnifier_mark())]}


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
        if k in WINDOW_ITEMS:
            out["L1.PanelItem%d" % k] = inspect_marked(sym)
            sym = "L1.PanelItem%d" % k
        children.append(S(sym, name="md%d" % k, x=HOME[0], y=HOME[1], s=PANEL_SCALE))
    out["L1.PanelContent"] = {"children": children}
    drag = []
    for k in range(1, TOTAL + 1):
        if k in ITEMS:
            drag.append(S(item_symbol_id(k), frames=k, mouse=False))
    out["L1.DragImage"] = {"frames": TOTAL, "children": drag}
    return out
