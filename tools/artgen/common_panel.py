"""The panel every level shares: the items as symbols, the panel content (panel items md<k> and
slot markers nn<s>) and the drag image. Five places a page, pages 399 units apart; a level gives
its symbol prefix, its items and which of them open the inspection window."""
from common_draw import D, S, circ, line, rect

PAGE = 399          # one scroll step of the panel content
PER_PAGE = 5
SLOT_X = 52         # the panel is 104 wide
SLOT_Y0 = 74        # first slot centre; the last on a page sits at 74 + 4 * 63 = 326, so
SLOT_DY = 63        # items of the neighbouring pages stay off the stage
PANEL_SCALE = 0.9   # items are drawn 60 x 60; in the panel they show at 54
HOME = (400, 0)     # where unused panel items wait: far right of the stage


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


def panel_symbols(prefix, total, pages, drawings, window_items):
    """The symbols "<prefix>Item<k>" (items 1 to `total` that `drawings` draws: k -> a function
    giving its primitives), "<prefix>ItemEmpty" for the rest, the slot marker, the panel items
    of the window items (`window_items`, pressed to look, never dragged), "<prefix>PanelContent"
    with `pages` pages of slot markers and every item waiting at HOME, and "<prefix>DragImage",
    one frame per item."""
    item = (prefix + "Item%d").__mod__
    out = {}
    for k in range(1, total + 1):
        if k in drawings:
            out[item(k)] = {"draw": drawings[k]()}
    out[prefix + "ItemEmpty"] = {}
    out[prefix + "SlotMarker"] = {"draw": [rect(-29, -29, 58, 58, "#0f1520", r=10,
                                                stroke="#2b3550", sw=1.5, op=0.9)]}
    children = []
    for s in range(pages * PER_PAGE):
        page, row = divmod(s, PER_PAGE)
        children.append(S(prefix + "SlotMarker", name="nn%d" % s, x=SLOT_X,
                          y=SLOT_Y0 + row * SLOT_DY + page * PAGE, mouse=False))
    for k in range(1, total + 1):
        sym = item(k) if k in drawings else prefix + "ItemEmpty"
        if k in window_items:
            out[prefix + "PanelItem%d" % k] = inspect_marked(sym)
            sym = prefix + "PanelItem%d" % k
        children.append(S(sym, name="md%d" % k, x=HOME[0], y=HOME[1], s=PANEL_SCALE))
    out[prefix + "PanelContent"] = {"children": children}
    drag = [S(item(k), frames=k, mouse=False) for k in range(1, total + 1) if k in drawings]
    out[prefix + "DragImage"] = {"frames": total, "children": drag}
    return out
