"""Writing Level 1's symbol files: one symbol a block, one child a line, so the files stay
readable and their differences small."""
import json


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
