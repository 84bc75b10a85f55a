"""What the rooms and close-ups of Level 3, the mountain station, share: its palette, walls and
floors, the hotspot clip of this level (every spot stays on "a1" in the room and shows its looks
through a room child), and the pictures that are a clue in one place and a puzzle in another."""
import math

import common_hotspot
from common_draw import (D, Picture, S, circ, ell, key, lin, line, path, poly, rad, rect, star_pts,
                         text, thick, vignette)

# ---------------------------------------------------------------- colours
PINE, PINE_HI, PINE_LO, PINE_DK = "#8a5a32", "#a8723f", "#5e3b1f", "#3e2614"
STEEL, STEEL_HI, STEEL_LO, STEEL_DK = "#8e9aab", "#c9d0da", "#5d6776", "#353c47"
RED, RED_HI, RED_LO = "#c0392b", "#e05a45", "#7e231a"
SNOW, SNOW_LO, ICE = "#eef3f8", "#c6d3e0", "#a9d4ee"
NIGHT, NIGHT_HI = "#142038", "#22345a"
BRASS, BRASS_HI, BRASS_LO = "#d9a441", "#f6c676", "#9c6f22"
PAPER, PAPER_LO = "#efe6cf", "#cfc3a3"
INK = "#2a2420"
WARM = "#f6c676"
GREEN, BLUE = "#2e9a4f", "#2f6fc0"

# the walls of the four rooms: (log or board colour, highlight, gap)
WALL = {
    1: ("#7a5030", "#8c5e38", "#4e321c"),   # bunk room: honey pine logs
    2: ("#74482b", "#865534", "#482c18"),   # lounge: darker, redder logs
    3: ("#4b6373", "#577182", "#33474f"),   # radio room: boards painted a light blue-grey
    4: ("#4d5661", "#58626e", "#363d46"),   # gondola platform: concrete and steel
}
FLOOR = {1: ("#5a3c24", "#432c1a"), 2: ("#5e3a22", "#452a18"), 3: ("#4a3a2c", "#362a20"),
         4: ("#3a3f46", "#2c3036")}


def logs(r, top=0, bottom=480, h=30):
    """Round logs laid one above the other from top to bottom."""
    c, hi, gap = WALL[r]
    out = [rect(0, top, 800, bottom - top, c)]
    y = top
    while y < bottom:
        out.append(rect(0, y + 3, 800, h * 0.32, hi, op=0.8))
        out.append(line(0, y, 800, y, gap, 3))
        y += h
    return out


def boards(r, top=0, bottom=480, w=44):
    """Upright painted boards."""
    c, hi, gap = WALL[r]
    out = [rect(0, top, 800, bottom - top, c)]
    for x in range(0, 800, w):
        out.append(rect(x + 4, top, 6, bottom - top, hi, op=0.7))
        out.append(line(x, top, x, bottom, gap, 2))
    return out


def concrete(r, top=0, bottom=480):
    c, hi, gap = WALL[r]
    out = [rect(0, top, 800, bottom - top, c)]
    y = top + 60
    while y < bottom:
        out.append(line(0, y, 800, y, gap, 1.5))
        y += 60
    for x in range(0, 800, 120):
        out.append(line(x, top, x, bottom, gap, 1.5))
    return out


def wall(r, top=0, bottom=480):
    if r == 3:
        return boards(r, top, bottom)
    if r == 4:
        return concrete(r, top, bottom)
    return logs(r, top, bottom)


def floor(r, top=340):
    c, gap = FLOOR[r]
    out = [rect(0, top, 800, 480 - top, c),
           rect(0, top, 800, 480 - top, grad=lin([[0, "#05070b", 0.35], [100, "#05070b", 0]]))]
    if r == 4:
        y = top + 20
        while y < 480:
            out.append(line(0, y, 800, y, gap, 2))
            y += 34
        out.append(rect(0, top + 4, 800, 8, "#d9a441", op=0.6))
        for x in range(0, 800, 40):
            out.append(poly([(x, top + 4), (x + 14, top + 4), (x + 4, top + 12),
                             (x - 10, top + 12)], INK, op=0.6))
        return out
    y, step = top + 16, 16
    while y < 480:
        out.append(line(0, y, 800, y, gap, 1.5))
        step += 7
        y += step
    return out


def room_backdrop(r, floor_top=340):
    out = wall(r, 0, floor_top)
    trim = WALL[r][2]
    out.append(rect(0, 0, 800, 24, PINE_DK if r != 4 else STEEL_DK))
    out.append(line(0, 24, 800, 24, WALL[r][1], 2))
    out += floor(r, floor_top)
    out.append(rect(0, floor_top - 10, 800, 10, trim))
    return out


def closeup_bg(r, table=None, floor_top=None):
    """A close-up's backdrop: the room's wall seen near, in soft lamp light; `table` is where a
    surface starts, `floor_top` where the floor starts, if the object stands on one."""
    out = wall(r, 0, floor_top or 480)
    if floor_top:
        out += floor(r, floor_top)
        out.append(rect(0, floor_top - 12, 800, 12, WALL[r][2]))
    if table is not None:
        out.append(rect(0, table, 800, 480 - table, PINE))
        out.append(rect(0, table, 800, 8, PINE_HI))
        out.append(rect(0, table + 8, 800, 480 - table, grad=lin([[0, "#05070b", 0.2],
                                                                   [100, "#05070b", 0.6]])))
    out.append(ell(350, 200, 330, 240, grad=rad([[0, WARM, 0.12], [100, WARM, 0]])))
    out.append(vignette())
    return out


def night_window(x, y, w, h, frost=0.0, frame=PINE_LO, peaks=True, snowing=True):
    """A window onto the snowy peaks at night; `frost` (0 to 1) whitens the glass."""
    out = [rect(x - 8, y - 8, w + 16, h + 16, frame, r=4),
           rect(x, y, w, h, grad=lin([[0, NIGHT], [100, NIGHT_HI]]))]
    if peaks:
        out.append(poly([(x, y + h), (x, y + h * 0.62), (x + w * 0.22, y + h * 0.38),
                         (x + w * 0.4, y + h * 0.6), (x + w * 0.62, y + h * 0.3),
                         (x + w, y + h * 0.66), (x + w, y + h)], "#3a4e72"))
        out.append(poly([(x + w * 0.22, y + h * 0.38), (x + w * 0.3, y + h * 0.48),
                         (x + w * 0.16, y + h * 0.46)], SNOW_LO))
        out.append(poly([(x + w * 0.62, y + h * 0.3), (x + w * 0.72, y + h * 0.42),
                         (x + w * 0.55, y + h * 0.4)], SNOW_LO))
        out.append(rect(x, y + h * 0.86, w, h * 0.14, SNOW_LO))
    if snowing:
        for i in range(int(w * h / 900) + 3):
            sx = x + 4 + (i * 37 % 97) / 97.0 * (w - 8)
            sy = y + 4 + (i * 59 % 89) / 89.0 * (h - 8)
            out.append(circ(sx, sy, 1.6, SNOW, op=0.8))
    if frost > 0:
        out.append(rect(x, y, w, h, SNOW, op=frost))
    out.append(line(x + w / 2, y, x + w / 2, y + h, frame, 5))
    out.append(line(x, y + h / 2, x + w, y + h / 2, frame, 5))
    out.append(poly([(x, y + h), (x + w, y + h), (x + w, y + h - 6), (x + w * 0.7, y + h - 10),
                     (x + w * 0.3, y + h - 7), (x, y + h - 9)], SNOW))
    return out


def lamp_glow(cx, cy, rx, ry, op=0.2):
    return ell(cx, cy, rx, ry, grad=rad([[0, WARM, op], [100, WARM, 0]]))


def ceiling_lamp(x, glow_rx=300, glow_ry=130, op=0.2):
    """A red enamel lamp hanging from the ceiling, its shade below the level bar's band."""
    return [lamp_glow(x, 64, glow_rx, glow_ry, op), rect(x - 1.5, 24, 3, 36, STEEL_DK),
            path("M%s,58 L%s,58 L%s,72 L%s,72 Z" % (x - 6, x + 6, x + 18, x - 18), RED),
            rect(x - 18, 70, 36, 4, RED_LO, r=2), ell(x, 76, 8, 3, "#fff1c9")]


def card(x=100, y=56, w=512, h=356, title=None):
    """The dark card of an inspection window, with the item's name at the top."""
    out = [rect(x + 6, y + 8, w, h, "#05070b", r=26, op=0.5),
           rect(x, y, w, h, grad=lin([[0, "#1f2940"], [100, "#141b2a"]]), r=22,
                stroke="#e8a13a", sw=3),
           rect(x + 10, y + 10, w - 20, h - 20, "none", r=16, stroke="#3d4a63", sw=1.5)]
    if title:
        out.append(text(title, x + 20, y + 14, w - 100, 32, 22, "#f6c676", bold=True))
    return out


# ---------------------------------------------------------------- hotspot clips


def hotspot(n, room=None):
    """Hotspot clip "L3.m<n>": frame 1 "a1" shows the spot in the room through its room child
    "m<n>_2" (or, for the spots that have none, the drawing `room`), frame 2 "a2" is the
    close-up, the inner clip "m<n>_1"."""
    ch = []
    if room is None:
        ch.append(S("L3.m%d_2" % n, name="m%d_2" % n, frame=1))
    else:
        for c in room:
            c = dict(c)
            c.pop("frames", None)
            c["frame"] = 1
            ch.append(c)
    ch.append(S("L3.m%d_1" % n, name="m%d_1" % n, frame=2))
    return {"frames": 2, "labels": {"a1": 1, "a2": 2}, "children": ch}


def room_child(states):
    """A room child: one frame per look, labelled "a1", "a2", ... in order; `states` is a list of
    lists of children, one list per look."""
    ch = []
    for i, cs in enumerate(states):
        for c in cs:
            c = dict(c)
            c.pop("frames", None)
            c.pop("frame", None)
            c["frame"] = i + 1
            ch.append(c)
    return {"frames": len(states), "labels": {"a%d" % (i + 1): i + 1 for i in range(len(states))},
            "children": ch}


def item_id(k):
    return "L3.Item%d" % k


def world(k, x, y, s=1.6, frames=None):
    return common_hotspot.world("L3.", k, x, y, s, frames)


def picture_of(k, x, y, s=0.4):
    return common_hotspot.picture_of("L3.", k, x, y, s)


def swing(prims, x, y, frames, f0, f1, to=0.08):
    """A face that swings open on its left edge at (x, y): it narrows from frame f0 to f1. Its
    texts fade out as it starts to turn instead of being squeezed (a text field keeps its
    letters' size and would wrap)."""
    shapes = [p for p in prims if "text" not in p]
    texts = [p for p in prims if "text" in p]
    out = keep(frames, D(shapes, x=x, y=y, keys=[key(f0, True, scaleX=1), key(f1, scaleX=to)]))
    if texts:
        out += keep([frames[0], min(f0 + 3, frames[1])],
                    D(texts, x=x, y=y, keys=[key(f0, True, alpha=1),
                                             key(min(f0 + 3, frames[1]), alpha=0)]))
    return out


def keep(frames, *children):
    """Children placed on a frame range of a clip. A child whose first key comes after the
    range's first frame holds that key's values from the first frame on."""
    out = []
    for c in children:
        c = dict(c)
        c.pop("frame", None)
        c["frames"] = list(frames)
        if c.get("keys"):
            ks = sorted(c["keys"], key=lambda k: k["f"])
            if ks[0]["f"] > frames[0]:
                first = dict(ks[0])
                first["f"] = frames[0]
                first.pop("tween", None)
                ks.insert(0, first)
            c["keys"] = ks
        out.append(c)
    return out


# ---------------------------------------------------------------- clue pictures


def panorama(joined=True):
    """The valley panorama: the view through the telescope (hotspot 11) and, cut in three, the
    pine box's panels (hotspot 1). 450 x 180, three 150 x 180 thirds: on the left the rising
    sun over a low peak and a cable pylon, in the middle the tall peak with a gondola, on the
    right this station and a pine. In the telescope the cable runs unbroken across all three.
    Not `joined`, as the box's panels show it: each third stands on its own, nothing runs on
    across a join (no cable, no far ridge, the ground meets every edge at one height), so that
    the panels' order is read from the telescope, the look that counts for the box, and not
    from the panels themselves."""
    p = Picture(450, 180)
    p.rect(0, 0, 450, 180, "#26406e")
    p.rect(0, 48, 450, 40, "#35548a")
    p.rect(0, 88, 450, 40, "#5a6f9e")
    p.rect(0, 128, 450, 52, "#e0a070")
    # the rising sun, left third, with its rays
    p.circle(62, 120, 30, "#f6c676")
    p.rays(62, 120, 38, 52, range(200, 345, 24), 4, "#f6c676")
    # stars fading in the upper sky
    for sx, sy in ((24, 22), (120, 14), (190, 40), (262, 18), (330, 30), (410, 12), (436, 52)):
        p.add(star_pts(sx, sy, 4.5, 1.5, 4, 0), "#f4ecdc")
    edge = 140  # where the ground meets each third's edges when the thirds stand alone
    if joined:
        # far ridge behind everything
        p.add([(0, 180), (0, 140), (40, 122), (96, 136), (140, 116), (190, 130), (250, 120),
               (320, 132), (380, 112), (450, 126), (450, 180)], "#6b7fa8")
        # the low peak, left third
        p.add([(0, 180), (0, 130), (44, 96), (78, 114), (112, 92), (150, 128), (150, 180)],
              "#3e5682")
    else:
        p.add([(0, 180), (0, edge), (44, 96), (78, 114), (112, 92), (150, edge), (150, 180)],
              "#3e5682")
    p.add([(44, 96), (58, 108), (36, 104)], SNOW)
    p.add([(112, 92), (126, 106), (100, 104)], SNOW)
    # the tall peak, middle third
    if joined:
        p.add([(150, 180), (150, 128), (196, 62), (226, 24), (252, 58), (300, 110), (300, 180)],
              "#2f4570")
    else:
        p.add([(150, 180), (150, edge), (196, 62), (226, 24), (252, 58), (300, edge),
               (300, 180)], "#2f4570")
    p.add([(226, 24), (252, 58), (238, 52), (228, 64), (214, 50), (202, 58)], SNOW)
    p.add([(226, 24), (228, 64), (214, 50)], SNOW_LO)
    # the station's ridge, right third
    if joined:
        p.add([(300, 180), (300, 110), (350, 92), (420, 82), (450, 90), (450, 180)], "#3a5078")
        p.add([(300, 110), (350, 92), (420, 82), (450, 90), (450, 98), (420, 91), (350, 100),
               (300, 118)], SNOW)
    else:
        p.add([(300, 180), (300, edge), (350, 92), (420, 82), (450, edge), (450, 180)],
              "#3a5078")
        p.add([(330, 110), (350, 92), (420, 82), (436, 104), (420, 91), (350, 100)], SNOW)
    # snowy foreground: waves across the whole picture, or flat at each join
    pts = [(0, 180)]
    for x in range(0, 451, 25):
        wave = 6 * math.sin(x / 40.0) if joined else 4 * math.sin(math.pi * (x % 150) / 150.0)
        pts.append((x, 160 + wave))
    pts.append((450, 180))
    p.add(pts, SNOW)
    gx, gy = 226, 100
    if joined:
        # the cable from the valley (bottom left) up to the station (right)
        p.bar(0, 150, 380, 66, 2.4, "#1b2436")
        # a pylon in the left third
        p.bar(96, 168, 104, 128, 4, "#1b2436")
        p.bar(112, 168, 104, 128, 4, "#1b2436")
        p.bar(92, 130, 116, 126, 3, "#1b2436")
    else:
        # the gondola's own stretch of cable, ending inside its third
        p.bar(196, 106, 256, 94, 2.4, "#1b2436")
    # the gondola on the cable, middle third
    p.bar(gx, gy, gx, gy + 10, 2, "#1b2436")
    p.add([(gx - 14, gy + 10), (gx + 14, gy + 10), (gx + 16, gy + 30), (gx - 16, gy + 30)], RED)
    p.rect(gx - 10, gy + 14, 8, 7, "#f6c676")
    p.rect(gx + 2, gy + 14, 8, 7, "#f6c676")
    # the station, right third
    p.rect(358, 60, 52, 30, "#6b4a2e")
    p.add([(352, 62), (384, 40), (416, 62)], "#4a3220")
    p.add([(352, 62), (384, 40), (390, 44), (360, 64)], SNOW)
    p.rect(366, 68, 10, 9, "#f6c676")
    p.rect(392, 68, 10, 9, "#f6c676")
    p.rect(380, 74, 8, 16, "#3e2614")
    # a pine, right third
    for i, (w, y) in enumerate(((16, 128), (13, 116), (10, 104))):
        p.add([(428 - w, y + 14), (428 + w, y + 14), (428, y - 6)], "#1f5a3a")
    p.rect(426, 142, 4, 8, "#3e2614")
    return p


# what each of the three panels shows, by frame: frame 1 the right third, frame 2 the left,
# frame 3 the middle; so the start (frames 1, 2, 3) reads station, sun, peak and the whole
# panorama shows when the panels stand on frames 2, 3, 1
PANEL_THIRD = {1: 2, 2: 0, 3: 1}


def sun_icon(cx, cy, r, col="#f6b93b"):
    out = [circ(cx, cy, r * 0.55, col)]
    for i in range(8):
        a = math.radians(i * 45)
        out.append(poly(thick(cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a),
                              cx + r * math.cos(a), cy + r * math.sin(a), r * 0.16), col))
    return out


def snow_icon(cx, cy, r, col="#4f8fd0"):
    out = []
    for i in range(3):
        a = math.radians(i * 60 + 90)
        dx, dy = r * math.cos(a), r * math.sin(a)
        out.append(poly(thick(cx - dx, cy - dy, cx + dx, cy + dy, r * 0.16), col))
        for sgn in (1, -1):
            bx, by = cx + sgn * dx * 0.62, cy + sgn * dy * 0.62
            for t in (35, -35):
                b = a + math.radians(t) + (0 if sgn > 0 else math.pi)
                out.append(poly(thick(bx, by, bx + r * 0.34 * math.cos(b),
                                      by + r * 0.34 * math.sin(b), r * 0.12), col))
    out.append(circ(cx, cy, r * 0.16, col))
    return out


def trail_mark(kind, cx, cy, r):
    """Trail difficulty marks: 1 green circle, 2 blue square, 3 black diamond, 4 two black
    diamonds."""
    if kind == 1:
        return [circ(cx, cy, r, GREEN, stroke="#f4ecdc", sw=max(1, r * 0.1))]
    if kind == 2:
        return [rect(cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, BLUE, stroke="#f4ecdc",
                     sw=max(1, r * 0.1))]

    def diamond(x, rr):
        return poly([(x, cy - rr), (x + rr * 0.8, cy), (x, cy + rr), (x - rr * 0.8, cy)],
                    "#15171c", stroke="#f4ecdc", sw=max(1, rr * 0.1))
    if kind == 3:
        return [diamond(cx, r * 1.1)]
    return [diamond(cx - r * 0.72, r * 0.95), diamond(cx + r * 0.72, r * 0.95)]


def bell_icon(cx, cy, h, col=BRASS, lo=BRASS_LO):
    """A bell `h` tall centred on (cx, cy): the loop on top, the flared body, the clapper."""
    t, b = cy - h / 2, cy + h / 2
    w = h * 0.46
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        round(v, 2) for v in (
            cx - w * 0.62, b - h * 0.2,
            cx - w * 0.7, t + h * 0.12, cx, t + h * 0.12,
            cx + w * 0.7, t + h * 0.12, cx + w * 0.62, b - h * 0.2,
            cx + w, b - h * 0.12,
            cx + w, b - h * 0.04, cx, b - h * 0.06,
            cx - w, b - h * 0.04, cx - w, b - h * 0.12)))
    return [circ(cx, t + h * 0.08, h * 0.08, "none", stroke=lo, sw=max(1, h * 0.05)),
            circ(cx, b - h * 0.04, h * 0.09, lo),
            path(d, col, stroke=lo, sw=max(1, h * 0.04)),
            path("M%s,%s Q%s,%s %s,%s" % tuple(round(v, 2) for v in (
                cx - w * 0.4, b - h * 0.24, cx - w * 0.45, t + h * 0.3, cx - w * 0.1,
                t + h * 0.22)), None, stroke="#fff1c9", sw=max(1, h * 0.05), op=0.8)]
