"""The five stalls. A trader stands behind a low counter and clear of the roof, in view of both cameras."""

from kit import Mesh, Model, solid
from worlds import common, plan
from worlds.common import BARK, IRON, PLANKS, STONE, UPRIGHT
from worlds.shapes import around

FLOOR = 0.14
TRADER_AT = (0, 0.1, FLOOR + 0.16)
COUNTER_TOP = 0.86
GOLD = ("E89818", "FFD84A")
STEEL = ("8896B8", "F0F6FF")
CREAM = ("F4E8DC", "FFFAF0")


def base(mesh, floor, front, top):
    mesh.box((0, 0, FLOOR / 2), (*plan.STALL_SIZE, FLOOR), floor, bevel=0.4)
    mesh.cylinder((*TRADER_AT[:2], FLOOR), 0.55, TRADER_AT[2] - FLOOR, top, sides=12)
    mesh.box((0, -0.85, 0.45), (2.8, 0.6, 0.66), front, bevel=0.12)
    mesh.box((0, -0.87, COUNTER_TOP - 0.06), (3.05, 0.8, 0.12), top, bevel=0.35)


def back_posts(mesh, paint, height=2.7):
    for _ in mesh.mirrored():
        mesh.box((1.48, 1.08, height / 2), (0.2, 0.2, height), paint)


def awning(mesh, colours):
    for index in range(7):
        x, paint = (index - 3) * 0.48, colours[index % 2]
        mesh.box((x, 1.15, 2.88), (0.48, 0.6, 0.11), paint, bevel=0.3, turn=(10, 0, 0))
        mesh.box((x, 0.66, 2.71), (0.48, 0.54, 0.11), paint, bevel=0.3, turn=(30, 0, 0))
        mesh.cylinder((x, 0.47, 2.56), 0.24, 0.08, paint, sides=10, turn=(70, 0, 0))


def signboard(mesh, rim, face, at=(0, 1.0, 3.45), size=1):
    """A round board on the roof, leaning back to face the high camera. Returns the frame of its face."""
    lean = (55, 0, 0)
    with mesh.placed(at, lean, size):
        mesh.cylinder((0, 0, -0.16), 0.8, 0.15, rim, sides=18)
        mesh.disc((0, 0, 0), 0.66, solid(face), sides=18)
    return mesh.placed(at, lean, size)


def coin_stack(mesh, at, count):
    for index in range(count):
        shift = mesh.random.uniform(-0.025, 0.025)
        mesh.cylinder((at[0] + shift, at[1], at[2] + index * 0.08), 0.17, 0.08, GOLD)


def banknotes(mesh, at, angle=0, size=1):
    with mesh.placed(at, (0, 0, angle), size):
        mesh.box((0, 0, 0.075), (0.52, 0.3, 0.15), ("0E8A44", "22C050"), bevel=0.2)
        mesh.box((0, 0, 0.15), (0.42, 0.2, 0.01), solid("8CF09A"), bevel=0)
        mesh.box((0, 0, 0.08), (0.12, 0.31, 0.165), "FFF6D8", bevel=0, flat=True)


def sword(mesh, at, turn, size=1):
    with mesh.placed(at, turn, size):
        mesh.prism((0, 0, 0), [(-0.09, -0.25), (0.09, -0.25), (0.09, 0.45), (0, 0.62), (-0.09, 0.45)], 0.06, STEEL,
                   flat=True)
        mesh.box((0, 0, -0.27), (0.4, 0.11, 0.1), GOLD)
        mesh.box((0, 0, -0.44), (0.1, 0.09, 0.28), BARK)


def pistol(mesh, at, turn, size=1):
    with mesh.placed(at, turn, size):
        mesh.box((0.05, 0, 0.1), (0.62, 0.14, 0.2), STEEL)
        mesh.box((-0.17, 0, -0.1), (0.17, 0.12, 0.32), "3A3350", turn=(0, 14, 0))
        mesh.box((0.38, 0, 0.1), (0.12, 0.17, 0.17), "FF5A2A")


def chest(mesh, at, angle, size, wood):
    with mesh.placed(at, (0, 0, angle), size):
        outline = [(-0.32, 0), (0.32, 0)] + [(x, 0.4 + z) for x, z in common.arc(0.32, 0, 180, 5)]
        mesh.prism((0, 0, 0), outline, 0.95, wood, turn=(0, 0, 90), flat=True)
        for x in (-0.34, 0.34):
            mesh.prism((x, 0, 0), outline, 0.14, GOLD, turn=(0, 0, 90), scale=1.07, flat=True)
        mesh.box((0, -0.33, 0.4), (0.2, 0.1, 0.24), GOLD)


def gem(mesh, at, size, paint):
    mesh.lathe(at, [(0, 0), (1, 0.9), (0.6, 1.35), (0, 1.35)], paint, sides=6, scale=size, flat=True)


def paw(mesh, paint):
    mesh.ball((0, -0.17, 0.02), (0.3, 0.24, 0.07), paint, sides=10)
    for x, y in ((-0.37, 0.1), (-0.14, 0.3), (0.14, 0.3), (0.37, 0.1)):
        mesh.ball((x, y, 0.02), (0.115, 0.145, 0.06), paint)


def bone(mesh, at, turn):
    with mesh.placed(at, turn):
        mesh.tube([(-0.25, 0, 0), (0.25, 0, 0)], 0.06, CREAM)
        for x, y in ((-0.27, -0.07), (-0.27, 0.07), (0.27, -0.07), (0.27, 0.07)):
            mesh.ball((x, y, 0), 0.09, CREAM, sides=6, rings=3)


def spanner(mesh, at, angle, size):
    jaw = [(0.09, -0.55), (0.09, 0.1), (0.27, 0.24), (0.27, 0.46), (0.12, 0.6), (0.11, 0.34)]
    with mesh.placed(at, (0, 0, angle), size):
        mesh.prism((0, 0, 0.04), jaw + [(-x, z) for x, z in reversed(jaw)], 0.08, STEEL, turn=(-90, 0, 0), flat=True)


def market(mesh):
    base(mesh, PLANKS[1], "1FA8D8", "F8C880")
    back_posts(mesh, BARK)
    awning(mesh, (("F03C48", "FF5058"), CREAM))
    with signboard(mesh, GOLD, "FFFAF0"):
        banknotes(mesh, (-0.05, 0.14, -0.12), 18, 1.7)
        mesh.cylinder((0.2, -0.24, 0.1), 0.28, 0.12, GOLD, sides=12)
    for x, y, level, angle in ((-1.1, -1.02, 0, 4), (-1.08, -0.7, 0, -5), (-1.08, -0.86, 1, 25), (-0.5, -0.95, 0, -14)):
        banknotes(mesh, (x, y, COUNTER_TOP + level * 0.16), angle)
    for x, y, count in ((1.2, -0.75, 5), (0.85, -0.8, 3), (1.08, -1.07, 2), (0.55, -1, 1)):
        coin_stack(mesh, (x, y, COUNTER_TOP), count)
    common.crate(mesh, (-1.15, 0.45, FLOOR), 10, 0.75)
    mesh.lathe((1.15, 0.35, FLOOR), [(0.3, 0), (0.46, 0.3), (0.36, 0.65), (0.14, 0.82), (0.26, 1), (0, 0.92)], "F0D098")


def armory(mesh):
    base(mesh, STONE, ("38406A", "56629A"), STEEL)
    for course in range(5):
        for index in range(4 - course % 2):
            width = 3.3 / (4 - course % 2)
            mesh.box((-1.65 + (index + 0.5) * width, 1.08, 0.4 + course * 0.52), (width, 0.42, 0.53), STONE, bevel=0.2)
    for _ in mesh.mirrored():
        mesh.box((1.35, 1.08, 2.95), (0.6, 0.46, 0.5), STONE, bevel=0.2)
        mesh.prism((1.15, 0.84, 2.6), [(-0.3, 0), (-0.3, -1.1), (0, -1.4), (0.3, -1.1), (0.3, 0)], 0.05, "E8384F",
                   flat=True)
        sword(mesh, (1.15, 0.78, 1.95), (0, 180, 0), 0.85)
    with signboard(mesh, STEEL, "E8384F"):
        for angle, height in ((-42, 0.05), (42, 0.11)):
            sword(mesh, (0, 0, height), (-90, 0, angle), 1.3)
    pistol(mesh, (-0.95, -0.88, COUNTER_TOP + 0.08), (-75, 0, 10), 1.15)
    mesh.box((1, -0.85, COUNTER_TOP + 0.1), (0.42, 0.34, 0.2), IRON, taper=0.6)
    mesh.prism((1, -0.85, COUNTER_TOP + 0.18), [(-0.2, 0), (0.3, 0), (0.34, 0.2), (-0.52, 0.2)], 0.3, IRON, flat=True)
    for x in (-1.05, -0.35, 0.35, 1.05):
        mesh.ball((x, -1.15, 0.48), 0.08, GOLD, sides=6, rings=3)
    common.barrel(mesh, (-1.2, 0.2, FLOOR))


def chest_master(mesh):
    violet = ("6830B8", "A060F0")
    base(mesh, ("58389A", "8058C8"), violet, GOLD)
    tent = [(1.65, 0), (1.5, 2.1), (1.72, 2.15), (0.8, 2.75), (0, 3.3)]
    spokes = common.arc(1, 0, 180, 7)
    for index, pair in enumerate(zip(spokes, spokes[1:])):
        rings = [[(x * radius, 0.62 + y * radius * 0.42, FLOOR + z) for x, y in pair] for radius, z in tent]
        for side in (rings, rings[::-1]):
            mesh.loft(side, (violet, GOLD)[index % 2], closed=False)
    for _ in mesh.mirrored():
        mesh.tube([(1.58, 0.58, FLOOR), (1.58, 0.58, 2.3), (0.8, 0.55, 2.9), (0, 0.58, 3.4)], 0.1, GOLD)
    with mesh.placed((0, -0.45, 0)), signboard(mesh, GOLD, "8A45D6"):
        with mesh.placed((0, -0.3, 0.06), (-70, 0, 0)):
            chest(mesh, (0, 0, 0), 0, (1, 0.5, 0.9), "F08038")
    chest(mesh, (-1.02, -0.85, COUNTER_TOP), 14, 0.75, "2F8FE8")
    chest(mesh, (1.12, 0.1, FLOOR), -25, 0.95, "E8384F")
    for x, y, size, paint in ((1.1, -0.85, 0.24, "30D8F0"), (0.7, -1, 0.17, "FF60B0"), (0.72, -0.68, 0.14, "58E868")):
        gem(mesh, (x, y, COUNTER_TOP), size, paint)


def pet_shop(mesh):
    pink = ("E85898", "FF94C0")
    base(mesh, ("48B8A0", "90E8C8"), pink, CREAM)
    mesh.prism((0, 1.05, FLOOR), [(-1.45, 0), (1.45, 0), (1.45, 2), (0, 3), (-1.45, 2)], 0.45, "FFE8A8", flat=True)
    doorway = [(-0.75, 0), (0.75, 0)] + [(x, 1.4 + z) for x, z in common.arc(0.75, 0, 180, 8)]
    mesh.prism((0, 0.82, FLOOR), doorway, 0.04, ("8A5068", "B87078"), flat=True)
    for _ in mesh.mirrored():
        for step in range(3):
            mesh.box((0.3 + 0.57 * step, 0.98, 3.05 - 0.39 * step), (0.8, 0.95, 0.18), pink, bevel=0.35,
                     turn=(0, 29, 0))
    with mesh.placed((0, -0.4, 0.05)), signboard(mesh, ("28A890", "50D8B8"), "FFFAF0"):
        paw(mesh, "F06098")
    bone(mesh, (-0.95, -0.88, COUNTER_TOP + 0.09), (0, 0, 20))
    bone(mesh, (0, -1.17, 0.48), UPRIGHT)
    mesh.lathe((1, -0.87, COUNTER_TOP), [(0.36, 0), (0.3, 0.2), (0.24, 0.2), (0.22, 0.1)], "2F8FE8", sides=10)
    common.dome(mesh, (1, -0.87, COUNTER_TOP + 0.1), (0.24, 0.24, 0.18), BARK, flat=True)
    mesh.torus((-1.12, 0.15, FLOOR + 0.14), 0.38, 0.15, "FFD84A")
    mesh.ball((-1.12, 0.15, FLOOR + 0.26), 0.24, "FF5058")
    with mesh.placed((1.15, 0.2, FLOOR), scale=0.7):
        common.bush(mesh, ("0C7058", "3CC860"), "FFB0D0")


def garage(mesh):
    orange, rubber = ("E8681E", "FF9A30"), ("2E2A44", "565070")
    base(mesh, ("566090", "8890B8"), rubber, orange)
    for index in range(5):
        stripe = [(-0.26, 0), (0, 0), (0.26, 0.5), (0, 0.5)]
        mesh.prism(((index - 2) * 0.52, -1.15, 0.22), stripe, 0.03, solid("FFD84A"), flat=True)
    for index in range(7):
        mesh.box((0, 1.12, 0.35 + index * 0.34), (2.9, 0.16, 0.33), ("68A8D8", "A8DCF8"), bevel=0.3)
    for _ in mesh.mirrored():
        mesh.box((1.5, 1.02, 1.35), (0.36, 0.5, 2.7), orange)
    mesh.box((0, 0.98, 2.75), (3.5, 0.75, 0.4), orange)
    for index in range(10):
        for row in range(2):
            mesh.box(((index - 4.5) * 0.31, 0.83 + row * 0.3, 2.955), (0.31, 0.3, 0.02),
                     solid(("FFFAF0", "3A3350")[(index + row) % 2]), bevel=0)
    # Low on the front of the roof: a board on top would hide the hero on the path past the pet shop.
    with signboard(mesh, rubber, "2F8FE8", at=(0, 0.35, 3.15), size=0.8):
        for x, y, turn in around(10, 0.82):
            mesh.box((x, y, -0.08), (0.2, 0.26, 0.16), rubber, turn=(0, 0, turn))
        spanner(mesh, (0, 0, 0), -40, 1)
    for level in range(3):
        mesh.torus((-1.15 + 0.04 * (level % 2), 0.15, FLOOR + 0.15 + 0.29 * level), 0.3, 0.16, rubber, sides=10)
    mesh.box((1.15, 0.2, 0.85), (0.6, 0.5, 1.45), "E8384F", bevel=0.2)
    mesh.box((1.15, -0.05, 1.25), (0.4, 0.05, 0.34), CREAM)
    spanner(mesh, (-0.9, -0.88, COUNTER_TOP), 70, 0.7)
    mesh.cone((0.95, -0.87, COUNTER_TOP), 0.22, 0.5, orange, sides=8)


def stall_model(furnish):
    mesh = Mesh("Stall")
    furnish(mesh)
    model = Model(mesh.bake_occlusion(reach=0.35, strength=0.4))
    model.empty("TraderPoint", at=TRADER_AT)
    return model


STALLS = (market, armory, chest_master, pet_shop, garage)
