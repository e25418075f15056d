"""A tree of named nodes with meshes, joints and clips."""

from dataclasses import dataclass
from typing import Callable, Optional

from mathutils import Matrix, Quaternion, Vector

from .mesh import Mesh
from .motion import Pose
from .space import ORIGIN, rotation, triple


@dataclass
class Node:
    name: str
    parent: Optional[str]
    at: Vector
    turn: Quaternion
    scale: Vector
    mesh: Optional[Mesh] = None
    skinned: bool = False

    def posed(self, pose):
        """Location, rotation and scale within the parent."""
        return self.at + pose.move, self.turn @ pose.turn, self.scale * pose.scale


@dataclass
class Clip:
    name: str
    seconds: float
    pose_at: Callable
    loop: bool
    events: list


class Model:
    def __init__(self, *meshes):
        self.nodes, self.joints, self.clips = {}, [], {}
        for mesh in meshes:
            self.add(mesh)

    def empty(self, name, parent=None, at=ORIGIN, turn=ORIGIN, scale=1):
        """Adds a socket or a pivot, placed within its parent, and returns its name."""
        if name in self.nodes:
            raise ValueError(f"two nodes are named {name}")
        if parent and parent not in self.nodes:
            raise ValueError(f"{name} comes before its parent {parent}")
        self.nodes[name] = Node(name, parent, Vector(at), rotation(turn), triple(scale))
        return name

    def add(self, mesh, parent=None, at=ORIGIN, turn=ORIGIN, scale=1):
        """Adds a rigid mesh, modelled about its pivot, as a node of the mesh's name."""
        self.nodes[self.empty(mesh.name, parent, at, turn, scale)].mesh = mesh
        return mesh.name

    def joint(self, name, parent=None, at=ORIGIN):
        """Adds a joint at a place in the model's space. At rest its axes are the model's."""
        self.joints.append(self.empty(name, parent, self.matrices()[parent].inverted() @ Vector(at)))
        return name

    def skin(self, mesh):
        """Adds a mesh, modelled in the model's space, whose vertices follow the joints."""
        self.nodes[self.add(mesh)].skinned = True

    def clip(self, name, seconds, pose_at, loop=False, events=()):
        """Adds a clip; events are (name, seconds) pairs."""
        self.clips[name] = Clip(name, seconds, pose_at, loop, list(events))

    def matrices(self, poses=None):
        """Every node's frame in the model's space."""
        frames = {None: Matrix()}
        for node in self.nodes.values():
            local = node.posed((poses or {}).get(node.name, Pose()))
            frames[node.name] = frames[node.parent] @ Matrix.LocRotScale(*local)
        return frames

    def frozen(self, clip=None, progress=0):
        """A still copy of this model at a moment of a clip, or at rest."""
        rest = self.matrices()
        frames = self.matrices(self.clips[clip].pose_at(progress)) if clip else rest
        skin = {name: frames[name] @ rest[name].inverted() for name in self.joints}
        still = Model()
        for node in self.nodes.values():
            if node.mesh:
                mesh = Mesh(node.name, node.mesh.material).merge(node.mesh)
                for index, weights in enumerate(mesh.bones):
                    frame = weighted(skin, weights) if node.skinned else frames[node.name]
                    mesh.points[index] = frame @ mesh.points[index]
                    mesh.normals[index] = (frame.to_3x3() @ mesh.normals[index]).normalized()
                still.add(mesh)
        return still

    def meshes(self):
        return [node.mesh for node in self.nodes.values() if node.mesh]


def weighted(frames, weights):
    first, *others = (frames[name] * weight for name, weight in weights.items())
    return sum(others, first)
