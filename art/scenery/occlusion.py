"""Bakes ambient occlusion into a prop's vertex colours."""
import numpy as np

from common.space import unit

from .mesh import sphere_points

DIRECTIONS = sphere_points(96)
REACH = 2.2  # metres beyond which nothing darkens
GROUND_SHARE = .55  # the ground gives back some light
SHADE = np.array([.52, .45, .42])  # what is left of a colour in a closed corner


def bake(triangles):
    solid = ~triangles.cutout
    if not solid.any():
        return
    corners, normals = triangles.position[solid], triangles.normal[solid]
    # The corner of a flat face often lies inside its neighbour, so it is sampled a little way in.
    inward = corners.mean(1, keepdims=True) - corners
    inward = unit(inward) * np.minimum(np.linalg.norm(inward, axis=2, keepdims=True) * .6, .22)
    samples = (corners + inward * triangles.flat[solid, None, None] + normals * .035).reshape(-1, 3)
    closed = _closedness(samples, normals.reshape(-1, 3), corners)

    keys = np.hstack([corners.reshape(-1, 3), normals.reshape(-1, 3)]).round(3) + 0.
    _, vertex = np.unique(keys, axis=0, return_inverse=True)
    closed = (np.bincount(vertex, closed) / np.bincount(vertex))[vertex].reshape(-1, 3, 1)
    triangles.colour[solid] *= 1 - closed * (1 - SHADE)


def _closedness(samples, normals, corners):
    origin, edges = corners[:, 0], corners[:, 1:] - corners[:, :1]
    blocked, total = np.zeros(len(samples)), np.zeros(len(samples))
    for direction in DIRECTIONS:
        weight = normals @ direction
        facing = weight > 0
        points = samples[facing]
        frames = np.concatenate([edges, np.broadcast_to(-direction, (len(edges), 1, 3))], 1)
        usable = abs(np.linalg.det(frames)) > 1e-9
        inverse = np.linalg.inv(frames[usable])
        offset = np.einsum("tj,tjk->tk", origin[usable], inverse).astype(np.float32)
        u, v, distance = (points.astype(np.float32) @ inverse[:, :, k].T.astype(np.float32) - offset[:, k] for k in range(3))
        hit = (u >= 0) & (v >= 0) & (u + v <= 1) & (distance > 0)
        cover = np.clip(1.3 * (1 - np.where(hit, distance, REACH).min(1, initial=REACH) / REACH), 0, 1)
        if direction[1] < 0:
            cover = np.maximum(cover, GROUND_SHARE * np.clip(1 + points[:, 1] / direction[1] / REACH, 0, 1))
        blocked[facing] += weight[facing] * cover
        total[facing] += weight[facing]
    return blocked / total
