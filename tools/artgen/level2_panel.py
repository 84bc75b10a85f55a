"""Level 2's items as symbols, the panel content (panel items md1 to md25 and slot markers nn0 to
nn24) and the drag image."""
from common_panel import panel_symbols
from level2_common import P
from level2_items import ITEMS

TOTAL = 25
PAGES = 5
# the items that open the inspection window when pressed in the panel (they cannot be dragged)
WINDOW_ITEMS = (4, 14, 17, 21)


def symbols():
    return panel_symbols(P, TOTAL, PAGES, {k: draw for k, (_, draw) in ITEMS.items()},
                         WINDOW_ITEMS)
