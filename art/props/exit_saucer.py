"""The saucer that waits at the end of a world."""

from kit import Mesh, Model, Pose, curve, solid, wave
from props.parts import CYAN, DARK, GOLD, RED, STEEL, WHITE, around

ALTITUDE = 4.6  # High enough for the play camera to see the beam's foot below the rim.


def hull():
    m = Mesh("Saucer", "outlined")
    m.lathe((0, 0, 0), [(0, -0.75), (1.0, -0.75), (1.9, -0.48), (2.5, -0.16)], ("5A6490", "A0ACCC"), 24)
    m.torus((0, 0, -0.75), 0.95, 0.16, GOLD, 16)
    m.lathe((0, 0, 0), [(2.45, -0.22), (2.7, -0.1), (2.7, 0.08), (2.5, 0.26), (2.05, 0.44)], RED, 24)
    m.lathe((0, 0, 0), [(2.08, 0.4), (2.02, 0.5), (1.7, 0.66), (1.25, 0.76)], WHITE, 24)
    m.torus((0, 0, 0.76), 1.28, 0.13, GOLD, 24)
    m.lathe((0, 0, 0), [(1.24, 0.76), (1.18, 1.2), (0.92, 1.64), (0.5, 1.92), (0, 2)], ("1496EC", "A8F4FF"), 20)
    m.ball((0.5, 0.62, 1.66), (0.26, 0.15, 0.05), solid("FFFFFF"), turn=(-40, 0, -39))
    m.tube([(0, 0, 1.95), (0, 0, 2.5)], 0.05, STEEL)
    m.ball((0, 0, 2.58), 0.17, RED)
    for at in around(8, 1.72, 0.62, 0.5):
        m.ball(at, (0.13, 0.13, 0.08), DARK, 8, 3)
    return m


def lamps():
    m = Mesh("Lamps", "glow")
    for index, at in enumerate(around(12, 2.42, 0.26)):
        m.ball(at, 0.19, (("FFC830", "FFFAC0"), CYAN)[index % 2], 8, 4)
    return m


def beam():
    """Hangs from its origin in the saucer's belly down to the ground."""
    m = Mesh("Beam", "glass")
    floor = 0.12 - ALTITUDE
    m.lathe((0, 0, 0), [(1.9, floor), (0.85, -0.7)], ("70F0FF38", "E8FFFFD0"), 20)
    m.lathe((0, 0, 0), [(1.95, floor), (1.75, floor + 0.01)], solid("FFFFFFD0"), 20)
    m.disc((0, 0, floor), 1.75, solid("A8FAFF70"), 20)
    return m


def idle(t):
    return {"Saucer": Pose((2.5 * wave(t), 2.5 * wave(t, lag=0.25), 0), (0, 0, 0.16 * wave(t, 2))),
            "Lamps": Pose((0, 0, 360 * t)), "Beam": Pose(scale=(1 + 0.04 * wave(t, 4), 1 + 0.04 * wave(t, 4), 1))}


def take_off(t):
    """Draws in the beam, sinks to gather itself, then shoots up and away along the level."""
    saucer = curve(t, (0, Pose()), (0.3, Pose(move=(0, 0, -0.9), scale=(1.12, 1.12, 0.8))),
                   (0.5, Pose((-10, 0, 0), (0, 0.6, 1.2), (0.94, 0.94, 1.15))),
                   (1, Pose((24, 0, 0), (0, -26, 14), 0.7), "in"))
    return {"Saucer": saucer, "Lamps": Pose((0, 0, 1080 * t * t)),
            "Beam": Pose(scale=curve(t, (0, 1), (0.15, 0.001, "in")))}


def exit_saucer():
    model = Model()
    model.add(hull(), at=(0, 0, ALTITUDE))
    model.add(lamps(), "Saucer")
    model.add(beam(), at=(0, 0, ALTITUDE))
    model.empty("BoardingPoint", at=(0, 0, ALTITUDE - 0.7))
    model.clip("Idle", 4, idle, loop=True)
    model.clip("StartFlight", 2, take_off)
    return model
