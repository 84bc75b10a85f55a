"""Room "a3", the radio room: hotspots 12 to 15, their room children and close-ups."""
import math

from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move, path, poly,
                    rad, recede, rect, silhouette, tap_shape, text)
from level3_common import (BRASS, INK, WARM, PAPER, PAPER_LO, PINE, PINE_HI, PINE_LO, RED, SNOW, SNOW_LO,
                           STEEL, STEEL_DK, STEEL_HI, STEEL_LO, ceiling_lamp, closeup_bg, hotspot,
                           keep, night_window, picture_of, room_backdrop, room_child, snow_icon,
                           sun_icon, swing, world)

R = 3
DAYS = ["MON", "TUE", "WED", "THU", "FRI", "SAT"]
WEEK = ["sun", "snow", "snow", "sun", "snow", "sun"]   # the diary's page, the trunk's answer
LEATHER, LEATHER_HI, LEATHER_LO = "#6b2e22", "#8a4030", "#3e1a12"


def bg(**k):
    return closeup_bg(R, **k)


# ------------------------------------------------------------------ the room


def broken_window(x, y, w, h):
    out = night_window(x, y, w, h, frame="#2c3c47")
    # the lower right pane is smashed: jagged glass and a hole of night
    px, py = x + w / 2 + 3, y + h / 2 + 3
    out += [poly([(px, py), (x + w, py), (x + w, y + h), (px, y + h)], "#0c1424"),
            poly([(px, py), (px + 22, py), (px + 8, py + 16)], "#cfe3f2", op=0.7),
            poly([(x + w, py), (x + w, py + 28), (x + w - 14, py + 10)], "#cfe3f2", op=0.7),
            poly([(px, y + h), (px, y + h - 24), (px + 16, y + h)], "#cfe3f2", op=0.7)]
    for i in range(9):
        sx = px + 6 + (i * 23 % 50)
        sy = py + 8 + (i * 17 % 40)
        out.append(circ(sx, sy, 2, SNOW))
    return out


def radio_set(x, y, s):
    out = [rect(0, 0, 110, 60, "#3a3f48", r=6, stroke="#1c1f24", sw=2),
           rect(8, 8, 52, 26, "#d9c27a", r=3), line(12, 24, 56, 24, INK, 1),
           rect(30, 10, 2, 22, RED),
           circ(78, 22, 10, "#1c1f24", stroke=STEEL, sw=2), circ(98, 22, 6, "#1c1f24",
                                                               stroke=STEEL, sw=2),
           rect(8, 42, 94, 10, "#2b2f36", r=3)]
    for i in range(8):
        out.append(line(12 + i * 11, 44, 12 + i * 11, 50, STEEL_DK, 2))
    out += [line(96, 0, 120, -50, STEEL_DK, 2), circ(120, -50, 3, RED)]
    return move(out, x, y, s)


def room():
    out = room_backdrop(R)
    out += broken_window(410, 64, 120, 130)
    # the desk, the radio set and a chair
    # (the desk has no drawer to pull, and the radio, dead since the storm, is a dark shape in
    # the room's shade: neither is a thing to open)
    out += [rect(92, 244, 216, 14, PINE_HI, r=3, stroke=PINE_LO, sw=1.5),
            rect(100, 258, 10, 84, PINE_LO), rect(290, 258, 10, 84, PINE_LO),
            rect(110, 258, 180, 8, PINE_LO)]
    out += silhouette(radio_set(104, 184, 1.0), "#1c2a33", 0.6)
    out += [rect(318, 250, 52, 8, "#2b2f36", r=3), rect(322, 258, 6, 84, "#2b2f36"),
            rect(360, 258, 6, 84, "#2b2f36"), rect(346, 190, 24, 62, "#2b2f36", r=4)]
    # the shelf for the strongbox and an old weather chart, faded into the wall
    out += [rect(206, 162, 110, 8, PINE_HI, stroke=PINE_LO, sw=1),
            poly([(214, 170), (224, 170), (214, 184)], PINE_LO),
            poly([(308, 170), (298, 170), (308, 184)], PINE_LO)]
    chart = [rect(104, 70, 84, 64, PAPER, r=2, stroke=PAPER_LO, sw=1), circ(146, 74, 3, RED)]
    for i in range(4):
        chart.append(line(112, 88 + i * 11, 180, 88 + i * 11, "#7a8aa0", 1.2))
    chart.append(path("M112,120 Q130,90 146,110 Q162,128 180,92", None, stroke=RED, sw=2))
    out += silhouette(chart, "#2c3c47", 0.7)
    # cold blue light from the broken window, and a lamp over the desk
    out.append(ell(470, 260, 200, 140, grad=rad([[0, "#a9d4ee", 0.14], [100, "#a9d4ee", 0]])))
    # the lamp is lit: its warm light fills the room's corner and pools on the desk and floor
    out += recede(ceiling_lamp(250, 300, 170, 0.3), 0.6)
    out.append(poly([(234, 78), (266, 78), (330, 244), (170, 244)], grad=lin(
        [[0, WARM, 0.16], [100, WARM, 0.04]])))
    out.append(ell(210, 246, 150, 22, grad=rad([[0, WARM, 0.3], [100, WARM, 0]])))
    out.append(ell(260, 372, 260, 60, grad=rad([[0, WARM, 0.14], [100, WARM, 0]])))
    children = [S("L3.m12", name="m12"), S("L3.m13", name="m13"), S("L3.m15", name="m15"),
                S("L3.m14", name="m14")]
    return {"draw": out, "children": children}


# ------------------------------------------------------------------ 12: the weather diary


def diary_shut(w, h, lock=True):
    out = [rect(0, 0, w, h, LEATHER, r=w * 0.04, stroke=LEATHER_LO, sw=max(1, w * 0.012)),
           rect(w * 0.92, h * 0.02, w * 0.06, h * 0.96, PAPER, r=2),
           rect(w * 0.08, h * 0.08, w * 0.78, h * 0.84, "none", r=w * 0.02, stroke=LEATHER_HI,
                sw=max(1, w * 0.01)),
           text("WEATHER", w * 0.08, h * 0.3, w * 0.78, h * 0.16, h * 0.1, "#e6c98a", bold=True),
           text("DIARY", w * 0.08, h * 0.46, w * 0.78, h * 0.16, h * 0.1, "#e6c98a", bold=True)]
    out += move(snow_icon(0, 0, 1, "#e6c98a"), w * 0.47, h * 0.74, h * 0.08)
    if lock:
        out += [rect(w * 0.84, h * 0.4, w * 0.2, h * 0.2, "#e6b422", r=w * 0.02,
                     stroke="#a07a10", sw=max(1, w * 0.008)),
                circ(w * 0.94, h * 0.48, h * 0.025, INK),
                rect(w * 0.935, h * 0.49, w * 0.01, h * 0.05, INK)]
    return out


def diary_page(w, h):
    """The open diary: its two pages from (0, 0) to (w, h)."""
    out = [rect(-w * 0.02, -h * 0.02, w * 1.04, h * 1.04, LEATHER, r=w * 0.03),
           rect(0, 0, w / 2, h, PAPER, r=w * 0.01), rect(w / 2, 0, w / 2, h, "#f4ecdc",
                                                      r=w * 0.01),
           line(w / 2, 0, w / 2, h, PAPER_LO, 2),
           text("LAST WEEK", 0, h * 0.05, w, h * 0.1, h * 0.07, INK, bold=True)]
    for i, (d, wx) in enumerate(zip(DAYS, WEEK)):
        col, row = i % 3, i // 3
        cx = w * (0.17 + col * 0.33)
        cy = h * (0.36 + row * 0.38)
        out.append(text(d, cx - w * 0.12, cy - h * 0.2, w * 0.24, h * 0.09, h * 0.06, "#3e5266",
                        bold=True))
        out += (sun_icon if wx == "sun" else snow_icon)(cx, cy + h * 0.04, h * 0.11)
    return out


def hs12():
    syms = {}
    x, y = 210, 222
    syms["L3.m12_2"] = room_child([
        [D([poly([(x, y + 16), (x + 62, y + 16), (x + 70, y), (x + 8, y)], LEATHER,
                 stroke=LEATHER_LO, sw=1),
            poly([(x + 6, y + 13), (x + 62, y + 13), (x + 67, y + 3), (x + 11, y + 3)],
                 LEATHER_HI),
            rect(x + 58, y + 4, 10, 8, "#e6b422", r=1)])],
        [D([poly([(x - 14, y + 18), (x + 84, y + 18), (x + 78, y - 2), (x - 8, y - 2)], PAPER,
                 stroke=PAPER_LO, sw=1),
            line(x + 35, y - 2, x + 35, y + 18, PAPER_LO, 1.5)] +
           [circ(x + 6 + i * 13, y + 8, 3, "#f6b93b" if w == "sun" else "#4f8fd0")
            for i, w in enumerate(WEEK)])]])
    syms["L3.m12"] = hotspot(12)
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    X, Y, W, H = 210, 70, 300, 340
    ch = [D(bg(table=400))]
    ch += keep([1, a2 + 8], D(diary_shut(W, H), x=X, y=Y))
    ch.append(hit(X + W * 0.8, Y + H * 0.34, W * 0.3, H * 0.32, frames=tl.span("a1")))
    ch += keep([a2, a2 + 8], S("L3.Item1", x=X + W * 1.0, y=Y + H * 0.52, s=1.6,
                               keys=[key(a2, True, alpha=0), key(a2 + 4, True, alpha=1),
                                     key(a2 + 6, True, scaleY=1.6), key(a2 + 8, scaleY=0.6)]))
    page = diary_page(520, 320)
    ch += keep([a2 + 9, a3], D(page, x=140, y=80, keys=[key(a2 + 9, True, alpha=0),
                                                        key(a2 + 16, alpha=1)]))
    ch += swing(diary_shut(W, H, lock=False), X, Y, [a2 + 9, tl.last("a2")], a2 + 9,
                tl.last("a2"), 0.05)
    syms["L3.m12_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 13: the strongbox


def digit_face(d):
    return [rect(-30, -40, 60, 80, "#1c1f24", r=8, stroke=STEEL_HI, sw=3),
            rect(-24, -34, 48, 16, "#ffffff", r=6, op=0.08),
            text(str(d), -30, -28, 60, 56, 46, "#f4ecdc", bold=True)]


def strongbox(w, h, open_=False):
    out = [rect(0, 0, w, h, STEEL, r=w * 0.05, stroke=STEEL_DK, sw=max(1, w * 0.012)),
           rect(w * 0.05, h * 0.08, w * 0.9, h * 0.1, STEEL_HI, r=w * 0.02, op=0.5),
           rect(w * 0.1, h * 0.86, w * 0.8, h * 0.06, STEEL_LO, r=w * 0.02)]
    if open_:
        out = [rect(0, h * 0.3, w, h * 0.7, STEEL, r=w * 0.05, stroke=STEEL_DK,
                    sw=max(1, w * 0.012)),
               rect(w * 0.06, h * 0.3, w * 0.88, h * 0.2, "#1c1f24"),
               poly([(0, h * 0.3), (w, h * 0.3), (w * 0.96, -h * 0.2), (w * 0.04, -h * 0.2)],
                    STEEL_HI, stroke=STEEL_DK, sw=max(1, w * 0.012))]
    return out


def hs13():
    syms = {}
    x, y, w, h = 226, 122, 70, 40
    room_box = move(strongbox(100, 60), x, y, w / 100.0)
    dials = [rect(x + 14, y + 14, 14, 14, "#1c1f24", r=2), rect(x + 34, y + 14, 14, 14,
                                                                  "#1c1f24", r=2)]
    syms["L3.m13_2"] = room_child([
        [D(room_box + dials)],
        [D(move(strongbox(100, 60, open_=True), x, y, w / 100.0)), picture_of(9, x + 35, y + 26,
                                                                               0.35)]])
    syms["L3.m13"] = hotspot(13)
    wheel = []
    for f in range(1, 12):
        d = f % 10 if f <= 10 else 1
        wheel.append(D(digit_face(d), frame=f))
    syms["L3.m13.Wheel"] = {"frames": 11, "children": wheel}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 20), ("a4", 1)])
    a3, a4 = tl.f("a3"), tl.f("a4")
    X, Y, W, H = 160, 110, 480, 280
    ch = [D(bg(table=370))]
    ch += keep([1, tl.last("a3")], D(strongbox(W, H), x=X, y=Y,
                                     keys=[key(a3 + 6, True, alpha=1),
                                           key(a3 + 8, alpha=0)]))
    face = [rect(X + W * 0.25, Y + H * 0.28, W * 0.5, H * 0.5, "#2b2f36", r=14),
            text("STATION CASH", X, Y + H * 0.86 - 2, W, 20, 15, STEEL_HI, bold=True)]
    ch += keep([1, tl.last("a3")], D(face, keys=[key(a3 + 6, True, alpha=1), key(a3 + 8,
                                                                                 alpha=0)]))
    ch += keep(tl.span("a1"), D(digit_face(1), x=X + W * 0.4, y=Y + H * 0.53),
               D(digit_face(1), x=X + W * 0.6, y=Y + H * 0.53),
               click(X + W * 0.25, Y + H * 0.28, W * 0.5, H * 0.5))
    ch += keep(tl.span("a2"), S("L3.m13.Wheel", name="c1", x=X + W * 0.4, y=Y + H * 0.53),
               S("L3.m13.Wheel", name="c2", x=X + W * 0.6, y=Y + H * 0.53))
    ch += keep(tl.span("a3"), D(digit_face(6), x=X + W * 0.4, y=Y + H * 0.53,
                                keys=[key(a3 + 6, True, alpha=1), key(a3 + 8, alpha=0)]),
               D(digit_face(4), x=X + W * 0.6, y=Y + H * 0.53,
                 keys=[key(a3 + 6, True, alpha=1), key(a3 + 8, alpha=0)]))
    open_box = strongbox(W, H, open_=True)
    ch += keep([a3 + 6, a4], D(open_box[:2], x=X, y=Y,
                               keys=[key(a3 + 6, True, alpha=0), key(a3 + 8, alpha=1)]))
    lid = move(open_box[2:], 0, -H * 0.3)
    ch += keep([a3 + 6, a4], D(lid, x=X, y=Y + H * 0.3,
                               keys=[key(a3 + 6, True, alpha=0, scaleY=0.1),
                                     key(a3 + 8, True, alpha=1),
                                     key(tl.last("a3"), scaleY=1)]))
    ch += keep(tl.span("a4"), world(9, X + W / 2, Y + H * 0.36, 2.0))
    syms["L3.m13_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 14: the snowdrift


def drift(x, y, w, h):
    """A heap of snow standing on y + h, from x to x + w."""
    pts = [(x, y + h)]
    for i in range(13):
        t = i / 12.0
        pts.append((x + w * t, y + h - h * math.sin(math.pi * (0.1 + t * 0.85)) *
                    (0.86 + 0.14 * math.sin(t * 17))))
    pts.append((x + w, y + h))
    hi = [(px, py + 6) for px, py in pts[1:-1]]
    return [poly(pts, SNOW_LO), poly(pts[:1] + hi + pts[-1:], SNOW),
            ell(x + w * 0.35, y + h * 0.35, w * 0.14, h * 0.08, "#ffffff", op=0.6)]


def hs14():
    syms = {}
    # the drift lies low along the wall, packed against the crate's lower part; the crate's
    # lid stands clear of it (a closed crate takes a tap there and opens nothing)
    syms["L3.m14_2"] = room_child([
        [D(drift(384, 316, 226, 32))],
        [D(drift(574, 318, 38, 28))]])
    syms["L3.m14"] = hotspot(14)
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    a2, a3 = tl.f("a2"), tl.f("a3")
    ch = [D(bg(floor_top=400)), D(crate_front(250, 214, 1.0, nailed=True))]
    big = drift(-300, -120, 600, 120)
    ch += keep([1, tl.last("a2")], D(big, x=400, y=420,
                                     keys=[key(a2 + 4, True, scaleY=1, scaleX=1, x=400),
                                           key(tl.last("a2"), scaleY=0.4, scaleX=0.25,
                                               x=700)]))
    ch.append(hit(100, 290, 600, 140, frames=tl.span("a1")))
    ch += keep([a3, a3], D(drift(600, 355, 180, 65)))
    ch += keep([a2, tl.last("a2") - 4],
               S("L3.Item17", x=420, y=260, s=3.0,
                 keys=[key(a2, True, alpha=0, y=200), key(a2 + 4, True, alpha=1, y=260),
                       key(a2 + 8, True, y=300), key(a2 + 12, True, y=240),
                       key(a2 + 16, True, y=300), key(tl.last("a2") - 4, alpha=0, y=240)]))
    for i, (ex, ey) in enumerate(((640, 120), (700, 180), (600, 90))):
        ch += keep([a2 + 6 + i * 4, a2 + 16 + i * 4],
                   D([circ(0, 0, 22, SNOW), circ(16, 8, 14, SNOW_LO)], x=440, y=300,
                     keys=[key(a2 + 6 + i * 4, True, x=440, y=300),
                           key(a2 + 16 + i * 4, x=ex, y=ey)]))
    syms["L3.m14_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 15: the supply crate


def crate_front(x, y, s, nailed=True, lid=True, loose=False):
    """The crate at its own size: 300 x 170 from (0, 0), its lid on top."""
    out = [rect(0, 20, 300, 150, PINE_HI, stroke=PINE_LO, sw=3)]
    for i in range(1, 4):
        out.append(line(0, 20 + i * 37.5, 300, 20 + i * 37.5, PINE_LO, 2))
    out += [poly([(0, 20), (30, 20), (300, 150), (300, 170), (270, 170), (0, 40)], PINE,
                 stroke=PINE_LO, sw=1.5),
            text("SUPPLIES", 60, 100, 180, 30, 24, "#3e2614", bold=True)]
    if lid:
        dy = -14 if loose else 0
        out.append(rect(-8, dy, 316, 24, PINE, r=3, stroke=PINE_LO, sw=3))
        if nailed:
            for nx in (14, 80, 150, 220, 286):
                out.append(circ(nx, dy + 12, 3.5, STEEL_DK))
    return move(out, x, y, s)


def hs15():
    syms = {}
    x, y, s = 450, 272, 0.4
    # The crate is tapped at its lid and above it, clear of the drift packed against its lower
    # part (the drift, in front, takes the taps there).
    lid = tap_shape(x - 5, y - 30, 130, 58)
    syms["L3.m15_2"] = room_child([
        [D(crate_front(x, y, s), mouse=False), lid],
        [D(crate_front(x, y, s, nailed=False, loose=True), mouse=False), lid],
        [D(crate_front(x, y, s, lid=False) + [rect(x + 3, y + 8, 114, 8, "#d9b96a")],
           mouse=False), lid,
         picture_of(10, x + 60, y + 2, 0.45)]])
    syms["L3.m15"] = hotspot(15)
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1), ("a4", 16), ("a5", 1)])
    a2, a3, a4, a5 = tl.f("a2"), tl.f("a3"), tl.f("a4"), tl.f("a5")
    X, Y, S_ = 180, 170, 1.45
    ch = [D(bg(floor_top=400))]
    ch += keep([1, a5], D(crate_front(X, Y, S_, lid=False)))
    straw = [rect(X + 6, Y + 24, 300 * S_ - 12, 30, "#d9b96a"),
             path("M%s,%s Q%s,%s %s,%s" % (X + 30, Y + 36, X + 80, Y + 10, X + 140, Y + 34), None,
                  stroke="#c9a24a", sw=3),
             path("M%s,%s Q%s,%s %s,%s" % (X + 200, Y + 40, X + 260, Y + 12, X + 330, Y + 38),
                  None, stroke="#c9a24a", sw=3)]
    ch += keep([a4, a5], D(straw))
    lid = [rect(-8 * S_, 0, 316 * S_, 24 * S_, PINE, r=5, stroke=PINE_LO, sw=3)]
    nails = [circ(nx * S_, 12 * S_, 5, STEEL_DK) for nx in (14, 80, 150, 220, 286)]
    ch += keep([1, a2 + 8], D(lid + nails, x=X, y=Y + 20))
    ch.append(hit(X - 10, Y - 10, 320 * S_, 90, frames=tl.span("a1")))
    # the ice axe's pick goes under the lid and levers it up; the nails pop out
    ch += keep([a2, tl.last("a2")],
               S("L3.Item4", x=X + 300 * S_ + 30, y=Y + 20, s=2.6,
                 keys=[key(a2, True, alpha=0, y=Y + 40), key(a2 + 4, True, alpha=1, y=Y + 40),
                       key(a2 + 8, True, y=Y), key(a2 + 14, alpha=1),
                       key(tl.last("a2"), alpha=0)]))
    ch += keep([a2 + 8, a4], D(lid, x=X, y=Y + 20,
                               keys=[key(a2 + 8, True, y=Y + 20),
                                     key(a2 + 12, y=Y - 6)]))
    for i, nx in enumerate((14, 150, 286)):
        ch += keep([a2 + 8, tl.last("a2")],
                   D([rect(-2, -12, 4, 14, STEEL), circ(0, -12, 5, STEEL_DK)],
                     x=X + nx * S_, y=Y + 14,
                     keys=[key(a2 + 8, True, y=Y + 14, alpha=1),
                           key(a2 + 18, y=Y - 60 - i * 10, alpha=0)]))
    ch.append(click(X - 10, Y - 20, 320 * S_, 70, frames=tl.span("a3")))
    ch += keep(tl.span("a4"), D(lid, x=X, y=Y - 6,
                                keys=[key(a4, True, x=X, y=Y - 6, alpha=1),
                                      key(tl.last("a4"), x=X + 260, y=Y - 120, alpha=0)]))
    ch += keep(tl.span("a5"), world(10, X + 150 * S_, Y + 20, 2.2))
    syms["L3.m15_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {"L3.Room3": room()}
    for f in (hs12, hs13, hs14, hs15):
        out.update(f())
    return out
