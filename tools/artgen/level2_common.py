"""What the rooms, close-ups and windows of Level 2 (the hilltop observatory) share: colours,
backdrops, hotspot clips, and the sky pictures that are clues in one place and dial faces in
another."""
import math

import common_hotspot
from common_draw import (D, S, circ, circle_pts, ell, lin, line, plank_floor, poly, rad, rect,
                         star_pts, text, thick, vignette)

P = "L2."

# ---------------------------------------------------------------- colours
BRASS, BRASS_HI, BRASS_LO = "#d9a441", "#f6c676", "#9c6f22"
WOOD, WOOD_HI, WOOD_LO, WOOD_DK = "#6b4a2e", "#8a6440", "#4a3220", "#2e1f14"
IRON, IRON_HI, IRON_DK = "#3a3f48", "#6b7380", "#1c1f24"
STEEL, STEEL_HI = "#8e9aab", "#c9d0da"
PAPER, PAPER_LO = "#efe6cf", "#cfc3a3"
INK = "#2a2420"
WARM = "#f6c676"
STARLIGHT = "#9fc3ff"
STAR = "#eef4ff"
SKY_HI, SKY_LO = "#1d2c5c", "#0b1230"
GLASS = "#9fc3d6"

# the rainbow of the glass cupboard's dials (frames 1 to 6) and of the lantern's panes
RAINBOW = ["#d8433a", "#ec8a2c", "#f2d04a", "#4caf63", "#3f7fd8", "#8a5bd0"]
RAINBOW_NAMES = ["red", "orange", "yellow", "green", "blue", "violet"]

ROOM = {
    1: {"wall": "#1e3a3e", "panel": "#224449", "trim": "#14292c", "low": "#1a3236",
        "floor": "#3b2a20", "plank": "#2e2019"},
    2: {"wall": "#252a4a", "panel": "#2b3154", "trim": "#181b33", "low": "#20243f",
        "floor": "#33261d", "plank": "#281d16"},
    3: {"wall": "#2b3448", "panel": "#313b52", "trim": "#1c2333", "low": "#262e40",
        "floor": "#34302e", "plank": "#292524"},
    4: {"wall": "#4a2f28", "panel": "#56372e", "trim": "#2e1c18", "low": "#3f2822",
        "floor": "#2f2822", "plank": "#24201b"},
}


# ---------------------------------------------------------------- backdrops


def floor(r, top=337):
    return plank_floor(ROOM[r]["floor"], ROOM[r]["plank"], top, 0.4, 16)


def panelled_wall(r, top=0, bottom=480, step=100, inset=12):
    """A wall of tall wooden panels (the study) or plain stripes of plaster (library, dome)."""
    c = ROOM[r]
    out = [rect(0, top, 800, bottom - top, c["wall"])]
    for x in range(0, 800, step):
        out.append(rect(x + inset, top + inset, step - 2 * inset, bottom - top - 2 * inset,
                        c["panel"], r=4))
        out.append(rect(x + inset, top + inset, step - 2 * inset, 3, "#ffffff", op=0.04))
    return out


def striped_wall(r, top=0, bottom=480, step=48, wide=20):
    c = ROOM[r]
    out = [rect(0, top, 800, bottom - top, c["wall"])]
    for x in range(0, 800, step):
        out.append(rect(x, top, wide, bottom - top, c["panel"]))
    return out


def brick_wall(r, top=0, bottom=480, course=22, brick=60):
    c = ROOM[r]
    out = [rect(0, top, 800, bottom - top, c["wall"])]
    y, row = top, 0
    while y < bottom:
        out.append(line(0, y, 800, y, c["trim"], 1.5))
        off = 0 if row % 2 == 0 else brick // 2
        for x in range(off, 800, brick):
            out.append(line(x, y, x, min(bottom, y + course), c["trim"], 1.5))
        y += course
        row += 1
    return out


def wall_for(r, top=0, bottom=480, near=False):
    if r == 1:
        return panelled_wall(r, top, bottom, 160 if near else 100, 20 if near else 12)
    if r == 4:
        return brick_wall(r, top, bottom, 34 if near else 22, 92 if near else 60)
    return striped_wall(r, top, bottom, 80 if near else 48, 34 if near else 20)


def room_backdrop(r, floor_top=337, skirting=True):
    c = ROOM[r]
    out = wall_for(r, 0, floor_top)
    out.append(rect(0, 0, 800, 26, c["trim"]))
    out.append(line(0, 26, 800, 26, c["panel"], 2))
    out += floor(r, floor_top)
    if skirting:
        out.append(rect(0, floor_top - 12, 800, 12, c["trim"]))
    return out


def light(cx, cy, rx, ry, colour=WARM, strength=0.14):
    return ell(cx, cy, rx, ry, grad=rad([[0, colour, strength], [100, colour, 0]]))


def closeup_bg(r, table=None, floor_top=None, cool=False):
    """The backdrop of a close-up: the room's wall seen near with a soft light; `table` is the y
    where a table top starts, `floor_top` where the floor starts, if the object stands on one."""
    c = ROOM[r]
    bottom = floor_top if floor_top is not None else 480
    out = wall_for(r, 0, bottom, near=True)
    if floor_top is not None:
        out += floor(r, floor_top)
        out.append(rect(0, floor_top - 14, 800, 14, c["trim"]))
    if table is not None:
        out.append(rect(0, table, 800, 480 - table, WOOD))
        out.append(rect(0, table, 800, 8, WOOD_HI))
        out.append(rect(0, table + 8, 800, 480 - table, grad=lin([[0, "#05070b", 0.2],
                                                                   [100, "#05070b", 0.6]])))
    out.append(light(350, 200, 330, 240, STARLIGHT if cool else WARM, 0.12))
    out.append(vignette())
    return out


BACKDROPS = {}


def backdrop(r, table=None, floor_top=None, cool=False):
    """A close-up's backdrop as a shared symbol, so that close-ups on the same wall and surface
    use one picture."""
    sid = P + "Bg%d" % r + ("t%g" % table if table is not None else "") + \
        ("f%g" % floor_top if floor_top is not None else "") + ("c" if cool else "")
    sid = sid.replace(".", "_").replace("L2_", "L2.", 1)
    if sid not in BACKDROPS:
        BACKDROPS[sid] = {"draw": closeup_bg(r, table, floor_top, cool)}
    return S(sid)


def backdrop_symbols():
    return dict(sorted(BACKDROPS.items()))


def night_sky(x, y, w, h, seed=1, stars=18, moon=None):
    """A patch of night sky: gradient and a scatter of small stars that stay inside the box."""
    out = [rect(x, y, w, h, grad=lin([[0, SKY_LO], [100, SKY_HI]]))]
    for i in range(stars):
        sx = x + 6 + ((i * 37 + seed * 11) % 97) / 97.0 * (w - 12)
        sy = y + 6 + ((i * 53 + seed * 29) % 89) / 89.0 * (h - 12)
        r = 0.9 + ((i * 7 + seed) % 3) * 0.5
        out.append(circ(sx, sy, r, STAR, op=0.6 + ((i + seed) % 4) * 0.1))
    if moon:
        mx, my, mr = moon
        out.append(circ(mx, my, mr, "#f4ecdc"))
        out.append(circ(mx + mr * 0.45, my - mr * 0.2, mr * 0.85, SKY_LO))
    return out


# ---------------------------------------------------------------- hotspot clips


def hotspot(n, labels, states):
    """Hotspot clip "L2.m<n>" (common_hotspot.hotspot)."""
    return common_hotspot.hotspot(P, n, labels, states)


on = common_hotspot.on


def item_id(k):
    return P + "Item%d" % k


def world(k, x, y, s=1.5, frames=None):
    return common_hotspot.world(P, k, x, y, s, frames)


def picture_of(k, x, y, s=0.4):
    return common_hotspot.picture_of(P, k, x, y, s)


def item_at(k, x, y, s=1.0, **kw):
    """The item's picture placed for an animation (no name: not a world clip)."""
    kw.setdefault("mouse", False)
    return S(item_id(k), x=x, y=y, s=s, **kw)


def frames_each(first, pictures):
    """Children shown one frame each from `first` on: a motion drawn frame by frame."""
    return [D(p, frame=first + i) for i, p in enumerate(pictures)]


# ---------------------------------------------------------------- sky symbols


def sun(cx, cy, r, fill="#f2c14a"):
    out = []
    for i in range(8):
        a = math.radians(i * 45)
        out.append(poly(thick(cx + r * 1.2 * math.cos(a), cy + r * 1.2 * math.sin(a),
                              cx + r * 1.65 * math.cos(a), cy + r * 1.65 * math.sin(a),
                              r * 0.28), fill))
    out.append(circ(cx, cy, r, fill))
    out.append(circ(cx - r * 0.3, cy - r * 0.3, r * 0.35, "#fff1c9", op=0.6))
    return out


def star5(cx, cy, r, fill="#f6e08a"):
    return [poly(star_pts(cx, cy, r * 1.2, r * 0.5, 5), fill)]


def moon(cx, cy, r, fill="#e8e4d4"):
    """A crescent opening to the right: the outer arc on the left and an inner arc back."""
    outer = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
             for a in range(60, 301, 10)]
    inner = [(cx + r * 0.35 + r * 0.8 * math.cos(math.radians(a)),
              cy + r * 0.95 * math.sin(math.radians(a)))
             for a in range(250, 109, -10)]
    return [poly(outer + inner, fill)]


def comet(cx, cy, r, fill="#bfe3ff"):
    return [poly([(cx + r * 0.5, cy - r * 0.7), (cx - r * 1.9, cy + r * 1.1),
                  (cx + r * 0.7, cy + r * 0.55)], fill, op=0.55),
            poly([(cx + r * 0.3, cy - r * 0.5), (cx - r * 1.4, cy + r * 0.5),
                  (cx + r * 0.5, cy + r * 0.35)], "#ffffff", op=0.5),
            circ(cx + r * 0.55, cy - r * 0.1, r * 0.62, fill),
            circ(cx + r * 0.45, cy - r * 0.2, r * 0.3, "#ffffff", op=0.8)]


SYMBOLS = {"sun": sun, "star": star5, "moon": moon, "comet": comet}
# the symbols as they are engraved or written: dark enough for brass and paper
SYMBOL_INK = {"sun": "#c8553d", "star": "#8a5a14", "moon": "#34467a", "comet": "#2f6fb8"}


def symbol(kind, cx, cy, r, fill=None):
    return SYMBOLS[kind](cx, cy, r, fill or SYMBOL_INK[kind])


# ---------------------------------------------------------------- constellations

# each a list of stars (unit coordinates, -1 to 1) and the lines joining them
CONSTELLATIONS = {
    "Triangle": ([(0, -0.8), (0.8, 0.6), (-0.8, 0.6)], [(0, 1), (1, 2), (2, 0)]),
    "Cross": ([(0, -0.95), (0, 0.95), (-0.72, -0.25), (0.72, -0.25), (0, -0.25)],
              [(0, 4), (4, 1), (2, 4), (4, 3)]),
    "W": ([(-0.95, -0.5), (-0.48, 0.5), (0, -0.15), (0.48, 0.5), (0.95, -0.5)],
          [(0, 1), (1, 2), (2, 3), (3, 4)]),
    "Square": ([(-0.68, -0.68), (0.68, -0.68), (0.68, 0.68), (-0.68, 0.68)],
               [(0, 1), (1, 2), (2, 3), (3, 0)]),
}
# the sky dials' frames 1 to 4
DIAL_CONSTELLATIONS = ["Triangle", "Cross", "W", "Square"]


def constellation(name, cx, cy, r, star_colour=STAR, line_colour=STARLIGHT, star_r=None):
    pts, edges = CONSTELLATIONS[name]
    sr = star_r if star_r is not None else max(2.2, r * 0.17)
    out = []
    for a, b in edges:
        out.append(line(cx + pts[a][0] * r, cy + pts[a][1] * r, cx + pts[b][0] * r,
                        cy + pts[b][1] * r, line_colour, max(1, r * 0.05), op=0.8))
    for x, y in pts:
        out.append(circ(cx + x * r, cy + y * r, sr * 1.9, star_colour, op=0.18))
        out.append(poly(star_pts(cx + x * r, cy + y * r, sr * 1.25, sr * 0.5, 4, 0),
                        star_colour))
    return out


# the Crown: the twelve stars of the constellation board, in unit coordinates (0 to 1), joined in
# a ring; the stars to light are those whose switch target is 2
# The stars stand in seven columns, and two stars of one column far apart, so that on the board
# each star button keeps a finger-sized hit clear of its neighbours'.
CROWN = [(0.0, 0.62), (1 / 6, 0.2), (2 / 6, 0.45), (0.5, 0.0), (4 / 6, 0.45), (5 / 6, 0.2),
         (1.0, 0.62), (5 / 6, 0.92), (4 / 6, 0.74), (0.5, 1.0), (2 / 6, 0.74), (1 / 6, 0.92)]
CROWN_TARGETS = [1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 1, 2]


def crown_lines(x, y, w, h, colour, sw, op=0.6):
    out = []
    for i in range(12):
        a, b = CROWN[i], CROWN[(i + 1) % 12]
        out.append(line(x + a[0] * w, y + a[1] * h, x + b[0] * w, y + b[1] * h, colour, sw,
                        op=op))
    return out


# ---------------------------------------------------------------- planets

PLANETS = {
    "red": ("#c8553d", "#e07a5f", None),
    "blue": ("#3f7fd8", "#8fb8f0", None),
    "ringed": ("#d8b26a", "#f0d79a", "ring"),
    "striped": ("#d08a4a", "#f2c08a", "stripes"),
}


def planet(kind, cx, cy, r):
    body, hi, extra = PLANETS[kind]
    out = []
    if extra == "ring":
        out.append(ell(cx, cy, r * 1.9, r * 0.5, "none", stroke="#b8944e", sw=max(1, r * 0.22)))
    out.append(circ(cx, cy, r, body))
    if extra == "stripes":
        for dy, w in ((-0.45, 0.8), (0.05, 0.98), (0.5, 0.8)):
            out.append(rect(cx - r * w, cy + r * dy - r * 0.1, r * 2 * w, r * 0.2, "#8a4a22",
                            r=r * 0.1, op=0.8))
    if kind == "blue":
        out.append(ell(cx + r * 0.1, cy + r * 0.2, r * 0.7, r * 0.22, "#2f9a6a", op=0.8))
    out.append(circ(cx - r * 0.35, cy - r * 0.35, r * 0.32, hi, op=0.7))
    if extra == "ring":
        # the front half of the ring over the body
        out.append(rect(cx - r * 1.9, cy + r * 0.05, r * 3.8, r * 0.18, "#b8944e", r=r * 0.09))
    return out


def moons_round(cx, cy, ring, count, mr, colour="#e8e4d4", start=-90):
    return [circ(cx + ring * math.cos(math.radians(start + i * 360.0 / count)),
                 cy + ring * math.sin(math.radians(start + i * 360.0 / count)), mr, colour)
            for i in range(count)]


# ---------------------------------------------------------------- common objects


def brass_plate(x, y, w, h, r=8):
    return [rect(x, y, w, h, BRASS, r=r, stroke=BRASS_LO, sw=2),
            rect(x + 4, y + 4, w - 8, h - 8, "none", r=max(1, r - 3), stroke=BRASS_HI, sw=1.2,
                 op=0.7)]


def keyhole(cx, cy, s, plate=True):
    out = []
    if plate:
        out.append(ell(cx, cy + 2 * s, 9 * s, 13 * s, BRASS, stroke=BRASS_LO, sw=max(1, s)))
    out.append(circ(cx, cy - 1 * s, 3.2 * s, INK))
    out.append(poly([(cx - 1.6 * s, cy), (cx + 1.6 * s, cy), (cx + 2.6 * s, cy + 8 * s),
                     (cx - 2.6 * s, cy + 8 * s)], INK))
    return out


def screw(cx, cy, r, angle=0):
    a = math.radians(angle)
    return [circ(cx, cy, r, STEEL_HI, stroke="#5a6270", sw=max(0.8, r * 0.18)),
            line(cx - r * 0.7 * math.cos(a), cy - r * 0.7 * math.sin(a),
                 cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), "#4a505b",
                 max(0.8, r * 0.25))]


def glow(cx, cy, r, colour=WARM, strength=0.45):
    return circ(cx, cy, r, grad=rad([[0, colour, strength], [100, colour, 0]]))


__all__ = [n for n in dir() if not n.startswith("_")]
