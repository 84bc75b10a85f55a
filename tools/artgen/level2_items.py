"""Level 2's items: one picture per item in a 60 x 60 box centred on (0, 0). The same picture is
the panel item, the drag image frame and every world clip of the item."""
import math

from common_draw import circ, ell, line, path, poly, polyline, rect, rotate, star_pts, text, thick
from level2_common import (BRASS, BRASS_HI, BRASS_LO, IRON, IRON_DK, IRON_HI, PAPER, PAPER_LO,
                           STEEL, STEEL_HI, WOOD, WOOD_HI, WOOD_LO, INK, SKY_HI, SKY_LO, STAR)


def bar(x1, y1, x2, y2, w, fill, **k):
    return poly(thick(x1, y1, x2, y2, w), fill, **k)


def item1():  # claw hammer
    head = [(-14, -22), (12, -22), (14, -18), (12, -14), (-14, -14)]
    claw = "M-14,-22 C-22,-24 -28,-18 -28,-10 L-24,-12 C-24,-16 -20,-18 -14,-16 Z"
    out = [bar(-2, -14, -2, 26, 7, WOOD_HI, stroke=WOOD_LO, sw=1.2),
           bar(-3.5, -10, -3.5, 24, 1.8, "#b58555"),
           rect(-5, 18, 6, 9, "#2a2420", r=2),
           poly(head, IRON, stroke=IRON_DK, sw=1.2),
           path(claw, IRON, stroke=IRON_DK, sw=1.2),
           rect(12, -23, 6, 10, IRON_HI, r=1.5, stroke=IRON_DK, sw=1),
           line(-12, -20, 10, -20, IRON_HI, 1.2)]
    return [dict(p) for p in out]


def item2():  # crank handle
    metal, edge, hi = "#6b7380", "#2a2f38", "#aab3c2"
    return [bar(-20, 20, -20, -12, 8, metal, stroke=edge, sw=1),
            bar(-20, -12, 14, -12, 8, metal, stroke=edge, sw=1),
            line(-22, 16, -22, -12, hi, 1.5), line(-20, -14, 12, -14, hi, 1.5),
            rect(-27, 14, 14, 14, metal, r=2, stroke=edge, sw=1),
            rect(-23.5, 17.5, 7, 7, "#1c1f24"),
            rect(8, -16, 13, 34, "#b8402f", r=6, stroke="#7a2a1f", sw=1.2),
            rect(11, -12, 3.5, 26, "#e0685a", r=1.5, op=0.7),
            circ(-20, -12, 4, hi), circ(14, -12, 3, hi)]


def item3():  # brass eyepiece
    return [rect(-24, -10, 30, 20, BRASS, r=3, stroke=BRASS_LO, sw=1.5),
            rect(6, -14, 12, 28, BRASS, r=3, stroke=BRASS_LO, sw=1.5),
            rect(18, -8, 8, 16, BRASS_LO, r=2),
            ell(-24, 0, 4, 10, "#9fd0e6", stroke="#5f90a8", sw=1.2),
            line(-16, -10, -16, 10, BRASS_LO, 1.5), line(-10, -10, -10, 10, BRASS_LO, 1.5),
            rect(-22, -8, 26, 4, BRASS_HI, r=2, op=0.6),
            rect(8, -12, 8, 4, BRASS_HI, r=2, op=0.6)]


def item4():  # rolled star chart
    out = [rect(-26, -12, 48, 24, "#2a3e78", r=4, stroke="#18244a", sw=1.5),
           ell(22, 0, 6, 12, "#e9e1c8", stroke="#b9ad8a", sw=1.2),
           ell(22, 0, 3, 7, "#2a3e78"),
           ell(-26, 0, 6, 12, "#34498a", stroke="#18244a", sw=1.2)]
    for x, y in ((-16, -5), (-6, 4), (4, -6), (12, 5), (-12, 6)):
        out.append(poly(star_pts(x, y, 3, 1.2, 4, 0), "#f6e08a"))
    out += [rect(-4, -13, 6, 26, "#c0392b", r=1),
            poly([(-1, 12), (-8, 24), (-3, 23), (-1, 16)], "#c0392b"),
            poly([(-1, 12), (6, 24), (1, 23), (-1, 16)], "#a33b2f")]
    return out


def item5():  # brass weight
    return [path("M-20,24 L-14,-6 C-12,-12 12,-12 14,-6 L20,24 Z", BRASS, stroke=BRASS_LO,
                 sw=1.5),
            rect(-22, 20, 44, 6, BRASS_LO, r=2),
            rect(-5, -20, 10, 10, BRASS, r=2, stroke=BRASS_LO, sw=1.2),
            circ(0, -22, 6, "none", stroke=BRASS_LO, sw=3),
            path("M-10,0 L-12,18", None, stroke=BRASS_HI, sw=3, op=0.7),
            text("1", -10, 0, 20, 20, 16, "#5a3d14", bold=True)]


def item6():  # pliers
    return [bar(-6, -4, -20, 26, 7, "#c0392b", stroke="#7a2a1f", sw=1),
            bar(6, -4, 20, 26, 7, "#c0392b", stroke="#7a2a1f", sw=1),
            poly([(-7, -4), (-3, -28), (1, -28), (2, -4)], STEEL, stroke="#5a6270", sw=1),
            poly([(7, -4), (3, -28), (-1, -28), (-2, -4)], STEEL_HI, stroke="#5a6270", sw=1),
            circ(0, -4, 5, STEEL, stroke="#5a6270", sw=1), circ(0, -4, 1.8, "#4a505b")]


def item7():  # fire tongs
    """Long hearth tongs: two iron arms sprung from a bent top with a brass grip, each ending in
    a cupped claw that turns in to hold a coal (not the hinged legs of a pair of dividers)."""
    metal, edge, hi = "#6b7380", "#2a2f38", "#aab3c2"
    return [path("M-5,-16 Q-6,-28 0,-28 Q6,-28 5,-16", None, stroke=metal, sw=4.5),
            rect(-6, -22, 12, 8, BRASS, r=2, stroke=BRASS_LO, sw=1),
            bar(-5, -14, -10, 20, 4, metal, stroke=edge, sw=1),
            bar(5, -14, 10, 20, 4, metal, stroke=edge, sw=1),
            bar(-4.5, -12, -9, 16, 1.2, hi),
            bar(4.5, -12, 9, 16, 1.2, hi),
            path("M-10,19 Q-15,24 -12,29 Q-7,31 -3,27", None, stroke=edge, sw=4),
            path("M10,19 Q15,24 12,29 Q7,31 3,27", None, stroke=edge, sw=4)]


def item8():  # screwdriver
    return [poly(thick(-24, 24, -8, 8, 12), "#e2b43a", stroke="#9c7a1a", sw=1),
            poly(thick(-20, 20, -11, 11, 3), "#f6d878"),
            poly(thick(-8, 8, 20, -20, 4), STEEL_HI, stroke="#7d8796", sw=1),
            poly(thick(18, -18, 25, -25, 6), STEEL, stroke="#5a6270", sw=1),
            poly(thick(-9, 9, -5, 5, 10), "#2a2420")]


def item9():  # magnifying glass
    return [bar(8, 8, 26, 26, 8, WOOD, stroke=WOOD_LO, sw=1.2),
            bar(5, 5, 10, 10, 9, BRASS_LO),
            circ(-6, -6, 18, BRASS, stroke=BRASS_LO, sw=1.5),
            circ(-6, -6, 14, "#bfe3f2", stroke="#6f9fb8", sw=1),
            ell(-11, -11, 6, 4, "#ffffff", op=0.8)]


def perforated_disc(cx, cy, r, holes=True, centre=True):
    """Item 10's disc: four windows at the four quarters (top, right, bottom, left)."""
    out = [circ(cx, cy, r, BRASS, stroke=BRASS_LO, sw=max(1, r * 0.06)),
           circ(cx, cy, r * 0.82, "none", stroke=BRASS_HI, sw=max(0.8, r * 0.03), op=0.6)]
    if holes:
        for a in (-90, 0, 90, 180):
            hx = cx + r * 0.6 * math.cos(math.radians(a))
            hy = cy + r * 0.6 * math.sin(math.radians(a))
            out.append(rect(hx - r * 0.22, hy - r * 0.16, r * 0.44, r * 0.32, "#2a1c0c",
                            r=r * 0.06))
    if centre:
        out.append(circ(cx, cy, r * 0.14, BRASS_LO))
        out.append(poly(star_pts(cx, cy, r * 0.1, r * 0.04, 4, 0), BRASS_HI))
    return out


def item10():  # perforated brass disc
    return perforated_disc(0, 0, 26) + [ell(-10, -14, 7, 3, "#fff1c9", op=0.5)]


def item11():  # brass star
    return [poly(star_pts(1, 2, 27, 12, 5), BRASS_LO),
            poly(star_pts(0, 0, 27, 12, 5), BRASS, stroke=BRASS_LO, sw=1.5),
            poly(star_pts(0, 0, 18, 8, 5), BRASS_HI, op=0.5),
            circ(0, 0, 5, BRASS_LO), circ(0, 0, 2.5, BRASS_HI)]


def item12():  # penknife
    return [path("M-26,10 L8,-2 C14,-4 18,2 14,6 L-22,18 C-28,20 -30,12 -26,10 Z", "#2f7a52",
                 stroke="#1d4a32", sw=1.2),
            circ(8, 2, 2.2, STEEL_HI),
            circ(-20, 13, 2, STEEL_HI),
            path("M10,0 L28,-22 L26,-12 L14,4 Z", STEEL_HI, stroke="#7d8796", sw=1),
            line(12, -1, 26, -19, "#ffffff", 1, op=0.7)]


def item13():  # star atlas volume III
    return [rect(-18, -26, 36, 52, "#2b4f9a", r=3, stroke="#18305e", sw=1.5),
            rect(-18, -26, 8, 52, "#1f3c7a", r=2),
            rect(-18, -18, 36, 3, BRASS), rect(-18, 15, 36, 3, BRASS),
            poly(star_pts(4, -3, 9, 4, 5), "#f6e08a"),
            text("III", -8, 4, 26, 12, 10, "#f6e08a", bold=True),
            rect(16, -24, 3, 48, PAPER, r=1)]


def lantern(cx, cy, s, panes=None, lit=False):
    """Item 14, the lantern with three glass panes: grey while dark, their colours when lit."""
    colours = panes or ["#5a6070", "#5a6070", "#5a6070"]
    frame = "#6b7380"
    out = [circ(cx, cy - 30 * s, 6 * s, "none", stroke=BRASS, sw=2.5 * s),
           poly([(cx - 18 * s, cy - 18 * s), (cx + 18 * s, cy - 18 * s), (cx + 10 * s,
                 cy - 26 * s), (cx - 10 * s, cy - 26 * s)], frame, stroke=IRON_DK, sw=s),
           rect(cx - 20 * s, cy - 19 * s, 40 * s, 5 * s, BRASS, r=2 * s),
           rect(cx - 20 * s, cy + 18 * s, 40 * s, 8 * s, frame, r=2 * s, stroke=IRON_DK, sw=s),
           rect(cx - 20 * s, cy + 18 * s, 40 * s, 2 * s, BRASS, r=s)]
    for i, col in enumerate(colours):
        px = cx + (-18 + i * 12.5) * s
        out.append(rect(px, cy - 14 * s, 11 * s, 32 * s, col, r=1.5 * s))
        if lit:
            out.append(rect(px + 2 * s, cy - 12 * s, 3 * s, 26 * s, "#ffffff", r=1 * s,
                            op=0.45))
    for i in range(4):
        out.append(rect(cx + (-20 + i * 12.5) * s, cy - 14 * s, 2.5 * s, 32 * s, frame))
    return out


def item14():  # lantern with three coloured panes (dark)
    return lantern(0, 2, 1.0)


def item15():  # water jug
    return [path("M-16,-16 L16,-16 L14,-10 C22,0 22,20 12,26 L-12,26 C-22,20 -22,0 -14,-10 Z",
                 "#e8eef4", stroke="#7d8da0", sw=1.5),
            path("M-14,-16 L-22,-24 L-8,-18 Z", "#e8eef4", stroke="#7d8da0", sw=1.2),
            path("M16,-8 C30,-8 30,14 16,14", None, stroke="#7d8da0", sw=3.5),
            path("M-16,6 C-10,10 10,10 16,6 C16,16 12,22 10,24 L-10,24 C-14,20 -16,14 -16,6 Z",
                 "#5f9fd8", op=0.85),
            rect(-16, -19, 32, 4, "#3f7fd8", r=2),
            ell(-8, -4, 3, 8, "#ffffff", op=0.6)]


def item16():  # scissors
    return [bar(-4, 4, 24, -22, 4, STEEL_HI, stroke="#7d8796", sw=0.8),
            bar(4, 4, -24, -22, 4, STEEL, stroke="#5a6270", sw=0.8),
            circ(0, 4, 2.5, "#4a505b"),
            circ(-10, 17, 8, "none", stroke="#c0392b", sw=4),
            circ(10, 17, 8, "none", stroke="#c0392b", sw=4),
            bar(-4, 6, -7, 10, 4, "#c0392b"), bar(4, 6, 7, 10, 4, "#c0392b")]


def message_tube(cx, cy, s, cap=True):
    out = [rect(cx - 24 * s, cy - 9 * s, 44 * s, 18 * s, BRASS, r=8 * s, stroke=BRASS_LO,
                sw=1.5 * s),
           rect(cx - 20 * s, cy - 7 * s, 36 * s, 4 * s, BRASS_HI, r=2 * s, op=0.6),
           line(cx - 8 * s, cy - 9 * s, cx - 8 * s, cy + 9 * s, BRASS_LO, 1.2 * s),
           circ(cx - 24 * s, cy, 4 * s, "none", stroke=BRASS_LO, sw=2 * s)]
    if cap:
        out += [rect(cx + 14 * s, cy - 10.5 * s, 12 * s, 21 * s, "#b5832e", r=4 * s,
                     stroke=BRASS_LO, sw=1.5 * s),
                line(cx + 18 * s, cy - 10 * s, cx + 18 * s, cy + 10 * s, BRASS_LO, s)]
    else:
        out.append(ell(cx + 20 * s, cy, 3 * s, 8 * s, "#2a1c0c"))
        out.append(ell(cx + 20 * s, cy, 2 * s, 6 * s, PAPER))
    return out


def item17():  # brass message tube
    return message_tube(0, 0, 1.0)


def item18():  # small silver key on a blue ribbon
    return [path("M-22,-20 C-30,-8 -26,4 -18,2", None, stroke="#3f6fd8", sw=4),
            poly([(-22, -22), (-30, -28), (-27, -18)], "#3f6fd8"),
            poly([(-22, -22), (-14, -28), (-16, -18)], "#2f5ab8"),
            circ(-14, 2, 8, "none", stroke=STEEL_HI, sw=4),
            rect(-7, 0, 30, 4.5, STEEL_HI, r=1.5, stroke="#7d8796", sw=1),
            rect(14, 4, 4, 8, STEEL_HI, stroke="#7d8796", sw=1),
            rect(19, 4, 4, 6, STEEL_HI, stroke="#7d8796", sw=1)]


def item19():  # matchbox
    return [poly([(-24, -6), (14, -16), (26, -8), (-12, 2)], "#d9cfb5", stroke="#8a7f66", sw=1),
            poly([(-24, -6), (-12, 2), (-12, 20), (-24, 12)], "#8a2f2f", stroke="#5a1c1c", sw=1),
            poly([(-12, 2), (26, -8), (26, 10), (-12, 20)], "#3f5fa8", stroke="#243a6a", sw=1),
            poly(star_pts(7, 5, 6, 2.5, 5), "#f6e08a"),
            bar(-2, -6, 22, -26, 2.5, "#e8d8b0"),
            circ(23, -27, 3.5, "#c0392b")]


def item20():  # big iron door key
    metal, edge, hi = "#5f6673", "#1c1f24", "#a3acba"
    bow = [circ(-18, 0, 11.5, metal, stroke=edge, sw=1.5), circ(-18, 0, 5.5, "#2a2420"),
           poly(star_pts(-18, 0, 4, 1.6, 4, 45), "#e0cf9e"),
           path("M-26,-6 A10,10 0 0 1 -12,-9", None, stroke=hi, sw=1.5)]
    return bow + [rect(-8, -3.5, 36, 7, metal, r=2, stroke=edge, sw=1),
                  line(-6, -1.8, 26, -1.8, hi, 1.4),
                  rect(14, 3, 14, 13, metal, stroke=edge, sw=1),
                  rect(17, 9, 3, 7, "#2a2420"), rect(22, 9, 3, 7, "#2a2420"),
                  rect(-9, -6, 4, 12, hi, r=1)]


def logbook(cx, cy, s, clasp_shut=True):
    out = [rect(cx - 22 * s, cy - 26 * s, 44 * s, 52 * s, "#7a4a2a", r=3 * s, stroke="#4a2a16",
                sw=1.5 * s),
           rect(cx - 22 * s, cy - 26 * s, 7 * s, 52 * s, "#5e3820", r=2 * s),
           rect(cx + 20 * s, cy - 24 * s, 3 * s, 48 * s, PAPER, r=1 * s),
           circ(cx + 3 * s, cy - 4 * s, 11 * s, "none", stroke=BRASS, sw=1.5 * s),
           poly(star_pts(cx + 3 * s, cy - 4 * s, 8 * s, 3.4 * s, 5), BRASS)]
    if clasp_shut:
        out += [rect(cx + 14 * s, cy - 5 * s, 12 * s, 12 * s, BRASS, r=2 * s, stroke=BRASS_LO,
                     sw=s),
                circ(cx + 20 * s, cy + 1 * s, 2 * s, BRASS_LO)]
    return out


def item21():  # the astronomer's logbook
    return logbook(0, 0, 1.0)


def item22():  # window pole with a brass hook
    return [bar(-26, 26, 16, -16, 5, WOOD_HI, stroke=WOOD_LO, sw=1),
            bar(-24, 24, 12, -12, 1.5, "#b58555"),
            bar(14, -14, 20, -20, 6, BRASS, stroke=BRASS_LO, sw=1),
            path("M20,-20 L24,-26 C27,-31 21,-33 19,-28", None, stroke=BRASS, sw=3.5),
            rect(-29, 23, 7, 7, WOOD_LO, r=2)]


ITEMS = {
    1: ("Claw hammer", item1), 2: ("Crank handle", item2), 3: ("Eyepiece", item3),
    4: ("Star chart", item4), 5: ("Brass weight", item5), 6: ("Pliers", item6),
    7: ("Fire tongs", item7), 8: ("Screwdriver", item8), 9: ("Magnifying glass", item9),
    10: ("Perforated disc", item10), 11: ("Brass star", item11), 12: ("Penknife", item12),
    13: ("Star atlas III", item13), 14: ("Lantern", item14), 15: ("Water jug", item15),
    16: ("Scissors", item16), 17: ("Message tube", item17), 18: ("Silver key", item18),
    19: ("Matchbox", item19), 20: ("Iron door key", item20), 21: ("Logbook", item21),
    22: ("Window pole", item22),
}
UNUSED = (23, 24, 25)
