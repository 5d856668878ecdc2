"""Run by Blender: thins a dense half horse to each level of detail and unwraps it.

    blender -b --factory-startup -P retopology.py -- DENSE.npz RESULT.npz
"""

import sys

import bmesh
import bpy
import numpy as np

HEAD_SWOLLEN = 2.0
HEAD_MAGNIFIED = 1.9  # its texels against the body's


def decimate(target, triangles):
    modifier = target.modifiers.new("thin", "DECIMATE")
    modifier.ratio, modifier.use_collapse_triangulate = triangles / len(target.data.polygons), True
    bpy.ops.object.modifier_apply(modifier=modifier.name)


def swell_head(target, undo=False):
    """A swollen head keeps more than its share of triangles when the mesh is thinned."""
    points = np.empty(3 * len(target.data.vertices))
    target.data.vertices.foreach_get("co", points)
    x, y, z = points.reshape(-1, 3).T
    ahead = np.linspace(-1, 2, 301)
    swelling = np.interp(ahead, (0.9, 1.3), (1, HEAD_SWOLLEN))
    stretched = np.cumsum(swelling) * 0.01
    new_z = np.interp(z, stretched, ahead) if undo else np.interp(z, ahead, stretched)
    scale = 1 / np.interp(new_z, ahead, swelling) if undo else np.interp(z, ahead, swelling)
    target.data.vertices.foreach_set("co", np.c_[x * scale, 1.85 + (y - 1.85) * scale, new_z].ravel())


def chart_of(face):
    x, y, z = face.calc_center_median()
    if z > 1.04 + 0.12 * (y - 1.7):
        return "head"
    if y > 0.80:
        return "trunk"
    return ("fore" if z > 0 else "hind") + (" outside" if x > (0.14 if z > 0 else 0.15) else " inside")


def unwrap(target):
    bpy.ops.object.mode_set(mode="EDIT")
    mesh = bmesh.from_edit_mesh(target.data)
    for edge in mesh.edges:
        edge.seam = len({chart_of(face) for face in edge.link_faces}) > 1
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.unwrap(method="ANGLE_BASED")
    bpy.ops.uv.select_all(action="SELECT")
    bpy.ops.uv.average_islands_scale()
    mesh = bmesh.from_edit_mesh(target.data)
    for face in mesh.faces:
        if chart_of(face) == "head":
            for loop in face.loops:
                loop[mesh.loops.layers.uv.active].uv *= HEAD_MAGNIFIED
    bpy.ops.uv.pack_islands(margin=0.02)
    bpy.ops.object.mode_set(mode="OBJECT")


def main(source, destination):
    dense = np.load(source)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    target = bpy.data.objects.new("horse", bpy.data.meshes.new("horse"))
    target.data.from_pydata(dense["points"].tolist(), [], dense["faces"].tolist())
    bpy.context.collection.objects.link(target)
    bpy.context.view_layer.objects.active = target
    target.select_set(True)

    result = {}
    for level, triangles in enumerate(dense["triangles"]):
        swell_head(target)
        decimate(target, triangles)
        swell_head(target, undo=True)
        if level == 0:
            unwrap(target)
            result["uvs"] = [corner.uv[:] for corner in target.data.uv_layers[0].data]
        result[f"points{level}"] = [target.data.vertices[loop.vertex_index].co[:] for loop in target.data.loops]
    np.savez(destination, **result)


main(*sys.argv[sys.argv.index("--") + 1:])
