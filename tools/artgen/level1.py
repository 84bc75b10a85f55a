#!/usr/bin/env python3
"""Writes Level 1's art (art/level1/*.json) from the drawing code in this folder.

    python3 tools/artgen/level1.py            # writes the files
    python3 tools/artgen/level1.py --check    # fails if the files are not what it would write

The JSON in art/level1 is what the game loads; this script is how it is made."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.normpath(os.path.join(HERE, "..", "..", "art", "level1"))

from common_out import generate  # noqa: E402
import level1_common  # noqa: E402
import level1_panel  # noqa: E402
import level1_room1  # noqa: E402
import level1_room2  # noqa: E402
import level1_room3  # noqa: E402
import level1_room4  # noqa: E402
import level1_root  # noqa: E402
import level1_windows  # noqa: E402

FILES = [
    ("items.json", "Level 1's items: the item pictures, the panel content (panel items md1 to md41\n"
     "and slot markers nn0 to nn44) and the drag image. Written by tools/artgen/level1.py.",
     level1_panel.symbols),
    ("room1.json", "Level 1, room \"a1\": the entrance hall and its hotspots 1 to 9.\n"
     "Written by tools/artgen/level1.py.", level1_room1.symbols),
    ("room2.json", "Level 1, room \"a2\": the workshop and its hotspots 10 to 18.\n"
     "Written by tools/artgen/level1.py.", level1_room2.symbols),
    ("room3.json", "Level 1, room \"a3\": the parlour and its hotspots 19 to 29.\n"
     "Written by tools/artgen/level1.py.", level1_room3.symbols),
    ("room4.json", "Level 1, room \"a4\": the bedroom and its hotspots 30 to 38.\n"
     "Written by tools/artgen/level1.py.", level1_room4.symbols),
    ("windows.json", "Level 1's inspection window IN_WIN_PAN and its nine windows\n"
     "in_1 to in_9. Written by tools/artgen/level1.py.", level1_windows.symbols),
    ("backdrops.json", "Level 1's shared close-up backdrops: the walls, floors and tables behind the\n"
     "close-ups of each room. Written by tools/artgen/level1.py.", level1_common.shared_symbols),
    ("root.json", "Level 1's root clip: the shared level template with this level's\n"
     "rooms, panel, drag image and inspection window. Written by tools/artgen/level1.py.",
     level1_root.symbols),
]


def main():
    generate(ART, FILES)


if __name__ == "__main__":
    main()
