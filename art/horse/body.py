"""The body's meshes: the sculpted skin, with ears, eyes and lids set into it. Both sides share their texels."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import sparse
from scipy.spatial import cKDTree

from common.mesh import Mesh, join, sheet
from common.space import keyed, lerp, rotation, smoothstep, unit

from . import skin
from .skeleton import EYE, EYE_TURN, REST

SKIN_TRIANGLES = (3710, 1400, 390)
SKIN_ROWS = 0.89  # the share of the texture's height that the skin takes
# left, top, width, height in the texture
PATCHES = {"ear": (0.01, 0.90, 0.14, 0.09), "inner ear": (0.17, 0.90, 0.14, 0.09), "eye": (0.33, 0.90, 0.09, 0.09),
           "upper lid": (0.44, 0.90, 0.09, 0.09), "lower lid": (0.55, 0.90, 0.09, 0.09)}
EYE_RADIUS = 0.031
EAR_LENGTH = 0.168
EAR_TURN = rotation(roll=-13) @ rotation(14) @ rotation(yaw=32)


def left_skins(volume):
    """The left half of the skin at each level of detail."""
    dense = volume.left_surface()
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "dense.npz", Path(folder) / "thin.npz"
        np.savez(source, points=dense.points, faces=dense.faces, triangles=np.array(SKIN_TRIANGLES) // 2)
        # On one thread, since with more Blender thins it differently each time.
        subprocess.run(["blender", "-b", "--factory-startup", "-t", "1", "--python-exit-code", "1", "-P",
                        Path(__file__).with_name("retopology.py"), "--", source, result], check=True,
                       stdout=subprocess.DEVNULL)
        thin = dict(np.load(result))
    skins = []
    for level in range(len(SKIN_TRIANGLES)):
        points = thin[f"points{level}"]
        points[points[:, 0] < (0.002, 0.004, 0.008)[level], 0] = 0
        uvs = _borrowed_uvs(skins[0], points) if skins else thin["uvs"] * (1, SKIN_ROWS)
        corners, faces = np.unique(np.c_[points, uvs].round(6), axis=0, return_inverse=True)
        points = corners[:, :3]
        fine = smoothstep(1.1, 1.25, points[:, 2:]) + smoothstep(0.75, 0.6, points[:, 1:2])
        normals = lerp(volume.normals(points, 0.012), volume.normals(points, 0.005), fine * (level == 0))
        skins.append(Mesh(points, faces, unit(normals), corners[:, 3:]))
    return skins


def _borrowed_uvs(finest, corners):
    """UVs for a coarser skin's corners, three to a triangle, such that no triangle spans two islands of the texture."""
    faces = finest.faces
    edges = sparse.coo_matrix((np.ones(faces.size), (faces.ravel(), np.roll(faces, 1, axis=1).ravel())))
    islands = sparse.csgraph.connected_components(edges, directed=False)[1]
    shares = np.array([(i, j, 6 - i - j) for i in range(7) for j in range(7 - i)]) / 6
    places, uvs = ((shares @ values[faces]).reshape(-1, values.shape[1]) for values in (finest.points, finest.uvs))
    island_of_place = np.repeat(islands[faces[:, 0]], len(shares))

    misses, choices = [], []
    for island in np.unique(islands):
        distances, nearest = cKDTree(places[island_of_place == island]).query(corners)
        misses.append(np.repeat(distances.reshape(-1, 3).sum(axis=1), 3))
        choices.append(uvs[island_of_place == island][nearest])
    return np.array(choices)[np.argmin(misses, axis=0), np.arange(len(corners))]


def _in_patch(mesh, name):
    left, top, width, height = PATCHES[name]
    return mesh.having(uvs=mesh.uvs * (width, height) + (left, top))


def ear_grid(rows, columns, depth=1.0, swell=0.0):
    """A leaf rolled into a tube at its base; rows run up to the tip. `depth` below 1 gives its lining."""
    t = np.linspace(0, 1, rows)[:, None] ** 0.85
    radius = keyed(t, (0, 0.022), (0.2, 0.031), (0.48, 0.039), (0.78, 0.028), (0.93, 0.012), (1, 0.0)) + swell
    wrap = np.radians(keyed(t, (0, 180), (0.2, 164), (0.48, 112), (1, 80)))
    angle = wrap * np.linspace(-1, 1, columns)
    x, z = radius * np.sin(angle), -radius * lerp(np.cos(wrap), np.cos(angle), depth)
    x = x * lerp(depth, 1, np.abs(np.linspace(-1, 1, columns)) ** 4) - 0.012 * t ** 3
    grid = np.stack([x, np.broadcast_to((EAR_LENGTH + 0.02 + swell) * t - 0.02, x.shape),
                     z - 0.006 * np.sin(np.pi * t)], axis=2)
    grid = grid @ EAR_TURN.T + REST["ear.L"]
    grid[0] += (-0.018, -0.02, 0)  # buries the root in the slope of the skull
    return grid


def _eye_shell(radius, lowest, highest, rows, columns, lashes=0.0):
    """Part of a ball between two hinged edges, given as degrees above the line of sight. Lashes flare the lower."""
    lift, corner = np.meshgrid(np.radians(np.linspace(highest, lowest, rows)),
                               np.radians(np.linspace(90, -90, columns)),
                               indexing="ij")
    ball = np.stack([np.cos(corner) * np.cos(lift), np.cos(corner) * np.sin(lift), 1.22 * np.sin(corner)], axis=2)
    ball[-1, :, :2] *= 1 + lashes / radius
    shell = sheet(EYE + radius * ball @ EYE_TURN.T).flipped()
    return shell.having(normals=unit(shell.points - EYE))


def left_features(level):
    """Ear, eye and lids by name, with the joint that moves each."""
    rows, columns = ((6, 7), (4, 4), (3, 3))[level]
    parts = {"ear": (sheet(ear_grid(rows, columns)).flipped(), "ear"),
             "inner ear": (sheet(ear_grid(rows, max(3, columns - 2), 0.72)), "ear")}
    if level < 2:
        parts["eye"] = (_eye_shell(EYE_RADIUS, -50, 50, (5, 3)[level], (7, 5)[level]), None)
    if level == 0:
        parts["upper lid"] = (_eye_shell(EYE_RADIUS + 0.002, 27, 115, 4, 7, lashes=0.004), "eyelid")
        parts["lower lid"] = (_eye_shell(EYE_RADIUS + 0.0015, -80, -34, 2, 7), None)
    return {name: (_in_patch(mesh, name), joint) for name, (mesh, joint) in parts.items()}


def on_both_sides(mesh, joint=None):
    """A left part of the head and its mirror image, moved by a paired joint or else by the head."""
    def weighted(part, side):
        weights = np.tile(skin.rigid(f"{joint}.{side}" if joint else "head"), (len(part.points), 1))
        if joint == "ear":
            rooted = smoothstep(0.02, -0.015, (mesh.points - REST["ear.L"]) @ EAR_TURN[:, 1])
            weights = skin.mix(weights, skin.rigid("head"), rooted)
        return part.having(weights=weights)

    return join([weighted(mesh, "L"), weighted(mesh.mirrored(), "R")])


def whole_skin(left, level):
    whole = join([left, left.mirrored()])
    return whole.having(weights=skin.relaxed(whole, skin.body_weights(whole.points), (5, 2, 0)[level]))


def whole_body(whole, level):
    return join([whole, *(on_both_sides(mesh, joint) for mesh, joint in left_features(level).values())])
