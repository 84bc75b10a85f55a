"""What the rooms and close-ups of Level 1 share: colours, backdrops, doors and the pictures
that are clues in one place and puzzles in another."""
import math

from common_draw import (D, Picture, S, circ, circle_pts, ell, key, lin, line, path, poly, rad,
                         plank_floor, rect, rotate, star_pts, text, thick, vignette)

# ---------------------------------------------------------------- colours
BRASS, BRASS_HI, BRASS_LO = "#d9a441", "#f6c676", "#9c6f22"
WOOD, WOOD_HI, WOOD_LO, WOOD_DK = "#6b4a2e", "#8a6440", "#4a3220", "#2e1f14"
IRON, IRON_HI = "#3a3f48", "#6b7380"
PAPER, PAPER_LO = "#efe6cf", "#cfc3a3"
INK = "#2a2420"
WARM = "#f6c676"
NIGHT = "#0c1018"

ROOM = {
    1: {"wall": "#24363f", "stripe": "#28404a", "trim": "#1a2930", "low": "#1f2e35",
        "floor": "#3b2a20", "plank": "#2e2019"},
    2: {"wall": "#3f2a26", "stripe": "#4a312b", "trim": "#2a1c19", "low": "#33221f",
        "floor": "#2f2a26", "plank": "#242020"},
    3: {"wall": "#3a2436", "stripe": "#43293e", "trim": "#26161f", "low": "#301d2c",
        "floor": "#4a2a2a", "plank": "#3a2020"},
    4: {"wall": "#2b3550", "stripe": "#303b58", "trim": "#1d2438", "low": "#252e46",
        "floor": "#4a3526", "plank": "#38281c"},
}


def wall(r, stripes=True, top=0, bottom=480, step=40, wide=18):
    c = ROOM[r]
    out = [rect(0, top, 800, bottom - top, c["wall"])]
    if stripes:
        if r == 2:  # bricks
            y = top
            row = 0
            while y < bottom:
                out.append(line(0, y, 800, y, c["trim"], 1.5))
                off = 0 if row % 2 == 0 else 30
                for x in range(off, 800, 60):
                    out.append(line(x, y, x, min(bottom, y + 22), c["trim"], 1.5))
                y += 22
                row += 1
        else:
            for x in range(0, 800, step):
                out.append(rect(x, top, wide, bottom - top, c["stripe"]))
    return out


def floor(r, top=337):
    return plank_floor(ROOM[r]["floor"], ROOM[r]["plank"], top, 0.35, 18)


def room_backdrop(r, dado=250, floor_top=337):
    c = ROOM[r]
    out = wall(r, True, 0, floor_top)
    out.append(rect(0, 0, 800, 26, c["trim"]))
    out.append(line(0, 26, 800, 26, c["stripe"], 2))
    if dado:
        out.append(rect(0, dado, 800, floor_top - dado, c["low"]))
        out.append(rect(0, dado - 4, 800, 6, c["trim"]))
        for x in range(20, 800, 100):
            out.append(rect(x, dado + 14, 80, floor_top - dado - 30, "none", r=3,
                            stroke=c["trim"], sw=2))
    out += floor(r, floor_top)
    out.append(rect(0, floor_top - 12, 800, 12, c["trim"]))
    return out


def closeup_bg(r, table=None):
    """The backdrop of a close-up: the room's wall seen near, with a soft warm light; `table` is
    the y where a surface starts, if the object stands on one."""
    c = ROOM[r]
    out = wall(r, True, 0, 480, step=80, wide=36)
    if table is not None:
        out.append(rect(0, table, 800, 480 - table, WOOD if r != 2 else "#5a4030"))
        out.append(rect(0, table, 800, 8, WOOD_HI))
        out.append(rect(0, table + 8, 800, 480 - table, grad=lin([[0, "#05070b", 0.2],
                                                                   [100, "#05070b", 0.6]])))
    out.append(ell(350, 200, 330, 240, grad=rad([[0, WARM, 0.12], [100, WARM, 0]])))
    out.append(vignette())
    return out


def closeup_floor_bg(r, floor_top=300):
    c = ROOM[r]
    out = wall(r, True, 0, floor_top, step=80, wide=36)
    out += floor(r, floor_top)
    out.append(rect(0, floor_top - 14, 800, 14, c["trim"]))
    out.append(ell(350, 200, 330, 240, grad=rad([[0, WARM, 0.12], [100, WARM, 0]])))
    out.append(vignette())
    return out


def looking_down_bg(r):
    c = ROOM[r]
    out = [rect(0, 0, 800, 480, c["floor"])]
    for y in range(0, 480, 48):
        out.append(line(0, y, 800, y, c["plank"], 2))
        for x in range((y // 48) % 2 * 120, 800, 240):
            out.append(line(x, y, x, y + 48, c["plank"], 2))
    out.append(ell(350, 220, 330, 240, grad=rad([[0, WARM, 0.10], [100, WARM, 0]])))
    out.append(vignette())
    return out


# ---------------------------------------------------------------- doors


def door_leaf(w, h, colour=WOOD, hi=WOOD_HI, lo=WOOD_LO, panels=True, glass=False):
    """A door leaf drawn from (0, 0) to (w, h)."""
    out = [rect(0, 0, w, h, colour, stroke=lo, sw=2)]
    if panels:
        m = w * 0.14
        pw = w - 2 * m
        if glass:
            # frosted panes in leaded squares: light comes through, the weather cannot be seen
            # (the barometer's setting is read from the bottle's note alone)
            gy, gh = h * 0.07, h * 0.3
            out.append(rect(m, gy, pw, gh, "#b9c6bf", stroke=lo, sw=2))
            out.append(rect(m, gy, pw, gh, grad=lin([[0, "#ffffff", 0.35], [100, "#ffffff", 0]])))
            for i in range(1, 3):
                out.append(line(m + pw * i / 3, gy, m + pw * i / 3, gy + gh, lo, 2))
            out.append(line(m, gy + gh / 2, m + pw, gy + gh / 2, lo, 2))
        else:
            out.append(rect(m, h * 0.07, pw, h * 0.3, hi, stroke=lo, sw=2))
        out.append(rect(m, h * 0.45, pw, h * 0.48, hi, stroke=lo, sw=2))
    return out


def doorway(x, y, w, h, inside):
    """An open doorway: what lies beyond (a list of primitives clipped by eye to the box)."""
    return [rect(x, y, w, h, "#120d0a")] + inside


def beyond_workshop(x, y, w, h):
    return [rect(x, y, w, h, grad=lin([[0, "#5a3a22"], [100, "#2a1a10"]])),
            rect(x + w * 0.1, y + h * 0.55, w * 0.8, h * 0.06, "#8a6440"),
            rect(x + w * 0.15, y + h * 0.61, w * 0.06, h * 0.3, "#4a3220"),
            rect(x + w * 0.75, y + h * 0.61, w * 0.06, h * 0.3, "#4a3220"),
            ell(x + w * 0.5, y + h * 0.3, w * 0.45, h * 0.25, grad=rad([[0, WARM, 0.5],
                                                                           [100, WARM, 0]]))]


def beyond_parlour(x, y, w, h):
    return [rect(x, y, w, h, grad=lin([[0, "#4a2a40"], [100, "#241420"]])),
            rect(x, y + h * 0.8, w, h * 0.2, "#3a1e1e"),
            rect(x + w * 0.55, y + h * 0.35, w * 0.3, h * 0.2, "#6b3a2e", r=4),
            ell(x + w * 0.3, y + h * 0.25, w * 0.35, h * 0.22, grad=rad([[0, WARM, 0.45],
                                                                            [100, WARM, 0]]))]


def beyond_stairs(x, y, w, h):
    out = [rect(x, y, w, h, "#1d1a22")]
    steps = 7
    for i in range(steps):
        sy = y + h - (i + 1) * h / (steps + 1)
        out.append(rect(x, sy, w, h / (steps + 1), "#5a3d24" if i % 2 == 0 else "#4a3220"))
        out.append(line(x, sy, x + w, sy, "#8a6440", 2))
    out.append(ell(x + w * 0.5, y + h * 0.1, w * 0.5, h * 0.2, grad=rad([[0, WARM, 0.4],
                                                                            [100, WARM, 0]])))
    return out


def beyond_street(x, y, w, h):
    out = [rect(x, y, w, h, grad=lin([[0, "#0f1730"], [100, "#1d2a48"]])),
           circ(x + w * 0.7, y + h * 0.15, w * 0.09, "#f4ecdc"),
           rect(x, y + h * 0.72, w, h * 0.28, "#232a36")]
    for i in range(5):
        out.append(line(x, y + h * (0.78 + i * 0.05), x + w, y + h * (0.78 + i * 0.05),
                        "#2f3746", 1.5))
    lx = x + w * 0.25
    out += [rect(lx, y + h * 0.3, w * 0.03, h * 0.45, "#11151c"),
            rect(lx - w * 0.04, y + h * 0.25, w * 0.11, h * 0.06, "#f6c676"),
            ell(lx + w * 0.015, y + h * 0.28, w * 0.3, h * 0.2,
                grad=rad([[0, WARM, 0.45], [100, WARM, 0]]))]
    for i in range(14):
        rx = x + (i * 37 % 100) / 100.0 * w
        ry = y + (i * 53 % 70) / 100.0 * h
        out.append(line(rx, ry, rx - 4, ry + 14, "#7f9cc9", 1, op=0.7))
    return out


# ---------------------------------------------------------------- clue pictures


def lighthouse_picture():
    """The picture of hotspot 4's tiles and of painting 25: 240 x 240, four 120 x 120 quarters."""
    p = Picture(240, 240)
    p.rect(0, 0, 240, 160, "#1f3158")
    p.rect(0, 100, 240, 60, "#2a3f6a")
    for sx, sy, r in ((22, 22, 3), (100, 16, 2.5), (18, 92, 2.5), (92, 70, 2), (205, 14, 2.5),
                      (130, 95, 2)):
        p.add(star_pts(sx, sy, r * 1.8, r * 0.6, 4, 0), "#f4ecdc")
    p.circle(58, 48, 22, "#f4ecdc")
    p.circle(50, 42, 5, "#d9cfb5")
    p.circle(66, 58, 4, "#d9cfb5")
    # the beam from the lamp room, reaching into the moon's quarter
    p.add([(170, 52), (170, 66), (40, 100), (30, 80)], "#f6e3a0", 0.35)
    # sea
    p.rect(0, 160, 240, 80, "#17435e")
    for i, y in enumerate((172, 188, 204, 220, 234)):
        for x in range(-20 + (i % 2) * 20, 240, 40):
            p.add([(x, y), (x + 14, y - 4), (x + 28, y), (x + 14, y - 1.5)], "#2f6b8a")
    # rocks
    p.add([(120, 240), (128, 212), (150, 196), (185, 190), (215, 198), (240, 192), (240, 240)],
          "#3a3a48")
    p.add([(150, 206), (170, 200), (190, 206), (176, 214)], "#4d4d5e")
    # tower, striped red and white, tapering from 200 at its foot to 62 at its top
    def tw(y):
        t = (y - 62) / (200 - 62)
        return 16 + t * 12
    bands = [(62, 88, "#f4ecdc"), (88, 114, "#c0392b"), (114, 140, "#f4ecdc"),
             (140, 166, "#c0392b"), (166, 200, "#f4ecdc")]
    for y0, y1, col in bands:
        p.add([(175 - tw(y0), y0), (175 + tw(y0), y0), (175 + tw(y1), y1), (175 - tw(y1), y1)],
              col)
    p.rect(152, 54, 46, 8, "#2a2420")
    p.rect(160, 34, 30, 20, "#f6c676")
    p.bar(168, 34, 168, 54, 2, "#2a2420")
    p.bar(182, 34, 182, 54, 2, "#2a2420")
    p.add([(154, 34), (196, 34), (175, 16)], "#c0392b")
    p.circle(175, 14, 3, "#2a2420")
    p.rect(170, 178, 10, 22, "#2a2420")
    # sailing boat on the left, its mast reaching into the upper quarter
    p.add([(22, 176), (100, 176), (90, 190), (32, 190)], "#6b4a2e")
    p.bar(60, 104, 60, 176, 2.5, "#3e2a18")
    p.add([(63, 108), (63, 170), (98, 170)], "#f4ecdc")
    p.add([(57, 114), (57, 170), (30, 170)], "#d9cfb5")
    p.add([(60, 104), (74, 108), (60, 112)], "#c0392b")
    return p


def train_picture():
    """The picture of hotspot 14's tiles and of the projector's screen: 480 x 240, eight 120 x 120
    pieces, four across and two down."""
    p = Picture(480, 240)
    p.rect(0, 0, 480, 240, "#2c4a78")
    p.rect(0, 70, 480, 60, "#3a5a88")
    # sun on the left
    p.circle(58, 56, 26, "#f6c676")
    p.rays(58, 56, 32, 44, range(0, 360, 45), 4, "#f6c676")
    # cloud and birds
    for cx, cy, r in ((160, 56, 18), (182, 46, 22), (206, 56, 17), (184, 62, 16)):
        p.circle(cx, cy, r, "#dfe6f0")
    for bx, by in ((150, 96), (200, 88), (228, 104)):
        p.bar(bx - 8, by - 5, bx, by, 2.5, "#1b2436")
        p.bar(bx, by, bx + 8, by - 5, 2.5, "#1b2436")
    # smoke from the chimney (x 420) drifting up to the left
    for cx, cy, r in ((412, 112, 12), (392, 92, 15), (364, 74, 18), (330, 60, 20), (292, 52, 17),
                      (262, 48, 13)):
        p.circle(cx, cy, r, "#c5ccd8")
    # hills running across the whole picture
    pts = [(0, 170)]
    for x in range(0, 481, 20):
        pts.append((x, 118 + 16 * math.sin(x / 55.0)))
    pts.append((480, 170))
    p.add(pts, "#2f5a45")
    # ground and track
    p.rect(0, 196, 480, 44, "#4a3b28")
    p.rect(0, 204, 480, 5, "#8e9aab")
    for x in range(4, 480, 18):
        p.rect(x, 209, 8, 5, "#3a2a1a")
    # last carriage (0..120) and carriage (120..240): red with windows
    for x0 in (8, 128):
        p.rect(x0, 140, 104, 52, "#a33b2f")
        p.rect(x0 - 2, 134, 108, 8, "#5a2018")
        for wx in range(x0 + 10, x0 + 100, 24):
            p.rect(wx, 150, 16, 16, "#f6c676")
        p.circle(x0 + 22, 196, 9, "#1b1b22")
        p.circle(x0 + 82, 196, 9, "#1b1b22")
    p.rect(112, 170, 16, 5, "#2a2420")
    p.rect(232, 170, 16, 5, "#2a2420")
    # tender and cab (240..360), dark green
    p.rect(248, 150, 44, 42, "#24452f")
    p.rect(248, 144, 44, 8, "#1b1b22")
    p.rect(300, 118, 60, 74, "#2f5a3f")
    p.rect(296, 110, 64, 10, "#1b2a20")
    p.rect(312, 128, 22, 22, "#f6c676")
    p.circle(268, 196, 9, "#1b1b22")
    p.circle(330, 194, 12, "#1b1b22")
    # locomotive front (360..480): boiler, chimney, lamp
    p.rect(360, 142, 100, 50, "#3f7a4f")
    p.circle(460, 167, 25, "#3f7a4f")
    p.rect(412, 116, 16, 28, "#1b1b22")
    p.rect(406, 110, 28, 8, "#1b1b22")
    p.rect(380, 132, 14, 12, "#d9a441")
    p.circle(472, 150, 7, "#f6c676")
    p.add([(448, 192), (480, 192), (480, 206), (470, 206)], "#b8402f")
    p.circle(392, 194, 12, "#1b1b22")
    p.circle(436, 196, 9, "#1b1b22")
    p.bar(392, 194, 436, 196, 3, "#8e9aab")
    return p


def clock_tower_picture(hands=True):
    """Painting 2: the town's clock tower at night, its clock at six o'clock. 300 x 260.
    Without `hands` as the room shows it from across the hall: the clock's time is read close
    up only (the look that counts for the clock-face lock)."""
    out = [rect(0, 0, 300, 260, "#1a2948"), rect(0, 150, 300, 110, "#223358")]
    for sx, sy in ((30, 30), (70, 70), (250, 40), (270, 110), (40, 120), (210, 20)):
        out.append(poly(star_pts(sx, sy, 4, 1.4, 4, 0), "#f4ecdc"))
    out.append(circ(250, 70, 16, "#f4ecdc"))
    out.append(circ(244, 66, 14, "#1a2948"))
    # houses
    for x, w, h in ((0, 60, 70), (56, 50, 95), (196, 56, 88), (248, 52, 64)):
        out.append(rect(x, 260 - h, w, h, "#141c2c"))
        out.append(poly([(x - 4, 260 - h), (x + w + 4, 260 - h), (x + w / 2, 260 - h - 26)],
                        "#141c2c"))
        out.append(rect(x + w * 0.3, 260 - h + 20, 10, 12, "#f6c676"))
    # tower
    out.append(rect(110, 70, 80, 190, "#2f3a52"))
    out.append(poly([(104, 72), (196, 72), (150, 18)], "#27324a"))
    out.append(rect(142, 6, 16, 14, "#27324a"))
    out.append(circ(150, 122, 36, "#f4ecdc", stroke="#d9a441", sw=4))
    for h in range(12):
        a = math.radians(h * 30 - 90)
        out.append(line(150 + 29 * math.cos(a), 122 + 29 * math.sin(a), 150 + 33 * math.cos(a),
                        122 + 33 * math.sin(a), INK, 2.5 if h % 3 == 0 else 1.2))
    # six o'clock: the short hour hand down, the long minute hand up
    if hands:
        out.append(poly(thick(150, 122, 150, 144, 5.5), INK))
        out.append(poly(thick(150, 122, 150, 92, 3), INK))
    out.append(circ(150, 122, 3.5, BRASS))
    out.append(rect(138, 190, 24, 40, "#f6c676", r=10))
    out.append(rect(120, 80, 12, 14, "#f6c676", r=5))
    out.append(rect(168, 80, 12, 14, "#f6c676", r=5))
    return out


# ---------------------------------------------------------------- shared backdrops

# The close-ups of a room share a few backdrops; each is one symbol (one picture to rasterise)
# however many close-ups show it. Filled while the rooms are made, written to backdrops.json.
SHARED = {}


def _shared(sid, make):
    if sid not in SHARED:
        SHARED[sid] = {"draw": make()}
    return S(sid)


def closeup_bg_s(r, table=None):
    sid = "L1.Bg.Near%d" % r + ("" if table is None else ".Table%d" % round(table))
    return _shared(sid, lambda: closeup_bg(r, table))


def closeup_floor_bg_s(r, floor_top=300):
    return _shared("L1.Bg.Floor%d.%d" % (r, floor_top), lambda: closeup_floor_bg(r, floor_top))


def looking_down_bg_s(r):
    return _shared("L1.Bg.Down%d" % r, lambda: looking_down_bg(r))


def shared_symbols():
    return dict(SHARED)
