"""Room "a1", the study: hotspots 1 to 6 and their close-ups."""
import math

from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, rotate, star_pts, text, thick)
from level2_common import (BRASS, BRASS_HI, BRASS_LO, DIAL_CONSTELLATIONS, INK, IRON, IRON_DK,
                           IRON_HI, P, PAPER, PAPER_LO, ROOM, STAR, WARM, WOOD,
                           WOOD_DK, WOOD_HI, WOOD_LO, brass_plate, backdrop, constellation,
                           frames_each, hotspot, item_at, keyhole, light, moon, night_sky,
                           on, picture_of, room_backdrop, symbol, world)
from level2_items import perforated_disc

R = 1
C = ROOM[R]


# ------------------------------------------------------------------ the room


def arched_window(x, y, w, h, seed=3):
    """A tall window with a round top, the night sky in it: a dim sky with faint stars and a
    pale moon behind heavy glazing bars, part of the wall rather than a picture to look into."""
    r = w / 2.0
    shape = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z"
    out = [path(shape % (x - 8, y + h + 4, x - 8, y + r, r + 8, r + 8, x + w + 8, y + r,
                         x + w + 8, y + h + 4), WOOD_DK),
           path(shape % (x, y + h, x, y + r, r, r, x + w, y + r, x + w, y + h),
                grad=lin([[0, "#0a1026"], [100, "#152146"]]))]
    for i in range(18):
        sx = x + 6 + ((i * 37 + seed * 11) % 97) / 97.0 * (w - 12)
        sy = y + 6 + ((i * 53 + seed * 29) % 89) / 89.0 * (h - 12)
        if sy < y + r and math.hypot(sx - (x + r), sy - (y + r)) > r - 6:
            continue
        out.append(circ(sx, sy, 0.8 + (i % 2) * 0.3, STAR, op=0.25 + (i % 3) * 0.05))
    mx, my, mr = x + w * 0.68, y + r * 0.9, 7
    out += [circ(mx, my, mr, "#8f95a8", op=0.7), circ(mx + mr * 0.45, my - mr * 0.2, mr * 0.85,
                                                      "#0d1532")]
    out += [path("M%s,%s A%s,%s 0 0 1 %s,%s" % (x, y + r, r, r, x + w, y + r), None,
                 stroke=WOOD_HI, sw=3),
            line(x + w / 2, y, x + w / 2, y + h, WOOD_LO, 4),
            line(x, y + h * 0.55, x + w, y + h * 0.55, WOOD_LO, 4),
            line(x, y + r, x + w, y + r, WOOD_LO, 3),
            rect(x - 12, y + h, w + 24, 10, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.5)]
    return out


def room():
    out = room_backdrop(R)
    out += arched_window(372, 62, 96, 150)
    # the shelf of the map tube, with a row of books
    out += [rect(84, 150, 132, 8, WOOD_HI, r=2, stroke=WOOD_LO, sw=1.5),
            poly([(96, 158), (104, 158), (96, 176)], WOOD_LO),
            poly([(190, 158), (198, 158), (198, 176)], WOOD_LO)]
    for bx, w, h, col in ((186, 8, 28, "#7a3a32"), (195, 9, 32, "#2f5a6a"),
                          (205, 7, 26, "#6a5a2a")):
        out.append(rect(bx, 150 - h, w, h, col, r=1, stroke="#1b1410", sw=0.8))
    # rug and a warm lamp glow
    out.append(ell(330, 392, 210, 34, "#4a2430", op=0.8))
    out.append(ell(330, 392, 190, 26, "none", stroke="#b8862e", sw=1.5, op=0.6))
    out.append(light(300, 220, 260, 200, WARM, 0.10))
    out += desk_top(*DESK)
    return {"draw": out, "children": [S(P + "m%d" % n, name="m%d" % n) for n in range(1, 7)]}


# ------------------------------------------------------------------ 1: writing desk


def desk(x, y, w, h, s, open_=0.0):
    """The desk from its top left (x, y), w wide and h high; `open_` is how far its drawer is
    pulled out (0 to 1) as the room shows it."""
    out = [rect(x + w * 0.04, y + h * 0.2, w * 0.08, h * 0.8, WOOD_LO),
           rect(x + w * 0.88, y + h * 0.2, w * 0.08, h * 0.8, WOOD_LO),
           rect(x, y + h * 0.06, w, h * 0.34, WOOD, stroke=WOOD_LO, sw=1.5 * s),
           rect(x - w * 0.03, y, w * 1.06, h * 0.08, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s)]
    dx, dw = x + w * 0.3, w * 0.4
    dy, dh = y + h * 0.12, h * 0.22
    if open_:
        depth = h * 0.18 * open_
        out.append(rect(dx, dy, dw, dh, "#1a120c"))
        out.append(rect(dx - w * 0.02, dy + depth, dw + w * 0.04, dh, WOOD_HI, r=2 * s,
                        stroke=WOOD_LO, sw=s))
        out.append(circ(dx + dw / 2, dy + depth + dh / 2, 2.5 * s, BRASS))
    else:
        out.append(rect(dx, dy, dw, dh, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s))
        out += keyhole(dx + dw / 2, dy + dh / 2 - 1 * s, 0.6 * s)
    return out


def desk_top(x, y, w, h):
    """A candle and two books on the desk at x, y (w x h): part of the room, not of the desk's
    hotspot, whose close-up shows the drawer."""
    return [rect(x + w * 0.08, y - h * 0.1, w * 0.22, h * 0.1, "#2f5a6a", r=1, stroke="#1b1410",
                 sw=0.8),
            rect(x + w * 0.1, y - h * 0.18, w * 0.18, h * 0.08, "#7a3a32", r=1, stroke="#1b1410",
                 sw=0.8),
            # a short candle in a plain holder, its small flame without a halo: desk furniture
            rect(x + w * 0.76, y - h * 0.03, w * 0.1, h * 0.03, WOOD_LO, r=1),
            rect(x + w * 0.785, y - h * 0.16, w * 0.05, h * 0.13, PAPER_LO, r=1, op=0.8),
            ell(x + w * 0.81, y - h * 0.19, w * 0.012, h * 0.03, "#b88a4a", op=0.8)]


DESK = (356, 246, 134, 90)


def hs1():
    syms = {}
    X, Y, W, H = DESK
    syms[P + "m1"] = hotspot(1, ["a1", "a2", "a3"], {
        "a1": [D(desk(X, Y, W, H, 1))],
        "a3": [D(desk(X, Y, W, H, 1, open_=1)), picture_of(1, X + W / 2, Y + 17, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    # the desk front seen close: top edge, body, drawer
    body = [rect(60, 60, 580, 34, WOOD_HI, r=6, stroke=WOOD_LO, sw=3),
            rect(80, 94, 540, 340, WOOD, stroke=WOOD_LO, sw=3),
            rect(80, 94, 540, 16, "#05070b", op=0.25)]
    cavity = [rect(170, 130, 360, 150, "#140d08")]
    for cx_ in (120, 580):
        body += [circ(cx_, 160, 22, WOOD_HI, stroke=WOOD_LO, sw=2),
                 poly(star_pts(cx_, 160, 14, 6, 8), WOOD_LO, op=0.7)]
    # below the drawer a fixed carved panel (no handle: nothing there opens)
    body += [rect(120, 310, 460, 90, "none", r=6, stroke=WOOD_LO, sw=2, op=0.6),
             rect(134, 322, 432, 66, "none", r=4, stroke=WOOD_LO, sw=1.5, op=0.45),
             poly(star_pts(350, 355, 20, 8, 8), WOOD_LO, op=0.6)]
    front = [rect(170, 130, 360, 150, WOOD_HI, r=8, stroke=WOOD_LO, sw=3),
             rect(184, 144, 332, 122, "none", r=6, stroke=WOOD_LO, sw=2, op=0.6),
             rect(180, 136, 12, 12, BRASS, r=2), rect(508, 136, 12, 12, BRASS, r=2),
             rect(180, 262, 12, 12, BRASS, r=2), rect(508, 262, 12, 12, BRASS, r=2)]
    front_hole = front + keyhole(350, 202, 2.6)
    inside = [rect(0, 0, 360, 120, "#2a1c12"), rect(0, 0, 360, 14, "#140d08"),
              rect(0, 0, 14, 120, "#3a2818"), rect(346, 0, 14, 120, "#3a2818")]
    ch = [backdrop(R, floor_top=440), D(body), D(cavity)]
    ch += on(tl.span("a1"), D(front_hole), hit(280, 150, 140, 120))
    a2, a3 = tl.f("a2"), tl.f("a3")
    turn = a2 + 8
    # the silver key goes in and turns, then the drawer comes out toward us
    ch += on([a2, tl.last("a2")], D(front_hole, keys=[key(turn, True, y=0),
                                                     key(tl.last("a2"), y=120)]),
             D(inside, x=170, y=130, keys=[key(a2, scaleY=0.01), key(turn, True, scaleY=0.01),
                                           key(tl.last("a2"), scaleY=1)]))
    ch += on([a2, turn + 2], item_at(18, 372, 206, 1.6,
                                     keys=[key(a2, True, alpha=0, x=420), key(a2 + 4, True, alpha=1,
                                                                              x=372),
                                           key(a2 + 6, True, scaleX=1.6), key(turn, scaleX=0.3)]))
    ch += on([a3, a3], D(inside, x=170, y=130), D(move(front, 0, 120)),
             D([circ(350, 322, 10, BRASS, stroke=BRASS_LO, sw=2)]),
             world(1, 350, 190, 1.6))
    syms[P + "m1_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 2: star plaque

# the plaque's twelve symbol-and-number pairs, clockwise from the top; the disc's four windows
# stand over 0 (top), 3 (right), 6 (bottom) and 9 (left)
PLAQUE = [("sun", 1), ("moon", 3), ("comet", 2), ("star", 2), ("sun", 6), ("star", 5),
          ("moon", 4), ("comet", 1), ("sun", 3), ("comet", 5), ("star", 6), ("moon", 2)]
SHOWN = (0, 3, 6, 9)


def pair(kind, num, cx, cy, s):
    return symbol(kind, cx, cy - 11 * s, 12 * s) + [
        text(str(num), cx - 15 * s, cy + 3 * s, 30 * s, 26 * s, 24 * s, INK, bold=True)]


def plaque(cx, cy, r, pairs=True):
    s = r / 165.0
    out = [circ(cx, cy + 4 * s, r, "#05070b", op=0.3),
           circ(cx, cy, r, BRASS, stroke=BRASS_LO, sw=max(1, 4 * s)),
           circ(cx, cy, r * 0.93, "none", stroke=BRASS_HI, sw=max(0.8, 2 * s), op=0.7),
           circ(cx, cy, r * 0.42, "#c48f36", stroke=BRASS_LO, sw=max(0.8, 2 * s)),
           poly(star_pts(cx, cy, r * 0.3, r * 0.12, 8, -90), BRASS_HI, op=0.8)]
    if pairs:
        for i, (kind, num) in enumerate(PLAQUE):
            a = math.radians(-90 + i * 30)
            out += pair(kind, num, cx + r * 0.68 * math.cos(a), cy + r * 0.68 * math.sin(a), s)
    return out


def disc_over(cx, cy, r, angle=0.0, show=False):
    """The perforated disc laid over the plaque, turned by `angle` degrees; with `show`, the
    plaque's pairs show through its four windows."""
    out = [circ(cx, cy, r, "#b5832e", stroke=BRASS_LO, sw=3),
           circ(cx, cy, r * 0.93, "none", stroke=BRASS_HI, sw=1.5, op=0.6)]
    s = r / 165.0
    for w, idx in enumerate(SHOWN):
        a = math.radians(-90 + w * 90 + angle)
        hx, hy = cx + r * 0.68 * math.cos(a), cy + r * 0.68 * math.sin(a)
        if show:
            out.append(circ(hx, hy, r * 0.2, BRASS, stroke=BRASS_LO, sw=2))
            kind, num = PLAQUE[idx]
            out += pair(kind, num, hx, hy, s)
        else:
            out.append(circ(hx, hy, r * 0.2, "#2a1c0c", stroke=BRASS_LO, sw=2))
    out.append(circ(cx, cy, r * 0.14, BRASS_LO))
    out.append(poly(star_pts(cx, cy, r * 0.1, r * 0.04, 4, angle), BRASS_HI))
    return out


def hs2():
    syms = {}
    cx, cy, r = 280, 128, 30
    syms[P + "m2"] = hotspot(2, ["a1", "a2", "a3"], {
        "a1": [D(plaque(cx, cy, r, pairs=False) + [
            circ(cx + r * 0.68 * math.cos(math.radians(a)), cy + r * 0.68 * math.sin(
                math.radians(a)), 2, INK) for a in range(-90, 270, 30)])],
        "a3": [D(disc_over(cx, cy, r, show=False))]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    PX, PY, PR = 350, 236, 165
    ch = [backdrop(R), D(plaque(PX, PY, PR))]
    ch.append(hit(PX - 130, PY - 130, 260, 260, frames=tl.span("a1")))
    a2, a3 = tl.f("a2"), tl.f("a3")
    ch += on([a2, a2 + 11], D(disc_over(0, 0, PR, angle=40), x=PX, y=PY,
                              keys=[key(a2, True, y=PY - 380, alpha=0.3),
                                    key(a2 + 11, y=PY, alpha=1)]))
    turning = []
    for i in range(12):
        turning.append(disc_over(PX, PY, PR, angle=40 - 40 * (i + 1) / 12.0))
    ch += frames_each(a2 + 12, turning)
    ch += on([a3, a3], D(disc_over(PX, PY, PR, show=True)))
    syms[P + "m2_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 3: celestial globe


def globe(cx, cy, r, s):
    out = [circ(cx, cy, r, "#1f3a6a", stroke="#142648", sw=1.5 * s)]
    # a few constellations and the ecliptic on the globe
    out.append(ell(cx, cy, r, r * 0.32, "none", stroke="#c9a45a", sw=1.2 * s, op=0.8))
    out.append(ell(cx, cy, r * 0.45, r, "none", stroke="#34508a", sw=1 * s))
    for (dx, dy) in ((-0.45, -0.4), (0.3, -0.5), (0.5, 0.25), (-0.2, 0.45), (0.05, -0.05)):
        out.append(poly(star_pts(cx + dx * r, cy + dy * r, r * 0.08, r * 0.03, 4, 0), "#f6e08a"))
    out.append(line(cx - r * 0.45, cy - r * 0.4, cx + r * 0.05, cy - r * 0.05, "#f6e08a",
                    0.8 * s, op=0.6))
    # meridian ring and axis
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (cx - r * 1.12, cy, r * 1.12, r * 1.12,
                                                   cx + r * 1.12, cy), None, stroke=BRASS,
                    sw=4 * s))
    out.append(circ(cx, cy - r * 1.12, 3 * s, BRASS))
    return out


def globe_stand(x, y, w, h, s, wheels=(1, 1, 1), open_=False, show_wheels=True):
    """Globe on a stand over a cabinet base: the base from (x, y) w by h; the globe above it."""
    gx, gr = x + w / 2, w * 0.42
    gy = y - gr * 1.35
    out = [rect(gx - 3 * s, gy + gr, 6 * s, y - gy - gr, BRASS_LO)]
    out += globe(gx, gy, gr, s)
    out += [rect(x - 4 * s, y - 6 * s, w + 8 * s, 8 * s, WOOD_HI, r=2 * s, stroke=WOOD_LO, sw=s),
            rect(x, y, w, h, WOOD, stroke=WOOD_LO, sw=1.5 * s)]
    if open_:
        out.append(rect(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, "#1a120c"))
        out.append(rect(x + w * 0.1, y + h * 0.9, w * 0.8, h * 0.1, WOOD_HI, stroke=WOOD_LO,
                        sw=s))
    else:
        out.append(rect(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, WOOD_HI, r=2 * s,
                        stroke=WOOD_LO, sw=s))
        if show_wheels:
            out += brass_plate(x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.3, 3 * s)
            for i, d in enumerate(wheels):
                wx = x + w * (0.28 + i * 0.17)
                out.append(rect(wx - w * 0.06, y + h * 0.35, w * 0.12, h * 0.2, PAPER, r=s))
                if s >= 2:
                    out.append(text(str(d), wx - w * 0.06, y + h * 0.35, w * 0.12, h * 0.2,
                                    h * 0.15, INK, bold=True))
    return out


def number_wheel(digits, w=90, h=120, face=PAPER):
    frames = []
    for f, d in enumerate(digits, 1):
        frames.append(D([rect(-w / 2, -h / 2, w, h, face, r=12, stroke=BRASS_LO, sw=3),
                         rect(-w / 2 + 6, -h / 2 + 6, w - 12, 18, "#ffffff", r=8, op=0.35),
                         line(-w / 2 + 8, -h / 2 + 30, w / 2 - 8, -h / 2 + 30, PAPER_LO, 2),
                         line(-w / 2 + 8, h / 2 - 30, w / 2 - 8, h / 2 - 30, PAPER_LO, 2),
                         text(str(d), -w / 2, -h / 2 + 28, w, h - 56, 54, INK, bold=True)],
                        frame=f))
    return {"frames": len(digits), "children": frames}


def hs3():
    syms = {}
    X, Y, W, H = 512, 252, 80, 84
    syms[P + "m3"] = hotspot(3, ["a1", "a2", "a3"], {
        "a1": [D(globe_stand(X, Y, W, H, 1))],
        "a3": [D(globe_stand(X, Y, W, H, 1, open_=True)), picture_of(2, X + W / 2, Y + H / 2,
                                                                      0.35)]})
    syms[P + "m3.Wheel"] = number_wheel(range(1, 10))
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    bx, by, bw, bh = 250, 275, 200, 130
    ch = [backdrop(R, floor_top=400)]
    ch += on(tl.span("a1"), D(globe_stand(bx, by, bw, bh, 3)),
             click(bx + bw * 0.18, by + bh * 0.25, bw * 0.64, bh * 0.4))
    face = [rect(0, 0, 800, 480, "#0e1a1c", op=0.6)] + brass_plate(140, 110, 420, 240, 26) + [
        text("THE GLOBE", 140, 128, 420, 30, 22, "#5a3d14", bold=True)]
    for x in (220, 350, 480):
        face.append(rect(x - 52, 172, 104, 136, "#7a5a20", r=16))
    ch += on(tl.span("a2"), D(face))
    for i, x in enumerate((220, 350, 480)):
        ch += on(tl.span("a2"), S(P + "m3.Wheel", name="c%d" % (i + 1), x=x, y=240))
    a3, a4 = tl.f("a3"), tl.f("a4")
    base = globe_stand(bx, by, bw, bh, 3, open_=True)
    door = [rect(0, -bh * 0.8, bw * 0.8, bh * 0.8, WOOD_HI, r=6, stroke=WOOD_LO, sw=3)] + \
        move(brass_plate(bw * 0.1, -bh * 0.6, bw * 0.6, bh * 0.3, 9), 0, 0)
    for i, d in enumerate((8, 2, 5)):
        wx = bw * (0.18 + i * 0.17)
        door.append(rect(wx - bw * 0.06, -bh * 0.55, bw * 0.12, bh * 0.2, PAPER, r=3))
        door.append(text(str(d), wx - bw * 0.06, -bh * 0.55, bw * 0.12, bh * 0.2, 22, INK,
                         bold=True))
    ch += on([a3, a4], D(base[:-1]))
    ch += on([a3, tl.last("a3")], D(door, x=bx + bw * 0.1, y=by + bh * 0.9,
                                    keys=[key(a3 + 4, True, scaleY=1),
                                          key(tl.last("a3"), scaleY=0.1)]))
    ch += on([a4, a4], D(base[-1:]), world(2, bx + bw / 2, by + bh * 0.5, 1.4))
    syms[P + "m3_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 4: fireplace


def fireplace(x, y, w, h, s, glint=True):
    stone, stone_lo = "#5a5660", "#3e3a44"
    out = [rect(x, y, w, h, stone, stroke=stone_lo, sw=1.5 * s),
           rect(x - w * 0.06, y - h * 0.08, w * 1.12, h * 0.09, WOOD_HI, r=2 * s, stroke=WOOD_LO,
                sw=s)]
    for i in range(1, 4):
        out.append(line(x, y + h * i / 4.0, x + w * 0.16, y + h * i / 4.0, stone_lo, s))
        out.append(line(x + w * 0.84, y + h * i / 4.0, x + w, y + h * i / 4.0, stone_lo, s))
    ox, oy, ow, oh = x + w * 0.16, y + h * 0.22, w * 0.68, h * 0.78
    out += [path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
        ox, oy + oh, ox, oy + ow * 0.35, ow / 2, ow * 0.35, ox + ow, oy + ow * 0.35, ox + ow,
        oy + oh), "#120c0a"),
        ell(ox + ow / 2, oy + oh * 0.86, ow * 0.42, oh * 0.12, "#4a4448"),
        ell(ox + ow / 2, oy + oh * 0.84, ow * 0.3, oh * 0.07, "#6a6266")]
    if glint:
        # deep at the back of the hearth, half sunk in the ash and behind the grate's bars: seen,
        # but out of a hand's reach
        gx, gy = glint_at(ox, oy, ow, oh)
        out += [ell(gx, gy, 5 * s, 2.2 * s, BRASS_LO),
                ell(gx, gy + 1.6 * s, 9 * s, 2.6 * s, "#4a4448"),
                poly(star_pts(gx + 3 * s, gy - 3 * s, 4 * s, 1 * s, 4, 0), "#fff1c9", op=0.85)]
    for i in range(7):
        bx = ox + ow * (0.14 + i * 0.12)
        out.append(line(bx, oy + oh * 0.5, bx, oy + oh, IRON, 2.2 * s))
    out += [line(ox + ow * 0.08, oy + oh * 0.52, ox + ow * 0.92, oy + oh * 0.52, IRON, 2.5 * s),
            line(ox + ow * 0.08, oy + oh * 0.74, ox + ow * 0.92, oy + oh * 0.74, IRON, 2 * s)]
    out.append(rect(x - w * 0.04, y + h, w * 1.08, h * 0.05, stone_lo, r=s))
    return out


def glint_at(ox, oy, ow, oh):
    """Where the eyepiece glints in a fireplace whose opening is ox, oy, ow x oh."""
    return ox + ow * 0.56, oy + oh * 0.66


def hs4():
    syms = {}
    X, Y, W, H = 222, 218, 116, 112
    syms[P + "m4"] = hotspot(4, ["a1", "a2", "a3"], {
        "a1": [D(fireplace(X, Y, W, H, 1))],
        "a3": [D(fireplace(X, Y, W, H, 1, glint=False)), picture_of(3, X + W * 0.8, Y + H + 2,
                                                                     0.35)]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    fx, fy, fw, fh = 120, 88, 460, 300
    ch = [backdrop(R, floor_top=400)]
    ch += on(tl.span("a1"), D(fireplace(fx, fy, fw, fh, 3)), hit(210, 190, 280, 190))
    a2, a3 = tl.f("a2"), tl.f("a3")
    ox, oy, ow, oh = fx + fw * 0.16, fy + fh * 0.22, fw * 0.68, fh * 0.78
    gx, gy = glint_at(ox, oy, ow, oh)
    ch += on([a2, a3], D(fireplace(fx, fy, fw, fh, 3, glint=False)))
    down, up = a2 + 10, tl.last("a2")
    ch += on([a2, up], item_at(7, gx, gy - 46, 3.2,
                               keys=[key(a2, True, y=gy - 260, alpha=0),
                                     key(a2 + 3, True, alpha=1),
                                     key(down, True, y=gy - 46),
                                     key(up, y=gy - 240)]))
    ch += on([a2, up], item_at(3, gx, gy, 1.4,
                               keys=[key(a2, y=gy), key(down, True, y=gy),
                                     key(up, y=gy - 194)]))
    ch += on([a3, a3], world(3, 236, 392, 1.5))
    syms[P + "m4_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 5: map tube


def map_tube(x, y, w, h, s, sealed=True, chart_out=False):
    """The tube lying left to right from (x, y); its cap on the right end."""
    out = [rect(x, y, w, h, "#6a3a22", r=h / 2, stroke="#3a1e12", sw=1.5 * s),
           rect(x + h * 0.3, y + h * 0.14, w - h * 0.6, h * 0.16, "#8a5232", r=h * 0.08),
           rect(x + w * 0.3, y, w * 0.05, h, "#3a1e12", op=0.5),
           rect(x + w * 0.6, y, w * 0.05, h, "#3a1e12", op=0.5)]
    if sealed:
        out += [rect(x + w - h * 0.2, y - h * 0.08, h * 0.9, h * 1.16, "#4a2616", r=h * 0.3,
                     stroke="#2a140a", sw=s),
                circ(x + w - h * 0.1, y + h * 0.5, h * 0.32, "#c0392b", stroke="#7a1f16", sw=s),
                poly(star_pts(x + w - h * 0.1, y + h * 0.5, h * 0.18, h * 0.07, 5), "#e06a5a")]
    else:
        out.append(ell(x + w - h * 0.05, y + h * 0.5, h * 0.28, h * 0.5, "#1a0e08"))
        if chart_out:
            out.append(ell(x + w - h * 0.05, y + h * 0.5, h * 0.2, h * 0.34, "#2a3e78"))
    return out


def hs5():
    syms = {}
    X, Y, W, H = 94, 132, 74, 18
    syms[P + "m5"] = hotspot(5, ["a1", "a2", "a3"], {
        "a1": [D(map_tube(X, Y, W, H, 1))],
        "a3": [D(map_tube(X, Y, W, H, 1, sealed=False)), picture_of(4, X + W + 4, Y + 2, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    tx, ty, tw, th = 120, 190, 400, 86
    ch = [backdrop(R, table=300)]
    ch += on(tl.span("a1"), D(map_tube(tx, ty, tw, th, 4)), hit(470, 170, 130, 130))
    a2, a3 = tl.f("a2"), tl.f("a3")
    cut, cap_off = a2 + 10, a2 + 17
    ch += on([a2, tl.last("a2")], D(map_tube(tx, ty, tw, th, 4, sealed=False)))
    cap = [rect(-th * 0.2, -th * 0.58, th * 0.9, th * 1.16, "#4a2616", r=th * 0.3,
                stroke="#2a140a", sw=4)]
    seal = [circ(-th * 0.1, 0, th * 0.32, "#c0392b", stroke="#7a1f16", sw=4),
            poly(star_pts(-th * 0.1, 0, th * 0.18, th * 0.07, 5), "#e06a5a")]
    cx0, cy0 = tx + tw, ty + th / 2
    ch += on([a2, tl.last("a2")],
             D(cap, x=cx0, y=cy0, keys=[key(cut, True, x=cx0, y=cy0, alpha=1),
                                        key(cap_off, True, x=cx0 + 90, y=cy0 + 40),
                                        key(tl.last("a2"), x=cx0 + 110, y=cy0 + 70, alpha=0)]),
             D(seal, x=cx0, y=cy0, keys=[key(a2, True, alpha=1), key(cut, True, alpha=1,
                                                                     scaleX=1),
                                         key(cut + 3, x=cx0, alpha=0, scaleX=0.2)]),
             item_at(12, cx0 + 80, cy0 - 90, 2.2,
                     keys=[key(a2, True, alpha=0), key(a2 + 3, True, alpha=1, y=cy0 - 90),
                           key(cut, True, y=cy0 - 10, alpha=1), key(cut + 4, alpha=0)]),
             )
    ch += on([cap_off, tl.last("a2")],
             item_at(4, cx0 - 40, cy0, 3.4,
                     keys=[key(cap_off, True, x=cx0 - 60, alpha=0),
                           key(tl.last("a2"), x=cx0 + 40, alpha=1)]))
    ch += on([a3, a3], D(map_tube(tx, ty, tw, th, 4, sealed=False, chart_out=True)),
             world(4, 330, 360, 2.0))
    syms[P + "m5_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 6: chest with sky dials


def chest(x, y, w, h, s, open_=False, dials=True):
    out = [rect(x, y, w, h, "#5a3a24", r=4 * s, stroke=WOOD_DK, sw=1.5 * s),
           rect(x, y + h * 0.45, w, h * 0.08, BRASS_LO),
           rect(x + w * 0.08, y, w * 0.06, h, BRASS_LO, op=0.8),
           rect(x + w * 0.86, y, w * 0.06, h, BRASS_LO, op=0.8)]
    if open_:
        out += [rect(x, y - h * 0.42, w, h * 0.42, "#2a1a10", r=4 * s, stroke=WOOD_DK, sw=s),
                rect(x + w * 0.04, y - h * 0.04, w * 0.92, h * 0.1, "#140c08")]
    else:
        out += [path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
            x, y, x, y - h * 0.1, x + w * 0.2, y - h * 0.36, x + w * 0.8, y - h * 0.36, x + w,
            y - h * 0.1, x + w, y), "#6b4a2e", stroke=WOOD_DK, sw=1.5 * s)]
        if dials:
            for i in range(4):
                dx = x + w * (0.26 + i * 0.16)
                out.append(circ(dx, y + h * 0.2, w * 0.055, "#1b2a4a", stroke=BRASS, sw=1.2 * s))
                out += constellation(DIAL_CONSTELLATIONS[0], dx, y + h * 0.2, w * 0.03,
                                     star_r=max(0.8, w * 0.008))
    out.append(rect(x + w * 0.45, y + h * 0.38, w * 0.1, h * 0.2, BRASS, r=2 * s,
                    stroke=BRASS_LO, sw=s))
    return out


def sky_dial(r=54):
    frames = []
    for f, name in enumerate(DIAL_CONSTELLATIONS, 1):
        frames.append(D([circ(0, 0, r, "#16254a", stroke=BRASS, sw=6),
                         circ(0, 0, r - 8, "none", stroke=BRASS_LO, sw=2),
                         ell(-r * 0.3, -r * 0.45, r * 0.4, r * 0.18, "#ffffff", op=0.08)] +
                        constellation(name, 0, 0, r * 0.62), frame=f))
    return {"frames": len(DIAL_CONSTELLATIONS), "children": frames}


def hs6():
    syms = {}
    X, Y, W, H = 88, 286, 112, 50
    syms[P + "m6"] = hotspot(6, ["a1", "a2", "a3"], {
        "a1": [D(chest(X, Y, W, H, 1))],
        "a3": [D(chest(X, Y, W, H, 1, open_=True)), picture_of(5, X + W / 2, Y - 6, 0.35)]})
    syms[P + "m6.Dial"] = sky_dial()
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 22), ("a4", 1)])
    cx_, cy_, cw, chh = 150, 210, 400, 180
    ch = [backdrop(R, floor_top=400)]
    ch += on(tl.span("a1"), D(chest(cx_, cy_, cw, chh, 3.5)),
             click(cx_ + cw * 0.18, cy_ + chh * 0.05, cw * 0.64, chh * 0.3))
    face = [rect(0, 0, 800, 480, "#0e1a1c", op=0.6),
            rect(70, 110, 560, 250, "#5a3a24", r=26, stroke=WOOD_DK, sw=4),
            rect(84, 124, 532, 222, "none", r=20, stroke=BRASS_LO, sw=3),
            text("WHAT THE GREAT GLASS SEES", 70, 312, 560, 28, 18, "#f6c676", bold=True)]
    ch += on(tl.span("a2"), D(face))
    xs = (170, 290, 410, 530)
    for i, x in enumerate(xs):
        ch += on(tl.span("a2"), S(P + "m6.Dial", name="c%d" % (i + 1), x=x, y=220))
    a3, a4 = tl.f("a3"), tl.f("a4")
    ch += on([a3, a4], D(chest(cx_, cy_, cw, chh, 3.5, open_=True)))
    lid = [path("M0,0 L0,%s C%s,%s %s,%s %s,%s L%s,0 Z" % (
        -chh * 0.1, cw * 0.2, -chh * 0.36, cw * 0.8, -chh * 0.36, cw, -chh * 0.1, cw),
        "#6b4a2e", stroke=WOOD_DK, sw=4)]
    for i in range(4):
        dx = cw * (0.26 + i * 0.16)
        lid.append(circ(dx, chh * -0.02, cw * 0.04, "#1b2a4a", stroke=BRASS, sw=2))
    ch += on([a3, tl.last("a3")], D(lid, x=cx_, y=cy_,
                                    keys=[key(a3 + 3, True, y=cy_, scaleY=1),
                                          key(tl.last("a3"), y=cy_ - chh * 0.42, scaleY=0.15)]))
    ch += on([a4, a4], world(5, cx_ + cw / 2, cy_ - 20, 1.5))
    syms[P + "m6_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {P + "Room1": room()}
    for f in (hs1, hs2, hs3, hs4, hs5, hs6):
        out.update(f())
    return out
