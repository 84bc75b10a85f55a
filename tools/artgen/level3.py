#!/usr/bin/env python3
"""Writes Level 3's art (art/level3/*.json) from the drawing code in this folder.

    python3 tools/artgen/level3.py            # writes the files
    python3 tools/artgen/level3.py --check    # fails if the files are not what it would write

The JSON in art/level3 is what the game loads; this script is how it is made. It draws with the
helpers every level's art shares (common_*.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.normpath(os.path.join(HERE, "..", "..", "art", "level3"))

from common_out import generate  # noqa: E402
import level3_panel  # noqa: E402
import level3_room1  # noqa: E402
import level3_room2  # noqa: E402
import level3_room3  # noqa: E402
import level3_room4  # noqa: E402
import level3_root  # noqa: E402
import level3_windows  # noqa: E402

FILES = [
    ("items.json", "Level 3's items: the item pictures, the panel (panel items md1 to md18 and\n"
     "slot markers nn0 to nn19) and the drag image. Written by tools/artgen/level3.py.",
     level3_panel.symbols),
    ("room1.json", "Level 3, room \"a1\": the bunk room and its hotspots 1 to 8.\n"
     "Written by tools/artgen/level3.py.", level3_room1.symbols),
    ("room2.json", "Level 3, room \"a2\": the lounge, its hotspots 9 to 11 and the trail-map\n"
     "board. Written by tools/artgen/level3.py.", level3_room2.symbols),
    ("room3.json", "Level 3, room \"a3\": the radio room and its hotspots 12 to 15.\n"
     "Written by tools/artgen/level3.py.", level3_room3.symbols),
    ("room4.json", "Level 3, room \"a4\": the gondola platform and its hotspots 16 to 19.\n"
     "Written by tools/artgen/level3.py.", level3_room4.symbols),
    ("windows.json", "Level 3's inspection window IN_WIN_PAN and its two windows in_1 and in_2.\n"
     "Written by tools/artgen/level3.py.", level3_windows.symbols),
    ("root.json", "Level 3's root clip: the shared level template with this level's rooms,\n"
     "panel, drag image and inspection window. Written by tools/artgen/level3.py.",
     level3_root.symbols),
]


def main():
    generate(ART, FILES)


if __name__ == "__main__":
    main()
