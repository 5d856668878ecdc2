"""Writes binary glTF: nodes, meshes, materials, skins and clips."""

import io
import json
import struct
from pathlib import Path

import numpy as np

from .space import unit

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


class Model:
    """A model under construction. Every method that adds something returns its index."""

    def __init__(self):
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._binary = bytearray()
        self._accessors = {}

    def node(self, name, parent=None, translation=None, rotation=None, scale=None, mesh=None, skin=None):
        """`rotation` is a quaternion (x, y, z, w). A node with a skin should have no parent."""
        node = {"name": name}
        for key, value in (("translation", translation), ("rotation", rotation), ("scale", scale)):
            if value is not None:
                node[key] = [round(float(v), 7) for v in value]
        node.update({key: value for key, value in (("mesh", mesh), ("skin", skin)) if value is not None})
        index = self._add("nodes", node)
        if parent is None:
            self._json["scenes"][0]["nodes"].append(index)
        else:
            self._json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def material(self, name, colour=(1, 1, 1, 1), texture=None, roughness=0.9, alpha="OPAQUE", double_sided=False):
        """`colour` is linear. `texture` is a uri relative to the model's file, or a Pillow image to embed."""
        surface = {"baseColorFactor": [float(c) for c in (*colour, 1)[:4]], "metallicFactor": 0,
                   "roughnessFactor": roughness}
        if texture is not None:
            surface["baseColorTexture"] = {"index": self._texture(texture)}
        return self._add("materials", {"name": name, "pbrMetallicRoughness": surface, "alphaMode": alpha,
                                       "doubleSided": double_sided})

    def mesh(self, name, *primitives):
        """Each primitive is a pair (Mesh, material)."""
        return self._add("meshes", {"name": name, "primitives": [self._primitive(*pair) for pair in primitives]})

    def skin(self, joints, bind_poses):
        """`bind_poses` has each joint's place in the model at rest: a point, or a 4x4 matrix."""
        matrices = np.asarray(bind_poses, dtype=float)
        if matrices.ndim == 2:
            points, matrices = matrices, np.tile(np.eye(4), (len(joints), 1, 1))
            matrices[:, :3, 3] = points
        inverse = np.linalg.inv(matrices).transpose(0, 2, 1).reshape(-1, 16)
        return self._add("skins", {"joints": list(joints), "inverseBindMatrices": self._accessor(inverse)})

    def clip(self, name, seconds, tracks):
        """`tracks` maps (node, "translation" | "rotation" | "scale") to evenly spaced keys from 0 to `seconds`."""
        samplers, channels = [], []
        for (node, path), keys in tracks.items():
            keys = np.asarray(keys, dtype=float)
            if np.abs(keys - keys[0]).max() < 1e-6:
                keys = keys[[0, 0]]
            times = np.linspace(0, seconds, len(keys))
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": self._accessor(times, bounds=True), "output": self._accessor(keys)})
        return self._add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, path):
        text = json.dumps({**self._json, "buffers": [{"byteLength": len(self._binary)}]}, separators=(",", ":"))
        text = (text + " " * (-len(text) % 4)).encode()
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 28 + len(text) + len(self._binary))
                               + struct.pack("<I4s", len(text), b"JSON") + text
                               + struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary)

    def _add(self, kind, item):
        self._json.setdefault(kind, []).append(item)
        return len(self._json[kind]) - 1

    def _view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + bytes(-len(data) % 4)
        return self._add("bufferViews", {**view, "target": target} if target else view)

    def _accessor(self, values, kind="float32", target=None, bounds=False):
        values = np.ascontiguousarray(values, dtype=kind).reshape(len(values), -1)
        key = (values.tobytes(), values.shape, kind, target, bounds)
        if key not in self._accessors:
            accessor = {"bufferView": self._view(key[0], target), "componentType": COMPONENT_TYPES[kind],
                        "count": len(values), "type": SHAPES[values.shape[1]]}
            if bounds:
                accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            self._accessors[key] = self._add("accessors", accessor)
        return self._accessors[key]

    def _texture(self, source):
        if isinstance(source, str):
            image = {"uri": source}
        else:
            encoded = io.BytesIO()
            source.save(encoded, "PNG", optimize=True)
            image = {"bufferView": self._view(encoded.getvalue()), "mimeType": "image/png"}
        return self._add("textures", {"source": self._add("images", image)})

    def _primitive(self, mesh, material):
        attributes = {"POSITION": self._accessor(mesh.points, target=VERTEX_BUFFER, bounds=True),
                      "NORMAL": self._accessor(unit(mesh.normals), target=VERTEX_BUFFER)}
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self._accessor(mesh.uvs, target=VERTEX_BUFFER)
        if mesh.colours is not None:
            attributes["COLOR_0"] = self._accessor(np.clip(mesh.colours, 0, 1), target=VERTEX_BUFFER)
        if mesh.weights is not None:
            joints, weights = strongest_weights(mesh.weights)
            attributes["JOINTS_0"] = self._accessor(joints, "uint8", VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor(weights, target=VERTEX_BUFFER)
        index_kind = "uint16" if len(mesh.points) < 65535 else "uint32"
        return {"attributes": attributes, "material": material,
                "indices": self._accessor(mesh.faces.ravel(), index_kind, INDEX_BUFFER)}


def at_level(name, level):
    """The name of the node that the game takes for a level of detail of the node `name`."""
    return f"{name}_LOD{level}" if level else name


def strongest_weights(dense):
    """The four greatest weights of every row, made to sum to 1, and the joints they belong to."""
    dense = np.pad(dense, ((0, 0), (0, 4)))
    joints = np.argsort(-dense, axis=1, kind="stable")[:, :4]
    weights = np.take_along_axis(dense, joints, axis=1)
    weights[weights < 1e-3] = 0
    return np.where(weights > 0, joints, 0), weights / weights.sum(axis=1, keepdims=True)
