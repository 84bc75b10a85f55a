"""Room "a4", the gondola platform: hotspots 16 to 19, the spare gondola with its control post
and its doors (the exit door)."""

from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move, path,
                    poly, rad, rect, text, thick)
from level3_common import (INK, NIGHT, NIGHT_HI, RED, RED_LO, SNOW, SNOW_LO, STEEL, STEEL_DK,
                           STEEL_LO, WARM, closeup_bg, hotspot, keep, lamp_glow, picture_of,
                           room_backdrop, room_child, swing, trail_mark, world)

R = 4
GREEN_LO = "#1c6634"

GONDOLA = (430, 150, 150, 150)     # the cabin: x, y, w, h
POST = (384, 220, 34, 120)         # the control post beside it


def bg(**k):
    return closeup_bg(R, **k)


# ------------------------------------------------------------------ the room


def room():
    out = room_backdrop(R)
    # the wide opening where the cable leaves the station: night, snow, far peaks
    ox, oy, ow, oh = 424, 40, 190, 290
    out += [rect(ox - 10, oy - 10, ow + 20, oh + 10, STEEL_DK),
            rect(ox, oy, ow, oh, grad=lin([[0, NIGHT], [100, NIGHT_HI]])),
            poly([(ox, oy + oh), (ox, oy + 200), (ox + 60, oy + 150), (ox + 110, oy + 190),
                  (ox + 160, oy + 140), (ox + ow, oy + 170), (ox + ow, oy + oh)], "#3a4e72"),
            poly([(ox + 160, oy + 140), (ox + 172, oy + 152), (ox + 148, oy + 152)], SNOW_LO),
            rect(ox, oy + oh - 30, ow, 30, SNOW_LO)]
    for i in range(26):
        out.append(circ(ox + 6 + (i * 41 % 178), oy + 8 + (i * 67 % 270), 1.8, SNOW, op=0.8))
    # the steel girder and the bull wheel above, the cable running out
    out += [rect(0, 24, 800, 26, STEEL_DK), rect(0, 44, 800, 6, STEEL_LO)]
    for x in range(20, 800, 60):
        out.append(poly([(x, 26), (x + 30, 48), (x + 36, 48), (x + 6, 26)], STEEL_LO))
    out += [circ(505, 74, 34, "none", stroke=STEEL, sw=8), circ(505, 74, 8, STEEL_DK),
            line(471, 74, 539, 74, STEEL_LO, 3), line(505, 40, 505, 108, STEEL_LO, 3)]
    out.append(line(400, 106, 800, 96, "#1b2436", 3))
    # a ticket sign on the wall and safety stripes
    out += [rect(82, 66, 88, 44, "#f4ecdc", r=4, stroke=STEEL_DK, sw=2),
            text("VALLEY", 82, 70, 88, 18, 15, RED_LO, bold=True),
            text("gondola down", 82, 88, 88, 16, 10, INK)]  # no numbers: nothing to read as a code
    out.append(lamp_glow(260, 60, 280, 140, 0.16))
    children = [S("L3.m%d" % n, name="m%d" % n) for n in range(16, 20)]
    return {"draw": out, "children": children}


# ------------------------------------------------------------------ 16: the ski-patrol locker

MARKS = [1, 2, 3, 4, 1]   # the wheel's frames; frame 5 turns back to the first mark


def patrol_locker(w, h, open_=False):
    out = [rect(0, 0, w, h, RED_LO, r=4, stroke="#4e150f", sw=2)]
    if open_:
        out += [rect(w * 0.06, h * 0.03, w * 0.88, h * 0.94, "#2a1410"),
                rect(w * 0.06, h * 0.42, w * 0.88, h * 0.02, "#5a3a30")]
        return out
    out += [rect(0, 0, w, h, RED, r=4, stroke=RED_LO, sw=max(1, w * 0.012)),
            rect(w * 0.3, h * 0.1, w * 0.4, h * 0.14, "#f4ecdc", r=3),
            rect(w * 0.46, h * 0.11, w * 0.08, h * 0.12, RED),
            rect(w * 0.36, h * 0.14, w * 0.28, h * 0.06, RED),
            text("SKI PATROL", 0, h * 0.28, w, h * 0.08, h * 0.055, "#f4ecdc", bold=True),
            rect(w * 0.12, h * 0.42, w * 0.76, h * 0.2, "#2b2f36", r=6)]
    for i in range(3):
        out += [rect(w * (0.17 + i * 0.24), h * 0.44, w * 0.18, h * 0.16, "#f4ecdc", r=3)]
    return out


def wheel_face(kind):
    return ([rect(-40, -50, 80, 100, "#f4ecdc", r=10, stroke=STEEL_DK, sw=3),
             rect(-34, -44, 68, 16, "#ffffff", r=6, op=0.5)] + trail_mark(kind, 0, 4, 26))


def hs16():
    syms = {}
    x, y, w, h = 92, 150, 70, 190
    small = move(patrol_locker(w, h), x, y)
    for i, kind in enumerate((1, 1, 1)):
        small += trail_mark(kind, x + w * (0.26 + i * 0.24), y + h * 0.52, 4)
    syms["L3.m16_2"] = room_child([
        [D(small)],
        [D(move(patrol_locker(w, h, open_=True), x, y) +
           [poly([(x, y), (x - 16, y + 8), (x - 16, y + h - 8), (x, y + h)], RED,
                 stroke=RED_LO, sw=1)]),
         picture_of(11, x + w / 2, y + h * 0.36, 0.5)]])
    syms["L3.m16"] = hotspot(16)
    syms["L3.m16.Wheel"] = {"frames": 5, "children": [D(wheel_face(k), frame=f)
                                                       for f, k in enumerate(MARKS, 1)]}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    a3, a4 = tl.f("a3"), tl.f("a4")
    X, Y, W, H = 250, 56, 240, 360
    ch = [D(bg(floor_top=450)), D(patrol_locker(W, H, open_=True), x=X, y=Y)]
    ch += keep(tl.span("a4"), world(11, X + W / 2, Y + H * 0.36, 2.4))
    door = patrol_locker(W, H)
    ch += keep([1, tl.f("a2")], D(door, x=X, y=Y))
    for i in range(3):
        ch += keep(tl.span("a1"), D(trail_mark(1, 0, 0, 14), x=X + W * (0.26 + i * 0.24),
                                    y=Y + H * 0.52))
    ch.append(click(X + W * 0.1, Y + H * 0.4, W * 0.8, H * 0.24, frames=tl.span("a1")))
    # the puzzle face: the three wheels seen close
    face = [rect(60, 90, 580, 300, RED, r=20, stroke=RED_LO, sw=3),
            rect(100, 130, 500, 220, "#2b2f36", r=14),
            text("SKI PATROL", 60, 98, 580, 28, 20, "#f4ecdc", bold=True),
            text("the way down", 60, 350, 580, 26, 17, "#f4ecdc")]
    ch += keep(tl.span("a2"), D(face))
    for i in range(3):
        ch += keep(tl.span("a2"), S("L3.m16.Wheel", name="c%d" % (i + 1), x=200 + i * 150,
                                    y=240))
    solved = list(door)
    for i, kind in enumerate((1, 3, 4)):
        solved += trail_mark(kind, W * (0.26 + i * 0.24), H * 0.52, 14)
    ch += swing(solved, X, Y, tl.span("a3"), a3, tl.last("a3"))
    ch += keep(tl.span("a4"), D([poly([(X, Y), (X - 60, Y + 24), (X - 60, Y + H - 24),
                                       (X, Y + H)], RED, stroke=RED_LO, sw=2)]))
    syms["L3.m16_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 17: the booth window


def chough(key_in_beak=True):
    """The mountain chough, black with a yellow beak and red legs, standing at (0, 0)."""
    out = [poly(thick(-6, -4, -8, 12, 3), RED), poly(thick(6, -4, 8, 12, 3), RED),
           ell(0, -26, 26, 20, "#15171c"),
           poly([(-18, -30), (-48, -16), (-20, -14)], "#15171c"),
           circ(20, -46, 13, "#15171c"),
           poly([(30, -50), (48, -44), (30, -42)], "#f6c633"),
           circ(22, -50, 2.6, "#f4ecdc"), circ(22.5, -50, 1.2, INK),
           path("M-6,-30 Q8,-40 18,-26", None, stroke="#2b2f36", sw=3)]
    if key_in_beak:
        out += move(__import__("level3_items").item12(), 56, -42, 0.45)
    return out


def booth_window(w, h, open_=False, bird=True, frost=0.55, swing=0.3):
    """The window at its own size, from (0, 0): frame, sill outside, the pane."""
    out = [rect(-10, -10, w + 20, h + 20, STEEL_DK, r=4),
           rect(0, 0, w, h, grad=lin([[0, NIGHT], [100, NIGHT_HI]])),
           poly([(0, h), (0, h * 0.6), (w * 0.4, h * 0.4), (w * 0.7, h * 0.58), (w, h * 0.44),
                 (w, h)], "#3a4e72"),
           rect(0, h * 0.82, w, h * 0.18, SNOW_LO)]
    sill = [rect(-6, h * 0.82, w + 12, h * 0.06, STEEL_LO)]
    out += sill
    if bird:
        out += move(chough(True), w * 0.5, h * 0.82, w / 240.0)
    if open_:
        # the pane swings into the room on its left hinge
        out += [poly([(0, 0), (-w * swing, h * 0.08), (-w * swing, h * 0.92), (0, h)], "#dfe9f2",
                     stroke=STEEL_DK, sw=max(1, w * 0.012), op=0.8),
                line(-w * swing * 0.5, h * 0.2, -w * swing * 0.5, h * 0.8, "#ffffff",
                     max(1, w * 0.01), op=0.6)]
    else:
        out += [rect(0, 0, w, h, SNOW, op=frost),
                line(w * 0.15, h * 0.2, w * 0.3, h * 0.1, "#ffffff", max(1, w * 0.01), op=0.7),
                line(w * 0.6, h * 0.7, w * 0.8, h * 0.55, "#ffffff", max(1, w * 0.01), op=0.7),
                rect(w * 0.44, h - h * 0.05, w * 0.12, h * 0.05, STEEL_DK)]
    out += [rect(-10, h + 4, w + 20, 8, STEEL_DK, r=2)]
    return out


def hs17():
    syms = {}
    x, y, w, h = 186, 96, 108, 96
    syms["L3.m17_2"] = room_child([
        [D(move(booth_window(w, h), x, y))],
        [D(move(booth_window(w, h, open_=True, swing=0.18), x, y))],
        [D(move(booth_window(w, h, open_=True, bird=False, swing=0.18), x, y)),
         picture_of(12, x + w * 0.5, y + h * 0.76, 0.35)]])
    syms["L3.m17"] = hotspot(17)
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1), ("a4", 28), ("a5", 1)])
    a2, a3, a4, a5 = tl.f("a2"), tl.f("a3"), tl.f("a4"), tl.f("a5")
    X, Y, W, H = 180, 70, 440, 300
    win_closed = move(booth_window(W, H, bird=False), X, Y)
    win_open = move(booth_window(W, H, open_=True, bird=False), X, Y)
    ch = [D(bg()), D(win_closed[:5])]
    bird = move(chough(True), 0, 0, 1.8)
    ch += keep([1, a4 + 7], D(bird, x=X + W * 0.5, y=Y + H * 0.82))
    ch += keep([a4 + 8, a4 + 10], D(move(chough(False), 0, 0, 1.8), x=X + W * 0.5,
                                    y=Y + H * 0.82))
    ch += keep([1, tl.last("a2")], D(win_closed[5:], keys=[key(a2 + 10, True, alpha=1),
                                                          key(tl.last("a2"), alpha=0)]))
    ch += keep([a2 + 10, a5], D(win_open[5:], keys=[key(a2 + 10, True, alpha=0),
                                                   key(tl.last("a2"), alpha=1)]))
    stub = [rect(X + W * 0.44 - 10, Y + H - 2, W * 0.12 + 20, 22, STEEL_DK, r=4),
            rect(X + W * 0.5 - 6, Y + H + 16, 12, 14, "#9aa3b0")]
    ch += keep([1, a5], D(stub))
    ch.append(hit(X + W * 0.5 - 70, Y + H - 40, 140, 100, frames=tl.span("a1")))
    ch += keep([a2, tl.last("a2")],
               S("L3.Item2", x=X + W * 0.5 + 20, y=Y + H + 40, s=1.6,
                 keys=[key(a2, True, alpha=0), key(a2 + 4, alpha=1),
                       key(a2 + 5, True, scaleX=1.6), key(a2 + 9, True, scaleX=0.2),
                       key(a2 + 13, scaleX=1.6), key(a2 + 16, True, alpha=1),
                       key(tl.last("a2"), alpha=0)]))
    ch.append(hit(X + W * 0.2, Y + H * 0.4, W * 0.6, H * 0.5, frames=tl.span("a3")))
    # the biscuit on the sill: the key drops, the bird takes the biscuit and flies off
    bx, by = X + W * 0.3, Y + H * 0.8
    ch += keep([a4, a4 + 10], S("L3.Item18", x=bx, y=by, s=1.2,
                                keys=[key(a4, True, alpha=0, y=by - 40),
                                      key(a4 + 6, alpha=1, y=by)]))
    ch += keep([a4 + 11, tl.last("a4")],
               D(move(chough(False), 0, 0, 1.8) + move(__import__("level3_items").item18(),
                                                        90, -80, 0.5),
                 x=X + W * 0.4, y=Y + H * 0.82,
                 keys=[key(a4 + 11, True, x=X + W * 0.4, y=Y + H * 0.82, alpha=1),
                       key(tl.last("a4"), x=X + W + 80, y=Y - 40, alpha=0)]))
    ch += keep([a4 + 8, tl.last("a4")], S("L3.Item12", x=X + W * 0.66, y=Y + H * 0.8, s=1.2,
                                          keys=[key(a4 + 8, True, y=Y + H * 0.62),
                                                key(a4 + 12, y=Y + H * 0.8)]))
    ch += keep(tl.span("a5"), world(12, X + W * 0.66, Y + H * 0.8, 1.2))
    syms["L3.m17_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 18: the fuse box


def fuse_box(w, h, open_=False):
    out = [rect(0, 0, w, h, "#9aa3b0", r=w * 0.04, stroke=STEEL_DK, sw=max(1, w * 0.012))]
    if open_:
        out += [rect(w * 0.06, h * 0.05, w * 0.88, h * 0.9, "#2b2f36", r=w * 0.02),
                rect(w * 0.14, h * 0.3, w * 0.72, h * 0.08, STEEL_LO, r=2),
                rect(w * 0.14, h * 0.62, w * 0.72, h * 0.08, STEEL_LO, r=2)]
        return out
    out += [rect(w * 0.06, h * 0.05, w * 0.88, h * 0.9, "#b4bcc7", r=w * 0.02,
                 stroke=STEEL_LO, sw=max(1, w * 0.008)),
            poly([(w * 0.5, h * 0.1), (w * 0.62, h * 0.3), (w * 0.38, h * 0.3)], "#f6c633",
                 stroke=INK, sw=max(1, w * 0.01)),
            path("M%s,%s L%s,%s L%s,%s L%s,%s" % (w * 0.52, h * 0.14, w * 0.47, h * 0.21,
                                                 w * 0.53, h * 0.21, w * 0.48, h * 0.28), None,
                 stroke=INK, sw=max(1, w * 0.012)),
            circ(w * 0.78, h * 0.55, w * 0.09, STEEL_LO, stroke=STEEL_DK, sw=max(1, w * 0.01)),
            poly([(w * 0.78, h * 0.5), (w * 0.82, h * 0.58), (w * 0.74, h * 0.58)], INK)]
    return out


def hs18():
    syms = {}
    x, y, w, h = 316, 130, 58, 84
    syms["L3.m18_2"] = room_child([
        [D(move(fuse_box(w, h), x, y))],
        [D(move(fuse_box(w, h, open_=True), x, y) +
           [poly([(x, y), (x - 14, y + 8), (x - 14, y + h - 8), (x, y + h)], "#b4bcc7",
                 stroke=STEEL_DK, sw=1)]),
         picture_of(13, x + w / 2, y + h * 0.34, 0.42), picture_of(14, x + w / 2, y + h * 0.66,
                                                                   0.42)]])
    syms["L3.m18"] = hotspot(18)
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    X, Y, W, H = 250, 56, 270, 350
    ch = [D(bg()), D(fuse_box(W, H, open_=True), x=X, y=Y)]
    ch += keep(tl.span("a3"), world(13, X + W / 2, Y + H * 0.34, 2.6),
               world(14, X + W / 2, Y + H * 0.66, 2.6))
    door = fuse_box(W, H)
    ch += keep([1, tl.last("a2")], D(door, x=X, y=Y, keys=[key(a2 + 10, True, scaleX=1),
                                                           key(tl.last("a2"), scaleX=0.08)]))
    lx, ly = X + W * 0.78, Y + H * 0.55
    ch.append(hit(lx - 60, ly - 60, 120, 120, frames=tl.span("a1")))
    ch += keep([a2, a2 + 10], S("L3.Item6", x=lx, y=ly - 6, s=1.6,
                                keys=[key(a2, True, alpha=0, y=ly - 40),
                                      key(a2 + 4, True, alpha=1, y=ly - 6),
                                      key(a2 + 6, True, scaleX=1.6), key(a2 + 9, scaleX=0.3)]))
    ch += keep(tl.span("a3"), D([poly([(X, Y), (X - 60, Y + 24), (X - 60, Y + H - 24),
                                       (X, Y + H)], "#b4bcc7", stroke=STEEL_DK, sw=2)]))
    syms["L3.m18_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 19: the gondola and its post

SOCKET = {13: (RED, RED_LO), 14: ("#2e9a4f", GREEN_LO)}


def socket(k, s, filled=False):
    """A fuse socket at its own size (about 90 x 40 at s = 1), centred on (0, 0)."""
    ring, lo = SOCKET[k]
    out = [rect(-44, -22, 88, 44, ring, r=10), rect(-38, -16, 76, 32, "#15171c", r=7)]
    if filled:
        out += move(__import__("level3_items").ITEMS[k](), 0, 0, 1.2)
    return move(out, 0, 0, s)


def cabin(w, h, lit=False):
    """The gondola's cabin body at its own size from (0, 0), without its doors."""
    glass = "#f6e3a0" if lit else "#1b2a40"
    out = [line(w * 0.5, -60, w * 0.5, 0, STEEL_DK, max(2, w * 0.03)),
           rect(w * 0.3, -70, w * 0.4, 14, STEEL_DK, r=4),
           rect(0, 0, w, h, RED, r=w * 0.12, stroke=RED_LO, sw=max(1, w * 0.016)),
           rect(w * 0.06, h * 0.08, w * 0.88, h * 0.36, glass, r=w * 0.06),
           line(w * 0.5, h * 0.08, w * 0.5, h * 0.44, RED_LO, max(1, w * 0.03)),
           rect(0, h * 0.86, w, h * 0.14, RED_LO, r=w * 0.06),
           text("VALLEY", 0, h * 0.88, w, h * 0.1, h * 0.08, "#f4ecdc", bold=True)]
    if lit:
        out.append(ell(w * 0.5, h * 0.5, w * 0.7, h * 0.6,
                       grad=rad([[0, WARM, 0.35], [100, WARM, 0]])))
    return out


def doors(w, h, gap=0.0):
    """The two sliding doors of the cabin's front: each slides out by `gap` of its width."""
    dw = w * 0.3
    out = []
    for side in (-1, 1):
        x0 = w * 0.5 + (0 if side > 0 else -dw) + side * dw * gap
        out += [rect(x0, h * 0.46, dw, h * 0.4, "#a8301f", stroke=RED_LO, sw=max(1, w * 0.012)),
                rect(x0 + dw * 0.12, h * 0.5, dw * 0.76, h * 0.16, "#1b2a40", r=3)]
    return out


def post(w, h, lamp="#5a2a24"):
    out = [rect(0, 0, w, h, STEEL, r=4, stroke=STEEL_DK, sw=2),
           rect(w * 0.12, h * 0.04, w * 0.76, h * 0.12, "#2b2f36", r=2),
           circ(w * 0.5, h * 0.1, w * 0.12, lamp)]
    return out


def hs19():
    syms = {}
    gx, gy, gw, gh = GONDOLA
    px, py, pw, ph = POST
    # the slots of the close-up: "a1" empty, "a2" the fuse slides in, "a3" seated
    for k in (13, 14):
        tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1)])
        a2, a3 = tl.f("a2"), tl.f("a3")
        syms["L3.m19.Slot%d" % k] = clip_symbol(tl, [
            D(socket(k, 1.6)),
            S("L3.Item%d" % k, s=1.9, frames=tl.span("a2"),
              keys=[key(a2, True, x=-220, alpha=0), key(a2 + 4, True, alpha=1),
                    key(tl.last("a2"), x=0)]),
            D(socket(k, 1.6, filled=True), frames=tl.span("a3"))])
        # the room's picture of a slot: "a1" empty, "a2" filled
        syms["L3.m19.SlotPic%d" % k] = {
            "frames": 2, "labels": {"a1": 1, "a2": 2},
            "children": [D(socket(k, 0.26), frame=1), D(socket(k, 0.26, filled=True), frame=2)]}
    # the exit door: the cabin's doors, "a1" shut, "a2" lights on and the doors slide apart,
    # "a3" open, "a4" open
    tl = Timeline([("a1", 1), ("a2", 28), ("a3", 1), ("a4", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    inside = [rect(gx + gw * 0.2, gy + gh * 0.46, gw * 0.6, gh * 0.4, "#f6e3a0"),
              rect(gx + gw * 0.26, gy + gh * 0.7, gw * 0.48, gh * 0.1, "#c98f55")]
    door_ch = [D(inside, frames=[a2, tl.total], keys=[key(a2, True, alpha=0),
                                                      key(a2 + 8, alpha=1)])]
    door_ch += [D(move(doors(gw, gh), gx, gy), frames=[1, a2 + 8])]
    # then the doors slide apart, each a drawing of its own that moves out
    left = [rect(-gw * 0.3, gh * 0.46, gw * 0.3, gh * 0.4, "#a8301f", stroke=RED_LO, sw=2),
            rect(-gw * 0.3 + gw * 0.036, gh * 0.5, gw * 0.228, gh * 0.16, "#1b2a40", r=3)]
    right = [rect(0, gh * 0.46, gw * 0.3, gh * 0.4, "#a8301f", stroke=RED_LO, sw=2),
             rect(gw * 0.036, gh * 0.5, gw * 0.228, gh * 0.16, "#1b2a40", r=3)]
    cx = gx + gw * 0.5
    door_ch.append(D(left, x=cx, y=gy, frames=[a2 + 9, tl.total],
                     keys=[key(a2 + 9, True, x=cx), key(tl.last("a2"), x=cx - gw * 0.2)]))
    door_ch.append(D(right, x=cx, y=gy, frames=[a2 + 9, tl.total],
                     keys=[key(a2 + 9, True, x=cx), key(tl.last("a2"), x=cx + gw * 0.2)]))
    door_ch.append(D([lamp_glow(cx, gy + gh * 0.6, gw * 0.9, gh * 0.7, 0.35)],
                     frames=[a2 + 8, tl.total], keys=[key(a2 + 8, True, alpha=0),
                                                      key(tl.last("a2"), alpha=1)]))
    syms["L3.m19.Door"] = clip_symbol(tl, door_ch)
    # the room child: "a1" shut with the post's two slot pictures, "a2" the lit cabin and door
    body = move(cabin(gw, gh), gx, gy)
    lit = move(cabin(gw, gh, lit=True), gx, gy)
    syms["L3.m19_2"] = room_child([
        [D(move(post(pw, ph), px, py) + body + move(doors(gw, gh), gx, gy)),
         S("L3.m19.SlotPic13", name="s_13", x=px + pw / 2, y=py + ph * 0.34),
         S("L3.m19.SlotPic14", name="s_14", x=px + pw / 2, y=py + ph * 0.52)],
        [D(move(post(pw, ph, lamp="#4ad06a"), px, py) + lit),
         D(move(socket(13, 0.26, True), px + pw / 2, py + ph * 0.34) +
           move(socket(14, 0.26, True), px + pw / 2, py + ph * 0.52)),
         S("L3.m19.Door", name="door")]])
    syms["L3.m19"] = hotspot(19)
    # the close-up: the control post's panel with its two sockets
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    X, Y, W, H = 170, 56, 460, 350
    panel = [rect(X, Y, W, H, STEEL, r=20, stroke=STEEL_DK, sw=3),
             rect(X + 20, Y + 14, W - 40, 60, "#2b2f36", r=10),
             text("GONDOLA POWER", X + 20, Y + 26, W - 120, 36, 24, "#f4ecdc", bold=True),
             rect(X + 40, Y + 90, W - 80, 240, "#b4bcc7", r=14, stroke=STEEL_LO, sw=2),
             rect(X + 60, Y + 262, W - 120, 56, "#2b2f36", r=8)]
    ch = [D(bg()), D(panel)]
    lamp = (X + W - 60, Y + 44)
    ch += keep([1, tl.last("a2")], D([circ(lamp[0], lamp[1], 20, "#5a2a24", stroke=STEEL_DK,
                                           sw=3)]))
    ch += keep([a2, a3], D([circ(lamp[0], lamp[1], 20, "#4ad06a", stroke=STEEL_DK, sw=3),
                            circ(lamp[0], lamp[1], 34, grad=rad([[0, "#4ad06a", 0.6],
                                                                 [100, "#4ad06a", 0]]))],
                           keys=[key(a2, True, alpha=0), key(a2 + 10, alpha=1)]))
    screen_on = [rect(X + 60, Y + 262, W - 120, 56, "#1c3a2a", r=8),
                 text("READY", X + 60, Y + 272, W - 120, 36, 26, "#4ad06a", bold=True)]
    ch += keep([a2 + 6, a3], D(screen_on, keys=[key(a2 + 6, True, alpha=0),
                                                key(tl.last("a2"), alpha=1)]))
    ch.append(hit(X + 40, Y + 96, W - 80, 156, frames=tl.span("a1")))
    ch.append(S("L3.m19.Slot13", name="s_13", x=X + W / 2, y=Y + 138))
    ch.append(S("L3.m19.Slot14", name="s_14", x=X + W / 2, y=Y + 212))
    ch += [D([text("red", X + 60, Y + 125, 80, 26, 18, RED_LO, bold=True, align="left"),
              text("green", X + 60, Y + 199, 80, 26, 18, GREEN_LO, bold=True, align="left")])]
    syms["L3.m19_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {"L3.Room4": room()}
    for f in (hs16, hs17, hs18, hs19):
        out.update(f())
    return out
