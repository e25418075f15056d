"""Trunks, limbs and the clothes on them."""

from contextlib import contextmanager

from mathutils import Vector

LEATHER = ("5A2E20", "8E5230")
GOLD = ("E8901C", "FFDE4A")
SQUARENESS = 0.25


def hinged(first, second, joint, direction, softness=0.07):
    """Weights that pass from one bone to the next across a joint."""
    direction = direction.normalized()

    def weights(point):
        beyond = (Vector((abs(point.x), point.y, point.z)) - joint).dot(direction)
        share = min(max(0.5 + beyond / (2 * softness), 0), 1)
        return {first: 1 - share, second: share}

    return weights


@contextmanager
def on_trunk(mesh, build, bone=None):
    """Shapes added within widen with the figure's girth."""
    mesh.bone = bone or hinged("Hips", "Spine", Vector((0, 0, 0.72)), Vector((0, 0, 1)))
    with mesh.placed(scale=(build.girth, build.girth, 1)):
        yield


def barrel_shape(mesh, profile, paint):
    mesh.lathe((0, 0, 0), profile, paint, 12, scale=(1, 0.78, 1), squareness=SQUARENESS)


def trunk(mesh, paint, belly=0):
    barrel_shape(mesh, [(0, 0.66), (0.28, 0.66), (0.305 + belly, 0.8), (0.315 + belly * 0.6, 0.98), (0.28, 1.14),
                        (0.15, 1.22),
                        (0, 1.23)], paint)


def front_panel(mesh, paint, top_width, bottom_width, top=1.14, bottom=0.7):
    """A shirt front, a bib or a stripe that follows the trunk's curve."""
    heights = [bottom] + [z for z in (0.8, 0.98) if bottom < z < top] + [top]
    rows = [(bottom_width + (top_width - bottom_width) * (z - bottom) / (top - bottom), z) for z in heights]
    points = mesh.projected([(half_width * share, z) for half_width, z in rows for share in (-1, -0.5, 0, 0.5, 1)],
                            0.012)
    mesh.loft([points[start:start + 5] for start in range(0, len(points), 5)], paint, closed=False)


def collar(mesh, paint, thickness=0.065, radius=0.22):
    mesh.torus((0, -0.01, 1.17), radius, thickness, paint, 10, 4, (6, 0, 0), (1.08, 0.95, 1))


def neckerchief(mesh, paint):
    collar(mesh, paint)
    mesh.lathe((0, -0.245, 1.14), [(0, -0.22), (0.16, 0), (0, 0.03)], paint, 4, (-8, 0, 0), (1, 0.35, 1))


def skirt(mesh, paint, hem=0.42, flare=0.4):
    barrel_shape(mesh, [(0, hem + 0.06), (flare - 0.02, hem), (flare, hem + 0.03), (0.3, 0.7)], paint)


def belt(mesh, paint=LEATHER, buckle=GOLD, radius=0.315):
    barrel_shape(mesh, [(0.25, 0.63), (radius, 0.64), (radius + 0.005, 0.735), (0, 0.75)], paint)
    mesh.box((0, -radius * 0.78, 0.685), (0.15, 0.05, 0.125), buckle)


def arms(mesh, build, sleeve, skin=None):
    """Long sleeves, or short ones when a skin is given."""
    shoulder, elbow, hand = build.arm
    for side in mesh.mirrored():
        mesh.bone = hinged(side + "UpperArm", side + "Forearm", elbow, hand - shoulder)
        top = [shoulder.lerp(elbow, -0.34), shoulder.lerp(elbow, -0.05), shoulder.lerp(elbow, 0.62)]
        rest = [elbow, elbow.lerp(hand, 0.3), elbow.lerp(hand, 0.8)]
        if skin:
            mesh.tube(top, thickened(build, 0.06, 0.12, 0.118), sleeve, 8)
            mesh.tube([shoulder.lerp(elbow, 0.5), *rest], thickened(build, 0.082, 0.08, 0.086, 0.074), skin)
        else:
            mesh.tube(top + rest, thickened(build, 0.06, 0.118, 0.105, 0.094, 0.096, 0.084), sleeve, 8)


def thickened(build, *radii):
    return [radius * build.limbs for radius in radii]


def fists(mesh, build, paint, cuff=None, size=1, cuff_length=0.3, fingers=False):
    _, elbow, hand = build.arm
    size *= build.limbs
    for side in mesh.mirrored():
        mesh.bone = side + "Hand"
        with mesh.placed(hand, (0, -25, 0), size):
            mesh.ball((0, 0, 0), (0.105, 0.12, 0.115), paint, 8, 4, squareness=0.2)
            for y in (-0.072, 0, 0.072) if fingers else ():
                mesh.ball((-0.01, y, -0.075), (0.1, 0.07, 0.048), paint, 6, 3, (90, 0, 0), squareness=0.2)
            mesh.ball((-0.055, -0.095, 0.025), (0.048, 0.058, 0.06), paint, 5, 3)
        if cuff:
            mesh.bone = side + "Forearm"
            mesh.tube([hand.lerp(elbow, 0.3 + cuff_length), hand.lerp(elbow, 0.26)], [0.125 * size, 0.1 * size], cuff,
                      8)


def shoulder_pads(mesh, build, paint, size=1, rim=None, spikes=(), spike_paint=("B8C4E4", "FFFFFF")):
    """Spikes are (sideways, backward) leans in degrees."""
    for side in mesh.mirrored():
        mesh.bone = {"Spine": 0.45, side + "UpperArm": 0.55}
        with mesh.placed(build.arm[0] + Vector((0.06, 0, 0)), (0, 32, 0), size):
            mesh.lathe((0, 0, 0), [(0, -0.01), (0.17, -0.02), (0.16, 0.06), (0.1, 0.125), (0, 0.145)], paint)
            if rim:
                mesh.torus((0, 0, -0.01), 0.168, 0.03, rim, 8, 3)
            for sideways, backward in spikes:
                with mesh.placed(turn=(-backward, sideways, 0)):
                    mesh.cone((0, 0, 0.11), 0.055, 0.19, spike_paint, 5)


def legs(mesh, build, paint, skin=None):
    """Trousers, or shorts when a skin is given."""
    hip, knee, ankle = build.leg
    with on_trunk(mesh, build, "Hips"):
        barrel_shape(mesh, [(0, 0.47), (0.22, 0.5), (0.29, 0.6), (0.28, 0.7), (0, 0.7)], paint)
    width = build.girth ** 0.7
    for side in mesh.mirrored():
        mesh.bone = hinged(side + "Thigh", side + "Shin", knee, ankle - hip)
        top, rest = [hip.lerp(knee, -0.2), hip.lerp(knee, 0.7)], [knee, knee.lerp(ankle, 0.35), ankle]
        if skin:
            mesh.tube(top, [0.125 * width, 0.138 * width], paint, 8)
            mesh.tube([hip.lerp(knee, 0.6), *rest], [0.09 * width, 0.088 * width, 0.088 * width, 0.075 * width], skin)
        else:
            mesh.tube(top + rest, [radius * width for radius in (0.13, 0.13, 0.116, 0.105, 0.085)], paint, 8)


def knee_pads(mesh, build, paint, size=1):
    for side in mesh.mirrored():
        mesh.bone = {side + "Thigh": 0.5, side + "Shin": 0.5}
        mesh.ball(build.leg[1] + Vector((0, -0.09, 0.02)), Vector((0.095, 0.065, 0.09)) * size, paint, 6, 4)


def each_foot(mesh, build):
    """Runs a loop's body for both feet, about the ground under the ankle."""
    for side in mesh.mirrored():
        mesh.bone = side + "Foot"
        with mesh.placed((build.leg[2].x, 0, 0), scale=(build.girth ** 0.7, build.girth ** 0.5, 1)):
            yield side


def boots(mesh, build, paint, sole, top=None, height=0.29, toe=None):
    for side in each_foot(mesh, build):
        shape = {"sides": 8, "scale": (0.68, 1, 1), "squareness": 0.3}
        mesh.lathe((0, -0.06, 0), [(0, 0), (0.2, 0), (0.2, 0.05), (0.17, 0.055)], sole, **shape)
        mesh.lathe((0, -0.06, 0), [(0.19, 0.045), (0.18, 0.125), (0.12, 0.18), (0, 0.195)], paint, **shape)
        if toe:
            mesh.lathe((0, -0.19, 0), [(0.125, 0.045), (0.118, 0.125), (0.07, 0.175), (0, 0.18)], toe, 8,
                       scale=(1, 0.62, 1),
                       squareness=0.3)
        mesh.bone = side + "Shin"
        mesh.lathe((0, 0, 0), [(0.1, 0.11), (0.118, height), (0, height)], paint)
        if top:
            mesh.lathe((0, 0, height), [(0.11, -0.06), (0.136, -0.05), (0.14, 0.015), (0, 0.02)], top)
