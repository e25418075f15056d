"""Placing things."""

import math

from mathutils import Euler, Matrix, Quaternion, Vector

ORIGIN = (0, 0, 0)


def triple(value):
    """A vector from three numbers, or from one that stands for all three."""
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def rotation(turn):
    """A quaternion from degrees about x, y and z; a quaternion passes through."""
    if isinstance(turn, Quaternion):
        return turn
    return Euler([math.radians(angle) for angle in turn]).to_quaternion()


def transform(at=ORIGIN, turn=ORIGIN, scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(turn), triple(scale))
