"""Drawing helpers for Level 1's art: primitives of the art format, children, timelines and a
little geometry (polygons that can be cut to a tile). Python standard library only."""
import math

# ---------------------------------------------------------------- numbers and paint


def n(v):
    """A number as short JSON: whole numbers stay whole, others keep two decimals."""
    r = round(v, 2)
    return int(r) if r == int(r) else r


def _paint(d, fill=None, stroke=None, sw=None, op=None, fop=None, sop=None, grad=None):
    if grad is not None:
        d["gradient"] = grad
    elif fill is not None:
        d["fill"] = fill
    else:
        d["fill"] = "none"
    if stroke is not None:
        d["stroke"] = stroke
        d["strokeWidth"] = n(sw if sw is not None else 1)
    if op is not None and op < 1:
        d["opacity"] = n(op)
    if fop is not None:
        d["fillOpacity"] = n(fop)
    if sop is not None:
        d["strokeOpacity"] = n(sop)
    return d


def rect(x, y, w, h, fill=None, r=None, **k):
    d = {"rect": [n(x), n(y), n(w), n(h)]}
    if r:
        d["radius"] = n(r)
    return _paint(d, fill, **k)


def ell(cx, cy, rx, ry, fill=None, **k):
    return _paint({"ellipse": [n(cx), n(cy), n(rx), n(ry)]}, fill, **k)


def circ(cx, cy, r, fill=None, **k):
    return _paint({"circle": [n(cx), n(cy), n(r)]}, fill, **k)


def line(x1, y1, x2, y2, stroke, sw=1, op=None):
    return _paint({"line": [n(x1), n(y1), n(x2), n(y2)]}, None, stroke=stroke, sw=sw, op=op)


def poly(pts, fill=None, **k):
    return _paint({"polygon": [[n(x), n(y)] for x, y in pts]}, fill, **k)


def path(d, fill=None, **k):
    return _paint({"path": d}, fill, **k)


def polyline(pts, stroke, sw=1, op=None):
    d = "M" + " L".join("%s,%s" % (n(x), n(y)) for x, y in pts)
    return _paint({"path": d}, None, stroke=stroke, sw=sw, op=op)


def text(s, x, y, w, h, size, color, bold=False, align="center"):
    d = {"text": s, "x": n(x), "y": n(y), "w": n(w), "h": n(h), "size": n(size), "color": color,
         "align": align}
    if bold:
        d["bold"] = True
    return d


def lin(stops, frm=(0, 0), to=(0, 100)):
    return {"type": "linear", "from": list(frm), "to": list(to),
            "stops": [list(s) for s in stops]}


def rad(stops, center=(50, 50), radius=50):
    return {"type": "radial", "center": list(center), "radius": radius,
            "stops": [list(s) for s in stops]}


# ---------------------------------------------------------------- children


def _place(d, x=0, y=0, sx=None, sy=None, alpha=None, frames=None, keys=None, name=None,
           mouse=None, visible=None, frame=None):
    if frame is not None:
        frames = frame
    if name:
        d["name"] = name
    if x:
        d["x"] = n(x)
    if y:
        d["y"] = n(y)
    if sx is not None and sx != 1:
        d["scaleX"] = n(sx)
    if sy is not None and sy != 1:
        d["scaleY"] = n(sy)
    if alpha is not None and alpha != 1:
        d["alpha"] = n(alpha)
    if visible is not None:
        d["visible"] = visible
    if frames is not None:
        if isinstance(frames, (list, tuple)):
            d["frames"] = list(frames)
        else:
            d["frame"] = frames
    if keys:
        d["keys"] = keys
    if mouse is not None:
        d["mouse"] = mouse
    return d


def D(prims, **k):
    """An inline drawing as a child."""
    if isinstance(prims, dict):
        prims = [prims]
    sc = k.pop("s", None)
    if sc is not None:
        k.setdefault("sx", sc)
        k.setdefault("sy", sc)
    return _place({"draw": list(prims)}, **k)


def S(symbol, **k):
    """A symbol placed as a child; s= scales both ways."""
    s = k.pop("s", None)
    if s is not None:
        k.setdefault("sx", s)
        k.setdefault("sy", s)
    return _place({"symbol": symbol}, **k)


def key(f, tween=False, **props):
    d = {"f": f}
    for p, v in props.items():
        d[p] = v if isinstance(v, bool) else n(v)
    if tween:
        d["tween"] = True
    return d


def area(name, x, y, w, h, frames=None, r=8):
    """A tap or drop area: present and measurable, but all but invisible."""
    return D([rect(x, y, w, h, "#ffffff", r=r, op=0.01)], name=name, frames=frames)


def hit(x, y, w, h, frames=None):
    return area("hitMc", x, y, w, h, frames)


def click(x, y, w, h, frames=None, name="clickmc"):
    return area(name, x, y, w, h, frames)


class Timeline:
    """Labels laid out one after another: each label holds `length` frames (its own frame and the
    animation frames that follow it)."""

    def __init__(self, spans):
        self.start = {}
        self.length = {}
        f = 1
        self.order = []
        for label, length in spans:
            self.start[label] = f
            self.length[label] = length
            self.order.append(label)
            f += length
        self.total = f - 1

    def f(self, label):
        return self.start[label]

    def last(self, label):
        return self.start[label] + self.length[label] - 1

    def span(self, label):
        return [self.f(label), self.last(label)]

    def labels(self):
        return {l: self.start[l] for l in self.order}


def clip_symbol(tl, children, draw=None):
    s = {"frames": tl.total, "labels": tl.labels(), "children": children}
    if draw:
        s["draw"] = draw
    return s


# ---------------------------------------------------------------- geometry


def circle_pts(cx, cy, r, n_=28, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(2 * math.pi * i / n_), cy + ry * math.sin(2 * math.pi * i / n_))
            for i in range(n_)]


def plank_floor(colour, plank, top, shade, gap):
    """A room's plank floor from `top` to the stage's bottom edge: shaded towards the wall, its
    joints `gap` apart at first and wider towards the front."""
    out = [rect(0, top, 800, 480 - top, colour),
           rect(0, top, 800, 480 - top, grad=lin([[0, "#05070b", shade], [100, "#05070b", 0]]))]
    y = top + gap
    while y < 480:
        out.append(line(0, y, 800, y, plank, 1.5))
        gap += 8
        y += gap
    return out


def vignette():
    """The stage darkened towards its corners, laid over a close-up's backdrop."""
    return rect(0, 0, 800, 480, grad=rad([[0, "#05070b", 0], [60, "#05070b", 0.15],
                                           [100, "#05070b", 0.7]], (45, 45), 75))


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def thick(x1, y1, x2, y2, w):
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1
    ox, oy = -dy / L * w / 2, dx / L * w / 2
    return [(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)]


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def star_pts(cx, cy, r1, r2, points=5, rot=-90):
    out = []
    for i in range(points * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180.0 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def clip_poly(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman: the part of a polygon inside the box."""
    def cut(points, inside, cross):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def xc(xv):
        return lambda a, b: (xv, a[1] + (b[1] - a[1]) * (xv - a[0]) / (b[0] - a[0]))

    def yc(yv):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (yv - a[1]) / (b[1] - a[1]), yv)

    p = list(pts)
    for inside, cross in ((lambda q: q[0] >= x0, xc(x0)), (lambda q: q[0] <= x1, xc(x1)),
                          (lambda q: q[1] >= y0, yc(y0)), (lambda q: q[1] <= y1, yc(y1))):
        if not p:
            break
        p = cut(p, inside, cross)
    return p


class Picture:
    """A picture made of filled polygons, so that it can be drawn whole or cut into tiles."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []  # (points, fill, opacity)

    def add(self, pts, fill, op=1.0):
        self.items.append((list(pts), fill, op))
        return self

    def rect(self, x, y, w, h, fill, op=1.0):
        return self.add(rect_pts(x, y, w, h), fill, op)

    def circle(self, cx, cy, r, fill, op=1.0, ry=None):
        return self.add(circle_pts(cx, cy, r, 32, ry), fill, op)

    def bar(self, x1, y1, x2, y2, w, fill, op=1.0):
        return self.add(thick(x1, y1, x2, y2, w), fill, op)

    def rays(self, cx, cy, r1, r2, angles, w, fill):
        """Sun rays: a bar from r1 to r2 out of (cx, cy) at each angle (degrees)."""
        for a in angles:
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            self.bar(cx + r1 * ca, cy + r1 * sa, cx + r2 * ca, cy + r2 * sa, w, fill)

    def prims(self, box=None, dx=0, dy=0, s=1.0):
        """Primitives of the picture, cut to box (x0, y0, x1, y1) if given, moved by (dx, dy)
        after scaling by s."""
        out = []
        for pts, fill, op in self.items:
            p = clip_poly(pts, *(box or (0, 0, self.w, self.h)))
            if len(p) < 3:
                continue
            out.append(poly([(x * s + dx, y * s + dy) for x, y in p], fill,
                            op=op if op < 1 else None))
        return out

    def tile(self, col, row, tw, th, s=1.0):
        x0, y0 = col * tw, row * th
        return self.prims((x0, y0, x0 + tw, y0 + th), -x0 * s, -y0 * s, s)


# ---------------------------------------------------------------- moving drawn primitives

import re as _re

_TOKEN = _re.compile(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?")


def _move_path(d, dx, dy, s):
    out, cmd, nums = [], None, []

    def flush():
        if cmd is None:
            return
        vals = list(nums)
        if cmd in "MLCQST":
            vals = [v * s + (dx if i % 2 == 0 else dy) for i, v in enumerate(vals)]
        elif cmd == "H":
            vals = [v * s + dx for v in vals]
        elif cmd == "V":
            vals = [v * s + dy for v in vals]
        elif cmd == "A":
            for i in range(0, len(vals), 7):
                vals[i] *= s
                vals[i + 1] *= s
                vals[i + 5] = vals[i + 5] * s + dx
                vals[i + 6] = vals[i + 6] * s + dy
        elif cmd in "mlcqsthva":
            raise ValueError("relative path commands cannot be moved: " + d)
        out.append(cmd + " ".join(str(n(v)) for v in vals))

    for t in _TOKEN.findall(d):
        if t.isalpha():
            flush()
            cmd, nums = t, []
        else:
            nums.append(float(t))
    flush()
    return " ".join(out)


def move(prims, dx=0, dy=0, s=1.0):
    """The primitives scaled by s about (0, 0) and then moved by (dx, dy)."""
    out = []
    for p in prims:
        q = dict(p)
        if "rect" in q:
            x, y, w, h = q["rect"]
            q["rect"] = [n(x * s + dx), n(y * s + dy), n(w * s), n(h * s)]
            if "radius" in q:
                q["radius"] = n(q["radius"] * s)
        elif "ellipse" in q:
            cx, cy, rx, ry = q["ellipse"]
            q["ellipse"] = [n(cx * s + dx), n(cy * s + dy), n(rx * s), n(ry * s)]
        elif "circle" in q:
            cx, cy, r = q["circle"]
            q["circle"] = [n(cx * s + dx), n(cy * s + dy), n(r * s)]
        elif "line" in q:
            a, b, c, d = q["line"]
            q["line"] = [n(a * s + dx), n(b * s + dy), n(c * s + dx), n(d * s + dy)]
        elif "polygon" in q:
            q["polygon"] = [[n(x * s + dx), n(y * s + dy)] for x, y in q["polygon"]]
        elif "path" in q:
            q["path"] = _move_path(q["path"], dx, dy, s)
        elif "text" in q:
            for f in ("x", "y"):
                q[f] = n(q[f] * s + (dx if f == "x" else dy))
            for f in ("w", "h", "size"):
                q[f] = n(q[f] * s)
        if "strokeWidth" in q and s != 1:
            q["strokeWidth"] = n(q["strokeWidth"] * s)
        out.append(q)
    return out


# ---------------------------------------------------------------- tile-swap partner plate


def swap_map(x, y, cols, rows, partners, cell=34, gap=18, vgap=44, title="SWAPS",
             plate="#3a2a18", ink="#f2d88a", cell_h=None, cell_fill="#5a4226", cell_art=None,
             groove_hi=None, screws=False, arrow=9, groove_w=3):
    """A small engraved plate beside a tile-swap puzzle: one little square per tile position,
    laid out like the tiles, and a groove joining every two positions that can swap. Where a
    swap goes one way only (the first tile tapped must be the one the list starts from), the
    groove carries an arrowhead pointing from the tile to tap first to its partner. Grooves
    between positions of one row that are not neighbours bow out of the row (above the top
    row, below the bottom one), so that they never run under another square.

    `partners` is the puzzle's partner table: entry p (from 1) lists the positions that the
    tile at position p may swap with; positions count along the rows from the top left.
    For a plate screwed to a piece of furniture: `cell_h` makes the positions taller than wide
    (the shape of the pictures they stand for), `cell_art(cx, cy, w, h)` draws inside each one,
    `groove_hi` gives every groove a light lower edge, cut into the plate, and `screws` fixes
    the plate by its four corners. `arrow` and `groove_w` size the arrowheads and grooves, for
    a plate drawn small that must still be read.
    Returns primitives; the plate is swap_map_size(cols, rows) large."""
    cell_h = cell_h or cell
    pitch, vpitch = cell + gap, cell_h + vgap
    w, h = swap_map_size(cols, rows, cell, gap, vgap, cell_h)
    out = [rect(x, y, w, h, plate, r=8, stroke=ink, sw=1.5, op=0.95),
           text(title, x, y + 4, w, 18, 13, ink, bold=True)]
    if screws:
        for sx, sy in ((x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + h - 8),
                       (x + w - 8, y + h - 8)):
            out += [circ(sx, sy, 3.5, ink), line(sx - 2.5, sy, sx + 2.5, sy, plate, 1.2)]
    top = y + 24 + 22  # room for the grooves that bow above the top row

    def centre(p):
        c, r = (p - 1) % cols, (p - 1) // cols
        return x + gap + c * pitch + cell / 2, top + r * vpitch + cell_h / 2

    def groove(prim):
        out.append(prim)
        if groove_hi:
            lo = dict(prim, stroke=groove_hi, strokeWidth=1)
            out.append(move([lo], 0, groove_w / 2 + 0.5)[0])

    pairs = {}
    for p in range(1, len(partners)):
        for q in partners[p]:
            key_ = (min(p, q), max(p, q))
            pairs.setdefault(key_, set()).add((p, q))
    for (a, b), ways in sorted(pairs.items()):
        (ax, ay), (bx, by) = centre(a), centre(b)
        ra, rb = (a - 1) // cols, (b - 1) // cols
        span = abs((b - 1) % cols - (a - 1) % cols)
        if ra == rb and span > 1:
            bow = -1 if ra == 0 else 1
            lift = (14 + 6 * (span - 2)) * bow
            edge = ay + cell_h / 2 * bow
            ctrl = ((ax + bx) / 2, edge + lift * 2)
            groove(path("M%s,%s Q%s,%s %s,%s" % (n(ax), n(edge), n(ctrl[0]), n(ctrl[1]),
                                                 n(bx), n(edge)), None, stroke=ink, sw=groove_w))
            ends = {(a, b): ((bx, edge), ctrl), (b, a): ((ax, edge), ctrl)}
        else:
            groove(line(ax, ay, bx, by, ink, groove_w))
            ends = {(a, b): (_edge_point(bx, by, ax, ay, cell / 2), (ax, ay)),
                    (b, a): (_edge_point(ax, ay, bx, by, cell / 2), (bx, by))}
        if len(ways) == 1:
            (tip, toward), = [ends[next(iter(ways))]]
            out.append(poly(_arrow_head(tip, toward, arrow), ink))
    for p in range(1, len(partners)):
        cx, cy = centre(p)
        out.append(rect(cx - cell / 2, cy - cell_h / 2, cell, cell_h, cell_fill, r=5, stroke=ink,
                        sw=2))
        if cell_art:
            out += cell_art(cx, cy, cell, cell_h)
    return out


def swap_map_size(cols, rows, cell=34, gap=18, vgap=44, cell_h=None):
    cell_h = cell_h or cell
    return cols * (cell + gap) + gap, 24 + 22 + rows * cell_h + (rows - 1) * vgap + 26


def _edge_point(cx, cy, fx, fy, half):
    """Where a groove from (fx, fy) meets the edge of the square of half size `half` at
    (cx, cy)."""
    dx, dy = fx - cx, fy - cy
    t = half / max(abs(dx), abs(dy), 1e-6)
    return cx + dx * t, cy + dy * t


def _arrow_head(tip, toward, size):
    """An arrowhead at `tip`, pointing away from `toward`."""
    dx, dy = tip[0] - toward[0], tip[1] - toward[1]
    L = math.hypot(dx, dy) or 1
    ux, uy = dx / L, dy / L
    bx, by = tip[0] - ux * size, tip[1] - uy * size
    return [tip, (bx - uy * size * 0.6, by + ux * size * 0.6),
            (bx + uy * size * 0.6, by - ux * size * 0.6)]


# ---------------------------------------------------------------- a keypad's display


def typed_slot(marks, colour, size=30, text_size=22):
    """One place of an ordered-press puzzle's display (typed1, typed2, ... filled from the
    left): frame 1 blank, frame k + 1 the mark of the k-th key. A mark is a text, or a list of
    primitives drawn about (0, 0) within the place."""
    half = size / 2
    back = rect(-half, -half, size, size, "#2a2116", r=4)
    frames = [D([back], frame=1)]
    for k, mark in enumerate(marks):
        if isinstance(mark, str):
            shown = [text(mark, -half, -half + 1, size, size - 2, text_size, colour, bold=True)]
        else:
            shown = list(mark)
        frames.append(D([back] + shown, frame=k + 2))
    return {"frames": len(marks) + 1, "children": frames}


def recede(prims, op=0.5):
    """Decoration pushed back into the wall it hangs on: the same shapes, fainter, so that the
    room's objects that answer a tap stand out from the ones that are only part of the room.
    Gradient fills (glows) are left as they are."""
    out = []
    for p in prims:
        q = dict(p)
        if "gradient" not in q and "text" not in q:
            q["opacity"] = n(q.get("opacity", 1) * op)
        out.append(q)
    return out


def silhouette(prims, colour, op=1.0):
    """Decoration as part of the wall it hangs on: the same shapes in one flat colour (a shade
    of the wall, no highlight, no bright part), so that nothing in it reads as a knob, a screen
    or a thing to take. Gradient fills (glows) and texts are left out."""
    out = []
    for p in prims:
        if "gradient" in p or "text" in p:
            continue
        q = dict(p)
        if q.get("fill", "none") != "none":
            q["fill"] = colour
        if "stroke" in q:
            q["stroke"] = colour
        if op < 1:
            q["opacity"] = n(q.get("opacity", 1) * op)
        out.append(q)
    return out


def tap_shape(x, y, w, h):
    """An all but invisible hit shape: where a target whose picture lets taps through (placed
    with mouse=False) takes them, because its picture's box would reach over a neighbour's."""
    return D([rect(x, y, w, h, "#ffffff", r=8, op=0.01)])
