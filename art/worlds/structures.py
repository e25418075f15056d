"""The built things that every world has: bridges, the boss's arena and the saucer's launch pad."""

import math

from kit import mix, solid
from worlds import plan
from worlds.common import BARK, PLANKS, ROPE, arc
from worlds.shapes import around

RAIL_X = plan.BRIDGE_WIDTH / 2 + 0.14
PLANK_PITCH = 0.46
DECK_TOP = -0.025  # Just under the turf, so that a deck can slide out from beneath it.


def deck(mesh, width, near, far, top=DECK_TOP):
    """Planks across the way from y = near to y = far, on two beams."""
    count = round((far - near) / PLANK_PITCH)
    for index in range(count):
        y = near + (index + 0.5) * (far - near) / count
        mesh.box((mesh.random.uniform(-0.04, 0.04), y, top - 0.07), (width, PLANK_PITCH - 0.05, 0.14),
                 mesh.random.choice(PLANKS), turn=(0, 0, mesh.random.uniform(-1.2, 1.2)))
    for _ in mesh.mirrored():
        mesh.box((width / 4, (near + far) / 2, top - 0.24), (width / 2 - 0.3, far - near, 0.2), BARK, bevel=0)


def piles(mesh, stations):
    for _ in mesh.mirrored():
        for y in stations:
            mesh.cylinder((RAIL_X, y, -2), 0.17, 2.9, BARK)
            mesh.cylinder((RAIL_X, y, 0.55), 0.2, 0.16, ROPE)


def ropes(mesh, stations):
    for _ in mesh.mirrored():
        for near, far in zip(stations, stations[1:]):
            sag = [(RAIL_X, near + (far - near) * t, 0.64 - 0.2 * math.sin(math.pi * t))
                   for t in (0, 0.25, 0.5, 0.75, 1)]
            mesh.tube(sag, 0.05, ROPE, sides=4)


def footbridge(mesh, near_end):
    stations = (0, plan.GAP / 2, plan.GAP)
    with mesh.placed((*near_end, 0)):
        deck(mesh, plan.BRIDGE_WIDTH, -0.5, plan.GAP + 0.5, top=0.04)
        piles(mesh, stations)
        ropes(mesh, stations)


def arena(mesh, at, paving):
    """Rings of flagstones round a skull, flat enough to fight on."""
    with mesh.placed((*at, 0)):
        for inner, outer, count in ((plan.ARENA_RADIUS - 0.95, plan.ARENA_RADIUS - 0.1, 18), (1.9, 2.75, 12)):
            for _, _, turn in around(count, first=7):
                half = 180 / count - 1
                edge = arc(outer, turn - half, turn + half, 2) + arc(inner, turn + half, turn - half, 1)
                tone = mix(*paving, mesh.random.random())
                mesh.faces([(x, y, 0.02) for x, y in edge], [range(len(edge))], solid(tone))
        mesh.disc((0, 0, 0.02), 1.78, solid(paving[0]), sides=24)
        mesh.disc((0, 0.22, 0.03), 1.1, solid("FFFAF0"), sides=18, scale=(1, 0.9, 1))
        for x in (-0.42, 0, 0.42):
            mesh.box((x, -0.8, 0.025), (0.35, 0.7, 0.01), solid("FFFAF0"), bevel=0, flat=True)
        mesh.disc((0, -0.36, 0.04), 0.17, solid(paving[0]), sides=3, turn=(0, 0, 90))
        for _ in mesh.mirrored():
            mesh.disc((0.45, 0.1, 0.04), 0.32, solid(paving[0]))


def launch_pad(mesh):
    radius = plan.SAUCER_RADIUS
    with mesh.placed((*plan.SAUCER, 0)):
        rings = ((radius, "566090"), (radius - 0.2, "FFD84A"), (radius - 0.55, "C8D2EA"), (2.1, "19C8D8"),
                 (1.85, "E8F0FF"), (0.7, "19C8D8"), (0, None))
        mesh.lathe((0, 0, 0), [(radius + 0.08, 0), (radius, 0.05)], "566090", sides=32)
        for (outer, colour), (inner, _) in zip(rings, rings[1:]):
            mesh.lathe((0, 0, 0.05), [(outer, 0), (inner, 0)], solid(colour), sides=32)
        for x, y, turn in around(16, radius - 0.375):
            mesh.box((x, y, 0.055), (0.34, 0.55, 0.02), solid("4A3F66"), bevel=0, turn=(0, 0, turn))
        for x, y, turn in around(8, 2.55):
            mesh.disc((x, y, 0.07), 0.34, solid("FF8A1E"), sides=3, turn=(0, 0, turn + 180))
