"""Level 1's hotspot clips and the items lying in them (common_hotspot, with this level's
symbol ids "L1.")."""
import common_hotspot
from common_hotspot import on  # noqa: F401  (the rooms take it from here)


def hotspot(n, labels, states):
    """Hotspot clip "L1.m<n>" (common_hotspot.hotspot)."""
    return common_hotspot.hotspot("L1.", n, labels, states)


def world(k, x, y, s=1.5, frames=None):
    return common_hotspot.world("L1.", k, x, y, s, frames)


def picture_of(k, x, y, s=0.4):
    return common_hotspot.picture_of("L1.", k, x, y, s)
