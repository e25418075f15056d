"""A vertex-coloured triangle mesh, built up from simple shapes."""

import math
import random
from contextlib import contextmanager

import bmesh
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import tessellate_polygon

from .colour import VIOLET_SHADE, apply_paint
from .space import ORIGIN, transform, triple

GOLDEN_ANGLE = 2.39996


class Mesh:
    """Every shape takes its place, its dimensions and its paint, in that order."""

    def __init__(self, name, material="lit"):
        self.name = name
        self.material = material
        self.points, self.normals, self.colours, self.uvs, self.bones, self.triangles = [], [], [], [], [], []
        # What new shapes follow: a joint's name, {name: weight}, or a function of position giving that.
        self.bone = None
        self.random = random.Random(name)
        self._frame = Matrix()

    @contextmanager
    def placed(self, at=ORIGIN, turn=ORIGIN, scale=1):
        """Shapes added within are given in this frame. Frames nest."""
        outer = self._frame
        self._frame = outer @ transform(at, turn, scale)
        yield
        self._frame = outer

    def mirrored(self):
        """Runs a loop's body twice, the second time mirrored in x."""
        for side, sign in (("Left", 1), ("Right", -1)):
            with self.placed(scale=(sign, 1, 1)):
                yield side

    def faces(self, points, faces, paint, at=ORIGIN, turn=ORIGIN, scale=1, flat=False, uvs=None):
        """Adds convex faces, wound anticlockwise seen from outside. A list as paint gives each point its colour."""
        local = transform(at, turn, scale)
        points = [local @ Vector(point) for point in points]
        if isinstance(paint, list):
            colours = [apply_paint(colour, [point])[0] for colour, point in zip(paint, points)]
        else:
            colours = apply_paint(paint, points)
        points = [self._frame @ point for point in points]
        if (self._frame @ local).is_negative:
            faces = [face[::-1] for face in faces]
        for patch in [[face] for face in faces] if flat else [faces]:
            self._add_smooth_patch(patch, points, colours, uvs)

    def _add_smooth_patch(self, faces, points, colours, uvs):
        normals, triangles = {}, []
        for face in faces:
            area = Vector()
            for second, third in zip(face[1:], face[2:]):
                part = (points[second] - points[face[0]]).cross(points[third] - points[face[0]])
                if part.length > 1e-9:
                    area += part
                    triangles.append((face[0], second, third))
            for index in face:
                normals[index] = normals.get(index, Vector()) + area
        slots = {}
        for index in dict.fromkeys(index for triangle in triangles for index in triangle):
            slots[index] = len(self.points)
            self.points.append(points[index])
            self.normals.append(normals[index].normalized() if normals[index].length > 1e-10 else Vector((0, 0, 1)))
            self.colours.append(colours[index].copy())
            self.bones.append(self._weights_at(points[index]))
            if uvs:
                self.uvs.append(tuple(uvs[index]))
        self.triangles += [tuple(slots[index] for index in triangle) for triangle in triangles]

    def _weights_at(self, point):
        if callable(self.bone):
            return self.bone(point)
        return self.bone if isinstance(self.bone, dict) else {self.bone: 1}

    def _add_bmesh(self, shape, paint, **placement):
        shape.verts.index_update()
        faces = [[vertex.index for vertex in face.verts] for face in shape.faces]
        self.faces([vertex.co.copy() for vertex in shape.verts], faces, paint, **placement)
        shape.free()

    def box(self, at, size, paint, bevel=0.25, segments=1, turn=ORIGIN, taper=1, flat=False):
        """A box about its centre. The bevel is a share of the shortest side; the taper scales the top."""
        size = triple(size)
        shape = bmesh.new()
        bmesh.ops.create_cube(shape, size=1)
        for vertex in shape.verts:
            width = taper if vertex.co.z > 0 else 1
            vertex.co = vertex.co * size * Vector((width, width, 1))
        if bevel:
            bmesh.ops.bevel(shape, geom=shape.edges[:], offset=bevel * min(size), segments=segments, profile=0.5,
                            affect="EDGES")
        self._add_bmesh(shape, paint, at=at, turn=turn, flat=flat)

    def loft(self, rings, paint, closed=True, **placement):
        """A skin over rings of points, each anticlockwise seen from the next. A ring of one point is a tip."""
        sides = max(len(ring) for ring in rings)
        points, loops = [], []
        for ring in rings:
            loops.append([len(points) + side % len(ring) for side in range(sides)])
            points += ring
        faces = []
        for lower, upper in zip(loops, loops[1:]):
            for side in range(sides if closed else sides - 1):
                after = (side + 1) % sides
                faces.append(list(dict.fromkeys((lower[side], lower[after], upper[after], upper[side]))))
        self.faces(points, faces, paint, **placement)

    def lathe(self, at, profile, paint, sides=8, turn=ORIGIN, scale=1, flat=False, squareness=0):
        """Spins (radius, height) pairs, bottom first, about z. Squareness runs from a circle (0) to a square (1)."""
        outline = unit_ring(sides, squareness)
        rings = [[(x * radius, y * radius, z) for x, y in (outline if radius else outline[:1])] for radius,
                 z in profile]
        self.loft(rings, paint, at=at, turn=turn, scale=scale, flat=flat)

    def ball(self, at, radius, paint, sides=8, rings=4, turn=ORIGIN, flat=False, squareness=0):
        """A sphere, or an ellipsoid when given three radii."""
        angles = [math.pi * ring / rings for ring in range(1, rings)]
        profile = [(0, -1)] + [(math.sin(angle), -math.cos(angle)) for angle in angles] + [(0, 1)]
        self.lathe(at, profile, paint, sides, turn, radius, flat, squareness)

    def cylinder(self, at, radius, height, paint, sides=8, turn=ORIGIN, top_radius=None, bevel=0.22, flat=False):
        """Stands on `at`, with a bevelled top edge."""
        top = top_radius or radius
        edge = min(top, height) * bevel
        shoulder = [(top, height - edge), (top - edge, height)] if bevel else [(top, height)]
        self.lathe(at, [(0, 0), (radius, 0), *shoulder, (0, height)], paint, sides, turn, flat=flat)

    def cone(self, at, radius, height, paint, sides=6, turn=ORIGIN, scale=1, flat=False):
        self.lathe(at, [(0, 0), (radius, 0), (0, height)], paint, sides, turn, scale, flat)

    def disc(self, at, radius, paint, sides=12, turn=ORIGIN, scale=1):
        """One-sided, facing +z."""
        self.lathe(at, [(radius, 0), (0, 0)], paint, sides, turn, scale)

    def torus(self, at, radius, thickness, paint, sides=12, rings=5, turn=ORIGIN, scale=1, squareness=0):
        """A ring about z; the thickness is the radius of its tube."""
        outline = unit_ring(sides, squareness)
        section = [(radius + thickness * out, thickness * up) for out, up in unit_ring(rings)]
        points = [(x * reach, y * reach, z) for reach, z in section for x, y in outline]
        corners = ((0, 0), (0, 1), (1, 1), (1, 0))
        faces = [[(ring + up) % rings * sides + (side + along) % sides for up, along in corners]
                 for ring in range(rings) for side in range(sides)]
        self.faces(points, faces, paint, at, turn, scale)

    def icosphere(self, at, radius, paint, subdivisions=1, roughness=0.12, flat=True):
        """A faceted lump for rocks and foliage."""
        shape = bmesh.new()
        bmesh.ops.create_icosphere(shape, subdivisions=subdivisions, radius=1)
        spin = transform(turn=(0, 0, self.random.uniform(0, 360)))
        for vertex in shape.verts:
            vertex.co = spin @ vertex.co * (1 + self.random.uniform(-roughness, roughness))
        self._add_bmesh(shape, paint, at=at, scale=radius, flat=flat)

    def tube(self, path, radius, paint, sides=6, flat=False):
        """A capped tube through points, with one radius or a list of one for each point."""
        path = [Vector(point) for point in path]
        radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
        facing = (path[1] - path[0]).to_track_quat("Z", "Y")
        rings = []
        for index, (centre, reach) in enumerate(zip(path, radii)):
            heading = path[min(index + 1, len(path) - 1)] - path[max(index - 1, 0)]
            facing = (facing @ Vector((0, 0, 1))).rotation_difference(heading) @ facing
            ring = [centre + facing @ Vector((x, y, 0)) * reach for x, y in unit_ring(sides)]
            rings.append(ring if reach else [centre])
        self.loft([path[:1], *rings, path[-1:]], paint, flat=flat)

    def prism(self, at, outline, depth, paint, turn=ORIGIN, scale=1, flat=False):
        """An (x, z) outline, convex or not, given a thickness along y."""
        count = len(outline)
        front = [Vector((x, -depth / 2, z)) for x, z in outline]
        if sum(a.cross(b).y for a, b in zip(front, front[1:] + front[:1])) > 0:
            front.reverse()
        faces = [[(index + 1) % count, index, index + count, (index + 1) % count + count] for index in range(count)]
        for corners in tessellate_polygon([front]):
            corners = sorted(corners)
            faces += [corners, [index + count for index in reversed(corners)]]
        self.faces(front + [point + Vector((0, depth, 0)) for point in front], faces, paint, at, turn, scale, flat)

    def projected(self, places, lift):
        """The points just in front of what is already built, at (x, z) places and looking along +y."""
        tree = BVHTree.FromPolygons(self.points, self.triangles)
        ahead, to_local = (self._frame.to_3x3() @ Vector((0, 1, 0))).normalized(), self._frame.inverted()
        hits = [tree.ray_cast(self._frame @ Vector((x, -9, z)), ahead)[0] for x, z in places]
        if any(hit is None for hit in hits):
            raise ValueError(f"{self.name} has nothing under some of {places}")
        return [to_local @ (hit - ahead * lift) for hit in hits]

    def decal(self, outline, paint, lift=0.006):
        """Lays an (x, z) outline onto what is already built. Its middle must see all of its edge."""
        count = len(outline)
        points = self.projected([*outline, [sum(axis) / count for axis in zip(*outline)]], lift)
        fan = [(index, (index + 1) % count, count) for index in range(count)]
        backward = sum((points[a] - points[c]).cross(points[b] - points[c]).y for a, b, c in fan) > 0
        self.faces(points, [corners[::-1] for corners in fan] if backward else fan, paint)

    def merge(self, other, at=ORIGIN, turn=ORIGIN, scale=1):
        """Adds a copy of another mesh. While `bone` is set, the copy follows that joint."""
        frame = self._frame @ transform(at, turn, scale)
        normal_frame = frame.to_3x3().inverted().transposed()
        first, winding = len(self.points), -1 if frame.is_negative else 1
        self.points += [frame @ point for point in other.points]
        self.normals += [(normal_frame @ normal).normalized() for normal in other.normals]
        self.colours += [colour.copy() for colour in other.colours]
        self.uvs += other.uvs
        self.bones += [self._weights_at(point) for point in self.points[first:]] if self.bone else other.bones
        self.triangles += [tuple(first + index for index in triangle[::winding]) for triangle in other.triangles]
        return self

    def bake_occlusion(self, reach=0.3, strength=0.6, shade=VIOLET_SHADE, occluders=(), rays=16):
        """Tints vertices that have this mesh or other meshes within `reach` metres in front of them."""
        whole = Mesh("Occluders")
        for mesh in (self, *occluders):
            whole.merge(mesh)
        tree = BVHTree.FromPolygons(whole.points, whole.triangles)
        directions, tint = hemisphere(rays), Vector(shade).to_4d()
        for index, (point, normal) in enumerate(zip(self.points, self.normals)):
            facing, start = normal.to_track_quat("Z", "Y"), point + normal * 0.012
            distances = (tree.ray_cast(start, facing @ direction, reach)[3] for direction in directions)
            hidden = sum(1 - distance / reach for distance in distances if distance is not None) / rays
            self.colours[index] = self.colours[index].lerp(self.colours[index] * tint, min(strength * hidden, 1))
        return self


def unit_ring(sides, squareness=0):
    """Anticlockwise (x, y) points on a circle, or on a rounded square."""
    power = 1 - squareness
    angles = (math.tau * side / sides for side in range(sides))
    return [tuple(math.copysign(abs(round(c, 9)) ** power, c) for c in (math.cos(a), math.sin(a))) for a in angles]


def hemisphere(count):
    """Directions about +z, spread evenly by the light they bring."""
    shares = [(ray + 0.5) / count for ray in range(count)]
    return [Vector((math.sqrt(share) * math.cos(ray * GOLDEN_ANGLE), math.sqrt(share) * math.sin(ray * GOLDEN_ANGLE),
                    math.sqrt(1 - share))) for ray, share in enumerate(shares)]
