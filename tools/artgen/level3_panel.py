"""Level 3's items as symbols, the panel content (the panel items md1 to md18 and the slot
markers nn0 to nn19) and the drag image."""
from common_panel import panel_symbols
from level3_items import ITEMS

TOTAL = 18
PAGES = 4           # twenty places, more than the level ever holds at once
# the items that open the inspection window when pressed in the panel (they cannot be dragged)
WINDOW_ITEMS = (8, 9)


def symbols():
    return panel_symbols("L3.", TOTAL, PAGES, ITEMS, WINDOW_ITEMS)
