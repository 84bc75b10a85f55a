"""Room "a2", the chart library: hotspots 7 to 11, their close-ups and the window pole (loose
item 22) leaning against the wall."""
import math

from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, recede, rect, silhouette, star_pts, text, thick)
from level2_common import (BRASS, BRASS_HI, BRASS_LO, INK, IRON, IRON_DK, IRON_HI, P, PAPER,
                           PAPER_LO, RAINBOW, ROOM, STARLIGHT, WARM, WOOD, WOOD_DK, WOOD_HI,
                           WOOD_LO, brass_plate, backdrop, frames_each, glow, hotspot, item_at,
                           light, moons_round, on, picture_of, planet, room_backdrop, world)
from level2_items import item13
from level2_room1 import number_wheel

R = 2
C = ROOM[R]


# ------------------------------------------------------------------ the room


def room():
    out = room_backdrop(R)
    # a hanging lamp and its light, a reading chair, a rug
    out += [light(330, 120, 260, 170, WARM, 0.16),
            ell(330, 396, 220, 32, "#3a2a4a", op=0.8),
            ell(330, 396, 200, 24, "none", stroke="#8a7ab8", sw=1.5, op=0.5)]
    # shelf of rolled charts over the crate
    # (rolled paper lying along the shelf, held by a rail across it, drawn in a shade just
    # darker than the wall: part of the room, with no round ends to read as lenses or bulbs)
    rack = [rect(238, 206, 156, 8, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.2)]
    for x0, y0, w in ((242, 198, 70), (316, 198, 74), (256, 190, 62), (324, 190, 52)):
        rack.append(rect(x0, y0, w, 8, PAPER, r=3))
    rack += [rect(238, 200, 156, 3, WOOD, r=1)]
    out += silhouette(rack, C["low"])
    ch = [S(P + "m%d" % n, name="m%d" % n) for n in range(7, 12)]
    ch.append(world(22, 450, 290, 1.9))
    return {"draw": out, "children": ch}


# ------------------------------------------------------------------ 7: the moons chart

# left to right on the chart: planet, its moons
CHART = [("red", 5), ("blue", 4), ("ringed", 2), ("striped", 3)]


def moons_chart(x, y, w, h, s):
    out = [rect(x - 8 * s, y - 8 * s, w + 16 * s, h + 16 * s, WOOD_LO, r=3 * s),
           rect(x - 4 * s, y - 4 * s, w + 8 * s, h + 8 * s, BRASS_LO, r=2 * s),
           rect(x, y, w, h, "#e9e1c8", r=2 * s),
           rect(x, y, w, h, grad=lin([[0, "#ffffff", 0.15], [100, "#8a7a50", 0.2]]), r=2 * s)]
    if s >= 2:
        out.append(text("MOONS", x, y + 14 * s / 3.0, w, 14 * s, 12 * s, "#3a2e1a", bold=True))
    else:
        out.append(rect(x + w * 0.35, y + h * 0.08, w * 0.3, h * 0.06, "#8a7a50", r=1))
    for i, (kind, count) in enumerate(CHART):
        cx = x + w * (0.14 + i * 0.24)
        cy = y + h * 0.52
        pr = w * 0.045
        out.append(circ(cx, cy, w * 0.095, "none", stroke="#b9ad8a", sw=max(0.6, 0.4 * s)))
        if s >= 2:
            # the moons are counted close up only (the look that counts for the moon
            # cupboard); from across the room the chart shows its planets and their orbits
            out += moons_round(cx, cy, w * 0.095, count, max(1.2, w * 0.016), colour="#6a6a78")
        out += planet(kind, cx, cy, pr)
        if s >= 2:
            out.append(text(str(count), cx - 20 * s, y + h * 0.76, 40 * s, 14 * s, 12 * s,
                            "#3a2e1a", bold=True))
    return out


def hs7():
    syms = {}
    syms[P + "m7"] = hotspot(7, ["a1", "a2"], {"a1": [D(moons_chart(236, 68, 158, 112, 1))]})
    ch = [backdrop(R), D(moons_chart(96, 70, 508, 330, 3.2))]
    syms[P + "m7_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 8: bookcase


def atlas(x, y, w, h, numeral, s):
    """A volume of the star atlas standing on a shelf, its spine toward us."""
    out = [rect(x, y, w, h, "#2b4f9a", r=1.5 * s, stroke="#18305e", sw=max(0.6, 0.6 * s)),
           rect(x, y + h * 0.1, w, h * 0.04, BRASS), rect(x, y + h * 0.86, w, h * 0.04, BRASS),
           poly(star_pts(x + w / 2, y + h * 0.28, w * 0.28, w * 0.12, 5), "#f6e08a")]
    if s >= 2:
        out.append(text(numeral, x, y + h * 0.45, w, h * 0.2, min(w * 0.42, 20 * s / 3.0),
                        "#f6e08a", bold=True))
    return out


SPINES = [("#7a3a32", 0.9), ("#3a5a3a", 0.82), ("#6a5a2a", 0.95), ("#4a3a6a", 0.86),
          ("#7a4a2a", 0.9), ("#2f5a6a", 0.8), ("#6a2a4a", 0.92)]


def bookcase(x, y, w, h, s, filled=False, drawer_out=False):
    out = [rect(x, y, w, h, WOOD, stroke=WOOD_DK, sw=1.5 * s),
           rect(x - 4 * s, y - 6 * s, w + 8 * s, 8 * s, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s),
           rect(x + 6 * s, y + 4 * s, w - 12 * s, h - 8 * s, "#20150e")]
    shelves = 4
    sh = (h - 8 * s - h * 0.16) / shelves
    for i in range(shelves):
        sy = y + 4 * s + (i + 1) * sh
        out.append(rect(x + 6 * s, sy - 3 * s, w - 12 * s, 4 * s, WOOD_HI))
        bx = x + 8 * s
        k = i * 3
        while bx < x + w - 14 * s:
            col, f = SPINES[k % len(SPINES)]
            bw = (6 + (k * 5) % 4) * s
            if i == 2 and bx > x + w * 0.3 and bx < x + w * 0.32 + 5 * 7.5 * s:
                # the star atlas, volumes I, II, (III), IV, V
                for j, num in enumerate(("I", "II", "III", "IV", "V")):
                    ax = x + w * 0.32 + j * 7.5 * s
                    if num == "III" and not filled:
                        continue
                    out += atlas(ax, sy - sh * 0.85, 6.5 * s, sh * 0.82, num, s)
                bx = x + w * 0.32 + 5 * 7.5 * s + s
                continue
            out.append(rect(bx, sy - 3 * s - (sh - 6 * s) * f, bw, (sh - 6 * s) * f, col,
                            r=0.8 * s, stroke="#140d08", sw=0.5 * s))
            bx += bw + 0.8 * s
            k += 1
    # the base with its hidden drawer
    by = y + h - h * 0.16
    out.append(rect(x + 4 * s, by, w - 8 * s, h * 0.16 - 4 * s, WOOD, stroke=WOOD_LO, sw=s))
    if drawer_out:
        out.append(rect(x + w * 0.25, by + 2 * s, w * 0.5, h * 0.12, "#140d08"))
        out.append(rect(x + w * 0.22, by + h * 0.06, w * 0.56, h * 0.12, WOOD_HI, r=s,
                        stroke=WOOD_LO, sw=s))
    return out


def hs8():
    syms = {}
    # its cornice stands clear of the level bar's hint button above it
    X, Y, W, H = 86, 68, 128, 268
    syms[P + "m8"] = hotspot(8, ["a1", "a2", "a3"], {
        "a1": [D(bookcase(X, Y, W, H, 1))],
        "a3": [D(bookcase(X, Y, W, H, 1, filled=True, drawer_out=True)),
               picture_of(6, X + W / 2, Y + H - 16, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    # the middle shelf seen close, the bookcase's base below
    sy = 250
    shelf = [rect(60, 40, 580, 420, "#20150e"),
             rect(60, sy, 580, 16, WOOD_HI, stroke=WOOD_LO, sw=2),
             rect(60, 40, 20, 420, WOOD, stroke=WOOD_LO, sw=2),
             rect(620, 40, 20, 420, WOOD, stroke=WOOD_LO, sw=2),
             rect(60, 40, 580, 14, WOOD_HI, stroke=WOOD_LO, sw=2)]
    bx = 84
    for k in range(6):
        col, f = SPINES[k % len(SPINES)]
        bw = 26 + (k * 7) % 10
        shelf.append(rect(bx, sy - 180 * f, bw, 180 * f, col, r=3, stroke="#140d08", sw=1.5))
        shelf.append(rect(bx + 4, sy - 180 * f + 20, bw - 8, 6, BRASS_LO, op=0.6))
        bx += bw + 3
    for j, num in enumerate(("I", "II", "III", "IV", "V")):
        if num != "III":
            shelf += atlas(300 + j * 52, sy - 170, 46, 170, num, 3)
    bx = 300 + 5 * 52 + 4
    for k in range(2):
        col, f = SPINES[(k + 3) % len(SPINES)]
        shelf.append(rect(bx, sy - 180 * f, 26, 180 * f, col, r=3, stroke="#140d08", sw=1.5))
        bx += 29
    base = [rect(60, 266, 580, 194, WOOD, stroke=WOOD_LO, sw=2),
            rect(150, 300, 400, 110, WOOD_HI, r=6, stroke=WOOD_LO, sw=2)]
    drawer_hole = [rect(150, 300, 400, 110, "#140d08")]
    drawer = [rect(0, 0, 400, 110, WOOD_HI, r=6, stroke=WOOD_LO, sw=2),
              rect(180, 48, 40, 12, BRASS, r=4, stroke=BRASS_LO, sw=1.5)]
    inside = [rect(0, 0, 400, 80, "#2a1c12"), rect(0, 0, 400, 10, "#140d08")]
    ch = [backdrop(R), D(shelf), D(base)]
    ch.append(hit(396, 60, 64, 190, frames=tl.span("a1")))
    ch += on(tl.span("a1"), D(move(drawer, 150, 300)))
    a2, a3 = tl.f("a2"), tl.f("a3")
    placed = a2 + 12
    ch += on([a2, a3], D(drawer_hole))
    ch += on([a2, a3], D(atlas(0, 0, 46, 170, "III", 3), x=404, y=sy - 170,
                         keys=[key(a2, True, y=sy - 330, alpha=0), key(a2 + 4, True, alpha=1),
                               key(placed, y=sy - 170)]))
    ch += on([a2, tl.last("a2")],
             D(inside, x=150, y=300, keys=[key(placed, True, scaleY=0.01),
                                           key(tl.last("a2"), scaleY=1)]),
             D(drawer, x=150, y=300, keys=[key(placed, True, y=300), key(tl.last("a2"), y=380)]))
    ch += on([a3, a3], D(inside, x=150, y=300), D(drawer, x=150, y=380),
             world(6, 350, 338, 1.4))
    syms[P + "m8_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 9: tall cabinet


def cabinet(x, y, w, h, s, open_=False, dials=True):
    out = [rect(x, y, w, h, "#5a3e2a", stroke=WOOD_DK, sw=1.5 * s),
           rect(x - 4 * s, y - 8 * s, w + 8 * s, 10 * s, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s),
           rect(x + 2 * s, y + h, 8 * s, 6 * s, WOOD_DK),
           rect(x + w - 10 * s, y + h, 8 * s, 6 * s, WOOD_DK)]
    ix, iy, iw, ih = x + w * 0.06, y + h * 0.04, w * 0.88, h * 0.92
    if open_:
        out.append(rect(ix, iy, iw, ih, "#1a120c"))
        for i in range(1, 3):
            out.append(rect(ix, iy + ih * i / 3.0, iw, 4 * s, WOOD_LO))
    else:
        out.append(rect(ix, iy, iw / 2 - s, ih, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s))
        out.append(rect(ix + iw / 2 + s, iy, iw / 2 - s, ih, WOOD_HI, r=2 * s, stroke=WOOD_LO,
                        sw=s))
        if dials:
            out += brass_plate(x + w * 0.14, y + h * 0.36, w * 0.72, h * 0.12, 3 * s)
            for i in range(4):
                out.append(circ(x + w * (0.24 + i * 0.173), y + h * 0.42, w * 0.055, PAPER,
                                stroke=BRASS_LO, sw=s))
    return out


def door_leaf(w, h, s, hinge="left"):
    """One cabinet door drawn from its hinge at x = 0 (toward +x for a left hinge)."""
    sign = 1 if hinge == "left" else -1
    x0 = 0 if sign > 0 else -w
    return [rect(x0, 0, w, h, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s),
            rect(x0 + w * 0.15, h * 0.08, w * 0.7, h * 0.36, "none", r=2 * s, stroke=WOOD_LO,
                 sw=s),
            rect(x0 + w * 0.15, h * 0.54, w * 0.7, h * 0.38, "none", r=2 * s, stroke=WOOD_LO,
                 sw=s)]


def hs9():
    syms = {}
    X, Y, W, H = 516, 104, 88, 230
    syms[P + "m9"] = hotspot(9, ["a1", "a2", "a3"], {
        "a1": [D(cabinet(X, Y, W, H, 1))],
        "a3": [D(cabinet(X, Y, W, H, 1, open_=True)), picture_of(7, X + W / 2, Y + H * 0.55,
                                                                  0.6)]})
    syms[P + "m9.Dial"] = number_wheel(range(1, 7), w=84, h=112)
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    cx_, cy_, cw, chh = 230, 64, 240, 336
    ch = [backdrop(R, floor_top=406)]
    ch += on(tl.span("a1"), D(cabinet(cx_, cy_, cw, chh, 2.6)),
             click(cx_ + cw * 0.12, cy_ + chh * 0.34, cw * 0.76, chh * 0.16))
    face = [rect(0, 0, 800, 480, "#10122a", op=0.6)] + brass_plate(100, 110, 500, 250, 26) + [
        text("LIBRARY CABINET", 100, 126, 500, 30, 22, "#5a3d14", bold=True)]
    xs = (170, 290, 410, 530)
    for x in xs:
        face.append(rect(x - 50, 174, 100, 128, "#7a5a20", r=16))
    ch += on(tl.span("a2"), D(face))
    for i, x in enumerate(xs):
        ch += on(tl.span("a2"), S(P + "m9.Dial", name="c%d" % (i + 1), x=x, y=238))
    a3, a4 = tl.f("a3"), tl.f("a4")
    ix, iy, iw, ih = cx_ + cw * 0.06, cy_ + chh * 0.04, cw * 0.88, chh * 0.92
    ch += on([a3, a4], D(cabinet(cx_, cy_, cw, chh, 2.6, open_=True)))
    left = door_leaf(iw / 2, ih, 2.6, "left")
    right = door_leaf(iw / 2, ih, 2.6, "right")
    plate_l = move(brass_plate(cw * 0.08, chh * 0.32, cw * 0.36, chh * 0.12, 6), 0, 0)
    ch += on([a3, tl.last("a3")],
             D(left + plate_l, x=ix, y=iy, keys=[key(a3 + 3, True, scaleX=1),
                                                 key(tl.last("a3"), scaleX=0.12)]),
             D(right, x=ix + iw, y=iy, keys=[key(a3 + 3, True, scaleX=1),
                                             key(tl.last("a3"), scaleX=0.12)]))
    ch += on([a4, a4],
             D([poly([(ix, iy), (ix - 26, iy - 6), (ix - 26, iy + ih + 6), (ix, iy + ih)],
                     WOOD_HI, stroke=WOOD_LO, sw=2),
                poly([(ix + iw, iy), (ix + iw + 26, iy - 6), (ix + iw + 26, iy + ih + 6),
                      (ix + iw, iy + ih)], WOOD_HI, stroke=WOOD_LO, sw=2)]),
             world(7, cx_ + cw / 2, cy_ + chh * 0.5, 1.8))
    syms[P + "m9_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 10: coloured-glass cupboard


def glass_cupboard(x, y, w, h, s, open_=False, glass=None):
    glass = glass or ["#7a8a9a"] * 3
    out = [rect(x, y, w, h, "#4a3a5a", r=3 * s, stroke="#2a1e34", sw=1.5 * s),
           rect(x - 3 * s, y - 6 * s, w + 6 * s, 7 * s, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s),
           rect(x - 3 * s, y + h - 2 * s, w + 6 * s, 6 * s, WOOD_HI, r=2 * s, stroke=WOOD_LO,
                sw=s)]
    if open_:
        out.append(rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.88, "#160f1c"))
        out.append(rect(x + w * 0.08, y + h * 0.62, w * 0.84, 3 * s, WOOD_LO))
    else:
        out.append(rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.88, WOOD_HI, r=2 * s,
                        stroke=WOOD_LO, sw=s))
        for i, col in enumerate(glass):
            gx = x + w * (0.26 + i * 0.24)
            out.append(circ(gx, y + h * 0.45, w * 0.1, col, stroke=BRASS, sw=1.2 * s))
            out.append(circ(gx - w * 0.03, y + h * 0.42, w * 0.03, "#ffffff", op=0.4))
        out.append(circ(x + w * 0.8, y + h * 0.72, w * 0.04, BRASS))
    return out


def glass_dial(r=48):
    frames = []
    for f, col in enumerate(RAINBOW, 1):
        frames.append(D([circ(0, 0, r + 8, BRASS, stroke=BRASS_LO, sw=3),
                         circ(0, 0, r, col),
                         circ(0, 0, r, grad=rad([[0, "#ffffff", 0.35], [100, "#ffffff", 0]],
                                                (38, 34), 60)),
                         ell(-r * 0.35, -r * 0.4, r * 0.3, r * 0.16, "#ffffff", op=0.5)],
                        frame=f))
    return {"frames": len(RAINBOW), "children": frames}


def hs10():
    syms = {}
    X, Y, W, H = 420, 96, 80, 88
    syms[P + "m10"] = hotspot(10, ["a1", "a2", "a3"], {
        "a1": [D(glass_cupboard(X, Y, W, H, 1))],
        "a3": [D(glass_cupboard(X, Y, W, H, 1, open_=True)),
               picture_of(8, X + W / 2, Y + H * 0.44, 0.35)]})
    syms[P + "m10.Glass"] = glass_dial()
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    gx, gy, gw, gh = 190, 74, 320, 330
    ch = [backdrop(R)]
    ch += on(tl.span("a1"), D(glass_cupboard(gx, gy, gw, gh, 3.5)),
             click(gx + gw * 0.1, gy + gh * 0.3, gw * 0.8, gh * 0.3))
    face = [rect(0, 0, 800, 480, "#10122a", op=0.6),
            rect(120, 140, 460, 190, "#4a3a5a", r=26, stroke="#2a1e34", sw=4),
            rect(134, 154, 432, 162, "none", r=20, stroke=BRASS_LO, sw=3)]
    xs = (220, 350, 480)
    ch += on(tl.span("a2"), D(face))
    for i, x in enumerate(xs):
        ch += on(tl.span("a2"), S(P + "m10.Glass", name="c%d" % (i + 1), x=x, y=235))
    a3, a4 = tl.f("a3"), tl.f("a4")
    ch += on([a3, a4], D(glass_cupboard(gx, gy, gw, gh, 3.5, open_=True)))
    dx, dy, dw, dh = gx + gw * 0.08, gy + gh * 0.06, gw * 0.84, gh * 0.88
    door = move(glass_cupboard(gx, gy, gw, gh, 3.5, glass=[RAINBOW[2], RAINBOW[1],
                                                          RAINBOW[4]])[3:], -dx, -dy)
    ch += on([a3, tl.last("a3")], D(door, x=dx, y=dy, keys=[key(a3 + 3, True, scaleX=1),
                                                           key(tl.last("a3"), scaleX=0.1)]))
    ch += on([a4, a4], D([poly([(dx, dy), (dx - 30, dy - 8), (dx - 30, dy + dh + 8),
                                (dx, dy + dh)], WOOD_HI, stroke=WOOD_LO, sw=2)]),
             world(8, gx + gw / 2, gy + gh * 0.42, 1.8))
    syms[P + "m10_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 11: crate of lenses


NAILS = [(0.06, 0.12), (0.94, 0.12), (0.06, 0.88), (0.94, 0.88), (0.5, 0.12), (0.5, 0.88)]


def crate(x, y, w, h, s, open_=False, nails=NAILS):
    out = [rect(x, y, w, h, "#9a7a4a", stroke="#5a4222", sw=1.5 * s)]
    for i in range(1, 4):
        out.append(line(x, y + h * i / 4.0, x + w, y + h * i / 4.0, "#7a5a32", max(0.8, s)))
    out += [poly(thick(x + w * 0.05, y + h * 0.1, x + w * 0.95, y + h * 0.9, 6 * s), "#8a6a3a"),
            text("LENSES", x, y + h * 0.36, w, h * 0.3, h * 0.2, "#4a2e12", bold=True)]
    if open_:
        out.insert(0, rect(x + w * 0.04, y - h * 0.32, w * 0.92, h * 0.34, "#3a2a14"))
        for i in range(9):
            sx = x + w * (0.08 + i * 0.1)
            out.append(line(sx, y - h * 0.02, sx + w * 0.06, y - h * 0.26, "#d9b85a", 1.5 * s))
    else:
        out.append(rect(x - 2 * s, y - h * 0.1, w + 4 * s, h * 0.12, "#a8885a", stroke="#5a4222",
                        sw=s))
        for nx, ny in nails:
            if ny < 0.5:
                out.append(circ(x + nx * w, y - h * 0.04, 1.8 * s, IRON_HI))
    return out


def lid_from_above(w, h, nails):
    out = [rect(0, 0, w, h, "#a8885a", stroke="#5a4222", sw=3)]
    for i in range(1, 5):
        out.append(line(0, h * i / 5.0, w, h * i / 5.0, "#7a5a32", 2))
    out.append(poly(thick(w * 0.05, h * 0.1, w * 0.95, h * 0.9, 16), "#8a6a3a"))
    out.append(text("LENSES", 0, h * 0.38, w, h * 0.26, h * 0.18, "#4a2e12", bold=True))
    for nx, ny in nails:
        out.append(circ(nx * w, ny * h, 8, IRON_HI, stroke=IRON_DK, sw=2))
        out.append(circ(nx * w - 2, ny * h - 2, 3, "#ffffff", op=0.4))
    return out


def hs11():
    syms = {}
    X, Y, W, H = 262, 272, 130, 64
    syms[P + "m11"] = hotspot(11, ["a1", "a2", "a3"], {
        "a1": [D(crate(X, Y, W, H, 1))],
        "a3": [D(crate(X, Y, W, H, 1, open_=True)), picture_of(9, X + W / 2, Y - 10, 0.35)]})
    tl = Timeline([("a1", 1), ("a2", 28), ("a3", 1)])
    lx, ly, lw, lh = 130, 80, 440, 300
    straw = [rect(lx, ly, lw, lh, "#3a2a14")]
    for i in range(40):
        sx = lx + 20 + (i * 53 % 400)
        sy = ly + 20 + (i * 37 % 260)
        straw.append(line(sx, sy, sx + 30 - (i % 3) * 20, sy + 14 - (i % 4) * 8, "#d9b85a", 3))
    box = [rect(lx - 20, ly - 20, lw + 40, lh + 40, "#7a5a32", stroke="#5a4222", sw=3)]
    ch = [backdrop(R, floor_top=300), D(box), D(straw)]
    ch += on(tl.span("a1"), D(move(lid_from_above(lw, lh, NAILS), lx, ly)),
             hit(lx, ly, lw, lh))
    a2, a3 = tl.f("a2"), tl.f("a3")
    # the hammer's claw visits the nails one after another, each vanishing as it is pulled
    step = 3
    lid = [D(lid_from_above(lw, lh, []), x=lx, y=ly,
             keys=[key(a2 + 6 * step, True, y=ly, alpha=1), key(tl.last("a2"), y=ly - 120,
                                                                alpha=0)])]
    ch += on([a2, tl.last("a2")], *lid)
    for i, (nx, ny) in enumerate(NAILS):
        gone = a2 + (i + 1) * step
        ch += on([a2, gone], D([circ(nx * lw + lx, ny * lh + ly, 8, IRON_HI, stroke=IRON_DK,
                                     sw=2)]))
    hammer_keys = [key(a2, True, alpha=0, x=lx + NAILS[0][0] * lw + 20,
                       y=ly + NAILS[0][1] * lh + 10)]
    for i, (nx, ny) in enumerate(NAILS):
        f = a2 + 1 + i * step
        hammer_keys.append(key(f, True, x=lx + nx * lw + 20, y=ly + ny * lh + 10,
                               alpha=1 if i else 1))
    hammer_keys.append(key(a2 + 6 * step + 2, alpha=0))
    ch += on([a2, a2 + 6 * step + 2], item_at(1, 0, 0, 2.2, keys=hammer_keys))
    ch += on([a3, a3], world(9, 350, 230, 2.0))
    syms[P + "m11_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {P + "Room2": room()}
    for f in (hs7, hs8, hs9, hs10, hs11):
        out.update(f())
    return out
