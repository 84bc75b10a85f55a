"""Level 1's items: one picture per item in a 60 x 60 box centred on (0, 0). The same picture is
the panel item, the drag image frame and every world clip of the item."""
import math

from common_draw import (circ, circle_pts, ell, line, path, poly, polyline, rad, rect, rotate,
                    star_pts, text, thick)

BRASS, BRASS_HI, BRASS_LO = "#d9a441", "#f6c676", "#9c6f22"
IRON, IRON_HI = "#4a505b", "#8a93a3"
STEEL, STEEL_HI = "#8e9aab", "#c9d0da"
WOOD, WOOD_HI, WOOD_LO = "#7a5634", "#9a7046", "#4a3220"
PAPER, PAPER_LO = "#efe6cf", "#cfc3a3"
INK = "#2a2420"


def _key(bow, colour, hi, lo, length=40, bit="single", shaft_w=5, x0=-22):
    """A key lying left to right: bow prims given, shaft from the bow to the right, bit below."""
    sx = x0 + 10
    out = list(bow)
    out.append(rect(sx, -shaft_w / 2, length, shaft_w, colour, r=1.5, stroke=lo, sw=1))
    out.append(line(sx + 2, -shaft_w / 2 + 1.2, sx + length - 2, -shaft_w / 2 + 1.2, hi, 1.2))
    bx = sx + length - 12
    out.append(rect(bx, shaft_w / 2 - 1, 12, 9, colour, stroke=lo, sw=1))
    out.append(rect(bx + 4, shaft_w / 2 + 4, 3, 4, lo))
    if bit == "double":
        out.append(rect(bx, -shaft_w / 2 - 8, 12, 9, colour, stroke=lo, sw=1))
        out.append(rect(bx + 4, -shaft_w / 2 - 7, 3, 4, lo))
    return out


def item1():  # corked bottle with a rolled message
    return [
        rect(-12, -6, 24, 34, "#3f7f78", r=7, stroke="#2c5c57", sw=1.5),
        rect(-5, -22, 10, 18, "#3f7f78", r=3, stroke="#2c5c57", sw=1.5),
        rect(-6, -29, 12, 9, "#b5895a", r=2, stroke="#7a5634", sw=1),
        rect(-6, 0, 12, 22, PAPER, r=5, stroke=PAPER_LO, sw=1),
        line(-6, 11, 6, 11, "#b8402f", 2),
        rect(-9, -3, 4, 26, "#ffffff", r=2, op=0.25),
    ]


def item2():  # brass door key with a round bow
    bow = [circ(-16, 0, 11, BRASS, stroke=BRASS_LO, sw=1.5), circ(-16, 0, 5, "#2a2420"),
           circ(-19, -4, 2.5, BRASS_HI)]
    return _key(bow, BRASS, BRASS_HI, BRASS_LO, length=40, x0=-18)


def item3():  # tiny silver key
    """A small ring bow with a clover pierced through it: a plain key's bow, not the wings of a
    winding key."""
    out = [circ(-10, 0, 9, STEEL_HI, stroke="#7d8796", sw=1.5)]
    for dx, dy in ((-2.2, -1.6), (2.2, -1.6), (0, 2.2)):
        out.append(circ(-10 + dx, dy, 2.2, "#5a6270"))
    out.append(rect(-2, -2, 22, 4, STEEL_HI, r=1, stroke="#7d8796", sw=1))
    out.append(rect(12, 2, 8, 7, STEEL_HI, stroke="#7d8796", sw=1))
    out.append(rect(15, 5, 2, 3, "#7d8796"))
    out.append(circ(-18, -12, 2, "#ffffff"))
    out.append(line(-22, -12, -14, -12, "#ffffff", 1))
    out.append(line(-18, -16, -18, -8, "#ffffff", 1))
    return out


def item4():  # carousel crank
    return [
        poly(thick(-20, 20, -20, -8, 6), BRASS, stroke=BRASS_LO, sw=1),
        poly(thick(-20, -8, 14, -8, 6), BRASS, stroke=BRASS_LO, sw=1),
        poly(thick(14, -8, 14, -22, 6), BRASS, stroke=BRASS_LO, sw=1),
        rect(8, -30, 12, 12, "#b8402f", r=4, stroke="#7a2a1f", sw=1),
        rect(-24, 16, 8, 12, "#5a6270", stroke="#3a3f48", sw=1),
        circ(-20, -8, 3.5, BRASS_HI), circ(14, -8, 3.5, BRASS_HI),
    ]


def item5():  # brass door knob on its rose
    """Seen three-quarter from the front: a round rose plate, the round knob standing out of it
    towards the viewer, and only a short stub of the square spindle showing behind the rose, so
    that it reads as a door knob and not as a tool with a handle."""
    return door_knob()


def door_knob():
    """The knob and its rose from (0, 0), about 60 units across; shared by the stair door."""
    sphere = rad([[0, "#fff6dc", 1], [30, "#efc462", 1], [75, BRASS, 1], [100, "#7a5418", 1]],
                 center=(36, 30), radius=72)
    return [
        poly(thick(-17, 17, -31, 29, 9), IRON, stroke="#1c1f24", sw=1),
        poly(thick(-27, 25, -31, 29, 9), IRON_HI),
        circ(-5, 5, 23, "#8a5f1c", stroke="#5a3d14", sw=1.5),
        circ(-5, 5, 19.5, BRASS),
        circ(-5, 5, 15, "none", stroke=BRASS_LO, sw=1),
        circ(-1, 8, 14, "#5a3d14", op=0.45),
        circ(0, 1, 8, BRASS_LO, stroke="#5a3d14", sw=1),
        circ(4, -4, 16, grad=sphere, stroke="#6e4e18", sw=1.5),
    ]


def item6():  # big black iron key
    bow = [circ(-18, 0, 12, IRON, stroke="#1c1f24", sw=1.5), circ(-18, 0, 6, "#c9b78e"),
           circ(-18, -12, 3, IRON_HI), circ(-18, 12, 3, IRON_HI), circ(-30 + 0.5, 0, 3, IRON_HI)]
    out = _key(bow, IRON, IRON_HI, "#1c1f24", length=46, shaft_w=7, x0=-20)
    out.append(rect(10, 3, 14, 12, IRON, stroke="#1c1f24", sw=1))
    out.append(rect(14, 9, 3, 6, "#c9b78e"))
    out.append(rect(19, 9, 3, 6, "#c9b78e"))
    return out


def item7():  # yellow polishing cloth
    """A crumpled duster, not a note: soft wavy edges, deep folds and a fringe at one end."""
    body = ("M-26,-10 Q-18,-20 -6,-14 Q4,-22 16,-16 Q26,-12 24,0 Q28,12 18,18 Q6,24 -4,18 "
            "Q-16,24 -24,14 Q-30,2 -26,-10 Z")
    out = [path(body, "#e8c14a", stroke="#b38f22", sw=1.5),
           path("M-18,-8 Q-6,-2 -10,10", None, stroke="#c9a23a", sw=2),
           path("M0,-14 Q6,-2 2,14", None, stroke="#c9a23a", sw=2),
           path("M12,-12 Q20,0 12,12", None, stroke="#c9a23a", sw=1.6),
           path("M-22,-6 Q-14,-12 -6,-10", None, stroke="#f6dc7a", sw=2.5)]
    for i in range(6):
        out.append(line(18 + i * 1.2, 16 - i * 3.4, 24 + i * 1.2, 19 - i * 3.4, "#b38f22", 1.4))
    return out


def item8():  # screwdriver
    return [
        poly(thick(-22, 22, -6, 6, 12), "#b8402f", stroke="#7a2a1f", sw=1),
        poly(thick(-18, 18, -9, 9, 3), "#e0685a"),
        poly(thick(-6, 6, 22, -22, 4), STEEL_HI, stroke="#7d8796", sw=1),
        poly(thick(20, -20, 26, -26, 6), STEEL, stroke="#5a6270", sw=1),
        poly(thick(-8, 8, -4, 4, 10), "#d9cfb5"),
    ]


def item9():  # spoked wheel handle
    out = [circ(0, 0, 24, "none", stroke=IRON, sw=6), circ(0, 0, 24, "none", stroke=IRON_HI,
                                                            sw=1.5)]
    for a in (45, 135):
        x, y = 22 * math.cos(math.radians(a)), 22 * math.sin(math.radians(a))
        out.append(poly(thick(-x, -y, x, y, 5), IRON))
    for a in (45, 135, 225, 315):
        x, y = 25 * math.cos(math.radians(a)), 25 * math.sin(math.radians(a))
        out.append(circ(x, y, 4, BRASS, stroke=BRASS_LO, sw=1))
    out.append(circ(0, 0, 8, BRASS, stroke=BRASS_LO, sw=1.5))
    out.append(rect(-3, -3, 6, 6, "#2a2420"))
    return out


def gear_pts(cx, cy, r_out, r_in, teeth, rot=0):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(rot + 360.0 * i / (teeth * 4))
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def item10():  # brass gear
    return [
        poly(gear_pts(0, 0, 27, 21, 12), BRASS, stroke=BRASS_LO, sw=1.5),
        circ(0, 0, 14, "#c8923a"),
        circ(0, 0, 5, "#2a2420"),
        circ(-7, 7, 3, "#2a2420"), circ(7, -7, 3, "#2a2420"), circ(-7, -7, 3, "#2a2420"),
        circ(7, 7, 3, "#2a2420"),
    ]


def item11():  # small wooden box with a sliding lid
    return [
        poly([(-26, -6), (10, -16), (26, -6), (-10, 4)], WOOD_HI, stroke=WOOD_LO, sw=1.2),
        poly([(-26, -6), (-10, 4), (-10, 22), (-26, 12)], WOOD_LO, stroke="#2e1f14", sw=1),
        poly([(-10, 4), (26, -6), (26, 12), (-10, 22)], WOOD, stroke=WOOD_LO, sw=1.2),
        poly([(-20, -6), (8, -13), (20, -6), (-8, 1)], "#b58555"),
        ell(4, -6, 5, 2, WOOD_LO),
    ]


def item12():  # music-box cylinder
    """A brass drum studded with pins, on a steel axle: rounded ends show it is a cylinder."""
    out = [
        rect(-29, -2, 58, 4, STEEL, r=2),
        rect(-20, -14, 40, 28, BRASS, stroke=BRASS_LO, sw=1.5),
        rect(-20, -14, 40, 8, BRASS_HI, op=0.6),
        ell(-20, 0, 4, 14, BRASS_LO),
        ell(20, 0, 4, 14, BRASS_HI, stroke=BRASS_LO, sw=1.2),
        circ(20, 0, 2, STEEL_HI),
    ]
    for i in range(7):
        for j in range(4):
            if (i * 3 + j) % 4 != 1:
                out.append(rect(-16 + i * 5.2, -11 + j * 6.5, 1.8, 3.2, "#f4ecdc", r=0.6))
    out += [circ(-29, 0, 3, STEEL_HI)]
    return out


def item13():  # oil can
    return [
        poly([(-22, 24), (10, 24), (4, -4), (-16, -4)], "#b8402f", stroke="#7a2a1f", sw=1.5),
        rect(-17, -8, 20, 6, BRASS, r=2, stroke=BRASS_LO, sw=1),
        poly([(-2, -8), (26, -28), (28, -25), (2, -4)], BRASS, stroke=BRASS_LO, sw=1),
        path("M-20,4 C-32,4 -32,20 -20,20", None, stroke="#7a2a1f", sw=3),
        rect(-18, 8, 24, 5, "#e0685a", op=0.7),
        circ(27, -29, 2, "#3a2a10"),
    ]


def item14():  # light bulb
    return [
        circ(0, -8, 18, "#fff1c9", stroke="#d9c58e", sw=1.5),
        poly([(-9, 6), (9, 6), (7, 14), (-7, 14)], "#fff1c9", stroke="#d9c58e", sw=1),
        polyline([(-5, 6), (-3, -8), (0, -4), (3, -8), (5, 6)], "#c9922a", 1.5),
        rect(-8, 14, 16, 12, STEEL_HI, r=2, stroke="#7d8796", sw=1),
        line(-8, 18, 8, 18, "#7d8796", 1.2), line(-8, 22, 8, 22, "#7d8796", 1.2),
        rect(-4, 26, 8, 3, "#4a4f58", r=1),
        ell(-8, -16, 5, 7, "#ffffff", op=0.7),
    ]


def item15():  # folded handkerchief tied with red thread
    """A soft folded cloth, not a box: a square of white linen with a blue hem stripe, one
    corner folded over, lying flat and a little crooked, a red thread tied round it in a bow."""
    cloth = ("M-25,-14 Q-12,-19 0,-17 Q13,-20 25,-13 Q22,0 25,13 Q12,19 0,17 Q-13,20 -25,14 "
             "Q-22,0 -25,-14 Z")
    hem = ("M-20,-10 Q-10,-14 0,-12.5 Q10,-15 20,-9.5 Q18,0 20,9.5 Q10,14 0,12.5 Q-10,15 -20,10 "
           "Q-18,0 -20,-10 Z")
    return [path(cloth, "#f4f1ea", stroke="#b9c0cc", sw=1),
            path(hem, "none", stroke="#7f9cc9", sw=1.6),
            poly([(25, -13), (9, -18), (23, -1)], "#dfe3ea", stroke="#b9c0cc", sw=1),
            line(14, -16, 23, -6, "#7f9cc9", 1.2),
            path("M-24,2 Q-8,6 0,3 Q10,0 24,4", None, stroke="#b8402f", sw=2.2),
            path("M-2,3 Q-10,-6 -3,-5 Z", "none", stroke="#b8402f", sw=2),
            path("M2,3 Q10,-6 3,-5 Z", "none", stroke="#b8402f", sw=2),
            line(-1, 4, -6, 12, "#b8402f", 1.8), line(1, 4, 6, 12, "#b8402f", 1.8),
            circ(0, 3, 2, "#7a2a1f")]


def item16():  # small key whose bow is a lighthouse
    bow = [
        poly([(-24, 16), (-12, 16), (-14, -14), (-22, -14)], "#f4ecdc", stroke="#7a2a1f", sw=1),
        poly([(-23.4, 6), (-12.6, 6), (-13.2, -2), (-22.8, -2)], "#c0392b"),
        poly([(-22.3, -10), (-13.6, -10), (-14, -14), (-22, -14)], "#c0392b"),
        rect(-23, -20, 10, 6, "#f6c676", stroke="#7a2a1f", sw=1),
        poly([(-25, -20), (-11, -20), (-18, -27)], "#c0392b", stroke="#7a2a1f", sw=1),
    ]
    out = bow
    out.append(rect(-12, -2, 32, 5, BRASS, r=1.5, stroke=BRASS_LO, sw=1))
    out.append(rect(10, 3, 10, 8, BRASS, stroke=BRASS_LO, sw=1))
    out.append(rect(13, 6, 3, 4, BRASS_LO))
    return out


def item18():  # locked tin box
    return [
        rect(-26, -12, 52, 32, "#2f5f8a", r=4, stroke="#1d3b57", sw=1.5),
        rect(-28, -18, 56, 10, "#3b74a8", r=3, stroke="#1d3b57", sw=1.5),
        line(-22, 2, 22, 2, BRASS, 2), line(-22, 14, 22, 14, BRASS, 2),
        rect(-6, -6, 12, 14, BRASS, r=2, stroke=BRASS_LO, sw=1),
        circ(0, -1, 2, "#1b1308"), rect(-1, 0, 2, 5, "#1b1308"),
    ]


def item19():  # folded telegram
    return [
        poly([(-26, -18), (24, -22), (27, 18), (-23, 22)], "#f1dc9c", stroke="#b89a4a", sw=1.5),
        poly([(-26, -18), (24, -22), (25, -12), (-25, -8)], "#d8b85a"),
        line(-18, 0, 18, -3, "#8a7440", 1.5), line(-18, 7, 18, 4, "#8a7440", 1.5),
        line(-18, 14, 8, 12, "#8a7440", 1.5),
        line(-25, 2, 26, -2, "#c9ab5e", 1),
    ]


def item20():  # red horseshoe magnet on a string
    return [
        path("M-10,-28 C-6,-22 -4,-20 0,-16", None, stroke="#d9cfb5", sw=1.5),
        path("M-16,-8 L-16,8 A16,16 0 0 0 16,8 L16,-8 L7,-8 L7,8 A7,7 0 0 1 -7,8 L-7,-8 Z",
             "#c0392b", stroke="#7a2a1f", sw=1.5),
        rect(-16, -16, 9, 9, STEEL_HI, stroke="#7d8796", sw=1),
        rect(7, -16, 9, 9, STEEL_HI, stroke="#7d8796", sw=1),
        line(0, -16, -16, -16, "#d9cfb5", 1.5), line(0, -16, 16, -16, "#d9cfb5", 1.5),
    ]


def item21():  # corkscrew
    out = [rect(-24, -26, 48, 10, WOOD, r=5, stroke=WOOD_LO, sw=1.5),
           rect(-20, -24, 40, 3, WOOD_HI, r=1.5),
           rect(-3, -16, 6, 8, STEEL, stroke="#5a6270", sw=1)]
    pts = []
    for i in range(0, 49):
        t = i / 48.0
        pts.append((7 * math.sin(t * math.pi * 8), -8 + t * 34))
    out.append(polyline(pts, STEEL_HI, 3))
    out.append(polyline(pts, "#5a6270", 1))
    return out


def item22():  # punched paper strip
    out = [poly([(-28, 10), (20, -26), (28, -16), (-20, 20)], "#e9dcb8", stroke="#b8a478", sw=1.2)]
    for i in range(6):
        t = 0.12 + i * 0.15
        x = -24 + t * 48
        y = 15 - t * 36
        out.append(circ(x + (3 if i % 2 else -2), y + (2 if i % 2 else -2), 2.3, "#4a3a24"))
    out.append(line(-24, 15, 24, -21, "#cdbb8c", 0.8))
    return out


def item23():  # music box
    return [
        rect(-26, -6, 52, 26, WOOD, r=3, stroke=WOOD_LO, sw=1.5),
        poly([(-28, -6), (28, -6), (24, -18), (-24, -18)], WOOD_HI, stroke=WOOD_LO, sw=1.5),
        rect(-26, -6, 52, 4, WOOD_LO),
        circ(0, -12, 4, BRASS, stroke=BRASS_LO, sw=1),
        rect(-26, 14, 6, 6, BRASS), rect(20, 14, 6, 6, BRASS),
        rect(-4, 2, 8, 8, BRASS, r=1, stroke=BRASS_LO, sw=1),
        poly(thick(26, 6, 30, 6, 3), BRASS), rect(29, 0, 2, 12, BRASS),
        star_like(-14, 6, 4), star_like(14, 6, 4),
    ]


def star_like(cx, cy, r):
    return poly(star_pts(cx, cy, r, r * 0.45, 4, 0), "#f6c676")


def item24():  # steel safe key with a double bit
    bow = [rect(-29, -11, 16, 22, STEEL, r=6, stroke="#4a5260", sw=1.5),
           rect(-25, -5, 8, 10, "#2a2f38", r=3)]
    return _key(bow, STEEL, STEEL_HI, "#4a5260", length=42, bit="double", shaft_w=5, x0=-23)


def item25():  # wooden box with four brass latches
    out = [rect(-27, -12, 54, 32, "#8a5a32", r=3, stroke=WOOD_LO, sw=1.5),
           rect(-28, -20, 56, 10, "#a06a3c", r=3, stroke=WOOD_LO, sw=1.5),
           line(-27, 4, 27, 4, WOOD_LO, 1)]
    for x in (-20, -7, 6, 19):
        out.append(rect(x - 3, -14, 6, 12, BRASS, r=1.5, stroke=BRASS_LO, sw=1))
        out.append(circ(x, -4, 1.5, BRASS_LO))
    return out


def item29():  # pine-cone clock weight
    out = [path("M0,-28 C-6,-28 -6,-22 0,-22", None, stroke=BRASS, sw=2),
           rect(-3, -23, 6, 6, BRASS, r=1),
           ell(0, 4, 13, 22, "#6b4426", stroke="#3e2614", sw=1.5)]
    for j in range(5):
        y = -12 + j * 8
        w = 11 - abs(j - 2) * 2
        for i in range(-1, 2):
            out.append(ell(i * w * 0.7, y, 4, 3, "#8a5a32", stroke="#3e2614", sw=0.8))
    return out


def item30():  # blank sheet of paper
    return [
        poly([(-20, -27), (16, -24), (14, 20), (8, 27), (-23, 24)], "#fbf8ef", stroke="#c9bfa4",
             sw=1.2),
        poly([(14, 20), (8, 27), (6, 19)], "#ddd3b8"),
    ]


def item31():  # butterfly winding key
    return [
        path("M-4,-4 C-14,-26 -30,-20 -26,-6 C-24,2 -12,4 -4,2 Z", BRASS, stroke=BRASS_LO, sw=1.5),
        path("M4,-4 C14,-26 30,-20 26,-6 C24,2 12,4 4,2 Z", BRASS, stroke=BRASS_LO, sw=1.5),
        ell(-16, -10, 5, 4, "#2a2420"), ell(16, -10, 5, 4, "#2a2420"),
        rect(-5, -4, 10, 8, BRASS_HI, r=2, stroke=BRASS_LO, sw=1),
        rect(-3.5, 4, 7, 20, BRASS, stroke=BRASS_LO, sw=1),
        rect(-4.5, 22, 9, 6, BRASS_LO, r=1),
    ]


def item32():  # small key with a red tassel
    bow = [circ(-12, -6, 8, BRASS, stroke=BRASS_LO, sw=1.5), circ(-12, -6, 3.5, "#2a2420")]
    out = list(bow)
    out.append(poly(thick(-6, -2, 20, 14, 4.5), BRASS, stroke=BRASS_LO, sw=1))
    out.append(poly([(14, 10), (20, 14), (16, 20), (10, 16)], BRASS, stroke=BRASS_LO, sw=1))
    out.append(path("M-16,-12 C-24,-16 -26,-4 -22,4", None, stroke="#c0392b", sw=2))
    out.append(poly([(-26, 2), (-18, 2), (-16, 24), (-28, 24)], "#c0392b", stroke="#7a2a1f", sw=1))
    out.append(rect(-27, 0, 10, 5, "#e0685a", r=2))
    return out


def item33():  # coiled mainspring
    pts = []
    for i in range(0, 121):
        t = i / 120.0
        a = t * math.pi * 2 * 3.5
        r = 4 + t * 22
        pts.append((r * math.cos(a), r * math.sin(a)))
    return [polyline(pts, "#5a6270", 4), polyline(pts, STEEL_HI, 1.8),
            poly(thick(24, -6, 28, -14, 4), "#5a6270")]


def item34():  # white candle
    return [
        ell(0, 24, 18, 5, BRASS_LO),
        ell(0, 22, 18, 5, BRASS, stroke=BRASS_LO, sw=1),
        rect(-8, -16, 16, 38, "#f7f2e6", r=3, stroke="#cfc3a3", sw=1.2),
        path("M-8,-12 C-4,-8 -6,-2 -6,4", None, stroke="#e6dcc4", sw=2),
        line(0, -16, 0, -24, INK, 2),
        rect(-6, -14, 3, 30, "#ffffff", op=0.6),
    ]


def item38():  # matchbox
    return [
        rect(-8, -18, 5, 14, "#e9dcb8"), circ(-5.5, -19, 3, "#c0392b"),
        rect(-1, -21, 5, 14, "#e9dcb8"), circ(1.5, -22, 3, "#c0392b"),
        rect(-26, -8, 52, 28, "#3b74a8", r=3, stroke="#1d3b57", sw=1.5),
        rect(-26, -8, 52, 6, "#7a4a2a", r=2),
        rect(-18, 2, 36, 12, "#f1dc9c", r=2),
        poly(star_pts(0, 8, 5, 2.2, 5), "#c0392b"),
    ]


def item39():  # old brass coin
    """A worn coin: a milled rim and a big embossed 1 under a star, nothing like a clock face."""
    out = [circ(0, 0, 24, BRASS, stroke=BRASS_LO, sw=2),
           circ(0, 0, 19, "none", stroke=BRASS_LO, sw=1.2)]
    for k in range(36):
        a = k * math.pi / 18
        out.append(line(21 * math.cos(a), 21 * math.sin(a), 23.5 * math.cos(a),
                        23.5 * math.sin(a), BRASS_LO, 1))
    out.append(text("1", -12, -10, 24, 24, 22, BRASS_LO, bold=True))
    out.append(poly(star_pts(0, -12, 4, 1.8, 5), BRASS_LO))
    out.append(ell(-9, -12, 6, 3, "#fff1c9", op=0.5))
    return out


def item40():  # brass lens
    """A projector lens: a ridged brass barrel seen from the side and a little in front, its
    glass at the front end, so that it reads as a part that fits a tube, not a hand mirror."""
    out = [rect(-20, -13, 30, 26, BRASS, stroke=BRASS_LO, sw=1.5)]
    for x in (-14, -8, -2, 4):
        out.append(line(x, -12, x, 12, BRASS_LO, 1.2))
    out += [rect(-26, -10, 7, 20, BRASS_LO, r=1.5),
            ell(12, 0, 9, 17, BRASS, stroke=BRASS_LO, sw=1.5),
            ell(12, 0, 6.5, 13.5, "#9fd0e6", stroke="#5f90a8", sw=1.2),
            ell(10, -5, 2.5, 4, "#ffffff", op=0.75)]
    return out


def item41():  # small crowbar
    return [
        poly(thick(-18, 22, 18, -18, 7), "#5a6270", stroke="#2a2f38", sw=1.2),
        path("M18,-18 C26,-27 14,-33 7,-26", None, stroke="#5a6270", sw=7),
        poly([(-20, 25), (-28, 29), (-29, 19), (-15, 17)], "#5a6270", stroke="#2a2f38", sw=1),
        poly(thick(-15, 14, 12, -13, 2), "#aab3c2"),
        poly(thick(-12, 12, 0, 0, 9), "#c0392b"),
    ]


ITEMS = {
    1: ("Message bottle", item1), 2: ("Door key", item2), 3: ("Tiny key", item3),
    4: ("Carousel crank", item4), 5: ("Door knob", item5), 6: ("Iron key", item6),
    7: ("Polishing cloth", item7), 8: ("Screwdriver", item8), 9: ("Wheel handle", item9),
    10: ("Brass gear", item10), 11: ("Wooden box", item11), 12: ("Music cylinder", item12),
    13: ("Oil can", item13), 14: ("Light bulb", item14), 15: ("Handkerchief", item15),
    16: ("Lighthouse key", item16), 18: ("Tin box", item18), 19: ("Telegram", item19),
    20: ("Magnet", item20), 21: ("Corkscrew", item21), 22: ("Punched strip", item22),
    23: ("Music box", item23), 24: ("Safe key", item24), 25: ("Latched box", item25),
    29: ("Pine-cone weight", item29), 30: ("Blank sheet", item30), 31: ("Winding key", item31),
    32: ("Tasselled key", item32), 33: ("Mainspring", item33), 34: ("Candle", item34),
    38: ("Matchbox", item38), 39: ("Brass coin", item39), 40: ("Lens", item40),
    41: ("Crowbar", item41),
}
UNUSED = (17, 26, 27, 28, 35, 36, 37)
