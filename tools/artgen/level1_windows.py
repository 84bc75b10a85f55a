"""Level 1's inspection window IN_WIN_PAN: frames "a1" to "a9" hold the windows in_1 to in_9,
frame "empty" shows nothing."""
from level1_common import BRASS, BRASS_HI, BRASS_LO, INK, PAPER, PAPER_LO, WARM, WOOD, WOOD_DK, \
    WOOD_HI, WOOD_LO
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, star_pts, text, thick)
from level1_hotspot import on, world
from level1_items import item1, item11, item15, item18, item23, item25, item30
from level1_room1 import shape

TITLES = {1: "", 2: "Telegram", 3: "Handkerchief", 4: "Music box", 5: "Message bottle",
          6: "Wooden box", 7: "Latched box", 8: "Tin box", 9: "Blank sheet"}
CX, CY = 356, 240   # the middle of the window's content area


def card():
    return [rect(106, 64, 512, 356, "#05070b", r=26, op=0.5),
            rect(100, 56, 512, 356, grad=lin([[0, "#1f2940"], [100, "#141b2a"]]), r=24,
                 stroke="#e8a13a", sw=3),
            rect(112, 68, 488, 332, "none", r=18, stroke="#3d4a63", sw=1.5),
            ell(CX, CY + 10, 220, 150, grad=rad([[0, WARM, 0.10], [100, WARM, 0]]))]


def title(w):
    return text(TITLES[w], 120, 70, 420, 32, 22, "#f6c676", bold=True)


# ------------------------------------------------------------------ the windows


def in1():
    return clip_symbol(Timeline([("a1", 1)]), [
        D([rect(CX - 90, CY - 60, 180, 120, "none", r=14, stroke="#3d4a63", sw=2)])])


def telegram_paper():
    out = [rect(CX - 200, CY - 130, 400, 270, "#f1dc9c", r=6, stroke="#b89a4a", sw=2),
           rect(CX - 200, CY - 130, 400, 46, "#d8b85a", r=6),
           text("TELEGRAM", CX - 200, CY - 122, 400, 32, 26, "#5a3d14", bold=True),
           text("TO THE SIGNAL BOX:", CX - 180, CY - 70, 360, 26, 18, "#5a4420", bold=True)]
    x = CX - 150
    for mark in ("dot", "dot", "dash", "dot", "dash"):
        if mark == "dot":
            out.append(circ(x + 14, CY + 10, 13, INK))
            x += 46
        else:
            out.append(rect(x, CY + 1, 54, 18, INK, r=6))
            x += 78
    out.append(text("PRESS IT IN THIS ORDER. STOP.", CX - 180, CY + 64, 360, 24, 16, "#5a4420"))
    return out


def in2():
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1)])
    ch = []
    ch += on(tl.span("a1"), S("L1.Item19", x=CX, y=CY, s=4.0), click(CX - 120, CY - 100, 240,
                                                                    200))
    a2 = tl.f("a2")
    ch += on(tl.span("a2"),
             S("L1.Item19", x=CX, y=CY, s=4.0, keys=[key(a2, True, alpha=1),
                                                     key(a2 + 5, alpha=0)]),
             D(move(telegram_paper(), -CX, -CY), x=CX, y=CY,
               keys=[key(a2, True, scaleY=0.1, alpha=0), key(a2 + 5, True, alpha=1),
                     key(tl.last("a2"), scaleY=1)]))
    ch += on(tl.span("a3"), D(telegram_paper()))
    return clip_symbol(tl, ch)


def cloth():
    out = [poly([(CX - 170, CY - 110), (CX + 160, CY - 128), (CX + 178, CY + 120),
                 (CX - 160, CY + 134)], "#f4f1ea", stroke="#b9c0cc", sw=2)]
    for i in range(1, 6):
        t = i / 6.0
        out.append(line(CX - 170 + 330 * t + 2, CY - 110 - 18 * t, CX - 160 + 338 * t,
                        CY + 134 - 14 * t, "#7f9cc9", 2, op=0.7))
        out.append(line(CX - 170 + 10 * t, CY - 110 + 244 * t, CX + 160 + 18 * t,
                        CY - 128 + 248 * t, "#7f9cc9", 2, op=0.7))
    out.append(path("M%d,%d C%d,%d %d,%d %d,%d" % (CX + 120, CY + 100, CX + 150, CY + 80,
                                                   CX + 170, CY + 120, CX + 200, CY + 110),
                    None, stroke="#b8402f", sw=3))
    return out


def in3():
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1)])
    a2 = tl.f("a2")
    ch = []
    ch += on(tl.span("a1"), S("L1.Item15", x=CX, y=CY, s=4.0), click(CX - 110, CY - 100, 220,
                                                                    200))
    ch += on(tl.span("a2"),
             S("L1.Item15", x=CX, y=CY, s=4.0, keys=[key(a2, True, alpha=1, scaleX=4, scaleY=4),
                                                     key(a2 + 6, alpha=0, scaleX=3, scaleY=3)]),
             D(move(cloth(), -CX, -CY), x=CX, y=CY,
               keys=[key(a2 + 3, True, alpha=0, scaleX=0.3, scaleY=0.3),
                     key(tl.last("a2"), alpha=1, scaleX=1, scaleY=1)]))
    ch += on(tl.span("a3"), D(cloth()), world(31, CX, CY, 2.0))
    return clip_symbol(tl, ch)


def music_box(open_=False):
    x, y, w, h = CX - 170, CY - 20, 340, 150
    out = [rect(x, y, w, h, WOOD, r=8, stroke=WOOD_LO, sw=3),
           rect(x, y + h - 26, 36, 26, BRASS), rect(x + w - 36, y + h - 26, 36, 26, BRASS),
           poly(star_pts(x + 80, y + 70, 18, 8, 4, 0), "#f6c676"),
           poly(star_pts(x + w - 80, y + 70, 18, 8, 4, 0), "#f6c676"),
           rect(x + w * 0.35, y + h * 0.62, w * 0.3, h * 0.22, WOOD_LO, r=4),
           circ(x + w * 0.5, y + h * 0.73, 5, BRASS),
           rect(x + w, y + 50, 30, 12, BRASS), rect(x + w + 24, y + 30, 10, 52, BRASS, r=4)]
    if open_:
        out += [rect(x + 10, y - 10, w - 20, 26, "#5a1e2a"),
                rect(x + 60, y - 6, 12, 22, BRASS_LO), rect(x + w - 72, y - 6, 12, 22, BRASS_LO),
                poly([(x, y), (x + w, y), (x + w - 20, y - 104), (x + 20, y - 104)], WOOD_HI,
                     stroke=WOOD_LO, sw=3),
                rect(x + 40, y - 94, w - 80, 78, "#a8c0d8", r=6, op=0.7)]
    return out


def music_lid():
    x, y, w = CX - 170, CY - 20, 340
    return [poly([(x - 6, y + 4), (x + w + 6, y + 4), (x + w - 14, y - 44), (x + 14, y - 44)],
                 WOOD_HI, stroke=WOOD_LO, sw=3),
            circ(CX, y - 20, 12, BRASS, stroke=BRASS_LO, sw=2)]


def dancer(up):
    x0, y0 = CX, CY - 30
    if up:
        return [poly([(x0 - 18, y0), (x0 + 18, y0), (x0, y0 - 30)], "#e8a0b8"),
                rect(x0 - 3, y0 - 62, 6, 34, "#f4dcc8"), circ(x0, y0 - 68, 8, "#f4dcc8"),
                poly(thick(x0, y0 - 56, x0 - 18, y0 - 74, 3), "#f4dcc8"),
                poly(thick(x0, y0 - 56, x0 + 18, y0 - 74, 3), "#f4dcc8")]
    return [ell(x0, y0 - 4, 30, 6, "#e8a0b8"), circ(x0 + 34, y0 - 6, 7, "#f4dcc8")]


def in4():
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1), ("a4", 22), ("a5", 1)])
    a2, a4 = tl.f("a2"), tl.f("a4")
    base = music_box()
    ch = [D(base)]
    ch += on(tl.span("a1"), D(music_lid()), click(CX - 176, CY - 70, 352, 80))
    lid = move(music_lid(), -(CX - 170), -(CY - 16))
    ch += on(tl.span("a2"), D(lid, x=CX - 170, y=CY - 16,
                              keys=[key(a2, True, scaleY=1), key(a2 + 6, scaleY=0.05)]),
             D(music_box(True)[len(base):], keys=[key(a2, visible=False),
                                                  key(a2 + 6, True, visible=True, alpha=0),
                                                  key(tl.last("a2"), alpha=1)]))
    ch += on([tl.f("a3"), tl.f("a5")], D(music_box(True)[len(base):]))
    ch += on(tl.span("a3"), D(dancer(False)), hit(CX - 120, CY - 100, 240, 120))
    ch += on(tl.span("a4"),
             S("L1.Item12", x=CX - 90, y=CY - 10, s=1.4,
               keys=[key(a4, True, alpha=0, y=CY - 90), key(a4 + 7, y=CY - 10, alpha=1)]),
             D(dancer(False), keys=[key(a4 + 8, visible=False)]),
             D(dancer(True), keys=[key(a4, visible=False), key(a4 + 8, True, visible=True,
                                                               alpha=0),
                                   key(a4 + 12, alpha=1)]),
             D([rect(-51, -16, 102, 33, WOOD_HI, r=4, stroke=WOOD_LO, sw=2),
                circ(0, 0, 5, BRASS)], x=CX, y=CY + 93,
               keys=[key(a4 + 12, True, y=CY + 93, scaleX=1, scaleY=1),
                     key(tl.last("a4"), y=CY + 135, scaleX=1.2, scaleY=1.2)]))
    ch += on(tl.span("a5"), S("L1.Item12", x=CX - 90, y=CY - 10, s=1.4, mouse=False),
             D(dancer(True)),
             D([rect(CX - 64, CY + 96, 128, 60, "#2a1c12"),
                rect(CX - 62, CY + 116, 124, 40, WOOD_HI, r=4, stroke=WOOD_LO, sw=2)]),
             world(32, CX, CY + 114, 1.2))
    return clip_symbol(tl, ch)


def rain_note():
    out = [rect(CX - 120, CY - 140, 300, 270, "#efe6cf", r=4, stroke="#cfc3a3", sw=2),
           circ(CX - 10, CY - 60, 34, "#8e9aab"), circ(CX + 34, CY - 74, 40, "#8e9aab"),
           circ(CX + 72, CY - 56, 30, "#8e9aab"), rect(CX - 40, CY - 56, 140, 30, "#8e9aab",
                                                       r=15)]
    for i in range(5):
        out.append(poly(thick(CX - 20 + i * 24, CY - 14, CX - 30 + i * 24, CY + 18, 5),
                        "#2f6fb0"))
    out.append(text("The glass must say", CX - 110, CY + 36, 280, 26, 20, "#3a2a1a"))
    out.append(text("RAIN", CX - 110, CY + 66, 280, 44, 38, "#2f6fb0", bold=True))
    return out


def in5():
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    a2 = tl.f("a2")
    bx, by = CX - 40, CY + 10
    ch = []
    ch += on(tl.span("a1"), S("L1.Item1", x=bx, y=by, s=4.2), hit(bx - 80, by - 140, 160, 270))
    ch += on(tl.span("a2"),
             S("L1.Item1", x=bx, y=by, s=4.2, keys=[key(a2 + 14, True, alpha=1),
                                                    key(tl.last("a2"), alpha=0)]),
             S("L1.Item21", x=bx, y=by - 150, s=2.0,
               keys=[key(a2, True, alpha=0, y=by - 170), key(a2 + 5, True, alpha=1,
                                                             y=by - 130),
                     key(a2 + 12, y=by - 200, alpha=0)]),
             D(move(rain_note(), -CX, -CY), x=CX, y=CY,
               keys=[key(a2 + 12, True, alpha=0, scaleX=0.2, scaleY=0.2),
                     key(tl.last("a2"), alpha=1, scaleX=1, scaleY=1)]))
    ch += on(tl.span("a3"), S("L1.Item1", x=CX - 180, y=CY + 70, s=1.6, mouse=False),
             D(rain_note()))
    return clip_symbol(tl, ch)


def in6():
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1)])
    a2 = tl.f("a2")
    x, y, w, h = CX - 150, CY - 60, 300, 160
    body = [rect(x, y, w, h, WOOD, r=6, stroke=WOOD_LO, sw=3),
            rect(x + 14, y + 14, w - 28, h - 28, "#2a1c12", r=4)]
    lid = [rect(0, 0, w - 16, h - 16, "#b58555", r=4, stroke=WOOD_LO, sw=2),
           ell((w - 16) * 0.8, (h - 16) / 2, 12, 24, WOOD_LO)]
    ch = [D(body)]
    ch += on(tl.span("a1"), D(lid, x=x + 8, y=y + 8), click(x, y, w, h))
    ch += on(tl.span("a2"), D(lid, x=x + 8, y=y + 8, keys=[key(a2, True, x=x + 8, y=y + 8,
                                                               scaleX=1, scaleY=1),
                                                           key(tl.last("a2"), x=x + 170,
                                                               y=y + 120, scaleX=0.5,
                                                               scaleY=0.5)]))
    ch += on(tl.span("a3"), D(move(lid, x + 170, y + 120, 0.5)), world(33, CX - 30, CY + 20, 2.2))
    return clip_symbol(tl, ch)


def latch_symbol():
    """One latch of the box: "a1" shut, "a2" flips open, "a3" open; frames after "a3" hold it
    open, so a latch left playing stays open until its window puts it on "a3"."""
    tl = Timeline([("a1", 1), ("a2", 8), ("a3", 30)])
    shut = [rect(-16, -30, 32, 60, BRASS, r=6, stroke=BRASS_LO, sw=2),
            circ(0, 18, 6, BRASS_LO), rect(-10, -24, 20, 8, BRASS_HI, r=3)]
    open_ = [rect(-16, -30, 32, 14, BRASS, r=4, stroke=BRASS_LO, sw=2),
             rect(-16, 34, 32, 22, BRASS, r=4, stroke=BRASS_LO, sw=2), circ(0, 44, 4, BRASS_LO)]
    a2 = tl.f("a2")
    ch = [D([rect(-20, -34, 40, 96, "#ffffff", op=0.01)])]
    ch += on(tl.span("a1"), D(shut))
    ch += on(tl.span("a2"), D(move(shut, 0, 30), y=-30,
                              keys=[key(a2, True, scaleY=1), key(tl.last("a2"), scaleY=0.1)]),
             D(open_, keys=[key(a2, visible=False), key(tl.last("a2"), visible=True)]))
    ch += on(tl.span("a3"), D(open_))
    return clip_symbol(tl, ch)


def in7():
    tl = Timeline([("a1", 1), ("a2", 1)])
    x, y, w, h = CX - 180, CY - 40, 360, 170
    body = [rect(x, y, w, h, "#8a5a32", r=8, stroke=WOOD_LO, sw=3),
            line(x + 4, y + 70, x + w - 4, y + 70, WOOD_LO, 2)]
    lid = [rect(x - 6, y - 40, w + 12, 44, "#a06a3c", r=8, stroke=WOOD_LO, sw=3)]
    ch = [D(body)]
    ch += on(tl.span("a1"), D(lid))
    xs = [x + 60, x + 140, x + 220, x + 300]
    for i, lx in enumerate(xs):
        ch += on(tl.span("a1"), S("L1.in7.Latch", name="mc%d" % (i + 1), x=lx, y=y + 4))
    openbox = [rect(x + 10, y + 2, w - 20, 40, "#3a2416"),
               poly([(x - 6, y + 2), (x + w + 6, y + 2), (x + w - 20, y - 84), (x + 20, y - 84)],
                    "#a06a3c", stroke=WOOD_LO, sw=3)]
    for lx in xs:
        openbox += [rect(lx - 16, y - 26, 32, 14, BRASS, r=4, stroke=BRASS_LO, sw=2),
                    rect(lx - 16, y + 34, 32, 22, BRASS, r=4, stroke=BRASS_LO, sw=2)]
    ch += on(tl.span("a2"), D(openbox), world(34, CX, CY - 40, 1.8))
    return clip_symbol(tl, ch)


def in8():
    tl = Timeline([("a1", 1), ("a2", 18), ("a3", 1)])
    a2 = tl.f("a2")
    x, y, w, h = CX - 160, CY - 40, 320, 170
    body = [rect(x, y, w, h, "#2f5f8a", r=12, stroke="#1d3b57", sw=3),
            line(x + 10, y + 70, x + w - 10, y + 70, BRASS, 4),
            line(x + 10, y + 130, x + w - 10, y + 130, BRASS, 4)]
    lid = [rect(x - 10, y - 40, w + 20, 56, "#3b74a8", r=10, stroke="#1d3b57", sw=3),
           rect(CX - 20, y - 6, 40, 48, BRASS, r=6, stroke=BRASS_LO, sw=2),
           circ(CX, y + 10, 6, "#1b1308"), rect(CX - 3, y + 12, 6, 16, "#1b1308")]
    ch = [D(body)]
    ch += on(tl.span("a1"), D(lid), hit(x, y - 40, w, h + 40))
    lid_hinged = move(lid, -x, -(y + 16))
    ch += on(tl.span("a2"),
             S("L1.Item3", x=CX + 22, y=y + 18, s=1.4,
               keys=[key(a2, True, alpha=0), key(a2 + 5, True, alpha=1, scaleX=1.4),
                     key(a2 + 9, scaleX=0.3), key(a2 + 10, visible=False)]),
             D(lid_hinged, x=x, y=y + 16, keys=[key(a2 + 9, True, scaleY=1),
                                                key(tl.last("a2"), scaleY=-0.8)]))
    ch += on(tl.span("a3"), D([rect(x + 8, y + 4, w - 16, 30, "#142a3e"),
                               poly([(x - 10, y + 10), (x + w + 10, y + 10), (x + w - 10, y - 80),
                                     (x + 10, y - 80)], "#3b74a8", stroke="#1d3b57", sw=3)]),
             world(38, CX, CY - 10, 2.0))
    return clip_symbol(tl, ch)


SHEET_BOX = (CX - 40, CY - 130, 220, 270)


def sheet():
    x, y, w, h = SHEET_BOX
    return [poly([(x, y + 6), (x + w, y), (x + w + 4, y + h - 30), (x + w - 26, y + h),
                  (x + 4, y + h + 4)], "#fbf8ef", stroke="#c9bfa4", sw=2),
            poly([(x + w + 4, y + h - 30), (x + w - 26, y + h), (x + w - 30, y + h - 34)],
                 "#ddd3b8")]


def marks():
    x, y, w, h = SHEET_BOX
    out = []
    for i, kind in enumerate(("circle", "triangle", "star", "square")):
        out.append(shape(kind, x + 34 + i * 50, y + h * 0.45, 17, "#7a4a22"))
    out.append(line(x + 20, y + h * 0.7, x + w - 30, y + h * 0.7, "#b08a5a", 2, op=0.6))
    return out


def candle(lit):
    cx, by = CX - 130, CY + 120
    out = [ell(cx, by, 44, 12, BRASS_LO), ell(cx, by - 4, 44, 12, BRASS, stroke=BRASS_LO, sw=2),
           rect(cx - 18, by - 150, 36, 146, "#f7f2e6", r=6, stroke="#cfc3a3", sw=2),
           line(cx, by - 150, cx, by - 166, INK, 3)]
    if lit:
        out += flame(cx, by - 166)
    return out


def flame(cx, y):
    return [ell(cx, y + 4, 60, 60, grad=rad([[0, WARM, 0.5], [100, WARM, 0]])),
            path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (
                cx, y - 34, cx + 14, y - 14, cx + 12, y + 4, cx, y + 6, cx - 12, y + 4, cx - 14,
                y - 14, cx, y - 34), "#f6c676"),
            ell(cx, y - 4, 5, 9, "#fff8e0")]


def in9():
    tl = Timeline([("a1", 1), ("a2", 12), ("a3", 1), ("a4", 26), ("a5", 1)])
    a2, a4 = tl.f("a2"), tl.f("a4")
    x, y, w, h = SHEET_BOX
    ch = [D(sheet())]
    ch.append(hit(x - 200, y, w + 220, h, frames=tl.span("a1")))
    ch += on(tl.span("a2"), D(candle(False), keys=[key(a2, True, alpha=0, y=-60),
                                                   key(tl.last("a2"), alpha=1, y=0)]))
    ch += on([tl.f("a3"), tl.last("a4")], D(candle(False)))
    ch.append(hit(x - 200, y, w + 220, h, frames=tl.span("a3")))
    ch += on(tl.span("a4"),
             S("L1.Item38", x=CX - 60, y=CY + 150, s=1.4,
               keys=[key(a4, True, alpha=0), key(a4 + 4, True, alpha=1),
                     key(a4 + 10, alpha=0)]),
             D(flame(CX - 130, CY - 46), keys=[key(a4, visible=False),
                                               key(a4 + 8, True, visible=True, alpha=0),
                                               key(a4 + 12, alpha=1)]),
             D(marks(), keys=[key(a4 + 10, True, alpha=0), key(tl.last("a4"), alpha=1)]))
    ch += on(tl.span("a5"), D(candle(True)), D(marks()))
    return clip_symbol(tl, ch)


def symbols():
    out = {"L1.in7.Latch": latch_symbol()}
    makers = {1: in1, 2: in2, 3: in3, 4: in4, 5: in5, 6: in6, 7: in7, 8: in8, 9: in9}
    children = []
    for w in range(1, 10):
        out["L1.in_%d" % w] = makers[w]()
        children.append(D(card() + ([title(w)] if TITLES[w] else []), frame=w))
        children.append(S("L1.in_%d" % w, name="in_%d" % w, frame=w))
    labels = {"a%d" % w: w for w in range(1, 10)}
    labels["empty"] = 10
    out["L1.Window"] = {"frames": 10, "labels": labels, "children": children}
    return out
