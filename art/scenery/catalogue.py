"""The list of props. A maker registers itself with `@prop` and is run once for each level of detail."""
import dataclasses
import functools
import typing
import zlib

from . import occlusion
from .mesh import Mesh

PROPS = {}


@dataclasses.dataclass
class Prop:
    name: str
    maker: typing.Callable
    ranges: tuple  # metres up to which each level of detail is drawn
    shadow: bool  # casts a shadow
    baked: bool  # gets ambient occlusion
    close: typing.Optional[typing.Callable]  # model -> (mesh, material) of a level nearer than the maker's first

    def build(self, level):
        """Gives the triangles and the colliders of one level."""
        mesh = Mesh(level, zlib.crc32(self.name.encode()))
        self.maker(mesh)
        triangles = mesh.triangles()
        if self.baked:
            occlusion.bake(triangles)
        return triangles, mesh.colliders


def prop(*ranges, shadow=True, baked=True, variants=None, close=None):
    """Registers a maker under its own name, or once for each name -> arguments entry of `variants`."""
    def register(maker):
        for name, arguments in (variants or {maker.__name__: {}}).items():
            PROPS[name] = Prop(name, functools.partial(maker, **arguments), ranges, shadow, baked, close)
        return maker
    return register
