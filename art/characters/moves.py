"""Movements that all humanoids share. Each is a function from a clip's progress to a stance."""

from kit import curve, sequence, wave

from .skeleton import STANDING


def stance(base=STANDING, **changes):
    return {**base, **changes}


def nudged(base, **offsets):
    """A stance with offsets added to its values."""
    def added(value, offset):
        return tuple(a + b for a, b in zip(value, offset)) if isinstance(value, tuple) else value + offset

    return {**base, **{key: added(base[key], offset) for key, offset in offsets.items()}}


def breathing(base, depth=1, glance=0):
    """Two breaths and one shift of weight; the head and hands trail the chest."""
    def at(time):
        breath, late, sway = wave(time, 2) * depth, wave(time, 2, 0.15) * depth, wave(time) * depth
        hands = (0, 0, 0.014 * late)
        return nudged(base, hips=(0.012 * sway, 0, 0.014 * breath - 0.008 * depth), spine=(-2 * late, -1.5 * sway, 0),
                      head=(2.5 * wave(time, 2, 0.3) * depth, 2 * sway, glance * wave(time, 1, 0.1)),
                      left=hands, right=hands, grip=(2 * late, 0, 0))

    return at


def footfall(phase):
    """How far ahead a running foot is, how high, and how far its toe points down."""
    return curve(phase % 1, (0, (0.22, 0, -12)), (0.08, (0.1, 0, 0), "linear"), (0.3, (-0.22, 0.02, 20), "linear"),
                 (0.46, (-0.36, 0.26, 85), "linear"), (0.64, (-0.05, 0.27, 45), "linear"),
                 (0.84, (0.33, 0.22, -35), "linear"), (1, (0.22, 0, -12), "in"))


def running(base, heading=(0, -1), arm_swing=1, weapon_swing=1, waddle=1):
    """Two bounding steps along a heading in the ground plane, while facing forward."""
    across, back = heading

    def at(time):
        swing, bounce, late = wave(time, 1, -0.3), wave(time, 2, 0.6), wave(time, 2, 0.8)
        feet = {}
        for side, sign, phase in (("left", 1, time), ("right", -1, time + 0.5)):
            ahead, height, pitch = footfall(phase)
            feet[f"{side}_foot"] = (ahead * across * 0.62, ahead * back - 0.09 * sign * across, height)
            feet[f"{side}_toe"] = (pitch * (0.3 if across else -back), 0, 4 * sign + 30 * across)
        pump, carry = swing * arm_swing, swing * weapon_swing
        return nudged(stance(base, **feet), hips=(0, 0, 0.055 * bounce), squash=-0.035 * late,
                      tilt=(-10 * back, 6 * across + 3 * waddle * wave(time, 1, 0.4), -7 * swing),
                      spine=(-5 * back - 3 * late, 0, 7 * swing + 12 * pump),
                      head=(11 * back + 4 * late, -3 * across, -9 * pump),
                      left=(-0.03, 0.38 * pump, 0.2 * arm_swing - 0.12 * pump),
                      right=(0.03 * weapon_swing, -0.38 * carry, 0.2 * weapon_swing + 0.12 * carry),
                      grip=(7 * late - 14 * carry, 0, 0))

    return at


def flinch(base, twist):
    """A snap back from a blow, with a wobble home."""
    struck = nudged(base, spine=(-20, twist * 0.3, twist), head=(-14, twist * 0.4, twist * 0.7), squash=0.14)
    rebound = nudged(base, spine=(7, 0, -twist * 0.3), head=(9, 0, -twist * 0.3), squash=-0.05)
    return sequence((0, base), (0.18, struck, "out"), (0.62, rebound), (1, base))


def recoil(base, strength, moves_hips=True):
    kicked = nudged(base, right=(0, 0.07 * strength, 0.04 * strength), grip=(-15 * strength, 0, 0),
                    squash=0.05 * strength,
                    spine=(-7 * strength, 0, -3 * strength), head=(3 * strength, 0, 0),
                    hips=(0, 0.05 * strength * moves_hips, 0))
    settled = nudged(base, spine=(2 * strength, 0, 0), grip=(3 * strength, 0, 0))
    return sequence((0, base), (0.15, kicked, "out"), (0.65, settled), (1, base))


def hop(base, height=0.45, **in_the_air):
    """Crouches, springs with both arms up, and lands deep."""
    crouched = nudged(base, hips=(0, 0.03, -0.15), spine=(18, 0, 0), squash=0.1, left=(0, 0.15, 0), right=(0, 0.15, 0))
    airborne = stance(nudged(base, hips=(0, 0, height), spine=(-9, 0, 0), squash=-0.08,
                             left_foot=(0.04, 0.1, height + 0.12),
                             right_foot=(-0.04, -0.04, height + 0.05), left_toe=(45, 0, 0), right_toe=(30, 0, 0)),
                      **{"left": (0.72, -0.1, 1.45), "right": (-0.72, -0.1, 1.45), **in_the_air})
    return sequence((0, base), (0.18, crouched), (0.48, airborne, "out"), (0.72, crouched, "in"),
                    (1, base, "overshoot"))


FIGHTING = stance(hips=(0, 0, -0.05), left_foot=(0.06, -0.1, 0), right_foot=(-0.06, 0.1, 0), right_toe=(0, 0, -28))


def two_handed(hand, base=FIGHTING, pitch=0):
    """A gun levelled straight ahead, with the left shoulder brought round to its fore grip."""
    return stance(base, right=hand, grip=(pitch, 0, 0), steady=1, support=1, spine=(3, 0, -24), head=(-15, 0, 22))
