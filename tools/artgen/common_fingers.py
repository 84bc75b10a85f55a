"""Finger-sized tap targets: every clip the game taps takes the pointer over at least 56 x 56
stage units. Where a target's picture is smaller, an all but invisible hit shape the size of a
finger is laid under it, centred on the picture, on the frames where the game taps it.

The game taps these children, by their instance names: hotspot clips "m<n>" of a room (on their
room view "a1") and tiles "m<n>" of a close-up, loose items "obj<k>_0", the tap areas "clickmc",
keys, dials and wheels "c<k>", the parts "mc<k>" of an opening window and the panel items
"md<k>". The art checker (vantor-artcheck --tap-targets) measures the result on the game's own
list of targets."""
import math
import re

from common_draw import n, rect

FINGER = 56
# A hit shape a little larger than the bar, so that rounding never leaves it under.
PAD = FINGER + 2

_TAPPED = re.compile(r"^(m\d+|obj\d+_0|c\d+|md\d+|mc\d+|clickmc\d*)$")
_PLACED_BY_CODE = re.compile(r"^md\d+$")
_NUMBER = re.compile(r"-?\d*\.?\d+(?:e-?\d+)?")


def _prim_box(p):
    """The box of one drawing primitive, with room for its stroke; None for none."""
    sw = p.get("strokeWidth", 1) / 2 if p.get("stroke", "none") != "none" else 0
    if "rect" in p:
        x, y, w, h = p["rect"]
    elif "ellipse" in p:
        cx, cy, rx, ry = p["ellipse"]
        x, y, w, h = cx - rx, cy - ry, 2 * rx, 2 * ry
    elif "circle" in p:
        cx, cy, r = p["circle"]
        x, y, w, h = cx - r, cy - r, 2 * r, 2 * r
    elif "line" in p:
        a, b, c, d = p["line"]
        x, y, w, h = min(a, c), min(b, d), abs(c - a), abs(d - b)
    elif "polygon" in p:
        xs = [q[0] for q in p["polygon"]]
        ys = [q[1] for q in p["polygon"]]
        x, y, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    elif "path" in p:
        # absolute commands only (the generators write no others); arcs are rare and small
        nums = [float(v) for v in _NUMBER.findall(p["path"])]
        xs, ys = nums[0::2], nums[1::2]
        if not xs or not ys:
            return None
        x, y, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    elif "text" in p:
        return (p["x"], p["y"], p["w"], p["h"])
    else:
        return None
    return (x - sw, y - sw, w + 2 * sw, h + 2 * sw)


def _union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    x0, y0 = min(a[0], b[0]), min(a[1], b[1])
    x1, y1 = max(a[0] + a[2], b[0] + b[2]), max(a[1] + a[3], b[1] + b[3])
    return (x0, y0, x1 - x0, y1 - y0)


def _draw_box(prims):
    box = None
    for p in prims:
        box = _union(box, _prim_box(p))
    if box is None:
        return None
    x0, y0 = math.floor(box[0]), math.floor(box[1])
    return (x0, y0, math.ceil(box[0] + box[2]) - x0, math.ceil(box[1] + box[3]) - y0)


class Library:
    """The symbols of one level, to measure what a child covers on a frame."""

    def __init__(self, symbols):
        self.symbols = symbols

    def labels(self, sym):
        return sym.get("labels", {})

    def frame_of(self, sym, f):
        if isinstance(f, int):
            return f
        return self.labels(sym)[f]

    def section_end(self, sym, label):
        """The last frame of a label's section."""
        start = self.frame_of(sym, label)
        later = [v for v in self.labels(sym).values() if v > start]
        return min(later) - 1 if later else sym.get("frames", 1)

    def range_of(self, sym, child):
        frames = sym.get("frames", 1)
        if "frame" in child:
            f = child["frame"]
            if isinstance(f, str):
                return self.frame_of(sym, f), self.section_end(sym, f)
            return f, f
        if "frames" in child:
            a, b = child["frames"]
            first = self.frame_of(sym, a)
            last = self.section_end(sym, b) if isinstance(b, str) else b
            return first, last
        return 1, frames

    def box(self, sym, frame, depth=0):
        """What the symbol covers on a frame, in its own units: its drawing and the children
        that take the pointer."""
        box = _draw_box(sym["draw"]) if "draw" in sym else None
        if depth > 20:
            return box
        for c in sym.get("children", []):
            first, last = self.range_of(sym, c)
            if not (first <= frame <= last) or c.get("mouse") is False or c.get("visible") is False:
                continue
            inner = self.child_box(c)
            if inner is None:
                continue
            box = _union(box, self.placed(c, inner))
        return box

    def child_box(self, c, depth=0):
        if "draw" in c:
            return _draw_box(c["draw"])
        if "symbol" in c and c["symbol"] in self.symbols:
            return self.box(self.symbols[c["symbol"]], 1, depth + 1)
        return None

    @staticmethod
    def placed(c, box):
        sx, sy = c.get("scaleX", 1), c.get("scaleY", 1)
        x, y = c.get("x", 0), c.get("y", 0)
        return (x + box[0] * sx, y + box[1] * sy, box[2] * sx, box[3] * sy)


def _centred(box, w, h):
    cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
    return (cx - w / 2, cy - h / 2, w, h)


def _hit_shape(box, frames=None):
    d = {"draw": [rect(box[0], box[1], box[2], box[3], "#ffffff", r=8, op=0.01)]}
    if frames is not None:
        d["frames"] = [frames[0], frames[1]] if frames[0] != frames[1] else frames[0]
        if frames[0] == frames[1]:
            d["frame"] = d.pop("frames")
    return d


def _grown(box, need_w, need_h):
    w, h = max(box[2], need_w), max(box[3], need_h)
    return _centred(box, w, h)


def _wrapper_id(sid, parent, w, h):
    return "%s.Finger%dx%d.In.%s" % (sid, round(w), round(h), parent)


def _overlaps(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w > 0.5 and h > 0.5


def _shared_area(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w * h if w > 0 and h > 0 else 0


def _frames_meet(a, b):
    return a[0] <= b[1] and b[0] <= a[1]


def _place_shape(box, w, h, others):
    """Where a finger-sized shape around `box` goes: centred on it when that is clear of the
    other targets beside it, otherwise pushed to the side where it meets the least of them (it
    always covers the picture)."""
    xs = [box[0] + box[2] / 2 - w / 2, box[0], box[0] + box[2] - w]
    ys = [box[1] + box[3] / 2 - h / 2, box[1], box[1] + box[3] - h]
    best, least = None, None
    for y in ys:
        for x in xs:
            cand = (x, y, w, h)
            shared = sum(_shared_area(cand, o) for o in others)
            if least is None or shared < least - 0.5:
                best, least = cand, shared
    return best


def _tapped_children(lib, sym):
    """The tapped children of a symbol with the frames they stand on and what they cover, in
    the symbol's units."""
    out = []
    for c in sym.get("children", []):
        # a picture that lets taps through is not a target
        if not _TAPPED.match(c.get("name", "")) or c.get("mouse") is False:
            continue
        if "draw" in c:
            inner = _draw_box(c["draw"])
        elif c.get("symbol") in lib.symbols:
            inner = lib.box(lib.symbols[c["symbol"]], 1)
        else:
            inner = None
        if inner is None:
            continue
        out.append((c, lib.range_of(sym, c), Library.placed(c, inner)))
    return out


def pad(symbols):
    """Lays a finger-sized hit shape under every tapped child of `symbols` that is smaller.
    Returns the symbols it made, each with the id of the symbol that places it."""
    lib = Library(symbols)
    wrappers = {}
    shapes = []  # (symbol id, shape child) for symbols of several frames
    for parent, sym in list(symbols.items()):
        children = _tapped_children(lib, sym)
        taken = [(frames, box) for _, frames, box in children]
        for i, (c, frames, box) in enumerate(children):
            if box[2] >= FINGER - 0.5 and box[3] >= FINGER - 0.5:
                continue
            sx, sy = abs(c.get("scaleX", 1)), abs(c.get("scaleY", 1))
            # Panel items are laid out by the game, so where they wait in the art says nothing.
            placed_by_code = _PLACED_BY_CODE.match(c.get("name", ""))
            others = [] if placed_by_code else [
                b for j, (f, b) in enumerate(taken)
                if j != i and _frames_meet(f, frames)
                and not _PLACED_BY_CODE.match(children[j][0].get("name", ""))]
            grown = _place_shape(box, max(box[2], PAD), max(box[3], PAD), others)
            taken[i] = (frames, grown)
            x, y = c.get("x", 0), c.get("y", 0)
            local = ((grown[0] - x) / sx, (grown[1] - y) / sy, grown[2] / sx, grown[3] / sy)
            if "draw" in c:
                # A tap area drawn as one rectangle grows; other drawings get a shape beneath.
                prims = c["draw"]
                if len(prims) == 1 and "rect" in prims[0] and prims[0].get("opacity", 1) < 0.05:
                    prims[0]["rect"] = [n(v) for v in local]
                else:
                    prims.insert(0, rect(local[0], local[1], local[2], local[3], "#ffffff", r=8,
                                         op=0.01))
                continue
            sid = c["symbol"]
            target = symbols[sid]
            if target.get("frames", 1) == 1 and not target.get("labels"):
                # A picture of one frame shown at several sizes (an item in a room and in a
                # close-up): this placement shows it inside a shape of its own.
                wid = _wrapper_id(sid, parent, local[2], local[3])
                wrappers[wid] = ({"children": [_hit_shape(local), {"symbol": sid}]}, parent)
                c["symbol"] = wid
                continue
            # A hotspot is tapped on its room view "a1"; other targets on every frame.
            labels = lib.labels(target)
            whole = (1, target.get("frames", 1))
            span = (1, lib.section_end(target, "a1")) if "a1" in labels else whole
            shapes.append((sid, _hit_shape(local, None if span == whole else span)))
    for sid, shape in shapes:
        symbols[sid].setdefault("children", []).insert(0, shape)
    return wrappers
