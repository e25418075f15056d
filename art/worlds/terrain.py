"""Turf, paths, cliffs and water, laid into chunks that the game can cull one by one."""

import math
from collections import defaultdict

import numpy as np
from mathutils import Vector, noise

from kit import Mesh, mix, solid
from worlds import shapes

WATER_LEVEL = -1.7
CHUNK_LENGTH = 12
CHUNKS_FROM, CHUNK_COUNT = -12, 16  # The first and the last chunk also take the open water beyond them.
SEA = ((-60, -48), (60, 216))  # Fills a wide screen from anywhere the hero can stand.
CLIFF_FOOT = 0.55  # Metres from the coast to where the cliffs meet the water.
SURF = 0.6  # A ring of points this far out keeps the edge of the foam smooth.
FOAM_REACH = 2.0
SHALLOWS_REACH = 3.4
PATH_BORDER = 0.16
LIP = ((0, 0), (0.17, -0.06), (0.27, -0.22), (0.2, -0.44))  # (outward, up) from the coast.
OFF_PATH, BLOTCH = 2, 3  # Columns of a turf corner, after x and y.


class Chunks:
    def __init__(self):
        self.meshes = {}

    @staticmethod
    def index(y):
        return min(max(int((y - CHUNKS_FROM) // CHUNK_LENGTH), 0), CHUNK_COUNT - 1)

    def mesh(self, material, y):
        name = f"{'Props' if material == 'lit' else material.title()}{self.index(y):02}"
        if name not in self.meshes:
            self.meshes[name] = Mesh(name, material)
        return self.meshes[name]

    def add_sheet(self, material, polygons, height, paint):
        """Adds level polygons, welded; paint(points) gives the colours of an array of (x, y)."""
        by_chunk = defaultdict(list)
        for polygon in polygons:
            if len(polygon) > 2:
                by_chunk[self.index(polygon[0][1])].append([(round(x, 3), round(y, 3)) for x, y, *_ in polygon])
        for group in by_chunk.values():
            slots = {}
            faces = [[slots.setdefault(corner, len(slots)) for corner in polygon] for polygon in group]
            mesh = self.mesh(material, group[0][0][1])
            first = len(mesh.points)
            mesh.faces([(x, y, height) for x, y in slots], faces, [solid(c) for c in paint(np.array(list(slots)))])
            mesh.normals[first:] = [Vector((0, 0, 1))] * (len(mesh.points) - first)


def clouds(point, size):
    return noise.noise(Vector((point[0] / size, point[1] / size, size)))


def lay_turf(chunks, survey, theme, placements):
    inner = shapes.lattice((-12, -12), (12, 176), 0.75)
    points, triangles = shapes.triangulate(survey.coasts, inner[survey.offshore(inner) < -0.35],
                                           lambda centres: survey.offshore(centres) < 0)
    corners = np.column_stack((points, survey.off_path(points), [clouds(point, 3.4) for point in points]))
    cells = [list(corners[triangle]) for triangle in triangles]
    feet = np.array([(*each.at, each.prop.radius * each.scale) for each in placements if each.prop.solid])

    def turf(patchiness):
        def paint(points):
            from_feet = (np.linalg.norm(points[:, None] - feet[:, :2], axis=2) - feet[:, 2]).min(axis=1)
            tones = (mix(*theme.turf, shapes.smoothstep(-0.55, 0.55, clouds(point, 4.5))) for point in points)
            return [mix(mix(tone, theme.patch, patchiness), theme.shade, 0.7 * shapes.smoothstep(0.8, -0.5, distance))
                    for tone, distance in zip(tones, from_feet)]
        return paint

    def earth(points):
        return [mix(theme.path[1], theme.path[0], 0.55 * clouds(point, 1.9)) for point in points]

    def lay(polygons, column, low, high, paint):
        chunks.add_sheet("ground", [shapes.band(polygon, column, low, high) for polygon in polygons], 0, paint)

    lawn = [shapes.band(cell, OFF_PATH, PATH_BORDER, math.inf) for cell in cells]
    lay(lawn, BLOTCH, -math.inf, 0.17, turf(0))
    lay(lawn, BLOTCH, 0.17, math.inf, turf(0.4))
    lay(cells, OFF_PATH, 0, PATH_BORDER, lambda points: [theme.path[0]] * len(points))
    lay(cells, OFF_PATH, -math.inf, 0, earth)


def lay_coast(chunks, coast, theme):
    """The lip of turf, a dark wall that closes the cliff, and two courses of blocks."""
    outward = shapes.normals(coast)

    def section(index):
        at, out = coast[index % len(coast)], outward[index % len(coast)]
        drips = (0, 0, 0, 0.16 * (index % len(coast) % 3 == 0))
        lip = [(*(at + out * reach), height - drip) for (reach, height), drip in zip(LIP, drips)]
        return lip + [(*(at - out * 0.1), WATER_LEVEL)]

    colours = [solid(colour) for colour in (*theme.lip, theme.cliffs[1][0])]
    for start in range(0, len(coast), 8):
        sections = [section(index) for index in range(start, min(start + 8, len(coast)) + 1)]
        chunks.mesh("ground", coast[start][1]).loft(sections, colours * len(sections), closed=False)
    for paint, reach, top, spacing in zip(theme.cliffs, (0.3, CLIFF_FOOT), (-0.3, -0.95), (1.25, 1.5)):
        course = shapes.resample(coast, spacing)
        for at, out in zip(course, shapes.normals(course)):
            if out[1] < 0.8:  # The camera never sees the far side.
                add_block(chunks.mesh("ground", at[1]), at, out, reach, top, spacing, paint)


def add_block(mesh, at, out, reach, top, width, paint):
    """Only the side that shows: a chamfered face and the four sides behind it."""
    jitter = mesh.random.uniform
    half, height = width * jitter(0.47, 0.54), jitter(0.46, 0.56)
    front = -reach - jitter(-0.1, 0.18)
    rings = [[(x * (half - inset), y, z * (height - inset)) for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
             for y, inset in ((0.2, 0), (front + 0.17, 0), (front, 0.16))]
    tone = mix(*paint, jitter(0.6, 1))
    turn = (0, jitter(-5, 5), math.degrees(math.atan2(out[0], -out[1])) + jitter(-7, 7))
    with mesh.placed((*at, top - height + jitter(-0.08, 0.04)), turn):
        mesh.loft(rings[:2], (paint[0], tone))
        mesh.faces(rings[1] + rings[2], [(0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7), (4, 5, 6, 7)],
                   (paint[0], tone))


def lay_water(chunks, survey, theme, placements):
    """Vertex alpha is nearness to the shore, from which the renderer makes foam."""
    rocks = np.array([(*each.at, each.prop.radius * each.scale * 0.8) for each in placements
                      if each.afloat and each.prop.solid])

    def from_rocks(points):
        return (np.linalg.norm(points[:, None] - rocks[:, :2], axis=2) - rocks[:, 2]).min(axis=1)

    def from_shore(points):
        return np.minimum(survey.offshore(points) - CLIFF_FOOT, from_rocks(points) * 1.6)

    def paint(points):
        colours = []
        for point, distance in zip(points, from_shore(points)):
            colour = mix(*theme.water, shapes.smoothstep(SHALLOWS_REACH, 0, distance + 0.8 * clouds(point, 3)))
            colour.w = min(max(1 - distance / FOAM_REACH, 0), 1)
            colours.append(colour)
        return colours

    near = shapes.lattice((-24, -24), (24, 186), 1.15)
    distances = from_shore(near)
    far = np.array([(x, y) for x in range(SEA[0][0], SEA[1][0] + 1, 12) for y in range(SEA[0][1], SEA[1][1] + 1, 6)])
    edges = [shapes.offset(coast, reach)[::2] for coast in survey.coasts for reach in (-0.3, CLIFF_FOOT, CLIFF_FOOT + SURF)]
    rims = [shapes.ellipse((x, y), radius + reach, 10) for x, y, radius in rocks for reach in (0, SURF)]
    inner = np.vstack((near[(distances > SURF + 0.3) & (distances < SHALLOWS_REACH + 1.5)], far[from_shore(far) > 5], *rims))
    points, triangles = shapes.triangulate(edges, inner, lambda centres: survey.offshore(centres) > -0.25)
    chunks.add_sheet("water", points[triangles], WATER_LEVEL, paint)
