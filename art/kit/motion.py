"""Poses and the curves between them. A clip is a function from its progress, 0 to 1, to {node name: Pose}."""

import math

from mathutils import Quaternion, Vector

from .space import ORIGIN, rotation, triple

EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 3,
    "overshoot": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
}


class Pose:
    """How a node differs from its rest: turned about its own axes, moved along its parent's, and scaled."""

    def __init__(self, turn=ORIGIN, move=ORIGIN, scale=1):
        self.turn, self.move, self.scale = rotation(turn), Vector(move), triple(scale)


def blend(first, second, share):
    """Between two numbers, tuples, poses or dictionaries of poses; a share beyond 0 to 1 overshoots."""
    if isinstance(first, dict):
        return {name: blend(first.get(name, Pose()), second.get(name, Pose()), share) for name in {**first, **second}}
    if isinstance(first, Pose):
        step = first.turn.rotation_difference(second.turn)
        step = (-step if step.w < 0 else step).to_exponential_map() * share
        return Pose(first.turn @ Quaternion(step), first.move + (second.move - first.move) * share,
                    first.scale + (second.scale - first.scale) * share)
    if isinstance(first, (int, float)):
        return first + (second - first) * share
    return tuple(blend(a, b, share) for a, b in zip(first, second))


def curve(time, *keys):
    """The value at `time` of keys (time, value) or (time, value, the ease that leads to it)."""
    for (start, first, *_), (end, second, *ease) in zip(keys, keys[1:]):
        if time < end:
            return blend(first, second, EASES[ease[0] if ease else "smooth"](max(time - start, 0) / (end - start)))
    return keys[-1][1]


def sequence(*keys):
    """A clip that passes through keyed poses."""
    return lambda time: curve(time, *keys)


def wave(time, cycles=1, lag=0):
    """A sine that repeats `cycles` times in a clip, late by `lag` of a cycle."""
    return math.sin(math.tau * (time * cycles - lag))
