"""The hover vehicles. The rider stands on the board and sits on the others, with room behind him for his money."""

from kit import Mesh, Model, solid
from props.parts import (BACKWARD, BLUE, CYAN, DARK, FORWARD, GOLD, ORANGE, RED, STEEL, WHITE, around, bolt_outline,
                         star_outline)

HOVER = 0.55  # Metres from the ground to the deck, which is every body's origin.
SEAT = 0.46  # Metres above the deck.
GRIP = (0.24, -0.47, SEAT + 0.45)  # Of the left hand, from the deck.


def handlebar(mesh, foot, paint):
    x, y, z = GRIP
    mesh.tube([foot, (0, y - 0.14, z - 0.06)], 0.06, STEEL)
    mesh.ball((0, y - 0.14, z - 0.05), (0.15, 0.12, 0.11), paint)
    for _ in mesh.mirrored():
        mesh.tube([(0, y - 0.14, z - 0.05), (x - 0.1, y - 0.03, z), (x + 0.14, y + 0.03, z)], [0.04, 0.05, 0.06], DARK)


def thruster(mesh, at, radius, length, paint):
    """Points backward from `at`."""
    with mesh.placed(at, BACKWARD, (radius, radius, length)):
        mesh.lathe((0, 0, 0), [(0, 0), (0.7, 0.08), (1, 0.35), (1, 0.75), (0.7, 0.85)], paint, 10)
        mesh.lathe((0, 0, 0), [(0.7, 0.8), (0.88, 1), (0.66, 1)], DARK, 10)
        mesh.lathe((0, 0, 0), [(0.68, 0.98), (0, 1.1)], CYAN, 10)


def hover_pad(mesh, at, radius):
    mesh.torus(at, radius, radius * 0.28, CYAN, 12, 4)


def vehicle(body, exhaust, seat=SEAT):
    model = Model()
    model.add(body.bake_occlusion(0.25, 0.4), at=(0, 0, HOVER))
    model.empty("DriverRoot", "Body", (0, 0, seat))
    model.empty("Exhaust", "Body", exhaust)
    return model


def board():
    m = Mesh("Body", "outlined")

    def plank(paint, size, lift):
        stations = ((1.05, 0.04, 0.1), (0.98, 0.3, 0.07), (0.6, 0.48, 0), (-0.3, 0.54, 0), (-0.85, 0.4, 0.06),
                    (-1.15, 0.19, 0.17), (-1.25, 0.02, 0.23))
        section = ((1, -0.07), (0.82, 0), (-0.82, 0), (-1, -0.07), (-0.7, -0.17), (0.7, -0.17))
        rings = [[(x * width * size, y * (0.9 + size / 10), z + rise + lift) for x, z in section]
                 for y, width, rise in stations]
        m.loft([[(0, 1.05, 0.02)], *rings, [(0, -1.26, 0.17)]], paint)

    plank(("E03060", "FF7A5A"), 1, -0.015)
    m.box((0, 0.05, -0.02), (0.66, 1.1, 0.06), DARK, 0.4)
    m.prism((0, -0.82, 0.06), bolt_outline(0.46), 0.05, solid("FFE04A"), (78, 0, 0))
    for along in (-0.55, 0.45):
        hover_pad(m, (0, along, -0.22), 0.27)
    for _ in m.mirrored():
        thruster(m, (0.48, 0.35, -0.06), 0.17, 0.75, WHITE)
        m.prism((0.5, 0.8, 0.06), [(-0.2, 0), (0.14, 0), (0.26, 0.3), (0.12, 0.3)], 0.06, GOLD, (0, -14, 90))
    return vehicle(m, (0, 1.15, -0.06), seat=0)


def scooter():
    paint = ("0CA0B8", "40E4DC")
    m = Mesh("Body", "outlined")
    m.box((0, 0.05, -0.13), (0.95, 1.7, 0.24), paint, 0.42, 2)
    m.box((0, -0.15, 0.16), (0.56, 1.1, 0.42), WHITE, 0.35, 2)
    m.box((0, -0.78, 0.3), (0.9, 0.32, 0.9), paint, 0.45, 2, (-10, 0, 0), 0.62)
    m.box((0, -0.92, 0.36), (0.16, 0.08, 0.66), WHITE, 0.3, turn=(-14, 0, 0))
    m.ball((0, -1.02, -0.04), (0.33, 0.42, 0.24), WHITE, 10, 5)
    m.ball((0, 0.72, 0.05), (0.46, 0.4, 0.3), paint, 10, 5, squareness=0.2)
    m.box((0, 0.15, SEAT - 0.08), (0.62, 1.05, 0.16), ("A85A2C", "E09850"), 0.4, 2)
    handlebar(m, (0, -0.72, 0.6), paint)
    m.ball((0, -0.75, 0.88), (0.12, 0.07, 0.11), ("FFD030", "FFFAC0"))
    for along in (-0.85, 0.5):
        hover_pad(m, (0, along, -0.28), 0.3)
    for _ in m.mirrored():
        thruster(m, (0.52, 0.35, -0.05), 0.2, 0.85, ORANGE)
    return vehicle(m, (0, 1.25, -0.05))


def rocket():
    m = Mesh("Body", "outlined")
    with m.placed((0, 0, 0.08), FORWARD, (1, 0.74, 1)):
        m.lathe((0, 0, 0), [(0, -1), (0.4, -1), (0.56, -0.5), (0.62, 0.1), (0.55, 0.75)], WHITE, 14)
        m.lathe((0, 0, 0), [(0.55, 0.75), (0.44, 1.1), (0.24, 1.42), (0, 1.62)], RED, 14)
        m.torus((0, 0, 0.75), 0.54, 0.05, GOLD, 14, 4)
    m.torus((0, 0.02, 0.47), 0.41, 0.075, RED, 14, 5, scale=(1, 1.1, 1))
    m.disc((0, 0.02, 0.535), 0.39, solid("3A3458"), 14, scale=(1, 1.1, 1))
    m.ball((0, -0.72, 0.5), (0.3, 0.2, 0.22), CYAN, 10, 4)
    handlebar(m, (0, -0.6, 0.45), RED)
    thruster(m, (0, 0.75, 0.08), 0.36, 0.65, STEEL)
    for _ in m.mirrored():
        m.prism((0.4, 0.35, -0.02), [(0, 0.5), (0.62, -0.2), (0.66, -0.62), (0, -0.4)], 0.1, RED, FORWARD)
        thruster(m, (1.02, 0.35, -0.02), 0.15, 0.8, GOLD)
        m.prism((0.6, -0.25, 0.14), star_outline(0.17), 0.07, BLUE, (-14, 0, 90))
    return vehicle(m, (0, 1.45, 0.08))


def saucer():
    m = Mesh("Body", "outlined")
    m.lathe((0, 0, 0), [(0, -0.3), (0.5, -0.28), (1.05, -0.06), (1.2, 0.06)], ("5C2AAE", "8E48E8"), 20)
    m.torus((0, 0, 0.07), 1.17, 0.08, GOLD, 20, 5)
    m.lathe((0, 0, 0), [(1.16, 0.1), (0.95, 0.28), (0.62, 0.42)], ("8E48E8", "CC90FF"), 20)
    m.lathe((0, 0, 0), [(0.6, 0.42), (0.52, 0.34), (0, 0.34)], DARK, 14)
    m.torus((0, 0, 0.43), 0.6, 0.08, WHITE, 16, 5)
    m.ball((0, -0.7, 0.5), (0.36, 0.17, 0.26), CYAN, 10, 4)
    handlebar(m, (0, -0.6, 0.45), GOLD)
    hover_pad(m, (0, 0, -0.3), 0.45)
    thruster(m, (0, 0.85, 0.02), 0.2, 0.55, STEEL)
    light = Mesh("Light", "glow")
    for index, at in enumerate(around(10, 0.97, 0.27)):
        light.ball(at, (0.11, 0.11, 0.09), (("FFC830", "FFFAC0"), CYAN)[index % 2], 8, 3)
    model = vehicle(m, (0, 1.45, 0.02))
    model.add(light, "Body")
    return model


def models():
    return {f"vehicle_{ride.__name__}": ride() for ride in (board, scooter, rocket, saucer)}
