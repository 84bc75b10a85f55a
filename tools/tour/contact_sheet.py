#!/usr/bin/env python3
"""Contact sheet of a level: plays its whole-level playthrough with a screenshot at every room,
close-up and window the player meets, and lays the shots out in one picture.

    python3 tools/tour/contact_sheet.py --level 1 --out docs/contact [--runner PATH] [--art art]

The playthrough itself is not changed: a copy with extra `screenshot` steps is played (a
screenshot changes nothing the checks see). Writes OUT/level<N>/<NNN>_<what>.png, and
OUT/level<N>.jpg, the montage (imagemagick's `montage`), with the shot names as captions.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]

HOTSPOT_TAP = re.compile(r"^tap level/Clip(\d)/(m\d+)$")
INNER_TAP = re.compile(r"^(tap|drag) level/Clip\d/(m\d+)/")
WINDOW_SHOWN = re.compile(r"^expect label level/IN_WIN_PAN (a\d+)$")
ROOM_SHOWN = re.compile(r"^expect label StartGameMc/MainGameMc\d (\w+)$")


def touring_script(lines):
    """The playthrough's steps with screenshots added where a new picture is to be seen."""
    out = []
    count = 0
    pending = None  # a shot to take once the expects after a step have passed
    current = None  # the open close-up

    def shot(what):
        nonlocal count
        count += 1
        out.append(f"screenshot {count:03d}_{what}")

    for raw in lines:
        line = raw.strip()
        is_expect = line.startswith("expect") or line.startswith("wait")
        same_puzzle = pending and pending.endswith("_after") and INNER_TAP.match(line) and (
            INNER_TAP.match(line).group(2) == pending[: -len("_after")])
        if pending and not is_expect and not same_puzzle:
            shot(pending)
            pending = None
        if line == "tap level/DownBtn" and current:
            shot(f"{current}_left")
            current = None
        out.append(raw.rstrip("\n"))
        m = HOTSPOT_TAP.match(line)
        if m:
            current = m.group(2)
            pending = f"{current}_open"
            continue
        m = INNER_TAP.match(line)
        if m and line.endswith("/clickmc"):
            pending = f"{m.group(2)}_face"  # the puzzle face behind the closed one, untouched
            continue
        if m:
            pending = f"{m.group(2)}_after"
            continue
        m = WINDOW_SHOWN.match(line)
        if m:
            pending = f"window_{m.group(1)}"
            continue
        m = ROOM_SHOWN.match(line)
        if m:
            pending = f"screen_{m.group(1)}"
            continue
        if line.startswith("tap level/IN_WIN_PAN/") or line.startswith("drag "):
            pending = "step"
    if pending:
        shot(pending)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--level", type=int, required=True, choices=[1, 2, 3])
    parser.add_argument("--out", default="docs/contact")
    parser.add_argument("--runner", default=str(ROOT / "build/test/tools/play/vantor-play"))
    parser.add_argument("--art", default=str(ROOT / "art"))
    parser.add_argument("--tile", default="200x120", help="size of one shot on the sheet")
    args = parser.parse_args()

    play = ROOT / f"tests/play/level{args.level}_playthrough.play"
    shots = pathlib.Path(args.out) / f"level{args.level}"
    if shots.exists():
        shutil.rmtree(shots)
    shots.mkdir(parents=True)
    with tempfile.TemporaryDirectory() as scratch:
        script = pathlib.Path(scratch) / f"level{args.level}_tour.play"
        script.write_text("\n".join(touring_script(play.read_text().splitlines())) + "\n")
        run = subprocess.run([args.runner, "--art", args.art, "--out", str(shots), str(script)],
                             stdout=subprocess.DEVNULL)
        if run.returncode != 0:
            sys.exit(f"the touring copy of {play.name} failed (exit {run.returncode})")
    for own in shots.glob("[!0-9]*.png"):
        own.unlink()  # the playthrough's own screenshots, already among the touring ones
    pictures = sorted(shots.glob("*.png"))
    sheet = pathlib.Path(args.out) / f"level{args.level}.jpg"
    subprocess.run(["montage", *map(str, pictures), "-label", "%t", "-tile", "8x",
                    "-geometry", f"{args.tile}+4+4", "-pointsize", "11", "-quality", "80",
                    str(sheet)], check=True)
    print(f"{len(pictures)} shots, sheet {sheet}")


if __name__ == "__main__":
    main()
