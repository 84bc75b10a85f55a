#!/usr/bin/env python3
"""Walkthrough page of a level: its whole-level playthrough told in words, with the runner's
pictures of the way, as one HTML page a player can read on a phone.

    python3 tools/walkthrough/walkthrough_page.py --level 1 --out build/test/walkthrough \
        [--runner build/test/tools/play/vantor-play] [--art art]

Plays a copy of tests/play/level<N>_playthrough.play with a screenshot at every room reached,
every close-up and window worked, and the final page (a screenshot changes nothing the checks
see), and writes OUT/level-<N>.html with its pictures in OUT/level-<N>/ (JPEG, via imagemagick's
`convert`). The words come from the steps themselves and the names of things in the level's
design document (docs/level<N>-design.md: its rooms, hotspots, items and inspection windows).
Fails, naming the line, on a step it cannot put in words, and when the playthrough fails.
"""
import argparse
import html
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
ORDINALS = ["zeroth", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth",
            "ninth", "tenth", "eleventh", "twelfth"]
TIMES = {1: "once", 2: "twice"}
PICTURE_WIDTH = 480  # of the 800 x 480 stage: clear on a phone, small on the wire


# ---- names of things, from the design document ------------------------------------------------

def table_rows(text, heading):
    """The rows (lists of cells) of the tables under a `## heading`, up to the next `## `."""
    m = re.search(rf"^## {re.escape(heading)}\s*$(.*?)(?=^## |\Z)", text, re.M | re.S)
    if not m:
        return []
    rows = []
    for line in m.group(1).splitlines():
        if line.startswith("|") and not re.match(r"^\|[-| ]+\|$", line):
            rows.append([c.strip() for c in line.strip().strip("|").split("|")])
    return rows


def short_name(what):
    """'Brass door key with a round bow' -> 'brass door key'."""
    what = re.sub(r"\*\*|`", "", what)
    what = re.sub(r"^(?:A|An|The) ", "", what)
    what = re.split(r" with | whose | tied | on a | on the | \(|, |; |: | that | which ", what)[0].strip()
    return what[0].lower() + what[1:] if what[:2] != what[:2].upper() else what


class Names:
    def __init__(self, design):
        text = design.read_text()
        title = re.search(r"^# (.*)$", text, re.M)
        self.title = title.group(1).strip() if title else design.stem
        self.rooms, self.hotspots, self.closeups, self.items, self.windows = {}, {}, {}, {}, {}
        for row in table_rows(text, "The four rooms"):
            m = re.match(r'"(a\d)"', row[0])
            n = re.match(r"\*\*(.+?)\*\*", row[1]) if len(row) > 1 else None
            if m and n:
                self.rooms[m.group(1)] = n.group(1).lower()
        for row in table_rows(text, "Hotspots"):
            if row[0].isdigit() and len(row) >= 2:
                self.hotspots[int(row[0])] = short_name(row[1])
                self.closeups[int(row[0])] = row[-1]
        for row in table_rows(text, "Items"):
            if row[0].isdigit() and len(row) >= 2:
                self.items[int(row[0])] = short_name(row[1])
        for row in table_rows(text, "Inspection windows"):
            if row[0].isdigit() and len(row) >= 3:
                m = re.match(r"(\d+)", row[1])
                self.windows[int(row[0])] = (int(m.group(1)) if m else None, row[2])

    def hotspot(self, n):
        return "the " + self.hotspots.get(n, f"spot {n}")

    def item(self, n):
        return "the " + self.items.get(n, f"item {n}")

    def room(self, label):
        return "the " + self.rooms.get(label, f"room {label}")

    def window(self, n):
        item = self.windows.get(n, (None, ""))[0]
        return self.item(item) if item else f"window {n}"

    def spot_in(self, text, clip):
        """What `clip` (clickmc, hitMc) stands on, from a close-up's description."""
        m = re.search(rf"\(`{clip}`(?: on (?:its |the )?([^)`;]+))?\)", text)
        return ("the " + m.group(1).strip()) if m and m.group(1) else None

    def control(self, text, k):
        """A close-up's control cK in words: 'the second tumbler', 'the 6 key'."""
        m = re.search(r"(\w+) `c[01]`(?:\.\.`c(\d+)`)?", text)
        noun = m.group(1).lower() if m else "control"
        if noun in ("keypad", "keys"):
            return f"the {k} key"
        if m and not m.group(2):
            return f"the {noun}"
        noun = noun[:-1] if noun.endswith("s") and not noun.endswith("ss") else noun
        return f"the {ORDINALS[k] if k < len(ORDINALS) else str(k) + 'th'} {noun}"


# ---- the playthrough in words ------------------------------------------------------------------

def sentence(text):
    return text[0].upper() + text[1:] + "."


def describe(line, names, where):
    """One step of the runner's script in words, or None for steps a player does not take
    (waits, checks, the runner's own screenshots). `where` tracks the room and close-up."""
    w = line.split()
    if not w or w[0] in ("wait", "expect", "screenshot") or line.startswith("#"):
        return None
    if w[0] == "tap" and len(w) == 2:
        return tap(w[1], names, where)
    if w[0] == "drag" and len(w) == 4 and w[2] == "to":
        m = re.match(r"level/PAN_MC/CONT_MC/md(\d+)$", w[1])
        if m:
            return sentence(f"drag {names.item(int(m.group(1)))} from your items onto "
                            f"{target(w[3], names)}")
    raise ValueError(f"no words for the step \"{line}\"")


def target(path, names):
    m = re.match(r"level/Clip\d/m(\d+)/m\d+_\d+/hitMc$", path)
    if m:
        n = int(m.group(1))
        on = names.spot_in(names.closeups.get(n, ""), "hitMc")
        if not on:
            return names.hotspot(n)
        long = " of " in on or " its " in on
        return f"{on}, at {names.hotspot(n)}" if long else f"{on} of {names.hotspot(n)}"
    m = re.match(r"level/IN_WIN_PAN/in_(\d+)/hitMc$", path)
    if m:
        return f"{names.window(int(m.group(1)))} in its window"
    raise ValueError(f"no words for the drop target {path}")


def tap(path, names, where):
    shell = {"play_btn": "on the play page, tap Play", "next_btns": "tap Next",
             "level/Play_level": "on the level's page, tap New game",
             "level/DownBtn": "step back out of the close-up (the arrow at the bottom)",
             "level/CloseBtn": "close the window", "level/LeftBtn": "go left",
             "level/RightBtn": "go right"}
    m = re.match(r"L(\d)$", path)
    if m:
        return sentence(f"choose Level {m.group(1)}")
    if path in shell:
        if path in ("level/LeftBtn", "level/RightBtn"):
            where["moving"] = True
        if path == "level/DownBtn":
            where["closeup"] = None
        return sentence(shell[path])
    m = re.match(r"level/Clip\d/m(\d+)$", path)
    if m:
        where["closeup"] = int(m.group(1))
        return sentence(f"tap {names.hotspot(int(m.group(1)))} to look closer")
    m = re.match(r"level/Clip\d/(?:m\d+/(?:m\d+_\d+/)?)?obj(\d+)_\d+$", path)
    if m:
        return sentence(f"take {names.item(int(m.group(1)))}")
    m = re.match(r"level/PAN_MC/CONT_MC/md(\d+)$", path)
    if m:
        return sentence(f"tap {names.item(int(m.group(1)))} in your items to look at it closely")
    m = re.match(r"level/Clip\d/m(\d+)/(?:m\d+_\d+/)?(clickmc|c(\d+)|m(\d+))$", path)
    if m:
        n, text = int(m.group(1)), names.closeups.get(int(m.group(1)), "")
        if m.group(2) == "clickmc":
            on = names.spot_in(text, "clickmc")
            return sentence(f"tap {on}" if on else f"tap {names.hotspot(n)}")
        if m.group(3):
            return sentence(f"tap {names.control(text, int(m.group(3)))}")
        return sentence(f"tap tile {m.group(4)}")
    m = re.match(r"level/IN_WIN_PAN/in_(\d+)/(clickmc|obj(\d+)_\d+|mc(\d+))$", path)
    if m:
        if m.group(3):
            return sentence(f"take {names.item(int(m.group(3)))} from the window")
        text = names.windows.get(int(m.group(1)), (None, ""))[1]
        if m.group(2) == "clickmc":
            on = names.spot_in(text, "clickmc")
            return sentence(f"tap {on}" if on else f"tap {names.window(int(m.group(1)))}")
        return sentence(f"tap the {ORDINALS[int(m.group(4))]} part of it")
    raise ValueError(f"no words for a tap on {path}")


def heading(comment, names):
    """A section's comment, with the level's names for its numbers."""
    text = comment.lstrip("#").strip()
    text = re.sub(r"\b(?:the )?loose items? (\d+)(?: and (\d+))?", lambda m: " and ".join(
        names.item(int(n)) for n in filter(None, m.groups())) + " lying loose", text)
    text = re.sub(r"\bhotspot (\d+)", lambda m: names.hotspot(int(m.group(1))), text)
    text = re.sub(r"\bhotspots (\d+) and (\d+)",
                  lambda m: f"{names.hotspot(int(m.group(1)))} and {names.hotspot(int(m.group(2)))}", text)
    text = re.sub(r"\bitems? (\d+)((?:, \d+)*)(?: and (\d+))?", lambda m: ", ".join(
        names.item(int(n)) for n in [m.group(1), *re.findall(r"\d+", m.group(2) or ""),
                                     *([m.group(3)] if m.group(3) else [])]), text)
    text = re.sub(r"\bwindows? (\d+)(?: and (\d+))?", lambda m: " and ".join(
        f"the window of {names.window(int(n))}" for n in filter(None, m.groups())), text)
    text = re.sub(r"\broom (a\d)", lambda m: names.room(m.group(1)), text)
    return text[0].upper() + text[1:] if text else text


# ---- the tour: the playthrough with pictures ---------------------------------------------------

def tour(lines, names):
    """Sections [{heading, steps: [{words, picture}]}] and the touring script's lines."""
    sections = [{"heading": "Into the level", "steps": []}]
    script, where, shots = [], {"closeup": None, "moving": False}, [0]
    pending = [None]  # the step whose picture is taken once its checks have passed
    worked = [False]  # something was done in the open close-up or window since its picture

    def shoot(step):
        shots[0] += 1
        name = f"{shots[0]:03d}"
        script.append(f"screenshot {name}")
        step["picture"] = name

    last_step = None
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        settling = line.startswith("expect") or line.startswith("wait")
        # The same arrow again before anything else: one step, its picture at the room reached.
        again = pending[0] is not None and pending[0].get("line") == line and "Btn" in line
        if pending[0] and not settling and not again:
            shoot(pending[0])
            pending[0] = None
        if line.startswith("#"):
            if sections[-1]["steps"] or len(sections) > 1:
                sections.append({"heading": heading(line, names), "steps": []})
            script.append(raw)
            continue
        if line in ("tap level/DownBtn", "tap level/CloseBtn") and worked[0] and last_step:
            shoot(last_step)
            worked[0] = False
        script.append(raw)
        try:
            words = describe(line, names, where)
        except ValueError as e:
            raise SystemExit(f"level playthrough line {number}: {e}")
        if words is None:
            if line.startswith("expect label") and where["moving"]:
                m = re.search(r"MainGameMc\d (a\d)$", line)
                if m and last_step:
                    last_step["words"] = last_step["words"][:-1] + f" to {names.room(m.group(1))}."
                    where["moving"] = False
            continue
        # The same tap again and again (a dial turned five steps): one step, "5 times".
        if (last_step and last_step["picture"] is None and last_step.get("base") == words
                and last_step in sections[-1]["steps"]):
            last_step["count"] += 1
            times = TIMES.get(last_step["count"], f"{last_step['count']} times")
            last_step["words"] = words[:-1] + f" {times}."
            worked[0] = True
            continue
        step = {"words": words, "picture": None, "base": words, "count": 1, "line": line}
        sections[-1]["steps"].append(step)
        last_step = step
        opens = re.match(r"tap level/(Clip\d/m\d+|PAN_MC/CONT_MC/md\d+|LeftBtn|RightBtn|Play_level)$", line)
        if opens:
            pending[0] = step
            worked[0] = False
        elif line.startswith("tap level/") or line.startswith("drag "):
            worked[0] = line not in ("tap level/DownBtn", "tap level/CloseBtn")
    if pending[0]:
        shoot(pending[0])
    last = {"words": "The level is escaped: its final page shows the score.", "picture": None}
    shoot(last)
    sections[-1]["steps"].append(last)
    return [s for s in sections if s["steps"]], script


PAGE = """<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Vantor walkthrough: {title}</title>
<style>
  body {{ margin: 0; background: #1d2638; color: #f4ecdc; font: 17px/1.5 sans-serif; }}
  main {{ max-width: 760px; margin: 0 auto; padding: 1em; }}
  h1 {{ color: #e8a13a; font-size: 1.6em; margin: 0.4em 0; }}
  h2 {{ color: #f6c676; font-size: 1.15em; margin: 1.6em 0 0.4em; border-top: 1px solid #3d4a63;
        padding-top: 0.8em; }}
  ol {{ padding-left: 1.6em; }}
  li {{ margin: 0.35em 0; }}
  figure {{ margin: 0.5em 0 1em; }}
  img {{ width: 100%; max-width: {width}px; height: auto; border-radius: 8px; display: block;
         background: #0c1018; }}
  .note {{ color: #b9b2a3; }}
</style>
</head>
<body>
<main>
<p class="note">Vantor walkthrough</p>
<h1>{title}</h1>
<p class="note">Every step of the level, in the order that escapes it, with a picture of the way.
Spoilers from here on: read only as far as you need.</p>
{body}
</main>
</body>
</html>
"""


def render(title, sections, pictures):
    parts, counter = [], 0
    for section in sections:
        parts.append(f"<h2>{html.escape(section['heading'])}</h2>")
        parts.append(f'<ol start="{counter + 1}">')
        for step in section["steps"]:
            counter += 1
            item = html.escape(step["words"])
            if step["picture"]:
                src = f"{pictures}/{step['picture']}.jpg"
                item += (f'<figure><img src="{html.escape(src)}" alt="{html.escape(step["words"])}" '
                         f'width="{PICTURE_WIDTH}" height="{PICTURE_WIDTH * 3 // 5}" loading="lazy"></figure>')
            parts.append(f"<li>{item}</li>")
        parts.append("</ol>")
    return PAGE.format(title=html.escape(title), body="\n".join(parts), width=PICTURE_WIDTH), counter


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--level", type=int, required=True, choices=[1, 2, 3])
    parser.add_argument("--out", required=True)
    parser.add_argument("--runner", default=str(ROOT / "build/test/tools/play/vantor-play"))
    parser.add_argument("--art", default=str(ROOT / "art"))
    args = parser.parse_args()

    play = ROOT / f"tests/play/level{args.level}_playthrough.play"
    names = Names(ROOT / f"docs/level{args.level}-design.md")
    sections, script = tour(play.read_text().splitlines(), names)

    out = pathlib.Path(args.out)
    pictures = out / f"level-{args.level}"
    if pictures.exists():
        shutil.rmtree(pictures)
    pictures.mkdir(parents=True)
    with tempfile.TemporaryDirectory() as scratch:
        touring = pathlib.Path(scratch) / f"level{args.level}_walkthrough.play"
        touring.write_text("\n".join(script) + "\n")
        shots = pathlib.Path(scratch) / "shots"
        run = subprocess.run([args.runner, "--art", args.art, "--out", str(shots), str(touring)],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            sys.stdout.write(run.stdout[-3000:])
            sys.exit(f"the walkthrough's copy of {play.name} failed (exit {run.returncode})")
        wanted = [s["picture"] for section in sections for s in section["steps"] if s["picture"]]
        for name in wanted:
            png = shots / f"{name}.png"
            if not png.is_file():
                sys.exit(f"the runner wrote no {png}")
            subprocess.run(["convert", str(png), "-resize", f"{PICTURE_WIDTH}x", "-strip",
                            "-quality", "78", str(pictures / f"{name}.jpg")], check=True)
    page, steps = render(f"Level {args.level}: {names.title.split(': ', 1)[-1]}", sections,
                         pictures.name)
    (out / f"level-{args.level}.html").write_text(page)
    print(f"walkthrough of level {args.level}: {steps} steps, {len(wanted)} pictures, "
          f"{out / f'level-{args.level}.html'}")


if __name__ == "__main__":
    main()
