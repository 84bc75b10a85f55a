"""Level 3's items: one picture per item in a 60 x 60 box centred on (0, 0). The same picture is
the panel item, the drag image frame and every world clip of the item."""
import math

from common_draw import circ, ell, line, move, path, poly, rect, thick
from level3_common import (BRASS, BRASS_HI, BRASS_LO, PAPER, PAPER_LO, PINE_HI, PINE_LO, RED,
                           RED_HI, RED_LO, STEEL, STEEL_DK, STEEL_HI, STEEL_LO, bell_icon)

GOLD, GOLD_HI, GOLD_LO = "#e6b422", "#ffe08a", "#a07a10"


def item1():  # tiny gold diary key with a heart-shaped bow
    heart = ("M-14,-2 C-26,-12 -22,-24 -14,-20 C-6,-24 -2,-12 -14,-2 Z")
    return [
        path(heart, GOLD, stroke=GOLD_LO, sw=1.5),
        circ(-14, -13, 2.6, "#6b4a10"),
        rect(-12, -4, 30, 4.5, GOLD, r=1.5, stroke=GOLD_LO, sw=1),
        rect(10, 0, 8, 7, GOLD, stroke=GOLD_LO, sw=1),
        rect(12.5, 3, 2.5, 3, GOLD_LO),
        line(-10, -3, 14, -3, GOLD_HI, 1),
        path("M-20,-16 Q-19,-21 -15,-20", None, stroke=GOLD_HI, sw=1.5),
        rect(-26, 8, 22, 12, "#8a3a24", r=3, stroke="#5a2416", sw=1),
        line(-14, -2, -18, 8, "#5a2416", 1.2),
    ]


def item2():  # white window crank, an L-shaped handle
    return [
        poly(thick(-20, 18, -20, -10, 7), "#e8ecf0", stroke="#8e9aab", sw=1.2),
        poly(thick(-20, -10, 16, -10, 7), "#e8ecf0", stroke="#8e9aab", sw=1.2),
        circ(-20, -10, 4.5, "#e8ecf0", stroke="#8e9aab", sw=1.2),
        rect(10, -16, 12, 12, "#6d7684", r=2, stroke="#3f4650", sw=1),
        rect(13, -13, 6, 6, "#3f4650"),
        rect(-25, 12, 10, 16, "#d6dbe1", r=4, stroke="#8e9aab", sw=1.2),
        line(-22, -7, 12, -7, "#ffffff", 1.4),
    ]


def item3():  # silver storm lighter, its lid flipped open
    return [
        rect(-12, -4, 24, 32, STEEL_HI, r=4, stroke=STEEL_LO, sw=1.5),
        rect(-9, -1, 5, 26, "#ffffff", r=2, op=0.45),
        line(-12, 2, 12, 2, STEEL_LO, 1.2),
        poly([(-12, -4), (-12, -16), (-2, -16), (-2, -4)], STEEL, stroke=STEEL_LO, sw=1.2),
        rect(-1, -18, 12, 14, "none", stroke=STEEL_LO, sw=1.5),
        circ(4, -7, 1.2, STEEL_LO), circ(8, -7, 1.2, STEEL_LO), circ(4, -12, 1.2, STEEL_LO),
        circ(8, -12, 1.2, STEEL_LO),
        circ(14, -10, 4, "#4a505b", stroke="#2a2e35", sw=1),
        path("M5,-20 C0,-26 4,-31 6,-34 C9,-29 12,-26 7,-20 Z", "#f6a13a"),
        path("M5.5,-21 C4,-24 5,-27 6,-29 C8,-26 8.5,-24 6.5,-21 Z", "#fff1c9"),
    ]


def item4():  # ice axe: a long shaft, pick and adze at the top, a spike at the foot
    shaft = thick(-14, 28, 10, -20, 5)
    head = [(-6, -26), (2, -25), (26, -12), (28, -8), (4, -18), (-10, -14), (-22, -14), (-24, -18)]
    return [
        poly(shaft, "#2f6fc0", stroke="#1d4a85", sw=1),
        poly(thick(-10, 20, 4, -8, 1.5), "#6a9ee0"),
        poly([(-16, 28), (-12, 30), (-16, 34)], STEEL_LO),
        poly(head, STEEL, stroke=STEEL_DK, sw=1.3),
        poly([(-22, -14), (-24, -18), (-30, -18), (-30, -13)], STEEL, stroke=STEEL_DK, sw=1.2),
        line(4, -21, 24, -11, STEEL_HI, 1.4),
        rect(5, -24, 8, 8, RED, r=2, stroke=RED_LO, sw=1),
        path("M-12,22 Q-13,26 -9,26", None, stroke="#f4ecdc", sw=2),
    ]


def item5():  # steel lever door handle: a round rose, the lever curling down, its square spindle
    rx = 13  # the rose's centre; the lever reaches left from it, the spindle stands out right
    return move([
        rect(rx + 8, -4.5, 17, 9, STEEL_LO, stroke=STEEL_DK, sw=1.3),  # the square spindle
        line(rx + 10, -2.5, rx + 24, -2.5, STEEL_HI, 1.2),
        circ(rx, 0, 13, STEEL, stroke=STEEL_DK, sw=1.6),  # the rose
        circ(rx, 0, 8.5, "none", stroke=STEEL_LO, sw=1.2),
        # the lever, thick at the rose and curling down at its end
        path(f"M{rx},-7 L-22,-8 C-29,-8 -32,-3 -31,3 L-29,13 C-28,17 -22,17 -23,12 "
             f"L-24,6 C-24,4 -23,3 -21,3 L{rx},5 Z", STEEL, stroke=STEEL_DK, sw=1.6),
        line(rx - 4, -4.5, -22, -5, STEEL_HI, 2.2),
        circ(rx, 0, 3.5, STEEL_HI),
    ], -2.5, -1.5, 0.83)


def item6():  # triangular steel cabinet key with a T-handle
    return [
        rect(-24, -24, 48, 10, STEEL, r=5, stroke=STEEL_DK, sw=1.5),
        line(-20, -21, 20, -21, STEEL_HI, 1.5),
        rect(-5, -15, 10, 30, STEEL, stroke=STEEL_DK, sw=1.3),
        line(-2, -12, -2, 12, STEEL_HI, 1.2),
        rect(-7, 14, 14, 14, STEEL_LO, r=1, stroke=STEEL_DK, sw=1.3),
        poly([(0, 17), (5, 25), (-5, 25)], STEEL_DK),
        circ(0, -19, 2.5, STEEL_DK),
    ]


def item8():  # round red biscuit tin with a snowflake on the lid
    flake = []
    for i in range(3):
        a = math.radians(i * 60)
        flake.append(line(-9 * math.cos(a), -4 - 5 * math.sin(a), 9 * math.cos(a),
                          -4 + 5 * math.sin(a), "#f4ecdc", 2))
    return [
        ell(0, 12, 26, 10, RED_LO),
        rect(-26, -4, 52, 16, RED, stroke=RED_LO, sw=1.2),
        rect(-26, 2, 52, 4, "#f4ecdc"),
        ell(0, -4, 26, 10, RED_HI, stroke=RED_LO, sw=1.5),
        ell(0, -4, 20, 7, RED),
    ] + flake + [ell(-12, -8, 5, 2, "#ffffff", op=0.5)]


def item9():  # folded chime card with a bell on its cover
    return [
        poly([(-22, -24), (18, -20), (18, 26), (-22, 24)], "#d9cfb5", stroke="#8a7f66", sw=1),
        poly([(-20, -26), (22, -22), (22, 24), (-20, 22)], PAPER, stroke=PAPER_LO, sw=1.5),
        rect(-14, -18, 30, 5, "#3e7a8c", r=2),
    ] + bell_icon(1, 5, 26) + [line(-14, 18, 16, 19, "#3e7a8c", 2)]


def item10():  # glass bottle of amber lamp oil with a red flame label
    return [
        rect(-14, -6, 28, 34, "#d98c1e", r=8, stroke="#8a5a10", sw=1.5),
        rect(-14, -6, 28, 12, "#e9c98a", r=8, op=0.5),
        rect(-6, -24, 12, 20, "#d98c1e", r=3, stroke="#8a5a10", sw=1.5),
        rect(-7, -30, 14, 8, "#3a3f48", r=2),
        rect(-12, 4, 24, 18, "#f4ecdc", r=2),
        path("M0,6 C-5,10 -4,17 0,19 C4,17 5,10 0,6 Z", RED),
        rect(-11, -2, 4, 28, "#ffffff", r=2, op=0.3),
    ]


def item11():  # brass telescope eyepiece: a short stepped tube with a glass lens
    return [
        rect(-26, -9, 22, 18, BRASS, r=2, stroke=BRASS_LO, sw=1.3),
        rect(-6, -12, 18, 24, BRASS, r=2, stroke=BRASS_LO, sw=1.3),
        rect(10, -15, 10, 30, "#3a3f48", r=2, stroke="#1c1f24", sw=1.3),
        ell(22, 0, 5, 14, "#9fd0ee", stroke="#1c1f24", sw=1.5),
        ell(23, -4, 1.5, 4, "#ffffff", op=0.8),
        line(-24, -5, -6, -5, BRASS_HI, 1.5),
        line(-4, -8, 10, -8, BRASS_HI, 1.5),
        line(-16, -9, -16, 9, BRASS_LO, 1),
    ]


def item12():  # steel padlock key with a blue head
    return [
        rect(-28, -12, 24, 24, "#2f6fc0", r=8, stroke="#1d4a85", sw=1.5),
        circ(-20, 0, 3.5, "#142038"),
        rect(-6, -3.5, 30, 7, STEEL_HI, r=1.5, stroke=STEEL_LO, sw=1),
        poly([(8, 3.5), (8, 11), (12, 9), (15, 12), (18, 8), (22, 10), (24, 3.5)], STEEL_HI,
             stroke=STEEL_LO, sw=1),
        line(-4, -1.5, 22, -1.5, "#ffffff", 1),
        rect(-25, -9, 6, 4, "#6a9ee0", r=2),
    ]


def fuse(cap, cap_lo, band):
    return [
        rect(-24, -9, 48, 18, "#e9e4d6", r=4, stroke="#8a8474", sw=1.3),
        rect(-30, -11, 10, 22, cap, r=3, stroke=cap_lo, sw=1.3),
        rect(20, -11, 10, 22, STEEL, r=3, stroke=STEEL_DK, sw=1.3),
        rect(30, -4, 2, 8, STEEL_DK),
        rect(-32, -4, 2, 8, STEEL_DK),
        rect(-8, -9, 16, 18, band),
        line(-20, -5, 18, -5, "#ffffff", 1.5),
    ]


def item13():  # cartridge fuse with a red cap and band
    return fuse(RED, RED_LO, "#e05a45")


def item14():  # cartridge fuse with a green cap and band
    return fuse("#2e9a4f", "#1c6634", "#4cc06c")


def item15():  # bundle of firewood tied with cord
    out = []
    for cx, cy in ((-10, 8), (10, 8), (0, -8), (-16, -6), (16, -6)):
        if abs(cx) == 16:
            continue
        out.append(rect(cx - 24, cy - 8, 48, 16, "#7a5634", r=6, stroke="#4a3220", sw=1.3))
        out.append(line(cx - 20, cy - 3, cx + 14, cy - 3, "#9a7046", 1.5))
        out.append(ell(cx + 22, cy, 5, 8, "#d9b98a", stroke="#4a3220", sw=1.2))
        out.append(circ(cx + 22, cy, 2.2, "#9a7046"))
    out.append(rect(-4, -18, 6, 36, "#c0392b", r=2, op=0.95))
    out.append(line(-1, -18, -1, 18, "#e05a45", 1.2))
    return out


def item16():  # fire steel: a dark rod in a wooden grip, with its striker on a red cord
    return [
        path("M-26,4 Q-34,20 -16,24", None, stroke=RED, sw=2.5),
        rect(-30, -9, 24, 18, PINE_HI, r=7, stroke=PINE_LO, sw=1.5),
        line(-26, -4, -10, -4, "#c98f55", 2),
        rect(-8, -5, 36, 10, "#3a3f48", r=4, stroke="#1c1f24", sw=1.2),
        line(-6, -2, 26, -2, "#8a93a3", 1.5),
        rect(-20, 16, 30, 10, STEEL_HI, r=3, stroke=STEEL_LO, sw=1.2),
        line(-17, 19, 7, 19, "#ffffff", 1.2),
        circ(14, -14, 2.6, "#f6c676"), circ(21, -19, 2, "#f6a13a"), circ(24, -10, 1.8,
                                                                       "#f6c676"),
        circ(8, -20, 1.6, "#fff1c9"),
    ]


def item17():  # folding snow shovel with a red blade
    return [
        poly(thick(-20, -24, 4, 8, 5), "#5d6776", stroke="#2b2f36", sw=1),
        rect(-28, -31, 18, 9, "#5d6776", r=3, stroke="#2b2f36", sw=1),
        poly([(-2, 4), (14, -8), (30, 14), (14, 28)], RED, stroke=RED_LO, sw=1.5),
        poly([(2, 5), (14, -4), (16, 0), (5, 9)], RED_HI),
        line(2, 6, 12, 22, RED_LO, 1.2),
    ]


def item18():  # oat biscuit
    out = [circ(0, 2, 22, "#c9964f", stroke="#8a5a28", sw=1.5), circ(0, 0, 20, "#d9a961")]
    for x, y, r in ((-8, -6, 2.5), (7, -9, 2), (-2, 6, 2.2), (10, 5, 2.4), (-11, 7, 1.8),
                    (2, -2, 1.6), (12, -2, 1.4), (-5, -13, 1.5)):
        out.append(ell(x, y, r * 1.4, r, "#a8743a"))
    out.append(ell(-8, -10, 6, 3, "#f0cf8f", op=0.6))
    return out


ITEMS = {1: item1, 2: item2, 3: item3, 4: item4, 5: item5, 6: item6, 8: item8, 9: item9,
         10: item10, 11: item11, 12: item12, 13: item13, 14: item14, 15: item15, 16: item16,
         17: item17, 18: item18}
UNUSED = [7]
