"""The skeleton that every humanoid shares, and the solver that turns a stance into joint rotations."""

import math
from dataclasses import dataclass

from kit import Model, Pose, transform
from kit.space import rotation
from mathutils import Euler, Matrix, Quaternion, Vector

SIDES = (("Left", 1), ("Right", -1))
UPPER_BODY = ("Spine", "Head", *(side + bone for side, _ in SIDES for bone in ("UpperArm", "Forearm", "Hand")))

# A stance says where things are, in the metres and degrees of a hero-sized figure; elbows and knees follow.
STANDING = {
    "hips": (0, 0, -0.015),  # Shift from rest.
    "tilt": (0, 0, 0),  # Turn of the hips: +x bows, +y leans to the left, +z turns to the left.
    "spine": (0, 0, 0),
    "head": (-12, 0, 0),  # Tipped back, so that the face shows from above.
    "squash": 0,  # Of the head; negative stretches.
    "left": (0.5, -0.08, 0.62),  # Hands, carried along by the chest.
    "right": (-0.5, -0.08, 0.62),
    "grip": (0, 0, 0),  # Pitch, roll and yaw of what the right hand holds.
    "steady": 0,  # At 1 the right hand and its grip ignore the chest, as when aiming.
    "support": 0,  # At 1 the left hand is on the weapon's fore grip.
    "left_foot": (0.03, 0, 0),  # Shifts from rest.
    "right_foot": (-0.03, 0, 0),
    "left_toe": (0, 0, 10),  # Turns of the feet.
    "right_toe": (0, 0, -10),
}


@dataclass(frozen=True)
class Build:
    """Proportions. Figures are modelled and posed hero-sized, and scaled when they are put together."""

    girth: float = 1
    limbs: float = 1  # Thickness of arms and fists.
    head: float = 1
    scale: float = 1

    @property
    def arm(self):
        """The left shoulder, elbow and middle of the fist."""
        x = 0.33 * self.girth
        return Vector((x, 0, 1.08)), Vector((x + 0.16, 0.03, 0.84)), Vector((x + 0.29, -0.01, 0.59))

    @property
    def leg(self):
        """The left hip, knee and ankle."""
        x = 0.15 * self.girth
        return Vector((x, 0, 0.58)), Vector((x, -0.02, 0.36)), Vector((x, 0, 0.14))

    def joints(self):
        """(name, parent, place), parents first."""
        yield "Hips", None, Vector((0, 0, 0.62))
        yield "Spine", "Hips", Vector((0, 0, 0.74))
        yield "Head", "Spine", Vector((0, 0, 1.22))
        for side, sign in SIDES:
            for parent, bones, places in (("Spine", ("UpperArm", "Forearm", "Hand"), self.arm),
                                          ("Hips", ("Thigh", "Shin", "Foot"), self.leg)):
                for bone, place in zip(bones, places):
                    yield side + bone, parent, flipped(place, sign)
                    parent = side + bone

    @property
    def right_hand(self):
        return flipped(self.arm[2], -1)


class Figure(Model):
    """A humanoid model, animated by stances."""

    def __init__(self, build=Build()):
        super().__init__()
        self.build = build
        self.rest = {name: place for name, _, place in build.joints()}
        for name, parent, place in build.joints():
            self.joint(name, parent, place * build.scale)
        self.empty("RightHandSocket", "RightHand")

    def act(self, name, seconds, stance_at, loop=False, events=(), weapon=None, only=None):
        """Adds a clip from a function of progress to a stance; `only` names the joints to key."""
        def pose_at(progress):
            poses = self.solve(stance_at(progress), weapon)
            return {joint: poses[joint] for joint in only or poses}

        self.clip(name, seconds, pose_at, loop, events)

    def solve(self, stance, weapon):
        squash = stance["squash"]
        poses = {
            "Hips": Pose(stance["tilt"], Vector(stance["hips"]) * self.build.scale),
            "Spine": Pose(stance["spine"]),
            "Head": Pose(stance["head"], scale=(1 + squash / 2, 1 + squash / 2, 1 - squash)),
        }
        hips = transform(stance["hips"]) @ self._turned_about("Hips", stance["tilt"])
        chest = hips @ self._turned_about("Spine", stance["spine"])
        self._solve_arms(poses, stance, chest, weapon)
        for side, sign in SIDES:
            ankle = self.rest[side + "Foot"] + Vector(stance[f"{side.lower()}_foot"])
            toe = rotation(stance[f"{side.lower()}_toe"])
            self._reach(poses, [side + bone for bone in ("Thigh", "Shin", "Foot")], hips, ankle,
                        Vector((0.2 * sign, -1, 0.35)), toe)
        return poses

    def _solve_arms(self, poses, stance, chest, weapon):
        def reach(side, sign, target, turn):
            bones = [side + bone for bone in ("UpperArm", "Forearm", "Hand")]
            return self._reach(poses, bones, chest, target, Vector((0.6 * sign, 0.7, -0.45)), turn)

        extra_width = 0.33 * (self.build.girth - 1)
        left, right = (Vector((x + extra_width * max(-1, min(x / 0.4, 1)), y - extra_width * 0.4, z))
                       for x, y, z in (stance["left"], stance["right"]))
        grip = Euler([math.radians(angle) for angle in stance["grip"]], "YXZ").to_quaternion()
        steady = min(max(stance["steady"], 0), 1)
        grip = chest.to_quaternion().slerp(Quaternion(), steady) @ grip
        hand = reach("Right", -1, (chest @ right).lerp(right, steady), grip)
        left = chest @ left
        if weapon:
            left = left.lerp(hand + grip @ Vector(weapon.fore_grip), stance["support"])
        reach("Left", 1, left, None)

    def _turned_about(self, joint, turn):
        return transform(self.rest[joint], turn) @ transform(-self.rest[joint])

    def _reach(self, poses, bones, parent, target, bend, end_turn):
        """Two-bone IK within the parent's frame. Returns where the limb's end got to."""
        root, middle, end = (self.rest[bone] for bone in bones)
        upper, lower = (middle - root).length, (end - middle).length
        span = parent.inverted() @ target - root
        distance = min(max(span.length, 0.12), (upper + lower) * 0.995)
        heading = span.normalized()
        hinge, rest_hinge = heading.cross(bend).normalized(), (end - root).cross(bend).normalized()
        along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
        elbow = heading * along + hinge.cross(heading) * math.sqrt(max(upper ** 2 - along ** 2, 0))
        first = bone_axes(elbow, hinge) @ bone_axes(middle - root, rest_hinge).inverted()
        second = bone_axes(heading * distance - elbow, hinge) @ bone_axes(end - middle, rest_hinge).inverted()
        poses[bones[0]], poses[bones[1]] = Pose(first), Pose(first.inverted() @ second)
        poses[bones[2]] = Pose((parent.to_quaternion() @ second).inverted() @ end_turn) if end_turn else Pose()
        return parent @ (root + heading * distance)


def bone_axes(direction, hinge):
    along = direction.normalized()
    across = along.cross(hinge).normalized()
    return Matrix((along, across, along.cross(across))).transposed().to_quaternion()


def flipped(point, sign):
    return Vector((point[0] * sign, point[1], point[2]))
