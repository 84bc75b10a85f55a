"""Level 3's inspection window IN_WIN_PAN: window 1, the chime card (item 9), window 2, the
biscuit tin (item 8), and the closed frame "empty"."""
from common_draw import D, S, Timeline, click, clip_symbol, ell, key, move, poly, rect, text
from level3_common import PAPER, PAPER_LO, bell_icon, card, keep
from level3_items import item8, item9

CX, CY = 356, 246   # the middle of the card


def chime_tune_rows():
    """The tune laid out in two rows: the small bells on top, the big ones below."""
    out = [rect(-210, -120, 420, 240, PAPER, r=8, stroke=PAPER_LO, sw=2),
           text("THE CHIME", -210, -112, 420, 26, 18, "#3e7a8c", bold=True)]
    for i in range(6):
        out += bell_icon(-150 + i * 50, -46, 36, "#d9a441", "#9c6f22")
    out += [poly([(-8, -10), (8, -10), (8, 4), (16, 4), (0, 20), (-16, 4), (-8, 4)], "#3e7a8c")]
    for i in range(4):
        out += bell_icon(-138 + i * 92, 66, 62, "#d9a441", "#9c6f22")
    return out


def window1():
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    folded = move(item9(), 0, 0, 4.4)
    ch = []
    ch += keep([1, a2 + 7], D(folded, x=CX, y=CY, keys=[key(a2, True, scaleX=1),
                                                        key(a2 + 7, scaleX=0.1)]))
    ch.append(click(CX - 110, CY - 120, 220, 240, frames=tl.span("a1")))
    ch += keep([a2 + 6, a3], D(chime_tune_rows(), x=CX, y=CY,
                               keys=[key(a2 + 6, True, scaleX=0.1, alpha=0.6),
                                     key(tl.last("a2"), scaleX=1, alpha=1)]))
    return clip_symbol(tl, ch)


def window2():
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    s = 5.2
    tin = item8()
    body = move(tin[:3], CX, CY + 20, s)
    lid = move(tin[3:], 0, 0, s)
    inside = [ell(CX, CY + 20 - 4 * s, 20 * s, 7 * s, "#5a1a12"),
              ell(CX, CY + 20 - 3 * s, 17 * s, 5 * s, "#e9d7b0")]
    ch = [D(body)]
    ch += keep([a2 + 4, a3], D(inside, keys=[key(a2 + 4, True, alpha=0), key(a2 + 8,
                                                                             alpha=1)]))
    ch += keep(tl.span("a3"), S("L3.Item18", name="obj18_0", x=CX, y=CY + 20 - 6 * s, s=2.2))
    ch += keep([1, tl.last("a2")], D(lid, x=CX, y=CY + 20,
                                     keys=[key(a2, True, x=CX, y=CY + 20, alpha=1),
                                           key(a2 + 8, True, x=CX + 80, y=CY - 90),
                                           key(tl.last("a2"), x=CX + 150, y=CY - 60, alpha=0)]))
    ch.append(click(CX - 28 * s, CY - 20 * s, 56 * s, 54 * s, frames=tl.span("a1")))
    ch += keep([a2 + 6, tl.last("a2")], S("L3.Item18", x=CX, y=CY + 20 - 6 * s, s=2.2,
                                          keys=[key(a2 + 6, True, alpha=0),
                                                key(a2 + 10, alpha=1)]))
    return clip_symbol(tl, ch)


def symbols():
    out = {"L3.in_1": window1(), "L3.in_2": window2()}
    out["L3.Window"] = {"frames": 3, "labels": {"a1": 1, "a2": 2, "empty": 3}, "children": [
        D(card(title="Chime card"), frame=1),
        S("L3.in_1", name="in_1", frame=1),
        D(card(title="Biscuit tin"), frame=2),
        S("L3.in_2", name="in_2", frame=2)]}
    return out
