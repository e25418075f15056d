"""Plane geometry: closed outlines as arrays of points, distances to them, and triangulation."""
import math

import numpy as np
from mathutils import Vector, geometry


def smoothstep(low, high, value):
    t = min(1.0, max(0.0, (value - low) / (high - low)))
    return t * t * (3 - 2 * t)


def ellipse(centre, radii, sides):
    turns = np.arange(sides) * math.tau / sides
    return np.array(centre) + np.column_stack((np.cos(turns), np.sin(turns))) * radii


def rectangle(centre, size, angle=0):
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    corners = np.array([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]) * size
    return np.array(centre) + corners @ np.array([(cos, sin), (-sin, cos)])


def shadow(centre, radius, reach):
    """The lower half of an octagon, under the ground that a tall thing on it hides up the screen, reach from its
    centre."""
    turns = (np.arange(4) + 4.5) * math.tau / 8
    hidden = [(radius, 0), (radius, reach - 0.6 * radius), (0.4 * radius, reach), (-0.4 * radius, reach),
              (-radius, reach - 0.6 * radius), (-radius, 0)]
    return np.array(centre) + np.concatenate((np.column_stack((np.cos(turns), np.sin(turns))) * radius, hidden))


def resample(points, spacing, closed=True):
    """Evenly spaced points along an outline or a line."""
    points = np.array([*points, points[0]] if closed else points, dtype=float)
    run = np.concatenate(([0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))))
    stops = np.linspace(0, run[-1], max(3, round(run[-1] / spacing)), endpoint=not closed)
    return np.column_stack([np.interp(stops, run, points[:, axis]) for axis in (0, 1)])


def relax(points, passes, closed=True):
    """Rounds the corners; straight runs and the ends of a line stay where they are."""
    moving = slice(None) if closed else slice(1, -1)
    points = points.copy()
    for _ in range(passes):
        points[moving] = (points / 2 + (np.roll(points, 1, axis=0) + np.roll(points, -1, axis=0)) / 4)[moving]
    return points


def normals(outline):
    """Unit vectors to the right of the way round: outward for a counter-clockwise outline."""
    along = np.roll(outline, -1, axis=0) - np.roll(outline, 1, axis=0)
    return np.column_stack((along[:, 1], -along[:, 0])) / np.linalg.norm(along, axis=1)[:, None]


def offset(outline, distance):
    return outline + normals(outline) * distance


def distance_to_line(points, line):
    starts, spans = line[:-1], np.diff(line, axis=0)
    reach = np.asarray(points, dtype=float)[:, None] - starts
    along = np.clip((reach * spans).sum(axis=2) / (spans * spans).sum(axis=1), 0, 1)
    return np.linalg.norm(reach - along[..., None] * spans, axis=2).min(axis=1)


def contains(points, outline):
    x, y = np.asarray(points, dtype=float).T[..., None]
    (x0, y0), (x1, y1) = outline.T, np.roll(outline, -1, axis=0).T
    straddles = (y0 > y) != (y1 > y)
    left_of = ((x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) > 0) == (y1 > y0)
    return (straddles & left_of).sum(axis=1) % 2 == 1


def signed_distance(points, outline):
    """Negative inside the outline."""
    distance = distance_to_line(points, np.vstack((outline, outline[:1])))
    return np.where(contains(points, outline), -distance, distance)


def distance_to_any(points, outlines):
    return np.min([signed_distance(points, outline) for outline in outlines], axis=0)


def lattice(low, high, spacing):
    """Points of a triangular lattice that fills a box."""
    rows = enumerate(np.arange(low[1], high[1], spacing * 0.866))
    return np.array([(x, y) for row, y in rows for x in np.arange(low[0] + row % 2 * spacing / 2, high[0], spacing)])


def triangulate(outlines, inner_points, keep):
    """Points and triangles that respect the outlines, which may cross; keep(centres) chooses the triangles."""
    points, edges = [], []
    for outline in outlines:
        edges += [(len(points) + i, len(points) + (i + 1) % len(outline)) for i in range(len(outline))]
        points += list(outline)
    points = [Vector(point) for point in (*points, *inner_points)]
    points, _, triangles, *_ = geometry.delaunay_2d_cdt(points, edges, [], 0, 1e-3)
    points, triangles = np.array(points), np.array(triangles)
    return points, triangles[keep(points[triangles].mean(axis=1))]


def band(corners, column, low, high):
    """The part of a convex polygon where one column of its corners, (x, y, values...), lies between low and high."""
    for level, side in ((low, 1), (high, -1)):
        kept = []
        for here, there in zip(corners, corners[1:] + corners[:1]):
            inside = (here[column] - level) * side >= 0
            if inside:
                kept.append(here)
            if inside != ((there[column] - level) * side >= 0):
                kept.append(here + (there - here) * (level - here[column]) / (there[column] - here[column]))
        corners = kept
    return corners


def around(count, radius=1.0, first=0):
    """(x, y, degrees) of points spread evenly round the origin."""
    turns = (first + 360 * index / count for index in range(count))
    return [(radius * math.cos(math.radians(turn)), radius * math.sin(math.radians(turn)), turn) for turn in turns]
