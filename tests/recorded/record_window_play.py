#!/usr/bin/env python3
"""Plays a runner script in the real game's window and records it.

Starts a virtual X server, the real game (build/test/app/vantor) with --record and no saved
games, and plays the first LINES lines of SCRIPT in its window with xdotool, as a player with
a mouse would: clicks and drags at the stage points the runner finds for the script's clip
paths (vantor-play --trace-points), the back key as Escape, the script's waits in real time and
a short pause after each click. The game then closes, which ends the recording with the digest
of the state reached.

  tests/recorded/record_window_play.py tests/play/level1_playthrough.play 341 \\
      tests/recorded/level1_window.play
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build", "test")
PAUSE_AFTER_CLICK = 1.0  # seconds: a player's pace, and time for the answer to show


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw)


def stage_points(prefix_file):
    """The stage points of the clip paths of the script, in the order its steps use them."""
    out = run(os.path.join(BUILD, "tools", "play", "vantor-play"), "--art",
              os.path.join(ROOT, "art"), "--out", tempfile.mkdtemp(), "--trace-points",
              prefix_file).stdout
    return [tuple(float(v) for v in m.groups())
            for m in re.finditer(r"^  point \S+ @([-\d.e]+),([-\d.e]+)$", out, re.M)]


def main():
    script, lines, record = sys.argv[1], int(sys.argv[2]), os.path.abspath(sys.argv[3])
    with open(script) as f:
        steps = f.read().splitlines()[:lines]
    work = tempfile.mkdtemp(prefix="vantor-record-")
    prefix_file = os.path.join(work, "prefix.play")
    with open(prefix_file, "w") as f:
        f.write("\n".join(steps) + "\n")
    points = iter(stage_points(prefix_file))

    display = ":93"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"])
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
               VANTOR_DATA_DIR=os.path.join(work, "data"))
    os.makedirs(env["VANTOR_DATA_DIR"])
    time.sleep(1)
    game = subprocess.Popen([os.path.join(BUILD, "app", "vantor"), "--art",
                             os.path.join(ROOT, "art"), "--software", "--record", record],
                            env=env)
    try:
        window = run("xdotool", "search", "--sync", "--name", "Vantor", env=env).stdout.split()[0]
        geometry = run("xdotool", "getwindowgeometry", "--shell", window, env=env).stdout
        left = int(re.search(r"X=(-?\d+)", geometry).group(1))
        top = int(re.search(r"Y=(-?\d+)", geometry).group(1))

        def xdo(*args):
            run("xdotool", *args, env=env)

        def to_screen(p):
            return str(int(round(left + p[0]))), str(int(round(top + p[1])))

        def place(word):
            if word.startswith("@"):
                x, y = word[1:].split(",")
                return float(x), float(y)
            return next(points)

        for line in steps:
            words = line.split("#")[0].split()
            if not words:
                continue
            kind = words[0]
            if kind == "wait":
                ms = words[1]
                time.sleep(float(ms[:-1]) if ms.endswith("s") else float(ms) / 1000)
            elif kind == "tap":
                xdo("mousemove", *to_screen(place(words[1])), "click", "1")
                time.sleep(PAUSE_AFTER_CLICK)
            elif kind == "drag":
                a, b = place(words[1]), place(words[3])
                ms = float(words[5]) if len(words) > 5 else 300
                xdo("mousemove", *to_screen(a), "mousedown", "1")
                for i in range(1, 11):
                    f = i / 10
                    time.sleep(ms / 10000)
                    xdo("mousemove", *to_screen((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)))
                xdo("mouseup", "1")
                time.sleep(PAUSE_AFTER_CLICK)
            elif kind == "key" and words[1] == "back":
                xdo("key", "Escape")
                time.sleep(PAUSE_AFTER_CLICK)
            elif kind in ("expect", "screenshot", "log"):
                continue
            else:
                raise SystemExit(f"cannot play in the window: {line}")
        time.sleep(2)
        shot = os.path.splitext(record)[0] + "_end.png"  # the window as the play ended
        subprocess.run(f"xwd -root -silent -display {display} | convert xwd:- -crop 800x480+{left}+{top} {shot}",
                       shell=True, check=True)
    finally:
        game.terminate()  # the window closes as when the player closes it
        game.wait(timeout=30)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    print(f"recorded {record}")


if __name__ == "__main__":
    main()
