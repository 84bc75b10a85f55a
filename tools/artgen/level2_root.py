"""Level 2's root clip, with the observatory's name on the play page."""
from common_root import root_symbols


def symbols():
    return root_symbols(2, "The hilltop observatory")
