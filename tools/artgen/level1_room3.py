"""Room "a3", the parlour: hotspots 19 to 29 and their close-ups."""
import math

from level1_common import (closeup_bg_s, closeup_floor_bg_s, looking_down_bg_s,
                      BRASS, BRASS_HI, BRASS_LO, INK, PAPER, PAPER_LO, ROOM, WARM, WOOD, WOOD_DK,
                      WOOD_HI, WOOD_LO, beyond_stairs, closeup_bg, closeup_floor_bg, door_leaf,
                      lighthouse_picture, room_backdrop, train_picture)
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, rect_pts, rotate, star_pts, text, thick)
from level1_hotspot import hotspot, on, picture_of, world
from level1_room1 import keyhole_plate, painting_frame, side_door_room

R = 3
GLASS = "#9fc3d6"
STONE, STONE_LO = "#5a4e52", "#3e3438"


def room():
    out = room_backdrop(R, dado=None)
    out.append(rect(0, 26, 800, 4, "#5a3a4e"))
    # fireplace with its mantel
    out += [rect(250, 232, 130, 105, STONE, stroke=STONE_LO, sw=2),
            rect(268, 252, 94, 85, "#1a1214"),
            rect(244, 226, 142, 10, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.5),
            rect(250, 236, 130, 4, WOOD_LO)]
    # armchair corner and a standard lamp's glow
    out.append(ell(420, 60, 200, 120, grad=rad([[0, WARM, 0.2], [100, WARM, 0]])))
    out.append(ell(320, 400, 200, 40, "#5a2e34", op=0.6))
    return {"draw": out, "children": [S("L1.m%d" % n, name="m%d" % n) for n in range(19, 30)]}


# ------------------------------------------------------------------ 19: vitrine


def vitrine(x, y, w, h, open_=False, can=True, key_in=False):
    out = [rect(x, y, w, h, WOOD, r=3, stroke=WOOD_LO, sw=max(1, w * 0.02)),
           rect(x - w * 0.05, y - h * 0.03, w * 1.1, h * 0.04, WOOD_HI, r=2),
           rect(x + w * 0.08, y + h * 0.04, w * 0.84, h * 0.9, "#2a1c24")]
    for i in range(1, 4):
        sy = y + h * (0.04 + 0.225 * i)
        out.append(rect(x + w * 0.08, sy, w * 0.84, h * 0.02, WOOD_LO))
    # the cabinet's own fittings, nothing loose: a small framed ship picture hung on its back
    # wall, and a brass name plate screwed to the lower shelf's edge
    fx, fy, fw, fh = x + w * 0.24, y + h * 0.1, w * 0.52, h * 0.13
    out.append(rect(fx, fy, fw, fh, "#b8862e", stroke="#6b4a1a", sw=max(0.6, w * 0.008)))
    out.append(rect(fx + fw * 0.1, fy + fh * 0.12, fw * 0.8, fh * 0.76, "#3a5a7a"))
    out.append(poly([(fx + fw * 0.35, fy + fh * 0.72), (fx + fw * 0.5, fy + fh * 0.25),
                     (fx + fw * 0.5, fy + fh * 0.72)], "#efe6cf"))
    out.append(rect(fx + fw * 0.28, fy + fh * 0.72, fw * 0.44, fh * 0.08, "#6b4a2e"))
    out.append(line(fx + fw * 0.5, fy, fx + fw * 0.5, fy - h * 0.03, "#6b4a1a", max(0.5, w * 0.006)))
    px, py, pw, ph = x + w * 0.28, y + h * 0.715, w * 0.44, h * 0.035
    out.append(rect(px, py, pw, ph, BRASS, r=1, stroke=BRASS_LO, sw=max(0.5, w * 0.005)))
    for sx_ in (px + pw * 0.08, px + pw * 0.92):
        out.append(circ(sx_, py + ph / 2, ph * 0.22, BRASS_LO))
    return out


def vitrine_glass(w, h):
    """The glass door from (0, 0): hinge on the left."""
    return [rect(0, 0, w * 0.84, h * 0.9, GLASS, op=0.28, stroke=WOOD_LO, sw=max(1, w * 0.02)),
            line(w * 0.1, h * 0.1, w * 0.3, h * 0.02, "#ffffff", max(1, w * 0.02), op=0.5),
            rect(w * 0.7, h * 0.42, w * 0.1, h * 0.1, BRASS, r=2, stroke=BRASS_LO, sw=1)]


def hs19():
    syms = {}
    X, Y, W, H = 86, 122, 64, 214
    gl = move(vitrine_glass(W, H), X + W * 0.08, Y + H * 0.04)
    syms["L1.m19"] = hotspot(19, ["a1", "a2", "a3"], {
        "a1": [D(vitrine(X, Y, W, H)), S("L1.Item13", x=X + W * 0.45, y=Y + H * 0.47, s=0.35,
                                         mouse=False), D(gl)],
        "a3": [D(vitrine(X, Y, W, H)),
               D([poly([(X + W * 0.08, Y + H * 0.04), (X - W * 0.2, Y + H * 0.02),
                        (X - W * 0.2, Y + H * 0.96), (X + W * 0.08, Y + H * 0.94)], GLASS,
                       op=0.35, stroke=WOOD_LO, sw=1.5)]),
               world(13, X + W * 0.45, Y + H * 0.47, 0.55)]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    x, y, w, h = 230, 56, 240, 346
    ch = [closeup_bg_s(R), D(vitrine(x, y, w, h)),
          S("L1.Item13", x=x + w * 0.45, y=y + h * 0.47, s=1.3, mouse=False)]
    glass = vitrine_glass(w, h)
    lock = keyhole_plate(x + w * 0.08 + w * 0.75, y + h * 0.04 + h * 0.47, 1.6)
    ch += on(tl.span("a1"), D(glass, x=x + w * 0.08, y=y + h * 0.04), D(lock),
             hit(x + w * 0.65, y + h * 0.35, w * 0.4, h * 0.3))
    a2 = tl.f("a2")
    ch += on(tl.span("a2"),
             D(glass + move(lock, -(x + w * 0.08), -(y + h * 0.04)), x=x + w * 0.08,
               y=y + h * 0.04, keys=[key(a2 + 8, True, scaleX=1), key(tl.last("a2"), scaleX=0.1)]),
             S("L1.Item32", x=x + w * 0.86, y=y + h * 0.53, s=1.0,
               keys=[key(a2, True, alpha=0), key(a2 + 5, alpha=1), key(a2 + 8, visible=False)]))
    ch += on(tl.span("a3"), D([poly([(x + w * 0.08, y + h * 0.04), (x - w * 0.12, y + h * 0.02),
                                     (x - w * 0.12, y + h * 0.96), (x + w * 0.08, y + h * 0.94)],
                                    GLASS, op=0.35, stroke=WOOD_LO, sw=2)]))
    syms["L1.m19_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 20: grille on the fireplace


def grille(x, y, w, h, screws=True):
    out = [rect(x, y, w, h, BRASS, r=4, stroke=BRASS_LO, sw=max(1, w * 0.02))]
    for i in range(5):
        sy = y + h * (0.16 + i * 0.16)
        out.append(rect(x + w * 0.14, sy, w * 0.72, h * 0.07, "#3a2a14", r=h * 0.03))
    if screws:
        out += screw_heads(x, y, w, h)
    return out


def screw_heads(x, y, w, h):
    out = []
    for sx, sy in ((x + w * 0.06, y + h * 0.08), (x + w * 0.94, y + h * 0.08),
                   (x + w * 0.06, y + h * 0.92), (x + w * 0.94, y + h * 0.92)):
        out.append(circ(sx, sy, w * 0.035, "#b9c0cc", stroke="#5a6270", sw=max(0.6, w * 0.006)))
        out.append(line(sx - w * 0.025, sy, sx + w * 0.025, sy, "#5a6270", max(0.6, w * 0.008)))
    return out


def hs20():
    syms = {}
    X, Y, W, H = 284, 264, 62, 52
    syms["L1.m20"] = hotspot(20, ["a1", "a2", "a3"], {
        "a1": [D(grille(X, Y, W, H))],
        "a3": [D([rect(X + 4, Y + 4, W - 8, H - 8, "#0e0a0c")] +
                 move(grille(0, 0, W, H, False), X + W + 12, Y + 18, 0.55)),
               picture_of(14, X + W / 2, Y + H / 2 + 4, 0.35)]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    x, y, w, h = 190, 126, 320, 250
    stone = [rect(100, 76, 500, 340, STONE, stroke=STONE_LO, sw=3),
             rect(130, 106, 440, 294, "#1a1214"),
             rect(80, 56, 540, 26, WOOD_HI, r=4, stroke=WOOD_LO, sw=2)]
    ch = [closeup_bg_s(R), D(stone)]
    ch += on(tl.span("a1"), D(grille(x, y, w, h)), hit(x, y, w, h))
    a2 = tl.f("a2")
    hole = [rect(x + 20, y + 20, w - 40, h - 40, "#0a0708", r=10)]
    ch += on([a2, tl.f("a3")], D(hole))
    ch += on(tl.span("a2"),
             D(grille(0, 0, w, h, False), x=x, y=y,
               keys=[key(a2 + 12, True, y=y, alpha=1), key(tl.last("a2"), y=y + 60, alpha=0)]),
             S("L1.Item8", x=x + w * 0.06 + 22, y=y + h * 0.08 + 22, s=1.2,
               keys=[key(a2, True, alpha=0, x=x + w * 0.06 + 22, y=y + h * 0.08 + 22),
                     key(a2 + 3, True, alpha=1),
                     key(a2 + 6, True, x=x + w * 0.94 + 22),
                     key(a2 + 9, alpha=1, y=y + h * 0.92 + 22), key(a2 + 11, visible=False)]))
    for i, (sx, sy) in enumerate(((x + w * 0.06, y + h * 0.08), (x + w * 0.94, y + h * 0.08),
                                  (x + w * 0.94, y + h * 0.92), (x + w * 0.06, y + h * 0.92))):
        ch += on(tl.span("a2"), D([circ(0, 0, w * 0.035, "#b9c0cc", stroke="#5a6270", sw=2),
                                   line(-w * 0.025, 0, w * 0.025, 0, "#5a6270", 2.5)], x=sx, y=sy,
                                  keys=[key(a2 + 2 + i * 3, True, alpha=1),
                                        key(a2 + 4 + i * 3, alpha=0)]))
    ch += on(tl.span("a3"), D(move(grille(0, 0, w, h, False), 520, 250, 0.45)),
             world(14, x + w / 2, y + h / 2 + 10, 1.6))
    syms["L1.m20_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 21: sewing basket


def pincushion(cx, cy, s):
    """The lid's pincushion with its pins: what says "sewing basket" at a glance."""
    out = []
    for dx, h, head in ((-5, 9, "#f6c676"), (1, 11, "#4a9a5a"), (6, 8, "#3b74a8")):
        out += [line(cx + dx * s, cy - 2 * s, cx + (dx + 1) * s, cy - (2 + h) * s, "#c9d0da",
                     max(0.8, 0.7 * s)),
                circ(cx + (dx + 1) * s, cy - (2 + h) * s, max(1, 1.4 * s), head)]
    out += [ell(cx, cy, 9 * s, 5 * s, "#b8402f", stroke="#7a2a1f", sw=max(1, s)),
            line(cx, cy - 5 * s, cx, cy + 5 * s, "#7a2a1f", max(0.8, 0.6 * s)),
            line(cx - 9 * s, cy, cx + 9 * s, cy, "#7a2a1f", max(0.8, 0.6 * s))]
    return out


def basket(cx, cy, s, lid=True):
    """The round wicker sewing basket: woven sides under a blue cloth band, a thread hanging out
    from under the lid, and on the lid a pincushion full of pins."""
    out = [ell(cx, cy + 24 * s, 40 * s, 10 * s, "#05070b", op=0.35),
           path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
               cx - 38 * s, cy - 6 * s, cx - 32 * s, cy + 18 * s, cx - 20 * s, cy + 28 * s,
               cx + 20 * s, cy + 28 * s, cx + 32 * s, cy + 18 * s, cx + 38 * s, cy - 6 * s),
               "#9a6a34", stroke="#5a3a1a", sw=max(1, 1.5 * s))]
    # the weave: short slanted strokes in rows, alternating
    for j in range(3):
        y = cy + (5 + j * 7.5) * s
        half = 35 - j * 4
        for i in range(-half, half, 7):
            d = 1 if (i // 7 + j) % 2 == 0 else -1
            out.append(line(cx + i * s, y - 2.5 * s, cx + (i + 3 * d) * s, y + 2.5 * s,
                            "#6a4420", max(0.8, 1.1 * s)))
    out.append(rect(cx - 37 * s, cy - 5 * s, 74 * s, 6 * s, "#3b74a8", stroke="#1d3b57",
                    sw=max(0.8, 0.8 * s)))
    for i in range(-34, 35, 8):
        out.append(line(cx + i * s, cy - 5 * s, cx + i * s, cy + 1 * s, "#6a9ac9",
                        max(0.6, 0.6 * s)))
    out.append(path("M%s,%s Q%s,%s %s,%s" % (cx + 30 * s, cy, cx + 40 * s, cy + 10 * s,
                                             cx + 36 * s, cy + 22 * s), None, stroke="#b8402f",
                    sw=max(0.8, 0.9 * s)))
    out.append(ell(cx, cy - 6 * s, 38 * s, 9 * s, "#4a3018" if not lid else "#b58a4a",
                   stroke="#5a3a1a", sw=max(1, 1.5 * s)))
    if lid:
        out += pincushion(cx, cy - 10 * s, s)
    return out


def basket_lid(s):
    return [ell(0, 0, 38 * s, 9 * s, "#b58a4a", stroke="#5a3a1a", sw=2)] + pincushion(0, -4 * s, s)


def hs21():
    syms = {}
    syms["L1.m21"] = hotspot(21, ["a1", "a2", "a3"], {
        "a1": [D(basket(200, 356, 0.7, True))],
        "a3": [D(basket(200, 356, 0.7, False)), picture_of(15, 200, 349, 0.35),
               D([ell(236, 378, 20, 5, "#c9a060", stroke="#7a5a2a", sw=1)])]})
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    cx, cy, s = 350, 250, 4.0
    ch = [closeup_floor_bg_s(R, 300), D(basket(cx, cy, s, False))]
    ch += on(tl.span("a1"), D(basket_lid(s), x=cx, y=cy - 6 * s),
             click(cx - 38 * s, cy - 6 * s - 40, 76 * s, 80))
    a2 = tl.f("a2")
    ch += on(tl.span("a2"), D(basket_lid(s), x=cx, y=cy - 6 * s,
                              keys=[key(a2, True, y=cy - 6 * s, alpha=1),
                                    key(tl.last("a2"), y=cy - 6 * s - 160, alpha=0)]))
    # the open basket's quilted lining: part of the basket, nothing in it to take but the cloth
    lining = [ell(cx, cy - 6 * s, 34 * s, 7 * s, "#3b5f8a", stroke="#1d3b57", sw=2)]
    for i in range(-2, 3):
        lining.append(line(cx + i * 9 * s - 10 * s, cy - 12 * s, cx + i * 9 * s + 10 * s,
                           cy - 0.5 * s, "#6a8fb8", 1.5, op=0.6))
        lining.append(line(cx + i * 9 * s + 10 * s, cy - 12 * s, cx + i * 9 * s - 10 * s,
                           cy - 0.5 * s, "#6a8fb8", 1.5, op=0.6))
    lining.append(ell(cx, cy - 6 * s, 34 * s, 7 * s, "none", stroke="#1d3b57", sw=3))
    ch += on([a2, tl.f("a3")], D(lining))
    ch += on(tl.span("a3"), world(15, cx, cy - 34, 1.6))
    syms["L1.m21_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 22: fern on the mantel


def fern(cx, by, s):
    out = []
    for a, ln in ((-60, 40), (-30, 46), (0, 50), (30, 46), (60, 40), (-80, 30), (80, 30)):
        ang = math.radians(a - 90)
        ex, ey = cx + ln * s * math.cos(ang), by - 12 * s + ln * s * math.sin(ang)
        out.append(path("M%s,%s Q%s,%s %s,%s" % (cx, by - 12 * s, (cx + ex) / 2 - 6 * s * (a / 60.0),
                                               (by - 12 * s + ey) / 2 - 8 * s, ex, ey), None,
                        stroke="#3f7a4f", sw=max(1, 4 * s)))
        for t in (0.35, 0.55, 0.75):
            px = cx + (ex - cx) * t
            py = by - 12 * s + (ey - by + 12 * s) * t
            out.append(ell(px - 4 * s, py, 5 * s, 2.2 * s, "#4f9a62"))
            out.append(ell(px + 4 * s, py, 5 * s, 2.2 * s, "#4f9a62"))
    out.append(poly([(cx - 14 * s, by - 16 * s), (cx + 14 * s, by - 16 * s), (cx + 10 * s, by),
                     (cx - 10 * s, by)], "#b8603a", stroke="#7a3a22", sw=max(1, 1.2 * s)))
    out.append(rect(cx - 16 * s, by - 20 * s, 32 * s, 5 * s, "#c8704a", r=1.5 * s))
    return out


def hs22():
    syms = {}
    syms["L1.m22"] = hotspot(22, ["a1", "a2"], {
        "a1": [D(fern(274, 226, 0.7)), picture_of(16, 294, 222, 0.22)]})
    ch = [closeup_bg_s(R, table=330), D(fern(300, 332, 4.2)), world(16, 500, 312, 1.6)]
    syms["L1.m22_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 23: projector and screen

TRAIN = train_picture()


def projector(x, y, s, lens=False):
    out = [rect(x, y, 60 * s, 34 * s, "#3a3f48", r=5 * s, stroke="#1c1f24", sw=max(1, 1.5 * s)),
           rect(x + 6 * s, y - 10 * s, 26 * s, 12 * s, "#4a505b", r=3 * s),
           circ(x + 12 * s, y - 16 * s, 8 * s, "#2a2f38", stroke="#1c1f24", sw=max(1, s)),
           circ(x + 40 * s, y - 16 * s, 8 * s, "#2a2f38", stroke="#1c1f24", sw=max(1, s)),
           rect(x - 16 * s, y + 8 * s, 18 * s, 18 * s, "#2a2f38", r=2 * s),
           circ(x - 18 * s, y + 17 * s, 9 * s, "#15181d", stroke="#5a6270", sw=max(1, 1.2 * s)),
           rect(x + 44 * s, y + 10 * s, 10 * s, 6 * s, "#f6c676", r=1 * s)]
    # in front of the tube, on a short rail, the brass holder the lens belongs in: while it is
    # empty the lamp's glare shows straight through its ring, and the screen shows only a blur
    hx, hy = x - 27 * s, y + 17 * s
    out += [rect(hx - 2 * s, y + 25 * s, 20 * s, 4 * s, "#5a6270", r=1 * s),
            rect(hx - 2 * s, y + 26 * s, 4 * s, 6 * s, "#5a6270")]
    out += [ell(hx, hy, 6 * s, 12 * s, "#15181d", stroke=BRASS, sw=max(1.2, 2.6 * s)),
            ell(hx, hy, 3.5 * s, 8.5 * s, "#fff1c9", op=0.35),
            ell(hx, hy, 6 * s, 12 * s, "none", stroke=BRASS_LO, sw=max(0.6, 0.8 * s))]
    if lens:
        out.append(ell(hx, hy, 5 * s, 11 * s, "#9fd0e6", stroke=BRASS, sw=max(1, 2 * s)))
    return out


def blur():
    return [ell(360, 150, 160, 60, "#6a7a9a", op=0.35), ell(300, 170, 90, 40, "#a06060", op=0.3),
            ell(420, 130, 80, 40, "#e0c080", op=0.3), ell(350, 190, 200, 30, "#5a7a5a", op=0.3)]


def hs23():
    syms = {}
    syms["L1.Pic.Train"] = {"draw": TRAIN.prims()}
    screen_room = [rect(396, 98, 56, 40, "#e8e4da", stroke="#9a948a", sw=1.5),
                   rect(420, 92, 8, 6, "#5a5050")]
    table = [ell(424, 238, 26, 6, WOOD_HI, stroke=WOOD_LO, sw=1),
             rect(421, 240, 6, 92, WOOD_LO), ell(424, 334, 16, 4, WOOD_LO)]
    proj = projector(422, 214, 0.5)
    beam = [poly([(413, 222), (397, 102), (451, 102), (419, 226)], "#fff1c9", op=0.08)]
    syms["L1.m23"] = hotspot(23, ["a1", "a2", "a3"], {
        "a1": [D(screen_room + [ell(424, 118, 20, 10, "#b9a090", op=0.5)] + table + proj)],
        "a3": [D(screen_room + table + projector(422, 214, 0.5, lens=True) + beam),
               S("L1.Pic.Train", x=398, y=100, sx=52 / 480.0, sy=36 / 240.0, mouse=False)]})
    tl = Timeline([("a1", 1), ("a2", 20), ("a3", 1)])
    sx, sy, sw_, sh = 128, 60, 444, 232
    screen = [rect(sx - 8, sy - 8, sw_ + 16, sh + 16, "#d9d4c8", stroke="#8a847a", sw=3),
              rect(sx, sy, sw_, sh, "#f2efe6"),
              rect(340, 44, 20, 10, "#5a5050")]
    ps = 1.5
    px, py = 330, 330
    grid = []
    for c in range(1, 4):
        grid.append(line(sx + 12 + c * 105, sy + 11, sx + 12 + c * 105, sy + 221, "#ffffff", 1.5,
                         op=0.55))
    grid.append(line(sx + 12, sy + 116, sx + 432, sy + 116, "#ffffff", 1.5, op=0.55))
    pic = S("L1.Pic.Train", x=sx + 12, y=sy + 11, sx=420 / 480.0, sy=210 / 240.0)
    ch = [closeup_bg_s(R, table=380), D(screen),
          D([ell(px - 5, 395, 120, 14, "#05070b", op=0.4)] + projector(px, py, ps))]
    ch += on(tl.span("a1"), D(move(blur(), 0, 0)), hit(px - 60, py - 20, 90, 80))
    a2 = tl.f("a2")
    beam = [poly([(px - 27 * ps, py + 10 * ps), (sx + 40, sy + sh), (sx + sw_ - 40, sy + sh),
                  (px - 27 * ps, py + 24 * ps)], "#fff1c9", op=0.12)]
    ch += on(tl.span("a2"),
             D(blur(), keys=[key(a2 + 4, True, alpha=1), key(tl.last("a2"), alpha=0)]),
             S("L1.Item40", x=px - 18 * ps - 14, y=py + 17 * ps, s=0.7,
               keys=[key(a2, True, alpha=0, x=px - 18 * ps - 60), key(a2 + 6, x=px - 18 * ps - 14,
                                                                        alpha=1)]),
             S("L1.Pic.Train", x=sx + 12, y=sy + 11, sx=420 / 480.0, sy=210 / 240.0,
               keys=[key(a2 + 6, True, alpha=0), key(tl.last("a2"), alpha=1)]))
    ch += on(tl.span("a3"), pic, D(grid + beam + projector(px, py, ps, lens=True)[-1:]))
    syms["L1.m23_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 24: bookshelf


def books(x, y, w, h, seed):
    cols = ["#7a2a2a", "#2a4a6a", "#3a5a3a", "#6a4a2a", "#5a2a4a", "#8a6a2a", "#2a3a5a"]
    out = []
    bx = x
    i = seed
    while bx < x + w - 4:
        bw = 5 + (i * 7) % 6
        bh = h * (0.7 + ((i * 13) % 5) * 0.06)
        if bx + bw > x + w:
            break
        out.append(rect(bx, y + h - bh, bw, bh, cols[i % len(cols)], stroke="#1a1014", sw=0.6))
        out.append(line(bx + 1, y + h - bh + bh * 0.2, bx + bw - 1, y + h - bh + bh * 0.2,
                        "#d9a441", 0.6, op=0.7))
        bx += bw + 0.5
        i += 1
    return out


def bookshelf(x, y, w, h, s=1.0, gap=None):
    out = [rect(x, y, w, h, WOOD, stroke=WOOD_LO, sw=max(1, 2 * s)),
           rect(x + w * 0.06, y + h * 0.03, w * 0.88, h * 0.94, "#22161a")]
    n_ = 4
    for i in range(n_):
        sy = y + h * 0.03 + (i + 1) * h * 0.94 / n_
        top = sy - h * 0.94 / n_
        if gap is not None and i == 2:
            out += books(x + w * 0.06, top + 3 * s, w * 0.3, h * 0.94 / n_ - 5 * s, i * 3)
            out += books(x + w * 0.66, top + 3 * s, w * 0.28, h * 0.94 / n_ - 5 * s, i * 5)
        else:
            out += books(x + w * 0.06, top + 3 * s, w * 0.88, h * 0.94 / n_ - 5 * s, i * 3 + 1)
        out.append(rect(x + w * 0.04, sy - 3 * s, w * 0.92, 5 * s, WOOD_HI))
    return out


def hs24():
    syms = {}
    syms["L1.m24"] = hotspot(24, ["a1", "a2"], {"a1": [D(bookshelf(160, 112, 80, 224))]})
    ch = [closeup_bg_s(R), D(bookshelf(160, 54, 380, 390, 3.6, gap=True)),
          world(18, 350, 316, 1.6)]
    syms["L1.m24_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 25: lighthouse painting

LH = lighthouse_picture()


def hs25():
    syms = {}
    syms["L1.Pic.Lighthouse"] = {"draw": LH.prims()}
    syms["L1.m25"] = hotspot(25, ["a1", "a2"], {
        "a1": [D(painting_frame(262, 84, 106, 84, 7)),
               S("L1.Pic.Lighthouse", x=269, y=91, sx=92 / 240.0, sy=70 / 240.0, mouse=False),
               # from across the room the old varnish and the fire's glare hide the picture's
               # parts: it is made out close up only (the look that counts for the box lid)
               D([rect(269, 91, 92, 70, "#1a1014", op=0.72),
                  poly([(290, 91), (318, 91), (296, 161), (268, 161)], "#fff1c9", op=0.12)])]})
    ch = [closeup_bg_s(R), D(painting_frame(195, 54, 310, 350, 24)),
          S("L1.Pic.Lighthouse", x=218, y=77, sx=264 / 240.0, sy=304 / 240.0),
          D([line(350, 77, 350, 381, "#f6e3a0", 1.5, op=0.35),
             line(218, 229, 482, 229, "#f6e3a0", 1.5, op=0.35)])]
    syms["L1.m25_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 26: colour bureau

COLOURS = [("#c0392b", "red"), ("#2f6fb0", "blue"), ("#e8c13a", "yellow"), ("#3f9a5a", "green")]


def bureau(x, y, w, h, wheels=None, open_=False):
    out = [rect(x, y + h * 0.45, w, h * 0.55, WOOD, stroke=WOOD_LO, sw=max(1, w * 0.012)),
           rect(x + w * 0.06, y + h * 0.52, w * 0.88, h * 0.18, WOOD_HI, stroke=WOOD_LO, sw=1),
           rect(x + w * 0.06, y + h * 0.74, w * 0.88, h * 0.2, WOOD_HI, stroke=WOOD_LO, sw=1),
           circ(x + w * 0.5, y + h * 0.61, w * 0.02, BRASS),
           circ(x + w * 0.5, y + h * 0.84, w * 0.02, BRASS),
           rect(x, y, w, h * 0.1, WOOD, stroke=WOOD_LO, sw=max(1, w * 0.012))]
    if open_:
        out.append(rect(x + w * 0.04, y + h * 0.1, w * 0.92, h * 0.35, "#24160e"))
        for i in range(4):
            out.append(rect(x + w * (0.07 + i * 0.225), y + h * 0.13, w * 0.19, h * 0.14,
                            "#3a2618", stroke=WOOD_LO, sw=1))
        out.append(poly([(x - w * 0.02, y + h * 0.45), (x + w * 1.02, y + h * 0.45),
                         (x + w * 1.06, y + h * 0.52), (x - w * 0.06, y + h * 0.52)], "#5a3a5a",
                        stroke=WOOD_LO, sw=1))
    else:
        out.append(poly([(x + w * 0.04, y + h * 0.1), (x + w * 0.96, y + h * 0.1),
                         (x + w * 0.96, y + h * 0.45), (x + w * 0.04, y + h * 0.45)], WOOD_HI,
                        stroke=WOOD_LO, sw=max(1, w * 0.01)))
        px, py, pw, ph = x + w * 0.25, y + h * 0.2, w * 0.5, h * 0.14
        out.append(rect(px, py, pw, ph, BRASS, r=ph * 0.3, stroke=BRASS_LO, sw=max(1, w * 0.006)))
        for i in range(3):
            col = COLOURS[(wheels[i] - 1) if wheels else 0][0]
            out.append(circ(px + pw * (0.2 + i * 0.3), py + ph * 0.5, ph * 0.32, col,
                            stroke=BRASS_LO, sw=max(0.6, w * 0.004)))
    return out


def hs26():
    syms = {}
    syms["L1.m26"] = hotspot(26, ["a1", "a2", "a3"], {
        "a1": [D(bureau(458, 196, 82, 140, [1, 1, 1]))],
        "a3": [D(bureau(458, 196, 82, 140, open_=True)), picture_of(19, 490, 224, 0.28)]})
    wheel = []
    for f, (col, _) in enumerate(COLOURS, 1):
        wheel.append(D([circ(0, 0, 58, "#7a5a20"), circ(0, 0, 52, col, stroke="#2a2420", sw=3),
                        ell(-16, -20, 20, 12, "#ffffff", op=0.3)], frame=f))
    syms["L1.m26.Wheel"] = {"frames": 4, "children": wheel}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    x, y, w, h = 180, 56, 340, 366
    ch = [closeup_floor_bg_s(R, 420)]
    ch += on(tl.span("a1"), D(bureau(x, y, w, h, [1, 1, 1])),
             click(x + w * 0.2, y + h * 0.16, w * 0.6, h * 0.22))
    plate = [rect(110, 90, 480, 260, BRASS, r=36, stroke=BRASS_LO, sw=4),
             rect(122, 102, 456, 236, "none", r=30, stroke=BRASS_HI, sw=2, op=0.7),
             text("Turn the three colours", 110, 304, 480, 24, 17, "#5a3d14", bold=True)]
    ch += on(tl.span("a2"), D(plate))
    for i in range(3):
        ch += on(tl.span("a2"), S("L1.m26.Wheel", name="c%d" % (i + 1), x=210 + i * 140, y=210))
    a3 = tl.f("a3")
    ch += on([a3, tl.f("a4")], D(bureau(x, y, w, h, open_=True)[:-1]))
    lid = [rect(0, -h * 0.35, w * 0.92, h * 0.35, WOOD_HI, stroke=WOOD_LO, sw=3)] + \
        move(bureau(0, 0, w, h, [3, 1, 2])[-4:], -w * 0.04, -h * 0.45)
    ch += on(tl.span("a3"), D(lid, x=x + w * 0.04, y=y + h * 0.45,
                              keys=[key(a3 + 4, True, scaleY=1), key(tl.last("a3"), scaleY=0.05)]))
    ch += on(tl.span("a4"), D(bureau(x, y, w, h, open_=True)[-1:]), world(19, x + w * 0.5,
                                                                          y + h * 0.34, 1.6))
    syms["L1.m26_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 27: camera case


def camera_case(x, y, w, h, open_=False, digits=(1, 1, 1)):
    out = [rect(x, y + h * 0.3, w, h * 0.7, "#5a3322", r=w * 0.05, stroke="#3a2014",
                sw=max(1, w * 0.012)),
           line(x + w * 0.05, y + h * 0.36, x + w * 0.95, y + h * 0.36, "#8a5a3a",
                max(0.6, w * 0.006))]
    if open_:
        out.append(rect(x + w * 0.05, y + h * 0.32, w * 0.9, h * 0.55, "#5a1e2a", r=w * 0.03))
        out.append(poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.95, y),
                         (x + w * 0.05, y)], "#6b3c28", stroke="#3a2014", sw=max(1, w * 0.01)))
        return out
    out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (x + w * 0.25, y + h * 0.3, x + w * 0.25,
                                                   y - h * 0.25, x + w * 0.75, y - h * 0.25,
                                                   x + w * 0.75, y + h * 0.3), None,
                    stroke="#3a2014", sw=max(1, w * 0.03)))
    out.append(rect(x - w * 0.01, y + h * 0.22, w * 1.02, h * 0.16, "#6b3c28", r=w * 0.04,
                    stroke="#3a2014", sw=max(1, w * 0.01)))
    px, py, pw, ph = x + w * 0.32, y + h * 0.46, w * 0.36, h * 0.22
    out.append(rect(px, py, pw, ph, BRASS, r=ph * 0.2, stroke=BRASS_LO, sw=max(1, w * 0.006)))
    for i in range(3):
        out.append(rect(px + pw * (0.08 + i * 0.3), py + ph * 0.15, pw * 0.24, ph * 0.7, PAPER,
                        r=2))
        if w > 150:
            out.append(text(str(digits[i]), px + pw * (0.08 + i * 0.3), py + ph * 0.2, pw * 0.24,
                            ph * 0.6, ph * 0.45, INK, bold=True))
    return out


def hs27():
    syms = {}
    syms["L1.m27"] = hotspot(27, ["a1", "a2", "a3"], {
        "a1": [D(camera_case(470, 164, 54, 30))],
        "a3": [D(camera_case(470, 164, 54, 30, open_=True)), picture_of(40, 497, 180, 0.25)]})
    wheel = []
    for f in range(1, 10):
        wheel.append(D([rect(-42, -60, 84, 120, PAPER, r=14, stroke=BRASS_LO, sw=3),
                        rect(-42, -60, 84, 22, "#d9cfb5", r=14),
                        rect(-42, 38, 84, 22, "#d9cfb5", r=14),
                        text(str(f), -42, -34, 84, 68, 56, INK, bold=True)], frame=f))
    syms["L1.m27.Wheel"] = {"frames": 9, "children": wheel}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    x, y, w, h = 160, 110, 380, 250
    ch = [closeup_bg_s(R, table=340)]
    ch += on(tl.span("a1"), D(camera_case(x, y, w, h)),
             click(x + w * 0.28, y + h * 0.4, w * 0.44, h * 0.34))
    plate = [rect(130, 90, 440, 250, BRASS, r=30, stroke=BRASS_LO, sw=4),
             rect(142, 102, 416, 226, "none", r=24, stroke=BRASS_HI, sw=2, op=0.7)]
    ch += on(tl.span("a2"), D(plate))
    for i in range(3):
        ch += on(tl.span("a2"), S("L1.m27.Wheel", name="c%d" % (i + 1), x=230 + i * 120, y=215))
    a3 = tl.f("a3")
    ch += on([a3, tl.f("a4")], D(camera_case(x, y, w, h, open_=True)[:3]))
    lid = move(camera_case(0, 0, w, h, digits=(3, 1, 4))[2:], -w * 0.0, -h * 0.3)
    ch += on(tl.span("a3"), D(lid, x=x, y=y + h * 0.3,
                              keys=[key(a3 + 4, True, scaleY=1), key(tl.last("a3"), scaleY=0.05)]))
    ch += on(tl.span("a4"), D(camera_case(x, y, w, h, open_=True)[3:]),
             world(40, x + w / 2, y + h * 0.58, 1.7))
    syms["L1.m27_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 28: magician automaton


def magician(cx, by, s, hat="on", hand_open=False, box_open=False, key_in=False, bow=False):
    """The tin magician on its stage box; by is the bottom of the box."""
    out = [rect(cx - 40 * s, by - 22 * s, 80 * s, 22 * s, "#7a2a3a", r=3 * s, stroke="#4a1424",
                sw=max(1, 1.2 * s)),
           rect(cx - 40 * s, by - 24 * s, 80 * s, 4 * s, BRASS)]
    # the keyhole for the winding key, on the box's side
    out.append(circ(cx - 28 * s, by - 11 * s, 3 * s, "#1b1308"))
    if key_in:
        out += move(_wkey(), cx - 28 * s, by - 11 * s, 0.45 * s)
    lean = 6 * s if bow else 0
    # body and cape
    out.append(poly([(cx - 14 * s, by - 24 * s), (cx + 14 * s, by - 24 * s),
                     (cx + 10 * s + lean, by - 62 * s), (cx - 10 * s + lean, by - 62 * s)],
                    "#26304a", stroke="#141a2a", sw=max(1, s)))
    out.append(poly([(cx - 16 * s, by - 24 * s), (cx - 10 * s + lean, by - 60 * s),
                     (cx - 22 * s, by - 26 * s)], "#a33b2f"))
    # head
    hx, hy = cx + lean * 1.6, by - 70 * s
    out.append(circ(hx, hy, 8 * s, "#e8c8a8", stroke="#a8886a", sw=max(0.8, s * 0.8)))
    out.append(path("M%s,%s Q%s,%s %s,%s" % (hx - 4 * s, hy + 3 * s, hx, hy + 6 * s, hx + 4 * s,
                                           hy + 3 * s), None, stroke="#3a2014", sw=max(1, s)))
    out.append(circ(hx - 3 * s, hy - 1 * s, 1.2 * s, INK))
    out.append(circ(hx + 3 * s, hy - 1 * s, 1.2 * s, INK))
    # left arm: holding a wand, or lifting the hat
    if hat == "raised":
        out.append(poly(thick(cx - 10 * s + lean, by - 58 * s, hx - 12 * s, hy - 14 * s, 4 * s),
                        "#26304a"))
        out.append(poly(thick(hx - 12 * s, hy - 14 * s, hx - 8 * s, hy - 22 * s, 3.5 * s),
                        "#26304a"))
    else:
        out.append(poly(thick(cx - 10 * s, by - 56 * s, cx - 22 * s, by - 44 * s, 4 * s),
                        "#26304a"))
        out.append(poly(thick(cx - 22 * s, by - 44 * s, cx - 30 * s, by - 58 * s, 2 * s), INK))
        out.append(circ(cx - 30 * s, by - 58 * s, 1.6 * s, "#ffffff"))
    if hand_open:
        out.append(poly(thick(cx + 10 * s, by - 56 * s, cx + 26 * s, by - 46 * s, 4 * s), "#26304a"))
        out.append(ell(cx + 29 * s, by - 45 * s, 6 * s, 3 * s, "#e8c8a8", stroke="#a8886a",
                       sw=max(0.8, 0.8 * s)))
    else:
        out.append(poly(thick(cx + 10 * s, by - 56 * s, cx + 16 * s, by - 36 * s, 4 * s), "#26304a"))
    if hat == "on":
        out += top_hat(hx, hy - 7 * s, s)
    elif hat == "raised":
        out += top_hat(hx, hy - 22 * s, s)
    # the prize box before the stage box
    if box_open:
        out.append(rect(cx + 14 * s, by - 40 * s, 22 * s, 16 * s, "#3a1e2a", stroke="#1a0a10",
                        sw=max(1, s)))
        out.append(poly([(cx + 14 * s, by - 40 * s), (cx + 36 * s, by - 40 * s),
                         (cx + 40 * s, by - 52 * s), (cx + 18 * s, by - 52 * s)], "#c9a060",
                        stroke="#7a5a2a", sw=max(1, s)))
    else:
        out.append(rect(cx + 14 * s, by - 40 * s, 22 * s, 16 * s, "#c9a060", stroke="#7a5a2a",
                        sw=max(1, s)))
        out.append(poly(star_pts(cx + 25 * s, by - 32 * s, 5 * s, 2 * s, 5), "#a33b2f"))
    return out


def top_hat(cx, by, s):
    return [rect(cx - 12 * s, by - 2 * s, 24 * s, 4 * s, "#14141c", r=1.5 * s),
            rect(cx - 8 * s, by - 18 * s, 16 * s, 17 * s, "#14141c"),
            rect(cx - 8 * s, by - 6 * s, 16 * s, 3 * s, "#a33b2f")]


def tilted_top_hat(cx, by, s, deg):
    """The top hat rocked on the head about the middle of its brim."""
    def part(x, y, w, h, fill):
        return poly(rotate(rect_pts(cx + x * s, by + y * s, w * s, h * s), cx, by, deg), fill)
    return [part(-12, -2, 24, 4, "#14141c"), part(-8, -18, 16, 17, "#14141c"),
            part(-8, -6, 16, 3, "#a33b2f")]


def wound_magician(cx, by, s):
    """Wound and waiting: the key turned edge-on, the hat rocking and glinting to be tapped."""
    out = magician(cx, by, s, hat="none")
    kx, ky = cx - 28 * s, by - 11 * s
    # the key a quarter turn round from how it went in: its wings seen edge-on
    k = 0.45 * s
    out += [ell(kx, ky - 10 * k, 4 * k, 15 * k, BRASS, stroke=BRASS_LO, sw=max(1, 1.5 * k)),
            rect(kx - 3 * k, ky - 4 * k, 6 * k, 8 * k, BRASS_HI, r=2 * k, stroke=BRASS_LO,
                 sw=max(1, k)),
            rect(kx - 3.5 * k, ky + 4 * k, 7 * k, 20 * k, BRASS, stroke=BRASS_LO, sw=max(1, k)),
            rect(kx - 4.5 * k, ky + 22 * k, 9 * k, 6 * k, BRASS_LO, r=k)]
    # and the arc of its turn above it
    out.append(path("M%s,%s Q%s,%s %s,%s" % (kx - 8 * s, ky - 8 * s, kx, ky - 18 * s,
                                             kx + 8 * s, ky - 8 * s), None, stroke=PAPER,
                    sw=max(1, 0.9 * s)))
    out.append(poly([(kx + 8 * s, ky - 11 * s), (kx + 10.5 * s, ky - 6 * s),
                     (kx + 5 * s, ky - 6.5 * s)], PAPER))
    hx, hy = cx, by - 77 * s
    out += tilted_top_hat(hx, hy, s, -12)
    # a soft gold glint on the brim's raised end
    (gx, gy), = rotate([(hx + 11 * s, hy)], hx, hy, -12)
    out.append(circ(gx, gy, 4 * s, BRASS_HI, op=0.35))
    out.append(poly(star_pts(gx, gy, 4.5 * s, 1.2 * s, 4), BRASS_HI))
    # little rocking lines either side of the crown
    for side in (-1, 1):
        for i in range(2):
            x0 = hx + side * (13 + 4 * i) * s
            out.append(path("M%s,%s Q%s,%s %s,%s" % (x0, hy - (20 + 3 * i) * s,
                                                     x0 + side * 2.5 * s, hy - (14 + 3 * i) * s,
                                                     x0, hy - (8 + 3 * i) * s),
                            None, stroke=PAPER, sw=max(1, 0.9 * s)))
    return out


def _wkey():
    from level1_items import item31
    return item31()


def hs28():
    syms = {}
    cx, by, s = 354, 226, 0.55
    syms["L1.m28"] = hotspot(28, ["a1", "a2", "a3", "a4", "a5"], {
        "a1": [D(magician(cx, by, s))],
        "a4": [D(magician(cx, by, s, key_in=True))],
        "a5": [D(magician(cx, by, s, hat="raised", hand_open=True, key_in=True))],
        "a3": [D(magician(cx, by, s, key_in=True, box_open=True, bow=True)),
               picture_of(20, cx + 25 * s, by - 44 * s, 0.22)]})
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1), ("a4", 14), ("a5", 1), ("a6", 18),
                   ("a7", 1)])
    X, BY, S_ = 340, 396, 3.2
    stage = [rect(90, 390, 520, 30, WOOD_HI, stroke=WOOD_LO, sw=2),
             rect(70, 56, 560, 22, "#7a2a3a"),
             path("M70,78 Q150,130 150,400 L70,400 Z", "#7a2a3a", stroke="#4a1424", sw=2),
             path("M630,78 Q550,130 550,400 L630,400 Z", "#7a2a3a", stroke="#4a1424", sw=2)]
    ch = [closeup_bg_s(R), D(stage)]
    kx, ky = X - 28 * S_, BY - 11 * S_
    ch += on(tl.span("a1"), D(magician(X, BY, S_)), hit(kx - 50, ky - 50, 100, 100))
    a2, a4, a6 = tl.f("a2"), tl.f("a4"), tl.f("a6")
    ch += on(tl.span("a2"), D(magician(X, BY, S_)),
             S("L1.Item31", x=kx, y=ky - 10, s=1.4,
               keys=[key(a2, True, alpha=0, x=kx - 60), key(a2 + 5, True, alpha=1, x=kx),
                     key(a2 + 9, True, scaleX=1.4), key(tl.last("a2"), scaleX=-1.4)]))
    ch += on(tl.span("a3"), D(wound_magician(X, BY, S_)),
             click(X - 16 * S_, BY - 110 * S_, 40 * S_, 30 * S_))
    ch += on(tl.span("a4"), D(magician(X, BY, S_, key_in=True, hat="none")),
             D(top_hat(0, 0, S_), x=X, y=BY - 77 * S_,
               keys=[key(a4, True, y=BY - 77 * S_), key(tl.last("a4"), y=BY - 92 * S_)]))
    ch += on(tl.span("a5"), D(magician(X, BY, S_, key_in=True, hat="raised", hand_open=True)),
             hit(X + 16 * S_, BY - 58 * S_, 30 * S_, 28 * S_))
    ch += on(tl.span("a6"), D(magician(X, BY, S_, key_in=True, hat="raised", hand_open=True)),
             S("L1.Item39", x=X + 29 * S_, y=BY - 49 * S_, s=0.8,
               keys=[key(a6, True, alpha=0, y=BY - 80 * S_), key(a6 + 6, alpha=1,
                                                                   y=BY - 49 * S_)]),
             D([rect(X + 14 * S_, BY - 52 * S_, 26 * S_, 14 * S_, "#fff1c9")],
               keys=[key(a6 + 8, True, alpha=0), key(a6 + 13, True, alpha=0.7),
                     key(tl.last("a6"), alpha=0)]))
    ch += on(tl.span("a7"), D(magician(X, BY, S_, key_in=True, box_open=True, bow=True)),
             world(20, X + 25 * S_, BY - 46 * S_, 1.3))
    syms["L1.m28_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 29: stair door without a knob


def spindle(cx, cy, s):
    """Where the knob belongs: its rose-shaped ring left bare on the door, a paler disc where the
    knob's rose once sat, and in the middle the square hole of the missing spindle."""
    return [circ(cx, cy, 20 * s, WOOD_HI, op=0.55),
            circ(cx, cy, 16 * s, "none", stroke=BRASS, sw=max(1.2, 3 * s)),
            circ(cx, cy, 16 * s, "none", stroke="#fff1c9", sw=max(0.5, 0.8 * s), op=0.5),
            circ(cx, cy, 9 * s, "#2a1e14", op=0.35),
            rect(cx - 3.5 * s, cy - 3.5 * s, 7 * s, 7 * s, "#15100a", stroke=BRASS_LO,
                 sw=max(0.5, 0.6 * s))]


def hs29():
    syms = {}
    X, Y, W, H = 552, 146, 56, 186
    fit = spindle(562, 236, 0.8)
    syms["L1.m29"] = hotspot(29, ["a1", "a2", "a3"], {
        "a1": [D(side_door_room(X, Y, W, H, "right", fit, beyond_stairs))],
        "a3": [D(side_door_room(X, Y, W, H, "right", fit, beyond_stairs, open_=True))]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    dx, dy, dw, dh = 215, 64, 270, 338
    lock = spindle(255, 240, 2.6)
    ch = [closeup_bg_s(R),
          D([rect(dx - 18, dy - 18, dw + 36, dh + 30, WOOD_DK)] + beyond_stairs(dx, dy, dw, dh))]
    leaf = door_leaf(dw, dh) + move(lock, -dx, -dy)
    ch += on(tl.span("a1"), D(leaf, x=dx, y=dy), hit(215, 170, 90, 160))
    a2 = tl.f("a2")
    leaf_r = move(leaf, -dw, 0)
    ch += on(tl.span("a2"),
             D(leaf_r + move(_knob(), 255 - dx - dw, 240 - dy, 1.6), x=dx + dw, y=dy,
               keys=[key(a2 + 8, True, scaleX=1), key(tl.last("a2"), scaleX=0.08)]),
             D(_knob(), x=255, y=240, s=1.6, keys=[key(a2, True, alpha=0), key(a2 + 6, alpha=1),
                                                   key(a2 + 8, visible=False)]))
    ch += on(tl.span("a3"), D([poly([(dx + dw, dy), (dx + dw - 24, dy + 10),
                                      (dx + dw - 24, dy + dh - 6), (dx + dw, dy + dh)], WOOD,
                                     stroke=WOOD_LO, sw=2)]))
    syms["L1.m29_1"] = clip_symbol(tl, ch)
    return syms


def _knob():
    from level1_items import door_knob
    # centred on its rose, which covers the bare ring the door shows
    return move(door_knob(), 7.2, -7.2, 1.2)


def symbols():
    out = {"L1.Room3": room()}
    for f in (hs19, hs20, hs21, hs22, hs23, hs24, hs25, hs26, hs27, hs28, hs29):
        out.update(f())
    return out
