"""Room "a2", the workshop: hotspots 10 to 18, the loose coin (item 39) and the close-ups."""
import math

from level1_common import (closeup_bg_s, closeup_floor_bg_s, looking_down_bg_s,
                      BRASS, BRASS_HI, BRASS_LO, INK, IRON, IRON_HI, PAPER, PAPER_LO, ROOM, WARM,
                      WOOD, WOOD_DK, WOOD_HI, WOOD_LO, closeup_bg, closeup_floor_bg,
                      looking_down_bg, room_backdrop, train_picture)
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, rotate, star_pts, swap_map, text, thick)
from level1_hotspot import hotspot, on, picture_of, world
from level1_room1 import BELLS, bell, keyhole_plate

R = 2
RUST, RUST_HI, RUST_LO = "#8a4a2a", "#b86a3a", "#5a2e1a"
BENCH, BENCH_HI = "#7a5a3a", "#9a7650"


def room():
    out = room_backdrop(R, dado=None)
    # a pegboard of tools behind the bench
    out += [rect(236, 200, 96, 46, "#5a4a36", stroke="#3a2e20", sw=1.5)]
    for i in range(5):
        for j in range(2):
            out.append(circ(246 + i * 19, 208 + j * 28, 1.5, "#2a2016"))
    # only the tools' painted outlines are left on it (where each tool hangs when it is put
    # away): a picture on the board, nothing loose to take
    ghost = "#8a765a"
    out += [rect(246, 206, 8, 32, "none", r=2, stroke=ghost, sw=1.2),
            circ(272, 211, 5, "none", stroke=ghost, sw=1.2),
            rect(270, 216, 4, 24, "none", r=1, stroke=ghost, sw=1.2),
            poly([(292, 212), (296, 210), (308, 234), (304, 236)], "none", stroke=ghost, sw=1.2),
            rect(299, 231, 11, 8, "none", r=2, stroke=ghost, sw=1.2)]
    # the workbench
    out += [rect(226, 246, 300, 12, BENCH_HI, stroke=WOOD_LO, sw=1.5),
            rect(232, 258, 8, 80, WOOD_LO), rect(512, 258, 8, 80, WOOD_LO),
            rect(240, 300, 272, 6, WOOD_LO)]
    # shelf brackets for the tin, a hanging lamp glow
    out += [rect(420, 130, 100, 5, WOOD_HI, stroke=WOOD_LO, sw=1),
            poly([(430, 135), (430, 150), (440, 135)], WOOD_LO),
            poly([(510, 135), (510, 150), (500, 135)], WOOD_LO),
            ell(380, 60, 260, 130, grad=rad([[0, WARM, 0.22], [100, WARM, 0]]))]
    children = [S("L1.m%d" % n, name="m%d" % n) for n in range(10, 19)]
    children.append(S("L1.Item39", name="obj39_0", x=486, y=370, s=0.5))
    return {"draw": out, "children": children}


# ------------------------------------------------------------------ 10: floor grate


def grate_room(x, y, w, h):
    out = [poly([(x + 10, y), (x + w - 10, y), (x + w, y + h), (x, y + h)], "#15181d",
                 stroke="#2a2f38", sw=2)]
    for i in range(1, 8):
        t = i / 8.0
        out.append(line(x + 10 + (w - 20) * t, y, x + w * t, y + h, "#4a505b", 2.5))
    out.append(circ(x + w * 0.58, y + h * 0.55, 3, BRASS, op=0.7))
    return out


def hs10():
    syms = {}
    X, Y, W, H = 300, 352, 100, 32
    syms["L1.m10"] = hotspot(10, ["a1", "a2", "a3"], {
        "a1": [D(grate_room(X, Y, W, H))],
        "a3": [D(grate_room(X, Y, W, H)[:-1]), world(5, X + W * 0.5, Y + H * 0.35, 0.55)]})
    tl = Timeline([("a1", 1), ("a2", 26), ("a3", 1)])
    gx, gy, gw, gh = 170, 80, 360, 300
    pit = [rect(gx, gy, gw, gh, "#07080a"),
           ell(gx + gw * 0.55, gy + gh * 0.62, 90, 40, grad=rad([[0, "#3a3020", 0.8],
                                                                 [100, "#07080a", 0]]))]
    bars = [rect(gx - 14, gy - 14, gw + 28, gh + 28, "none", stroke="#2a2f38", sw=14)]
    for i in range(1, 9):
        bars.append(rect(gx + gw * i / 9.0 - 5, gy, 10, gh, "#3a3f48", stroke="#22262c", sw=1.5))
    bars.append(rect(gx, gy + gh / 2 - 5, gw, 10, "#3a3f48", stroke="#22262c", sw=1.5))
    ch = [looking_down_bg_s(R), D(pit)]
    knob_below = S("L1.Item5", x=gx + gw * 0.55, y=gy + gh * 0.62, s=0.9, alpha=0.7, mouse=False)
    ch += on(tl.span("a1"), knob_below)
    a2 = tl.f("a2")
    ch += on(tl.span("a2"),
             S("L1.Item5", x=gx + gw * 0.55, y=gy + gh * 0.62, s=0.9, alpha=0.7,
               keys=[key(a2 + 11, visible=False)]),
             S("L1.Item20", x=gx + gw * 0.55, y=-40, s=1.6,
               keys=[key(a2, True, y=-40), key(a2 + 11, True, y=gy + gh * 0.62 - 40),
                     key(tl.last("a2"), y=-30)]),
             S("L1.Item5", x=gx + gw * 0.55, y=gy + gh * 0.62, s=1.1,
               keys=[key(a2, visible=False), key(a2 + 11, True, visible=True,
                                                 y=gy + gh * 0.62 - 8),
                     key(tl.last("a2"), y=22)]))
    ch.append(D(bars))
    ch.append(hit(gx, gy, gw, gh, frames=tl.span("a1")))
    ch += on(tl.span("a3"), S("L1.Item5", x=gx + gw * 0.5, y=gy + gh * 0.45, s=2.0, mouse=False))
    syms["L1.m10_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 11: dusty notice frame


def notice(x, y, w, h, s):
    return [rect(x, y, w, h, PAPER, r=4 * s, stroke=PAPER_LO, sw=max(1, 1.5 * s)),
            text("Front door", x, y + h * 0.1, w, h * 0.2, h * 0.13, "#5a3d14", bold=True),
            text("1 6 2 3", x - w * 0.1, y + h * 0.4, w * 1.2, h * 0.3, h * 0.22, INK, bold=True),
            line(x + w * 0.15, y + h * 0.8, x + w * 0.85, y + h * 0.8, "#b8402f",
                 max(1, 2 * s))]


def dust(x, y, w, h, s):
    out = [rect(x, y, w, h, "#8a8478")]
    for i in range(5):
        out.append(line(x + w * (0.1 + i * 0.2), y + h * 0.05, x + w * (0.02 + i * 0.2),
                        y + h * 0.95, "#a8a296", max(1, 3 * s), op=0.5))
    return out


def hs11():
    syms = {}
    X, Y, W, H = 200, 108, 50, 52
    frame = [rect(X, Y, W, H, WOOD, stroke=WOOD_LO, sw=1.5)]
    inner = (X + 5, Y + 5, W - 10, H - 10)
    syms["L1.m11"] = hotspot(11, ["a1", "a2", "a3"], {
        "a1": [D(frame + notice(*inner, s=0.2)[:1]), D(dust(*inner, s=0.2))],
        "a3": [D(frame + notice(*inner, s=0.2) +
                 [line(inner[0] + 3, inner[1] + 5, inner[0] + 12, inner[1] + 2, "#ffffff", 1,
                       op=0.6)])]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    fx, fy, fw, fh = 170, 50, 360, 340
    ix, iy, iw, ih = fx + 30, fy + 30, fw - 60, fh - 60
    ch = [closeup_bg_s(R),
          D([rect(fx, fy, fw, fh, WOOD, stroke=WOOD_LO, sw=4),
             rect(fx + 12, fy + 12, fw - 24, fh - 24, "none", stroke=WOOD_HI, sw=3),
             rect(ix, iy, iw, ih, "#3a2a22")] + notice(ix + 30, iy + 30, iw - 60, ih - 60, 1))]
    ch += on(tl.span("a1"), D(dust(ix, iy, iw, ih, 1)), hit(fx, fy, fw, fh))
    a2 = tl.f("a2")
    ch += on(tl.span("a2"),
             D(dust(ix, iy, iw, ih, 1), keys=[key(a2 + 2, True, alpha=1),
                                              key(tl.last("a2") - 2, alpha=0)]),
             S("L1.Item7", x=ix + 40, y=iy + 60, s=2.2,
               keys=[key(a2, True, x=ix + 40, y=iy + 60, alpha=0),
                     key(a2 + 3, True, alpha=1),
                     key(a2 + 9, True, x=ix + iw - 40, y=iy + ih * 0.45),
                     key(a2 + 15, True, x=ix + 50, y=iy + ih - 60),
                     key(tl.last("a2"), x=ix + iw - 30, y=iy + ih - 40, alpha=0)]))
    ch += on(tl.span("a3"), D([line(ix + 20, iy + 40, ix + 70, iy + 16, "#ffffff", 4, op=0.5),
                               line(ix + 30, iy + 60, ix + 100, iy + 26, "#ffffff", 3, op=0.35)]))
    syms["L1.m11_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 12: iron safe


def safe(x, y, w, h, wheel=False, open_=False):
    s = w / 380.0
    out = [rect(x - 6 * s, y + h, 30 * s, 14 * s, "#22262c"),
           rect(x + w - 24 * s, y + h, 30 * s, 14 * s, "#22262c"),
           rect(x, y, w, h, "#3a3f48", r=14 * s, stroke="#1c1f24", sw=max(1, 4 * s)),
           rect(x + 10 * s, y + 10 * s, w - 20 * s, 14 * s, "#4a505b", r=6 * s)]
    dx, dy, dw, dh = x + 26 * s, y + 30 * s, w - 52 * s, h - 56 * s
    if open_:
        out.append(rect(dx, dy, dw, dh, "#15181d", r=8 * s))
        out.append(rect(dx + 10 * s, dy + dh * 0.55, dw - 20 * s, 8 * s, "#2a2f38"))
        out.append(poly([(dx, dy), (dx - 40 * s, dy - 10 * s), (dx - 40 * s, dy + dh + 10 * s),
                         (dx, dy + dh)], "#4a505b", stroke="#1c1f24", sw=max(1, 3 * s)))
        return out
    out += safe_door(dx, dy, dw, dh, s, wheel)
    return out


def safe_door(dx, dy, dw, dh, s, wheel):
    out = [rect(dx, dy, dw, dh, "#4a505b", r=8 * s, stroke="#1c1f24", sw=max(1, 3 * s)),
           rect(dx + 16 * s, dy + 16 * s, dw - 32 * s, dh - 32 * s, "none", r=6 * s,
                stroke="#3a3f48", sw=max(1, 3 * s))]
    cx, cy = dx + dw * 0.5, dy + dh * 0.42
    if not wheel:
        out += wheel_seat(cx, cy, s)
    ky = dy + dh * 0.78
    out.append(rect(cx - 16 * s, ky - 24 * s, 32 * s, 48 * s, "#8e9aab", r=6 * s,
                    stroke="#5a6270", sw=max(1, 2 * s)))
    out.append(circ(cx, ky - 6 * s, 6 * s, INK))
    out.append(rect(cx - 3 * s, ky - 4 * s, 6 * s, 16 * s, INK))
    out.append(text("STRONG", dx, dy + dh * 0.06, dw, 24 * s, 18 * s, "#8e9aab", bold=True))
    if wheel:
        out += move(_wheel(), cx, cy, 1.8 * s)
    return out


def wheel_seat(cx, cy, s):
    """Where the wheel handle goes: the ring its rim has worn into the door, the four marks of
    its spokes and a round dished boss with the round hub spindle standing out of it."""
    out = [circ(cx, cy, 44 * s, "none", stroke="#5a6270", sw=max(1, 6 * s), op=0.7)]
    for a in (45, 135, 225, 315):
        ux, uy = math.cos(math.radians(a)), math.sin(math.radians(a))
        out.append(poly(thick(cx + 22 * ux * s, cy + 22 * uy * s, cx + 40 * ux * s,
                              cy + 40 * uy * s, 7 * s), "#5a6270", op=0.7))
        out.append(circ(cx + 45 * ux * s, cy + 45 * uy * s, 5 * s, "#2a2f38"))
    out += [circ(cx, cy, 22 * s, "#2a2f38", stroke="#1c1f24", sw=max(1, 2 * s)),
            circ(cx, cy, 16 * s, "#3a3f48"),
            circ(cx, cy, 9 * s, "#b9c0cc", stroke="#5a6270", sw=max(0.5, s)),
            ell(cx - 3 * s, cy - 3 * s, 4 * s, 2.5 * s, "#e8edf3")]
    return out


def _wheel():
    from level1_items import item9
    return item9()


def hs12():
    syms = {}
    X, Y, W, H = 92, 262, 80, 72
    syms["L1.m12"] = hotspot(12, ["a1", "a2", "a3", "a4"], {
        "a1": [D(safe(X, Y, W, H))],
        "a4": [D(safe(X, Y, W, H, wheel=True))],
        "a3": [D(safe(X, Y, W, H, open_=True)), picture_of(6, X + 30, Y + 34, 0.3),
               picture_of(7, X + 56, Y + 36, 0.28)]})
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1), ("a4", 22), ("a5", 1)])
    x, y, w, h = 160, 40, 380, 350
    s = 1.0
    dx, dy, dw, dh = x + 26, y + 30, w - 52, h - 56
    cx, cy = dx + dw * 0.5, dy + dh * 0.42
    ky = dy + dh * 0.78
    ch = [closeup_floor_bg_s(R, 330), D(safe(x, y, w, h, open_=True)[:4])]
    ch += on([1, tl.last("a2")], D(safe_door(dx, dy, dw, dh, s, False)))
    ch.append(hit(cx - 60, cy - 60, 120, 120, frames=tl.span("a1")))
    a2, a4 = tl.f("a2"), tl.f("a4")
    ch += on(tl.span("a2"), S("L1.Item9", x=cx, y=cy, s=1.8,
                              keys=[key(a2, True, alpha=0, scaleX=0.4, scaleY=0.4),
                                    key(tl.last("a2"), alpha=1, scaleX=1.8, scaleY=1.8)]))
    ch += on(tl.span("a3"), D(safe_door(dx, dy, dw, dh, s, True)))
    ch.append(hit(cx - 50, ky - 50, 100, 100, frames=tl.span("a3")))
    inside = safe(x, y, w, h, open_=True)[4:6]
    ch += on([a4, tl.f("a5")], D(inside))
    door = move([p for p in safe_door(dx, dy, dw, dh, s, True) if "text" not in p], -dx, -dy)
    ch += on(tl.span("a4"),
             D(door, x=dx, y=dy, keys=[key(a4 + 7, True, scaleX=1), key(tl.last("a4"), scaleX=0.1)]),
             S("L1.Item24", x=cx + 20, y=ky, s=1.2,
               keys=[key(a4, True, alpha=0), key(a4 + 5, alpha=1), key(a4 + 7, visible=False)]))
    ch += on(tl.span("a5"), D(safe(x, y, w, h, open_=True)[6:]),
             world(6, cx - 70, dy + dh * 0.45, 1.6), world(7, cx + 80, dy + dh * 0.45, 1.6))
    syms["L1.m12_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 13: cuckoo clock


def cuckoo_house(cx, y, s, hour=10, minute=2, door_open=False):
    w, h = 120 * s, 110 * s
    x = cx - w / 2
    out = [poly([(x - 14 * s, y + 30 * s), (cx, y - 26 * s), (x + w + 14 * s, y + 30 * s)],
                "#5a3d24", stroke=WOOD_DK, sw=max(1, 2 * s)),
           rect(x, y + 26 * s, w, h, WOOD, stroke=WOOD_DK, sw=max(1, 2 * s)),
           path("M%s,%s L%s,%s L%s,%s" % (x - 14 * s, y + 30 * s, cx, y - 26 * s,
                                          x + w + 14 * s, y + 30 * s), None, stroke=WOOD_HI,
                sw=max(1, 3 * s))]
    for i in range(-2, 3):
        out.append(poly([(cx + i * 20 * s - 6 * s, y + 26 * s), (cx + i * 20 * s + 6 * s,
                                                                 y + 26 * s),
                         (cx + i * 20 * s, y + 34 * s)], WOOD_HI))
    dy_ = y + 4 * s
    if door_open:
        out.append(rect(cx - 12 * s, dy_, 24 * s, 22 * s, "#1a120c"))
        out.append(rect(cx - 24 * s, dy_, 10 * s, 22 * s, WOOD_HI, stroke=WOOD_DK, sw=max(1, s)))
        out.append(rect(cx + 14 * s, dy_, 10 * s, 22 * s, WOOD_HI, stroke=WOOD_DK, sw=max(1, s)))
    else:
        out.append(rect(cx - 12 * s, dy_, 24 * s, 22 * s, WOOD_HI, stroke=WOOD_DK, sw=max(1, s)))
        out.append(line(cx, dy_, cx, dy_ + 22 * s, WOOD_DK, max(1, s)))
    from level1_room1 import clock_face
    out += clock_face(cx, y + 76 * s, 30 * s, hour, minute)
    return out


def pendulum(cx, top, s, angle=0):
    bob = rotate([(cx, top + 70 * s)], cx, top, angle)[0]
    return [poly(thick(cx, top, bob[0], bob[1], 3 * s), BRASS_LO),
            circ(bob[0], bob[1], 12 * s, BRASS, stroke=BRASS_LO, sw=max(1, s))]


def chain(x, top, bottom, s):
    out = []
    yy = top
    while yy < bottom:
        out.append(ell(x, yy + 3 * s, 2 * s, 3.5 * s, "none", stroke="#8e9aab", sw=max(0.8, s)))
        yy += 6 * s
    return out


def cuckoo(cx, y, s, weights=1, angle=0, hour=10, minute=2, door_open=False, swing=True):
    out = []
    out += chain(cx - 26 * s, y + 136 * s, y + 216 * s, s)
    out += chain(cx + 26 * s, y + 136 * s, y + 216 * s, s)
    from level1_items import item29
    out += move(item29(), cx - 26 * s, y + 240 * s, s)
    if weights == 2:
        out += move(item29(), cx + 26 * s, y + 240 * s, s)
    else:
        out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (cx + 26 * s, y + 214 * s, cx + 34 * s,
                                                       y + 218 * s, cx + 32 * s, y + 228 * s,
                                                       cx + 24 * s, y + 226 * s), None,
                        stroke="#8e9aab", sw=max(1, 2 * s)))
    if swing:
        out += pendulum(cx, y + 136 * s, s, angle)
    out += cuckoo_house(cx, y, s, hour, minute, door_open)
    return out


def bird(s):
    return [ell(0, 0, 14 * s, 9 * s, "#4a7ab0", stroke="#1d3b57", sw=max(1, s)),
            circ(-10 * s, -6 * s, 7 * s, "#4a7ab0", stroke="#1d3b57", sw=max(1, s)),
            poly([(-16 * s, -6 * s), (-24 * s, -4 * s), (-16 * s, -2 * s)], "#e8a13a"),
            circ(-11 * s, -8 * s, 1.5 * s, INK),
            poly([(10 * s, -2 * s), (22 * s, -8 * s), (18 * s, 2 * s)], "#2f5f8a")]


def card(s):
    return [rect(-36 * s, 0, 72 * s, 40 * s, PAPER, r=4 * s, stroke=PAPER_LO, sw=max(1, s)),
            text("3 1 4", -36 * s, 4 * s, 72 * s, 32 * s, 22 * s, INK, bold=True)]


def hs13():
    syms = {}
    cx, y, s = 128, 96, 0.42
    syms["L1.m13"] = hotspot(13, ["a1", "a2", "a3", "a4"], {
        "a1": [D(cuckoo(cx, y, s, 1))],
        "a4": [D(cuckoo(cx, y, s, 2))],
        "a3": [D(cuckoo(cx, y, s, 2, angle=18, hour=3, minute=5))]})
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1), ("a4", 16), ("a5", 1), ("a6", 20),
                   ("a7", 1)])
    X, Y, S_ = 350, 86, 1.2
    ch = [closeup_bg_s(R)]
    hook = (X + 26 * S_, Y + 222 * S_)
    ch += on(tl.span("a1"), D(cuckoo(X, Y, S_, 1)), hit(hook[0] - 50, hook[1] - 40, 100, 110))
    a2, a4, a6 = tl.f("a2"), tl.f("a4"), tl.f("a6")
    ch += on(tl.span("a2"), D(cuckoo(X, Y, S_, 1)),
             S("L1.Item29", x=hook[0], y=Y + 240 * S_, s=S_,
               keys=[key(a2, True, alpha=0, y=Y + 290 * S_), key(tl.last("a2"), alpha=1,
                                                                  y=Y + 240 * S_)]))
    base = cuckoo(X, Y, S_, 2)
    ch += on(tl.span("a3"), D(base), click(X - 30, Y + 136 * S_ + 40, 60, 80))
    # the pendulum starts to swing behind the clock, which then shows the time it keeps
    for f in range(a4, tl.last("a4") + 1):
        ang = 18 * math.sin((f - a4) / 3.0)
        ch += on([f, f], D(pendulum(X, Y + 136 * S_, S_, ang)))
    ch += on(tl.span("a4"), D(cuckoo(X, Y, S_, 2, swing=False, hour=3, minute=5)))
    ch += on(tl.span("a5"), D(cuckoo(X, Y, S_, 2, angle=18, hour=3, minute=5)),
             click(X - 30, Y - 4, 60, 50))
    ch += on(tl.span("a6"), D(cuckoo(X, Y, S_, 2, angle=-18, hour=3, minute=5, door_open=True)),
             D(bird(S_), x=X, y=Y + 16 * S_,
               keys=[key(a6, True, x=X, scaleX=0.3, scaleY=0.3),
                     key(a6 + 10, x=X - 8 * S_, scaleX=1, scaleY=1)]),
             D(card(S_), x=X - 78 * S_, y=Y + 2 * S_,
               keys=[key(a6, visible=False), key(a6 + 10, True, visible=True, alpha=0,
                                                 scaleX=0.2, scaleY=0.2),
                     key(tl.last("a6"), alpha=1, scaleX=1, scaleY=1)]))
    ch += on(tl.span("a7"), D(cuckoo(X, Y, S_, 2, angle=0, hour=3, minute=5, door_open=True)),
             D(bird(S_), x=X - 8 * S_, y=Y + 16 * S_), D(card(S_), x=X - 78 * S_, y=Y + 2 * S_))
    syms["L1.m13_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 14: train tile cabinet

TRAIN = train_picture()
START14 = [7, 6, 4, 8, 3, 1, 5, 2]


def train_pieces(x, y, s, pieces):
    out = []
    for pos in range(8):
        col, row = pos % 4, pos // 4
        piece = pieces[pos] - 1
        pc, pr = piece % 4, piece // 4
        out += TRAIN.prims((pc * 120, pr * 120, pc * 120 + 120, pr * 120 + 120),
                           x + (col - pc) * 120 * s, y + (row - pr) * 120 * s, s)
    for c in range(1, 4):
        out.append(line(x + c * 120 * s, y, x + c * 120 * s, y + 240 * s, WOOD_DK,
                        max(0.8, 2 * s)))
    out.append(line(x, y + 120 * s, x + 480 * s, y + 120 * s, WOOD_DK, max(0.8, 2 * s)))
    return out


def tile_cabinet(x, y, s, pieces=None, open_=False):
    w, h = 520 * s, 290 * s
    out = [rect(x, y, w, h, WOOD_LO, r=6 * s, stroke=WOOD_DK, sw=max(1, 2 * s))]
    if open_:
        out.append(rect(x + 12 * s, y + 12 * s, w - 24 * s, h - 24 * s, "#1e140c"))
        for i in (1, 2):
            out.append(rect(x + 12 * s, y + 12 * s + i * (h - 24 * s) / 3, w - 24 * s, 6 * s,
                            WOOD))
        return out
    out += cabinet_door(x + 12 * s, y + 12 * s, s, pieces)
    return out


def cabinet_door(x, y, s, pieces):
    out = [rect(x, y, 496 * s, 266 * s, WOOD, stroke=WOOD_DK, sw=max(1, 2 * s))]
    out += train_pieces(x + 8 * s, y + 13 * s, s, pieces)
    out.append(circ(x + 486 * s, y + 133 * s, 5 * s, BRASS))
    return out


# The partner table of hotspot 14's tiles as the game holds it: entry p lists the positions the
# tile at position p may swap with (positions 1 to 4 the top row, 5 to 8 the bottom one).
PARTNERS14 = [[], [3], [3, 4], [2, 5], [2, 5], [3, 4, 6, 8], [4, 5], [8], [5, 7]]


def hs14():
    syms = {}
    X, Y, s = 272, 92, 0.22
    syms["L1.m14"] = hotspot(14, ["a1", "a2", "a3"], {
        "a1": [D(tile_cabinet(X, Y, s, START14))],
        "a3": [D(tile_cabinet(X, Y, s, open_=True)), picture_of(8, X + 57, Y + 40, 0.3)]})
    tiles = []
    for f in range(1, 9):
        pc, pr = (f - 1) % 4, (f - 1) // 4
        tiles.append(D(TRAIN.tile(pc, pr, 120, 120) +
                       # the seam drawn inside the tile, so that neighbours' hit areas only meet
                       [rect(2, 2, 116, 116, "none", stroke=WOOD_DK, sw=2)], frame=f))
    syms["L1.m14.Tile"] = {"frames": 8, "children": tiles}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    cx_, cy_ = 90, 62
    ch = [closeup_bg_s(R)]
    px, py = cx_ + 12 + 8, cy_ + 12 + 13
    ch += on(tl.span("a1"), D(tile_cabinet(cx_, cy_, 1.0, START14)), click(px, py, 480, 240))
    ch += on(tl.span("a2"), D(tile_cabinet(cx_, cy_, 1.0, list(range(1, 9)))))
    # which tiles swap: a plate below the door, the partner table of the puzzle drawn as grooves
    # (levels/level1/level1_puzzle_instances.h); two of its swaps go one way only, shown by
    # arrowheads
    ch += on(tl.span("a2"), D(move(swap_map(0, 0, 4, 2, PARTNERS14, cell=40, cell_h=30, gap=44,
                                            vgap=20, arrow=17, groove_w=4.5), 100, 354, 0.78)))
    # the door opens only for one who has seen the picture on the projector's screen: it says so
    ch += on([tl.f("a1"), tl.last("a2")],
             D([rect(470, 372, 190, 48, "#3a2a18", r=8, stroke="#f2d88a", sw=1.5),
                text("AS THE PROJECTOR", 470, 377, 190, 20, 14, "#f2d88a", bold=True),
                text("SHOWS IT", 470, 396, 190, 20, 14, "#f2d88a", bold=True)]))
    for pos in range(8):
        col, row = pos % 4, pos // 4
        ch += on(tl.span("a2"), S("L1.m14.Tile", name="m%d" % (pos + 1), x=px + col * 120,
                                  y=py + row * 120))
    a3 = tl.f("a3")
    ch += on([a3, tl.f("a4")], D(tile_cabinet(cx_, cy_, 1.0, open_=True)))
    door = move(cabinet_door(0, 0, 1.0, list(range(1, 9))), 0, 0)
    ch += on(tl.span("a3"), D(door, x=cx_ + 12, y=cy_ + 12,
                              keys=[key(a3 + 4, True, scaleX=1), key(tl.last("a3"), scaleX=0.05)]))
    ch += on(tl.span("a4"), D([rect(cx_ + 12, cy_ + 12, 25, 266, WOOD, stroke=WOOD_DK, sw=2),
                               poly(thick(400, 140, 440, 130, 6), "#8e9aab"),
                               rect(160, 200, 40, 26, "#6b4a2e"), circ(500, 300, 16, BRASS,
                                                                       stroke=BRASS_LO, sw=2)]),
             world(8, 330, 250, 1.7))
    syms["L1.m14_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 15: workbench drawer


def hs15():
    syms = {}
    X, Y, W, H = 340, 262, 80, 28
    drawer_room = [rect(X, Y, W, H, BENCH_HI, stroke=WOOD_LO, sw=1.5),
                   rect(X + W / 2 - 8, Y + H / 2 - 3, 16, 6, BRASS, r=3)]
    syms["L1.m15"] = hotspot(15, ["a1", "a2", "a3"], {
        "a1": [D(drawer_room)],
        "a3": [D([rect(X - 4, Y + 4, W + 8, H + 10, "#2a1c12"),
                  rect(X - 6, Y + 26, W + 12, H - 8, BENCH_HI, stroke=WOOD_LO, sw=1.5),
                  rect(X + W / 2 - 8, Y + 30, 16, 6, BRASS, r=3)]),
               picture_of(9, X + W / 2, Y + 18, 0.28)]})
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    bench = [rect(0, 60, 800, 70, BENCH_HI, stroke=WOOD_LO, sw=3),
             rect(0, 130, 800, 350, "#3a2a1c"),
             rect(60, 130, 40, 350, WOOD_LO), rect(600, 130, 40, 350, WOOD_LO)]
    front = [rect(-130, -70, 260, 140, BENCH_HI, r=6, stroke=WOOD_LO, sw=3),
             rect(-40, -12, 80, 24, BRASS, r=12, stroke=BRASS_LO, sw=2)]
    ch = [closeup_bg_s(R), D(bench)]
    ch += on(tl.span("a1"), D(front, x=350, y=220), click(220, 150, 260, 140))
    a2 = tl.f("a2")
    box = [rect(-150, -110, 300, 140, "#2a1c12", stroke=WOOD_LO, sw=4),
           rect(-140, -100, 280, 120, "#3a2818")]
    ch += on([a2, tl.f("a3")], D(box, x=350, y=250, keys=[key(a2, True, scaleX=0.8, scaleY=0.1),
                                                            key(tl.last("a2"), scaleX=1,
                                                                scaleY=1)]))
    ch += on([a2, tl.f("a3")], D(front, x=350, y=220,
                                 keys=[key(a2, True, y=220, scaleX=1, scaleY=1),
                                       key(tl.last("a2"), y=330, scaleX=1.15, scaleY=1.15)]))
    ch += on(tl.span("a3"), world(9, 350, 190, 1.6))
    syms["L1.m15_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 16: magnifier lamp


def lamp(x, y, s, lit=False, bulb=False, strip=False):
    """The jeweller's lamp: base at (x, y), arm up and to the left, head with a lens."""
    out = [ell(x, y, 24 * s, 7 * s, "#2a2f38", stroke="#1c1f24", sw=max(1, s)),
           poly(thick(x, y - 4 * s, x + 10 * s, y - 60 * s, 5 * s), "#4a505b"),
           poly(thick(x + 10 * s, y - 60 * s, x - 30 * s, y - 82 * s, 5 * s), "#4a505b"),
           circ(x + 10 * s, y - 60 * s, 5 * s, "#6b7380")]
    hx, hy = x - 36 * s, y - 84 * s
    if lit:
        out.append(poly([(hx - 16 * s, hy + 6 * s), (hx + 16 * s, hy + 6 * s),
                         (hx + 44 * s, y + 4 * s), (hx - 44 * s, y + 4 * s)], "#fff1c9",
                        op=0.22))
    out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (hx - 18 * s, hy + 6 * s, hx + 18 * s,
                                                       hy + 6 * s, hx + 10 * s, hy - 10 * s,
                                                       hx - 10 * s, hy - 10 * s), "#3a5a4a",
                    stroke="#1c2a22", sw=max(1, s)))
    if bulb or lit:
        out.append(ell(hx, hy + 6 * s, 8 * s, 4 * s, "#fff1c9" if lit else "#d9cfb5"))
    else:
        out.append(ell(hx, hy + 6 * s, 8 * s, 4 * s, "#15181d"))
    # the lens, part of the lamp: set in an iron ring held by a fork of the arm, riveted at
    # both sides (a loose brass lens is an item elsewhere; this one is drawn fixed)
    lx, ly = hx + 6 * s, hy + 34 * s
    out.append(poly(thick(hx + 14 * s, hy + 4 * s, lx + 4 * s, ly - 22 * s, 2.5 * s), "#6b7380"))
    out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (lx - 19 * s, ly, lx - 19 * s, ly - 22 * s,
                                                     lx + 19 * s, ly - 22 * s, lx + 19 * s, ly),
                    None, stroke="#4a505b", sw=max(1, 3 * s)))
    out.append(circ(lx, ly, 15 * s, "#9fd0e6", op=0.45, stroke="#4a505b", sw=max(1, 4 * s)))
    for sx_ in (-1, 1):
        # riveted, not screwed: nothing here for a screwdriver
        out.append(circ(lx + sx_ * 19 * s, ly, 2.6 * s, "#6b7380", stroke="#2a2f38",
                        sw=max(0.6, 0.6 * s)))
        out.append(circ(lx + sx_ * 19 * s - 0.8 * s, ly - 0.8 * s, 1.1 * s, "#c9d0da"))
    if strip:
        out.append(poly([(lx - 30 * s, y + 2 * s), (lx + 26 * s, y - 6 * s), (lx + 30 * s, y),
                         (lx - 26 * s, y + 8 * s)], "#e9dcb8", stroke="#b8a478",
                        sw=max(0.6, 0.6 * s)))
    return out


def strip_clue(x, y, w, h):
    """The punched strip seen through the lens: four rows marked with the clock's bells, twelve
    places read from left to right, one hole a chime."""
    rows = [[1], [2, 3, 4], [5, 6, 7], [8, 9, 10, 11, 12]]
    out = [rect(x, y, w, h, "#e9dcb8", r=6, stroke="#b8a478", sw=3)]
    lw = w * 0.2
    cw = (w - lw) / 12.0
    rh = h / 4.0
    for r_ in range(4):
        ry = y + r_ * rh
        out.append(line(x + lw, ry + rh / 2, x + w - 8, ry + rh / 2, "#cdbb8c", 1.5))
        out += move(bell(0, 0, 10), x + lw * 0.32, ry + rh * 0.45, 0.9 + r_ * 0.12)
        out.append(text(BELLS[r_], x + lw * 0.5, ry + rh * 0.22, lw * 0.5, rh * 0.6, rh * 0.38,
                        "#5a3d14", bold=True))
        for c in range(12):
            out.append(line(x + lw + c * cw, y + 4, x + lw + c * cw, y + h - 4, "#d8c9a0", 1))
        for c in rows[r_]:
            out.append(circ(x + lw + (c - 0.5) * cw, ry + rh / 2, min(cw, rh) * 0.3, "#2a2016"))
    out.append(line(x + lw, y + 6, x + lw, y + h - 6, "#b8a478", 2))
    return out


def hs16():
    syms = {}
    syms["L1.m16"] = hotspot(16, ["a1", "a2", "a3", "a4"], {
        "a1": [D(lamp(476, 246, 0.9))],
        "a4": [D(lamp(476, 246, 0.9, lit=True))],
        "a3": [D(lamp(476, 246, 0.9, lit=True, strip=True))]})
    tl = Timeline([("a1", 1), ("a2", 18), ("p", 1), ("a3", 1), ("a4", 16), ("a5", 1)])
    X, Y, S_ = 470, 380, 3.4
    bench = [rect(0, 370, 800, 110, BENCH_HI), rect(0, 370, 800, 8, "#b89466"),
             rect(0, 378, 800, 102, grad=lin([[0, "#05070b", 0.1], [100, "#05070b", 0.6]]))]
    ch = [closeup_bg_s(R), D(bench)]
    hx, hy = X - 36 * S_, Y - 84 * S_
    ch += on(tl.span("a1"), D(lamp(X, Y, S_)), hit(hx - 60, hy - 40, 120, 100))
    a2 = tl.f("a2")
    ch += on(tl.span("a2"), D(lamp(X, Y, S_)),
             S("L1.Item14", x=hx, y=hy + 20, s=1.2,
               keys=[key(a2, True, alpha=0, y=hy + 90), key(a2 + 8, alpha=1, y=hy + 20),
                     key(a2 + 9, visible=False)]),
             D(lamp(X, Y, S_, lit=True), keys=[key(a2, visible=False),
                                               key(a2 + 9, True, visible=True, alpha=0),
                                               key(tl.last("a2"), alpha=1)]))
    lx, ly = hx + 6 * S_, hy + 34 * S_
    ch += on(tl.span("p"), D(lamp(X, Y, S_, lit=True)), click(lx - 60, ly - 60, 120, 120))
    # through the lens
    lens_bg = [rect(0, 0, 800, 480, "#1a120c"),
               circ(350, 220, 186, BRASS, stroke=BRASS_LO, sw=6),
               circ(350, 220, 170, "#9a7650")]
    for i in range(9):
        yy = 76 + i * 36
        half = math.sqrt(max(0, 166 ** 2 - (yy - 220) ** 2))
        x0, x1 = 350 - half, 350 + half
        lens_bg.append(path("M%d,%d C%d,%d %d,%d %d,%d" % (x0, yy, x0 + half * 0.6, yy - 10,
                                                         x1 - half * 0.6, yy + 10, x1, yy),
                            None, stroke="#7a5a3a", sw=4, op=0.8))
    rim = [circ(350, 220, 170, "none", stroke=BRASS_LO, sw=4),
           path("M230,110 C270,80 320,68 360,66", None, stroke="#ffffff", sw=8, op=0.25)]
    a3, a4 = tl.f("a3"), tl.f("a4")
    ch += on([a3, tl.f("a5")], D(lens_bg))
    ch.append(hit(200, 80, 300, 280, frames=tl.span("a3")))
    ch += on(tl.span("a4"), D(strip_clue(190, 142, 320, 160),
                              keys=[key(a4, True, x=-60, alpha=0), key(tl.last("a4"), x=0,
                                                                        alpha=1)]))
    ch += on(tl.span("a5"), D(strip_clue(190, 142, 320, 160)))
    ch += on([a3, tl.f("a5")], D(rim))
    syms["L1.m16_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 17: rusty parts tin


def tin(x, y, w, h, open_=False):
    s = w / 300.0
    out = [rect(x, y + h * 0.25, w, h * 0.75, RUST, r=10 * s, stroke=RUST_LO, sw=max(1, 3 * s))]
    for cx, cy, r in ((0.2, 0.6, 0.08), (0.7, 0.8, 0.1), (0.45, 0.45, 0.05)):
        out.append(ell(x + w * cx, y + h * cy, w * r, h * r * 0.7, RUST_HI, op=0.8))
    out.append(text("PARTS", x, y + h * 0.55, w, h * 0.2, h * 0.13, "#d9b48a", bold=True))
    if open_:
        out.append(rect(x + w * 0.04, y + h * 0.2, w * 0.92, h * 0.12, "#2a1a12"))
        out.append(poly([(x, y + h * 0.25), (x + w, y + h * 0.25), (x + w * 0.95, y - h * 0.35),
                         (x + w * 0.05, y - h * 0.35)], RUST, stroke=RUST_LO, sw=max(1, 3 * s)))
        out.append(ell(x + w * 0.3, y - h * 0.1, w * 0.08, h * 0.06, RUST_HI, op=0.8))
    else:
        out += tin_lid(x, y, w, h, s)
    return out


def tin_lid(x, y, w, h, s):
    return [rect(x - w * 0.03, y + h * 0.12, w * 1.06, h * 0.18, RUST, r=8 * s, stroke=RUST_LO,
                 sw=max(1, 3 * s)),
            ell(x + w * 0.75, y + h * 0.2, w * 0.07, h * 0.04, RUST_HI),
            rect(x + w * 0.45, y + h * 0.27, w * 0.1, h * 0.08, "#6b7380", r=2 * s)]


def hs17():
    syms = {}
    X, Y, W, H = 448, 100, 44, 30
    syms["L1.m17"] = hotspot(17, ["a1", "a2", "a3"], {
        "a1": [D(tin(X, Y, W, H))],
        "a3": [D(tin(X, Y, W, H, open_=True)), picture_of(10, X + W / 2, Y + H * 0.35, 0.25)]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    x, y, w, h = 200, 170, 300, 200
    shelf = [rect(60, 370, 580, 20, WOOD_HI, stroke=WOOD_LO, sw=2)]
    ch = [closeup_bg_s(R), D(shelf)]
    body = tin(x, y, w, h)[:-3]
    ch += on([1, tl.f("a3")], D(body[:5]))
    ch += on(tl.span("a1"), D(tin_lid(x, y, w, h, 1.0)), hit(x, y, w, h))
    a2 = tl.f("a2")
    drops = []
    for i in range(3):
        drops.append(D([ell(0, 0, 5, 8, "#c9a03a")], x=x + w * 0.5, y=y + h * 0.05,
                       keys=[key(a2, visible=False), key(a2 + 5 + i * 3, True, visible=True,
                                                         y=y + h * 0.02),
                             key(a2 + 9 + i * 3, y=y + h * 0.2, visible=False)]))
    ch += on(tl.span("a2"),
             S("L1.Item13", x=x + w * 0.72, y=y - 50, s=2.0,
               keys=[key(a2, True, alpha=0), key(a2 + 4, alpha=1), key(a2 + 14, True, alpha=1),
                     key(a2 + 17, alpha=0)]),
             *drops)
    lid = move(tin_lid(x, y, w, h, 1.0), -x, -(y + h * 0.3))
    ch += on(tl.span("a2"), D(lid, x=x, y=y + h * 0.3,
                              keys=[key(a2 + 15, True, scaleY=1), key(tl.last("a2"), scaleY=0.1)]))
    ch += on(tl.span("a3"), D(tin(x, y, w, h, open_=True)[5:]), world(10, x + w / 2, y + h * 0.3,
                                                                     1.5))
    syms["L1.m17_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 18: barometer

WEATHER = ["FAIR", "CHANGE", "RAIN", "STORM"]
W_ANG = [-66, -22, 22, 66]


def weather_icon(kind, cx, cy, s):
    out = []
    if kind in ("FAIR", "CHANGE"):
        out.append(circ(cx - (4 * s if kind == "CHANGE" else 0), cy - (3 * s if kind == "CHANGE"
                                                                     else 0), 7 * s, "#e8a13a"))
    if kind in ("CHANGE", "RAIN", "STORM"):
        col = "#8e9aab" if kind != "STORM" else "#5a6270"
        out += [circ(cx - 4 * s, cy + 2 * s, 5 * s, col), circ(cx + 3 * s, cy, 6 * s, col),
                rect(cx - 9 * s, cy + 2 * s, 17 * s, 5 * s, col, r=2.5 * s)]
    if kind == "RAIN":
        for i in range(3):
            out.append(line(cx - 5 * s + i * 5 * s, cy + 9 * s, cx - 7 * s + i * 5 * s,
                            cy + 14 * s, "#2f6fb0", max(1, 1.5 * s)))
    if kind == "STORM":
        out.append(poly([(cx, cy + 6 * s), (cx - 4 * s, cy + 12 * s), (cx, cy + 12 * s),
                         (cx - 3 * s, cy + 18 * s), (cx + 4 * s, cy + 10 * s), (cx, cy + 10 * s)],
                        "#e8c13a"))
    return out


def baro_face(cx, cy, r, pointer=None):
    out = [circ(cx, cy, r * 1.18, WOOD, stroke=WOOD_DK, sw=max(1, r * 0.03)),
           circ(cx, cy, r * 1.04, BRASS, stroke=BRASS_LO, sw=max(1, r * 0.02)),
           circ(cx, cy, r, PAPER)]
    # each word stands beyond the pointer's tip, so that the pointer never covers the word it
    # points at; the weather picture sits under the pointer, nearer the hub
    for word, ang in zip(WEATHER, W_ANG):
        a = math.radians(ang - 90)
        # large enough to read at the close-up's size: the top two words stand a little wider
        # apart than their marks, the side two a little lower, clear of the rim's marks
        ta = math.radians(ang * 25 / 22.0 - 90) if abs(ang) < 45 else a
        tx, ty = cx + r * 0.8 * math.cos(ta), cy + r * 0.8 * math.sin(ta)
        ty += r * 0.03 if abs(ang) > 45 else 0
        out.append(text(word, tx - r * 0.34, ty - r * 0.09, r * 0.68, r * 0.18, r * 0.125, INK,
                        bold=True))
        ir = 0.5 if abs(ang) < 45 else 0.42
        ix, iy = cx + r * ir * math.cos(a), cy + r * ir * math.sin(a)
        out += weather_icon(word, ix, iy - r * 0.04, r * 0.015)
        out.append(line(cx + r * 0.94 * math.cos(a), cy + r * 0.94 * math.sin(a),
                        cx + r * 0.99 * math.cos(a), cy + r * 0.99 * math.sin(a), INK,
                        max(1, r * 0.02)))
    out.append(text("BAROMETER", cx - r * 0.5, cy + r * 0.45, r, r * 0.16, r * 0.12, "#7a6a4a",
                    bold=True))
    if pointer is not None:
        out += pointer_prims(cx, cy, r, pointer)
    return out


def pointer_prims(cx, cy, r, k):
    a = W_ANG[k - 1]
    base = [(cx - r * 0.03, cy + r * 0.15), (cx + r * 0.03, cy + r * 0.15),
            (cx + r * 0.015, cy - r * 0.55), (cx, cy - r * 0.62), (cx - r * 0.015, cy - r * 0.55)]
    return [poly(rotate(base, cx, cy, a), "#2a2f38"),
            circ(cx, cy, r * 0.06, BRASS, stroke=BRASS_LO, sw=max(1, r * 0.015))]


def hs18():
    syms = {}
    cx, cy, r = 570, 142, 24
    niche = [rect(cx - r * 1.3, cy - r * 1.3, r * 2.6, r * 2.6, "#15100c", r=6,
                  stroke=ROOM[2]["trim"], sw=2)]
    syms["L1.m18"] = hotspot(18, ["a1", "a2", "a3"], {
        "a1": [D(baro_face(cx, cy, r)), D(pointer_prims(cx, cy, r, 1))],
        "a3": [D(niche + [rect(cx - r * 1.5, cy - r * 1.2, 8, r * 2.4, WOOD, stroke=WOOD_DK,
                               sw=1)]),
               picture_of(11, cx - 8, cy + 8, 0.28), picture_of(12, cx + 12, cy - 10, 0.26)]})
    pointer = []
    R_ = 170
    for f in range(1, 5):
        pointer.append(D([circ(0, 0, R_, "#ffffff", op=0.01)] + pointer_prims(0, 0, R_, f),
                         frame=f))
    syms["L1.m18.Pointer"] = {"frames": 4, "children": pointer}
    tl = Timeline([("a1", 1), ("a2", 1), ("a3", 18), ("a4", 1)])
    X, Y, RR = 350, 222, 140
    ch = [closeup_bg_s(R)]
    ch += on(tl.span("a1"), D(baro_face(X, Y, RR)), D(pointer_prims(X, Y, RR, 1)),
             click(X - RR, Y - RR, 2 * RR, 2 * RR))
    ch += on(tl.span("a2"), D([rect(0, 0, 800, 480, "#1a100c", op=0.6)] +
                              baro_face(350, 225, R_)),
             S("L1.m18.Pointer", name="c1", x=350, y=225))
    a3 = tl.f("a3")
    hole = [rect(X - RR * 1.25, Y - RR * 1.25, RR * 2.5, RR * 2.5, "#15100c", r=20,
                 stroke=ROOM[2]["trim"], sw=6),
            rect(X - RR * 1.1, Y + RR * 0.4, RR * 2.2, 10, "#2a1c16")]
    ch += on([a3, tl.f("a4")], D(hole))
    face = move([p for p in baro_face(0, 0, RR, 3) if "text" not in p], RR * 1.18, 0)
    ch += on(tl.span("a3"), D(face, x=X - RR * 1.18, y=Y,
                              keys=[key(a3 + 4, True, scaleX=1), key(tl.last("a3"), scaleX=0.06)]))
    ch += on(tl.span("a4"), D([rect(X - RR * 1.32, Y - RR * 1.18, 22, RR * 2.36, WOOD,
                                    stroke=WOOD_DK, sw=2)]),
             world(11, X - 70, Y + RR * 0.4 - 36, 1.6), world(12, X + 75, Y + RR * 0.4 - 30, 1.6))
    syms["L1.m18_1"] = clip_symbol(tl, ch)
    return syms


def symbols():
    out = {"L1.Room2": room()}
    for f in (hs10, hs11, hs12, hs13, hs14, hs15, hs16, hs17, hs18):
        out.update(f())
    return out
