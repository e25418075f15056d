"""Weapons to swing. Their striking edge faces down."""

from .weapon import GOLD, IRON, ORANGE, RED, STEEL, TEAL, WOOD, Weapon, band, barrel, new_body

ALONG = (0, 0, -90)  # Turns a prism so that its outline reads (forward, up).


def haft(mesh, length, paint, wrap):
    barrel(mesh, (0, 0.16, 0), [(0.045, 0), (0.05, length + 0.16), (0, length + 0.18)], paint, 6)
    band(mesh, (0, 0.14, 0), 0.058, 0.32, wrap, 6)
    mesh.ball((0, 0.19, 0), 0.075, GOLD, 6, 4)


def bat():
    club = new_body()
    barrel(club, (0, 0.2, 0), [(0, 0), (0.08, 0.02), (0.05, 0.07), (0.055, 0.4), (0.125, 0.85), (0.14, 1.12),
                               (0.1, 1.21), (0, 1.23)], ("C07838", "FFCE84"), 10)
    band(club, (0, 0.13, 0), 0.064, 0.32, TEAL)
    band(club, (0, -0.68, 0), 0.14, 0.06, RED, 10)
    band(club, (0, -0.79, 0), 0.146, 0.06, RED, 10)
    return Weapon(club, (0, -0.9, 0))


def sword():
    blade = new_body()
    haft(blade, 0.2, WOOD, ORANGE)
    blade.lathe((0, -0.2, 0), [(0.11, 0), (0.16, 0.72), (0.15, 0.76), (0, 1.02)], ("6CA8E0", "FFFFFF"), 4, (90, 0, 0),
                (0.36, 1, 1))
    blade.box((0, -0.52, 0), (0.115, 0.55, 0.045), TEAL)
    blade.tube([(0, -0.29, -0.25), (0, -0.2, -0.14), (0, -0.18, 0), (0, -0.2, 0.14), (0, -0.29, 0.25)],
               [0.025, 0.06, 0.075, 0.06, 0.025], GOLD)
    blade.ball((0, -0.2, 0), (0.1, 0.06, 0.06), RED, 6, 4)
    return Weapon(blade, (0, -1.05, 0))


def axe():
    head = new_body()
    haft(head, 1, WOOD, IRON)
    for flip in (0, 180):
        with head.placed((0, -0.78, 0), (0, flip, 0)):
            head.prism((0, 0, 0), [(-0.09, 0), (0.09, 0), (0.12, 0.16), (0.22, 0.26), (0, 0.32), (-0.22, 0.26),
                                   (-0.12, 0.16)], 0.09, RED, ALONG)
            head.prism((0, 0, 0), [(0.28, 0.22), (0.19, 0.37), (0, 0.43), (-0.19, 0.37), (-0.28, 0.22), (0, 0.27)],
                       0.05, ("B8C8E8", "FFFFFF"), ALONG)
    band(head, (0, -0.66, 0), 0.095, 0.24, GOLD)
    barrel(head, (0, -0.98, 0), [(0, 0), (0.07, 0.04), (0, 0.22)], STEEL, 6)
    return Weapon(head, (0, -0.9, 0))


def hammer(paint=("3A48C8", "6CA0FF"), trim=GOLD, gem=("50E8FF", "FFFFFF")):
    head = new_body()
    haft(head, 0.9, IRON, RED)
    head.box((0, -0.85, 0), (0.33, 0.33, 0.46), paint)
    for flip in (0, 180):
        with head.placed((0, -0.85, 0), (0, flip, 0)):
            head.box((0, 0, 0.27), (0.41, 0.41, 0.17), trim, 0.33)
            head.ball((0.16, 0, 0), (0.05, 0.1, 0.1), gem, 6, 4)
    barrel(head, (0, -1, 0), [(0.09, 0), (0, 0.2)], trim, 6)
    return Weapon(head, (0, -0.9, 0))


MELEE_WEAPONS = {"bat": bat, "sword": sword, "axe": axe, "hammer": hammer}
