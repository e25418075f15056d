"""The hero's five guns."""

from kit import Mesh, solid, transform
from mathutils import Vector

from .weapon import (FORWARD, GOLD, IRON, ORANGE, RED, STEEL, TEAL, WOOD, Weapon, band, barrel, grip, muzzle,
                     new_body)

# The game kicks the mortar half a unit down its mount's axis; the mount's scale makes that a hand's breadth.
MORTAR_MOUNT_SCALE = 0.4


def pistol():
    gun = new_body()
    grip(gun, WOOD)
    gun.box((0, -0.17, 0.19), (0.16, 0.54, 0.17), STEEL, segments=2)
    gun.box((0, -0.2, 0.09), (0.12, 0.4, 0.09), IRON)
    gun.box((0, -0.06, 0.185), (0.2, 0.2, 0.13), GOLD)
    gun.box((0, -0.37, 0.29), (0.04, 0.08, 0.06), ORANGE)
    gun.box((0, 0.09, 0.28), (0.06, 0.1, 0.08), IRON, turn=(30, 0, 0))
    gun.torus((0, -0.1, 0.04), 0.065, 0.018, IRON, 6, 3, (0, 90, 0))
    muzzle(gun, (0, -0.43, 0.19), 0.08, 0.12, ORANGE, 1.1)
    # It is fired at arm's length, to show past the hero's head, so the left hand waits by his chest.
    return Weapon(gun, (0, -0.58, 0.19), (0.6, 0.5, -0.16)).enlarged(1.25)


def shotgun():
    gun = new_body()
    grip(gun, WOOD)
    gun.box((0, 0.17, 0.1), (0.12, 0.3, 0.18), WOOD, turn=(-14, 0, 0))
    gun.box((0, -0.08, 0.16), (0.24, 0.3, 0.21), RED, segments=2)
    gun.box((0, -0.08, 0.16), (0.26, 0.13, 0.1), GOLD)
    gun.box((0, -0.36, 0.07), (0.23, 0.3, 0.13), WOOD)
    gun.box((0, -0.6, 0.19), (0.32, 0.06, 0.18), GOLD)
    for _ in gun.mirrored():
        barrel(gun, (0.07, -0.2, 0.19), [(0.072, 0), (0.072, 0.56)], STEEL)
        muzzle(gun, (0.08, -0.73, 0.19), 0.075, 0.14, ORANGE, 1.3)
    return Weapon(gun, (0, -0.9, 0.19), (0.12, -0.2, 0.02)).enlarged(1.25)


def barrel_cluster(mesh, trim):
    """Six barrels about the y axis."""
    for index in range(6):
        with mesh.placed(turn=(0, 60 * index, 0)):
            barrel(mesh, (0.105, 0, 0), [(0.044, 0), (0.044, 0.56)], STEEL if index % 2 else IRON, 5)
            muzzle(mesh, (0.105, -0.56, 0), 0.046, 0.05, STEEL, sides=5)
    band(mesh, (0, -0.16, 0), 0.17, 0.06, IRON, 10)
    band(mesh, (0, -0.44, 0), 0.18, 0.1, trim, 10)


def minigun():
    gun = new_body()
    grip(gun, IRON)
    barrel(gun, (0, 0.04, 0.1), [(0, 0), (0.13, 0), (0.19, 0.07), (0.2, 0.34), (0.16, 0.4), (0, 0.4)], GOLD, 10)
    band(gun, (0, -0.1, 0.1), 0.215, 0.09, IRON, 10)
    gun.cylinder((-0.12, -0.2, -0.13), 0.15, 0.24, RED, 10, (0, 90, 0))
    gun.tube([(0, -0.02, 0.24), (0, -0.07, 0.37), (0, -0.25, 0.37), (0, -0.3, 0.24)], 0.03, IRON, 5)
    barrels = Mesh("Barrel", "outlined")
    barrel_cluster(barrels, ORANGE)
    return Weapon(gun, (0, -1, 0.1), (0.22, -0.2, 0.06), [(barrels, {"at": (0, -0.35, 0.1)})]).enlarged(1.2)


def tesla_gun():
    gun = new_body()
    grip(gun, IRON)
    gun.ball((0, -0.08, 0.17), (0.16, 0.24, 0.16), ("4A2CB8", "9A6CFF"), 10, 6)
    gun.prism((0, -0.05, 0.28), [(-0.13, 0), (0.12, 0), (0.2, 0.17), (0.05, 0.14)], 0.05, GOLD, (0, 0, 90))
    barrel(gun, (0, -0.25, 0.17), [(0.06, 0), (0.04, 0.45)], ("A84A20", "FFA060"))
    for index, radius in enumerate((0.15, 0.125, 0.1)):
        gun.torus((0, -0.33 - 0.11 * index, 0.17), radius, 0.036, ("20C8F0", "B0FFFF"), 10, 4, FORWARD)
    gun.ball((0, -0.76, 0.17), 0.11, ("50E8FF", "FFFFFF"), 10, 5)
    for _ in gun.mirrored():
        gun.tube([(0.12, -0.18, 0.17), (0.24, -0.42, 0.17), (0.23, -0.7, 0.17), (0.13, -0.9, 0.17)],
                 [0.04, 0.04, 0.04, 0], GOLD, 5)
        gun.disc((0.162, -0.08, 0.17), 0.06, solid("8CFAFF"), 8, (0, 90, 0))
    return Weapon(gun, (0, -0.9, 0.17), (0.13, -0.19, 0.04)).enlarged(1.25)


def grenade_launcher():
    gun = new_body()
    grip(gun, WOOD)
    gun.box((0, 0.13, 0.13), (0.12, 0.28, 0.16), IRON)
    band(gun, (0, -0.03, 0.13), 0.19, 0.28, IRON, 10)
    for index in range(6):
        with gun.placed((0, -0.02, 0.13), (0, 60 * index + 30, 0)):
            barrel(gun, (0.15, 0, 0), [(0, 0), (0.068, 0.02), (0.068, 0.26), (0, 0.33)], GOLD, 6)
    tube = Mesh("Mortar", "outlined")
    with tube.placed(scale=1 / MORTAR_MOUNT_SCALE):
        tube.lathe((0, 0, 0), [(0, 0), (0.13, 0), (0.15, 0.4)], TEAL, 10)
        tube.cylinder((0, 0, 0.16), 0.16, 0.06, solid("FFF6E4"), 10)
        with tube.placed(turn=(-90, 0, 0)):
            muzzle(tube, (0, -0.36, 0), 0.17, 0.16, ORANGE, 1.2, 10)
    mount = {"at": (0, -0.28, 0.15), "turn": (78, 0, 0), "scale": MORTAR_MOUNT_SCALE}
    mouth = transform(mount["at"], mount["turn"]) @ Vector((0, 0, 0.56))
    return Weapon(gun, mouth[:], (0.17, -0.2, 0), [(tube, mount)]).enlarged(1.25)


GUNS = {"pistol": pistol, "shotgun": shotgun, "minigun": minigun, "tesla_gun": tesla_gun,
        "grenade_launcher": grenade_launcher}
