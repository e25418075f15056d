"""Writes a Model as binary glTF. The same model always gives the same bytes."""

import json
import struct

import numpy as np
from mathutils import Matrix

from .motion import Pose

FRAMES_PER_SECOND = 30
KEY_TOLERANCE = 0.002  # A key is dropped when its neighbours give it this closely.
TO_Y_UP = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, -1, 0, 0), (0, 0, 0, 1)))
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963


def y_up(vector):
    return (vector[0], vector[2], -vector[1])


def channels_of(at, turn, scale):
    turn = turn.normalized()
    return {"translation": y_up(at), "rotation": (*y_up(turn[1:]), turn.w),
            "scale": (scale.x, scale.z, scale.y)}


def needed_keys(values):
    """The indices of the samples that straight lines between the others would miss."""
    if np.abs(values - values[0]).max() < 1e-5:
        return [0, len(values) - 1]
    kept = [0]
    for end in range(2, len(values)):
        line = np.linspace(values[kept[-1]], values[end], end - kept[-1] + 1)
        if np.abs(line - values[kept[-1]:end + 1]).max() > KEY_TOLERANCE:
            kept.append(end - 1)
    return kept + [len(values) - 1]


class Writer:
    def __init__(self, model):
        self.model = model
        self.node_index = {name: index for index, name in enumerate(model.nodes)}
        self.document = {"asset": {"version": "2.0", "generator": "Skyhaul art kit"}, "scene": 0}
        self.binary = bytearray()
        self.stored = {}

    def encode(self):
        for node in self.model.nodes.values():
            self._write_node(node)
        self._append("scenes", {"nodes": self._children(None)})
        if any(node.skinned for node in self.model.nodes.values()):
            self._write_skin()
        for clip in self.model.clips.values():
            self._write_clip(clip)
        if self.binary:
            self._append("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        chunks = ((b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self.binary))
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
        return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body

    def _append(self, section, entry):
        self.document.setdefault(section, []).append(entry)
        return len(self.document[section]) - 1

    def _children(self, parent):
        return [self.node_index[node.name] for node in self.model.nodes.values() if node.parent == parent]

    def _accessor(self, values, kind="float32", target=None, bounds=False, **more):
        array = np.array(values, dtype=kind).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, kind, target, bounds)
        if key not in self.stored:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": array.nbytes}
            self.binary += array.tobytes() + bytes(-array.nbytes % 4)
            if target:
                view["target"] = target
            if bounds:
                more.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
            self.stored[key] = self._append("accessors", {
                "bufferView": self._append("bufferViews", view), "componentType": COMPONENT_TYPES[kind],
                "count": len(array), "type": ELEMENT_TYPES[array.shape[1]], **more})
        return self.stored[key]

    def _write_node(self, node):
        entry = {"name": node.name}
        neutral = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}
        for path, value in channels_of(*node.posed(Pose())).items():
            if not np.allclose(value, neutral[path], atol=1e-6):
                entry[path] = [round(component, 6) for component in value]
        if children := self._children(node.name):
            entry["children"] = children
        if node.mesh:
            entry["mesh"] = self._write_mesh(node.mesh, node.skinned)
        if node.skinned:
            entry["skin"] = 0
        self._append("nodes", entry)

    def _write_mesh(self, mesh, skinned):
        colours = np.rint(np.clip([colour[:] for colour in mesh.colours], 0, 1) * 65535)
        attributes = {
            "POSITION": self._accessor([y_up(point) for point in mesh.points], target=VERTICES, bounds=True),
            "NORMAL": self._accessor([y_up(normal) for normal in mesh.normals], target=VERTICES),
            "COLOR_0": self._accessor(colours, "uint16", VERTICES, normalized=True),
        }
        if mesh.uvs:
            attributes["TEXCOORD_0"] = self._accessor(mesh.uvs, target=VERTICES)
        if skinned:
            attributes.update(self._write_weights(mesh))
        indices = self._accessor(np.ravel(mesh.triangles), "uint16" if len(mesh.points) < 65535 else "uint32", INDICES)
        materials, material = self.document.setdefault("materials", []), {"name": mesh.material}
        if material not in materials:
            materials.append(material)
        primitive = {"attributes": attributes, "indices": indices, "material": materials.index(material)}
        return self._append("meshes", {"name": mesh.name, "primitives": [primitive]})

    def _write_weights(self, mesh):
        joints, weights = np.zeros((2, len(mesh.points), 4))
        for vertex, bones in enumerate(mesh.bones):
            for slot, name in enumerate(name for name in bones if bones[name] > 0):
                joints[vertex, slot], weights[vertex, slot] = self.model.joints.index(name), bones[name]
        return {"JOINTS_0": self._accessor(joints, "uint8", VERTICES),
                "WEIGHTS_0": self._accessor(weights / weights.sum(axis=1, keepdims=True), target=VERTICES)}

    def _write_skin(self):
        rest = self.model.matrices()
        binds = [np.array(TO_Y_UP @ rest[name].inverted() @ TO_Y_UP.transposed()).T for name in self.model.joints]
        self._append("skins", {"joints": [self.node_index[name] for name in self.model.joints],
                               "inverseBindMatrices": self._accessor(binds)})

    def _write_clip(self, clip):
        """Keys the channels that the clip takes away from rest, and the rotation of every node it names."""
        progress = np.linspace(0, 1, max(round(clip.seconds * FRAMES_PER_SECOND), 1) + 1)
        frames = [clip.pose_at(float(moment)) for moment in progress]
        channels, samplers = [], []
        for name in dict.fromkeys(name for frame in frames for name in frame):
            node = self.model.nodes[name]
            samples = [channels_of(*node.posed(frame.get(name, Pose()))) for frame in frames]
            for path, rest in channels_of(*node.posed(Pose())).items():
                values = np.array([sample[path] for sample in samples])
                if path == "rotation":
                    take_short_arcs(values)
                elif np.allclose(values, rest, atol=1e-5):
                    continue
                keys = needed_keys(values)
                channels.append({"sampler": len(samplers), "target": {"node": self.node_index[name], "path": path}})
                samplers.append({"input": self._accessor(progress[keys] * clip.seconds, bounds=True),
                                 "output": self._accessor(values[keys])})
        events = [{"name": name, "time": round(time, 4)} for name, time in clip.events]
        self._append("animations", {"name": clip.name, "channels": channels, "samplers": samplers,
                                    "extras": {"loop": int(clip.loop), "events": events}})


def take_short_arcs(rotations):
    for before, after in zip(rotations, rotations[1:]):
        if before @ after < 0:
            after *= -1
