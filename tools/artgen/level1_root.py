"""Level 1's root clip, with the house's name on the play page."""
from common_root import root_symbols


def symbols():
    return root_symbols(1, "The clockmaker's house")
