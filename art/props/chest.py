"""The loot chest and its opening."""

import math

from kit import Mesh, Model, Pose, curve, solid, wave
from props.parts import CYAN, DARK, FORWARD, GOLD

WIDTH, DEPTH, HEIGHT = 1.2, 0.84, 0.56
WOOD = ("8A4624", "D8843C")
SECONDS, LANDING, BURST = 2, 0.3, 1.3
EVENTS = [("PlayStartSound", 0.01), ("PlayHitSound", LANDING), ("PlayDropEfx", LANDING), ("PlayGlowEfx", 0.7),
          ("PlayOpenedSound", BURST), ("PlayLightRaysEfx", BURST), ("AnimationEnded", SECONDS - 0.02)]


def frame(mesh, height):
    for side in (-1, 1):
        mesh.box((0, side * DEPTH / 2, height), (WIDTH + 0.12, 0.13, 0.12), GOLD)
        mesh.box((side * WIDTH / 2, 0, height), (0.13, DEPTH + 0.12, 0.12), GOLD)


def base():
    m = Mesh("Chest", "outlined")
    for plank in range(3):
        m.box((0, 0, 0.11 + plank * 0.16), (WIDTH - 0.04 + plank * 0.02, DEPTH - 0.04 + plank * 0.02, 0.17), WOOD, 0.15)
    frame(m, HEIGHT - 0.05)
    for _ in m.mirrored():
        for side in (-1, 1):
            m.box((WIDTH / 2 - 0.05, side * (DEPTH / 2 - 0.05), 0.24), (0.17, 0.17, 0.48), GOLD)
        m.torus((WIDTH / 2 + 0.02, 0, 0.28), 0.11, 0.028, DARK, 8, 4, (0, 80, 0))
    m.box((0, -DEPTH / 2 - 0.04, HEIGHT - 0.16), (0.3, 0.12, 0.32), GOLD, 0.35)
    m.cylinder((0, -DEPTH / 2 - 0.09, HEIGHT - 0.15), 0.045, 0.02, DARK, 8, FORWARD)
    m.box((0, -DEPTH / 2 - 0.1, HEIGHT - 0.21), (0.04, 0.02, 0.1), DARK, 0)
    return m


def arch(mesh, left, right, swell, paint, first=0, last=8):
    """A slice of the vaulted lid, from one eighth of the vault to another."""
    angles = [math.pi * step / 8 for step in range(first, last + 1)]
    section = [(0, 0)] * (last - first < 8) + [(math.cos(a) * (DEPTH / 2 + swell), math.sin(a) * (0.36 + swell))
                                               for a in angles]
    rings = [[(x, y * size, z * size) for y, z in section]
             for x, size in ((left, 0.92), (left + 0.03, 1), (right - 0.03, 1), (right, 0.92))]
    mesh.loft([[(left, 0, 0.02)], *rings, [(right, 0, 0.02)]], paint)


def lid():
    """Modelled about its hinge."""
    m = Mesh("Lid", "outlined")
    with m.placed((0, -DEPTH / 2, 0.07)):
        for plank, paint in enumerate((WOOD, ("B8682C", "E89848"), ("C07030", "F0A858"), WOOD)):
            arch(m, -WIDTH / 2, WIDTH / 2, 0, paint, plank * 2, plank * 2 + 2)
        frame(m, -0.01)
        m.box((0, 0, -0.01), (WIDTH, DEPTH, 0.04), solid("C42C5C"), 0)
        for _ in m.mirrored():
            arch(m, WIDTH / 2 - 0.24, WIDTH / 2 - 0.06, 0.045, GOLD)
        with m.placed((0, -DEPTH / 2 - 0.02, 0.12), (72, 0, 0)):
            m.cylinder((0, 0, -0.04), 0.16, 0.09, GOLD, 8)
            m.lathe((0, 0, 0.05), [(0.115, 0), (0.065, 0.06), (0, 0.06)], CYAN, 6)
    return m


def treasure():
    m = Mesh("Treasure", "glow")
    m.box((0, 0, HEIGHT - 0.04), (WIDTH - 0.1, DEPTH - 0.1, 0.03), solid("FFD84A"), 0)
    m.ball((0, 0, HEIGHT - 0.02), (0.48, 0.32, 0.05), ("FFD84A", "FFFFF0"), 12, 4)
    return m


def opening(t):
    """Falls, lands flat, rattles ever harder, crouches and bursts."""
    now = t * SECONDS
    height = curve(now, (0, 2.2), (LANDING, 0, "in"), (BURST - 0.04, 0), (BURST + 0.14, 0.45, "out"),
                   (BURST + 0.34, 0, "in"))
    stretch = curve(now, (0, 1.1), (LANDING - 0.02, 1.25), (LANDING + 0.06, 0.66), (0.6, 1, "overshoot"), (1, 1),
                    (BURST - 0.06, 0.68), (BURST + 0.06, 1.28), (BURST + 0.3, 1), (BURST + 0.4, 0.86),
                    (BURST + 0.6, 1, "overshoot"))
    rattle = curve(now, (0.55, 0), (1.1, 1), (BURST, 0))
    gape = curve(now, (BURST - 0.02, 0), (BURST + 0.2, 112, "overshoot")) + 9 * rattle * abs(wave(now, 6))
    size, girth = curve(now, (0, 0.3), (0.16, 1, "out")), stretch ** -0.5
    return {"Chest": Pose((0, 9 * rattle * wave(now, 6), 6 * rattle * wave(now, 4)), (0, 0, height + 0.07 * rattle),
                          (size * girth, size * girth, size * stretch)),
            "Lid": Pose((-gape, 0, 0))}


def chest():
    model = Model(base().bake_occlusion(0.15, 0.4))
    model.add(lid(), "Chest", (0, DEPTH / 2, HEIGHT))
    model.add(treasure(), "Chest")
    model.empty("GlowPoint", "Chest", (0, 0, HEIGHT))
    model.clip("Idle", 2, lambda t: {"Chest": Pose(scale=(1, 1, 1 + 0.02 * wave(t))), "Lid": Pose()}, loop=True)
    model.clip("Open", SECONDS, opening, events=EVENTS)
    return model
