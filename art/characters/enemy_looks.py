"""The gang. Each kind owns one colour and one hat, which is what shows from above."""

from kit import solid
from weapons.projectiles import bomb

from . import bodies, heads
from .bodies import GOLD, LEATHER, on_trunk
from .heads import INK, TAN, cap, lock, on_head, oval, wrap

RED = ("C01840", "FF4A58")
PURPLE = ("6428B8", "A45CF4")
YELLOW = ("E89A10", "FFDC38")
PINK = ("8C0E58", "D0287E")  # Deep enough to stand off the candy world's pink ground.
SEA_GREEN = ("0A6870", "18B0A0")
AZURE = ("1838C0", "3C84FF")
ICE = ("98A8E0", "F8FCFF")
INDIGO = ("34307A", "6460C8")
CHARCOAL = ("34304E", "625A84")
DUSK = ("5A5088", "8C80B8")
STEEL = ("6C7CA4", "D8E4F8")
BONE = ("E0C8A0", "FFFCF0")


def villain_face(mesh, skin=TAN, **options):
    heads.face(mesh, skin, solid(INK), **{"iris": "C83028", "scowl": 0.85, "mouth": "snarl", **options})


def lower_body(mesh, build, trousers, boots, belt=LEATHER, top=None):
    bodies.legs(mesh, build, trousers)
    bodies.boots(mesh, build, boots, CHARCOAL, top)
    with on_trunk(mesh, build, "Hips"):
        bodies.belt(mesh, belt)


def skull_badge(mesh, at, size, turn=(0, 0, 0)):
    with mesh.placed(at, turn, size):
        mesh.ball((0, 0, 0), (0.1, 0.035, 0.09), BONE, 8, 4)
        mesh.box((0, -0.005, -0.085), (0.1, 0.04, 0.06), BONE, 0)
        for _ in mesh.mirrored():
            mesh.disc((0.04, -0.037, -0.005), 0.027, solid(INK), 6, (90, 0, 0))


def brawler(mesh, build):
    with on_head(mesh, build):
        villain_face(mesh, nose=1.3)
        cap(mesh, (40, 38, 12, -20), PURPLE, 0.015)
        for index in range(5):
            with mesh.placed(turn=(38 - index * 29, 0, 0)):
                mesh.lathe((0, 0, 0.32), [(0.13, 0), (0.13, 0.14), (0, 0.42)], ("E01858", "FF8070"), 5,
                           scale=(0.75, 1, 1))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, PURPLE)
        bodies.front_panel(mesh, "F0AC7C", 0.14, 0.05)
    bodies.arms(mesh, build, PURPLE, TAN)
    bodies.shoulder_pads(mesh, build, STEEL, 1.15, spikes=[(10, 0)])
    bodies.fists(mesh, build, RED, GOLD)
    lower_body(mesh, build, DUSK, PURPLE)


def bandit(mesh, build):
    with on_head(mesh, build):
        villain_face(mesh, mouth=None, nose=0)
        cap(mesh, (40, 35, 5, -25), CHARCOAL, 0.015)
        wrap(mesh, (-62, -62, -55, -40), (-11, -15, -17, -20), RED)
        mesh.lathe((0, -0.33, -0.2), [(0, -0.3), (0.22, 0), (0, 0.06)], RED, 4, (-6, 0, 0), (1, 0.36, 1))
        heads.brimmed_hat(mesh, ("A81430", "F03C48"), solid("FFF0D0"), curl=0.16)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, CHARCOAL)
        bodies.front_panel(mesh, "FFF0D0", 0.11, 0.07)
    bodies.arms(mesh, build, RED)
    bodies.fists(mesh, build, LEATHER)
    lower_body(mesh, build, DUSK, ("8A4824", "C87C40"))


def bomber(mesh, build):
    with on_head(mesh, build):
        heads.skull(mesh, TAN, ears=False)
        heads.snarl(mesh)
        cap(mesh, (20, 16, -25, -40), YELLOW, 0.07)
        wrap(mesh, (42, 42, 36, 30), (55, 55, 50, 44), CHARCOAL, 0.085)
        heads.goggles(mesh, 3, CHARCOAL, ("FF3820", "FFC060"), 1.15)
        mesh.cylinder((0, 0, 0.4), 0.12, 0.11, CHARCOAL)
        mesh.tube([(0, 0, 0.5), (0.02, 0.02, 0.62), (0.12, 0.05, 0.68)], 0.028, BONE, 4)
        mesh.prism((0.17, 0.05, 0.7), heads.star(0, 0, 0.11), 0.06, ("FF5A14", "FFD020"), (-30, 0, 0))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, YELLOW, 0.05)
        bodies.front_panel(mesh, "4A4468", 0.05, 0.05)
    mesh.bone = "Spine"
    for _ in mesh.mirrored():
        mesh.merge(bomb(), (0.24, 0.44, 1), (-20, 25, 0))
    bodies.arms(mesh, build, YELLOW)
    bodies.fists(mesh, build, CHARCOAL)
    lower_body(mesh, build, YELLOW, CHARCOAL, CHARCOAL)


def gunner(mesh, build):
    with on_head(mesh, build):
        heads.skull(mesh, heads.FAIR)
        heads.snarl(mesh)
        for _ in mesh.mirrored():
            mesh.box((0.155, -0.335, 0), (0.28, 0.08, 0.17), ("241838", "5A48A8"), 0.35, turn=(0, -10, 13))
            mesh.box((0.2, -0.372, 0.02), (0.035, 0.01, 0.1), solid("FFFFFF"), 0, turn=(0, 25, 13))
        cap(mesh, (24, 20, -8, -28), PINK, 0.07)
        wrap(mesh, (21, 17, -12, -33), (30, 26, -3, -22), CHARCOAL, 0.1)
        mesh.lathe((0, 0, 0.4), [(0.16, 0), (0.07, 0.07), (0.1, 0.15), (0, 0.44)], GOLD, 6)
        mesh.prism((0, -0.37, 0.31), heads.star(0, 0, 0.11), 0.05, GOLD, (-35, 0, 0))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, PINK)
        bodies.front_panel(mesh, "FFE8F0", 0.12, 0.05)
        bodies.collar(mesh, CHARCOAL)
    bodies.arms(mesh, build, PINK)
    bodies.fists(mesh, build, ICE)
    lower_body(mesh, build, ICE, CHARCOAL, CHARCOAL)


def pirate(mesh, build):
    ginger = ("C84410", "FF8C28")
    with on_head(mesh, build):
        villain_face(mesh, mouth=None, nose=1.5)
        mesh.ball((-0.16, -0.345, -0.02), (0.115, 0.04, 0.115), CHARCOAL, 8, 3, (0, 0, -12))
        heads.beard(mesh, ginger, 0.24)
        cap(mesh, (30, 26, 4, -30), SEA_GREEN, 0.03)
        with mesh.placed((0, -0.06, 0.22), (-24, 0, 0)):
            arch = [(-0.68, 0.02, 0), (-0.5, 0.13, 0.1), (-0.28, 0.24, 0.3), (0, 0.28, 0.44), (0.28, 0.24, 0.3),
                    (0.5, 0.13, 0.1), (0.68, 0.02, 0)]
            mesh.loft([[(x, -depth, 0), (x, depth, 0), (x, depth * 0.5, top + 0.04), (x, -depth * 0.6, top + 0.04)]
                       for x, depth, top in arch], SEA_GREEN)
            mesh.tube([(x, -depth * 0.6, top + 0.04) for x, depth, top in arch], 0.035, GOLD, 4)
            skull_badge(mesh, (0, -0.24, 0.24), 1.15, (-14, 0, 0))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, SEA_GREEN, 0.04)
        bodies.front_panel(mesh, "FFF0D0", 0.1, 0.13)
    bodies.arms(mesh, build, SEA_GREEN)
    bodies.fists(mesh, build, TAN, GOLD)
    lower_body(mesh, build, BONE, LEATHER, RED)


def sniper(mesh, build):
    with on_head(mesh, build):
        villain_face(mesh, ("9080C0", "C4B8E8"), mouth=None, nose=0, ears=False)
        wrap(mesh, (-65, -65, -55, -40), (-13, -15, -17, -20), INDIGO, 0.02)
        cap(mesh, (27, 18, -55, -60), AZURE, 0.07)
        for _ in mesh.mirrored():
            with mesh.placed((0.24, 0.04, 0.3), (-18, 20, 0), (1, 0.55, 1)):
                mesh.lathe((0, 0, 0), [(0.15, 0), (0.17, 0.24), (0.1, 0.48)], AZURE, 6)
                mesh.lathe((0, 0, 0.48), [(0.1, 0), (0, 0.24)], ICE, 6)
        mesh.cylinder((-0.16, -0.33, -0.01), 0.125, 0.13, CHARCOAL, 8, (90, 0, -6))
        mesh.ball((-0.174, -0.46, -0.01), (0.085, 0.03, 0.085), ("FF1838", "FF8878"), 8, 3)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, INDIGO)
        bodies.barrel_shape(mesh, [(0.3, 0.98), (0.45, 0.96), (0.38, 1.14), (0.2, 1.25)], AZURE)
        mesh.lathe((0, 0.2, 0), [(0, 0.4), (0.44, 0.34), (0.3, 1.1), (0, 1.15)], AZURE, 8, (5, 0, 0), (1, 0.4, 1))
    bodies.arms(mesh, build, INDIGO)
    bodies.fists(mesh, build, RED)
    lower_body(mesh, build, INDIGO, ICE, RED)


def warlord(mesh, build):
    hide = ("7A1020", "B82434")  # Deep, so that under the flash of a hit it still reads red and not white.
    with on_head(mesh, build):
        heads.skull(mesh, hide, ears=False)
        for _ in mesh.mirrored():
            heads.eye(mesh, "FF3010", 1, "FFE850")
        mesh.box((0, -0.14, -0.26), (0.72, 0.56, 0.24), hide, 0.4, 2)
        cap(mesh, (12, 24, -25, -40), CHARCOAL, 0.06)
        wrap(mesh, (6, 21, -28, -44), (20, 33, -15, -30), GOLD, 0.085)
        for index in range(3):
            with mesh.placed(turn=(28 - index * 36, 0, 0)):
                mesh.cone((0, 0, 0.38), 0.1, 0.24, STEEL, 5)
        for _ in mesh.mirrored():
            mesh.tube([(0.36, 0, 0.16), (0.62, -0.02, 0.22), (0.8, -0.08, 0.44), (0.8, -0.16, 0.7), (0.68, -0.24, 0.9)],
                      [0.16, 0.15, 0.12, 0.075, 0], BONE, 7)
            mesh.cylinder((0.42, 0, 0.17), 0.18, 0.09, GOLD, 8, (0, 78, 0))
            lock(mesh, (0.23, -0.37, -0.2), (0.27, -0.42, -0.1), (0.29, -0.42, 0.04), 0.055, BONE)
            mesh.cone((0.07, -0.385, -0.16), 0.04, 0.08, BONE, 4)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, hide, 0.03)
        bodies.barrel_shape(mesh, [(0.3, 0.86), (0.35, 0.88), (0.35, 1), (0.3, 1.15), (0.15, 1.23)], CHARCOAL)
        bodies.collar(mesh, BONE, 0.07, 0.21)
        mesh.bone = "Hips"
        bodies.skirt(mesh, LEATHER, 0.44, 0.36)
    skull_badge(mesh, (0, -0.28 * build.girth, 0.7), 1.4)
    bodies.arms(mesh, build, hide)
    bodies.shoulder_pads(mesh, build, CHARCOAL, 1.7, GOLD, [(25, -35), (25, 35), (-5, 0)])
    bodies.fists(mesh, build, hide, STEEL)
    lower_body(mesh, build, CHARCOAL, STEEL, GOLD, BONE)


def general(mesh, build):
    with on_head(mesh, build):
        villain_face(mesh, ("78A860", "B8DC88"), nose=1.5)
        heads.moustache(mesh, ICE, 1.55)
        mesh.torus((0.16, -0.36, -0.02), 0.115, 0.022, GOLD, 10, 3, (90, 0, 12))
        cap(mesh, (34, 30, 0, -30), ICE, 0.03)
        with mesh.placed((0, 0.03, 0.2), (-16, 0, 0)):
            mesh.lathe((0, 0, 0), [(0.43, 0), (0.43, 0.14)], RED, 12)
            mesh.lathe((0, 0, 0.13), [(0.42, 0), (0.6, 0.17), (0.58, 0.24), (0, 0.3)], INDIGO, 12, (-8, 0, 0))
            mesh.torus((0, 0.028, 0.33), 0.595, 0.028, GOLD, 12, 3, (-8, 0, 0))
            mesh.prism((0, 0.04, 0.425), heads.star(0, 0, 0.27), 0.04, GOLD, (-98, 0, 0))
            mesh.ball((0, -0.36, 0.02), (0.36, 0.22, 0.04), CHARCOAL, 10, 3, (12, 0, 0))
            skull_badge(mesh, (0, -0.52, 0.22), 1.2, (14, 0, 0))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, INDIGO, 0.04)
        bodies.front_panel(mesh, "E8384F", 0.16, 0.08)
        for _ in mesh.mirrored():
            for z in (0.84, 0.95, 1.06):
                mesh.decal(oval(0.06, z, 0.022, 0.032, 6), GOLD)
            mesh.cylinder((0.13, 0.3, 0.78), 0.1, 0.62, STEEL)
            mesh.cone((0.13, 0.3, 1.38), 0.11, 0.3, RED, 8)
        bodies.collar(mesh, RED, 0.06, 0.2)
        mesh.bone = "Hips"
        bodies.skirt(mesh, INDIGO, 0.42, 0.38)
    bodies.arms(mesh, build, INDIGO)
    bodies.shoulder_pads(mesh, build, GOLD, 1.45, RED)
    bodies.fists(mesh, build, ICE, RED)
    lower_body(mesh, build, RED, CHARCOAL, CHARCOAL, GOLD)
