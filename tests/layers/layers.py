#!/usr/bin/env python3
"""The layers keep to their places:
  - nothing under engine/, levels/, puzzles/, ads/, seam/ or platform/ includes a shell header
    (a level reaches the main object only through seam/level_host.h);
  - the libraries the CMake lists declare link in no cycle.
    layers.py SOURCE_ROOT"""
import os
import re
import sys

root = sys.argv[1]
faults = []

BELOW_SHELL = ["engine", "levels", "puzzles", "ads", "seam", "platform"]
include = re.compile(r'^\s*#\s*include\s*"shell/')
for top in BELOW_SHELL:
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    if include.match(line):
                        faults.append("%s:%d includes a shell header: %s"
                                      % (os.path.relpath(path, root), number, line.strip()))

# The library graph, from every target_link_libraries of a vantor_ library.
links = {}
call = re.compile(r"target_link_libraries\(\s*(vantor_\w+)([^)]*)\)", re.S)
for folder, dirs, files in os.walk(root):
    dirs[:] = [d for d in dirs if d not in ("build", "node_modules", ".git", "out")]
    if "CMakeLists.txt" not in files:
        continue
    with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    for target, rest in call.findall(text):
        links.setdefault(target, set()).update(re.findall(r"\bvantor_\w+", rest))


def cycle_from(start):
    """A path from `start` back to itself, or None."""
    stack = [(start, [start])]
    seen = set()
    while stack:
        node, path = stack.pop()
        for nxt in links.get(node, ()):
            if nxt == start:
                return path + [start]
            if nxt not in seen:
                seen.add(nxt)
                stack.append((nxt, path + [nxt]))
    return None


for target in sorted(links):
    found = cycle_from(target)
    if found:
        faults.append("libraries link in a cycle: " + " -> ".join(found))
        break

if not links:
    faults.append("no library links found under " + root)
for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print("layers: no shell header below the shell; %d libraries, no link cycle" % len(links))
