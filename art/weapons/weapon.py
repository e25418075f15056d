"""What all weapons share. A weapon points along -y and has its origin where the right hand grips it."""

from dataclasses import dataclass, field

from kit import Mesh, Model
from mathutils import Vector

FORWARD = (90, 0, 0)  # Lays a lathe's axis along the barrel.

STEEL = ("7484A8", "E2ECFA")
IRON = ("3C3A5C", "6C7098")
GOLD = ("E8901C", "FFDE4A")
WOOD = ("8A4824", "D88A44")
ORANGE = ("E8561A", "FF9A2A")
TEAL = ("0E90B8", "30DCE8")
RED = ("B81C44", "FF4A58")
BORE = ("241830", "241830")


@dataclass
class Weapon:
    body: Mesh
    muzzle: tuple
    fore_grip: tuple = (0.13, 0, -0.03)  # Where the left hand goes.
    moving_parts: list = field(default_factory=list)  # (mesh, placement of its mount)

    def enlarged(self, factor):
        """A bigger copy that reads from afar. The fore grip only moves outward, so that short arms still reach it."""
        def grown(mesh):
            return Mesh(mesh.name, mesh.material).merge(mesh, scale=factor)

        parts = [(grown(mesh), {**mount, "at": Vector(mount["at"]) * factor}) for mesh, mount in self.moving_parts]
        x, y, z = self.fore_grip
        return Weapon(grown(self.body), Vector(self.muzzle) * factor, (x * factor, y, z), parts)

    def model(self):
        model = Model(self.body.bake_occlusion(0.1))
        for mesh, placement in self.moving_parts:
            model.add(mesh.bake_occlusion(0.1), model.empty(f"{mesh.name}Mount", **placement))
        model.empty("RightHandHolder")
        model.empty("LeftHandHolder", at=self.fore_grip)
        model.empty("ShootPoint", at=self.muzzle)
        return model


def new_body():
    return Mesh("Body", "outlined")


def barrel(mesh, at, profile, paint, sides=8):
    """A lathe that runs forward from `at`."""
    mesh.lathe(at, profile, paint, sides, FORWARD)


def band(mesh, at, radius, length, paint, sides=8):
    edge = min(length * 0.25, 0.02)
    barrel(mesh, at, [(0, 0), (radius - edge, 0), (radius, edge), (radius, length - edge), (radius - edge, length),
                      (0, length)], paint, sides)


def muzzle(mesh, at, radius, length, paint, flare=1, sides=8):
    """A ring with a dark bore."""
    mouth = radius * flare
    barrel(mesh, at, [(0, 0), (radius, 0), (mouth, length * 0.8), (mouth * 0.82, length), (0, length)], paint, sides)
    mesh.disc((at[0], at[1] - length - 0.004, at[2]), mouth * 0.6, BORE, sides, FORWARD)


def grip(mesh, paint):
    mesh.box((0, 0.02, 0), (0.1, 0.13, 0.28), paint, turn=(14, 0, 0))
