"""Level 2's inspection window IN_WIN_PAN: frames "a1" to "a4" hold the windows in_1 to in_4
(star chart, lantern, message tube, logbook), frame "empty" shows nothing."""
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, star_pts, text)
from level2_common import (BRASS, BRASS_HI, BRASS_LO, CROWN, CROWN_TARGETS, INK, P, PAPER,
                           PAPER_LO, RAINBOW, STARLIGHT, WARM, crown_lines, frames_each, glow,
                           item_at, on, planet, symbol)
from level2_items import lantern, logbook, message_tube

TITLES = {1: "Star chart", 2: "Lantern", 3: "Message tube", 4: "Logbook"}
CX, CY = 356, 244   # the middle of the window's content area

# the lantern's panes once lit, left to right: yellow, orange, blue
PANES = [RAINBOW[2], RAINBOW[1], RAINBOW[4]]
# the letter's planets and the logbook's symbols, left to right over the dials
LETTER = ["ringed", "striped", "red", "blue"]
LOGBOOK = ["moon", "star", "sun", "comet"]


def card(w):
    return [rect(106, 64, 512, 356, "#05070b", r=26, op=0.5),
            rect(100, 56, 512, 356, grad=lin([[0, "#1f2940"], [100, "#141b2a"]]), r=24,
                 stroke="#e8a13a", sw=3),
            rect(112, 68, 488, 332, "none", r=18, stroke="#3d4a63", sw=1.5),
            ell(CX, CY + 10, 220, 150, grad=rad([[0, WARM, 0.10], [100, WARM, 0]])),
            text(TITLES[w], 120, 70, 420, 32, 22, "#f6c676", bold=True)]


# ------------------------------------------------------------------ 1: the star chart


def in1():
    x, y, w, h = CX - 200, CY - 128, 400, 270
    out = [rect(x - 10, y, 10, h, "#c9bd98", r=4), rect(x + w, y, 10, h, "#c9bd98", r=4),
           rect(x, y, w, h, "#233a72", stroke="#18244a", sw=2),
           text("THE CROWN", x, y + 10, w, 28, 22, "#f6e08a", bold=True)]
    px, py, pw, ph = x + 40, y + 56, w - 80, h - 80
    out += crown_lines(px, py, pw, ph, STARLIGHT, 2, op=0.5)
    for (ux, uy), t in zip(CROWN, CROWN_TARGETS):
        sx, sy = px + ux * pw, py + uy * ph
        if t == 2:
            out.append(circ(sx, sy, 16, WARM, op=0.25))
            out.append(poly(star_pts(sx, sy, 13, 5.5, 5), "#f6e08a"))
        else:
            out.append(circ(sx, sy, 9, "#233a72", stroke="#9fb0d8", sw=2))
    return clip_symbol(Timeline([("a1", 1)]), [D(out)])


# ------------------------------------------------------------------ 2: the lantern


def in2():
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    S_ = 4.2
    ly = CY + 10
    dark = lantern(CX, ly, S_)
    candle = [rect(CX - 8, ly + 30, 16, 44, PAPER, r=3),
              rect(CX - 1, ly + 22, 2, 9, INK)]
    flame = [ell(0, 0, 9, 16, "#f6c676"), ell(0, 4, 5, 9, "#ffffff", op=0.8)]
    lit = lantern(CX, ly, S_, panes=PANES, lit=True)
    ch = []
    # the candle stands behind the panes' frames: drawn first, the lantern over it
    ch += on([1, tl.last("a2")], D(candle))
    ch += on(tl.span("a1"), D(dark), hit(CX - 110, ly - 150, 220, 280))
    a2, a3 = tl.f("a2"), tl.f("a3")
    strike, lights = a2 + 8, a2 + 12
    ch += on([a2, tl.last("a2")], D(dark))
    ch += on([lights, tl.last("a2")], D(lit, keys=[key(lights, True, alpha=0),
                                                   key(tl.last("a2"), alpha=1)]))
    ch += on([lights, tl.last("a2")], D(flame, x=CX, y=ly + 14,
                                        keys=[key(lights, True, scaleX=0.2, scaleY=0.2),
                                              key(lights + 6, scaleX=1, scaleY=1)]))
    ch += on([a2, lights + 2], item_at(19, CX + 170, ly + 60, 2.0,
                                       keys=[key(a2, True, alpha=0, x=CX + 220),
                                             key(a2 + 4, True, alpha=1, x=CX + 170),
                                             key(lights, alpha=1),
                                             key(lights + 2, alpha=0)]))
    ch += on([strike, lights], D([ell(0, 0, 7, 12, "#f6c676"), ell(0, 3, 3, 6, "#ffffff")],
                                 x=CX + 215, y=ly + 2,
                                 keys=[key(strike, True, x=CX + 215, y=ly + 2),
                                       key(lights, x=CX + 40, y=ly + 10)]))
    glow_ = glow(CX, ly, 190, WARM, 0.35)
    ch += on([a3, a3], D([glow_] + candle + [ell(CX, ly + 14, 9, 16, "#f6c676"),
                                             ell(CX, ly + 18, 5, 9, "#ffffff", op=0.8)] + lit))
    return clip_symbol(tl, ch)


# ------------------------------------------------------------------ 3: the message tube


def dial_row(cx, y, marks, draw):
    """Four dials in a row, each with its mark above it: the key the letter and the logbook
    give."""
    out = []
    for i, m in enumerate(marks):
        x = cx - 135 + i * 90
        out += draw(m, x, y)
        out += [circ(x, y + 62, 24, "#e9e1c8", stroke="#5a4a2a", sw=3),
                circ(x, y + 62, 4, "#5a4a2a"),
                line(x, y + 62, x, y + 44, "#5a4a2a", 3)]
    return out


def letter_paper(x, y, w, h):
    return [rect(x, y, w, h, "#efe6cf", r=4, stroke="#b9ad8a", sw=2),
            rect(x, y, w, 8, "#d8cfb0"), rect(x, y + h - 8, w, 8, "#d8cfb0")]


def in3():
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    S_ = 5.0
    ch = []
    tube = message_tube(CX, CY + 10, S_, cap=False)
    cap = [rect(14 * S_, -10.5 * S_, 12 * S_, 21 * S_, "#b5832e", r=4 * S_, stroke=BRASS_LO,
                sw=1.5 * S_),
           line(18 * S_, -10 * S_, 18 * S_, 10 * S_, BRASS_LO, S_)]
    ch += on(tl.span("a1"), D(message_tube(CX, CY + 10, S_)),
             click(CX - 130, CY - 50, 270, 120))
    a2, a3 = tl.f("a2"), tl.f("a3")
    off, unroll = a2 + 7, a2 + 10
    ch += on([a2, unroll], D(tube, keys=[key(unroll - 2, True, alpha=1),
                                         key(unroll, alpha=0)]))
    ch += on([a2, off], D(cap, x=CX, y=CY + 10, keys=[key(a2, True, x=CX, alpha=1),
                                                      key(off, x=CX + 90, alpha=0)]))
    lx, ly, lw, lh = CX - 210, CY - 130, 420, 290
    paper = letter_paper(0, 0, lw, lh)
    ch += on([unroll, tl.last("a2")], D(paper, x=lx, y=ly,
                                        keys=[key(unroll, True, scaleX=0.08),
                                              key(tl.last("a2"), scaleX=1)]))
    page = letter_paper(lx, ly, lw, lh) + [
        text("THE MOON CUPBOARD", lx, ly + 20, lw, 30, 24, "#3a2e1a", bold=True),
        text("Count their moons, dial by dial.", lx, ly + 56, lw, 24, 16, "#5a4a2a")]
    page += dial_row(CX, ly + 128, LETTER, lambda m, x, y: planet(m, x, y, 20))
    ch += on([a3, a3], D(page))
    return clip_symbol(tl, ch)


# ------------------------------------------------------------------ 4: the logbook


def in4():
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    S_ = 5.6
    bx, by = CX, CY + 8
    ch = []
    ch += on(tl.span("a1"), D(logbook(bx, by, S_)),
             click(bx - 22 * S_, by - 26 * S_, 50 * S_, 52 * S_))
    a2, a3 = tl.f("a2"), tl.f("a3")
    unclasp, swing = a2 + 6, tl.last("a2")
    px, py, pw, ph = bx - 22 * S_, by - 26 * S_, 44 * S_, 52 * S_
    page = [rect(px, py, pw, ph, "#efe6cf", r=4, stroke="#b9ad8a", sw=2),
            rect(px - 8, py - 4, 8, ph + 8, "#5e3820", r=3)]
    ch += on([a2, a3], D(page))
    cover = move(logbook(0, 0, S_, clasp_shut=False), 22 * S_, 0)
    ch += on([a2, swing], D(cover, x=px, y=by,
                            keys=[key(unclasp, True, scaleX=1),
                                  key(swing, scaleX=0.06)]))
    clasp = [rect(14 * S_, -5 * S_, 12 * S_, 12 * S_, BRASS, r=2 * S_, stroke=BRASS_LO, sw=S_),
             circ(20 * S_, 1 * S_, 2 * S_, BRASS_LO)]
    ch += on([a2, unclasp], D(clasp, x=bx, y=by, keys=[key(a2, True, x=bx, alpha=1),
                                                      key(unclasp, x=bx + 60, alpha=0)]))
    ox = px - 8
    text_ = [text("LIBRARY CABINET", px, py + 14, pw, 26, 19, "#3a2e1a", bold=True),
             text("The order of its dials:", px, py + 44, pw, 22, 14, "#5a4a2a")]
    marks = []
    for i, m in enumerate(LOGBOOK):
        x = px + pw * (0.14 + i * 0.24)
        marks += symbol(m, x, py + 112, 17)
        marks += [circ(x, py + 170, 20, "#e9e1c8", stroke="#5a4a2a", sw=3),
                  circ(x, py + 170, 3.5, "#5a4a2a"),
                  line(x, py + 170, x, py + 154, "#5a4a2a", 3)]
    ch += on([a3, a3], D(page + text_ + marks + [
        line(ox, py + 8, ox, py + ph - 8, "#3a2212", 2)]))
    return clip_symbol(tl, ch)


def window():
    labels = {"a%d" % w: w for w in range(1, 5)}
    labels["empty"] = 5
    ch = []
    for w in range(1, 5):
        ch.append(D(card(w), frame=w))
        ch.append(S(P + "in_%d" % w, name="in_%d" % w, frame=w))
    return {"frames": 5, "labels": labels, "children": ch}


def symbols():
    return {P + "Window": window(), P + "in_1": in1(), P + "in_2": in2(), P + "in_3": in3(),
            P + "in_4": in4()}
