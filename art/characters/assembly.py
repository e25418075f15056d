"""Makes a figure of one skinned mesh."""

from kit import Mesh
from mathutils import Vector

from .skeleton import Figure


def dressed(dress, build, weapon=None):
    """A weapon given here becomes part of the body, in the right hand."""
    figure, mesh = Figure(build), Mesh("Body")
    dress(mesh, build)
    mesh.bake_occlusion(0.1, 0.4)
    if weapon:
        mesh.bone = "RightHand"
        mesh.merge(weapon.body, build.right_hand)
        figure.empty("ShootPoint", "RightHand", Vector(weapon.muzzle) * build.scale)
    figure.skin(Mesh("Body", "outlined").merge(mesh, scale=build.scale))
    return figure


def hand_over(figure, weapon, name, muzzle_name):
    """Puts a weapon in the right hand as a node of its own, which the game can hide."""
    scale = figure.build.scale
    figure.add(Mesh(name, "outlined").merge(weapon.body.bake_occlusion(0.1), scale=scale), "RightHand")
    figure.empty(muzzle_name, name, Vector(weapon.muzzle) * scale)
