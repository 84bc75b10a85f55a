#!/usr/bin/env python3
"""Contact sheet of a level: plays its whole-level playthrough with a screenshot at every room,
close-up and window the player meets, and lays the shots out in one picture.

    python3 tools/tour/contact_sheet.py --level 1 [--out docs/contact] [--shots DIR]
                                        [--clues docs/clues] [--runner PATH] [--art art]

The playthrough itself is not changed: a copy with extra `screenshot` steps is played (a
screenshot changes nothing the checks see). Writes OUT/level<N>.jpg, the montage (imagemagick's
`montage`) with the shot names as captions; the shots themselves (<NNN>_<what>.png) go to
--shots, or to a scratch folder. With --clues, the shots of the level's clues (CLUES below)
are written small to CLUES/level<N>/<name>.png, for the design documents' clue tables.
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


# The shot that shows each clue of a level, by the tour's shot names: "m16_left" is the last look
# at hotspot 16's close-up before leaving it, "window_a2+1" the shot after window 2 is shown.
CLUES = {
    1: {"painting2": "m2_open", "notice11": "m11_left", "magnifier16": "m16_left",
        "painting25": "m25_open", "projector23": "m23_left", "telegram": "window_a2+1",
        "sheet": "window_a9+2", "bottle": "window_a5+1", "carousel35": "m35_left",
        "cuckoo13": "m13_left", "tiles4": "m4_face", "tiles14": "m14_face",
        "keypad9": "m9_face", "chimes6": "m6_face", "signal34": "m34_open"},
    2: {"armillary12": "m12_left", "telescope17": "m17_left", "logbook": "window_a4+1",
        "plaque2": "m2_left", "lantern": "window_a2+1", "starchart": "window_a1",
        "letter": "window_a3+1", "moons7": "m7_open", "board14": "m14_open",
        "globe3": "m3_face", "chest6": "m6_face", "cabinet9": "m9_face", "cupboard10": "m10_face",
        "cupboard25": "m25_face"},
    3: {"diary12": "m12_left", "lantern6": "m6_left", "sign10": "m10_open",
        "chimecard": "window_a1+1", "telescope11": "m11_left", "panels1": "m1_open",
        "trunk8": "m8_open", "strongbox13": "m13_open", "locker16": "m16_open",
        "chimebox9": "m9_open"},
}


def pick(pictures, key):
    """The shot named by `key` ("m16_left", "window_a2+1"): its first match, or the one `+n`
    after it."""
    what, _, after = key.partition("+")
    names = [p.stem.split("_", 1)[1] for p in pictures]
    if what not in names:
        return None
    return pictures[names.index(what) + int(after or 0)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--level", type=int, required=True, choices=[1, 2, 3])
    parser.add_argument("--out", default="docs/contact")
    parser.add_argument("--shots", help="where the shots go (default: a scratch folder)")
    parser.add_argument("--clues", help="where the small clue shots go")
    parser.add_argument("--runner", default=str(ROOT / "build/test/tools/play/vantor-play"))
    parser.add_argument("--art", default=str(ROOT / "art"))
    parser.add_argument("--tile", default="160x96", help="size of one shot on the sheet")
    args = parser.parse_args()

    play = ROOT / f"tests/play/level{args.level}_playthrough.play"
    with tempfile.TemporaryDirectory() as scratch:
        shots = pathlib.Path(args.shots or scratch) / f"level{args.level}"
        if shots.exists():
            shutil.rmtree(shots)
        shots.mkdir(parents=True)
        script = pathlib.Path(scratch) / f"level{args.level}_tour.play"
        script.write_text("\n".join(touring_script(play.read_text().splitlines())) + "\n")
        # without the motion, each shot shows where its step led, not the slide or fade into it
        run = subprocess.run([args.runner, "--reduce-motion", "--art", args.art, "--out",
                              str(shots), str(script)], stdout=subprocess.DEVNULL)
        if run.returncode != 0:
            sys.exit(f"the touring copy of {play.name} failed (exit {run.returncode})")
        for own in shots.glob("[!0-9]*.png"):
            own.unlink()  # the playthrough's own screenshots, already among the touring ones
        pictures = sorted(shots.glob("*.png"))
        pathlib.Path(args.out).mkdir(parents=True, exist_ok=True)
        sheet = pathlib.Path(args.out) / f"level{args.level}.jpg"
        subprocess.run(["montage", *map(str, pictures), "-label", "%t", "-tile", "10x",
                        "-geometry", f"{args.tile}+3+3", "-pointsize", "10", "-quality", "60",
                        str(sheet)], check=True)
        if args.clues:
            out = pathlib.Path(args.clues) / f"level{args.level}"
            out.mkdir(parents=True, exist_ok=True)
            for name, key in CLUES[args.level].items():
                shot = pick(pictures, key)
                if shot is None:
                    sys.exit(f"no shot {key} for the clue {name}")
                subprocess.run(["convert", str(shot), "-resize", "320x192", "-colors", "128",
                                "-strip", str(out / f"{name}.png")], check=True)
    print(f"{len(pictures)} shots, sheet {sheet}")


if __name__ == "__main__":
    main()
