"""The hostage and the five traders."""

from kit import solid

from . import bodies, heads
from .bodies import GOLD, LEATHER, on_trunk
from .heads import BROWN, FAIR, TAN, cap, lock, on_head, oval, star, wrap

WHITE = ("C8C8E8", "FFFFFF")
MINT = ("18B098", "68F0C8")
LEAF = ("148848", "40CC68")
ROSE = ("F05090", "FFA4CC")
TOMATO = ("D02C3C", "FF6058")
DENIM = ("2450B8", "4890F8")
STEEL = ("6C7CA4", "D8E4F8")
SLATE = ("38426C", "6474A8")
PLUM = ("4A24A8", "9058F0")
STRAW = ("E0A038", "FFE490")


def bangs(mesh, paint):
    for x in (-0.24, -0.09, 0.08, 0.23):
        lock(mesh, (x * 0.6, -0.2, 0.33), (x, -0.33, 0.27), (x * 1.35, -0.37 + abs(x) * 0.2, 0.13), 0.09, paint)


def lashes(mesh):
    for _ in mesh.mirrored():
        mesh.decal([(0.22, 0.08), (0.245, 0.04), (0.3, 0.1)], solid(heads.INK), 0.008)


def apron(mesh, build, paint):
    with on_trunk(mesh, build):
        bodies.front_panel(mesh, paint[1], 0.14, 0.21, top=1.1)
        hem = [(-0.21, 0.03), (-0.23, -0.2), (-0.15, -0.3), (0.15, -0.3), (0.23, -0.2), (0.21, 0.03)]
        mesh.prism((0, -0.235, 0.68), hem, 0.05, paint, (-6, 0, 0))
        bodies.barrel_shape(mesh, [(0.27, 0.66), (0.365, 0.67), (0.37, 0.74), (0.27, 0.76)], paint)


def in_right_hand(mesh, build):
    mesh.bone = "RightHand"
    return mesh.placed(build.right_hand)


def hostage(mesh, build):
    blonde = ("E89418", "FFE060")
    with on_head(mesh, build):
        heads.face(mesh, FAIR, solid("B86818"), "20B880", blush=True, nose=0.8)
        lashes(mesh)
        cap(mesh, (38, 30, -8, -45), blonde, 0.05)
        bangs(mesh, blonde)
        for _ in mesh.mirrored():
            mesh.ball((0.4, 0.08, 0.25), 0.095, ROSE, 6, 4)
            lock(mesh, (0.42, 0.08, 0.27), (0.61, 0.1, 0.2), (0.64, 0.14, -0.32), 0.16, blonde)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, MINT)
        bodies.neckerchief(mesh, ROSE)
        mesh.bone = "Hips"
        bodies.skirt(mesh, MINT, 0.45, 0.43)
        bodies.belt(mesh, WHITE)
    bodies.arms(mesh, build, WHITE, FAIR)
    bodies.fists(mesh, build, FAIR)
    bodies.legs(mesh, build, WHITE)
    bodies.boots(mesh, build, ROSE, WHITE)


def grocer(mesh, build):
    hair = ("4A2414", "8A4A24")
    with on_head(mesh, build):
        heads.face(mesh, FAIR, hair, "8A5428", nose=1.7, blush=True)
        heads.moustache(mesh, hair, 1.2)
        cap(mesh, (42, 36, 0, -30), hair, 0.025)
        heads.brimmed_hat(mesh, STRAW, TOMATO, 0.6, 0.24, -0.04)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, LEAF, 0.05)
    apron(mesh, build, WHITE)
    with on_trunk(mesh, build):
        mesh.decal(oval(0, 0.9, 0.07, 0.085), GOLD, 0.012)
        bodies.collar(mesh, TOMATO, 0.05)
    bodies.arms(mesh, build, LEAF, FAIR)
    bodies.fists(mesh, build, FAIR)
    bodies.legs(mesh, build, SLATE)
    bodies.boots(mesh, build, LEATHER, STRAW)


def smith(mesh, build):
    hair = ("282038", "584868")
    with on_head(mesh, build):
        heads.face(mesh, BROWN, hair, "C07820", 0.25, None, 1.5)
        heads.beard(mesh, hair, 0.26)
        mesh.cylinder((0, -0.33, -0.5), 0.085, 0.07, GOLD, 6, (-20, 0, 0))
        cap(mesh, (34, 30, 10, -15), TOMATO, 0.025)
        heads.goggles(mesh, 46, STEEL, ("FF8A1E", "FFE070"))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, SLATE)
    apron(mesh, build, ("9A5428", "DC9450"))
    bodies.arms(mesh, build, SLATE, BROWN)
    bodies.shoulder_pads(mesh, build, STEEL, 1.1, GOLD)
    bodies.fists(mesh, build, LEATHER, STRAW)
    bodies.legs(mesh, build, SLATE)
    bodies.boots(mesh, build, LEATHER, SLATE, toe=STEEL)
    with in_right_hand(mesh, build):
        mesh.tube([(0, 0.18, 0), (0, -0.45, 0)], 0.04, STRAW)
        mesh.box((0, -0.45, 0), (0.2, 0.2, 0.36), STEEL)


def wizard(mesh, build):
    with on_head(mesh, build):
        heads.face(mesh, FAIR, WHITE, "8A50E8", mouth=None, nose=1.6, blush=True)
        heads.beard(mesh, WHITE, 0.48)
        cap(mesh, (42, 36, -5, -45), WHITE, 0.04)
        heads.brimmed_hat(mesh, PLUM, GOLD, 0.58, 0.2, -0.05)
        mesh.tube([(0, 0.11, 0.34), (0, 0.2, 0.62), (0.06, 0.3, 0.84), (0.26, 0.36, 0.92)], [0.33, 0.19, 0.1, 0], PLUM,
                  10)
        mesh.prism((0.33, 0.36, 0.88), star(0, 0, 0.11), 0.05, GOLD)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, PLUM)
        mesh.bone = "Hips"
        bodies.skirt(mesh, PLUM, 0.2, 0.42)
        bodies.belt(mesh, GOLD, MINT)
    bodies.arms(mesh, build, PLUM)
    bodies.fists(mesh, build, FAIR, GOLD)
    bodies.legs(mesh, build, PLUM)
    bodies.boots(mesh, build, TOMATO, GOLD)
    with in_right_hand(mesh, build):
        mesh.torus((0, 0.24, 0), 0.11, 0.04, GOLD, 8, 4, (90, 0, 90))
        mesh.tube([(0, 0.14, 0), (0, -0.62, 0)], 0.042, GOLD)
        for y in (-0.42, -0.56):
            mesh.box((-0.09, y, 0), (0.17, 0.08, 0.06), GOLD)


def pet_keeper(mesh, build):
    hair = ("1478B8", "48D0F0")
    with on_head(mesh, build):
        heads.face(mesh, TAN, hair, "E87820", blush=True, nose=0.8, ears=False)
        lashes(mesh)
        cap(mesh, (54, 42, -50, -60), ROSE, 0.08)
        wrap(mesh, (52, 38, -54, -62), (62, 50, -40, -56), WHITE, 0.11)
        cap(mesh, (38, 22, -40, -50), hair, 0.03)
        bangs(mesh, hair)
        for _ in mesh.mirrored():
            with mesh.placed((0.27, -0.02, 0.33), (0, 24, 0), (1, 0.55, 1)):
                mesh.lathe((0, 0, 0), [(0.19, 0), (0.15, 0.17), (0, 0.36)], ROSE, 6)
                mesh.cone((0, -0.11, 0.05), 0.11, 0.24, WHITE, 6, (-12, 0, 0))
    with on_trunk(mesh, build):
        bodies.trunk(mesh, ROSE)
        mesh.decal(oval(0, 0.87, 0.085, 0.06), WHITE, 0.012)
        for x, z in ((-0.1, 0.96), (0, 0.99), (0.1, 0.96)):
            mesh.decal(oval(x, z, 0.036, 0.038, 6), solid("FFFFFF"), 0.012)
        mesh.ball((0, -0.24, 1.11), 0.06, GOLD, 6, 4)
        mesh.bone = "Hips"
        mesh.tube([(0, 0.2, 0.6), (0.15, 0.48, 0.56), (0.36, 0.56, 0.8), (0.42, 0.5, 1.02)], [0.05, 0.06, 0.075, 0.05],
                  ROSE)
    bodies.arms(mesh, build, ROSE)
    bodies.fists(mesh, build, WHITE, size=1.15)
    bodies.legs(mesh, build, MINT, TAN)
    bodies.boots(mesh, build, WHITE, ROSE, ROSE)


def mechanic(mesh, build):
    hair, yellow = ("B83410", "FF7428"), ("E8A010", "FFE040")
    with on_head(mesh, build):
        heads.face(mesh, FAIR, hair, "38A048", 0.1)
        mesh.decal(oval(-0.25, -0.15, 0.055, 0.022, 6), solid("8A6C74"))
        cap(mesh, (40, 30, -4, -38), hair, 0.035)
        cap(mesh, (38, 36, 22, 8), DENIM, 0.07)
        mesh.ball((0.12, -0.4, 0.27), (0.3, 0.28, 0.04), yellow, 10, 3, (-10, 0, 16))
        mesh.ball((0, 0, 0.43), 0.05, yellow, 6, 3)
        for _ in mesh.mirrored():
            lock(mesh, (0.34, -0.05, 0.14), (0.45, -0.05, 0.11), (0.57, -0.02, 0.16), 0.075, hair)
    with on_trunk(mesh, build):
        bodies.trunk(mesh, yellow)
        bodies.front_panel(mesh, "3C78E8", 0.17, 0.23, top=1.02)
        for _ in mesh.mirrored():
            mesh.decal([(0.09, 1), (0.16, 1), (0.17, 1.14), (0.1, 1.14)], solid("3C78E8"), 0.012)
            mesh.decal(oval(0.125, 0.99, 0.03, 0.03, 6), GOLD)
        bodies.collar(mesh, TOMATO, 0.05)
        mesh.bone = "Hips"
        bodies.belt(mesh, buckle=STEEL)
    bodies.arms(mesh, build, yellow, FAIR)
    bodies.fists(mesh, build, WHITE, TOMATO)
    bodies.legs(mesh, build, DENIM)
    bodies.boots(mesh, build, LEATHER, SLATE, toe=STEEL)
    with in_right_hand(mesh, build):
        half = [(0.045, -0.18), (0.045, 0.34), (0.15, 0.43), (0.15, 0.56), (0.07, 0.65), (0.06, 0.48)]
        mesh.prism((0, 0, 0), half + [(-x, z) for x, z in reversed(half)], 0.08, STEEL, (90, 0, 0))
