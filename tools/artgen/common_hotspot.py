"""Building hotspot clips, the same in every level: the room states on the outer labels and the
zoom view on "a2", and the items lying in them. `prefix` is the level's symbol prefix ("L1.")."""
from common_draw import S


def hotspot(prefix, n, labels, states):
    """Hotspot clip "<prefix>m<n>": one frame per label in the order given; "a2" holds the inner
    clip "m<n>_1" of symbol "<prefix>m<n>_1", the other labels hold their room state (a list of
    children)."""
    ch = []
    for i, lab in enumerate(labels):
        f = i + 1
        if lab == "a2":
            ch.append(S(prefix + "m%d_1" % n, name="m%d_1" % n, frames=f))
            continue
        for c in states.get(lab, []):
            c = dict(c)
            c.pop("frames", None)
            c["frame"] = f
            ch.append(c)
    return {"frames": len(labels), "labels": {lab: i + 1 for i, lab in enumerate(labels)},
            "children": ch}


def on(frames, *children):
    """Children placed on a frame range of an inner clip."""
    out = []
    for c in children:
        c = dict(c)
        c.pop("frame", None)
        c["frames"] = list(frames)
        out.append(c)
    return out


def world(prefix, k, x, y, s, frames=None):
    """An item lying where it can be picked up: its world clip "obj<k>_0"."""
    return S(prefix + "Item%d" % k, name="obj%d_0" % k, x=x, y=y, s=s, frames=frames)


def picture_of(prefix, k, x, y, s=0.4):
    """A done state's small picture of an item, named like its world clip."""
    return S(prefix + "Item%d" % k, name="obj%d_0" % k, x=x, y=y, s=s, mouse=False)
