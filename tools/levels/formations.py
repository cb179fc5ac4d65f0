"""Formation shapes: the slots a wave's flock flies into, in world units near the top of the field.

Every function returns a list of (x, y) slots. The formation sways 0.35 units each way, so slots stay
within x in [-2.2, 2.2]; rows lie between y = 1.4 and 3.9, above the ship's reach.
"""

import math

SLOT_X = [-2.04, -1.36, -0.68, 0.0, 0.68, 1.36, 2.04]
ROW_Y = [3.75, 3.05, 2.35, 1.65]


def row(index, columns=range(7)):
    """One straight row (0 = top)."""
    return [(SLOT_X[c], ROW_Y[index]) for c in columns]


def block(rows, columns=range(7)):
    return [slot for r in rows for slot in row(r, columns)]


def chevron(tip_y=2.0, rise=0.42, columns=range(7), up=True):
    """A V (tip down, `up`) or a roof (tip up): each column away from the middle is `rise` higher."""
    sign = 1 if up else -1
    return [(SLOT_X[c], tip_y + sign * rise * abs(c - 3)) for c in columns]


def diamond(centre=(0.0, 2.7), dx=0.62, dy=0.5):
    """Thirteen slots: rows of 1, 3, 5, 3 and 1."""
    cx, cy = centre
    slots = []
    for r, width in enumerate([1, 3, 5, 3, 1]):
        y = cy + (2 - r) * dy
        for k in range(width):
            slots.append((cx + (k - (width - 1) / 2) * dx, y))
    return slots


def arrow(tip=(0.0, 1.6), dx=0.6, dy=0.45, wings=3, shaft=2):
    """An arrowhead pointing down at the ship: a tip, `wings` slots up each side and a shaft above."""
    tx, ty = tip
    slots = [(tx, ty)]
    for k in range(1, wings + 1):
        slots += [(tx - k * dx, ty + k * dy), (tx + k * dx, ty + k * dy)]
    slots += [(tx, ty + (k + 1) * 0.7) for k in range(shaft)]
    return slots


def pillars(xs=(-1.7, 1.7), top=3.8, step=0.55, count=5):
    """Vertical columns of slots."""
    return [(x, top - k * step) for x in xs for k in range(count)]


def zigzag(y=2.7, amplitude=0.35, columns=range(7)):
    """A row whose slots step up and down."""
    return [(SLOT_X[c], y + (amplitude if c % 2 else -amplitude)) for c in columns]


def ring(centre=(0.0, 2.7), rx=1.8, ry=0.9, count=10, start=90):
    """Slots on an ellipse."""
    cx, cy = centre
    return [(cx + rx * math.cos(math.radians(start + 360 * k / count)),
             cy + ry * math.sin(math.radians(start + 360 * k / count))) for k in range(count)]


def wide_line(y=2.0, count=9, half_width=2.2):
    step = 2 * half_width / (count - 1)
    return [(-half_width + k * step, y) for k in range(count)]
