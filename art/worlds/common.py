"""Props that more than one theme uses. Each takes a mesh and models at the origin, facing the camera."""

import math

from kit import solid
from worlds.shapes import around

BARK = ("7A4226", "B87440")
PLANKS = ("E8A85C", "D8944C", "F0B870")
ROPE = "FFF0C8"
IRON = ("4A4A70", "8088B0")
STONE = ("7480A8", "D0D8EA")
UPRIGHT = (90, 0, 0)  # Turns a shape's z toward the camera.


def lump(mesh, at, radius, paint, sides=7, flat=True):
    """A faceted ball of foliage, with few faces underneath where nobody looks."""
    twist = mesh.random.uniform(0, 360)
    rings = [[(0, 0, -0.85)]]
    for index, (reach, height) in enumerate(((0.86, -0.48), (1, 0.12), (0.66, 0.7))):
        wobble = [mesh.random.uniform(0.94, 1.06) for _ in range(sides)]
        ring = around(sides, reach, twist + 9 * index)
        rings.append([(x * swell, y * swell, height * swell) for (x, y, _), swell in zip(ring, wobble)])
    mesh.loft(rings + [[(0, 0, 0.95)]], paint, at=at, scale=radius, flat=flat)


def dome(mesh, at, radius, paint, sides=7, flat=False):
    mesh.lathe(at, [(0.92, 0), (1, 0.35), (0.68, 0.82), (0, 1.05)], paint, sides,
               (0, 0, mesh.random.uniform(0, 360)), radius, flat)


def banded(mesh, at, profile, colours, sides=8, **placement):
    """A lathe whose every stretch takes the next colour."""
    for index, stretch in enumerate(zip(profile, profile[1:])):
        mesh.lathe(at, stretch, colours[index % len(colours)], sides, **placement)


def trunk(mesh, height, paint=BARK):
    mesh.lathe((0, 0, 0), [(0.44, 0), (0.25, 0.35), (0.2, height)], paint, sides=6)


def round_tree(mesh, leaves, bark=BARK, flat=True):
    trunk(mesh, 1.7, bark)
    lump(mesh, (0, 0, 2.55), (1.15, 1.15, 1.05), leaves, 9, flat)
    for x, y, _ in around(3, 0.78):
        lump(mesh, (x, y, mesh.random.uniform(1.75, 2)), 0.74, leaves, 6, flat)


def bush(mesh, leaves, berries=None):
    for x, y, radius in ((0, 0.05, 0.58), (0.5, -0.12, 0.4), (-0.48, -0.15, 0.36)):
        dome(mesh, (x, y, 0), (radius, radius, radius * 1.25), leaves, sides=6, flat=True)
    if berries:
        for at in ((0.15, -0.35, 0.58), (-0.2, -0.1, 0.72), (0.55, -0.3, 0.44), (0.25, 0.15, 0.7), (-0.5, -0.3, 0.4)):
            mesh.ball(at, 0.1, berries, sides=4, rings=2)


def rocks(mesh, paint=STONE, size=0.55):
    mesh.icosphere((0, 0, size * 0.35), (size, size * 0.9, size * 0.85), paint)
    mesh.icosphere((size * 0.85, -size * 0.5, size * 0.12), size * 0.48, paint)


def boulder(mesh, paint=STONE):
    lump(mesh, (-0.1, 0.05, 0.65), (0.95, 0.82, 1.05), paint, sides=6)
    mesh.icosphere((0.65, -0.35, 0.25), 0.5, paint)
    mesh.icosphere((-0.7, -0.55, 0.1), 0.3, paint)


def crate(mesh, at=(0, 0, 0), angle=0, size=0.95, paints=("C8803C", "F0B468")):
    panel, frame = paints
    with mesh.placed(at, (0, 0, angle), size):
        mesh.box((0, 0, 0.48), 0.88, panel, bevel=0, flat=True)
        for x, y, turn in around(4, 0.42):
            mesh.box((x - y, x + y, 0.5), (0.18, 0.18, 1), frame, bevel=0, flat=True)
            for height in (0.08, 0.91):
                mesh.box((x, y, height), (0.16, 0.68, 0.16), frame, bevel=0, turn=(0, 0, turn), flat=True)


def crate_stack(mesh, paints=("C8803C", "F0B468")):
    crate(mesh, (-0.52, 0, 0), 4, paints=paints)
    crate(mesh, (0.54, -0.04, 0), -7, paints=paints)
    crate(mesh, (-0.1, 0.05, 0.95), 18, 0.78, paints)


def barrel(mesh, at=(0, 0, 0), wood=("B06A34", "E8A85C")):
    mesh.lathe(at, [(0.36, 0), (0.46, 0.3), (0.46, 0.65), (0.37, 0.95), (0.3, 0.95), (0.3, 0.88), (0, 0.88)], wood)
    for height in (0.2, 0.66):
        mesh.lathe(at, [(0.475, height), (0.475, height + 0.1)], IRON)


def brick_wall(mesh, paints):
    for course, count in enumerate((4, 3, 2)):
        for index in range(count):
            at = ((index - (count - 1) / 2) * 0.74, mesh.random.uniform(-0.04, 0.04), 0.25 + course * 0.48)
            mesh.box(at, (0.74, 0.8 - 0.06 * course, 0.5), mesh.random.choice(paints), bevel=0.2,
                     turn=(0, 0, mesh.random.uniform(-5, 5)))


def fence(mesh, paint=PLANKS[2]):
    for x in (-0.7, 0, 0.7):
        mesh.box((x, 0, 0.4), (0.2, 0.2, 0.8), paint, bevel=0, taper=0.8, flat=True)
    for height in (0.28, 0.6):
        mesh.box((0, -0.1, height), (1.8, 0.08, 0.14), paint, bevel=0, turn=(0, mesh.random.uniform(-4, 4), 0),
                 flat=True)


def log(mesh, at, length, radius, angle=0):
    with mesh.placed(at, (0, 90, angle)):
        mesh.lathe((0, 0, -length / 2), [(radius, 0), (radius, length)], solid("A8683A"), sides=7)
        for side in (-1, 1):
            mesh.disc((0, 0, side * length / 2), radius, solid("F8D090"), sides=7, turn=(90 - 90 * side, 0, 0))


def campfire(mesh):
    mesh.disc((0, 0, 0.02), 0.6, solid("5A4050"), sides=8)
    for x, y, _ in around(7, 0.62):
        dome(mesh, (x, y, 0), 0.22, STONE, sides=5)
    for angle in (30, 120):
        log(mesh, (0, 0, 0.12), 0.9, 0.1, angle)
    for at, size in (((0, 0, 0.15), 1), ((0.2, -0.12, 0.15), 0.6), ((-0.2, -0.08, 0.15), 0.5)):
        mesh.lathe(at, [(0.15, 0), (0.28, 0.22), (0, 0.85)], ("FF5A1E", "FFE84A"), sides=5, scale=size)
    log(mesh, (0, 1.0, 0.2), 1.3, 0.22)


def tuft(mesh, paint, height=0.42):
    for lean in (-1, 0, 1):
        mesh.lathe((lean * 0.1, 0, 0), [(0.08, 0), (0, height * (1 - 0.22 * abs(lean)))], paint, 3, (0, lean * 26, 0))


def blossom(mesh, at, radius, petals, heart="FFC81E"):
    rim = [(x * reach, y * reach, 0) for (x, y, _), reach in zip(around(15), (0.55, 1, 1) * 5)]
    with mesh.placed(at, (0, 0, mesh.random.uniform(0, 72)), radius):
        mesh.loft([rim, [(0, 0, 0)]], solid(petals))
        mesh.disc((0, 0, 0.12), 0.36, solid(heart), sides=5)


def flowers(mesh, petals):
    blossom(mesh, (-0.12, 0.05, 0.12), 0.2, petals)
    blossom(mesh, (0.22, -0.14, 0.08), 0.14, petals)


def pebbles(mesh, paint):
    for x, y, radius in ((0, 0, 0.17), (0.26, -0.1, 0.1)):
        mesh.lathe((x, y, 0), [(1, 0), (0.7, 0.5), (0, 0.65)], paint, sides=5, scale=radius)


def specks(mesh, colour):
    for x, y, radius in ((0, 0, 0.19), (0.32, 0.14, 0.11)):
        mesh.disc((x, y, 0.015), radius, solid(colour), sides=6, scale=(1, 0.7, 1))


def skerry(mesh, cliff, turf, grown):
    """A rock in the sea with something growing on it."""
    mesh.lathe((0, 0, -0.1), [(1.9, 0), (1.75, 0.6), (1.45, 0.65), (1.45, 1.2)], cliff, sides=7, flat=True)
    mesh.lathe((0, 0, 0.95), [(1.5, 0), (1.62, 0.16), (1.4, 0.32), (0, 0.36)], turf, sides=9)
    with mesh.placed((0, 0, 1.28), scale=0.85):
        grown.build(mesh)


def gabled_house(mesh, walls, roof, trim, door):
    """2.2 m wide and 2 m deep, with its gable toward the camera."""
    mesh.prism((0, 0, 0), [(-1.1, 0), (1.1, 0), (1.1, 1.6), (0, 2.6), (-1.1, 1.6)], 1.9, walls, flat=True)
    for _ in mesh.mirrored():
        for step in range(3):
            mesh.box((0.22 + 0.46 * step, 0.05, 2.55 - 0.42 * step), (0.74, 2.25, 0.17), roof, bevel=0.3,
                     turn=(0, 36, 0))
        mesh.box((0.74, -0.96, 1), (0.44, 0.08, 0.5), trim, bevel=0, flat=True)
        mesh.box((0.74, -0.98, 1), (0.3, 0.08, 0.36), solid("FFE070"), bevel=0)
    mesh.box((0, -0.96, 0.6), (0.66, 0.14, 1.2), door)
    mesh.cylinder((0, -0.93, 1.8), 0.22, 0.1, trim, turn=UPRIGHT)
    mesh.box((0.6, 0.5, 2.6), (0.42, 0.42, 0.9), trim)


def arc(radius, first, last, steps):
    """(x, z) points along a circle, between two angles in degrees."""
    turns = (math.radians(first + (last - first) * step / steps) for step in range(steps + 1))
    return [(radius * math.cos(turn), radius * math.sin(turn)) for turn in turns]
