"""Writing a level's symbol files: one symbol a block, one child a line, so the files stay
readable and their differences small."""
import json
import os
import shutil
import sys
import tempfile

import common_fingers


def _dump(v):
    return json.dumps(v, separators=(", ", ": "), ensure_ascii=False)


def write_symbols(path, header, symbols):
    lines = []
    for line_ in header.strip().splitlines():
        lines.append("// " + line_ if line_ else "//")
    lines.append("{")
    lines.append('  "symbols": {')
    ids = list(symbols)
    for i, sid in enumerate(ids):
        sym = symbols[sid]
        tail = "," if i + 1 < len(ids) else ""
        children = sym.get("children")
        rest = {k: v for k, v in sym.items() if k != "children"}
        if not children:
            lines.append("    %s: %s%s" % (_dump(sid), _dump(sym), tail))
            continue
        head = _dump(rest)[:-1]
        if rest:
            head += ", "
        lines.append("    %s: %s\"children\": [" % (_dump(sid), head))
        for j, c in enumerate(children):
            lines.append("      %s%s" % (_dump(c), "," if j + 1 < len(children) else ""))
        lines.append("    ]}%s" % tail)
    lines.append("  }")
    lines.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def _same(made, committed):
    if not os.path.exists(committed):
        return False
    with open(made, encoding="utf-8") as a, open(committed, encoding="utf-8") as b:
        return a.read() == b.read()


def generate(art_dir, files):
    """Writes every (file name, header, maker) of `files` into `art_dir`; with --check, writes
    them to a scratch folder instead and fails when the committed files differ."""
    check = "--check" in sys.argv
    out_dir = tempfile.mkdtemp() if check else art_dir
    os.makedirs(out_dir, exist_ok=True)
    seen = {}
    made = []
    everything = {}
    for name, header, make in files:
        syms = make()
        for sid in syms:
            if sid in seen:
                raise SystemExit("symbol %s in both %s and %s" % (sid, seen[sid], name))
            seen[sid] = name
        made.append((name, header, syms))
        everything.update(syms)
    # Every tapped clip of the level takes a finger, across its files; a hit shape made for one
    # placement goes into the file of the symbol that places it.
    for wid, (sym, parent) in common_fingers.pad(everything).items():
        for name, _, syms in made:
            if parent in syms:
                syms[wid] = sym
    for name, header, syms in made:
        write_symbols(os.path.join(out_dir, name), header, syms)
    if check:
        bad = [n for n, _, _ in files if not _same(os.path.join(out_dir, n), os.path.join(art_dir, n))]
        shutil.rmtree(out_dir)
        if bad:
            raise SystemExit("out of date: " + ", ".join(bad))
    print("%d symbols in %d files" % (len(seen), len(files)))
