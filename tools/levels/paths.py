"""Path geometry in world units (the view is x in [-2.81, 2.81], y in [-5, 5]).

Every function returns a list of (x, y) points. An enemy starts on point 0 and flies straight from
point to point; a formation path ends on its slot, a loop path starts over at point 1.
"""

import math

# Formation slots: seven columns, four rows near the top of the field.
SLOT_X = [-2.04, -1.36, -0.68, 0.0, 0.68, 1.36, 2.04]
ROW_Y = [3.75, 3.05, 2.35, 1.65]


def slot(column, row):
    return (SLOT_X[column], ROW_Y[row])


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
    raise ValueError("unknown entry style " + style)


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


def lane(x_top, x_bottom):
    """Straight down through the field into the remover below it."""
    return [(x_top, 6.0), (x_bottom, -8.6)]
