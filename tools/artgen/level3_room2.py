"""Room "a2", the lounge: hotspots 9 to 11, the trail-map board and the loose biscuit tin
(item 8) and fire steel (item 16)."""
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, move, path, poly, rect,
                    recede, silhouette, text, thick, typed_slot)
from level3_common import (BRASS, BRASS_HI, BRASS_LO, GREEN, PINE, PINE_DK, PINE_HI, PINE_LO, RED,
                           RED_LO, STEEL_DK, bell_icon, ceiling_lamp, closeup_bg, hotspot, keep,
                           lamp_glow, night_window, panorama, room_backdrop, room_child, swing,
                           trail_mark, world)

R = 2
PANO = panorama()

BOARD = (270, 80, 150, 180)       # the trail-map board: x, y, w, h; hinged on its left edge
NICHE = (292, 104, 106, 132)      # the niche behind it


def bg(**k):
    return closeup_bg(R, **k)


# ------------------------------------------------------------------ the room


def room():
    out = room_backdrop(R)
    out += night_window(488, 66, 112, 150)
    # crossed skis and a shelf of mugs on the left wall: the lodge's decoration, carved into
    # the logs in one dark shade of the wall (nothing here to take or to use)
    deco = [poly(thick(96, 78, 210, 214, 9), RED, stroke=RED_LO, sw=1),
            poly(thick(210, 78, 96, 214, 9), "#2f6fc0", stroke="#1d4a85", sw=1),
            rect(140, 140, 26, 8, STEEL_DK, r=2)]
    deco += [rect(92, 230, 130, 8, PINE_HI, stroke=PINE_LO, sw=1)]
    for i, col in enumerate((RED, "#f4ecdc", "#2f6fc0", GREEN)):
        deco += [rect(100 + i * 30, 212, 18, 18, col, r=3), rect(116 + i * 30, 216, 5, 9, "none",
                                                                   r=2, stroke=col, sw=2)]
    out += silhouette(deco, PINE_DK, 0.55)
    # the table
    out += [rect(96, 288, 12, 54, PINE_LO), rect(230, 288, 12, 54, PINE_LO),
            rect(86, 278, 166, 12, PINE_HI, r=3, stroke=PINE_LO, sw=1.5),
            rect(110, 290, 120, 6, PINE_LO)]
    # the rug and the lamp
    out.append(ell(330, 400, 170, 28, "#2f4870", stroke="#4d6a92", sw=3))
    out += recede(ceiling_lamp(240, 320, 140, 0.22), 0.6)
    children = [S("L3.m9", name="m9"), S("L3.m10", name="m10"), S("L3.m11", name="m11"),
                S("L3.Board", name="board"),
                world(8, 136, 266, 0.7), world(16, 200, 272, 0.6)]
    return {"draw": out, "children": children}


# ------------------------------------------------------------------ the trail-map board


def map_face(w, h):
    """The board's face, drawn from its hinge (0, 0) to (w, h)."""
    out = [rect(0, 0, w, h, PINE, r=4, stroke=PINE_DK, sw=3),
           rect(8, 8, w - 16, h - 16, "#f4ecdc", r=2),
           poly([(8, h - 8), (8, h * 0.5), (w * 0.35, h * 0.2), (w * 0.6, h * 0.42),
                 (w * 0.82, h * 0.12), (w - 8, h * 0.3), (w - 8, h - 8)], "#dfe8f0"),
           poly([(w * 0.35, h * 0.2), (w * 0.45, h * 0.3), (w * 0.27, h * 0.28)], "#b9c9d8"),
           text("PISTES", 8, 12, w - 16, 20, 15, RED_LO, bold=True)]
    for pts, col in (([(w * 0.4, h * 0.24), (w * 0.3, h * 0.6), (w * 0.38, h * 0.92)], GREEN),
                     ([(w * 0.8, h * 0.16), (w * 0.7, h * 0.5), (w * 0.52, h * 0.9)], "#2f6fc0"),
                     ([(w * 0.62, h * 0.44), (w * 0.64, h * 0.7), (w * 0.74, h * 0.92)],
                      "#15171c")):
        out.append(path("M%s,%s Q%s,%s %s,%s" % (pts[0][0], pts[0][1], pts[1][0], pts[1][1],
                                                 pts[2][0], pts[2][1]), None, stroke=col, sw=3))
    out += [rect(w - 14, h * 0.45, 10, 22, BRASS, r=3, stroke=BRASS_LO, sw=1),
            rect(-4, h * 0.12, 8, 18, STEEL_DK, r=2), rect(-4, h * 0.78, 8, 18, STEEL_DK, r=2)]
    return out


def board():
    x, y, w, h = BOARD
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    edge = [poly([(x, y), (x - 24, y - 10), (x - 24, y + h + 10), (x, y + h)], PINE_LO,
                 stroke=PINE_DK, sw=2),
            poly([(x - 4, y + 6), (x - 20, y), (x - 20, y + h), (x - 4, y + h - 6)], PINE)]
    latch = [rect(-5, -11, 10, 22, BRASS, r=3, stroke=BRASS_LO, sw=1)]
    ch = []
    ch += swing(map_face(w, h), x, y, [1, tl.last("a2")], a2 + 6, tl.last("a2"), 0.06)
    ch += keep(tl.span("a2"), D(latch, x=x + w - 9, y=y + h * 0.45 + 11,
                                keys=[key(a2, True, scaleY=1, alpha=1),
                                      key(a2 + 5, scaleY=0.1, alpha=0)]))
    ch += keep(tl.span("a3"), D(edge))
    return clip_symbol(tl, ch)


# ------------------------------------------------------------------ 9: the chime box


def chime_box(w, h, lid_open=False, lamp="#5a2a24", bells=True):
    """The box at its own size, from (0, 0): brass, a lid over the bell buttons."""
    out = [rect(0, 0, w, h, BRASS, r=w * 0.08, stroke=BRASS_LO, sw=max(1, w * 0.012)),
           rect(w * 0.05, h * 0.04, w * 0.9, h * 0.08, BRASS_HI, r=w * 0.03, op=0.6),
           circ(w * 0.5, h * 0.155, w * 0.03, lamp, stroke=BRASS_LO, sw=max(1, w * 0.008))]
    # the bells hang behind a barred window in the box's top: the works, not its controls
    out += [rect(w * 0.1, h * 0.2, w * 0.8, h * 0.3, "#2a1c0c", r=w * 0.03,
                 stroke=BRASS_LO, sw=max(1, w * 0.01))]
    if bells:
        out += bell_icon(w * 0.3, h * 0.35, h * 0.2, "#c9a04a", BRASS_LO)
        out += bell_icon(w * 0.7, h * 0.35, h * 0.26, "#c9a04a", BRASS_LO)
    for i in range(1, 8):
        out.append(rect(w * 0.1 + i * w * 0.1 - w * 0.008, h * 0.2, w * 0.016, h * 0.3,
                        BRASS_LO, op=0.9))
    if lid_open:
        out += [rect(w * 0.08, h * 0.56, w * 0.84, h * 0.38, "#5a3d14", r=w * 0.04),
                poly([(w * 0.08, h * 0.56), (w * 0.92, h * 0.56), (w * 0.96, h * 0.5),
                      (w * 0.04, h * 0.5)], BRASS_HI, stroke=BRASS_LO, sw=max(1, w * 0.008))]
    else:
        # the lid over the bell buttons says what is under it: a small and a big bell, and a
        # finger pull to lift it by
        out += [rect(w * 0.08, h * 0.56, w * 0.84, h * 0.38, BRASS, r=w * 0.04,
                     stroke=BRASS_LO, sw=max(1, w * 0.01)),
                rect(w * 0.42, h * 0.6, w * 0.16, h * 0.06, BRASS_LO, r=w * 0.02)]
        out += bell_icon(w * 0.32, h * 0.79, h * 0.12, BRASS_HI, BRASS_LO)
        out += bell_icon(w * 0.68, h * 0.78, h * 0.17, BRASS_HI, BRASS_LO)
    return out


def key_face(small):
    out = [circ(0, 4, 52, "#3a2608"), circ(0, 0, 52, "#f2d88a", stroke=BRASS_LO, sw=3)]
    out += bell_icon(0, 0, 42 if small else 70, BRASS, BRASS_LO)
    return out


def key_pressed(small):
    out = [circ(0, 4, 52, "#3a2608"), circ(0, 3, 50, "#e0b85a", stroke=BRASS_LO, sw=3)]
    out += bell_icon(0, 3, 40 if small else 66, BRASS, BRASS_LO)
    return out


def hs9():
    syms = {}
    for k, small in ((1, True), (2, False)):
        syms["L3.m9.Key%d" % k] = {"frames": 2, "children": [
            D(key_face(small), frame=1), D(key_pressed(small), frame=2)]}
    syms["L3.m9"] = hotspot(9, [D(move(chime_box(40, 56), 432, 150))])
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 14), ("a4", 1)])
    a3, a4 = tl.f("a3"), tl.f("a4")
    X, Y, W, H = 240, 56, 320, 350
    ch = [D(bg())]
    ch += keep(tl.span("a1"), D(move(chime_box(W, H), X, Y)),
               click(X + W * 0.08, Y + H * 0.5, W * 0.84, H * 0.44))
    ch += keep(tl.span("a2"), D(move(chime_box(W, H, lid_open=True), X, Y)))
    ch += keep(tl.span("a2"), S("L3.m9.Key1", name="c1", x=X + W * 0.3, y=Y + H * 0.76),
               S("L3.m9.Key2", name="c2", x=X + W * 0.7, y=Y + H * 0.76))
    # the bells rung so far, filled from the left along the box's top strip, a small or a big
    # bell in each place
    syms["L3.m9.Typed"] = typed_slot([bell_icon(0, 0, 12, "#f6c676", BRASS_LO),
                                      bell_icon(0, 0, 18, "#f6c676", BRASS_LO)], "#f6c676",
                                     size=22)
    for i in range(10):
        ch += keep(tl.span("a2"), S("L3.m9.Typed", name="typed%d" % (i + 1),
                                    x=X + W / 2 + (i - 4.5) * 27, y=Y + 30))
    # solved: the lamp turns green, the two bells swing and ring, a bolt clacks in the wall
    ch += keep([a3, a4], D(move(chime_box(W, H, lid_open=True, lamp="#4ad06a", bells=False), X,
                                Y)))
    for bx, bh, d in ((0.3, 0.22, 1), (0.7, 0.3, -1)):
        cx, top = X + W * bx, Y + H * (0.34 - bh / 2)
        bell = move(bell_icon(0, bh * H / 2, bh * H, "#f6c676", BRASS_LO), 0, 0)
        ch += keep([a3, a4], D(bell, x=cx, y=top,
                               keys=[key(a3, True, x=cx), key(a3 + 2, True, x=cx + 8 * d),
                                     key(a3 + 4, True, x=cx - 8 * d),
                                     key(a3 + 6, True, x=cx + 6 * d),
                                     key(a3 + 8, True, x=cx - 4 * d),
                                     key(a3 + 10, x=cx)]))
    ring = []
    for r in (30, 44, 58):
        ring.append(circ(0, 0, r, "none", stroke="#fff1c9", sw=2.5, op=0.7))
    ch += keep(tl.span("a3"), D(ring, x=X + W / 2, y=Y + H * 0.32,
                                keys=[key(a3, True, scaleX=0.4, scaleY=0.4, alpha=1),
                                      key(tl.last("a3"), scaleX=2.2, scaleY=2.2, alpha=0)]))
    ch += keep([a3, a4], D(key_face(True), x=X + W * 0.3, y=Y + H * 0.76),
               D(key_face(False), x=X + W * 0.7, y=Y + H * 0.76))
    syms["L3.m9_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 10: the trail sign


def trail_sign(w, h, marks=True):
    """The sign; without `marks` as the room shows it, deep in its dark niche: the title reads,
    the three trail marks are only dim cards until it is looked at close up (the look that
    counts for the ski-patrol locker)."""
    out = [rect(0, 0, w, h, PINE_HI, r=w * 0.04, stroke=PINE_DK, sw=max(1, w * 0.012)),
           rect(w * 0.04, h * 0.06, w * 0.92, h * 0.88, "none", r=w * 0.03, stroke=PINE_LO,
                sw=max(1, w * 0.008)),
           text("TO THE VALLEY", 0, h * 0.1, w, h * 0.2, h * 0.14, PINE_DK, bold=True)]
    for i, kind in enumerate((1, 3, 4)):
        cx = w * (0.2 + i * 0.3)
        if not marks:
            # from across the room each card holds a small mark too dim and far to make out:
            # the same smudge on all three, which says only that there is something to read
            out += [rect(cx - w * 0.13, h * 0.36, w * 0.26, h * 0.5, "#8a7658", r=w * 0.02),
                    ell(cx, h * 0.61, w * 0.075, h * 0.1, "#5a4a36", op=0.55),
                    ell(cx - w * 0.02, h * 0.58, w * 0.035, h * 0.045, "#3e3224", op=0.5),
                    ell(cx + w * 0.03, h * 0.66, w * 0.03, h * 0.035, "#3e3224", op=0.45)]
            continue
        out += [rect(cx - w * 0.13, h * 0.36, w * 0.26, h * 0.5, "#f4ecdc", r=w * 0.02)]
        out += trail_mark(kind, cx, h * 0.61, h * 0.15)
    return out


def hs10():
    syms = {}
    x, y, w, h = NICHE
    niche = [rect(x - 6, y - 6, w + 12, h + 12, PINE_DK, r=4),
             rect(x, y, w, h, "#1e130a"), rect(x, y, w, 10, "#120b06"),
             rect(x, y + h - 12, w, 12, PINE_LO)]
    syms["L3.m10"] = hotspot(10, [D(niche + move(trail_sign(w - 16, 64, marks=False), x + 8,
                                                      y + 40))])
    ch = [D(bg()),
          D([rect(80, 40, 560, 400, "#1e130a", r=8, stroke=PINE_DK, sw=3),
             rect(80, 40, 560, 30, "#120b06"), rect(80, 410, 560, 30, PINE_LO),
             lamp_glow(360, 240, 260, 180, 0.18)]),
          D(move(trail_sign(480, 250), 120, 110))]
    syms["L3.m10_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 11: the telescope


def telescope(s, eyepiece=False):
    """The telescope on its tripod at its own size, its tube's lower end (the eyepiece socket)
    at (0, 0)."""
    out = [poly(thick(100, 30, 36, 240, 7), PINE_LO), poly(thick(100, 30, 164, 240, 7), PINE_LO),
           poly(thick(100, 30, 104, 248, 7), PINE),
           rect(92, -44, 16, 80, STEEL_DK, r=3),
           rect(84, 24, 32, 14, STEEL_DK, r=4),
           poly(thick(0, 0, 190, -96, 34), BRASS, stroke=BRASS_LO, sw=2),
           poly(thick(150, -76, 210, -106, 44), BRASS, stroke=BRASS_LO, sw=2),
           poly(thick(20, -8, 170, -84, 4), BRASS_HI),
           rect(86, -64, 28, 22, STEEL_DK, r=5),
           poly(thick(-4, 2, 8, -4, 26), STEEL_DK)]
    if eyepiece:
        out += move(__import__("level3_items").item11(), -18, 10, 0.8)
    return move(out, 0, 0, s)


def hs11():
    syms = {}
    tx, ty, s = 500, 232, 0.45
    syms["L3.m11_2"] = room_child([[D(move(telescope(s), tx, ty))],
                                   [D(move(telescope(s, True), tx, ty))]])
    syms["L3.m11"] = hotspot(11)
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    X, Y, S_ = 250, 300, 1.5
    ch = [D(bg(floor_top=440))]
    ch += keep([1, tl.last("a2")], D(move(telescope(S_), X, Y)))
    ch.append(hit(X - 80, Y - 70, 140, 120, frames=tl.span("a1")))
    ch += keep([a2, a2 + 12], S("L3.Item11", x=X - 100, y=Y + 40, s=2.2,
                                keys=[key(a2, True, alpha=0, x=X - 140, y=Y + 60),
                                      key(a2 + 4, True, alpha=1),
                                      key(a2 + 12, x=X - 24, y=Y + 12)]))
    ch += keep([a2 + 12, tl.last("a2")], D(move(telescope(S_, True), X, Y)))
    view = view_frame()
    ch += keep([a2 + 14, a3], D(view, keys=[key(a2 + 14, True, alpha=0),
                                            key(tl.last("a2"), alpha=1)]))
    syms["L3.m11_1"] = clip_symbol(tl, ch)
    return syms


def view_frame():
    """The view through the eyepiece: the panorama in a wide brass frame on black."""
    x, y, s = 85, 105, 1.2
    w, h = 450 * s, 180 * s
    out = [rect(0, 0, 800, 480, "#05070b"),
           rect(x - 22, y - 22, w + 44, h + 44, BRASS, r=30, stroke=BRASS_LO, sw=3),
           rect(x - 8, y - 8, w + 16, h + 16, "#1c1f24", r=18)]
    out += PANO.prims(None, x, y, s)
    out.append(rect(x, y, w, h, "none", r=6, stroke="#1c1f24", sw=4))
    for i in (1, 2):
        tx = x + w * i / 3
        out += [poly([(tx - 7, y - 22), (tx + 7, y - 22), (tx, y - 10)], BRASS_LO),
                poly([(tx - 7, y + h + 22), (tx + 7, y + h + 22), (tx, y + h + 10)], BRASS_LO)]
    out.append(ell(x + w * 0.3, y + h * 0.3, w * 0.3, h * 0.25, "#ffffff", op=0.05))
    return out


def symbols():
    out = {"L3.Room2": room(), "L3.Board": board()}
    for f in (hs9, hs10, hs11):
        out.update(f())
    return out
