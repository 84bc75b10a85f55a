#!/usr/bin/env python3
"""Writes Level 2's art (art/level2/*.json) from the drawing code in this folder.

    python3 tools/artgen/level2.py            # writes the files
    python3 tools/artgen/level2.py --check    # fails if the files are not what it would write

The JSON in art/level2 is what the game loads; this script is how it is made."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.normpath(os.path.join(HERE, "..", "..", "art", "level2"))

from common_out import generate  # noqa: E402
import level2_common  # noqa: E402
import level2_panel  # noqa: E402
import level2_room1  # noqa: E402
import level2_room2  # noqa: E402
import level2_room3  # noqa: E402
import level2_room4  # noqa: E402
import level2_windows  # noqa: E402
import level2_root  # noqa: E402

FILES = [
    ("items.json", "Level 2's items: the item pictures, the panel content (panel items md1 to md25\n"
     "and slot markers nn0 to nn24) and the drag image. Written by tools/artgen/level2.py.",
     level2_panel.symbols),
    ("room1.json", "Level 2, room \"a1\": the study and its hotspots 1 to 6.\n"
     "Written by tools/artgen/level2.py.", level2_room1.symbols),
    ("room2.json", "Level 2, room \"a2\": the chart library, its hotspots 7 to 11 and the window\n"
     "pole lying on its floor. Written by tools/artgen/level2.py.", level2_room2.symbols),
    ("room3.json", "Level 2, room \"a3\": the dome, its hotspots 12 to 19 with the door out, and\n"
     "the dome's shutter m26. Written by tools/artgen/level2.py.", level2_room3.symbols),
    ("room4.json", "Level 2, room \"a4\": the workshop and its hotspots 20 to 25.\n"
     "Written by tools/artgen/level2.py.", level2_room4.symbols),
    ("windows.json", "Level 2's inspection window IN_WIN_PAN and its four windows in_1 to in_4.\n"
     "Written by tools/artgen/level2.py.", level2_windows.symbols),
    ("backdrops.json", "Level 2's close-up backdrops, one per room wall and surface, shared by the\n"
     "close-ups. Written by tools/artgen/level2.py.", level2_common.backdrop_symbols),
    ("root.json", "Level 2's root clip: the shared level template with this level's rooms, panel,\n"
     "drag image and inspection window. Written by tools/artgen/level2.py.", level2_root.symbols),
]


def main():
    generate(ART, FILES)


if __name__ == "__main__":
    main()
