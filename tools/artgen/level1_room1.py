"""Room "a1", the entrance hall: hotspots 1 to 9 and their close-ups."""
import math

from level1_common import (closeup_bg_s, closeup_floor_bg_s, looking_down_bg_s,
                      BRASS, BRASS_HI, BRASS_LO, INK, IRON, IRON_HI, PAPER, PAPER_LO, ROOM, WARM,
                      WOOD, WOOD_DK, WOOD_HI, WOOD_LO, beyond_parlour, beyond_street,
                      beyond_workshop, clock_tower_picture, closeup_bg, closeup_floor_bg,
                      door_leaf, lighthouse_picture, room_backdrop)
from common_draw import (D, S, Timeline, move, circ, click, clip_symbol, ell, hit, key, lin, line, path, poly,
                    rad, rect, rotate, star_pts, swap_map, text, thick, typed_slot)
from level1_hotspot import hotspot, on, picture_of, world

R = 1
HALL = ROOM[1]


def bg():
    return closeup_bg(R)


# ------------------------------------------------------------------ the room


def room():
    out = room_backdrop(R)
    # rug before the front door and the ceiling lamp's glow
    out.append(poly([(290, 345), (410, 345), (470, 420), (230, 420)], "#5a2a2a", stroke="#7a3a32",
                    sw=3))
    out.append(poly([(300, 352), (400, 352), (450, 412), (250, 412)], "none", stroke="#b8862e",
                    sw=1.5))
    out.append(ell(350, 40, 260, 120, grad=rad([[0, WARM, 0.22], [100, WARM, 0]])))
    return {"draw": out, "children": [S("L1.m%d" % n, name="m%d" % n) for n in range(1, 10)]}


# ------------------------------------------------------------------ 1: picture-lamp switch


def switch_plate(x, y, w, h, lever_up):
    out = [rect(x, y, w, h, "#d9cfb5", r=w * 0.18, stroke="#8a7f66", sw=1.2)]
    cx = x + w / 2
    out.append(rect(cx - w * 0.16, y + h * 0.3, w * 0.32, h * 0.4, "#5a5040", r=2))
    if lever_up:
        out.append(rect(cx - w * 0.12, y + h * 0.18, w * 0.24, h * 0.32, "#f4ecdc", r=2,
                        stroke="#9a8f76", sw=0.8))
    else:
        out.append(rect(cx - w * 0.12, y + h * 0.5, w * 0.24, h * 0.32, "#f4ecdc", r=2,
                        stroke="#9a8f76", sw=0.8))
    return out


def hs1():
    syms = {}
    syms["L1.m1"] = hotspot(1, ["a1", "a2", "a3"], {
        "a1": [D(switch_plate(232, 159, 18, 28, True))],
        "a3": [D(switch_plate(232, 159, 18, 28, False))]})
    tl = Timeline([("a1", 1), ("a2", 8), ("a3", 1), ("a4", 1)])
    cx, cy = 350, 240
    plate = [rect(270, 80, 160, 300, "#d9cfb5", r=24, stroke="#8a7f66", sw=3),
             rect(278, 88, 144, 284, "none", r=20, stroke="#f4ecdc", sw=2, op=0.6),
             circ(350, 110, 7, "#b9ae92", stroke="#8a7f66", sw=1.5), line(344, 110, 356, 110,
                                                                           "#8a7f66", 2),
             circ(350, 350, 7, "#b9ae92", stroke="#8a7f66", sw=1.5), line(344, 350, 356, 350,
                                                                           "#8a7f66", 2),
             rect(326, 180, 48, 120, "#4a4236", r=10),
             text("PICTURE LAMP", 270, 132, 160, 20, 14, "#6b604a", bold=True),
             text("ON", 270, 152, 160, 20, 13, "#6b604a"),
             text("OFF", 270, 310, 160, 20, 13, "#6b604a")]
    up = [rect(-16, -70, 32, 70, "#f4ecdc", r=10, stroke="#9a8f76", sw=2),
          rect(-10, -64, 8, 56, "#ffffff", r=4, op=0.7)]
    down = [rect(-16, 0, 32, 70, "#f4ecdc", r=10, stroke="#9a8f76", sw=2),
            rect(-10, 8, 8, 56, "#ffffff", r=4, op=0.7)]
    mid = tl.f("a2") + 4
    ch = [closeup_bg_s(R), D(plate)]
    ch += on([1, tl.last("a2")], D(up, x=cx, y=cy, keys=[key(tl.f("a2"), True, scaleY=1),
                                                         key(mid, scaleY=0.05)]))
    ch += on(tl.span("a2") + [], D(down, x=cx, y=cy, keys=[key(tl.f("a2"), scaleY=0.05),
                                                           key(mid, True, scaleY=0.05),
                                                           key(tl.f("a3"), scaleY=1)]))
    ch[-1]["frames"] = [tl.f("a2"), tl.f("a3")]
    ch += on(tl.span("a4"), D(up, x=cx, y=cy))
    ch.append(click(320, 150, 60, 100, frames=tl.span("a1")))
    ch.append(click(320, 230, 60, 100, frames=tl.span("a3"), name="clickmc1"))
    syms["L1.m1_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 2: clock-tower painting


def painting_frame(x, y, w, h, border):
    return [rect(x, y, w, h, "#b8862e", stroke="#6b4a1a", sw=max(1, border * 0.2)),
            rect(x + border * 0.35, y + border * 0.35, w - border * 0.7, h - border * 0.7,
                 "none", stroke="#f6c676", sw=max(1, border * 0.12), op=0.7)]


def hs2():
    syms = {}
    syms["L1.Pic.Tower"] = {"draw": clock_tower_picture()}
    syms["L1.Pic.TowerFar"] = {"draw": clock_tower_picture(hands=False)}
    # hung high enough that the lamp switch below it and the picture box under that each have
    # a finger's room of their own
    up = 21
    lamp_on = [rect(214, 80 - up, 52, 6, BRASS, r=3, stroke=BRASS_LO, sw=1),
               rect(238, 72 - up, 4, 9, BRASS_LO),
               poly([(216, 86 - up), (264, 86 - up), (282, 160 - up), (198, 160 - up)],
                    "#fff1c9", op=0.18)]
    frame = painting_frame(200, 92 - up, 80, 68, 6)
    pic = S("L1.Pic.TowerFar", x=206, y=98 - up, sx=68 / 300.0, sy=56 / 260.0, mouse=False)
    dark = D([rect(196, 70 - up, 88, 94, "#05070b", op=0.72),
              rect(214, 80 - up, 52, 6, "#5a4a30", r=3)], name="DarkMc")
    syms["L1.m2"] = hotspot(2, ["a1", "a2"], {"a1": [D(frame), pic, D(lamp_on), dark]})
    ch = [closeup_bg_s(R),
          D(painting_frame(130, 50, 440, 350, 26)),
          S("L1.Pic.Tower", x=156, y=76, sx=388 / 300.0, sy=270 / 260.0),
          D([rect(300, 356, 100, 26, "#d9a441", r=4, stroke="#6b4a1a", sw=1.5),
             text("SIX O'CLOCK", 300, 360, 100, 20, 12, "#3a2608", bold=True)]),
          D([poly([(200, 50), (500, 50), (570, 400), (130, 400)], "#fff1c9", op=0.06)])]
    syms["L1.m2_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 3: shape cabinet


SHAPES = ["circle", "triangle", "square", "star"]


def shape(kind, cx, cy, r, fill):
    if kind == "circle":
        return circ(cx, cy, r, fill)
    if kind == "triangle":
        return poly([(cx, cy - r * 1.1), (cx + r * 1.05, cy + r * 0.8), (cx - r * 1.05,
                                                                          cy + r * 0.8)], fill)
    if kind == "square":
        return rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, fill, r=r * 0.1)
    return poly(star_pts(cx, cy, r * 1.15, r * 0.5, 5), fill)


def cabinet(x, y, w, h, open_=False, plate_shapes=None):
    out = [rect(x + w * 0.04, y + h, w * 0.08, h * 0.08, WOOD_DK),
           rect(x + w * 0.88, y + h, w * 0.08, h * 0.08, WOOD_DK),
           rect(x, y, w, h, WOOD, stroke=WOOD_LO, sw=max(1, w * 0.012)),
           rect(x - w * 0.03, y - h * 0.06, w * 1.06, h * 0.08, WOOD_HI, r=2, stroke=WOOD_LO,
                sw=1)]
    if open_:
        out.append(rect(x + w * 0.05, y + h * 0.06, w * 0.9, h * 0.88, "#22160e"))
        out.append(rect(x + w * 0.05, y + h * 0.5, w * 0.9, h * 0.04, WOOD_LO))
        out.append(poly([(x + w * 0.05, y + h * 0.06), (x - w * 0.08, y + h * 0.02),
                         (x - w * 0.08, y + h * 0.98), (x + w * 0.05, y + h * 0.94)], WOOD_HI,
                        stroke=WOOD_LO, sw=1))
        out.append(poly([(x + w * 0.95, y + h * 0.06), (x + w * 1.08, y + h * 0.02),
                         (x + w * 1.08, y + h * 0.98), (x + w * 0.95, y + h * 0.94)], WOOD_HI,
                        stroke=WOOD_LO, sw=1))
        return out
    out.append(rect(x + w * 0.05, y + h * 0.06, w * 0.44, h * 0.88, WOOD_HI, stroke=WOOD_LO, sw=1))
    out.append(rect(x + w * 0.51, y + h * 0.06, w * 0.44, h * 0.88, WOOD_HI, stroke=WOOD_LO, sw=1))
    px, py, pw, ph = x + w * 0.22, y + h * 0.28, w * 0.56, h * 0.26
    out.append(rect(px, py, pw, ph, BRASS, r=ph * 0.2, stroke=BRASS_LO, sw=max(1, w * 0.008)))
    for i in range(4):
        wx = px + pw * (0.06 + i * 0.235)
        out.append(rect(wx, py + ph * 0.18, pw * 0.2, ph * 0.64, PAPER, r=2))
        if plate_shapes:
            out.append(shape(plate_shapes[i], wx + pw * 0.1, py + ph * 0.5, ph * 0.2, INK))
    return out


def hs3():
    syms = {}
    syms["L1.m3"] = hotspot(3, ["a1", "a2", "a3"], {
        "a1": [D(cabinet(192, 266, 96, 62, plate_shapes=["circle"] * 4))],
        "a3": [D(cabinet(192, 266, 96, 62, open_=True)), picture_of(1, 222, 282, 0.3),
               picture_of(41, 262, 282, 0.3)]})
    # tumblers: frames 1 to 4 show circle, triangle, square, star
    tum = []
    for f, kind in enumerate(SHAPES, 1):
        tum.append(D([rect(0, 0, 90, 130, PAPER, r=12, stroke=BRASS_LO, sw=3),
                      rect(6, 6, 78, 20, "#ffffff", r=8, op=0.35),
                      shape(kind, 45, 65, 28, INK)], frame=f))
    syms["L1.m3.Tumbler"] = {"frames": 4, "children": tum}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    cx, cy, w, h = 150, 120, 400, 250
    ch = [closeup_floor_bg_s(R, 330)]
    ch += on(tl.span("a1"), D(cabinet(cx, cy, w, h, plate_shapes=["circle"] * 4)),
             click(230, 180, 240, 80))
    # the puzzle face: the brass plate seen close
    plate = [rect(90, 100, 520, 240, BRASS, r=30, stroke=BRASS_LO, sw=4),
             rect(100, 110, 500, 220, "none", r=24, stroke=BRASS_HI, sw=2, op=0.7),
             text("Turn the four symbols", 90, 300, 520, 24, 17, "#5a3d14", bold=True)]
    for x in (125, 245, 365, 485):
        plate.append(rect(x - 6, 144, 102, 142, "#7a5a20", r=16))
    ch += on(tl.span("a2"), D(plate))
    for i, x in enumerate((125, 245, 365, 485)):
        ch += on(tl.span("a2"), S("L1.m3.Tumbler", name="c%d" % (i + 1), x=x, y=150))
    # opening: the doors swing out from their hinges
    a3, a4 = tl.f("a3"), tl.f("a4")
    ch += on([a3, a4], D(cabinet(cx, cy, w, h, open_=True)[:4] + [
        rect(cx + w * 0.05, cy + h * 0.06, w * 0.9, h * 0.88, "#22160e"),
        rect(cx + w * 0.05, cy + h * 0.5, w * 0.9, h * 0.04, WOOD_LO)]))
    solved = ["circle", "triangle", "star", "square"]
    left = [rect(0, 0, w * 0.44, h * 0.88, WOOD_HI, stroke=WOOD_LO, sw=3)]
    right = [rect(-w * 0.44, 0, w * 0.44, h * 0.88, WOOD_HI, stroke=WOOD_LO, sw=3)]
    pl = cabinet(cx, cy, w, h, plate_shapes=solved)[6:]
    half = len(pl)
    ch += on([a3, tl.last("a3")],
             D(left, x=cx + w * 0.05, y=cy + h * 0.06,
               keys=[key(a3 + 4, True, scaleX=1), key(tl.last("a3"), scaleX=0.08)]),
             D(right, x=cx + w * 0.95, y=cy + h * 0.06,
               keys=[key(a3 + 4, True, scaleX=1), key(tl.last("a3"), scaleX=0.08)]),
             D(pl, keys=[key(a3 + 2, True, alpha=1), key(a3 + 6, alpha=0)]))
    ch += on([a4, a4], D(cabinet(cx, cy, w, h, open_=True)[4:]),
             world(1, 270, 250, 1.6), world(41, 430, 250, 1.6))
    ch[-3]["frames"] = [a4, a4]
    syms["L1.m3_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 4: lighthouse picture box

LH = lighthouse_picture()
START4 = [3, 1, 4, 2]


def picture_box(x, y, s, pieces, keyhole=False, cover=True, open_=False):
    """The box front: a frame holding a 2 x 2 picture of 240 x 240 units at scale s."""
    p = 240 * s
    m = 24 * s
    out = [rect(x, y, p + 2 * m, p + 3.4 * m, WOOD, r=10 * s, stroke=WOOD_LO, sw=2 * s),
           rect(x + m * 0.6, y + m * 0.6, p + m * 0.8, p + m * 0.8, WOOD_LO, r=4 * s)]
    if open_:
        out.append(rect(x + m, y + m, p, p, "#1a120c"))
    else:
        for pos in range(4):
            col, row = pos % 2, pos // 2
            piece = pieces[pos] - 1
            pc, pr = piece % 2, piece // 2
            for prim in LH.prims((pc * 120, pr * 120, pc * 120 + 120, pr * 120 + 120),
                                 x + m + (col - pc) * 120 * s, y + m + (row - pr) * 120 * s, s):
                out.append(prim)
        out.append(line(x + m + p / 2, y + m, x + m + p / 2, y + m + p, WOOD_DK, 1.5 * s))
        out.append(line(x + m, y + m + p / 2, x + m + p, y + m + p / 2, WOOD_DK, 1.5 * s))
    kx, ky = x + m + p / 2, y + p + 2.3 * m
    out.append(rect(kx - 14 * s, ky - 10 * s, 28 * s, 20 * s, BRASS, r=4 * s, stroke=BRASS_LO,
                    sw=1.5 * s))
    if keyhole:
        out.append(circ(kx, ky - 2 * s, 3.5 * s, INK))
        out.append(rect(kx - 1.5 * s, ky - 1 * s, 3 * s, 7 * s, INK))
    elif cover:
        out.append(line(kx - 8 * s, ky, kx + 8 * s, ky, BRASS_LO, 1.5 * s))
    return out


def hs4():
    syms = {}
    s_room = 40 / 288.0
    syms["L1.m4"] = hotspot(4, ["a1", "a2", "a3", "a4"], {
        "a1": [D(picture_box(220, 211, 0.15, START4))],
        "a4": [D(picture_box(220, 211, 0.15, [1, 2, 3, 4], keyhole=True))],
        "a3": [D(picture_box(220, 211, 0.15, [1, 2, 3, 4], keyhole=True, open_=True)),
               picture_of(2, 240, 229, 0.3)]})
    tiles = []
    for f in range(1, 5):
        pc, pr = (f - 1) % 2, (f - 1) // 2
        tiles.append(D(LH.tile(pc, pr, 120, 120) +
                       # the seam drawn inside the tile: neighbouring tiles' hit areas meet, never
                       # overlap
                       [rect(2, 2, 116, 116, "none", stroke="#1b1308", sw=2, op=0.6)], frame=f))
    syms["L1.m4.Tile"] = {"frames": 4, "children": tiles}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 16), ("a4", 1), ("a5", 18), ("a6", 1)])
    X, Y, s = 226, 54, 1.0
    m, p = 24, 240
    ch = [closeup_bg_s(R, table=380)]
    ch += on(tl.span("a1"), D(picture_box(X, Y, s, START4)), click(X + m, Y + m, p, p))
    ch += on(tl.span("a2"), D(picture_box(X, Y, s, [1, 2, 3, 4])))
    # which tiles swap (the puzzle's partner table, levels/level1: every tile with every other)
    ch += on(tl.span("a2"), D(swap_map(540, 120, 2, 2, PARTNERS4)))
    # the lid's own pieces show how they go together, but the box opens only for one who has
    # seen the painting: the lid says where to look
    ch += on([tl.f("a1"), tl.last("a2")],
             D([rect(518, 312, 166, 66, "#3a2a18", r=8, stroke="#f2d88a", sw=1.5),
                text("AS THE PAINTING", 518, 320, 166, 22, 13, "#f2d88a", bold=True),
                text("OVER THE FIREPLACE", 518, 344, 166, 22, 13, "#f2d88a", bold=True)]))
    for pos in range(4):
        col, row = pos % 2, pos // 2
        ch += on(tl.span("a2"), S("L1.m4.Tile", name="m%d" % (pos + 1), x=X + m + col * 120,
                                  y=Y + m + row * 120))
    a3, a4, a5, a6 = tl.f("a3"), tl.f("a4"), tl.f("a5"), tl.f("a6")
    kx, ky = X + m + p / 2, Y + p + 2.3 * m
    ch += on([a3, a6], D(picture_box(X, Y, s, [1, 2, 3, 4], keyhole=True)))
    ch += on(tl.span("a3"),
             D([rect(X + m, Y + m, p, p, "#fff1c9")], keys=[key(a3, True, alpha=0),
                                                           key(a3 + 6, True, alpha=0.5),
                                                           key(a3 + 12, alpha=0)]),
             D([rect(-14, -10, 28, 20, BRASS, r=4, stroke=BRASS_LO, sw=1.5),
                line(-8, 0, 8, 0, BRASS_LO, 1.5)], x=kx, y=ky,
               keys=[key(a3 + 6, True, x=kx), key(tl.last("a3"), x=kx + 40)]))
    ch.append(hit(kx - 60, ky - 50, 120, 90, frames=tl.span("a4")))
    # the key goes in, then the picture panel swings open on its left hinge
    ch += on(tl.span("a5"),
             S("L1.Item16", x=kx + 18, y=ky - 2, s=0.9,
               keys=[key(a5, True, alpha=0), key(a5 + 5, alpha=1)]))
    ch += on([a5, a6], D([rect(X + m, Y + m, p, p, "#1a120c"),
                          rect(X + m + 20, Y + m + 150, p - 40, 6, WOOD_LO)],
                         keys=[key(a5, visible=False), key(a5 + 7, visible=True)]))
    panel = LH.prims(None, 0, 0, 1.0) + [rect(0, 0, 240, 240, "none", stroke=WOOD_DK, sw=3)]
    ch += on([a5, tl.last("a5")], D(panel, x=X + m, y=Y + m,
                                    keys=[key(a5 + 7, True, scaleX=1),
                                          key(tl.last("a5"), scaleX=0.06)]))
    ch += on([a6, a6], D(panel, x=X + m, y=Y + m, sx=0.06),
             S("L1.Item16", x=kx + 18, y=ky - 2, s=0.9), world(2, X + m + p / 2, Y + m + 110, 1.6))
    syms["L1.m4_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 5: key bowl


def bowl(cx, cy, s, with_key):
    out = [rect(cx - 34 * s, cy + 12 * s, 68 * s, 4 * s, WOOD_LO),
           poly([(cx - 30 * s, cy + 16 * s), (cx - 24 * s, cy + 28 * s), (cx - 22 * s,
                                                                          cy + 16 * s)], WOOD_LO),
           poly([(cx + 30 * s, cy + 16 * s), (cx + 24 * s, cy + 28 * s), (cx + 22 * s,
                                                                          cy + 16 * s)], WOOD_LO),
           path("M%s,%s C%s,%s %s,%s %s,%s Z" % (cx - 18 * s, cy - 2 * s, cx - 16 * s, cy + 14 * s,
                                                  cx + 16 * s, cy + 14 * s, cx + 18 * s,
                                                  cy - 2 * s), "#3b74a8", stroke="#1d3b57",
                sw=1.2 * s),
           ell(cx, cy - 2 * s, 18 * s, 4 * s, "#2a5680", stroke="#1d3b57", sw=1 * s)]
    if with_key:
        out.append(rect(cx - 4 * s, cy - 5 * s, 12 * s, 2.5 * s, "#c9d0da"))
        out.append(circ(cx - 6 * s, cy - 4 * s, 3 * s, "#c9d0da"))
        out.append(poly(star_pts(cx + 10 * s, cy - 9 * s, 5 * s, 1.5 * s, 4, 0), "#ffffff"))
    return out


def hs5():
    syms = {}
    syms["L1.m5"] = hotspot(5, ["a1", "a2", "a3"], {"a1": [D(bowl(560, 108, 1, True))],
                                                   "a3": [D(bowl(560, 108, 1, False))]})
    ch = [closeup_bg_s(R),
          D([rect(130, 300, 440, 26, WOOD_HI, stroke=WOOD_LO, sw=2),
             poly([(170, 326), (200, 380), (210, 326)], WOOD_LO),
             poly([(530, 326), (500, 380), (490, 326)], WOOD_LO),
             path("M210,200 C220,310 480,310 490,200 Z", "#3b74a8", stroke="#1d3b57", sw=3),
             ell(350, 200, 140, 30, "#224a70", stroke="#1d3b57", sw=3),
             path("M240,235 C300,270 400,270 460,235", None, stroke="#7fa8d0", sw=4, op=0.6)]),
          world(3, 350, 198, 1.6)]
    syms["L1.m5_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 6: grandfather clock

BELLS = ["I", "II", "III", "IV"]


def clock_face(cx, cy, r, hour=10, minute=2):
    out = [circ(cx, cy, r, PAPER, stroke=BRASS, sw=max(1, r * 0.12))]
    for h in range(12):
        a = math.radians(h * 30 - 90)
        out.append(line(cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a),
                        cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), INK,
                        max(0.8, r * (0.06 if h % 3 == 0 else 0.03))))
    ha = math.radians(hour * 30 - 90)
    ma = math.radians(minute * 30 - 90)
    out.append(poly(thick(cx, cy, cx + r * 0.45 * math.cos(ha), cy + r * 0.45 * math.sin(ha),
                          r * 0.09), INK))
    out.append(poly(thick(cx, cy, cx + r * 0.7 * math.cos(ma), cy + r * 0.7 * math.sin(ma),
                          r * 0.05), INK))
    out.append(circ(cx, cy, r * 0.07, BRASS))
    return out


def grandfather(x, y, s, panel="closed", door="closed"):
    """The clock drawn in a 100 x 440 box at (x, y), scaled by s."""
    def R_(a, b, w, h, fill, **k):
        return rect(x + a * s, y + b * s, w * s, h * s, fill, **k)
    out = [R_(-6, 400, 112, 40, WOOD_LO, r=4 * s),
           R_(10, 130, 80, 272, WOOD, stroke=WOOD_LO, sw=2 * s),
           R_(-4, 20, 108, 112, WOOD, r=8 * s, stroke=WOOD_LO, sw=2 * s),
           poly([(x - 8 * s, y + 22 * s), (x + 108 * s, y + 22 * s), (x + 50 * s, y - 6 * s)],
                WOOD_HI, stroke=WOOD_LO, sw=2 * s)]
    out += clock_face(x + 50 * s, y + 72 * s, 40 * s)
    # chime panel under the face
    if panel == "closed":
        # a hinged plate engraved with the four bells of the chimes behind it, its seam and
        # a finger notch showing that it lifts
        out.append(R_(20, 136, 60, 30, BRASS, r=4 * s, stroke=BRASS_LO, sw=1.5 * s))
        out.append(R_(23, 139, 54, 24, "none", r=3 * s, stroke="#7a5418", sw=0.8 * s))
        for i, size in enumerate((4, 4.6, 5.2, 5.8)):
            out += bell(x + (29 + i * 14) * s, y + 149 * s, size * s, fill="#b98a34")
        out.append(R_(44, 160, 12, 3, "#7a5418", r=1.5 * s))
    else:
        out.append(R_(20, 136, 60, 30, "#5a3d14", r=4 * s))
        for i in range(4):
            out.append(circ(x + (29 + i * 14) * s, y + 151 * s, 5 * s, "#e8c56a",
                            stroke=BRASS_LO, sw=s))
    # pendulum door
    if door == "closed":
        out.append(R_(24, 180, 52, 200, WOOD_HI, r=3 * s, stroke=WOOD_LO, sw=2 * s))
        out.append(R_(32, 196, 36, 120, "#2a1c12", r=16 * s))
        out.append(R_(48.5, 196, 3, 88, BRASS_LO))
        out.append(circ(x + 50 * s, y + 290 * s, 11 * s, BRASS, stroke=BRASS_LO, sw=s))
        out.append(R_(32, 196, 10, 120, "#ffffff", op=0.08))
        out.append(circ(x + 70 * s, y + 300 * s, 2.5 * s, BRASS))
    elif door == "open":
        out.append(R_(24, 180, 52, 200, "#1a120c", r=3 * s))
        out.append(R_(48.5, 184, 3, 100, BRASS_LO))
        out.append(circ(x + 50 * s, y + 290 * s, 11 * s, BRASS, stroke=BRASS_LO, sw=s))
        out.append(poly([(x + 24 * s, y + 180 * s), (x + 10 * s, y + 172 * s),
                         (x + 10 * s, y + 388 * s), (x + 24 * s, y + 380 * s)], WOOD_HI,
                        stroke=WOOD_LO, sw=s))
    return out


def bell(cx, cy, size, fill=BRASS):
    return [path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        cx - size, cy + size * 0.8, cx - size * 0.8, cy - size * 0.2, cx - size * 0.6,
        cy - size, cx, cy - size, cx + size * 0.6, cy - size, cx + size * 0.6, cy - size,
        cx + size * 0.8, cy - size * 0.2, cx + size, cy + size * 0.8), fill, stroke=BRASS_LO,
        sw=1.5), rect(cx - size * 1.1, cy + size * 0.7, size * 2.2, size * 0.25, fill, r=2,
                      stroke=BRASS_LO, sw=1), circ(cx, cy + size * 1.05, size * 0.18, BRASS_LO)]


def hs6():
    syms = {}
    syms["L1.m6"] = hotspot(6, ["a1", "a2", "a3"], {
        "a1": [D(grandfather(448, 112, 0.5))],
        "a3": [D(grandfather(448, 112, 0.5, door="open")), picture_of(4, 473, 262, 0.3)]})
    syms["L1.m6.Button"] = {"frames": 2, "children": [
        D([circ(0, 4, 38, "#5a3d14"), circ(0, 0, 38, "#e8c56a", stroke=BRASS_LO, sw=3),
           circ(0, -4, 28, "#f2d88a"), ell(-10, -14, 12, 7, "#ffffff", op=0.5)], frame=1),
        D([circ(0, 4, 38, "#5a3d14"), circ(0, 4, 36, "#c9962e", stroke=BRASS_LO, sw=3),
           circ(0, 4, 26, "#f6c676"), circ(0, 4, 46, "#f6c676", op=0.25)], frame=2)]}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    X, Y, s = 310, 58, 0.8
    ch = [closeup_floor_bg_s(R, 400)]
    ch += on(tl.span("a1"), D(grandfather(X, Y, s)), click(X + 16 * s, Y + 130 * s, 68 * s,
                                                            42 * s))
    face = [rect(90, 70, 520, 300, BRASS, r=30, stroke=BRASS_LO, sw=4),
            rect(102, 82, 496, 276, "none", r=24, stroke=BRASS_HI, sw=2, op=0.7),
            text("CHIMES", 90, 92, 520, 30, 24, "#5a3d14", bold=True)]
    for i, sz in enumerate((16, 21, 26, 31)):
        cx = 170 + i * 120
        face += bell(cx, 160, sz)
        face.append(text(BELLS[i], cx - 40, 196, 80, 26, 22, "#5a3d14", bold=True))
    ch += on(tl.span("a2"), D(face))
    for i in range(4):
        ch += on(tl.span("a2"), S("L1.m6.Button", name="c%d" % (i + 1), x=170 + i * 120, y=282))
    # the chimes rung so far, filled from the left, one place a press
    syms["L1.m6.Typed"] = typed_slot(BELLS, "#ffb347", size=28, text_size=15)
    for i in range(12):
        ch += on(tl.span("a2"), S("L1.m6.Typed", name="typed%d" % (i + 1), x=152 + i * 36,
                                  y=340))
    a3, a4 = tl.f("a3"), tl.f("a4")
    door_ = [rect(0, 0, 52, 200, WOOD_HI, r=3, stroke=WOOD_LO, sw=2),
             rect(8, 16, 36, 120, "#2a1c12", r=16), rect(8, 16, 10, 120, "#ffffff", op=0.08)]
    ch += on([a3, a4], D(grandfather(X, Y, s, panel="open", door="open")[:-1]))
    ch += on(tl.span("a3"), D([rect(0, 0, 52 * s, 200 * s, WOOD_HI, r=3, stroke=WOOD_LO, sw=2),
                               rect(8 * s, 16 * s, 36 * s, 120 * s, "#2a1c12", r=14),
                               circ(46 * s, 120 * s, 2.5 * s, BRASS)],
                              x=X + 24 * s, y=Y + 180 * s,
                              keys=[key(a3 + 3, True, scaleX=1), key(tl.last("a3"), scaleX=0.1)]))
    ch += on([a4, a4], D(grandfather(X, Y, s, panel="open", door="open")[-1:]),
             world(4, X + 50 * s, Y + 330 * s, 1.3))
    syms["L1.m6_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 7, 8: side doors


def side_door_room(x, y, w, h, hinge, fitting, beyond, open_=False):
    out = [rect(x - 6, y - 6, w + 12, h + 6, WOOD_DK)]
    if open_:
        out += beyond(x, y, w, h)
        if hinge == "right":
            out.append(poly([(x + w, y), (x + w - 14, y + 6), (x + w - 14, y + h - 4), (x + w,
                                                                                   y + h)],
                            WOOD, stroke=WOOD_LO, sw=1))
        else:
            out.append(poly([(x, y), (x + 14, y + 6), (x + 14, y + h - 4), (x, y + h)], WOOD,
                            stroke=WOOD_LO, sw=1))
        return out
    leaf = door_leaf(w, h)
    for p in leaf:
        out.append(_shift(p, x, y))
    out += fitting
    return out


def _shift(p, dx, dy):
    return move([p], dx, dy)[0]


def keyhole_plate(cx, cy, s, colour=BRASS):
    return [rect(cx - 7 * s, cy - 16 * s, 14 * s, 40 * s, colour, r=4 * s, stroke=BRASS_LO,
                 sw=max(1, s)),
            circ(cx, cy - 6 * s, 4.5 * s, BRASS_HI, stroke=BRASS_LO, sw=max(1, s * 0.8)),
            circ(cx, cy + 8 * s, 2.5 * s, INK), rect(cx - 1.2 * s, cy + 9 * s, 2.4 * s, 7 * s, INK)]


def clock_lock(cx, cy, r, hour=1):
    out = [circ(cx, cy, r * 1.12, BRASS, stroke=BRASS_LO, sw=max(1, r * 0.06)),
           circ(cx, cy, r, PAPER)]
    for h in range(12):
        a = math.radians(h * 30 - 90)
        out.append(line(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a),
                        cx + r * 0.92 * math.cos(a), cy + r * 0.92 * math.sin(a), INK,
                        max(0.8, r * 0.04)))
    out.append(hand_prim(cx, cy, r * 0.7, hour, r * 0.12))
    out.append(circ(cx, cy, r * 0.1, BRASS))
    return out


def hand_prim(cx, cy, length, hour, width):
    a = hour * 30 - 90
    base = [(cx - width * 0.5, cy + width * 0.4), (cx + width * 0.5, cy + width * 0.4),
            (cx + width * 0.5, cy - length * 0.78), (cx + width * 1.1, cy - length * 0.78),
            (cx, cy - length), (cx - width * 1.1, cy - length * 0.78),
            (cx - width * 0.5, cy - length * 0.78)]
    return poly(rotate(base, cx, cy, a + 90), INK)


def big_door(x, y, w, h, leaf_colour=WOOD):
    return [rect(x - 18, y - 18, w + 36, h + 30, WOOD_DK),
            rect(x - 10, y - 10, w + 20, h + 14, WOOD_LO)] + \
        [_shift(p, x, y) for p in door_leaf(w, h, colour=leaf_colour)]


def hs7():
    syms = {}
    X, Y, W, H = 522, 146, 78, 184
    fit = keyhole_plate(534, 240, 0.8) + [circ(534, 226, 5, BRASS, stroke=BRASS_LO, sw=1)]
    syms["L1.m7"] = hotspot(7, ["a1", "a2", "a3"], {
        "a1": [D(side_door_room(X, Y, W, H, "right", fit, beyond_workshop))],
        "a3": [D(side_door_room(X, Y, W, H, "right", fit, beyond_workshop, open_=True))]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    dx, dy, dw, dh = 215, 64, 270, 338
    lock = keyhole_plate(255, 240, 2.6)
    ch = [closeup_bg_s(R),
          D([rect(dx - 18, dy - 18, dw + 36, dh + 30, WOOD_DK)] + beyond_workshop(dx, dy, dw, dh))]
    leaf = door_leaf(dw, dh) + [_shift(p, -dx, -dy) for p in lock]
    ch += on(tl.span("a1"), D(leaf, x=dx, y=dy), hit(215, 170, 90, 160))
    a2 = tl.f("a2")
    leaf_r = [_shift(p, -dw, 0) for p in leaf]
    ch += on(tl.span("a2"), D(leaf_r, x=dx + dw, y=dy,
                              keys=[key(a2 + 8, True, scaleX=1), key(tl.last("a2"), scaleX=0.08)]),
             S("L1.Item2", x=275, y=262, s=1.2, keys=[key(a2, True, alpha=0), key(a2 + 5, alpha=1),
                                                       key(a2 + 8, visible=False)]))
    ch += on(tl.span("a3"), D([poly([(dx + dw, dy), (dx + dw - 24, dy + 10),
                                      (dx + dw - 24, dy + dh - 6), (dx + dw, dy + dh)], WOOD,
                                     stroke=WOOD_LO, sw=2)]))
    syms["L1.m7_1"] = clip_symbol(tl, ch)
    return syms


HAND_FRAMES = 12


def hs8():
    syms = {}
    X, Y, W, H = 100, 146, 78, 184
    fit = clock_lock(166, 236, 9, 1)
    syms["L1.m8"] = hotspot(8, ["a1", "a2", "a3"], {
        "a1": [D(side_door_room(X, Y, W, H, "left", fit, beyond_parlour))],
        "a3": [D(side_door_room(X, Y, W, H, "left", fit, beyond_parlour, open_=True))]})
    hand = []
    for f in range(1, HAND_FRAMES + 1):
        hand.append(D([circ(0, 0, 130, "#ffffff", op=0.01), hand_prim(0, 0, 100, f, 14),
                       circ(0, 0, 14, BRASS, stroke=BRASS_LO, sw=2)], frame=f))
    syms["L1.m8.Hand"] = {"frames": HAND_FRAMES, "children": hand}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 22), ("a4", 1)])
    dx, dy, dw, dh = 215, 64, 270, 338
    lock = clock_lock(440, 236, 36, 1)
    ch = [closeup_bg_s(R),
          D([rect(dx - 18, dy - 18, dw + 36, dh + 30, WOOD_DK)] + beyond_parlour(dx, dy, dw, dh))]
    leaf = door_leaf(dw, dh) + [_shift(p, -dx, -dy) for p in lock]
    ch += on(tl.span("a1"), D(leaf, x=dx, y=dy), click(390, 186, 100, 100))
    face = [rect(0, 0, 800, 480, "#1b2a30", op=0.75),
            circ(350, 225, 168, BRASS, stroke=BRASS_LO, sw=6),
            circ(350, 225, 150, PAPER, stroke="#b9ae92", sw=2)]
    for h in range(1, 13):
        a = math.radians(h * 30 - 90)
        face.append(text(str(h), 350 + 122 * math.cos(a) - 20, 225 + 122 * math.sin(a) - 14,
                         40, 28, 24, INK, bold=True))
        face.append(line(350 + 140 * math.cos(a), 225 + 140 * math.sin(a),
                         350 + 148 * math.cos(a), 225 + 148 * math.sin(a), INK, 3))
    ch += on(tl.span("a2"), D(face), S("L1.m8.Hand", name="c1", x=350, y=225))
    a3 = tl.f("a3")
    leaf_hinged = [p for p in door_leaf(dw, dh)] + [_shift(p, -dx, -dy)
                                                     for p in clock_lock(440, 236, 36, 6)]
    ch += on(tl.span("a3"), D(leaf_hinged, x=dx, y=dy,
                              keys=[key(a3 + 6, True, scaleX=1), key(tl.last("a3"), scaleX=0.08)]))
    ch += on(tl.span("a4"), D([poly([(dx, dy), (dx + 24, dy + 10), (dx + 24, dy + dh - 6),
                                     (dx, dy + dh)], WOOD, stroke=WOOD_LO, sw=2)]))
    syms["L1.m8_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 9: front door


def keypad_small(x, y, lamp):
    out = [rect(x, y, 22, 40, BRASS, r=3, stroke=BRASS_LO, sw=1),
           circ(x + 11, y + 6, 3, lamp)]
    for r_ in range(4):
        for c in range(3):
            out.append(rect(x + 3 + c * 6, y + 12 + r_ * 6.5, 4, 4.5, "#f2d88a"))
    return out


def front_door_room(lamp, open_=None):
    x, y, w, h = 302, 122, 96, 208
    out = [rect(x - 10, y - 10, w + 20, h + 10, WOOD_DK),
           rect(x - 4, y - 4, w + 8, h + 4, "#1b1410")]
    out += keypad_small(414, 204, lamp)
    return out


def front_leaf(w, h, s=1.0):
    out = door_leaf(w, h, colour="#2f4a3a", hi="#3c5c48", lo="#1d2e24", glass=True)
    # the lock plate with its keyhole, and above it a lever handle on its round rose (a round
    # knob over the plate read as a light bulb)
    out.append(rect(w * 0.78, h * 0.52, w * 0.1, h * 0.12, IRON, r=3 * s, stroke="#1c1f24",
                    sw=max(1, s)))
    kx, ky, kr = w * 0.83, h * 0.565, w * 0.016
    out.append(circ(kx, ky - kr * 0.6, kr, "#0e0c0a"))
    out.append(poly([(kx - kr * 0.55, ky - kr * 0.4), (kx + kr * 0.55, ky - kr * 0.4),
                     (kx + kr * 0.9, ky + kr * 2.4), (kx - kr * 0.9, ky + kr * 2.4)], "#0e0c0a"))
    out.append(circ(w * 0.83, h * 0.47, w * 0.04, BRASS_LO, stroke="#6e4e18", sw=max(1, s)))
    out.append(poly(thick(w * 0.83, h * 0.47, w * 0.62, h * 0.47, h * 0.022), BRASS,
                    stroke=BRASS_LO, sw=max(1, s)))
    out.append(circ(w * 0.62, h * 0.47, h * 0.016, BRASS, stroke=BRASS_LO, sw=max(1, s)))
    out.append(circ(w * 0.83, h * 0.47, w * 0.018, BRASS_HI))
    return out


# The tile puzzles' partner tables as the game holds them
# (levels/level1/level1_puzzle_instances.h): entry p lists the positions that the tile at
# position p may swap with.
PARTNERS4 = [[], [2, 3, 4], [1, 4, 3], [1, 4, 2], [2, 3, 1]]


def hs9():
    syms = {}
    x, y, w, h = 302, 122, 96, 208
    leaf = [_shift(p, x, y) for p in front_leaf(w, h)]
    syms["L1.m9.Door"] = {
        "frames": 21, "labels": {"a1": 1, "a2": 2, "a3": 20, "a4": 21},
        "children": [D(beyond_street(x, y, w, h)),
                     D(front_leaf(w, h), x=x, y=y, frames=[1, 19],
                       keys=[key(2, True, scaleX=1), key(19, scaleX=0.1)]),
                     D([poly([(x, y), (x + 12, y + 6), (x + 12, y + h - 4), (x, y + h)],
                             "#2f4a3a", stroke="#1d2e24", sw=1)], frames=[20, 21])]}
    m92 = {"frames": 3, "labels": {"a1": 1, "a2": 2, "a3": 3}, "children": [
        D(front_door_room("#e0483a") + leaf, frame=1),
        D(front_door_room("#4ad06a") + leaf, frame=2),
        D(front_door_room("#4ad06a"), frame=3),
        S("L1.m9.Door", name="door", frame=3)]}
    syms["L1.m9_2"] = m92
    syms["L1.m9"] = hotspot(9, ["a1", "a2"], {"a1": [S("L1.m9_2", name="m9_2")]})
    # keys of the pad
    for d in range(10):
        syms["L1.m9.Key%d" % d] = {"frames": 2, "children": [
            D([rect(-34, -24, 68, 52, "#5a3d14", r=10), rect(-34, -28, 68, 52, "#f2d88a", r=10,
                                                               stroke=BRASS_LO, sw=2),
               text(str(d), -34, -22, 68, 40, 30, "#3a2608", bold=True)], frame=1),
            D([rect(-34, -24, 68, 52, "#5a3d14", r=10), rect(-34, -25, 68, 50, "#e0b85a", r=10,
                                                               stroke=BRASS_LO, sw=2),
               text(str(d), -34, -19, 68, 40, 30, "#3a2608", bold=True)], frame=2)]}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 16), ("a4", 1), ("a5", 18), ("a6", 1)])
    dx, dy, dw, dh = 170, 62, 280, 340
    door_view = [rect(dx - 20, dy - 20, dw + 40, dh + 28, WOOD_DK)] + \
        [_shift(p, dx, dy) for p in front_leaf(dw, dh, 2.5)]
    lock_cx, lock_cy = dx + dw * 0.83, dy + dh * 0.58

    def pad(lamp):
        out = [rect(500, 150, 80, 140, BRASS, r=8, stroke=BRASS_LO, sw=3),
               circ(540, 168, 8, lamp, stroke=BRASS_LO, sw=1.5)]
        for r_ in range(4):
            for c in range(3):
                if r_ == 3 and c != 1:
                    continue
                out.append(rect(510 + c * 21, 184 + r_ * 24, 17, 19, "#f2d88a", r=3))
        return out
    ch = [closeup_bg_s(R)]
    ch += on(tl.span("a1"), D(door_view + pad("#e0483a")), click(490, 140, 100, 160))
    face = [rect(0, 0, 800, 480, "#1b2a30", op=0.7),
            rect(190, 40, 320, 370, BRASS, r=24, stroke=BRASS_LO, sw=4),
            rect(200, 50, 300, 350, "none", r=18, stroke=BRASS_HI, sw=2, op=0.7),
            rect(236, 56, 228, 40, "#1b1308", r=6)]
    ch += on(tl.span("a2"), D(face), D([circ(442, 76, 9, "#e0483a")]))
    # the display: the digits pressed so far, filled from the left
    syms["L1.m9.Typed"] = typed_slot([str(d) for d in range(10)], "#ffb347")
    for i in range(4):
        ch += on(tl.span("a2"), S("L1.m9.Typed", name="typed%d" % (i + 1), x=262 + i * 40, y=76))
    pos = {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (0, 1), 5: (1, 1), 6: (2, 1), 7: (0, 2), 8: (1, 2),
           9: (2, 2), 0: (1, 3)}
    for d, (c, r_) in pos.items():
        ch += on(tl.span("a2"), S("L1.m9.Key%d" % d, name="c%d" % d, x=260 + c * 90,
                                  y=134 + r_ * 72))
    a3, a5 = tl.f("a3"), tl.f("a5")
    ch += on([a3, tl.f("a6")], D(door_view + pad("#4ad06a")))
    ch += on(tl.span("a3"), D([circ(540, 168, 8, "#e0483a")],
                              keys=[key(a3, True, alpha=1), key(a3 + 8, alpha=0)]),
             D([rect(lock_cx - 40, lock_cy - 8, 50, 16, IRON, r=4, stroke="#1c1f24", sw=2)],
               keys=[key(a3 + 4, True, x=0), key(tl.last("a3"), x=-36)]))
    ch.append(hit(lock_cx - 55, lock_cy - 60, 110, 120, frames=tl.span("a4")))
    ch += on(tl.span("a5"),
             S("L1.Item6", x=lock_cx + 26, y=lock_cy + 4, s=1.1,
               keys=[key(a5, True, alpha=0), key(a5 + 5, alpha=1),
                     key(a5 + 8, True, scaleX=1.1), key(a5 + 13, scaleX=0.15),
                     key(a5 + 14, visible=False)]),
             D([poly([(lock_cx - 4, lock_cy + 2), (lock_cx + 4, lock_cy + 2),
                      (lock_cx + 4, lock_cy - 46), (lock_cx - 4, lock_cy - 46)], IRON_HI),
                circ(lock_cx, lock_cy - 56, 13, IRON, stroke="#1c1f24", sw=2)],
               keys=[key(a5, visible=False), key(a5 + 14, visible=True)]))
    ch += on(tl.span("a6"),
             D([poly([(lock_cx - 4, lock_cy + 2), (lock_cx + 4, lock_cy + 2),
                      (lock_cx + 4, lock_cy - 46), (lock_cx - 4, lock_cy - 46)], IRON_HI),
                circ(lock_cx, lock_cy - 56, 13, IRON, stroke="#1c1f24", sw=2),
                circ(lock_cx, lock_cy - 56, 6, "#c9b78e")]))
    syms["L1.m9_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {"L1.Room1": room()}
    for f in (hs1, hs2, hs3, hs4, hs5, hs6, hs7, hs8, hs9):
        out.update(f())
    return out
