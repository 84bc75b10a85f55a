"""Room "a4", the bedroom under the roof: hotspots 30 to 38 and their close-ups."""
import math

from level1_common import (closeup_bg_s, closeup_floor_bg_s, looking_down_bg_s,
                      BRASS, BRASS_HI, BRASS_LO, INK, PAPER, PAPER_LO, ROOM, WARM, WOOD, WOOD_DK,
                      WOOD_HI, WOOD_LO, closeup_bg, closeup_floor_bg, looking_down_bg,
                      room_backdrop)
from common_draw import (D, S, Timeline, circ, click, clip_symbol, ell, hit, key, lin, line, move,
                    path, poly, rad, rect, rotate, star_pts, text, thick, typed_slot)
from level1_hotspot import hotspot, on, picture_of, world
from level1_items import gear_pts
from level1_room1 import clock_face

R = 4
SHEET, SHEET_LO = "#d9dfe8", "#a9b2c0"
QUILT, QUILT_HI = "#7a3a4a", "#9a4a5e"


def room():
    out = room_backdrop(R, dado=None)
    out.append(poly([(0, 0), (340, 0), (0, 160)], "#1d2438"))
    for t in (0.25, 0.5, 0.75):
        out.append(line(340 * t, 0, 0, 160 * t + 0, "#161c2c", 3))
    out.append(line(340, 0, 0, 160, "#3a4566", 3))
    # a round window with the moon
    out += [circ(300, 92, 24, "#3a3f48", stroke="#1d2438", sw=3), circ(300, 92, 19, "#17223e"),
            circ(306, 86, 6, "#f4ecdc"), line(281, 92, 319, 92, "#3a3f48", 3),
            line(300, 73, 300, 111, "#3a3f48", 3)]
    # desk and wall shelf
    out += [rect(382, 255, 126, 10, WOOD_HI, stroke=WOOD_LO, sw=1.5),
            rect(388, 265, 8, 72, WOOD_LO), rect(494, 265, 8, 72, WOOD_LO),
            rect(384, 170, 70, 5, WOOD_HI, stroke=WOOD_LO, sw=1),
            poly([(392, 175), (392, 188), (402, 175)], WOOD_LO),
            poly([(446, 175), (446, 188), (436, 175)], WOOD_LO),
            ell(470, 40, 220, 110, grad=rad([[0, WARM, 0.18], [100, WARM, 0]])),
            ell(250, 395, 170, 30, "#3a4a6a", op=0.5)]
    return {"draw": out, "children": [S("L1.m%d" % n, name="m%d" % n) for n in range(30, 39)]}


# ------------------------------------------------------------------ 30: bedside table


def bedside(x, y, w, h, open_=False):
    out = [rect(x, y, w, h * 0.12, WOOD_HI, r=2, stroke=WOOD_LO, sw=1),
           rect(x + w * 0.06, y + h * 0.12, w * 0.88, h * 0.88, WOOD, stroke=WOOD_LO, sw=1),
           rect(x + w * 0.12, y + h * 0.55, w * 0.76, h * 0.3, WOOD_LO)]
    if open_:
        out += [rect(x + w * 0.02, y + h * 0.16, w * 0.96, h * 0.26, "#22160e"),
                rect(x - w * 0.04, y + h * 0.36, w * 1.08, h * 0.18, WOOD_HI, stroke=WOOD_LO,
                     sw=1),
                circ(x + w * 0.5, y + h * 0.45, w * 0.05, BRASS)]
    else:
        out += [rect(x + w * 0.1, y + h * 0.17, w * 0.8, h * 0.26, WOOD_HI, stroke=WOOD_LO, sw=1),
                circ(x + w * 0.5, y + h * 0.3, w * 0.05, BRASS)]
    return out + reading_lamp(x + w * 0.7, y, w)


def reading_lamp(lx, by, u):
    """A small electric reading lamp with a pleated shade, switched off, standing at (lx, by);
    u sets its size (the table's width in the room). The room's decoration, drawn so that no one
    takes it for a candle to light."""
    out = [ell(lx, by - u * 0.03, u * 0.16, u * 0.06, "#5a6270"),
           rect(lx - u * 0.025, by - u * 0.28, u * 0.05, u * 0.25, "#8e9aab"),
           poly([(lx - u * 0.11, by - u * 0.28), (lx + u * 0.11, by - u * 0.28),
                 (lx + u * 0.07, by - u * 0.5), (lx - u * 0.07, by - u * 0.5)], "#c9a0a8",
                stroke="#7a3a4a", sw=max(0.8, u * 0.01))]
    for t in (-0.04, 0, 0.04):
        out.append(line(lx + u * t, by - u * 0.49, lx + u * t * 1.5, by - u * 0.29, "#9a6a74",
                        max(0.6, u * 0.008)))
    return out


def hs30():
    syms = {}
    syms["L1.m30"] = hotspot(30, ["a1", "a2", "a3"], {
        "a1": [D(bedside(82, 264, 46, 72))],
        "a3": [D(bedside(82, 264, 46, 72, open_=True)), picture_of(22, 105, 288, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    x, y, w, h = 200, 100, 300, 330
    ch = [closeup_floor_bg_s(R, 400),
          D([rect(x, y, w, h * 0.1, WOOD_HI, r=4, stroke=WOOD_LO, sw=2),
             rect(x + w * 0.06, y + h * 0.1, w * 0.88, h * 0.9, WOOD, stroke=WOOD_LO, sw=2),
             rect(x + w * 0.12, y + h * 0.55, w * 0.76, h * 0.36, WOOD_LO)]),
          # the same reading lamp as in the room, on the table's right-hand end
          D(reading_lamp(x + w * 0.75, y + 2, 140))]
    front = [rect(-w * 0.4, -h * 0.13, w * 0.8, h * 0.26, WOOD_HI, r=4, stroke=WOOD_LO, sw=2),
             circ(0, 0, w * 0.04, BRASS, stroke=BRASS_LO, sw=1.5)]
    fx, fy = x + w * 0.5, y + h * 0.3
    ch += on(tl.span("a1"), D(front, x=fx, y=fy), click(fx - w * 0.4, fy - h * 0.13, w * 0.8,
                                                         h * 0.26))
    a2 = tl.f("a2")
    box = [rect(-w * 0.46, -h * 0.2, w * 0.92, h * 0.3, "#2a1c12", stroke=WOOD_LO, sw=3),
           rect(-w * 0.43, -h * 0.17, w * 0.86, h * 0.24, "#3a2818")]
    ch += on([a2, tl.f("a3")],
             D(box, x=fx, y=fy + 20, keys=[key(a2, True, scaleX=0.85, scaleY=0.1),
                                            key(tl.last("a2"), scaleX=1, scaleY=1)]),
             D(front, x=fx, y=fy, keys=[key(a2, True, y=fy, scaleX=1, scaleY=1),
                                        key(tl.last("a2"), y=fy + 70, scaleX=1.15,
                                            scaleY=1.15)]))
    ch += on(tl.span("a3"), world(22, fx, fy - 12, 1.6))
    syms["L1.m30_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 31: loose floorboard


def board(x, y, w, h, s, nails=True):
    out = [rect(x, y, w, h, "#5a3d28", stroke="#2e1f14", sw=max(1, 2 * s))]
    for i in range(3):
        out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (x + w * 0.05, y + h * (0.3 + i * 0.2),
                                                       x + w * 0.4, y + h * (0.2 + i * 0.2),
                                                       x + w * 0.6, y + h * (0.4 + i * 0.2),
                                                       x + w * 0.95, y + h * (0.3 + i * 0.2)),
                        None, stroke="#4a3220", sw=max(1, 1.5 * s)))
    if nails:
        for nx in (0.06, 0.94):
            out.append(circ(x + w * nx, y + h * 0.5, 3.5 * s, "#8e9aab", stroke="#4a505b",
                            sw=max(0.5, s)))
    return out


def hs31():
    syms = {}
    X, Y, W, H = 392, 360, 108, 20
    syms["L1.m31"] = hotspot(31, ["a1", "a2", "a3"], {
        "a1": [D(board(X, Y, W, H, 0.5))],
        "a3": [D([rect(X, Y, W, H, "#0e0a08")] + board(X + 14, Y + 26, W, H, 0.5, nails=False)),
               picture_of(21, X + W / 2, Y + H / 2, 0.28)]})
    tl = Timeline([("a1", 1), ("a2", 22), ("a3", 1)])
    bx, by, bw, bh = 90, 180, 520, 100
    ch = [looking_down_bg_s(R)]
    for i in range(-2, 4):
        if i == 0:
            continue
        ch.append(D(board(bx - 60 * (i % 2), by + i * bh, bw + 120, bh, 3, nails=False)))
    ch += on(tl.span("a1"), D(board(bx, by, bw, bh, 3)), hit(bx, by, bw, bh))
    a2 = tl.f("a2")
    gap = [rect(bx, by, bw, bh, "#0a0706"),
           ell(bx + bw / 2, by + bh / 2, bw * 0.4, bh * 0.35, grad=rad([[0, "#2a2018", 0.8],
                                                                      [100, "#0a0706", 0]]))]
    ch += on([a2, tl.f("a3")], D(gap))
    ch += on(tl.span("a2"),
             S("L1.Item41", x=bx + bw - 10, y=by + bh / 2 - 30, s=2.4,
               keys=[key(a2, True, alpha=0), key(a2 + 5, alpha=1), key(a2 + 12, True, alpha=1),
                     key(a2 + 16, alpha=0)]),
             D(board(0, 0, bw, bh, 3), x=bx, y=by,
               keys=[key(a2 + 6, True, x=bx, y=by, scaleY=1),
                     key(a2 + 12, True, y=by - 30, scaleY=0.85),
                     key(tl.last("a2"), x=bx + 40, y=by - 150, scaleY=0.8)]))
    ch += on(tl.span("a3"), D(board(bx + 40, by - 150, bw, bh * 0.8, 3, nails=False)),
             world(21, bx + bw / 2, by + bh / 2, 1.6))
    syms["L1.m31_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 32: mirror with a note

NOTE = ["My music box is at the", "back of the wardrobe's", "top shelf.",
        "Lift it down gently."]


def mirror(x, y, w, h, s):
    out = [ell(x + w / 2, y + h / 2, w / 2, h / 2, BRASS, stroke=BRASS_LO, sw=max(1, 2 * s)),
           ell(x + w / 2, y + h / 2, w / 2 - 5 * s, h / 2 - 5 * s, "#7f9cb8"),
           path("M%s,%s C%s,%s %s,%s %s,%s" % (x + w * 0.25, y + h * 0.3, x + w * 0.3, y + h * 0.2,
                                               x + w * 0.4, y + h * 0.15, x + w * 0.5,
                                               y + h * 0.13), None, stroke="#dfe8f2",
                sw=max(1, 3 * s), op=0.7)]
    return out


def note_card(x, y, w, h, s, lines=True):
    out = [poly([(x, y + 4 * s), (x + w, y), (x + w + 3 * s, y + h), (x + 3 * s, y + h + 4 * s)],
                PAPER, stroke=PAPER_LO, sw=max(1, s))]
    if lines:
        for i, t in enumerate(NOTE):
            out.append(text(t, x + 6 * s, y + 10 * s + i * h * 0.2, w - 12 * s, h * 0.18,
                            h * 0.11, "#3a2a4a", align="left"))
    return out


def hs32():
    syms = {}
    syms["L1.m32"] = hotspot(32, ["a1", "a2"], {
        "a1": [D(mirror(458, 100, 46, 62, 0.5) +
                 [poly([(486, 140), (506, 137), (508, 154), (488, 157)], PAPER, stroke=PAPER_LO,
                       sw=0.8)])]})
    ch = [closeup_bg_s(R), D(mirror(200, 56, 300, 350, 3)),
          D(note_card(300, 176, 260, 160, 1.6))]
    syms["L1.m32_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


# ------------------------------------------------------------------ 33: wardrobe


def wardrobe(x, y, w, h, s, open_=False):
    out = [rect(x - 6 * s, y - 10 * s, w + 12 * s, 14 * s, WOOD_HI, r=3 * s, stroke=WOOD_LO,
                sw=max(1, s)),
           rect(x, y, w, h, WOOD, stroke=WOOD_LO, sw=max(1, 2 * s)),
           rect(x + 8 * s, y + h, 10 * s, 8 * s, WOOD_DK),
           rect(x + w - 18 * s, y + h, 10 * s, 8 * s, WOOD_DK)]
    if open_:
        out += wardrobe_inside(x, y, w, h, s)
    else:
        out += wardrobe_doors(x, y, w, h, s)
    return out


def wardrobe_inside(x, y, w, h, s):
    ix, iy, iw, ih = x + 6 * s, y + 6 * s, w - 12 * s, h - 12 * s
    out = [rect(ix, iy, iw, ih, "#1e1610"),
           rect(ix, iy + ih * 0.22, iw, 5 * s, WOOD_HI),
           rect(ix + iw * 0.08, iy + ih * 0.03, iw * 0.3, ih * 0.17, "#5a6a8a", r=4 * s),
           line(ix + 6 * s, iy + ih * 0.32, ix + iw - 6 * s, iy + ih * 0.32, "#8e9aab",
                max(1, 3 * s))]
    for i, col in enumerate(("#3a4a6a", "#6a3a3a", "#4a5a3a")):
        cx = ix + iw * (0.22 + i * 0.28)
        out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (cx - iw * 0.1, iy + ih * 0.36,
                                                           cx + iw * 0.1, iy + ih * 0.36,
                                                           cx + iw * 0.13, iy + ih * 0.9,
                                                           cx - iw * 0.13, iy + ih * 0.9), col))
        out.append(path("M%s,%s L%s,%s" % (cx, iy + ih * 0.32, cx, iy + ih * 0.36), None,
                        stroke="#8e9aab", sw=max(1, 2 * s)))
    out.append(poly([(x, y), (x - w * 0.16, y + 6 * s), (x - w * 0.16, y + h - 6 * s), (x, y + h)],
                    WOOD_HI, stroke=WOOD_LO, sw=max(1, s)))
    out.append(poly([(x + w, y), (x + w * 1.16, y + 6 * s), (x + w * 1.16, y + h - 6 * s),
                     (x + w, y + h)], WOOD_HI, stroke=WOOD_LO, sw=max(1, s)))
    return out


def wardrobe_doors(x, y, w, h, s):
    out = []
    for dx in (x + 6 * s, x + w / 2 + 2 * s):
        dw = w / 2 - 8 * s
        out.append(rect(dx, y + 6 * s, dw, h - 12 * s, WOOD_HI, stroke=WOOD_LO, sw=max(1, s)))
        out.append(rect(dx + dw * 0.15, y + h * 0.1, dw * 0.7, h * 0.35, "none",
                        stroke=WOOD_LO, sw=max(1, 1.5 * s)))
        out.append(rect(dx + dw * 0.15, y + h * 0.52, dw * 0.7, h * 0.38, "none",
                        stroke=WOOD_LO, sw=max(1, 1.5 * s)))
    out.append(circ(x + w / 2 - 8 * s, y + h * 0.48, 3 * s, BRASS))
    out.append(circ(x + w / 2 + 8 * s, y + h * 0.48, 3 * s, BRASS))
    return out


def hs33():
    syms = {}
    X, Y, W, H = 522, 114, 82, 222
    syms["L1.m33"] = hotspot(33, ["a1", "a2", "a3"], {
        "a1": [D(wardrobe(X, Y, W, H, 0.3))],
        "a3": [D(wardrobe(X, Y, W, H, 0.3, open_=True)),
               picture_of(23, X + W * 0.68, Y + H * 0.15, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 18), ("a3", 1)])
    x, y, w, h, s = 210, 66, 280, 340, 1.2
    ch = [closeup_floor_bg_s(R, 410)]
    ch += on([1, tl.f("a3")], D(wardrobe(x, y, w, h, s)[:4]))
    ch += on(tl.span("a1"), D(wardrobe_doors(x, y, w, h, s)), click(x, y, w, h))
    a2 = tl.f("a2")
    dw = w / 2 - 8 * s
    left = move(wardrobe_doors(x, y, w, h, s)[:3], -(x + 6 * s), -(y + 6 * s)) + \
        [circ(dw - 8 * s + 2 * s, h * 0.48 - 6 * s, 3 * s, BRASS)]
    right = move(wardrobe_doors(x, y, w, h, s)[3:6], -(x + w - 6 * s), -(y + 6 * s))
    ch += on([a2, tl.f("a3")], D(wardrobe_inside(x, y, w, h, s)[:-2]))
    ch += on(tl.span("a2"),
             D(left, x=x + 6 * s, y=y + 6 * s, keys=[key(a2 + 2, True, scaleX=1),
                                                     key(tl.last("a2"), scaleX=0.05)]),
             D(right, x=x + w - 6 * s, y=y + 6 * s, keys=[key(a2 + 2, True, scaleX=1),
                                                          key(tl.last("a2"), scaleX=0.05)]))
    ch += on(tl.span("a3"), D(wardrobe_inside(x, y, w, h, s)[-2:]),
             world(23, x + w * 0.68, y + h * 0.14, 1.2))
    # until the mirror's note has been read the back of the top shelf lies in shadow: the music
    # box is only a dim shape there, not yet a thing to take (the game hides this once it can be
    # taken)
    shelf_h = (h - 12 * s) * 0.22
    ch += on(tl.span("a3"), D([rect(x + 6 * s, y + 6 * s, w - 12 * s, shelf_h, "#07050a",
                                    op=0.82)], name="unreachable"))
    syms["L1.m33_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 34: signal box with two buttons


def signal_box(x, y, w, h, s, drawer="closed", buttons=True):
    out = [rect(x, y, w, h, "#5a3a2a", r=8 * s, stroke="#3a2014", sw=max(1, 2 * s)),
           rect(x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.5, BRASS, r=8 * s, stroke=BRASS_LO,
                sw=max(1, 1.5 * s))]
    if s > 1:
        out.append(text("SIGNAL BOX", x, y + h * 0.1, w, h * 0.1, h * 0.07, "#5a3d14", bold=True))
    if buttons:
        for i in range(2):
            cx = x + w * (0.32 + i * 0.36)
            out.append(circ(cx, y + h * 0.36, w * 0.1, "#c0392b", stroke="#7a2a1f",
                            sw=max(1, s)))
    dx, dy, dw, dh = x + w * 0.15, y + h * 0.66, w * 0.7, h * 0.24
    if drawer == "closed":
        out.append(rect(dx, dy, dw, dh, "#6b4a36", stroke="#3a2014", sw=max(1, s)))
        out.append(rect(dx + dw * 0.4, dy + dh * 0.4, dw * 0.2, dh * 0.2, BRASS, r=2 * s))
    else:
        out.append(rect(dx - dw * 0.05, dy - dh * 0.1, dw * 1.1, dh * 0.5, "#1e140e"))
        out.append(rect(dx - dw * 0.08, dy + dh * 0.3, dw * 1.16, dh * 0.9, "#6b4a36",
                        stroke="#3a2014", sw=max(1, s)))
    return out


def hs34():
    syms = {}
    X, Y, W, H = 460, 230, 42, 26
    syms["L1.m34"] = hotspot(34, ["a1", "a2", "a3"], {
        "a1": [D(signal_box(X, Y, W, H, 0.3))],
        "a3": [D(signal_box(X, Y, W, H, 0.3, drawer="open")),
               picture_of(24, X + W / 2, Y + H * 0.8, 0.25)]})
    for k, mark in ((1, "dot"), (2, "dash")):
        def face(pressed):
            dy_ = 6 if pressed else 0
            out = [circ(0, 8, 62, "#5a1a12"),
                   circ(0, dy_, 60, "#c0392b" if not pressed else "#a0301f", stroke="#7a2a1f",
                        sw=4),
                   ell(-18, -22 + dy_, 20, 12, "#ffffff", op=0.25 if not pressed else 0.1)]
            if mark == "dot":
                out.append(circ(0, dy_, 13, "#f4ecdc"))
            else:
                out.append(rect(-30, -8 + dy_, 60, 16, "#f4ecdc", r=6))
            if pressed:
                out.append(circ(0, dy_, 70, "#f6c676", op=0.25))
            return out
        syms["L1.m34.Key%d" % k] = {"frames": 2, "children": [D(face(False), frame=1),
                                                               D(face(True), frame=2)]}
    # The drawer springs out quickly: the keys' last response lets go of the input lock while
    # this plays, so the drawer is open by then.
    tl = Timeline([("a1", 1), ("a2", 8), ("a3", 1)])
    x, y, w, h, s = 150, 60, 400, 340, 3
    ch = [closeup_bg_s(R, table=385), D(signal_box(x, y, w, h, s, buttons=False)[:-2])]
    ch += on(tl.span("a1"), D(signal_box(x, y, w, h, s, buttons=False)[-2:]),
             S("L1.m34.Key1", name="c1", x=x + w * 0.32, y=y + h * 0.36),
             S("L1.m34.Key2", name="c2", x=x + w * 0.68, y=y + h * 0.36))
    # the marks pressed so far, on a strip of tape between the buttons and the drawer
    syms["L1.m34.Typed"] = typed_slot([[circ(0, 0, 4, "#f4ecdc")],
                                       [rect(-8, -2.5, 16, 5, "#f4ecdc", r=2)]], "#f4ecdc",
                                      size=24)
    ch += on(tl.span("a1"), D([rect(x + w / 2 - 94, 262, 188, 28, "#e9dfc6", r=3,
                                    stroke="#8a7a5a", sw=1)]))
    for i in range(5):
        ch += on(tl.span("a1"), S("L1.m34.Typed", name="typed%d" % (i + 1),
                                  x=x + w / 2 + (i - 2) * 34, y=276))
    keys_still = [circ(x + w * 0.32, y + h * 0.36, 60, "#c0392b", stroke="#7a2a1f", sw=4),
                  circ(x + w * 0.32, y + h * 0.36, 13, "#f4ecdc"),
                  circ(x + w * 0.68, y + h * 0.36, 60, "#c0392b", stroke="#7a2a1f", sw=4),
                  rect(x + w * 0.68 - 30, y + h * 0.36 - 8, 60, 16, "#f4ecdc", r=6)]
    ch += on([tl.f("a2"), tl.f("a3")], D(keys_still + signal_box(x, y, w, h, s,
                                                                 drawer="open")[-2:-1]))
    a2 = tl.f("a2")
    dx, dy, dw, dh = x + w * 0.15, y + h * 0.66, w * 0.7, h * 0.24
    front = [rect(-dw * 0.5, -dh * 0.5, dw, dh, "#6b4a36", stroke="#3a2014", sw=3),
             rect(-dw * 0.1, -dh * 0.1, dw * 0.2, dh * 0.2, BRASS, r=6)]
    ch += on([a2, tl.f("a3")], D(front, x=dx + dw / 2, y=dy + dh / 2,
                                 keys=[key(a2, True, y=dy + dh / 2, scaleX=1, scaleY=1),
                                       key(a2 + 4, True, y=dy + dh / 2 + 40, scaleX=1.15,
                                           scaleY=1.1),
                                       key(tl.last("a2"), y=dy + dh / 2 + 34)]))
    ch += on(tl.span("a3"), world(24, dx + dw / 2, dy + 6, 1.5))
    syms["L1.m34_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 35: toy carousel

HORSES = ["#e8c13a", "#c0392b", "#2f6fb0"]


def horse(cx, by, s, col):
    return [poly(thick(cx, by - 60 * s, cx, by + 4 * s, 2.5 * s), BRASS),
            ell(cx, by - 20 * s, 18 * s, 10 * s, col, stroke="#2a2420", sw=max(1, s)),
            poly([(cx + 12 * s, by - 26 * s), (cx + 24 * s, by - 44 * s), (cx + 30 * s, by - 38 * s),
                  (cx + 20 * s, by - 20 * s)], col, stroke="#2a2420", sw=max(1, s)),
            circ(cx + 25 * s, by - 40 * s, 1.5 * s, INK),
            poly([(cx + 16 * s, by - 38 * s), (cx + 10 * s, by - 34 * s), (cx + 18 * s,
                                                                          by - 30 * s)], INK),
            poly(thick(cx - 10 * s, by - 14 * s, cx - 16 * s, by, 3 * s), col),
            poly(thick(cx + 10 * s, by - 14 * s, cx + 16 * s, by, 3 * s), col),
            poly([(cx - 18 * s, by - 22 * s), (cx - 28 * s, by - 12 * s), (cx - 20 * s,
                                                                          by - 16 * s)], INK)]


def carousel(cx, by, s, curtain=True, horses=True, crank=False):
    """The carousel: base at y = by, canopy top about 150 * s above."""
    out = [ell(cx, by, 70 * s, 14 * s, BRASS, stroke=BRASS_LO, sw=max(1, 1.5 * s)),
           rect(cx - 70 * s, by - 6 * s, 140 * s, 6 * s, BRASS),
           rect(cx - 3 * s, by - 130 * s, 6 * s, 128 * s, BRASS_LO)]
    if horses:
        for i, col in enumerate(HORSES):
            out += horse(cx - 42 * s + i * 42 * s, by - 16 * s, s * 0.9, col)
    if curtain:
        out += curtain_prims(cx, by, s)
    stripes = []
    for i in range(8):
        x0 = cx - 76 * s + i * 19 * s
        stripes.append(poly([(cx, by - 156 * s), (x0, by - 120 * s), (x0 + 19 * s, by - 120 * s)],
                            "#c0392b" if i % 2 == 0 else "#f4ecdc"))
    out += stripes
    for i in range(8):
        out.append(circ(cx - 67 * s + i * 19 * s, by - 118 * s, 9.5 * s,
                        "#c0392b" if i % 2 == 0 else "#f4ecdc"))
    out.append(circ(cx, by - 158 * s, 5 * s, BRASS))
    out.append(rect(cx + 60 * s, by - 4 * s, 12 * s, 8 * s, "#2a2420", r=2 * s))
    if crank:
        from level1_items import item4
        out += move(item4(), cx + 78 * s, by - 10 * s, 0.7 * s)
    return out


def curtain_prims(cx, by, s):
    out = [rect(cx - 70 * s, by - 118 * s, 140 * s, 112 * s, "#5a2a6a")]
    for i in range(8):
        out.append(line(cx - 62 * s + i * 18 * s, by - 116 * s, cx - 62 * s + i * 18 * s,
                        by - 8 * s, "#4a1a5a", max(1, 3 * s)))
    out.append(rect(cx - 70 * s, by - 20 * s, 140 * s, 8 * s, BRASS_LO))
    return out


def hs35():
    syms = {}
    cx, by, s = 418, 168, 0.36
    syms["L1.m35"] = hotspot(35, ["a1", "a2", "a3"], {
        "a1": [D(carousel(cx, by, s))],
        "a3": [D(carousel(cx, by, s, curtain=False, crank=True))]})
    tl = Timeline([("a1", 1), ("a2", 24), ("a3", 1)])
    X, BY, S_ = 340, 372, 1.9
    ch = [closeup_bg_s(R, table=372)]
    ch += on([1, tl.f("a3")], D(carousel(X, BY, S_, curtain=False)))
    sock = (X + 66 * S_, BY)
    ch += on(tl.span("a1"), D(curtain_prims(X, BY, S_)), hit(sock[0] - 50, sock[1] - 50, 100, 80))
    a2 = tl.f("a2")
    cur = move(curtain_prims(0, 0, S_), 0, 118 * S_)
    ch += on(tl.span("a2"),
             S("L1.Item4", x=X + 78 * S_, y=BY - 10 * S_, s=0.7 * S_,
               keys=[key(a2, True, alpha=0), key(a2 + 4, True, alpha=1, scaleX=0.7 * S_),
                     key(a2 + 9, True, scaleX=-0.7 * S_), key(a2 + 14, scaleX=0.7 * S_)]),
             D(cur, x=X, y=BY - 118 * S_, keys=[key(a2 + 6, True, scaleY=1),
                                                 key(tl.last("a2"), scaleY=0.03)]))
    from level1_items import item4
    ch += on(tl.span("a3"), D(move(item4(), X + 78 * S_, BY - 10 * S_, 0.7 * S_)))
    syms["L1.m35_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 36: blanket chest


def chest(x, y, w, h, s, open_=False):
    out = [rect(x, y + h * 0.3, w, h * 0.7, "#6b3e2a", r=4 * s, stroke="#3a2014", sw=max(1, 2 * s)),
           rect(x, y + h * 0.55, w, h * 0.06, BRASS_LO),
           rect(x + w * 0.1, y + h * 0.3, w * 0.05, h * 0.7, BRASS_LO),
           rect(x + w * 0.85, y + h * 0.3, w * 0.05, h * 0.7, BRASS_LO)]
    if open_:
        out += [rect(x + w * 0.03, y + h * 0.26, w * 0.94, h * 0.12, "#1e140e"),
                path("M%s,%s C%s,%s %s,%s %s,%s" % (x + w * 0.05, y + h * 0.34, x + w * 0.3,
                                                    y + h * 0.18, x + w * 0.6, y + h * 0.4,
                                                    x + w * 0.95, y + h * 0.32), "#8a9ac0"),
                poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.96, y - h * 0.2),
                      (x + w * 0.04, y - h * 0.2)], "#7a4a32", stroke="#3a2014",
                     sw=max(1, 2 * s))]
    else:
        out += chest_lid(x, y, w, h, s)
    return out


def chest_lid(x, y, w, h, s):
    return [path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % (
        x, y + h * 0.32, x, y + h * 0.12, x + w * 0.2, y - h * 0.02, x + w * 0.8, y - h * 0.02,
        x + w, y + h * 0.12, x + w, y + h * 0.32), "#7a4a32", stroke="#3a2014",
        sw=max(1, 2 * s)),
            rect(x + w * 0.45, y + h * 0.26, w * 0.1, h * 0.14, BRASS, r=2 * s,
                 stroke=BRASS_LO, sw=max(0.5, s))]


def hs36():
    syms = {}
    X, Y, W, H = 306, 292, 66, 44
    syms["L1.m36"] = hotspot(36, ["a1", "a2", "a3"], {
        "a1": [D(chest(X, Y, W, H, 0.3))],
        "a3": [D(chest(X, Y, W, H, 0.3, open_=True)), picture_of(25, X + W / 2, Y + H * 0.22, 0.3)]})
    tl = Timeline([("a1", 1), ("a2", 16), ("a3", 1)])
    x, y, w, h, s = 160, 130, 380, 260, 2.5
    ch = [closeup_floor_bg_s(R, 330), D(chest(x, y, w, h, s)[:4])]
    ch += on(tl.span("a1"), D(chest_lid(x, y, w, h, s)), click(x, y - 10, w, h * 0.42))
    a2 = tl.f("a2")
    lid = move(chest_lid(x, y, w, h, s), -x, -(y + h * 0.32))
    ch += on(tl.span("a2"), D(lid, x=x, y=y + h * 0.32,
                              keys=[key(a2 + 2, True, scaleY=1), key(tl.last("a2"), scaleY=-0.9)]))
    ch += on(tl.span("a3"), D(chest(x, y, w, h, s, open_=True)[4:]),
             world(25, x + w / 2, y + h * 0.2, 1.6))
    syms["L1.m36_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 37: unfinished mantel clock


def mantel_clock(x, y, s, gear=False, spring=False, drawer="closed"):
    """The clock from the back, its works open: 200 x 200 units at (x, y) scaled by s."""
    out = [path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % (
        x, y + 80 * s, x + 20 * s, y - 10 * s, x + 180 * s, y - 10 * s, x + 200 * s, y + 80 * s,
        x + 200 * s, y + 170 * s, x, y + 170 * s), WOOD, stroke=WOOD_DK, sw=max(1, 2 * s)),
        path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s Z" % (
            x + 16 * s, y + 84 * s, x + 32 * s, y + 12 * s, x + 168 * s, y + 12 * s, x + 184 * s,
            y + 84 * s, x + 184 * s, y + 156 * s, x + 16 * s, y + 156 * s), "#2a1c14"),
        rect(x - 10 * s, y + 170 * s, 220 * s, 14 * s, WOOD_HI, r=3 * s, stroke=WOOD_DK,
             sw=max(1, s))]
    # brass works: two gears in place and the bare axle
    out.append(poly(gear_pts(x + 70 * s, y + 70 * s, 30 * s, 24 * s, 14), BRASS,
                    stroke=BRASS_LO, sw=max(1, s)))
    out.append(circ(x + 70 * s, y + 70 * s, 6 * s, BRASS_LO))
    out.append(poly(gear_pts(x + 136 * s, y + 110 * s, 22 * s, 17 * s, 10), "#c8923a",
                    stroke=BRASS_LO, sw=max(1, s)))
    out.append(circ(x + 136 * s, y + 110 * s, 5 * s, BRASS_LO))
    out.append(circ(x + 126 * s, y + 56 * s, 4 * s, "#8e9aab", stroke="#4a505b", sw=max(1, s)))
    if gear:
        out += move(_gear(), x + 126 * s, y + 56 * s, 0.9 * s)
    # the spring barrel
    out.append(circ(x + 72 * s, y + 130 * s, 20 * s, "#4a505b", stroke="#2a2f38",
                    sw=max(1, 2 * s)))
    out.append(circ(x + 72 * s, y + 130 * s, 14 * s, "#15181d"))
    if spring:
        out += move(_spring(), x + 72 * s, y + 130 * s, 0.5 * s)
    # the drawer in the base
    if drawer == "closed":
        out.append(rect(x + 70 * s, y + 172 * s, 60 * s, 10 * s, WOOD_LO))
        out.append(circ(x + 100 * s, y + 177 * s, 2.5 * s, BRASS))
    return out


def _gear():
    from level1_items import item10
    return item10()


def _spring():
    from level1_items import item33
    return item33()


def hs37():
    syms = {}
    X, Y, s = 404, 206, 0.25
    syms["L1.m37"] = hotspot(37, ["a1", "a2", "a3", "a4"], {
        "a1": [D(mantel_clock(X, Y, s))],
        "a4": [D(mantel_clock(X, Y, s, gear=True))],
        "a3": [D(mantel_clock(X, Y, s, gear=True, spring=True, drawer="open") +
                 [rect(X + 64 * s, Y + 178 * s, 72 * s, 22 * s, WOOD_HI, stroke=WOOD_DK, sw=1)]),
               picture_of(29, X + 100 * s, Y + 184 * s, 0.22)]})
    tl = Timeline([("a1", 1), ("a2", 14), ("a3", 1), ("a4", 22), ("a5", 1)])
    x, y, S_ = 160, 56, 1.9
    ax, ay = x + 126 * S_, y + 56 * S_
    bx, by_ = x + 72 * S_, y + 130 * S_
    ch = [closeup_bg_s(R, table=y + 184 * S_ - 10)]
    ch += on([1, tl.last("a4")], D(mantel_clock(x, y, S_)))
    ch.append(hit(ax - 60, ay - 60, 120, 120, frames=tl.span("a1")))
    a2, a4 = tl.f("a2"), tl.f("a4")
    ch += on(tl.span("a2"), S("L1.Item10", x=ax, y=ay, s=0.9 * S_,
                              keys=[key(a2, True, alpha=0, x=ax + 120),
                                    key(tl.last("a2"), alpha=1, x=ax)]))
    ch += on([tl.f("a3"), tl.last("a4")], S("L1.Item10", x=ax, y=ay, s=0.9 * S_))
    ch.append(hit(bx - 50, by_ - 50, 100, 100, frames=tl.span("a3")))
    ch += on(tl.span("a4"),
             S("L1.Item33", x=bx, y=by_, s=0.5 * S_,
               keys=[key(a4, True, alpha=0, y=by_ + 100), key(a4 + 8, alpha=1, y=by_)]))
    drawer_front = [rect(-30 * S_, -5 * S_, 60 * S_, 10 * S_, WOOD_LO),
                    circ(0, 0, 2.5 * S_, BRASS)]
    ch += on(tl.span("a4"), D(drawer_front, x=x + 100 * S_, y=y + 177 * S_,
                              keys=[key(a4 + 12, True, y=y + 177 * S_, scaleX=1, scaleY=1),
                                    key(tl.last("a4"), y=y + 200 * S_, scaleX=1.3,
                                        scaleY=2.4)]))
    ch += on(tl.span("a5"),
             D(mantel_clock(x, y, S_, gear=True, spring=True, drawer="open") +
               [rect(x + 56 * S_, y + 176 * S_, 88 * S_, 30 * S_, WOOD_HI, stroke=WOOD_DK, sw=2),
                rect(x + 60 * S_, y + 178 * S_, 80 * S_, 12 * S_, "#2a1c14")]),
             world(29, x + 100 * S_, y + 172 * S_, 1.3))
    syms["L1.m37_1"] = clip_symbol(tl, ch)
    return syms


# ------------------------------------------------------------------ 38: the bed


def bed(x, y, w, h, sheet=True):
    out = [rect(x, y - 50, 14, h + 50, WOOD_LO, r=4, stroke=WOOD_DK, sw=1),
           rect(x + w - 10, y + 10, 10, h - 10, WOOD_LO, r=3),
           rect(x + 10, y + h * 0.3, w - 18, h * 0.45, SHEET, stroke=SHEET_LO, sw=1),
           path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (x + 70, y + h * 0.22, x + w - 8, y + h * 0.22,
                                                   x + w - 8, y + h * 0.8, x + 64, y + h * 0.8),
                QUILT, stroke="#4a2030", sw=1),
           line(x + 90, y + h * 0.3, x + w - 14, y + h * 0.3, QUILT_HI, 2),
           rect(x + 16, y + h * 0.16, 50, 18, "#f4f6fa", r=8, stroke=SHEET_LO, sw=1),
           rect(x + 10, y + h * 0.75, w - 18, h * 0.25, WOOD, stroke=WOOD_DK, sw=1)]
    if sheet:
        out.append(poly([(x + 26, y + h * 0.14), (x + 46, y + h * 0.12), (x + 48, y + h * 0.3),
                         (x + 28, y + h * 0.32)], "#fbf8ef", stroke="#c9bfa4", sw=0.8))
    return out


def hs38():
    syms = {}
    syms["L1.m38"] = hotspot(38, ["a1", "a2", "a3"], {"a1": [D(bed(134, 250, 168, 86))],
                                                     "a3": [D(bed(134, 250, 168, 86, False))]})
    ch = [closeup_bg_s(R),
          D([rect(0, 250, 800, 230, SHEET), rect(0, 250, 800, 230, grad=lin(
              [[0, "#05070b", 0], [100, "#05070b", 0.5]])),
             path("M420,250 L800,250 L800,480 L380,480 Z", QUILT),
             line(440, 290, 800, 290, QUILT_HI, 6),
             rect(80, 150, 380, 170, "#f4f6fa", r=60, stroke=SHEET_LO, sw=3),
             path("M120,200 C200,230 340,230 420,200", None, stroke="#dfe3ea", sw=6),
             rect(0, 60, 70, 420, WOOD_LO, r=10, stroke=WOOD_DK, sw=3)]),
          world(30, 270, 232, 2.4)]
    syms["L1.m38_1"] = clip_symbol(Timeline([("a1", 1)]), ch)
    return syms


def symbols():
    out = {"L1.Room4": room()}
    for f in (hs30, hs31, hs32, hs33, hs34, hs35, hs36, hs37, hs38):
        out.update(f())
    return out
