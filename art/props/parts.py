"""Colours and small parts that several props share."""

import math

from kit import solid

GOLD = ("F59A1E", "FFE04A")
STEEL = ("8C98BC", "E8EEFA")
WHITE = ("C8CCE6", "FFFFFF")
DARK = ("2E2848", "4A4470")
CYAN = ("19C8D8", "A8FAFF")
RED = ("D42848", "FF5A5E")
BLUE = ("2F5FD0", "3FA4FF")
ORANGE = ("EE6A14", "FFA030")
FORWARD = (90, 0, 0)  # Turns a shape's axis from up to the front.
BACKWARD = (-90, 0, 0)


def around(count, radius, height=0, start=0):
    """Points on a level circle."""
    angles = (math.tau * (i + start) / count for i in range(count))
    return [(radius * math.cos(angle), radius * math.sin(angle), height) for angle in angles]


def star_outline(radius):
    return [(math.sin(math.tau * i / 10) * reach, math.cos(math.tau * i / 10) * reach)
            for i, reach in enumerate((radius, radius * 0.5) * 5)]


def bolt_outline(height):
    corners = ((-0.08, 0.5), (0.26, 0.5), (0.1, 0.12), (0.34, 0.12), (-0.16, -0.5), (-0.05, -0.07), (-0.32, -0.07))
    return [(x * height, z * height) for x, z in corners]


def eye(mesh, at, size, turn=(0, 0, 0), iris="2A1830"):
    """A big wet eye that looks along -y."""
    with mesh.placed(at, turn, size):
        mesh.ball((0, 0, 0), (0.9, 1.1, 0.4), solid("FFFFFF"), 10, 2, FORWARD)
        mesh.ball((-0.1, -0.24, 0), (0.64, 0.82, 0.3), (iris, "2A1830"), 10, 2, FORWARD)
        mesh.disc((0.08, -0.53, 0.32), 0.25, solid("FFFFFF"), 6, FORWARD)
