"""Colours. A shape's paint is one colour (darkened downward), a (bottom, top) pair, or a function of position."""

from mathutils import Vector

DOWNWARD_TINT = Vector((0.74, 0.70, 0.80, 1))
VIOLET_SHADE = (0.25, 0.22, 0.45)
GRASS_SHADE = (0.16, 0.42, 0.30)


def linear(colour):
    """Linear RGBA from sRGB "RRGGBB" or "RRGGBBAA"; a linear vector passes through."""
    if not isinstance(colour, str):
        return Vector(colour).to_4d()
    red, green, blue, alpha = (byte / 255 for byte in bytes.fromhex(colour.ljust(8, "F")))
    return Vector([c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in (red, green, blue)] + [alpha])


def mix(first, second, share):
    return linear(first).lerp(linear(second), min(max(share, 0), 1))


def solid(colour):
    """A paint that does not darken downward."""
    return (colour, colour)


def apply_paint(paint, points):
    """The linear colour of each point."""
    if callable(paint):
        return [linear(paint(point)) for point in points]
    if isinstance(paint, tuple):
        bottom, top = linear(paint[0]), linear(paint[1])
    else:
        top = linear(paint)
        bottom = top * DOWNWARD_TINT
    low = min(point.z for point in points)
    height = max(point.z for point in points) - low
    return [bottom.lerp(top, (point.z - low) / height if height > 1e-5 else 1) for point in points]
