"""Level 1's items as symbols, the panel content (panel items md1 to md41 and slot markers nn0 to
nn44) and the drag image."""
from common_panel import panel_symbols
from level1_items import ITEMS

TOTAL = 41
PAGES = 9
# the items that open the inspection window when pressed in the panel (they cannot be dragged)
WINDOW_ITEMS = (1, 11, 15, 18, 19, 23, 25, 30)


def symbols():
    return panel_symbols("L1.", TOTAL, PAGES, {k: draw for k, (_, draw) in ITEMS.items()},
                         WINDOW_ITEMS)
