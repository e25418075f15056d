"""What a theme supplies: its colours and its props. Colour pairs are (dark, light)."""

from dataclasses import dataclass
from functools import partial
from typing import Callable


@dataclass(frozen=True)
class Prop:
    build: Callable  # Takes a mesh and models the prop at the origin, facing the camera.
    radius: float
    solid: bool  # Cannot be walked through, and casts a shadow.
    turn: float  # Degrees it may be turned either way.


def prop(build, radius, *arguments, solid=True, turn=180):
    return Prop(lambda mesh: build(mesh, *arguments), radius, solid, turn)


sprig = partial(prop, solid=False)


@dataclass(frozen=True)
class Theme:
    turf: tuple
    patch: str  # Blotches on the turf.
    shade: str  # The turf at the foot of a prop.
    lip: tuple  # Four colours from the rim to the underside.
    path: tuple  # The border, then the middle.
    paving: tuple  # Of the boss's arena.
    cliffs: tuple  # A pair for the upper course of blocks, and one for the lower.
    water: tuple  # Deep, then shallow.
    cover: dict  # A builder for each kind of cover.
    landmarks: tuple  # One to an island; tall.
    trees: tuple  # Tall.
    features: tuple  # Low and wide, out in the open.
    shrubs: tuple
    sprigs: tuple  # Small enough to walk over.
    grit: tuple  # Lies on the paths.
    skerries: tuple  # Large, far out in the water.
    flotsam: tuple
