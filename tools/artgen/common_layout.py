"""Laying a close-up out again: its pieces scaled and moved as one, so that the whole of it
stands between the level bar and the down arrow (stage units 56 to 388) and the down arrow,
centred at the bottom, never covers what the close-up shows. The backdrop stays as it is."""
from common_draw import n

# The close-up's room on the stage: below the level bar, above the down arrow.
TOP, BOTTOM = 56, 388


def refit(children, s, dx, dy, skip=1):
    """Scales every child but the first `skip` (the backdrop) by s about (0, 0) and moves it by
    (dx, dy), with its keyframes."""
    out = list(children[:skip])
    for c in children[skip:]:
        q = dict(c)
        q["x"] = n(c.get("x", 0) * s + dx)
        q["y"] = n(c.get("y", 0) * s + dy)
        q["scaleX"] = n(c.get("scaleX", 1) * s)
        q["scaleY"] = n(c.get("scaleY", 1) * s)
        if "keys" in c:
            keys = []
            for k in c["keys"]:
                k2 = dict(k)
                if "x" in k:
                    k2["x"] = n(k["x"] * s + dx)
                if "y" in k:
                    k2["y"] = n(k["y"] * s + dy)
                for p in ("scaleX", "scaleY"):
                    if p in k:
                        k2[p] = n(k[p] * s)
                keys.append(k2)
            q["keys"] = keys
        out.append(q)
    return out


def fit_between(children, top, bottom, cx=400, skip=1):
    """Fits content drawn from `top` to `bottom` into TOP..BOTTOM, keeping its centre line cx."""
    s = (BOTTOM - TOP) / float(bottom - top)
    dy = TOP - top * s
    dx = cx * (1 - s)
    return refit(children, s, dx, dy, skip)
