"""Which joints move which part of the horse. Hair and tack use the same rule, so they stay on it."""

import numpy as np
from scipy import sparse

from common.space import smoothstep

from . import anatomy
from .skeleton import INDEX, NAMES, SIDES


def rigid(joint):
    return np.eye(len(NAMES))[INDEX[joint]]


def chain(value, first, *links):
    """Weights that pass from joint to joint: each link is (joint, value where it begins, value where it has all)."""
    weights = np.tile(rigid(first), (len(value), 1))
    for joint, start, end in links:
        weights = mix(weights, rigid(joint), smoothstep(start, end, value))
    return weights


def mix(weights, other, share):
    return weights + (other - weights) * share[:, None]


def spine_weights(points):
    p = anatomy.folded(points)
    weights = chain(p[:, 2], "hips", ("spine1", -0.50, -0.22), ("spine2", -0.30, -0.05), ("spine3", 0.25, 0.55))
    up_neck = (p[:, 1] + p[:, 2]) / np.sqrt(2)
    neck = chain(up_neck, "neck", ("neck1", 1.62, 1.94), ("neck2", 1.92, 2.16))
    weights = mix(weights, neck, smoothstep(1.36, 1.74, up_neck))

    h = anatomy.in_head(p)
    below_mouth = smoothstep(0.004, -0.004, h[:, 1] - np.interp(h[:, 2], *zip(*anatomy.MOUTH)))
    lips = smoothstep(0.44, 0.53, h[:, 2])
    jaw = lips * below_mouth + (1 - lips) * smoothstep(-0.08, -0.14, h[:, 1]) * smoothstep(0.22, 0.4, h[:, 2])
    head = mix(np.tile(rigid("head"), (len(p), 1)), rigid("jaw"), jaw)
    return mix(weights, head, smoothstep(0.07, -0.05, anatomy.head(p) - anatomy.neck(p)) * (p[:, 2] > 0.9))


def body_weights(points):
    p, weights = anatomy.folded(points), spine_weights(points)
    y, z = p[:, 1], p[:, 2]
    trunk = np.minimum(anatomy.trunk(p), anatomy.neck(p))
    fore = smoothstep(0.07, -0.07, anatomy.foreleg(p) - trunk) * smoothstep(1.62, 1.3, y)
    hind = smoothstep(0.07, -0.07, anatomy.hind_leg(p) - trunk) * smoothstep(1.55, 1.08, y)
    for side, sign in SIDES:
        on_side = smoothstep(0, 0.08, points[:, 0] * sign)
        weights = mix(weights, chain(y - 0.25 * np.maximum(0.5 - z, 0), f"scapula.{side}", (f"arm.{side}", 1.32, 1.10),
                                     (f"forearm.{side}", 1.04, 0.86), (f"fore_cannon.{side}", 0.53, 0.45),
                                     (f"fore_pastern.{side}", 0.195, 0.135), (f"fore_hoof.{side}", 0.11, 0.08)),
                      fore * on_side)
        # The stifle's crease slants down to the back of the leg, and the hock's up to its point.
        slanted = y - 0.38 * (z + 0.40) * smoothstep(0.7, 0.9, y) + 0.6 * (z + 0.735) * smoothstep(0.78, 0.66,
                                                                                                   y) * (y > 0.35)
        weights = mix(weights, chain(slanted, f"thigh.{side}", (f"gaskin.{side}", 1.14, 0.90),
                                     (f"hind_cannon.{side}", 0.63, 0.53), (f"hind_pastern.{side}", 0.205, 0.145),
                                     (f"hind_hoof.{side}", 0.11, 0.08)), hind * on_side)
    return weights


def relaxed(mesh, weights, rounds):
    """Evens the weights of the trunk out between neighbours, so that the skin stretches instead of creasing."""
    places, first, place = np.unique(np.round(mesh.points, 5) + 0.0, axis=0, return_index=True, return_inverse=True)
    faces = place[mesh.faces]
    edges = sparse.coo_matrix((np.ones(faces.size), (faces.ravel(), np.roll(faces, 1, axis=1).ravel())),
                              shape=(len(places),) * 2).tocsr()
    edges = edges + edges.T
    share = 0.5 * smoothstep(0.72, 0.9, places[:, 1]) * smoothstep(1.15, 1.0, places[:, 2])
    weights = weights[first]
    for _ in range(rounds):
        weights = mix(weights, edges @ weights / np.asarray(edges.sum(axis=1)), share)
    return weights[place]
