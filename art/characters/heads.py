"""Heads, faces and what grows on them, modelled about the middle of the skull."""

import math
from contextlib import contextmanager

from kit import curve, mix, solid
from kit.mesh import unit_ring
from mathutils import Vector

INK = "2A1A36"
RADII = Vector((0.41, 0.36, 0.35))
SIDES = 16
ROUNDNESS = 0.72  # The exponent of the skull's section: 1 is an ellipse, 0 a box.

FAIR = ("F7A47C", "FFD2A6")
TAN = ("D8845A", "F4B482")
BROWN = ("8E5034", "C07E50")


@contextmanager
def on_head(mesh, build):
    mesh.bone = "Head"
    with mesh.placed((0, -0.03, 1.19 + RADII.z * build.head), scale=build.head):
        yield


def skull_point(bearing, elevation, puff=0):
    """Bearing is degrees from the nose toward the left ear, elevation degrees above the ears."""
    def rounded(value):
        return math.copysign(abs(round(value, 9)) ** ROUNDNESS, value)

    bearing, elevation = math.radians(bearing), math.radians(elevation)
    width = rounded(math.cos(elevation)) * (1 - 0.05 * math.sin(elevation))
    unit = Vector((rounded(math.sin(bearing)) * width, -rounded(math.cos(bearing)) * width,
                   rounded(math.sin(elevation))))
    return unit * (RADII + Vector((puff,) * 3))


def edge_ring(elevations, puff):
    """A ring round the skull whose elevation is given at the nose, temple, ear and nape."""
    keys = list(zip((0, 45, 90, 150), elevations))
    bearings = (360 * side / SIDES for side in range(SIDES))
    return [skull_point(bearing, curve(min(bearing, 360 - bearing), *keys), puff) for bearing in bearings]


def skull(mesh, skin, ears=True):
    rings = [edge_ring((elevation,) * 4, 0) for elevation in (-62, -36, -13, 10, 34, 62)]
    mesh.loft([[skull_point(0, -90)], *rings, [skull_point(0, 90)]], lambda point: mix(*skin, point.z * 2.2 + 0.8))
    if ears:
        for _ in mesh.mirrored():
            mesh.ball((0.415, 0.01, -0.05), (0.06, 0.05, 0.085), skin, 6, 3, (0, 12, 0))


def cap(mesh, edge, paint, puff=0.04):
    """Covers the skull above an edge: hair, a helmet or a hood."""
    rings = [edge_ring([low + (90 - low) * share for low in edge], puff) for share in (0.02, 0.24, 0.48, 0.74)]
    mesh.loft([edge_ring(edge, -0.02), *rings, [skull_point(0, 90, puff)]], paint)


def wrap(mesh, low, high, paint, puff=0.03):
    """Covers the skull between two edges: a headband, a rim or a mask."""
    middle = [(a + b) / 2 for a, b in zip(low, high)]
    belly = [edge_ring(middle, puff * 1.15)] if max(b - a for a, b in zip(low, high)) > 22 else []
    mesh.loft([edge_ring(low, -0.02), edge_ring(low, puff), *belly, edge_ring(high, puff), edge_ring(high, -0.02)],
              paint)


def lock(mesh, root, middle, tip, thickness, paint):
    """A tapering curl of hair, or a horn or a feather."""
    root, middle, tip = Vector(root), Vector(middle), Vector(tip)
    path = [root, middle, middle.lerp(tip, 0.55) + (middle - root) * 0.12, tip]
    mesh.tube(path, [thickness * 0.85, thickness, thickness * 0.62, 0], paint, 5)


def oval(x, z, width, height, sides=10):
    return [(x + dx * width, z + dz * height) for dx, dz in unit_ring(sides)]


def star(x, z, radius, points=5, waist=0.45):
    return [(x + dx * radius * (waist if index % 2 else 1), z + dz * radius * (waist if index % 2 else 1))
            for index, (dz, dx) in enumerate(unit_ring(points * 2))]


def eye(mesh, iris, scowl=0, white="FFFFFF"):
    """The left eye. A scowl, 0 to 1, slants the lid down toward the nose."""
    def lidded(outline, lift=0):
        return [(x, min(z, 0.1 + lift - scowl * (0.085 - (x - 0.155) * 0.5))) for x, z in outline]

    mesh.decal(lidded(oval(0.158, -0.006, 0.099, 0.118, 12), 0.012), solid(INK))
    mesh.decal(lidded(oval(0.156, -0.016, 0.09, 0.106, 12)), solid(white), 0.004)
    mesh.decal(lidded(oval(0.14, -0.018, 0.064, 0.086)), (iris, INK), 0.004)
    mesh.decal(lidded(oval(0.138, -0.012, 0.038, 0.054, 8)), solid(INK), 0.003)
    mesh.decal(oval(0.163, 0.022 - scowl * 0.045, 0.023, 0.025, 6), solid("FFFFFF"), 0.004)


def brow(mesh, paint, scowl=0, thickness=0.026):
    inner, outer = 0.178 - scowl * 0.2, 0.15 - scowl * 0.045
    mesh.tube([(0.06, -0.362 + max(inner - 0.12, 0) * 0.4, inner), (0.16, -0.35, (inner + outer) / 2 + 0.018), (0.265, -0.3, outer)],
              [thickness, thickness * 1.15, thickness * 0.7], paint, 4)


def face(mesh, skin, hair, iris="2A88D8", scowl=0, mouth="smile", nose=1, blush=False, ears=True):
    skull(mesh, skin, ears)
    for _ in mesh.mirrored():
        if blush:
            mesh.decal(oval(0.25, -0.145, 0.05, 0.03, 8), solid("FF9A8A"))
        eye(mesh, iris, scowl)
    if mouth:
        MOUTHS[mouth](mesh)
    for _ in mesh.mirrored():
        brow(mesh, hair, scowl, 0.026 + 0.01 * scowl)
    if nose:
        mesh.ball((0, -0.362, -0.095), Vector((0.046, 0.04, 0.034)) * nose, (mix(skin[0], "F06858", 0.35), skin[1]), 6,
                  4)


def smile(mesh):
    mesh.decal([(-0.095, -0.165), (0, -0.172), (0.11, -0.152), (0.08, -0.21), (0.015, -0.24), (-0.055, -0.222)],
               solid("7A1E34"), 0.01)
    mesh.decal([(-0.078, -0.171), (0, -0.177), (0.092, -0.161), (0.078, -0.187), (0, -0.2), (-0.062, -0.194)],
               solid("FFFFFF"), 0.005)


def snarl(mesh):
    outline = [(-0.14, -0.225), (-0.12, -0.165), (0, -0.158), (0.13, -0.145), (0.15, -0.215), (0, -0.235)]
    mesh.decal(outline, solid(INK), 0.012)
    mesh.decal([(x * 0.87, -0.192 + (z + 0.192) * 0.66) for x, z in outline], solid("FFFFFF"), 0.005)
    for x in (-0.045, 0.045):
        mesh.decal([(x - 0.005, -0.22), (x + 0.005, -0.22), (x + 0.005, -0.165), (x - 0.005, -0.165)], solid(INK),
                   0.003)


MOUTHS = {"smile": smile, "snarl": snarl}


def moustache(mesh, paint, size=1):
    for _ in mesh.mirrored():
        with mesh.placed((0, -0.37, -0.14), scale=size):
            lock(mesh, (0.005, 0, 0), (0.11, 0, -0.03), (0.27, 0.04, 0.04), 0.05, paint)


def beard(mesh, paint, length=0.3):
    mesh.lathe((0, -0.22, -0.16), [(0, -length - 0.08), (0.17, -length * 0.8), (0.32, -0.1), (0.34, -0.02), (0, 0)],
               paint,
               10, (-20, 0, 0), (1, 0.62, 1))
    for _ in mesh.mirrored():
        mesh.ball((0.33, -0.13, -0.14), (0.09, 0.12, 0.16), paint, 6, 4)
    moustache(mesh, paint)


def goggles(mesh, elevation, rim, lens, size=1):
    for bearing in (-17, 17):
        with mesh.placed(skull_point(bearing, elevation, 0.03), (90 - elevation * 0.9, 0, bearing * 0.7), size):
            mesh.cylinder((0, 0, 0), 0.125, 0.085, rim, 8)
            mesh.lathe((0, 0, 0.087), [(0.088, 0), (0, 0.025)], lens, 8)


def brimmed_hat(mesh, paint, ribbon, brim=0.62, height=0.3, curl=0.1):
    with mesh.placed((0, 0.07, 0.21), (-20, 0, 0)):
        outline = unit_ring(14)
        rings = [[(x * radius, y * radius * 0.92, z + lift * curl * x * x) for x, y in outline]
                 for radius, z, lift in ((0.3, -0.01, 0), (brim, 0, 1), (brim, 0.045, 1), (0.34, 0.05, 0))]
        mesh.loft(rings, paint)
        mesh.lathe((0, 0, 0.03), [(0.37, 0), (0.32, height * 0.85), (0.24, height), (0, height * 0.9)], paint, 10)
        mesh.lathe((0, 0, 0.04), [(0.385, 0), (0.365, 0.1), (0.3, 0.11)], ribbon, 10)
