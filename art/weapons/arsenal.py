"""What enemies and hostages carry."""

from kit import solid

from .guns import barrel_cluster
from .projectiles import bomb
from .weapon import FORWARD, GOLD, IRON, RED, STEEL, TEAL, WOOD, Weapon, band, barrel, grip, muzzle, new_body

PINK = ("B81C78", "FF5AB0")
WHITE = ("B0BCE0", "FFFFFF")


def spiked_club():
    club = new_body()
    barrel(club, (0, 0.18, 0), [(0, 0), (0.06, 0.02), (0.055, 0.36), (0.17, 0.8), (0.16, 0.98), (0, 1.06)], WOOD)
    for index in range(8):
        with club.placed((0, -0.55 - 0.18 * (index % 2), 0), (0, 45 * index, 0)):
            club.cone((0, 0, 0.13), 0.06, 0.16, WHITE, 4)
    return Weapon(club, (0, -0.75, 0)).enlarged(1.15)


def revolver():
    gun = new_body()
    gun.box((0, 0, 0.06), (0.1, 0.16, 0.32), WOOD, turn=(14, 0, 0))
    band(gun, (0, -0.05, 0.17), 0.115, 0.2, GOLD, 6)
    barrel(gun, (0, -0.2, 0.19), [(0.06, 0), (0.06, 0.3)], STEEL, 6)
    muzzle(gun, (0, -0.48, 0.19), 0.075, 0.09, RED, sides=6)
    return Weapon(gun, (0, -0.6, 0.19)).enlarged(1.2)


def held_bomb():
    ball = new_body()
    ball.merge(bomb(), (0, -0.14, 0.1), scale=0.8)
    return Weapon(ball, (0, -0.14, 0.1))


def rifle():
    gun = new_body()
    gun.box((0, -0.1, 0.15), (0.15, 0.66, 0.18), IRON)
    gun.box((0, -0.4, 0.15), (0.19, 0.26, 0.2), PINK)
    gun.cylinder((-0.07, -0.17, -0.02), 0.14, 0.14, GOLD, 8, (0, 90, 0))
    barrel(gun, (0, -0.5, 0.17), [(0.05, 0), (0.05, 0.26)], STEEL, 6)
    muzzle(gun, (0, -0.74, 0.17), 0.075, 0.11, STEEL, sides=6)
    return Weapon(gun, (0, -0.88, 0.17), (0.1, -0.24, 0.03)).enlarged(1.2)


def blunderbuss():
    gun = new_body()
    gun.box((0, -0.1, 0.09), (0.16, 0.62, 0.18), WOOD)
    barrel(gun, (0, -0.02, 0.18), [(0, 0), (0.1, 0.03), (0.085, 0.42), (0.12, 0.6)], GOLD)
    muzzle(gun, (0, -0.6, 0.18), 0.115, 0.17, GOLD, 1.9)
    band(gun, (0, -0.3, 0.17), 0.115, 0.06, IRON)
    return Weapon(gun, (0, -0.8, 0.18), (0.14, -0.22, 0.03)).enlarged(1.15)


def sniper_rifle():
    gun = new_body()
    gun.box((0, -0.12, 0.13), (0.13, 0.72, 0.16), ("34307A", "6460C8"))
    barrel(gun, (0, -0.45, 0.15), [(0.05, 0), (0.04, 0.7)], STEEL, 6)
    muzzle(gun, (0, -1.1, 0.15), 0.07, 0.16, RED, sides=6)
    barrel(gun, (0, -0.1, 0.28), [(0, 0), (0.055, 0), (0.05, 0.18), (0.085, 0.32), (0, 0.32)], IRON, 6)
    gun.disc((0, -0.425, 0.28), 0.06, solid("FF4A58"), 6, FORWARD)
    return Weapon(gun, (0, -1.28, 0.15), (0.08, -0.24, 0.03))


def chain_gun():
    gun = new_body()
    gun.box((0, -0.14, 0.08), (0.34, 0.5, 0.34), RED, segments=2)
    gun.box((0, -0.14, 0.08), (0.37, 0.12, 0.37), GOLD)
    gun.cylinder((-0.14, -0.16, -0.16), 0.16, 0.28, IRON, 10, (0, 90, 0))
    with gun.placed((0, -0.36, 0.08)):
        barrel_cluster(gun, GOLD)
    return Weapon(gun, (0, -1, 0.08), (0.24, -0.16, 0.04)).enlarged(1.15)


def rocket_launcher():
    gun = new_body()
    grip(gun, IRON)
    gun.box((0, -0.22, 0.18), (0.44, 0.86, 0.42), ("D88A14", "FFD83A"), segments=2)
    for y in (-0.58, 0):
        gun.box((0, y, 0.18), (0.48, 0.12, 0.46), IRON)
    for x, z in ((-0.1, 0.1), (0.1, 0.1), (0, 0.28)):
        barrel(gun, (x, -0.62, z), [(0.095, 0), (0.095, 0.1)], WHITE)
        barrel(gun, (x, -0.72, z), [(0.1, 0), (0.075, 0.1), (0, 0.19)], RED)
    return Weapon(gun, (0, -0.92, 0.18), (0.26, -0.16, 0.02)).enlarged(1.15)


def ray_gun():
    gun = new_body()
    grip(gun, PINK)
    gun.ball((0, -0.08, 0.17), (0.11, 0.2, 0.11), WHITE, 8, 5)
    barrel(gun, (0, -0.24, 0.17), [(0.04, 0), (0.03, 0.2)], STEEL, 6)
    for y, radius in ((-0.28, 0.1), (-0.35, 0.075)):
        band(gun, (0, y, 0.17), radius, 0.04, TEAL)
    gun.ball((0, -0.46, 0.17), 0.055, PINK, 6, 4)
    return Weapon(gun, (0, -0.52, 0.17))
