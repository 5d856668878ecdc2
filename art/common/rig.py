"""A skeleton whose joints are unturned at rest: posing it, skinning meshes to it and writing both out."""

from dataclasses import replace

import numpy as np

from .space import quaternions, unit

SIDES = (("l", 1), ("r", -1))
SHRUNK = 0.001  # the scale of a joint whose mesh is put away


def bone_frame(direction, hinge):
    """The turn that points a hanging bone along `direction`, with its X axis on `hinge`."""
    y = -unit(direction)
    z = unit(np.cross(hinge, y))
    return np.stack([np.cross(y, z), y, z], axis=1)


class Pose:
    """Each joint's `place` and `turn` in the model's space. Set joints parents first."""

    def __init__(self, skeleton):
        self.parent = {name: parent for name, (parent, _) in skeleton.items()}
        self.rest = {name: at for name, (_, at) in skeleton.items()}
        self.place, self.turn, self.scale = {}, {}, {}

    def carry(self, joint, point):
        """Where a point of the resting body is now, if it moves with `joint`."""
        return self.place[joint] + self.turn[joint] @ (point - self.rest[joint])

    def aim(self, joint, turn):
        """Turns a joint in the model's space."""
        self.place[joint] = self.carry(self.parent[joint], self.rest[joint])
        self.turn[joint] = turn

    def bend(self, joint, turn=np.eye(3)):
        """Turns a joint against its parent."""
        self.aim(joint, self.turn[self.parent[joint]] @ turn)

    def reach(self, upper, lower, end, target, pole, way):
        """Brings `end` to `target` with the middle joint toward `pole`; `way` is 1 for a knee, -1 for an elbow."""
        root = self.carry(self.parent[upper], self.rest[upper])
        first, second = self.rest[lower] - self.rest[upper], self.rest[end] - self.rest[lower]
        a, b = np.linalg.norm(first), np.linalg.norm(second)
        line = unit(target - root)
        span = np.clip(np.linalg.norm(target - root), abs(a - b) + 0.01, (a + b) * 0.9995)
        along = (a * a - b * b + span * span) / (2 * span)
        out = unit(pole - line * (line @ pole))
        middle = root + line * along + out * np.sqrt(a * a - along * along)
        hinge = np.cross(out * way, line)
        self.aim(upper, bone_frame(middle - root, hinge) @ bone_frame(first, (1, 0, 0)).T)
        self.aim(lower, bone_frame(root + line * span - middle, hinge) @ bone_frame(second, (1, 0, 0)).T)

    def skin(self, mesh):
        points, normals = np.zeros_like(mesh.points), np.zeros_like(mesh.normals)
        for joint, weight in zip(self.rest, mesh.weights.T):
            turn = self.turn[joint].T
            moved = (mesh.points - self.rest[joint]) @ turn * self.scale.get(joint, 1) + self.place[joint]
            points += weight[:, None] * moved
            normals += weight[:, None] * (mesh.normals @ turn)
        return replace(mesh, points=points, normals=normals)


class Rig:
    """A skeleton added to a model. The joints in `stowed` are shrunk until a clip shows them."""

    def __init__(self, model, skeleton, stowed=()):
        self.model, self.nodes, self.stowed = model, {}, stowed
        for name, (parent, at) in skeleton.items():
            self.nodes[name] = model.node(name, self.nodes.get(parent), at - (skeleton[parent][1] if parent else 0),
                                          scale=[SHRUNK] * 3 if name in stowed else None)
        self.skin = model.skin(self.nodes.values(), [at for _, at in skeleton.values()])

    def part(self, name, *primitives):
        self.model.node(name, mesh=self.model.mesh(name, *primitives), skin=self.skin)

    def clip(self, name, seconds, steps, pose_at):
        poses = [pose_at(phase) for phase in np.linspace(0, 1, steps + 1)]
        tracks = {}
        for joint, node in self.nodes.items():
            parent = poses[0].parent[joint]
            if parent is None:
                tracks[node, "translation"] = [pose.place[joint] for pose in poses]
            if joint in self.stowed:
                tracks[node, "scale"] = [[pose.scale[joint]] * 3 for pose in poses]
            tracks[node, "rotation"] = quaternions(np.array(
                [pose.turn[parent].T @ pose.turn[joint] if parent else pose.turn[joint] for pose in poses]))
        self.model.clip(name, seconds, tracks)
