"""Path geometry in world units (the view is x in [-2.81, 2.81], y in [-5, 5]).

Every function returns a list of (x, y) points. An enemy starts on point 0 and flies straight from
point to point; a formation path ends on its slot, a loop path starts over at point 1.
"""

import math

def bezier(p0, p1, p2, p3, count):
    points = []
    for i in range(count):
        t = i / (count - 1)
        u = 1 - t
        x = u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0]
        y = u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]
        points.append((x, y))
    return points


def entry(style, end, count=9):
    """A curved flight from outside the view onto the formation slot `end`.

    "left"/"right": in from the side, a low swoop under the formation, then up into the slot.
    "top": down from above the slot's side of the field, a dip, and up into the slot.
    "cross": down from the far side, crossing the field diagonally.
    "swirl_left"/"swirl_right": in from the side, one loop over the middle of the field, up into the slot.
    """
    ex, ey = end
    if style == "left":
        return bezier((-3.6, 1.4), (-0.6, -0.9), (ex + 0.4, ey - 2.6), end, count)
    if style == "right":
        return bezier((3.6, 1.4), (0.6, -0.9), (ex - 0.4, ey - 2.6), end, count)
    if style == "top":
        return bezier((ex * 0.35, 6.2), (ex * 0.35, 0.6), (ex, ey - 2.2), end, count)
    if style == "cross":
        return bezier((-ex * 0.8, 6.2), (-ex * 0.4, 0.9), (ex * 1.1, ey - 1.6), end, count)
    if style in ("swirl_left", "swirl_right"):
        return swirl(-1 if style == "swirl_left" else 1, end)
    raise ValueError("unknown entry style " + style)


def swirl(side, end, radius=0.85, count=10):
    """From the side at mid height, once round a circle over the middle of the field, then up to `end`."""
    cx, cy = side * 0.7, 0.9
    start = (side * 3.6, cy + radius)
    # Round the circle from its top, away from the side it came in from.
    turn = [(cx + side * radius * math.sin(2 * math.pi * k / count), cy + radius * math.cos(2 * math.pi * k / count))
            for k in range(count + 1)]
    return [start] + turn + bezier(turn[-1], (cx, cy + 1.8), (end[0], end[1] - 1.0), end, 5)[1:]


def loop(centre, radii, clockwise, start_angle, entry_point, count=14):
    """An entry point, then a closed ellipse of `count` points starting at `start_angle` degrees."""
    cx, cy = centre
    rx, ry = radii
    step = (-1 if clockwise else 1) * 2 * math.pi / count
    a0 = math.radians(start_angle)
    ring = [(cx + rx * math.cos(a0 + i * step), cy + ry * math.sin(a0 + i * step)) for i in range(count)]
    return [entry_point] + ring  # after the last point the flight closes the ring to point 1


def diver(x, side):
    """A lone diver's run: in from the top, a short hop across; each later run starts with the dive at
    the ship and climbs back to the hop (points 2 onward)."""
    return [(x, 6.2), (x, 3.5), (x + 0.9 * side, 4.0), (x - 0.4 * side, 3.6)]


def sweeper(side):
    """A lone sweeper's run: down the side of the field to a low point; each later run starts with a
    dash at the ship across its own height and goes back to that low point (point 2)."""
    x = 2.5 * side
    return [(x, 6.2), (x, 1.0), (0.96 * x, -1.8)]


def boss_hover(centre=(0, 2.55), radii=(1.25, 0.35), count=12):
    """Down from above the view to the top of an ellipse, then round it for as long as the boss lives."""
    return loop(centre, radii, True, 90, (0, 6.6), count)


def lane(x_top, x_bottom):
    """Straight down through the field into the remover below it."""
    return [(x_top, 6.0), (x_bottom, -8.6)]
