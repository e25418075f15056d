"""Everything that flies. The hero's shots are warm or electric, the enemies' are crimson."""

from kit import Mesh, mix

from .weapon import FORWARD, GOLD, ORANGE, RED, TEAL, band, barrel, new_body


def bolt(radius, length, tail, middle, tip):
    """A glowing drop with its head on the origin."""
    def paint(point):
        behind = (point.y + radius) / (length + radius)
        return mix(tip, middle, behind * 4) if behind < 0.25 else mix(middle, tail, (behind - 0.25) * 2)

    mesh = Mesh("Body", "glow")
    barrel(mesh, (0, 0, 0), [(0, -length), (radius * 0.7, -length * 0.35), (radius, 0), (radius * 0.7, radius * 0.7),
                             (0, radius)], paint)
    return mesh


def spark_ball():
    mesh = Mesh("Body", "glow")
    mesh.ball((0, 0, 0), 0.17, ("30C8FF", "FFFFFF"))
    for index in range(7):
        with mesh.placed(turn=(index * 67, index * 41, index * 103)):
            mesh.tube([(0, 0, 0.12), (0.07, 0, 0.23), (-0.04, 0, 0.27), (0.03, 0, 0.42)], [0.05, 0.035, 0.03, 0],
                      ("4A70FF", "70F0FF"), 3)
    return mesh


def shell():
    mesh = new_body()
    barrel(mesh, (0, 0.2, 0), [(0, 0), (0.13, 0.02), (0.16, 0.12), (0.16, 0.26)], TEAL)
    barrel(mesh, (0, -0.06, 0), [(0.16, 0), (0.12, 0.12), (0, 0.19)], ORANGE)
    band(mesh, (0, -0.02, 0), 0.175, 0.06, GOLD)
    return mesh


def bomb():
    mesh = new_body()
    mesh.ball((0, 0, 0), 0.23, ("B0143C", "FF5058"), 8, 5)
    mesh.cylinder((0, 0, 0.2), 0.08, 0.08, ("3C3A5C", "6C7098"), 6, bevel=0)
    mesh.tube([(0, 0, 0.27), (0.02, 0, 0.35), (0.09, 0, 0.39)], [0.02, 0.025, 0.05], ("FFF0D0", "FFD020"), 4)
    return mesh


def rocket():
    mesh = new_body()
    barrel(mesh, (0, 0.4, 0), [(0, 0), (0.11, 0), (0.18, 0.2), (0.19, 0.55)], ("B0BCE0", "FFFFFF"), 10)
    barrel(mesh, (0, -0.15, 0), [(0.2, 0), (0.15, 0.2), (0, 0.4)], RED, 10)
    band(mesh, (0, -0.06, 0), 0.205, 0.08, GOLD, 10)
    mesh.lathe((0, 0.4, 0), [(0, -0.34), (0.1, -0.08), (0.08, 0)], ("FF7A1E", "FFE860"), 6, FORWARD)
    for index in range(4):
        with mesh.placed(turn=(0, 45 + 90 * index, 0)):
            mesh.prism((0, 0, 0), [(0.08, 0.16), (0.36, 0.1), (0.5, 0.34), (0.3, 0.32)], 0.04, RED, (0, 0, 90))
    return mesh


PROJECTILES = {
    "bullet_hero": lambda: bolt(0.11, 0.6, "FF5A14", "FFA41E", "FFF6B0"),
    "bullet_laser": lambda: bolt(0.08, 0.9, "1478FF", "20E0FF", "FFFFFF"),
    "bullet_enemy": lambda: bolt(0.16, 0.5, "A0107C", "FF2450", "FFC8D0"),
    "bullet_tesla": spark_ball,
    "grenade_hero": shell,
    "grenade_enemy": bomb,
    "rocket": rocket,
}
