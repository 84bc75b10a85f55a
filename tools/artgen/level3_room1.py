"""Room "a1", the bunk room: hotspots 1 to 8, their room children and close-ups, and the loose
bundle of firewood (item 15)."""

import common_layout
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move, path,
                    poly, rad, rect, swap_map, tap_shape, text)
from level3_common import (BRASS, BRASS_HI, BRASS_LO, ICE, INK, PANEL_THIRD, PAPER, PINE, PINE_DK,
                           PINE_HI, PINE_LO, RED, RED_LO, STEEL, STEEL_DK, STEEL_HI, STEEL_LO, WARM,
                           ceiling_lamp, closeup_bg, hotspot, keep, lamp_glow, night_window,
                           panorama, picture_of, room_backdrop, room_child, snow_icon, sun_icon,
                           swing, world)

R = 1
PANO = panorama(joined=False)  # the panels: each third on its own


def bg(**k):
    return closeup_bg(R, **k)


# ------------------------------------------------------------------ the room


def room():
    out = room_backdrop(R)
    # the frosted window above the bedside table
    out += night_window(250, 62, 84, 70, frost=0.35)
    # the stove pipe up to the ceiling
    out.append(rect(354, 24, 16, 200, "#2b2f36"))
    out.append(rect(350, 90, 24, 8, "#3a3f48", r=2))
    # a rag rug and the lamp's glow from the ceiling
    out.append(ell(300, 392, 150, 26, "#7e3a2e", stroke="#a8543e", sw=3))
    out.append(ell(300, 392, 120, 18, "none", stroke="#d9a441", sw=1.5, op=0.6))
    out += ceiling_lamp(160)
    # the bunk bed
    out += bunk()
    children = [S("L3.m%d" % n, name="m%d" % n) for n in range(1, 9)]
    children.append(world(15, 452, 362, 0.8))
    return {"draw": out, "children": children}


def bunk():
    out = [rect(78, 86, 10, 256, PINE_LO), rect(224, 86, 10, 256, PINE_LO),
           rect(84, 150, 146, 14, PINE), rect(84, 150, 146, 4, PINE_HI),
           rect(88, 134, 136, 16, "#3d5a80", r=4),
           rect(170, 124, 50, 14, "#c0392b", r=6),
           rect(84, 290, 146, 14, PINE), rect(84, 290, 146, 4, PINE_HI),
           rect(88, 274, 136, 16, "#3d5a80", r=4),
           # the lower bunk's red blanket, as its close-up shows it, folded over the foot
           rect(112, 268, 112, 20, "#c0392b", r=4), rect(112, 268, 112, 4, "#e05a45", r=2),
           line(84, 222, 230, 222, PINE_LO, 3)]
    return out


# ------------------------------------------------------------------ 1: the pine picture box

START1 = [1, 2, 3]


def box_front(pieces, open_=False):
    """The box at its own size: the front 470 x 220 from (0, 0), three 150 x 180 panels."""
    out = [rect(-14, -24, 498, 30, PINE_HI, r=6, stroke=PINE_LO, sw=3),
           rect(0, 0, 470, 220, PINE, stroke=PINE_LO, sw=3),
           rect(20, 228, 40, 12, PINE_DK), rect(410, 228, 40, 12, PINE_DK)]
    if open_:
        out.append(rect(10, 10, 450, 200, "#2a180c"))
        out.append(rect(10, 150, 450, 60, "#7e231a"))
        out.append(rect(10, 150, 450, 8, "#a8402f"))
        return out
    for pos, piece in enumerate(pieces):
        third = PANEL_THIRD[piece]
        out += PANO.prims((third * 150, 0, third * 150 + 150, 180), 10 + (pos - third) * 150,
                          20, 1.0)
        out.append(rect(10 + pos * 150, 20, 150, 180, "none", stroke=PINE_DK, sw=3))
    # carved corners
    for cx, cy in ((6, 8), (464, 8), (6, 212), (464, 212)):
        out.append(circ(cx, cy, 4, PINE_HI))
    return out


def swaps_plate():
    """The legend of the picture box: which of its pictures may swap, engraved in brass."""
    ink = "#4a3210"

    def picture(cx, cy, w, h):
        return [poly([(cx - w / 2 + 5, cy + h / 2 - 6), (cx - 3, cy - h / 2 + 10),
                      (cx + 3, cy - 2), (cx + 6, cy - 7), (cx + w / 2 - 5, cy + h / 2 - 6)],
                     "none", stroke=ink, sw=1.5)]

    return swap_map(0, 0, 3, 1, [[], [2], [1, 3], [2]], cell=30, cell_h=36, gap=26,
                    plate="#b98b3c", ink=ink, cell_fill="#a57a2c", cell_art=picture,
                    groove_hi=BRASS_HI, screws=True, groove_w=5)


def tile_symbol():
    # The panels stand edge to edge, 150 apart: each takes taps within its own 148 x 180, its
    # picture and border (which reach a little over the edges) let them through.
    tiles = [tap_shape(1, 0, 148, 180)]
    for f in range(1, 4):
        third = PANEL_THIRD[f]
        tiles.append(D(PANO.prims((third * 150, 0, third * 150 + 150, 180), -third * 150, 0, 1.0)
                       + [rect(0, 0, 150, 180, "none", stroke=PINE_DK, sw=3)], frame=f,
                       mouse=False))
    return {"frames": 3, "children": tiles}


def hs1():
    syms = {"L3.m1.Tile": tile_symbol()}
    shelf = [rect(236, 170, 84, 8, PINE_HI, stroke=PINE_LO, sw=1),
             poly([(244, 178), (254, 178), (244, 192)], PINE_LO),
             poly([(312, 178), (302, 178), (312, 192)], PINE_LO)]
    s = 0.12
    bx, by = 250, 140
    open_look = move(box_front(None, open_=True), bx, by, s)
    syms["L3.m1_2"] = room_child([
        [D(shelf + move(box_front(START1), bx, by, s))],
        [D(shelf + open_look[:1] + [poly([(bx - 2, by - 3), (bx + 58, by - 3),
                                          (bx + 64, by - 22), (bx + 4, by - 22)], PINE_HI,
                                         stroke=PINE_LO, sw=1)] + open_look[1:]),
         picture_of(1, bx + 28, by + 12, 0.3)]])
    syms["L3.m1"] = hotspot(1)

    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 22), ("a4", 1)])
    X, Y = 115, 140
    ch = [D(bg(table=380))]
    # the closed face: the box on its shelf, seen whole
    ch += keep(tl.span("a1"), D(move(box_front(START1), 165, 170, 0.8)),
               click(165, 150, 376, 190))
    ch += keep(tl.span("a1"), D([text("Swap the pictures", 165, 110, 376, 26, 18, PAPER,
                                      bold=True)]))
    # the puzzle face: the front seen close, the three panels live
    ch += keep(tl.span("a2"), D(move(box_front(START1), X, Y, 1.0)[:4]))
    # which panels swap: neighbours only (levels/level3/level3_puzzle_instances.h), engraved
    # on a brass plate screwed to the table below the box: three picture frames, grooves
    # joining those that swap
    ch += keep(tl.span("a2"), D(move(swaps_plate(), 267, 385, 0.85)))
    for pos in range(3):
        ch += keep(tl.span("a2"), S("L3.m1.Tile", name="m%d" % (pos + 1),
                                    x=X + 10 + pos * 150, y=Y + 20))
    # solved: the whole panorama flashes, then the front drops open on its bottom hinge
    a3, a4 = tl.f("a3"), tl.f("a4")
    whole = box_front([2, 3, 1])
    ch += keep([a3, a4], D(move(box_front(None, open_=True), X, Y, 1.0)))
    front = [rect(0, -220, 470, 220, PINE, stroke=PINE_LO, sw=3)] + move(whole[4:], 0, -220)
    ch += keep(tl.span("a3"),
               D(front, x=X, y=Y + 220, keys=[key(a3 + 8, True, scaleY=1),
                                             key(tl.last("a3"), scaleY=0.06)]),
               D([rect(X + 10, Y + 20, 450, 180, "#fff1c9")],
                 keys=[key(a3, True, alpha=0), key(a3 + 4, True, alpha=0.55),
                       key(a3 + 8, alpha=0)]))
    ch += keep([a4, a4], D(front, x=X, y=Y + 220, sy=0.06),
               D([ell(X + 235, Y + 150, 60, 16, "#5a1a12")]),
               world(1, X + 235, Y + 130, 1.8))
    syms["L3.m1_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 2: the pillow


def pillow(x, y, w, h):
    return [rect(x, y, w, h, "#f4ecdc", r=h * 0.45, stroke="#cfc3a3", sw=max(1, w * 0.02)),
            path("M%s,%s Q%s,%s %s,%s" % (x + w * 0.2, y + h * 0.5, x + w * 0.5, y + h * 0.35,
                                          x + w * 0.8, y + h * 0.5), None, stroke="#d9cfb5",
                 sw=max(1, w * 0.02))]


def hs2():
    syms = {}
    crank = picture_of(2, 118, 276, 0.35)
    syms["L3.m2_2"] = room_child([
        [D(pillow(92, 256, 56, 22))],
        [D(pillow(150, 258, 34, 18)), crank]])
    syms["L3.m2"] = hotspot(2)
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1)])
    sheet = [rect(20, 206, 760, 26, PINE, stroke=PINE_LO, sw=2), rect(20, 206, 760, 6, PINE_HI),
             rect(40, 230, 720, 250, "#3d5a80"), rect(40, 230, 720, 16, "#4d6a92"),
             rect(40, 372, 720, 108, "#c0392b"), rect(40, 372, 720, 10, "#e05a45"),
             line(40, 400, 760, 400, "#7e231a", 2)]
    ch = [D(bg()), D(sheet)]
    big = pillow(-190, -80, 380, 160)
    a2, a3 = tl.f("a2"), tl.f("a3")
    ch += keep([1, tl.last("a2")],
               D(big, x=350, y=280, keys=[key(a2, True, x=350, y=280, scaleY=1),
                                          key(tl.last("a2"), x=540, y=250, scaleX=0.6,
                                              scaleY=0.7)]))
    ch.append(click(160, 200, 380, 160, frames=tl.span("a1")))
    ch += keep(tl.span("a3"), D(big, x=540, y=250, sx=0.6, sy=0.7), world(2, 300, 330, 2.0))
    syms["L3.m2_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 3: the bedside table


def bedside(x, y, s, locked=True, open_=False):
    """The table at its own size: 300 x 280 from (0, 0), the drawer near the top."""
    out = [rect(10, 60, 22, 220, PINE_LO), rect(268, 60, 22, 220, PINE_LO),
           rect(0, 0, 300, 24, PINE_HI, r=4, stroke=PINE_LO, sw=3),
           rect(10, 24, 280, 110, PINE, stroke=PINE_LO, sw=3)]
    if open_:
        out += [rect(24, 32, 252, 94, "#2a180c"),
                poly([(14, 100), (286, 100), (300, 170), (0, 170)], PINE_HI, stroke=PINE_LO,
                     sw=3),
                poly([(30, 104), (270, 104), (280, 150), (20, 150)], "#3a2414")]
    else:
        out += [rect(24, 36, 252, 86, PINE_HI, r=4, stroke=PINE_LO, sw=3),
                rect(126, 64, 48, 14, BRASS, r=4, stroke=BRASS_LO, sw=2)]
        if locked:
            out += [rect(138, 80, 24, 12, STEEL_LO)]
    out += [rect(40, 230, 220, 10, PINE_LO)]
    return move(out, x, y, s)


def padlock(x, y, s):
    """A small padlock hanging from its shackle's top at (x, y)."""
    out = [path("M-12,14 L-12,2 C-12,-12 12,-12 12,2 L12,14", None, stroke=STEEL_HI, sw=5),
           rect(-20, 12, 40, 34, BRASS, r=6, stroke=BRASS_LO, sw=2),
           circ(0, 26, 4, INK), rect(-1.5, 27, 3, 9, INK),
           rect(-16, 15, 6, 26, BRASS_HI, r=3, op=0.6)]
    return move(out, x, y, s)


def hs3():
    syms = {}
    s = 0.22
    syms["L3.m3_2"] = room_child([
        [D(bedside(255, 278, s) + padlock(288, 296, 0.22))],
        [D(bedside(255, 278, s, open_=True)), picture_of(3, 288, 306, 0.3)]])
    syms["L3.m3"] = hotspot(3)
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    X, Y, S_ = 130, 70, 1.45
    ch = [D(bg(floor_top=420))]
    ch += keep([1, tl.last("a2")], D(bedside(X, Y, S_, locked=True)))
    lock = padlock(0, 0, 1.6)
    ch += keep([1, tl.last("a2")],
               D(lock, x=X + 150 * S_, y=Y + 85 * S_,
                 keys=[key(a2 + 8, True, y=Y + 85 * S_, alpha=1),
                       key(a2 + 16, y=Y + 85 * S_ + 140, alpha=0)]))
    ch.append(hit(X + 150 * S_ - 70, Y + 70 * S_, 140, 130, frames=tl.span("a1")))
    ch += keep(tl.span("a2"),
               S("L3.Item12", x=X + 150 * S_ + 30, y=Y + 85 * S_ + 46, s=1.2,
                 keys=[key(a2, True, alpha=0), key(a2 + 5, alpha=1),
                       key(a2 + 7, True, scaleX=1.2), key(a2 + 10, scaleX=0.3),
                       key(a2 + 14, visible=False)]))
    inside = bedside(0, 0, S_, open_=True)
    ch += keep([tl.last("a2") - 7, a3], D(inside, x=X, y=Y,
                                         keys=[key(tl.last("a2") - 7, True, alpha=0),
                                               key(tl.last("a2"), alpha=1)]))
    ch += keep(tl.span("a3"), world(3, X + 150 * S_, Y + 130 * S_, 1.8))
    syms["L3.m3_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 4: the iron stove


def stove(logs=False, fire=0.0, ice=True):
    """The stove at its own size: body 280 x 250 from (0, 0), firebox door open."""
    out = [rect(20, 250, 30, 40, STEEL_DK), rect(230, 250, 30, 40, STEEL_DK),
           rect(-10, -16, 300, 20, "#3a3f48", r=4, stroke="#1c1f24", sw=3),
           rect(0, 0, 280, 250, "#2b2f36", r=10, stroke="#1c1f24", sw=3),
           rect(10, 10, 260, 12, "#3a3f48", r=4),
           rect(40, 60, 200, 140, "#120d0a", r=18),
           poly([(40, 60), (0, 40), (0, 220), (40, 200)], "#3a3f48", stroke="#1c1f24", sw=3),
           circ(16, 130, 7, BRASS, stroke=BRASS_LO, sw=1.5),
           rect(60, 214, 160, 20, "#1c1f24", r=6)]
    for i in range(5):
        out.append(rect(72 + i * 30, 218, 18, 12, "#3a3f48", r=3))
    if logs:
        out += log_pile(0, 0)
    if fire > 0:
        out += flames(fire)
    return out


def log_pile(dx, dy):
    out = []
    for x, y in ((70, 168), (140, 168), (104, 146)):
        out.append(rect(x + dx, y + dy, 76, 24, "#7a5634", r=10, stroke="#4a3220", sw=2))
        out.append(ell(x + dx + 72, y + dy + 12, 7, 12, "#d9b98a", stroke="#4a3220", sw=1.5))
    return out


def flames(s=1.0):
    out = [ell(140, 190, 96, 30, grad=rad([[0, "#f6c676", 0.9], [100, "#e05a45", 0]]))]
    for cx, h, w, col in ((96, 70, 26, "#e05a45"), (140, 96, 34, "#f6a13a"),
                          (186, 74, 26, "#e05a45"), (140, 60, 18, "#fff1c9"),
                          (116, 50, 14, "#f6c676"), (166, 52, 14, "#f6c676")):
        h *= s
        out.append(path("M%s,190 C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,190 Z" % (
            cx - w, cx - w, 190 - h * 0.5, cx - w * 0.2, 190 - h * 0.7, cx, 190 - h,
            cx + w * 0.2, 190 - h * 0.7, cx + w, 190 - h * 0.5, cx + w), col))
    return out


def ice_block(w=200, h=90):
    """The block of ice with the ice axe frozen in it, standing on its bottom edge at (0, 0)."""
    out = [rect(-w / 2, -h, w, h, ICE, r=10, stroke="#7fb6d8", sw=2, op=0.85)]
    # the axe wholly inside the block, seen through a veil of ice: frozen in, not to be taken yet
    axe = move(__import__("level3_items").item4(), 0, -h / 2, 1.3)
    for p in axe:
        q = dict(p)
        q["opacity"] = 0.6
        out.append(q)
    out += [rect(-w / 2 + 2, -h + 2, w - 4, h - 4, ICE, r=9, op=0.35),rect(-w / 2 + 8, -h + 6, w * 0.3, 10, "#ffffff", r=5, op=0.6),
            line(-w / 2 + 20, -20, -w / 2 + 60, -50, "#ffffff", 2, op=0.5),
            line(w / 2 - 30, -h + 14, w / 2 - 10, -h + 44, "#ffffff", 2, op=0.5)]
    return out


def hs4():
    syms = {}
    s = 0.3
    x, y = 328, 246
    top = (x + 140 * s, y - 16 * s)
    syms["L3.m4_2"] = room_child([
        [D(move(stove(), x, y, s) + move(ice_block(), top[0], top[1], s))],
        [D(move(stove(logs=True), x, y, s) + move(ice_block(), top[0], top[1], s))],
        [D(move(stove(logs=True, fire=1.0), x, y, s) +
           [lamp_glow(x + 140 * s, y + 130 * s, 48, 40, 0.3)]),
         picture_of(4, top[0], top[1] - 8, 0.45)]])
    syms["L3.m4"] = hotspot(4)
    tl = Timeline([("a1", 1), ("a2", 15), ("a3", 1), ("a4", 30), ("a5", 1)])
    a2, a3, a4, a5 = tl.f("a2"), tl.f("a3"), tl.f("a4"), tl.f("a5")
    X, Y = 210, 150
    ch = [D(bg(floor_top=430))]
    ch += keep([1, a5], D(move(stove(), X, Y, 1.0)))
    # the ice block on the hot plate melts during the fire's start
    ch += keep([1, tl.last("a4")],
               D(ice_block(), x=X + 140, y=Y - 16,
                 keys=[key(a4 + 6, True, scaleY=1, scaleX=1), key(tl.last("a4"), scaleY=0.05,
                                                                  scaleX=0.8)]))
    ch.append(hit(X + 40, Y + 60, 200, 140, frames=tl.span("a1")))
    # first step: the logs slide in
    ch += keep([a2, tl.last("a2")], D(log_pile(0, 0), x=X, y=Y,
                                      keys=[key(a2, True, x=X - 200, alpha=0),
                                            key(a2 + 5, True, alpha=1),
                                            key(tl.last("a2"), x=X)]))
    ch += keep([a3, a5], D(log_pile(X, Y)))
    ch.append(hit(X + 40, Y + 60, 200, 140, frames=tl.span("a3")))
    # second step: the fire steel strikes, sparks, the fire catches
    ch += keep(tl.span("a4"),
               S("L3.Item16", x=X + 150, y=Y + 120, s=1.6,
                 keys=[key(a4, True, alpha=0, x=X + 150), key(a4 + 3, True, alpha=1),
                       key(a4 + 6, True, x=X + 120), key(a4 + 8, alpha=0)]),
               D([circ(0, 0, 4, "#f6c676"), circ(14, -10, 3, "#fff1c9"), circ(-12, -6, 3,
                                                                            "#f6a13a"),
                  circ(6, 12, 2.5, "#f6c676")], x=X + 130, y=Y + 150,
                 keys=[key(a4 + 4, True, alpha=0, scaleX=0.4, scaleY=0.4),
                       key(a4 + 7, True, alpha=1, scaleX=1.6, scaleY=1.6),
                       key(a4 + 11, alpha=0)]))
    ch += keep([a4 + 8, a5], D(flames(1.0), x=X + 140, y=Y + 190,
                                keys=[key(a4 + 8, True, scaleY=0.1, scaleX=0.5),
                                      key(a4 + 20, scaleY=1, scaleX=1)]))
    ch[-1]["draw"] = move(flames(1.0), -140, -190)
    ch += keep([a4 + 14, a5], D([lamp_glow(X + 140, Y + 120, 260, 200, 0.35)],
                                 keys=[key(a4 + 14, True, alpha=0), key(tl.last("a4"), alpha=1)]))
    ch += keep(tl.span("a4"), D([ell(X + 140, Y - 20, 90, 10, "#7fb6d8", op=0.5)],
                                keys=[key(a4 + 10, True, alpha=0), key(tl.last("a4"), alpha=1)]))
    ch += keep(tl.span("a5"), world(4, X + 140, Y - 40, 2.4))
    # The stove and its ice block stand clear of the bar's "Time" and of the down arrow.
    syms["L3.m4_1"] = clip_symbol(tl, common_layout.fit_between(ch, Y - 110, Y + 290, cx=X + 140))
    return syms


# ------------------------------------------------------------------ 5: the door to the lounge


def handle_missing(cx, cy, s):
    """Where the door's lever handle belongs and is not: a backplate with its empty rose, the
    square spindle hole dark in the middle, and the paler wood the lever once shaded."""
    return [
        path(f"M{cx},{cy - 10 * s} L{cx - 70 * s},{cy - 11 * s} C{cx - 80 * s},{cy - 11 * s} "
             f"{cx - 84 * s},{cy - 4 * s} {cx - 82 * s},{cy + 4 * s} L{cx - 79 * s},{cy + 22 * s} "
             f"L{cx - 66 * s},{cy + 22 * s} L{cx - 68 * s},{cy + 8 * s} L{cx},{cy + 8 * s} Z",
             PINE_HI, op=0.55),
        rect(cx - 13 * s, cy - 38 * s, 26 * s, 76 * s, STEEL_LO, r=6 * s, stroke=STEEL_DK,
             sw=max(1.0, 1.5 * s)),
        circ(cx, cy - 30 * s, 2.5 * s, STEEL_DK), circ(cx, cy + 30 * s, 2.5 * s, STEEL_DK),
        circ(cx, cy, 11 * s, STEEL, stroke=STEEL_DK, sw=max(1.0, 1.5 * s)),
        rect(cx - 5 * s, cy - 5 * s, 10 * s, 10 * s, "#0d0f12", stroke=STEEL_HI,
             sw=max(0.6, 0.8 * s)),
    ]


def door_leaf(w, h, handle=False):
    out = [rect(0, 0, w, h, PINE, stroke=PINE_LO, sw=2)]
    for i in range(1, 5):
        out.append(line(w * i / 5, 4, w * i / 5, h - 4, PINE_LO, 1.5))
    out += [rect(w * 0.08, h * 0.18, w * 0.84, h * 0.06, PINE_DK),
            rect(w * 0.08, h * 0.76, w * 0.84, h * 0.06, PINE_DK),
            poly([(w * 0.12, h * 0.24), (w * 0.2, h * 0.24), (w * 0.88, h * 0.76),
                  (w * 0.8, h * 0.76)], PINE_DK),
            ]
    out += handle_missing(w * 0.83, h * 0.51, w / 250.0)
    if handle:
        out += move(__import__("level3_items").item5(), w * 0.83 - 10 * w / 120.0, h * 0.51,
                    w / 120.0)
    return out


def beyond_lounge(x, y, w, h):
    return [rect(x, y, w, h, grad=lin([[0, "#8a5530"], [100, "#3e2614"]])),
            rect(x, y + h * 0.82, w, h * 0.18, "#5e3a22"),
            ell(x + w * 0.5, y + h * 0.3, w * 0.6, h * 0.3, grad=rad([[0, WARM, 0.6],
                                                                       [100, WARM, 0]])),
            rect(x + w * 0.55, y + h * 0.55, w * 0.35, h * 0.08, PINE_HI)]


def hs5():
    syms = {}
    x, y, w, h = 546, 112, 64, 228
    frame = [rect(x - 8, y - 8, w + 16, h + 8, PINE_DK),
             rect(x - 3, y - 3, w + 6, h + 3, "#1b1410")]
    syms["L3.m5_2"] = room_child([
        [D(frame + move(door_leaf(w, h), x, y))],
        [D(frame + beyond_lounge(x, y, w, h) +
           [poly([(x, y), (x + 14, y + 8), (x + 14, y + h - 6), (x, y + h)], PINE,
                 stroke=PINE_LO, sw=1)])]])
    syms["L3.m5"] = hotspot(5)
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    dx, dy, dw, dh = 220, 40, 250, 400
    ch = [D(bg(floor_top=440)),
          D([rect(dx - 22, dy - 22, dw + 44, dh + 22, PINE_DK),
             rect(dx - 6, dy - 6, dw + 12, dh + 6, "#1b1410")] + beyond_lounge(dx, dy, dw, dh))]
    ch += keep([1, tl.last("a2")], D(door_leaf(dw, dh), x=dx, y=dy,
                                     keys=[key(a2 + 12, True, scaleX=1),
                                           key(tl.last("a2"), scaleX=0.08)]))
    hx, hy = dx + dw * 0.83, dy + dh * 0.51
    ch.append(hit(hx - 60, hy - 60, 120, 120, frames=tl.span("a1")))
    # The handle's rose lands on the empty one, its lever reaching towards the hinges.
    ch += keep([a2, a2 + 12], S("L3.Item5", x=hx - 17, y=hy + 3, s=2.0,
                                keys=[key(a2, True, alpha=0), key(a2 + 5, alpha=1),
                                      key(a2 + 6, True, scaleY=2.0), key(a2 + 9, True, scaleY=1.2),
                                      key(a2 + 12, scaleY=2.0)]))
    ch += keep(tl.span("a3"), D([poly([(dx, dy), (dx + 26, dy + 14), (dx + 26, dy + dh - 10),
                                       (dx, dy + dh)], PINE, stroke=PINE_LO, sw=2)]))
    syms["L3.m5_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 6: the punched-tin lantern

DOTS = {
    "6": ["01110", "10000", "10000", "11110", "10001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
}


def light_digits(x, y, cell, r, op=0.9):
    """The big 6 and 4 that the lit lantern throws on the wall, in dots of light."""
    out = []
    for d, digit in enumerate("64"):
        for row, bits in enumerate(DOTS[digit]):
            for col, b in enumerate(bits):
                if b == "1":
                    cx, cy = x + d * cell * 6.5 + col * cell, y + row * cell
                    out.append(circ(cx, cy, r * 1.8, "#f6c676", op=op * 0.25))
                    out.append(circ(cx, cy, r, "#fff1c9", op=op))
    return out


def lantern_window(filled, lit):
    """The glass at the lantern's foot, showing its burner: the oil font below (dry glass, or
    amber oil) and the wick above it (pale and dry, dark with oil, or burning)."""
    inside = "#fff1c9" if lit else "#15171b"
    out = [rect(-32, 112, 64, 54, inside, r=4, stroke=STEEL_DK, sw=3),
           rect(-24, 144, 48, 20, "#3a4048", r=5, stroke="#aab3c0", sw=1.5)]
    if filled:
        out += [rect(-22.5, 149, 45, 13.5, "#d98c1e", r=4), line(-18, 151, 18, 151, "#f6c676", 2)]
    else:
        out += [line(-18, 160, -8, 160, "#5d6776", 1.5), line(4, 158, 16, 158, "#5d6776", 1.5)]
    out += [rect(-9, 136, 18, 9, "#6b7380", r=2, stroke=STEEL_DK, sw=1.5)]
    if filled:
        out += [rect(-3.5, 122, 7, 15, "#b08850", r=1.5), rect(-3.5, 122, 7, 4, "#1c140c", r=1.5)]
    else:
        out += [rect(-3.5, 126, 7, 11, "#ece4cf", r=1.5), line(-2, 126, -4, 123, "#ece4cf", 1.2),
                line(2, 126, 4, 123, "#ece4cf", 1.2)]
    if lit:
        out += [ell(0, 118, 7, 10, "#ffb940"), ell(0, 121, 3.5, 6, "#fff6d8")]
    return out


def lantern(lit=False, cap_open=True):
    """The lantern at its own size: 120 wide, 200 tall, hanging from its ring at (0, 0). Its
    filler cap stands open while it is dry; closed, it holds oil; lit, its wick burns."""
    out = [circ(0, 6, 8, "none", stroke=STEEL_DK, sw=4),
           poly([(-30, 30), (30, 30), (44, 60), (-44, 60)], "#6b7380", stroke=STEEL_DK, sw=2),
           rect(-4, 12, 8, 18, STEEL_DK),
           rect(-48, 60, 96, 110, "#2b2f36" if not lit else "#f6c676", r=6, stroke=STEEL_DK,
                sw=3)]
    for row in range(3):
        for col in range(5):
            hx, hy = -34 + col * 17, 72 + row * 17
            out.append(circ(hx, hy, 3.4, "#111318" if not lit else "#fff1c9"))
    out += lantern_window(filled=not cap_open, lit=lit)
    if lit:
        out.append(ell(0, 115, 60, 70, grad=rad([[0, "#fff1c9", 0.6], [100, "#f6c676", 0]])))
    out += [rect(-56, 170, 112, 30, "#6b7380", r=6, stroke=STEEL_DK, sw=2),
            line(-48, 62, -48, 168, STEEL_DK, 4), line(48, 62, 48, 168, STEEL_DK, 4)]
    if cap_open:
        out += [rect(30, 166, 16, 10, "#111318", r=2), rect(42, 154, 16, 8, "#6b7380", r=2)]
    else:
        out += [rect(30, 164, 16, 10, "#6b7380", r=2, stroke=STEEL_DK, sw=1)]
    return out


def hs6():
    syms = {}
    lx, ly, s = 436, 146, 0.3
    hook = [rect(426, 134, 20, 4, STEEL_DK), rect(434, 134, 4, 14, STEEL_DK)]
    syms["L3.m6_2"] = room_child([
        [D(hook + move(lantern(), lx, ly, s))],
        [D(hook + move(lantern(cap_open=False), lx, ly, s))],
        [D(hook + move(lantern(lit=True, cap_open=False), lx, ly, s) +
           [lamp_glow(lx, ly + 36, 50, 40, 0.35)] + light_digits(388, 70, 6, 2.2))]])
    syms["L3.m6"] = hotspot(6)
    tl = Timeline([("a1", 1), ("a2", 18), ("a3", 1), ("a4", 22), ("a5", 1)])
    a2, a3, a4, a5 = tl.f("a2"), tl.f("a3"), tl.f("a4"), tl.f("a5")
    X, Y, S_ = 470, 120, 1.3
    ch = [D(bg())]
    ch += keep([1, tl.last("a2")], D(move(lantern(), X, Y, S_)))
    ch += keep([a3, tl.last("a4")], D(move(lantern(cap_open=False), X, Y, S_)))
    ch.append(hit(X - 70, Y + 140, 140, 130, frames=tl.span("a1")))
    ch += keep(tl.span("a2"),
               S("L3.Item10", x=X + 110, y=Y + 150, s=2.0,
                 keys=[key(a2, True, alpha=0), key(a2 + 4, True, alpha=1),
                       key(a2 + 14, alpha=1), key(tl.last("a2"), alpha=0)]),
               D([rect(-3, 0, 6, 40, "#d98c1e", r=3)], x=X + 60, y=Y + 180,
                 keys=[key(a2 + 5, True, alpha=0, scaleY=0.2), key(a2 + 8, True, alpha=1,
                                                                   scaleY=1),
                       key(a2 + 13, alpha=1), key(a2 + 15, alpha=0)]))
    ch.append(hit(X - 70, Y + 70, 140, 160, frames=tl.span("a3")))
    lit = move(lantern(lit=True, cap_open=False), X, Y, S_)
    ch += keep(tl.span("a4"),
               S("L3.Item3", x=X - 120, y=Y + 170, s=2.0,
                 keys=[key(a4, True, alpha=0), key(a4 + 4, True, alpha=1),
                       key(a4 + 10, alpha=1), key(a4 + 13, alpha=0)]),
               D(lit + [lamp_glow(X, Y + 150, 200, 160, 0.4)],
                 keys=[key(a4 + 9, True, alpha=0), key(a4 + 16, alpha=1)]),
               D(light_digits(90, 100, 30, 8),
                 keys=[key(a4 + 12, True, alpha=0), key(tl.last("a4"), alpha=1)]))
    ch += keep(tl.span("a5"), D(lit + [lamp_glow(X, Y + 150, 200, 160, 0.4)] +
                                light_digits(90, 100, 30, 8)))
    syms["L3.m6_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 7: the red ski locker


def locker_body(w, h):
    return [rect(0, 0, w, h, "#7e231a", r=3, stroke="#4e150f", sw=2),
            rect(w * 0.06, h * 0.03, w * 0.88, h * 0.94, "#2a1410")]


def locker_door(w, h):
    out = [rect(0, 0, w, h, RED, r=3, stroke=RED_LO, sw=2)]
    for i in range(4):
        out.append(rect(w * 0.25, h * (0.08 + i * 0.04), w * 0.5, h * 0.018, RED_LO, r=1))
    out += [rect(w * 0.72, h * 0.45, w * 0.12, h * 0.12, STEEL, r=2, stroke=STEEL_DK, sw=1),
            rect(w * 0.15, h * 0.7, w * 0.5, h * 0.12, "#f4ecdc", r=2),
            text("SKI", w * 0.15, h * 0.71, w * 0.5, h * 0.1, h * 0.07, RED_LO, bold=True)]
    return out


def hs7():
    syms = {}
    x, y, w, h = 462, 150, 58, 190
    inside = [rect(x + 4, y + 60, w - 8, 4, "#5a3a30")]
    syms["L3.m7_2"] = room_child([
        [D(move(locker_body(w, h), x, y) + move(locker_door(w, h), x, y))],
        [D(move(locker_body(w, h), x, y) + inside +
           [poly([(x, y), (x - 14, y + 8), (x - 14, y + h - 8), (x, y + h)], RED,
                 stroke=RED_LO, sw=1)]),
         picture_of(5, x + 29, y + 48, 0.45), picture_of(17, x + 29, y + 120, 0.7)]])
    syms["L3.m7"] = hotspot(7)
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    X, Y, W, H = 270, 60, 200, 350
    ch = [D(bg(floor_top=440)), D(locker_body(W, H), x=X, y=Y),
          D([rect(X + 14, Y + 130, W - 28, 8, "#5a3a30")], x=0, y=0)]
    ch += keep(tl.span("a3"), world(5, X + W / 2, Y + 100, 2.0), world(17, X + W / 2, Y + 270, 3.2))
    ch += swing(locker_door(W, H), X, Y, [1, tl.last("a2")], a2, tl.last("a2"), 0.1)
    ch += keep(tl.span("a3"), D([poly([(X, Y), (X - 60, Y + 24), (X - 60, Y + H - 24),
                                       (X, Y + H)], RED, stroke=RED_LO, sw=2)]))
    ch.append(click(X, Y, W, H, frames=tl.span("a1")))
    syms["L3.m7_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 8: the weather trunk

DAYS = ["MON", "TUE", "WED", "THU", "FRI", "SAT"]


def flip_face(kind):
    out = [rect(-34, -44, 68, 88, "#f4ecdc", r=10, stroke=PINE_LO, sw=3),
           rect(-28, -38, 56, 14, "#ffffff", r=6, op=0.4)]
    if kind == "sun":
        out += sun_icon(0, 4, 26)
    else:
        out += snow_icon(0, 4, 26)
    return out


def trunk(x, y, s, open_=False):
    """The trunk at its own size: 420 x 200 from (0, 0), the lid's front edge at the top."""
    out = [rect(0, 40, 420, 160, PINE, r=8, stroke=PINE_LO, sw=3),
           rect(0, 110, 420, 14, PINE_DK),
           rect(40, 40, 18, 160, STEEL_LO), rect(362, 40, 18, 160, STEEL_LO),
           rect(196, 90, 28, 34, BRASS, r=4, stroke=BRASS_LO, sw=2)]
    if open_:
        out += [poly([(0, 40), (420, 40), (440, -80), (-20, -80)], PINE_HI, stroke=PINE_LO, sw=3),
                poly([(14, 30), (406, 30), (420, -70), (0, -70)], "#7e231a"),
                rect(10, 34, 400, 14, "#2a180c")]
    else:
        out += [rect(-6, 0, 432, 44, PINE_HI, r=8, stroke=PINE_LO, sw=3)]
        for i in range(6):
            out.append(rect(30 + i * 62, 8, 48, 28, "#f4ecdc", r=4, stroke=PINE_LO, sw=1.5))
            out += move(sun_icon(0, 0, 10), 54 + i * 62, 22, 1.0)
    return move(out, x, y, s)


def hs8():
    syms = {}
    s = 0.22
    x, y = 150, 306
    syms["L3.m8_2"] = room_child([
        [D(trunk(x, y, s))],
        [D(trunk(x, y, s, open_=True)), picture_of(6, x + 46, y + 6, 0.35)]])
    syms["L3.m8"] = hotspot(8)
    syms["L3.m8.Flip"] = {"frames": 3, "children": [
        D(flip_face("sun"), frame=1), D(flip_face("snow"), frame=2), D(flip_face("sun"),
                                                                        frame=3)]}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    a3, a4 = tl.f("a3"), tl.f("a4")
    ch = [D(bg(floor_top=420))]
    ch += keep(tl.span("a1"), D(trunk(140, 170, 1.0)), click(140, 170, 420, 50))
    lid = [rect(60, 70, 580, 300, PINE_HI, r=20, stroke=PINE_LO, sw=3),
           rect(80, 90, 540, 260, "none", r=14, stroke=PINE_LO, sw=2),
           text("LAST WEEK'S WEATHER OPENS ME", 80, 318, 540, 24, 17, PINE_DK, bold=True)]
    ch += keep(tl.span("a2"), D(lid))
    for i, d in enumerate(DAYS):
        cx = 120 + i * 92
        ch += keep(tl.span("a2"), D([text(d, cx - 40, 104, 80, 26, 20, PINE_DK, bold=True)]),
                   S("L3.m8.Flip", name="c%d" % (i + 1), x=cx, y=220))
    body = trunk(140, 170, 1.0, open_=True)
    ch += keep([a3, a4], D(body[:5] + body[7:]))
    open_lid = [poly([(0, 0), (420, 0), (440, -120), (-20, -120)], PINE_HI, stroke=PINE_LO, sw=3),
                poly([(14, -10), (406, -10), (420, -110), (0, -110)], "#7e231a")]
    ch += keep(tl.span("a3"),
               D([rect(-6, -40, 432, 44, PINE_HI, r=8, stroke=PINE_LO, sw=3)], x=140, y=210,
                 keys=[key(a3, True, alpha=1), key(a3 + 6, alpha=0)]),
               D(open_lid, x=140, y=210, keys=[key(a3 + 2, True, scaleY=0.1, alpha=0),
                                               key(a3 + 6, True, alpha=1),
                                               key(tl.last("a3"), scaleY=1)]))
    ch += keep(tl.span("a4"), D(open_lid, x=140, y=210))
    ch += keep(tl.span("a4"), world(6, 350, 190, 2.0))
    syms["L3.m8_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {"L3.Room1": room()}
    for f in (hs1, hs2, hs3, hs4, hs5, hs6, hs7, hs8):
        out.update(f())
    return out
