"""Building hotspot clips: the room states on the outer labels and the zoom view on "a2"."""
from common_draw import D, S


def hotspot(n, labels, states, extra=None):
    """Hotspot clip "L1.m<n>": one frame per label in the order given; "a2" holds the inner clip,
    the other labels hold their room state (a list of children)."""
    ch = []
    for i, lab in enumerate(labels):
        f = i + 1
        if lab == "a2":
            ch.append(S("L1.m%d_1" % n, name="m%d_1" % n, frames=f))
            continue
        for c in states.get(lab, []):
            c = dict(c)
            c.pop("frames", None)
            c["frame"] = f
            ch.append(c)
    sym = {"frames": len(labels), "labels": {lab: i + 1 for i, lab in enumerate(labels)},
           "children": ch}
    return sym


def on(frames, *children):
    """Children placed on a frame range of an inner clip."""
    out = []
    for c in children:
        c = dict(c)
        c.pop("frame", None)
        c["frames"] = list(frames)
        out.append(c)
    return out


def world(k, x, y, s=1.5, frames=None):
    return S("L1.Item%d" % k, name="obj%d_0" % k, x=x, y=y, s=s, frames=frames)


def picture_of(k, x, y, s=0.4):
    """A done state's small picture of an item, named like its world clip."""
    return S("L1.Item%d" % k, name="obj%d_0" % k, x=x, y=y, s=s, mouse=False)
