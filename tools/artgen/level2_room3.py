"""Room "a3", the dome: hotspots 12 to 19 with their close-ups, the door out (m19_2 and its door)
and the dome's shutter (the in-room clip m26)."""
import math

from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, star_pts, tap_shape, text, thick)
from level2_common import (BRASS, BRASS_HI, BRASS_LO, CROWN, CROWN_TARGETS, GLASS, INK, IRON,
                           IRON_DK, IRON_HI, P, PAPER, ROOM, SKY_HI, SKY_LO, STAR, STARLIGHT,
                           STEEL, STEEL_HI, WARM, WOOD, WOOD_DK, WOOD_HI, WOOD_LO, backdrop,
                           constellation, crown_lines, frames_each, glow, hotspot, item_at,
                           light, night_sky, on, picture_of, room_backdrop, screw, star5, world)
from level2_items import lantern, perforated_disc

R = 3
C = ROOM[R]
RING = 120          # where the dome meets the round wall


# ------------------------------------------------------------------ the room


def room():
    out = room_backdrop(R)
    # courses of the round wall, bowed like a drum
    for y in range(RING + 30, 330, 36):
        out.append(path("M0,%s Q400,%s 800,%s" % (y, y + 16, y), None, stroke=C["trim"], sw=1.5,
                        op=0.7))
    # the dome overhead with its ribs, meeting the wall at the ring
    out.append(path("M0,%s L0,0 L800,0 L800,%s Q400,%s 0,%s Z" % (RING, RING, RING + 26, RING),
                    "#1f2638"))
    for i in range(-6, 7):
        x = 400 + i * 70
        out.append(path("M%s,%s Q%s,%s %s,%s" % (400 + i * 20, 0, 400 + i * 45, RING * 0.5, x,
                                                 RING + 13 - abs(i) * 1.5), None,
                        stroke="#151a28", sw=3))
    out.append(path("M0,%s Q400,%s 800,%s" % (RING, RING + 26, RING), None, stroke=BRASS_LO,
                    sw=4))
    # a compass rose laid into the stone floor
    out += [ell(400, 404, 230, 40, "#2a2626", stroke="#4a4038", sw=2),
            ell(400, 404, 200, 32, "none", stroke=BRASS_LO, sw=1.5, op=0.6)]
    for a in range(0, 360, 45):
        r_out = 190 if a % 90 == 0 else 120
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        cb, sb = math.cos(math.radians(a + 90)), math.sin(math.radians(a + 90))
        out.append(poly([(400 + ca * r_out, 404 + sa * r_out * 0.17),
                         (400 + cb * 14, 404 + sb * 14 * 0.17),
                         (400 - cb * 14, 404 - sb * 14 * 0.17)],
                        BRASS_LO if a % 90 == 0 else "#5a4a38", op=0.7))
    out.append(light(390, 240, 300, 180, STARLIGHT, 0.10))
    out.append(light(260, 300, 200, 120, WARM, 0.08))
    # the slit's frame in the dome, behind the shutter
    out.append(rect(444, 18, 66, RING - 8, "#151a28", r=4))
    ch = [S(P + "m26", name="m26")]
    ch += [S(P + "m%d" % n, name="m%d" % n) for n in range(12, 20)]
    return {"draw": out, "children": ch}


# ------------------------------------------------------------------ 26: the dome's shutter


def hs26():
    syms = {}
    tl = Timeline([("a1", 1), ("a2", 20), ("a3", 16), ("a4", 1)])
    x, y, w, h = 448, 22, 58, RING - 14
    sky = night_sky(x, y, w, h, seed=7, stars=10)
    shutter = [rect(0, 0, w, h, "#5a6478", stroke="#2a3040", sw=1.5)]
    for i in range(1, 6):
        shutter.append(line(0, h * i / 6.0, w, h * i / 6.0, "#3a4254", 2))
    shutter.append(rect(w * 0.4, h * 0.78, w * 0.2, h * 0.1, BRASS, r=2))
    ch = [D(sky)]
    ch += on([1, tl.last("a2")], D(shutter, x=x, y=y, keys=[key(tl.f("a2"), True, scaleY=1),
                                                            key(tl.last("a2"), scaleY=0.06)]))
    ch.append(click(x - 4, y - 4, w + 8, h + 8, frames=tl.span("a1")))
    a3 = tl.f("a3")
    ch += on([a3, tl.last("a4")], D([rect(0, 0, w, h * 0.06, "#5a6478")], x=x, y=y))
    ch += on(tl.span("a3"), D([line(0, 0, 14, 6, "#ffffff", 2), circ(14, 6, 2, "#ffffff")],
                              x=x + 4, y=y + 14, keys=[key(a3, True, x=x + 2, y=y + 14, alpha=0),
                                                       key(a3 + 3, True, alpha=1),
                                                       key(tl.last("a3"), x=x + w - 18,
                                                           y=y + h - 26, alpha=0)]))
    ch += on([a3, tl.last("a4")], D([rect(x, y, w, h, grad=lin([[0, STARLIGHT, 0.0],
                                                                [100, STARLIGHT, 0.18]]))]))
    syms[P + "m26"] = {"frames": tl.total, "labels": tl.labels(), "children": ch}
    return syms


# ------------------------------------------------------------------ 12: armillary sphere

ENGRAVING = "8 2 5"


def armillary(cx, cy, r, s, table=True):
    out = []
    if table:
        out += [rect(cx - r * 1.5, cy + r * 1.55, r * 3, r * 0.2, WOOD_HI, r=2 * s,
                     stroke=WOOD_LO, sw=s),
                rect(cx - r * 1.3, cy + r * 1.75, r * 0.18, r * 1.4, WOOD_LO),
                rect(cx + r * 1.12, cy + r * 1.75, r * 0.18, r * 1.4, WOOD_LO)]
    out += [poly([(cx - r * 0.7, cy + r * 1.55), (cx + r * 0.7, cy + r * 1.55),
                   (cx + r * 0.4, cy + r * 1.3), (cx - r * 0.4, cy + r * 1.3)], BRASS_LO),
            rect(cx - r * 0.08, cy + r, r * 0.16, r * 0.34, BRASS_LO),
            rect(cx - r * 0.75, cy + r * 1.28, r * 1.5, r * 0.16, BRASS, r=r * 0.05,
                 stroke=BRASS_LO, sw=s)]
    for (rx, ry) in ((1.0, 1.0), (1.0, 0.34), (0.34, 1.0), (0.8, 0.6)):
        out.append(ell(cx, cy, r * rx, r * ry, "none", stroke=BRASS, sw=max(1, 2.2 * s)))
    out.append(line(cx - r * 0.95, cy + r * 0.4, cx + r * 0.95, cy - r * 0.4, BRASS_HI,
                    max(1, 1.4 * s)))
    out.append(circ(cx, cy, r * 0.2, "#2f5aa8", stroke=BRASS_LO, sw=s))
    out.append(circ(cx - r * 0.06, cy - r * 0.06, r * 0.07, "#8fb8f0"))
    return out


def engraving_marks(x, y, w, h):
    """The engraving as the eye sees it: a row of tiny scratches."""
    out = []
    for i in range(9):
        ex = x + w * (0.05 + i * 0.11)
        out.append(line(ex, y + h * 0.3, ex + w * 0.04, y + h * 0.7, "#5a3d14", 1))
        out.append(circ(ex + w * 0.06, y + h * 0.5, 0.9, "#5a3d14"))
    return out


def hs12():
    syms = {}
    cx, cy, r = 140, 246, 26
    syms[P + "m12"] = hotspot(12, ["a1", "a2", "a3"], {
        "a1": [D(armillary(cx, cy, r, 1))],
        "a3": [D(armillary(cx, cy, r, 1)), item_at(9, cx + r * 1.05, cy + r * 1.1, 0.45)]})
    tl = Timeline([("a1", 1), ("a2", 20), ("a3", 1)])
    ax, ay, ar = 350, 150, 96
    band = (ax - ar * 0.75, ay + ar * 1.28, ar * 1.5, ar * 0.16)
    ch = [backdrop(R, table=ay + ar * 1.55, cool=True),
          D(armillary(ax, ay, ar, 3, table=False)),
          D(engraving_marks(band[0] + 20, band[1] + 1, band[2] - 40, band[3] - 2))]
    ch.append(hit(ax - 110, ay + ar * 1.1, 220, 70, frames=tl.span("a1")))
    a2, a3 = tl.f("a2"), tl.f("a3")
    gx, gy = ax + 20, ay + ar * 1.36
    lens = [circ(0, 0, 84, BRASS, stroke=BRASS_LO, sw=4),
            circ(0, 0, 74, "#eaf4f8"),
            rect(-74, -20, 148, 40, "#d9a441"),
            rect(-74, -20, 148, 4, BRASS_HI, op=0.7),
            circ(-60, -10, 2, "#5a3d14")]
    # the little globe and the numbers, as large as the lens makes them
    lens += [circ(-44, 0, 15, "#2f5aa8", stroke="#5a3d14", sw=2),
             ell(-44, 0, 15, 5, "none", stroke="#5a3d14", sw=1.5),
             line(-44, -15, -44, 15, "#5a3d14", 1.5),
             text(ENGRAVING, -26, -16, 96, 32, 28, "#3a2608", bold=True),
             ell(-30, -44, 24, 10, "#ffffff", op=0.5),
             path("M-74,0 A74,74 0 0 0 74,0", None, stroke="#9fc3d6", sw=3, op=0.5)]
    handle = [poly(thick(58, 58, 130, 130, 24), WOOD, stroke=WOOD_LO, sw=2),
              poly(thick(52, 52, 66, 66, 28), BRASS_LO)]
    ch += on([a2, tl.last("a2")], D(lens + handle, x=gx, y=gy,
                                    keys=[key(a2, True, x=gx + 330, y=gy + 150, alpha=0),
                                          key(a2 + 5, True, alpha=1),
                                          key(tl.last("a2"), x=gx, y=gy)]))
    ch += on([a3, a3], D(lens + handle, x=gx, y=gy))
    syms[P + "m12_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 13: rain tube


def rain_tube(x, y, w, h, s, level=0.0, disc=True, water=None):
    """The tube from (x, y), w wide and h high, with its cork float at `level` (0 at the bottom,
    1 at the top)."""
    out = [rect(x - w * 0.5, y + h, w * 2, h * 0.04, BRASS_LO, r=2 * s),
           rect(x - w * 0.2, y + h * 0.9, w * 1.4, h * 0.1, BRASS, r=2 * s, stroke=BRASS_LO, sw=s),
           rect(x, y, w, h, GLASS, r=w * 0.2, op=0.22, stroke="#c9dde8", sw=1.2 * s),
           rect(x - w * 0.12, y - h * 0.02, w * 1.24, h * 0.04, BRASS, r=s, stroke=BRASS_LO,
                sw=s)]
    wl = level if water is None else water
    fy = y + h * 0.86 - (h * 0.8) * level
    if wl > 0:
        top = y + h * 0.9 - (h * 0.8) * wl
        out.append(rect(x + w * 0.08, top, w * 0.84, y + h * 0.9 - top, "#5f9fd8", op=0.55))
    out += [rect(x + w * 0.12, fy, w * 0.76, h * 0.05, "#c9955a", r=2 * s, stroke="#8a6030",
                 sw=s)]
    if disc:
        out.append(ell(x + w / 2, fy - h * 0.005, w * 0.34, h * 0.012, BRASS, stroke=BRASS_LO,
                       sw=0.6 * s))
    out.append(rect(x + w * 0.14, y + h * 0.04, w * 0.12, h * 0.84, "#ffffff", r=w * 0.06,
                    op=0.25))
    return out


def hs13():
    syms = {}
    X, Y, W, H = 208, 218, 22, 114
    syms[P + "m13"] = hotspot(13, ["a1", "a2", "a3"], {
        "a1": [D(rain_tube(X, Y, W, H, 1))],
        "a3": [D(rain_tube(X, Y, W, H, 1, level=1.0, disc=False)),
               picture_of(10, X + W / 2, Y - 6, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 30), ("a3", 1)])
    tx, ty, tw, th = 320, 70, 90, 330
    ch = [backdrop(R, cool=True)]
    ch += on(tl.span("a1"), D(rain_tube(tx, ty, tw, th, 3, disc=False)),
             item_at(10, tx + tw / 2, ty + th * 0.86 - 10, 0.9),
             hit(tx - 20, ty, tw + 40, th))
    a2, a3 = tl.f("a2"), tl.f("a3")
    rising = []
    n = tl.length["a2"] - 6
    for i in range(tl.length["a2"]):
        t = max(0.0, min(1.0, (i - 4) / float(n)))
        rising.append(rain_tube(tx, ty, tw, th, 3, level=t, disc=False))
    ch += frames_each(a2, rising)
    fy0 = ty + th * 0.86 - 10
    ch += on([a2, tl.last("a2")], item_at(10, tx + tw / 2, fy0, 0.9,
                                          keys=[key(a2 + 4, True, y=fy0),
                                                key(a2 + 4 + n, y=fy0 - th * 0.8)]))
    # the jug tips over the tube and pours
    jx, jy = tx + tw + 70, ty - 10
    ch += on([a2, tl.last("a2")], item_at(15, jx, jy, 2.2,
                                          keys=[key(a2, True, alpha=0, x=jx + 60),
                                                key(a2 + 4, alpha=1, x=jx),
                                                key(tl.last("a2") - 3, True, alpha=1),
                                                key(tl.last("a2"), alpha=0)]),
             D([rect(tx + tw / 2 - 6, ty - 4, 12, th * 0.9, "#5f9fd8", op=0.6)],
               keys=[key(a2, visible=False), key(a2 + 4, visible=True),
                     key(tl.last("a2") - 3, visible=False)]))
    ch += on([a3, a3], D(rain_tube(tx, ty, tw, th, 3, level=1.0, disc=False)),
             world(10, tx + tw / 2, ty + th * 0.06 - 10, 1.6))
    syms[P + "m13_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 14: constellation board


def star_button(r=24):
    # The hit is 60 across: the board's columns stand 70 apart, its rows at least 62.
    dark = [circ(0, 0, 30, "#ffffff", op=0.01),
            poly(star_pts(0, 0, r, r * 0.45, 5), "#6a5a3a", stroke="#3a3020", sw=2),
            circ(0, 0, r * 0.2, "#4a4030")]
    lit = [circ(0, 0, 30, WARM, op=0.25),
           poly(star_pts(0, 0, r, r * 0.45, 5), "#f6e08a", stroke=BRASS, sw=2),
           circ(0, 0, r * 0.22, "#ffffff", op=0.8)]
    return {"frames": 2, "children": [D(dark, frame=1), D(lit, frame=2)]}


def star_area(x, y, w, h):
    """Where the stars stand on a board at x, y of w x h: left, top, width, height."""
    return x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.66


def board(x, y, w, h, s, lit=None, cover=False, drawer_out=False):
    """The constellation board: a dark panel with the Crown's twelve stars; `lit` lists which
    are lit (1 dark, 2 lit) or None for all dark."""
    out = [rect(x, y, w, h, WOOD, r=4 * s, stroke=WOOD_DK, sw=1.5 * s),
           rect(x + w * 0.05, y + h * 0.07, w * 0.9, h * 0.76, "#121a34", r=3 * s)]
    px, py, pw, ph = star_area(x, y, w, h)
    if cover:
        out += [rect(x + w * 0.05, y + h * 0.07, w * 0.45, h * 0.76, WOOD_HI, r=2 * s,
                     stroke=WOOD_LO, sw=s),
                rect(x + w * 0.5, y + h * 0.07, w * 0.45, h * 0.76, WOOD_HI, r=2 * s,
                     stroke=WOOD_LO, sw=s),
                poly(star_pts(x + w * 0.5, y + h * 0.45, h * 0.14, h * 0.06, 5), BRASS),
                circ(x + w * 0.46, y + h * 0.6, 2 * s, BRASS), circ(x + w * 0.54, y + h * 0.6,
                                                                  2 * s, BRASS)]
    else:
        out += crown_lines(px, py, pw, ph, STARLIGHT, max(0.8, 0.8 * s), op=0.35)
        for i, (ux, uy) in enumerate(CROWN):
            on_ = lit is not None and lit[i] == 2
            sx, sy = px + ux * pw, py + uy * ph
            rr = h * 0.055
            if on_:
                out.append(circ(sx, sy, rr * 1.8, WARM, op=0.25))
            out.append(poly(star_pts(sx, sy, rr, rr * 0.45, 5), "#f6e08a" if on_ else "#6a5a3a"))
    # the little drawer under the panel
    dy = y + h * 0.86
    if drawer_out:
        out += [rect(x + w * 0.35, dy, w * 0.3, h * 0.1, "#140d08"),
                rect(x + w * 0.33, dy + h * 0.06, w * 0.34, h * 0.12, WOOD_HI, r=s,
                     stroke=WOOD_LO, sw=s)]
    else:
        out += [rect(x + w * 0.35, dy, w * 0.3, h * 0.1, WOOD_HI, r=s, stroke=WOOD_LO, sw=s),
                circ(x + w * 0.5, dy + h * 0.05, 1.6 * s, BRASS)]
    return out


def hs14():
    syms = {}
    X, Y, W, H = 84, 130, 116, 82
    syms[P + "m14"] = hotspot(14, ["a1", "a2", "a3"], {
        "a1": [D(board(X, Y, W, H, 1))],
        "a3": [D(board(X, Y, W, H, 1, lit=CROWN_TARGETS, drawer_out=True)),
               picture_of(11, X + W / 2, Y + H + 4, 0.25)]})
    syms[P + "m14.Star"] = star_button()
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    bx, by, bw, bh = 100, 54, 500, 330
    ch = [backdrop(R, cool=True)]
    # The board as the room shows it, its two cover doors folded back to the sides.
    leaves = []
    for side in (-1, 1):
        hx = bx if side < 0 else bx + bw
        leaves.append(poly([(hx, by + 6), (hx + side * 30, by - 8), (hx + side * 30, by + bh + 8),
                            (hx, by + bh - 6)], WOOD_HI, stroke=WOOD_LO, sw=3))
        leaves.append(rect(hx + side * 15 - 3, by + bh * 0.45, 6, 16, BRASS, r=2))
    # The close-up opens straight on the star buttons ("a1" passes on to "a2" at once).
    ch += on([tl.f("a1"), tl.last("a2")], D(leaves + board(bx, by, bw, bh, 4)))
    px, py, pw, ph = star_area(bx, by, bw, bh)
    for i, (ux, uy) in enumerate(CROWN):
        ch += on(tl.span("a2"), S(P + "m14.Star", name="c%d" % (i + 1), x=px + ux * pw,
                                  y=py + uy * ph))
    a3, a4 = tl.f("a3"), tl.f("a4")
    ch += on([a3, a4], D(leaves + board(bx, by, bw, bh, 4, lit=CROWN_TARGETS,
                                         drawer_out=True)[:-2]))
    dy = by + bh * 0.86
    drawer = [rect(0, 0, bw * 0.34, bh * 0.12, WOOD_HI, r=4, stroke=WOOD_LO, sw=3),
              circ(bw * 0.17, bh * 0.06, 5, BRASS)]
    ch += on([a3, tl.last("a3")], D(drawer, x=bx + bw * 0.33, y=dy,
                                    keys=[key(a3 + 2, True, y=dy - bh * 0.01),
                                          key(tl.last("a3"), y=dy + bh * 0.06)]))
    ch += on([a4, a4], D(drawer, x=bx + bw * 0.33, y=dy + bh * 0.06),
             world(11, bx + bw / 2, dy + 14, 1.0))
    syms[P + "m14_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 15: hoist


def winch(cx, cy, s, crank_angle=None):
    out = [rect(cx - 14 * s, cy - 18 * s, 28 * s, 36 * s, IRON, r=3 * s, stroke=IRON_DK, sw=s),
           circ(cx, cy, 11 * s, IRON_HI, stroke=IRON_DK, sw=s),
           circ(cx, cy, 7 * s, "#4a505b"),
           rect(cx - 3 * s, cy - 3 * s, 6 * s, 6 * s, "#9aa3b2")]
    for bx, by in ((-10, -14), (10, -14), (-10, 14), (10, 14)):
        out.append(circ(cx + bx * s, cy + by * s, 1.6 * s, IRON_HI))
    if crank_angle is not None:
        a = math.radians(crank_angle)
        ex, ey = cx + 24 * s * math.cos(a), cy + 24 * s * math.sin(a)
        out += [poly(thick(cx, cy, ex, ey, 5 * s), IRON, stroke=IRON_DK, sw=0.6 * s),
                circ(ex, ey, 5.5 * s, "#b8402f", stroke="#7a2a1f", sw=0.6 * s),
                circ(cx, cy, 4 * s, IRON_HI)]
    return out


def basket(cx, top, s, knife=False):
    out = [line(cx - 12 * s, top, cx, top - 12 * s, "#b9a27a", 1.2 * s),
           line(cx + 12 * s, top, cx, top - 12 * s, "#b9a27a", 1.2 * s),
           path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (cx - 15 * s, top, cx + 15 * s, top,
                                                        cx + 14 * s, top + 16 * s, cx - 14 * s,
                                                        top + 16 * s, cx - 15 * s, top),
                "#b5894a", stroke="#6a4a22", sw=s)]
    for i in range(1, 4):
        out.append(line(cx - 14 * s, top + i * 4 * s, cx + 14 * s, top + i * 4 * s, "#8a6230",
                        0.8 * s))
    return out


def hoist(x, s, pulley_y, basket_top, winch_y):
    """Pulley at (x, pulley_y); the basket hangs on the left rope, the right rope runs down the
    wall to the winch."""
    out = [rect(x - 3 * s, pulley_y - 10 * s, 6 * s, 8 * s, IRON),
           circ(x, pulley_y, 7 * s, IRON_HI, stroke=IRON_DK, sw=s),
           circ(x, pulley_y, 2 * s, IRON_DK),
           line(x - 7 * s, pulley_y, x - 7 * s, basket_top - 12 * s, "#b9a27a", 1.5 * s),
           line(x + 7 * s, pulley_y, x + 7 * s, winch_y, "#b9a27a", 1.5 * s)]
    out += basket(x - 7 * s, basket_top, s)
    return out


def hs15():
    syms = {}
    x, py, wy = 282, 128, 206
    # The hoist is tapped on its basket, rope and winch, between the lantern and the rain tube
    # on its left and the telescope on its right.
    at_winch = tap_shape(250, 125, 56, 127)
    syms[P + "m15"] = hotspot(15, ["a1", "a2", "a3"], {
        "a1": [D(hoist(x, 1, py, 150, wy) + winch(x + 7, wy, 0.8), mouse=False), at_winch],
        "a3": [D(hoist(x, 1, py, 296, wy) + winch(x + 7, wy, 0.8, crank_angle=-30),
                 mouse=False), tap_shape(250, 125, 56, 200),  # the basket let down
               picture_of(12, x - 7, 302, 0.25)]})
    tl = Timeline([("a1", 1), ("a2", 28), ("a3", 1)])
    X, PY, WY, S_ = 300, 70, 200, 3.0
    up, down = 110, 330
    ch = [backdrop(R, cool=True),
          D([path("M0,%s Q400,%s 800,%s L800,0 L0,0 Z" % (PY - 10, PY + 6, PY - 10), "#1f2638"),
             path("M0,%s Q400,%s 800,%s" % (PY - 10, PY + 6, PY - 10), None, stroke=BRASS_LO,
                  sw=6)])]
    frame = hoist(X, S_, PY, up, WY + 20)
    ch += on(tl.span("a1"), D(frame + winch(X + 21, WY, S_)), hit(X - 40, WY - 70, 130, 140))
    a2, a3 = tl.f("a2"), tl.f("a3")
    n = tl.length["a2"]
    frames = []
    for i in range(n):
        t = i / float(n - 1)
        top = up + (down - up) * max(0.0, (i - 4) / float(n - 5)) if i >= 4 else up
        frames.append(hoist(X, S_, PY, top, WY + 20) + winch(X + 21, WY, S_,
                                                              crank_angle=-90 + i * 45))
    ch += frames_each(a2, frames)
    ch += on([a3, a3], D(hoist(X, S_, PY, down, WY + 20) + winch(X + 21, WY, S_,
                                                                  crank_angle=-30)),
             world(12, X - 21, down + 20, 1.2))
    syms[P + "m15_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 16: wall panel


SCREWS = [(0.12, 0.12), (0.88, 0.12), (0.88, 0.88), (0.12, 0.88)]


def wall_panel(x, y, w, s, open_=False, screws=SCREWS):
    out = []
    if open_:
        out += [rect(x + w * 0.08, y + w * 0.08, w * 0.84, w * 0.84, "#0e1016", r=2 * s),
                rect(x + w * 0.08, y + w * 0.8, w * 0.84, w * 0.12, "#23262e")]
    else:
        out += [rect(x, y, w, w, "#6a7386", r=3 * s, stroke="#3a4254", sw=1.5 * s),
                rect(x + w * 0.2, y + w * 0.2, w * 0.6, w * 0.6, "none", r=2 * s,
                     stroke="#4a5264", sw=s)]
        for sx, sy in screws:
            out += screw(x + sx * w, y + sy * w, max(1.6, w * 0.05), 30)
    return out


def hs16():
    syms = {}
    X, Y, W = 474, 262, 42
    syms[P + "m16"] = hotspot(16, ["a1", "a2", "a3"], {
        "a1": [D(wall_panel(X, Y, W, 1))],
        "a3": [D(wall_panel(X, Y, W, 1, open_=True)), picture_of(13, X + W / 2, Y + W / 2,
                                                                  0.45)]})
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    px, py, pw = 200, 90, 300
    ch = [backdrop(R, cool=True), D(wall_panel(px, py, pw, 6, open_=True))]
    ch += on(tl.span("a1"), D(wall_panel(px, py, pw, 6)), hit(px, py, pw, pw))
    a2, a3 = tl.f("a2"), tl.f("a3")
    step = 4
    plate = wall_panel(0, 0, pw, 6, screws=[])
    fall = a2 + 4 * step + 2
    ch += on([a2, tl.last("a2")], D(plate, x=px, y=py,
                                    keys=[key(fall, True, y=py, alpha=1),
                                          key(tl.last("a2"), y=py + 160, alpha=0)]))
    for i, (sx, sy) in enumerate(SCREWS):
        turning = []
        for j in range(step):
            turning.append(screw(px + sx * pw, py + sy * pw, 15, 30 + j * 45))
        ch += frames_each(a2 + i * step, turning)
    # screws not yet reached stay in place
    for i, (sx, sy) in enumerate(SCREWS):
        if i:
            ch += on([a2, a2 + i * step - 1], D(screw(px + sx * pw, py + sy * pw, 15, 30)))
    tip_keys = [key(a2, True, alpha=0, x=px + SCREWS[0][0] * pw + 30,
                    y=py + SCREWS[0][1] * pw - 30)]
    for i, (sx, sy) in enumerate(SCREWS):
        tip_keys.append(key(a2 + 1 + i * step, True, alpha=1, x=px + sx * pw + 30,
                            y=py + sy * pw - 30))
    tip_keys.append(key(fall, alpha=0))
    ch += on([a2, fall], item_at(8, 0, 0, 2.0, keys=tip_keys))
    ch += on([a3, a3], world(13, px + pw / 2, py + pw / 2, 2.2))
    syms[P + "m16_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 17: the great telescope


def telescope(s, eyepiece=False):
    """The telescope in the room: pier, mount and the tube from its lower end at (322, 262) up
    toward the slit in the dome."""
    x0, y0, x1, y1 = 322, 262, 470, 138
    out = [rect(352, 268, 44, 68, "#4a4e5a", stroke="#2a2e38", sw=1.5),
           rect(344, 262, 60, 10, "#5a5e6a", r=2, stroke="#2a2e38", sw=1),
           rect(340, 330, 68, 8, "#3a3e48", r=2),
           circ(374, 232, 12, IRON, stroke=IRON_DK, sw=1.5),
           rect(370, 232, 8, 32, IRON)]
    out.append(poly(thick(x0, y0, x1, y1, 22), "#d9dce4", stroke="#7a808e", sw=1.5))
    out.append(poly(thick(x0 + 8, y0 - 7, x1, y1, 6), "#ffffff", op=0.35))
    for t in (0.12, 0.5, 0.9):
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out.append(poly(thick(cx - 3, cy + 2.5, cx + 3, cy - 2.5, 26), BRASS, stroke=BRASS_LO,
                        sw=1))
    out.append(poly(thick(x1 - 4, y1 + 3.4, x1 + 6, y1 - 5, 26), "#2a2e38"))
    # the lower end: the holder, empty or with its eyepiece
    out.append(poly(thick(x0 - 10, y0 + 8, x0 + 2, y0 - 2, 14), BRASS, stroke=BRASS_LO, sw=1))
    if eyepiece:
        out.append(poly(thick(x0 - 24, y0 + 20, x0 - 8, y0 + 6, 10), BRASS_HI, stroke=BRASS_LO,
                        sw=1))
        out.append(circ(x0 - 24, y0 + 20, 4, "#9fd0e6"))
    else:
        out.append(circ(x0 - 10, y0 + 8, 4, "#1a1c22"))
    return out


# the sky through the telescope: left to right (the sky dials' frames 4, 2, 1, 3)
VIEW = ["Square", "Cross", "Triangle", "W"]


def telescope_end():
    """The close-up of the lower end of the tube, the empty holder at (360, 300)."""
    out = [rect(500, 250, 110, 190, "#4a4e5a", stroke="#2a2e38", sw=3),
           rect(480, 236, 150, 24, "#5a5e6a", r=4, stroke="#2a2e38", sw=2),
           rect(544, 170, 22, 70, IRON),
           poly(thick(360, 300, 630, 108, 150), "#d9dce4", stroke="#7a808e", sw=3),
           poly(thick(626, 111, 642, 100, 160), "#5a5e6a", stroke="#2a2e38", sw=2),
           poly(thick(400, 250, 610, 100, 30), "#ffffff", op=0.35),
           poly(thick(430, 250, 470, 222, 160), BRASS, stroke=BRASS_LO, sw=3),
           circ(560, 180, 26, IRON, stroke=IRON_DK, sw=3), circ(560, 180, 10, IRON_HI),
           poly(thick(330, 320, 380, 286, 96), BRASS, stroke=BRASS_LO, sw=3),
           ell(330, 322, 34, 30, "#101218", stroke=BRASS_LO, sw=3)]
    return out


def hs17():
    syms = {}
    # Tapped on its pier and lower tube (the end its close-up shows), clear of the hoist, the
    # wall panel and the shutter above.
    body = tap_shape(306, 140, 158, 198)
    syms[P + "m17"] = hotspot(17, ["a1", "a2", "a3"], {
        "a1": [D(telescope(1), mouse=False), body],
        "a3": [D(telescope(1, eyepiece=True), mouse=False), body]})
    tl = Timeline([("a1", 1), ("a2", 18), ("a3", 1)])
    ch = []
    ch += on([1, tl.last("a2")], backdrop(R, cool=True), D(telescope_end()))
    ch.append(hit(270, 260, 130, 120, frames=tl.span("a1")))
    a2, a3 = tl.f("a2"), tl.f("a3")
    eye = [poly(thick(0, 0, -70, 50, 60), BRASS_HI, stroke=BRASS_LO, sw=3),
           poly(thick(-64, 46, -100, 72, 70), BRASS, stroke=BRASS_LO, sw=3),
           ell(-100, 72, 22, 24, "#9fd0e6", stroke="#5f90a8", sw=2)]
    ch += on([a2, tl.last("a2")], D(eye, x=330, y=322,
                                    keys=[key(a2, True, x=210, y=410, alpha=0),
                                          key(a2 + 4, True, alpha=1),
                                          key(tl.last("a2") - 4, x=330, y=322)]))
    # the view: a round field of night sky with the four constellations in a row
    vr = 186
    view = [rect(0, 0, 800, 480, "#05070b"),
            circ(350, 240, vr + 10, "#2a2e38"),
            circ(350, 240, vr, grad=rad([[0, SKY_HI], [100, SKY_LO]]))]
    for i in range(36):
        sx = 350 + ((i * 71) % 340) - 170
        sy = 240 + ((i * 43) % 320) - 160
        if math.hypot(sx - 350, sy - 240) < vr - 8:
            view.append(circ(sx, sy, 0.8 + (i % 3) * 0.4, STAR, op=0.5))
    for i, name in enumerate(VIEW):
        # spaced to stand wholly inside the round field, the outer two clear of its rim
        view += constellation(name, 224 + i * 84, 240 + (16 if i % 2 else -16), 33)
    view.append(circ(350, 240, vr, grad=rad([[70, "#05070b", 0], [100, "#05070b", 0.7]])))
    ch += on([a3, a3], D(view))
    syms[P + "m17_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 18: lantern on a high hook


def hook(x, y, s):
    return [rect(x - 16 * s, y - 4 * s, 20 * s, 5 * s, IRON, r=s),
            path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s" % (x, y, x, y + 8 * s, x, y + 14 * s,
                                                        x + 6 * s, y + 14 * s, x + 7 * s,
                                                        y + 9 * s), None, stroke=IRON,
                 sw=2.2 * s)]


def hs18():
    syms = {}
    # high under the dome, on a hook of its rib (the pole reaches it), left of the hoist
    hx, hy = 233, 64
    syms[P + "m18"] = hotspot(18, ["a1", "a2", "a3"], {
        "a1": [D(hook(hx, hy, 1) + lantern(hx + 2, hy + 44, 0.7))],
        "a3": [D(hook(hx, hy, 1)), picture_of(14, hx + 12, 318, 0.5)]})
    tl = Timeline([("a1", 1), ("a2", 30), ("a3", 1)])
    HX, HY, S_ = 380, 82, 2.6
    ch = [backdrop(R, floor_top=384, cool=True),
          D([path("M0,%s Q400,%s 800,%s L800,0 L0,0 Z" % (HY - 6, HY + 10, HY - 6), "#1f2638"),
             path("M0,%s Q400,%s 800,%s" % (HY - 6, HY + 10, HY - 6), None, stroke=BRASS_LO,
                  sw=6)]),
          D(hook(HX, HY, S_))]
    lant = lantern(0, 0, 2.2)
    ch += on(tl.span("a1"), D(lant, x=HX + 4, y=HY + 94), hit(HX - 60, HY + 20, 130, 150))
    a2, a3 = tl.f("a2"), tl.f("a3")
    lift, low = a2 + 12, tl.last("a2")
    pole = [poly(thick(0, 0, -300, 300, 16), WOOD_HI, stroke=WOOD_LO, sw=2),
            poly(thick(0, 0, 20, -20, 20), BRASS, stroke=BRASS_LO, sw=2),
            path("M20,-20 L34,-40 C42,-54 24,-60 18,-46", None, stroke=BRASS, sw=9)]
    ch += on([a2, low], D(pole, x=HX - 30, y=HY + 80,
                          keys=[key(a2, True, x=HX - 200, y=HY + 300, alpha=0),
                                key(a2 + 3, True, alpha=1),
                                key(a2 + 9, True, x=HX - 30, y=HY + 60),
                                key(lift, True, x=HX - 30, y=HY + 40),
                                key(low, x=HX - 30, y=HY + 200)]),
             D(lant, x=HX + 4, y=HY + 94, keys=[key(a2 + 9, True, y=HY + 94),
                                               key(lift, True, y=HY + 74),
                                               key(low, y=HY + 234)]))
    ch += on([a3, a3], world(14, HX + 4, HY + 234, 2.2))
    syms[P + "m18_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 19: the door out


def door_frame(x, y, w, h, s):
    return [rect(x - 8 * s, y - 8 * s, w + 16 * s, h + 8 * s, "#4a4e5a", r=4 * s),
            path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
                x - 8 * s, y + w * 0.2, x - 8 * s, y + w * 0.2, w / 2 + 8 * s, w * 0.3,
                x + w + 8 * s, y + w * 0.2, x + w + 8 * s, y + w * 0.2), "#4a4e5a")]


def door_leaf(w, h, s, keyhole_at=True):
    """The iron-bound oak door drawn from its hinge side at x = 0."""
    out = [rect(0, 0, w, h, "#5a3a22", stroke="#2e1c10", sw=1.5 * s)]
    for i in range(1, 4):
        out.append(line(w * i / 4.0, 0, w * i / 4.0, h, "#3e2616", max(0.8, s)))
    for by in (0.14, 0.5, 0.86):
        out.append(rect(0, h * by - 4 * s, w, 8 * s, IRON, stroke=IRON_DK, sw=0.6 * s))
        for bx in (0.1, 0.35, 0.6, 0.85):
            out.append(circ(w * bx, h * by, 1.6 * s, IRON_HI))
    out.append(rect(w * 0.72, h * 0.42, w * 0.2, h * 0.16, IRON, r=2 * s, stroke=IRON_DK,
                    sw=0.8 * s))
    if keyhole_at:
        out.append(circ(w * 0.82, h * 0.47, 2.2 * s, "#0b0c10"))
        out.append(rect(w * 0.82 - 1 * s, h * 0.47, 2 * s, 5 * s, "#0b0c10"))
    out.append(circ(w * 0.8, h * 0.62, 3 * s, IRON_HI, stroke=IRON_DK, sw=0.6 * s))
    return out


def hillside(x, y, w, h):
    out = night_sky(x, y, w, h, seed=5, stars=14, moon=(x + w * 0.7, y + h * 0.2, 7))
    out += [path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (x, y + h * 0.7, x + w * 0.5,
                                                          y + h * 0.55, x + w, y + h * 0.68,
                                                          x + w, y + h, x, y + h), "#1f3a2e"),
            poly([(x + w * 0.4, y + h), (x + w * 0.6, y + h), (x + w * 0.52, y + h * 0.66)],
                 "#3a4a3a")]
    return out


DX, DY, DW, DH = 532, 150, 74, 186


def door_clip():
    tl = Timeline([("a1", 1), ("a2", 18), ("a3", 1), ("a4", 1)])
    leaf = door_leaf(DW, DH, 1)
    ch = [D(hillside(DX, DY, DW, DH))]
    ch += on([1, tl.last("a2")], D(leaf, x=DX, y=DY,
                                   keys=[key(tl.f("a2"), True, scaleX=1),
                                         key(tl.last("a2"), scaleX=0.1)]))
    ch += on([tl.f("a3"), tl.f("a4")], D(leaf, x=DX, y=DY, sx=0.1))
    return {"frames": tl.total, "labels": tl.labels(), "children": ch}


def hs19():
    syms = {}
    frame_ = door_frame(DX, DY, DW, DH, 1)
    syms[P + "m19.Door"] = door_clip()
    # The door takes taps on its leaf; its stone frame lets them through to the wall panel.
    syms[P + "m19_2"] = {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": [
        D(frame_, mouse=False), tap_shape(DX + 2, DY - 8, DW - 2, DH + 2),
        D(move(door_leaf(DW, DH, 1), DX, DY), frame=1),
        S(P + "m19.Door", name="door", frame=2)]}
    syms[P + "m19"] = hotspot(19, ["a1", "a2"], {"a1": [S(P + "m19_2", name="m19_2")]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    lx, ly, lw, lh = 190, 50, 300, 380
    ch = [backdrop(R, floor_top=430, cool=True),
          D([rect(lx - 22, ly - 20, lw + 44, lh + 30, "#4a4e5a", r=8)]),
          D(move(door_leaf(lw, lh, 4, keyhole_at=False), lx, ly))]
    kx, ky = lx + lw * 0.82, ly + lh * 0.47
    plate = [rect(kx - 40, ky - 34, 80, 84, IRON, r=8, stroke=IRON_DK, sw=3),
             circ(kx, ky - 4, 9, "#0b0c10"), rect(kx - 4, ky - 4, 8, 24, "#0b0c10")]
    ch.append(D(plate))
    ch.append(hit(kx - 60, ky - 60, 120, 130, frames=tl.span("a1")))
    a2, a3 = tl.f("a2"), tl.f("a3")
    turn = a2 + 10
    bolts = [rect(0, 0, 70, 16, IRON_HI, r=4, stroke=IRON_DK, sw=2)]
    for by in (0.14, 0.86):
        ch += on([a2, a3], D(bolts, x=lx + lw - 30, y=ly + lh * by - 8,
                             keys=[key(turn, True, x=lx + lw - 30),
                                   key(tl.last("a2"), x=lx + lw - 100)]))
    ch += on([a2, a3], item_at(20, kx + 34, ky + 4, 1.8,
                               keys=[key(a2, True, alpha=0, x=kx + 90),
                                     key(a2 + 5, True, alpha=1, x=kx + 34),
                                     key(a2 + 7, True, scaleX=1.8),
                                     key(turn, scaleX=0.4)]))
    syms[P + "m19_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {P + "Room3": room()}
    for f in (hs26, hs12, hs13, hs14, hs15, hs16, hs17, hs18, hs19):
        out.update(f())
    return out
