"""The hero's five parts in six looks: bare, aviator, trooper, knight, champion and the special star suit.

Every look keeps some of his orange and teal, so that any mixture is still plainly him.
"""

from kit import Mesh, solid

from . import bodies, heads
from .bodies import GOLD, LEATHER, on_trunk
from .heads import FAIR, cap, lock, star, wrap
from .skeleton import Build

BUILD = Build()
LOOKS = ("0", "1", "2", "3", "4", "Special")

HAIR = ("642410", "B0541E")
ORANGE = ("F0620E", "FF9A24")
TEAL = ("0E9CC0", "28DCE8")
BLUE = ("2444B0", "3C78F0")
CREAM = ("E0C8B8", "FFF8E8")
TAN = ("9A5428", "DC9450")
SLATE = ("38426C", "6474A8")
STEEL = ("7890C0", "EEF6FF")
RUBY = ("C0143C", "FF6070")
PEARL = ("B4B8F0", "FFFFFF")
VIOLET = ("4A24B8", "9A5CFF")
NEON = ("20E0FF", "B8FFFF")

HELMET_EDGE = (31, 27, -12, -32)


def fringe(mesh):
    for x, sweep in ((0.12, 0.13), (-0.04, 0.1), (-0.2, -0.07)):
        lock(mesh, (x, -0.24, 0.27), (x + sweep * 0.4, -0.35, 0.25), (x + sweep, -0.39, 0.17), 0.06, HAIR)


def helmet(mesh, paint, rim):
    cap(mesh, HELMET_EDGE, paint, 0.06)
    wrap(mesh, [edge - 2 for edge in HELMET_EDGE], [edge + 9 for edge in HELMET_EDGE], rim, 0.08)


def ear_guards(mesh, paint, centre):
    for _ in mesh.mirrored():
        mesh.cylinder((0.42, 0, -0.03), 0.15, 0.1, paint, 8, (0, 90, 0))
        mesh.ball((0.52, 0, -0.03), (0.035, 0.08, 0.08), centre, 6, 3)


def wing(mesh, at, size, paint):
    with mesh.placed(at, scale=size):
        for tip in ((0.2, 0.12, 0.46), (0.27, 0.24, 0.28), (0.22, 0.3, 0.09)):
            lock(mesh, (0, 0, 0), (tip[0] * 0.6, tip[1] * 0.35, tip[2] * 0.4), tip, 0.07, paint)


def tousled_hair(mesh):
    cap(mesh, (36, 33, 2, -38), HAIR, 0.045)
    bright = ("8A3814", "E08432")
    for root, middle, tip, thickness in (
            ((0.02, -0.14, 0.28), (0.04, -0.32, 0.37), (0.13, -0.43, 0.56), 0.14),
            ((-0.17, -0.14, 0.27), (-0.2, -0.3, 0.32), (-0.19, -0.45, 0.43), 0.115),
            ((0.17, -0.14, 0.26), (0.26, -0.27, 0.29), (0.41, -0.34, 0.39), 0.11),
            ((0, 0, 0.3), (-0.03, -0.04, 0.44), (0.03, 0.06, 0.61), 0.135),
            ((0.16, 0.08, 0.28), (0.25, 0.12, 0.37), (0.37, 0.25, 0.46), 0.115),
            ((-0.16, 0.04, 0.28), (-0.27, 0.06, 0.36), (-0.41, 0.15, 0.45), 0.115),
            ((0, 0.18, 0.24), (-0.02, 0.29, 0.32), (-0.04, 0.46, 0.42), 0.12),
            ((0.17, 0.2, 0.1), (0.23, 0.33, 0.13), (0.33, 0.47, 0.18), 0.11),
            ((-0.17, 0.2, 0.1), (-0.23, 0.33, 0.13), (-0.33, 0.47, 0.16), 0.11)):
        lock(mesh, root, middle, tip, thickness, bright)
    for _ in mesh.mirrored():
        lock(mesh, (0.37, -0.1, 0.16), (0.39, -0.12, 0.05), (0.38, -0.15, -0.08), 0.05, HAIR)


def aviator_cap(mesh):
    cap(mesh, HELMET_EDGE, TAN, 0.05)
    wrap(mesh, (29, 25, -16, -36), (38, 35, -5, -24), CREAM, 0.075)
    ear_guards(mesh, LEATHER, GOLD)
    heads.goggles(mesh, 50, GOLD, NEON, 1.1)
    fringe(mesh)


def trooper_helmet(mesh):
    helmet(mesh, TEAL, SLATE)
    mesh.tube([heads.skull_point(0, 42, 0.04), heads.skull_point(0, 66, 0.05), heads.skull_point(0, 90, 0.05),
               heads.skull_point(180, 60, 0.05), heads.skull_point(180, 20, 0.04)], 0.075, CREAM)
    mesh.ball((0, -0.36, 0.22), (0.33, 0.18, 0.04), SLATE, 10, 3, (-8, 0, 0))
    ear_guards(mesh, SLATE, ORANGE)
    mesh.tube([(0.49, 0.04, 0), (0.52, 0.12, 0.5)], 0.018, SLATE, 4)
    mesh.ball((0.52, 0.12, 0.52), 0.05, ORANGE, 6, 4)


def knight_helmet(mesh):
    helmet(mesh, STEEL, BLUE)
    ear_guards(mesh, STEEL, GOLD)
    mesh.prism((0, -0.41, 0.27), [(0, -0.14), (0.12, 0), (0, 0.17), (-0.12, 0)], 0.06, GOLD, (-22, 0, 0))
    mesh.cylinder((0, 0, 0.39), 0.09, 0.08, GOLD)
    for middle, tip in (((0, -0.08, 0.6), (0, 0.1, 0.78)), ((0, 0.12, 0.6), (0, 0.42, 0.62)),
                        ((0, 0.26, 0.5), (0, 0.5, 0.3))):
        lock(mesh, (0, 0, 0.42), middle, tip, 0.12, ORANGE)


def champion_helmet(mesh):
    helmet(mesh, GOLD, RUBY)
    ear_guards(mesh, GOLD, TEAL)
    mesh.prism((0, -0.39, 0.24), [(0, -0.1), (0.24, 0.02), (0.27, 0.24), (0.12, 0.14), (0, 0.38), (-0.12, 0.14),
                                  (-0.27, 0.24),
                                  (-0.24, 0.02)], 0.07, ("FFB020", "FFF49A"), (-16, 0, 0))
    mesh.ball((0, -0.42, 0.31), (0.07, 0.05, 0.09), TEAL, 6, 4)
    for _ in mesh.mirrored():
        wing(mesh, (0.45, 0, 0.08), 1.1, PEARL)


def star_helmet(mesh):
    helmet(mesh, VIOLET, PEARL)
    ear_guards(mesh, PEARL, NEON)
    mesh.prism((0, -0.41, 0.31), star(0, 0, 0.17), 0.07, GOLD, (-24, 0, 0))
    mesh.torus((0, 0.08, 0.62), 0.27, 0.04, ("FFD83A", "FFFAC0"), 14, 4, (-14, 0, 0))
    for _ in mesh.mirrored():
        lock(mesh, (0.44, 0, 0.05), (0.56, 0.04, 0.24), (0.55, 0.16, 0.62), 0.09, NEON)


def head(mesh, look):
    with heads.on_head(mesh, BUILD):
        heads.face(mesh, FAIR, solid("6A2A12"), scowl=0.2, blush=True, ears=look == 0)
        (tousled_hair, aviator_cap, trooper_helmet, knight_helmet, champion_helmet, star_helmet)[look](mesh)


def breastplate(mesh, paint, trim, emblem):
    bodies.barrel_shape(mesh, [(0.28, 0.8), (0.335, 0.83), (0.355, 0.99), (0.305, 1.15), (0.15, 1.22)], paint)
    mesh.decal(heads.oval(0, 0.98, 0.125, 0.115), solid(trim[1]), 0.015)
    mesh.decal(star(0, 0.98, 0.1), emblem, 0.008)
    bodies.collar(mesh, trim)


def torso(mesh, look):
    with on_trunk(mesh, BUILD):
        bodies.trunk(mesh, (ORANGE, TAN, ORANGE, BLUE, RUBY, VIOLET)[look])
        if look == 0:
            bodies.front_panel(mesh, "FFF3DC", 0.09, 0.075)
            bodies.neckerchief(mesh, TEAL)
        elif look == 1:
            bodies.front_panel(mesh, "FF8A1E", 0.13, 0.06)
            bodies.collar(mesh, CREAM, 0.095, 0.24)
            for _ in mesh.mirrored():
                mesh.box((0.18, -0.225, 0.86), (0.12, 0.05, 0.11), LEATHER, turn=(0, 0, 14))
        else:
            breastplate(mesh, *((TEAL, SLATE, CREAM), (STEEL, BLUE, GOLD), (GOLD, RUBY, CREAM),
                                (PEARL, VIOLET, NEON))[look - 2])
    bodies.arms(mesh, BUILD, (ORANGE, TAN, ORANGE, BLUE, RUBY, VIOLET)[look], None if look else FAIR)
    if look >= 2:
        pads = ((TEAL, 0.95, SLATE), (STEEL, 1.15, ORANGE), (GOLD, 1.3, CREAM, [(15, 0)]),
                (PEARL, 1.3, GOLD, [(20, -30), (20, 30)], NEON))
        bodies.shoulder_pads(mesh, BUILD, *pads[look - 2])


def gloves(mesh, look):
    paint, cuff, stud = ((FAIR, TEAL, None), (TAN, CREAM, None), (SLATE, TEAL, ORANGE), (STEEL, BLUE, GOLD),
                         (GOLD, RUBY, TEAL), (PEARL, VIOLET, NEON))[look]
    size = 0.95 + 0.055 * look
    bodies.fists(mesh, BUILD, paint, cuff, size, 0.16 + 0.08 * min(look, 4), fingers=True)
    _, elbow, hand = BUILD.arm
    for side in mesh.mirrored():
        if stud:
            mesh.bone = side + "Hand"
            with mesh.placed(hand, (0, -25, 0), size):
                mesh.ball((0.095, -0.01, 0), (0.045, 0.07, 0.07), stud, 6, 4)
        if look >= 4:
            mesh.bone = side + "Forearm"
            with mesh.placed(hand.lerp(elbow, 0.6)):
                lock(mesh, (0.08, 0, 0), (0.17, 0.02, 0.1), (0.2, 0.05, 0.27), 0.055, NEON if look == 5 else PEARL)


def legs(mesh, look):
    cloth, armour, belt = ((BLUE, None, LEATHER), (("587A30", "98B850"), LEATHER, LEATHER), (SLATE, TEAL, ORANGE),
                           (BLUE, STEEL, LEATHER), (RUBY, GOLD, CREAM), (VIOLET, PEARL, NEON))[look]
    bodies.legs(mesh, BUILD, cloth, None if look else FAIR)
    if armour:
        bodies.knee_pads(mesh, BUILD, armour, 0.8 + 0.08 * look)
    with on_trunk(mesh, BUILD, "Hips"):
        bodies.belt(mesh, belt)
        for _ in mesh.mirrored():
            if look in (1, 2):
                mesh.box((0.29, -0.08, 0.6), (0.11, 0.16, 0.17), TAN if look == 1 else TEAL)
            elif look > 2:
                mesh.box((0.3, -0.02, 0.55), (0.07, 0.32, 0.24), armour, 0.4, turn=(0, -22, 0))
        if look > 3:
            mesh.prism((0, -0.25, 0.63), [(-0.11, 0), (-0.09, -0.15), (0, -0.23), (0.09, -0.15), (0.11, 0)], 0.04,
                       armour)


def boots(mesh, look):
    styles = ((RUBY, CREAM, None, 0.2, CREAM), (TAN, LEATHER, CREAM, 0.28), (SLATE, ORANGE, TEAL, 0.29, TEAL),
              (STEEL, SLATE, BLUE, 0.3, STEEL), (GOLD, RUBY, RUBY, 0.31, CREAM), (PEARL, NEON, VIOLET, 0.31, VIOLET))
    bodies.boots(mesh, BUILD, *styles[look])
    if look >= 4:
        for _ in bodies.each_foot(mesh, BUILD):
            wing(mesh, (0.1, 0.02, 0.15), 0.5, NEON if look == 5 else PEARL)


def rack(mesh):
    """The pack and shelf that the money stands on. It rides on the hips, so that aiming does not swing it."""
    mesh.bone = "Hips"
    mesh.box((0, 0.32, 0.88), (0.44, 0.24, 0.42), TEAL, 0.3)
    mesh.box((0, 0.58, 0.695), (0.62, 0.36, 0.05), CREAM, 0)
    half = [(0.25, 0.38, 1.12), (0.31, 0.4, 0.76), (0.33, 0.47, 0.69), (0.33, 0.72, 0.69), (0.26, 0.78, 0.69)]
    mesh.tube(half + [(-x, y, z) for x, y, z in reversed(half)], 0.04, GOLD, 4)


PARTS = {"Head": head, "Torso": torso, "Gloves": gloves, "Legs": legs, "Boots": boots}


def make_part(part, look):
    mesh = Mesh(part + LOOKS[look], "outlined")
    PARTS[part](mesh, look)
    return mesh if part == "Head" else mesh.bake_occlusion(0.12, 0.55)
