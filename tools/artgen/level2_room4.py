"""Room "a4", the workshop: hotspots 20 to 25 and their close-ups."""
import math

from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, recede, rect, rotate, silhouette, star_pts, text,
                    thick)
from level2_common import (BRASS, BRASS_HI, BRASS_LO, INK, IRON, IRON_DK, IRON_HI, P, PAPER,
                           PAPER_LO, ROOM, STEEL, STEEL_HI, WARM, WOOD, WOOD_DK, WOOD_HI,
                           WOOD_LO, backdrop, frames_each, glow, hotspot, item_at, light,
                           moons_round, on, picture_of, room_backdrop, world)
from level2_items import message_tube, logbook
from level2_room2 import door_leaf

R = 4
C = ROOM[R]
BENCH_Y = 238


# ------------------------------------------------------------------ the room


def bench():
    return [rect(276, BENCH_Y, 232, 14, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.5),
            rect(282, BENCH_Y + 14, 220, 40, WOOD, stroke=WOOD_LO, sw=1.5),
            rect(286, BENCH_Y + 54, 12, 44, WOOD_LO), rect(486, BENCH_Y + 54, 12, 44, WOOD_LO),
            rect(298, BENCH_Y + 80, 188, 8, WOOD_LO)]


def room():
    out = room_backdrop(R)
    # the beam the cage hangs from, a shelf of jars and a row of tools over the bench
    out += [rect(0, 30, 800, 12, WOOD_DK), rect(0, 42, 800, 3, "#1b120c")]
    # (the jars and the tools on their rail are the workshop's furniture, drawn in one shade
    # just darker than the bricks, the tools hung flat by their heads: nothing there to take)
    deco = [rect(300, 122, 190, 8, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.2)]
    for i, (col, h) in enumerate((("#5f9fd8", 30), ("#c8953a", 24), ("#7a9a5a", 34),
                                  ("#b8402f", 22), ("#8a7ab8", 28), ("#d9cfb5", 26))):
        jx = 310 + i * 30
        deco += [rect(jx, 122 - h, 20, h, col, r=3, op=0.85, stroke="#1b1410", sw=0.8),
                 rect(jx - 1, 122 - h - 5, 22, 6, "#3a2a1a", r=2)]
    deco.append(rect(306, 156, 160, 5, "#4a505b", r=2))
    for i in range(5):
        tx = 320 + i * 36
        deco.append(rect(tx - 7, 159, 14, 6, "#4a505b", r=1))
        deco.append(line(tx, 165, tx, 200, "#4a505b", 3))
    out += silhouette(deco, C["low"])
    out += [ell(420, 392, 190, 30, "#3a3028", op=0.9),
            ell(420, 392, 170, 22, "none", stroke="#6a5040", sw=2, op=0.7),
            ell(420, 392, 140, 16, "none", stroke="#5a4434", sw=2, op=0.7)]
    out += bench()
    out.append(light(390, 150, 250, 160, WARM, 0.16))
    out.append(line(390, 45, 390, 70, IRON, 2))
    out.append(path("M372,82 L408,82 L400,70 L380,70 Z", IRON_HI, stroke=IRON_DK, sw=1))
    return {"draw": out, "children": [S(P + "m%d" % n, name="m%d" % n) for n in range(20, 26)]}


# ------------------------------------------------------------------ 20: bird cage


def hanger(cx, top, s):
    """The chain and ring the cage hangs by, from the beam."""
    chain_top = top - 14 * s if s < 2 else max(top - 14 * s, 50)
    return [line(cx, chain_top, cx, top + 6 * s, IRON, 1.5 * s),
            circ(cx, top + 8 * s, 4 * s, "none", stroke=BRASS, sw=1.5 * s)]


def cage(cx, top, s, door_open=False, wire=True, tube=True, hung=True):
    """A round-topped cage hanging from a hook at (cx, top); without `hung`, no chain."""
    w, h = 64 * s, 80 * s
    x0, y0 = cx - w / 2, top + 20 * s
    out = hanger(cx, top, s) if hung else []
    out += [path("M%s,%s A%s,%s 0 0 1 %s,%s" % (x0, y0 + 18 * s, w / 2, 22 * s, x0 + w,
                                               y0 + 18 * s), None, stroke=BRASS, sw=2 * s),
           rect(x0, y0 + h, w, 6 * s, BRASS, r=2 * s, stroke=BRASS_LO, sw=s)]
    if tube:
        out += message_tube(cx + 10 * s, y0 + h - 6 * s, 0.55 * s)
    for i in range(9):
        bx = x0 + w * i / 8.0
        top_y = y0 + 18 * s - (22 * s) * math.sqrt(max(0.0, 1 - ((bx - cx) / (w / 2)) ** 2))
        out.append(line(bx, top_y, bx, y0 + h, BRASS, 1.1 * s))
    out.append(rect(x0, y0 + 18 * s, w, 2.5 * s, BRASS))
    # the little door on the front, wired to the bars
    dx, dy, dw, dh = cx - 14 * s, y0 + 36 * s, 28 * s, 40 * s
    if door_open:
        out.append(poly([(dx, dy), (dx - 14 * s, dy + 4 * s), (dx - 14 * s, dy + dh - 2 * s),
                         (dx, dy + dh)], "none", stroke=BRASS_HI, sw=1.6 * s))
        out.append(rect(dx, dy, dw, dh, "#2a1c12", op=0.35))
    else:
        out.append(rect(dx, dy, dw, dh, "none", stroke=BRASS_HI, sw=1.6 * s))
        for i in range(1, 4):
            out.append(line(dx + dw * i / 4.0, dy, dx + dw * i / 4.0, dy + dh, BRASS_HI, s))
        if wire:
            out += wire_knot(dx + dw, dy + dh * 0.5, s)
    return out


def wire_knot(x, y, s):
    return [path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
        x - 6 * s, y - 4 * s, x, y - 10 * s, x + 6 * s, y - 2 * s, x, y + 2 * s,
        x - 6 * s, y + 6 * s, x + 2 * s, y + 10 * s, x + 6 * s, y + 4 * s), None,
        stroke="#9aa3b2", sw=1.6 * s),
        line(x + 6 * s, y + 4 * s, x + 10 * s, y + 9 * s, "#9aa3b2", 1.4 * s)]


def hs20():
    syms = {}
    cx, top = 134, 56
    syms[P + "m20"] = hotspot(20, ["a1", "a2", "a3"], {
        # its chain up to the beam takes no tap: it runs up beside the level bar's buttons
        "a1": [D(hanger(cx, top, 1), mouse=False), D(cage(cx, top, 1, hung=False))],
        "a3": [D(hanger(cx, top, 1), mouse=False),
               D(cage(cx, top, 1, door_open=True, tube=False, hung=False)),
               picture_of(17, cx + 10, top + 94, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    CX, TOP, S_ = 350, 44, 3.35
    ch = [backdrop(R)]
    ch += on(tl.span("a1"), D(cage(CX, TOP, S_)),
             hit(CX - 16 * S_, TOP + 52 * S_, 44 * S_, 48 * S_))
    a2, a3 = tl.f("a2"), tl.f("a3")
    cut = a2 + 10
    # bars and floor without the door, then the door swinging on its left hinge
    body = cage(CX, TOP, S_, wire=False, tube=False)
    door_start = len(body) - 4
    ch += on([a2, a3], D(body[:door_start]))
    dx, dy = CX - 14 * S_, TOP + 20 * S_ + 36 * S_
    dw, dh = 28 * S_, 40 * S_
    door = [rect(0, 0, dw, dh, "none", stroke=BRASS_HI, sw=1.6 * S_)] + [
        line(dw * i / 4.0, 0, dw * i / 4.0, dh, BRASS_HI, S_) for i in range(1, 4)]
    ch += on([a2, tl.last("a2")], D(door, x=dx, y=dy, keys=[key(cut + 2, True, scaleX=1),
                                                           key(tl.last("a2"), scaleX=0.1)]))
    ch += on([a3, a3], D([poly([(dx, dy), (dx - 14 * S_, dy + 4 * S_),
                                (dx - 14 * S_, dy + dh - 2 * S_), (dx, dy + dh)], "none",
                               stroke=BRASS_HI, sw=1.6 * S_)]))
    ch += on([a2, cut], D(wire_knot(dx + dw, dy + dh * 0.5, S_)))
    ch += on([cut + 1, cut + 8], D(wire_knot(0, 0, S_), x=dx + dw, y=dy + dh * 0.5,
                                   keys=[key(cut + 1, True, y=dy + dh * 0.5, alpha=1),
                                         key(cut + 8, y=dy + dh * 0.5 + 80, alpha=0)]))
    ch += on([a2, cut + 2], item_at(6, dx + dw + 40, dy + dh * 0.5 + 30, 2.0,
                                    keys=[key(a2, True, alpha=0, x=dx + dw + 140),
                                          key(a2 + 5, True, alpha=1, x=dx + dw + 40),
                                          key(cut, True, scaleX=2.0),
                                          key(cut + 2, scaleX=1.6, alpha=0)]))
    ch += on([a2, tl.last("a2")], D(message_tube(CX + 10 * S_, TOP + 20 * S_ + 74 * S_,
                                                 0.55 * S_)))
    ch += on([a3, a3], world(17, CX + 10 * S_, TOP + 20 * S_ + 74 * S_, 2.2))
    syms[P + "m20_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 21: brass balance


def balance(cx, base_y, s, tilt=18.0, weight=False, drawer_out=False):
    """The balance standing on its base at base_y; `tilt` in degrees, left pan up when > 0."""
    out = [rect(cx - 30 * s, base_y - 14 * s, 60 * s, 14 * s, WOOD, r=2 * s, stroke=WOOD_LO,
                sw=s),
           rect(cx - 4 * s, base_y - 70 * s, 8 * s, 56 * s, BRASS, stroke=BRASS_LO, sw=0.8 * s),
           circ(cx, base_y - 72 * s, 5 * s, BRASS_HI, stroke=BRASS_LO, sw=0.8 * s)]
    if drawer_out:
        out += [rect(cx - 16 * s, base_y - 11 * s, 32 * s, 8 * s, "#140d08"),
                rect(cx - 18 * s, base_y - 6 * s, 36 * s, 8 * s, WOOD_HI, r=s, stroke=WOOD_LO,
                     sw=0.8 * s)]
    else:
        out += [rect(cx - 16 * s, base_y - 11 * s, 32 * s, 8 * s, WOOD_HI, r=s, stroke=WOOD_LO,
                     sw=0.8 * s),
                circ(cx, base_y - 7 * s, 1.4 * s, BRASS)]
    a = math.radians(tilt)
    px, py = cx, base_y - 72 * s
    L = 40 * s
    lx, ly = px - L * math.cos(a), py - L * math.sin(a)
    rx, ry = px + L * math.cos(a), py + L * math.sin(a)
    out.append(poly(thick(lx, ly, rx, ry, 3.5 * s), BRASS, stroke=BRASS_LO, sw=0.6 * s))
    for (hx, hy, load) in ((lx, ly, "weight" if weight else None), (rx, ry, "sack")):
        pan_y = hy + 26 * s
        out += [line(hx, hy, hx - 11 * s, pan_y, BRASS_LO, 0.8 * s),
                line(hx, hy, hx + 11 * s, pan_y, BRASS_LO, 0.8 * s)]
        if load == "sack":
            out += [path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                hx - 9 * s, pan_y, hx - 10 * s, pan_y - 14 * s, hx - 2 * s, pan_y - 12 * s,
                hx, pan_y - 16 * s, hx + 2 * s, pan_y - 12 * s, hx + 10 * s, pan_y - 14 * s,
                hx + 9 * s, pan_y), "#b59a6a", stroke="#7a6240", sw=0.8 * s),
                line(hx - 3 * s, pan_y - 13 * s, hx + 3 * s, pan_y - 13 * s, "#7a6240", s)]
        if load == "weight":
            out += [path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
                hx - 7 * s, pan_y, hx - 5 * s, pan_y - 11 * s, hx - 4 * s, pan_y - 14 * s,
                hx + 4 * s, pan_y - 14 * s, hx + 5 * s, pan_y - 11 * s, hx + 7 * s, pan_y),
                BRASS, stroke=BRASS_LO, sw=0.6 * s)]
        out.append(path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            hx - 14 * s, pan_y, hx + 14 * s, pan_y, hx + 10 * s, pan_y + 6 * s, hx - 10 * s,
            pan_y + 6 * s, hx - 14 * s, pan_y), BRASS, stroke=BRASS_LO, sw=0.8 * s))
    return out


def hs21():
    syms = {}
    cx, by = 322, BENCH_Y
    syms[P + "m21"] = hotspot(21, ["a1", "a2", "a3"], {
        "a1": [D(balance(cx, by, 0.85))],
        "a3": [D(balance(cx, by, 0.85, tilt=0, weight=True, drawer_out=True)),
               picture_of(18, cx, by - 2, 0.2)]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    CX, BY, S_ = 350, 362, 3.5
    ch = [backdrop(R, table=BY)]
    a = math.radians(18)
    lx = CX - 40 * S_ * math.cos(a)
    pan_y = BY - 72 * S_ - 40 * S_ * math.sin(a) + 26 * S_
    ch += on(tl.span("a1"), D(balance(CX, BY, S_)), hit(lx - 70, pan_y - 80, 140, 110))
    a2, a3 = tl.f("a2"), tl.f("a3")
    land = a2 + 8
    swing = []
    n = tl.length["a2"] - 8
    for i in range(tl.length["a2"]):
        if i < 8:
            swing.append(balance(CX, BY, S_))
        else:
            t = (i - 7) / float(n)
            swing.append(balance(CX, BY, S_, tilt=18 * (1 - t), weight=True,
                                 drawer_out=t >= 0.8))
    ch += frames_each(a2, swing)
    ch += on([a2, land], item_at(5, lx, pan_y - 120, 1.1,
                                 keys=[key(a2, True, y=pan_y - 200, alpha=0),
                                       key(a2 + 3, True, alpha=1),
                                       key(land, y=pan_y - 30)]))
    ch += on([a3, a3], D(balance(CX, BY, S_, tilt=0, weight=True, drawer_out=True)),
             world(18, CX, BY - 8, 1.0))
    syms[P + "m21_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 22: workbench drawer


def hs22():
    syms = {}
    X, Y, W, H = 350, BENCH_Y + 18, 84, 28
    shut = [rect(X, Y, W, H, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.2),
            rect(X + W / 2 - 8, Y + H / 2 - 2, 16, 4, BRASS, r=2)]
    out_ = [rect(X, Y, W, H, "#140d08"), rect(X - 3, Y + 14, W + 6, H, WOOD_HI, r=2,
                                              stroke=WOOD_LO, sw=1.2),
            rect(X + W / 2 - 8, Y + H / 2 + 12, 16, 4, BRASS, r=2)]
    syms[P + "m22"] = hotspot(22, ["a1", "a2", "a3"], {
        "a1": [D(shut)],
        "a3": [D(out_), picture_of(19, X + W / 2, Y + 8, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    top = [rect(40, 60, 620, 40, WOOD_HI, r=6, stroke=WOOD_LO, sw=3),
           rect(60, 100, 580, 320, WOOD, stroke=WOOD_LO, sw=3),
           rect(150, 150, 400, 150, "#140d08")]
    front = [rect(0, 0, 400, 150, WOOD_HI, r=8, stroke=WOOD_LO, sw=3),
             rect(16, 16, 368, 118, "none", r=6, stroke=WOOD_LO, sw=2, op=0.6),
             rect(160, 66, 80, 18, BRASS, r=8, stroke=BRASS_LO, sw=2)]
    inside = [rect(0, 0, 400, 110, "#2a1c12"), rect(0, 0, 400, 12, "#140d08")]
    ch = [backdrop(R, floor_top=440), D(top)]
    ch += on(tl.span("a1"), D(front, x=150, y=150), click(150, 150, 400, 150))
    a2, a3 = tl.f("a2"), tl.f("a3")
    ch += on([a2, tl.last("a2")],
             D(inside, x=150, y=150, keys=[key(a2, True, scaleY=0.01),
                                           key(tl.last("a2"), scaleY=1)]),
             D(front, x=150, y=150, keys=[key(a2, True, y=150), key(tl.last("a2"), y=260)]))
    ch += on([a3, a3], D(inside, x=150, y=150), D(front, x=150, y=260),
             world(19, 350, 205, 1.5))
    syms[P + "m22_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 23: strongbox


def strongbox(x, y, w, h, s, open_=False, star=None):
    """The iron box seen from the front and a little above: lid from (x, y), body below."""
    lid_h = h * 0.3
    out = [rect(x, y + lid_h, w, h - lid_h, IRON, r=3 * s, stroke=IRON_DK, sw=1.5 * s),
           rect(x + w * 0.06, y + lid_h + (h - lid_h) * 0.15, w * 0.88, (h - lid_h) * 0.7,
                "none", r=2 * s, stroke=IRON_HI, sw=s, op=0.6)]
    for bx in (0.08, 0.92):
        out.append(circ(x + w * bx, y + lid_h + (h - lid_h) * 0.5, 2 * s, IRON_HI))
    if open_:
        out += [poly([(x, y + lid_h), (x + w, y + lid_h), (x + w * 0.96, y + lid_h * 0.1),
                      (x + w * 0.04, y + lid_h * 0.1)], "#7a2a36"),
                poly([(x + w * 0.04, y + lid_h * 0.1), (x + w * 0.96, y + lid_h * 0.1),
                      (x + w * 0.9, y + lid_h * 0.35), (x + w * 0.1, y + lid_h * 0.35)],
                     "#5a1e28"),
                rect(x, y - h * 0.34, w, h * 0.34, "#4a505b", r=3 * s, stroke=IRON_DK, sw=s)]
        return out
    out.append(poly([(x, y + lid_h), (x + w, y + lid_h), (x + w * 0.94, y),
                     (x + w * 0.06, y)], "#4a505b", stroke=IRON_DK, sw=1.2 * s))
    sx, sy = x + w / 2, y + lid_h * 0.5
    out.append(ell(sx, sy, w * 0.13, lid_h * 0.42, "#1c1f24"))
    out.append(poly([(px, sy + (py - sy) * 0.5) for px, py in
                     star_pts(sx, sy, w * 0.11, w * 0.045, 5)], "#0b0c10"))
    if star is not None:
        out.append(poly([(px, sy + (py - sy) * 0.5) for px, py in
                         star_pts(sx, sy, w * 0.11, w * 0.045, 5, star)], BRASS,
                        stroke=BRASS_LO, sw=0.8 * s))
    return out


def hs23():
    syms = {}
    X, Y, W, H = 98, 272, 104, 64
    syms[P + "m23"] = hotspot(23, ["a1", "a2", "a3"], {
        "a1": [D(strongbox(X, Y, W, H, 1))],
        "a3": [D(strongbox(X, Y, W, H, 1, open_=True)), picture_of(20, X + W / 2, Y + 12,
                                                                    0.4)]})
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    bx, by, bw, bh = 150, 140, 400, 250
    ch = [backdrop(R, floor_top=380)]
    ch += on(tl.span("a1"), D(strongbox(bx, by, bw, bh, 3.5)),
             hit(bx + bw * 0.3, by, bw * 0.4, bh * 0.3))
    a2, a3 = tl.f("a2"), tl.f("a3")
    sx, sy = bx + bw / 2, by + bh * 0.15
    ch += on([a2, a2 + 7], item_at(11, sx, sy, 1.6,
                                   keys=[key(a2, True, y=sy - 160, alpha=0),
                                         key(a2 + 3, True, alpha=1),
                                         key(a2 + 7, y=sy, scaleY=0.8)]))
    turning = [strongbox(bx, by, bw, bh, 3.5, star=-90 + i * 6) for i in range(8)]
    ch += frames_each(a2 + 8, turning)
    lifting = []
    for i in range(tl.length["a2"] - 16):
        lifting.append(strongbox(bx, by, bw, bh, 3.5, open_=True)[:-1])
    ch += frames_each(a2 + 16, lifting)
    lid = [rect(0, -bh * 0.34, bw, bh * 0.34, "#4a505b", r=6, stroke=IRON_DK, sw=3)]
    ch += on([a2 + 16, tl.last("a2")], D(lid, x=bx, y=by + bh * 0.03,
                                         keys=[key(a2 + 16, True, scaleY=0.3),
                                               key(tl.last("a2"), scaleY=1)]))
    ch += on([a3, a3], D(strongbox(bx, by, bw, bh, 3.5, open_=True)),
             world(20, sx, by + bh * 0.2, 1.8))
    syms[P + "m23_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 24: satchel


def satchel(cx, top, s, open_=False, knot=True, book=False):
    w, h = 54 * s, 46 * s
    x0, y0 = cx - w / 2, top + 16 * s
    out = [rect(cx - 4 * s, top - 4 * s, 8 * s, 6 * s, WOOD_DK, r=2 * s),
           path("M%s,%s C%s,%s %s,%s %s,%s" % (x0 + 6 * s, y0, cx - 10 * s, top - 2 * s,
                                               cx + 10 * s, top - 2 * s, x0 + w - 6 * s, y0),
                None, stroke="#5a3420", sw=3 * s),
           rect(x0, y0, w, h, "#8a5232", r=6 * s, stroke="#4a2a16", sw=1.2 * s)]
    if book:
        out += logbook(cx, y0 + 4 * s, 0.55 * s)
    if open_:
        out.append(rect(x0, y0 - 14 * s, w, 16 * s, "#7a4528", r=5 * s, stroke="#4a2a16",
                        sw=s))
    else:
        out.append(path("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
            x0, y0, x0 + w, y0, x0 + w, y0 + h * 0.45, x0 + w * 0.7, y0 + h * 0.62,
            x0 + w * 0.3, y0 + h * 0.62, x0, y0 + h * 0.45), "#7a4528", stroke="#4a2a16",
            sw=1.2 * s))
        if knot:
            kx, ky = cx, y0 + h * 0.62
            out += [line(kx, ky - 2 * s, kx, ky + 12 * s, "#e8d8b0", 1.4 * s),
                    ell(kx - 3 * s, ky + 4 * s, 3 * s, 2 * s, "none", stroke="#e8d8b0",
                        sw=1.2 * s),
                    ell(kx + 3 * s, ky + 4 * s, 3 * s, 2 * s, "none", stroke="#e8d8b0",
                        sw=1.2 * s),
                    line(kx, ky + 4 * s, kx - 4 * s, ky + 13 * s, "#e8d8b0", 1.2 * s),
                    line(kx, ky + 4 * s, kx + 4 * s, ky + 13 * s, "#e8d8b0", 1.2 * s)]
    out.append(rect(x0 + 4 * s, y0 + h * 0.75, w - 8 * s, 2 * s, "#5a3420", op=0.6))
    return out


def hs24():
    syms = {}
    cx, top = 228, 92
    syms[P + "m24"] = hotspot(24, ["a1", "a2", "a3"], {
        "a1": [D(satchel(cx, top, 1))],
        "a3": [D(satchel(cx, top, 1, open_=True)), picture_of(21, cx, top + 32, 0.35)]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    CX, TOP, S_ = 350, 70, 5.2
    w, h = 54 * S_, 46 * S_
    x0, y0 = CX - w / 2, TOP + 16 * S_
    ch = [backdrop(R)]
    ch += on(tl.span("a1"), D(satchel(CX, TOP, S_)), hit(CX - 60, y0 + h * 0.5, 120, 110))
    a2, a3 = tl.f("a2"), tl.f("a3")
    snip = a2 + 8
    body = satchel(CX, TOP, S_, open_=True)[:-2]
    ch += on([a2, a3], D(body[:3]))
    flap = [path("M0,0 L%s,0 L%s,%s C%s,%s %s,%s %s,%s L0,%s Z" % (
        w, w, h * 0.45, w * 0.7, h * 0.62, w * 0.3, h * 0.62, 0, h * 0.45, h * 0.45),
        "#7a4528", stroke="#4a2a16", sw=5)]
    ch += on([a2, tl.last("a2")], D(flap, x=x0, y=y0, keys=[key(snip + 2, True, scaleY=1),
                                                           key(tl.last("a2"), scaleY=0.08)]))
    knot = satchel(CX, TOP, S_)[-6:-1]
    ch += on([a2, snip], D(knot))
    ch += on([snip + 1, snip + 8], D(move(knot, 0, 0), keys=[key(snip + 1, True, y=0, alpha=1),
                                                           key(snip + 8, y=90, alpha=0)]))
    ch += on([a2, snip + 2], item_at(16, CX + 40, y0 + h * 0.62 + 30, 2.2,
                                     keys=[key(a2, True, alpha=0, x=CX + 160),
                                           key(a2 + 5, True, alpha=1, x=CX + 40),
                                           key(snip, True, scaleX=2.2),
                                           key(snip + 2, scaleX=1.6, alpha=0)]))
    ch += on([a3, a3], D([rect(x0, y0 - 14 * S_, w, 16 * S_, "#7a4528", r=5 * S_,
                               stroke="#4a2a16", sw=5)]),
             world(21, CX, y0 + h * 0.45, 2.6))
    syms[P + "m24_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 25: moon cupboard


def moon_dial(r=44):
    frames = []
    for f in range(1, 7):
        frames.append(D([circ(0, 0, r + 8, BRASS, stroke=BRASS_LO, sw=3),
                         circ(0, 0, r, "#16254a"),
                         circ(0, 0, r * 0.66, "none", stroke="#34508a", sw=1.5),
                         circ(0, 0, r * 0.26, "#8a93a3"),
                         circ(-r * 0.08, -r * 0.08, r * 0.1, "#c9d0da")] +
                        moons_round(0, 0, r * 0.66, f, r * 0.12, colour="#f4ecdc"), frame=f))
    return {"frames": 6, "children": frames}


def cupboard(x, y, w, h, s, open_=False):
    out = [rect(x, y, w, h, "#4a5a3a", stroke="#28321e", sw=1.5 * s),
           rect(x - 4 * s, y - 8 * s, w + 8 * s, 10 * s, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s),
           rect(x + 2 * s, y + h, 8 * s, 6 * s, WOOD_DK),
           rect(x + w - 10 * s, y + h, 8 * s, 6 * s, WOOD_DK)]
    ix, iy, iw, ih = x + w * 0.06, y + h * 0.04, w * 0.88, h * 0.92
    if open_:
        out.append(rect(ix, iy, iw, ih, "#141a10"))
        out.append(rect(ix, iy + ih * 0.55, iw, 4 * s, WOOD_LO))
    else:
        out.append(rect(ix, iy, iw / 2 - s, ih, "#5e7048", r=2 * s, stroke="#28321e", sw=s))
        out.append(rect(ix + iw / 2 + s, iy, iw / 2 - s, ih, "#5e7048", r=2 * s,
                        stroke="#28321e", sw=s))
        for i in range(4):
            dx, dy = x + w * (0.3 if i % 2 == 0 else 0.7), y + h * (0.22 + (i // 2) * 0.16)
            out.append(circ(dx, dy, w * 0.1, "#16254a", stroke=BRASS, sw=1.2 * s))
            out.append(circ(dx, dy, w * 0.03, "#8a93a3"))
    return out


def hs25():
    syms = {}
    X, Y, W, H = 520, 100, 88, 236
    syms[P + "m25"] = hotspot(25, ["a1", "a2", "a3"], {
        "a1": [D(cupboard(X, Y, W, H, 1))],
        "a3": [D(cupboard(X, Y, W, H, 1, open_=True)),
               picture_of(15, X + W * 0.32, Y + H * 0.46, 0.4),
               picture_of(16, X + W * 0.7, Y + H * 0.46, 0.4)]})
    syms[P + "m25.Dial"] = moon_dial()
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    cx_, cy_, cw, chh = 220, 64, 260, 336
    ch = [backdrop(R, floor_top=406)]
    ch += on(tl.span("a1"), D(cupboard(cx_, cy_, cw, chh, 2.6)),
             click(cx_ + cw * 0.12, cy_ + chh * 0.1, cw * 0.76, chh * 0.28))
    face = [rect(0, 0, 800, 480, "#1a1210", op=0.6),
            rect(90, 120, 520, 230, "#4a5a3a", r=26, stroke="#28321e", sw=4),
            rect(104, 134, 492, 202, "none", r=20, stroke=BRASS_LO, sw=3),
            text("THE MOON CUPBOARD", 90, 300, 520, 28, 18, "#f6c676", bold=True)]
    xs = (170, 290, 410, 530)
    ch += on(tl.span("a2"), D(face))
    for i, x in enumerate(xs):
        ch += on(tl.span("a2"), S(P + "m25.Dial", name="c%d" % (i + 1), x=x, y=222))
    a3, a4 = tl.f("a3"), tl.f("a4")
    ix, iy, iw, ih = cx_ + cw * 0.06, cy_ + chh * 0.04, cw * 0.88, chh * 0.92
    ch += on([a3, a4], D(cupboard(cx_, cy_, cw, chh, 2.6, open_=True)))
    left = [rect(0, 0, iw / 2, ih, "#5e7048", r=4, stroke="#28321e", sw=2.6)]
    right = [rect(-iw / 2, 0, iw / 2, ih, "#5e7048", r=4, stroke="#28321e", sw=2.6)]
    for i in range(4):
        dx = (cw * (0.3 if i % 2 == 0 else 0.7)) - (ix - cx_)
        dy = chh * (0.22 + (i // 2) * 0.16) - (iy - cy_)
        disc = [circ(dx, dy, cw * 0.1, "#16254a", stroke=BRASS, sw=3)]
        if i % 2 == 0:
            left += disc
        else:
            right += move(disc, -iw, 0)
    ch += on([a3, tl.last("a3")],
             D(left, x=ix, y=iy, keys=[key(a3 + 3, True, scaleX=1),
                                       key(tl.last("a3"), scaleX=0.12)]),
             D(right, x=ix + iw, y=iy, keys=[key(a3 + 3, True, scaleX=1),
                                             key(tl.last("a3"), scaleX=0.12)]))
    ch += on([a4, a4],
             D([poly([(ix, iy), (ix - 26, iy - 6), (ix - 26, iy + ih + 6), (ix, iy + ih)],
                     "#5e7048", stroke="#28321e", sw=2),
                poly([(ix + iw, iy), (ix + iw + 26, iy - 6), (ix + iw + 26, iy + ih + 6),
                      (ix + iw, iy + ih)], "#5e7048", stroke="#28321e", sw=2)]),
             world(15, cx_ + cw * 0.3, cy_ + chh * 0.44, 1.6),
             world(16, cx_ + cw * 0.7, cy_ + chh * 0.44, 1.6))
    syms[P + "m25_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {P + "Room4": room()}
    for f in (hs20, hs21, hs22, hs23, hs24, hs25):
        out.update(f())
    return out
