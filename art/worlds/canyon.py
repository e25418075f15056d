"""The second world: red mesas, cacti and a frontier camp above a jade river."""

from kit import solid
from worlds import common
from worlds.common import BARK, IRON, PLANKS, UPRIGHT
from worlds.shapes import around
from worlds.theme import Theme, prop, sprig

CACTUS = ("188060", "68D060")
FRONDS = ("149060", "70DC50")
RED_ROCK = ("A03C48", "F08858")
STRATA = (("A84448", "D86048"), ("F0B078", "FFDCA0"), ("D05840", "F08850"))
BONE = ("D8C0B0", "FFFAF0")
STRAW = ("A87830", "FFE890")
TURQUOISE = "20B8C0"


def saguaro(mesh):
    mesh.lathe((0, 0, 0), [(0.38, 0), (0.46, 1.2), (0.44, 2.8), (0.28, 3.15), (0, 3.25)], CACTUS, flat=True)
    for side, height in ((1, 1.1), (-1, 1.55)):
        bend = [(0.3, 0), (0.75, 0.04), (0.98, 0.32), (1, 1), (1, 1.2)]
        mesh.tube([(side * x, 0, height + z) for x, z in bend], [0.24, 0.25, 0.27, 0.27, 0.14], CACTUS)
    common.blossom(mesh, (0.05, -0.1, 3.27), 0.28, "FF70A8")


def palm(mesh):
    for index in range(5):
        mesh.lathe((0.022 * index ** 2, 0, 0.58 * index), [(0.19, 0), (0.3 - 0.015 * index, 0.62), (0, 0.62)], BARK,
                   sides=6)
    spine = ((0, 0, 0.06), (0.55, 0.36, 0.34), (1.15, 0.3, 0.38), (1.75, -0.25, 0))  # Reach, rise, half-width.
    for _, _, turn in around(7):
        rings = [[(x, -half, z - half * 0.5), (x, 0, z), (x, half, z - half * 0.5)][::-1] for x, z, half in spine]
        mesh.loft(rings, FRONDS, closed=False, at=(0.4, 0, 2.95), turn=(0, mesh.random.uniform(-12, 12), turn),
                  flat=True)
    for x, y, _ in around(3, 0.24):
        mesh.ball((0.4 + x, y, 2.8), 0.19, BARK, sides=5, rings=3)


def hoodoo(mesh):
    profile = [(1.0, 0), (0.78, 0.8), (0.72, 1.1), (0.5, 1.9), (0.46, 2.15), (0.56, 2.6)]
    common.banded(mesh, (0, 0, 0), profile, STRATA[:2], sides=6, flat=True)
    mesh.lathe((0, 0, 2.55), [(0.5, 0), (0.95, 0.2), (0.8, 0.6), (0, 0.7)], RED_ROCK, sides=6, turn=(6, 0, 20),
               flat=True)


def butte(mesh, grown):
    profile = [(2.3, -0.1), (1.9, 0.9), (1.85, 1.25), (1.6, 1.9), (1.65, 2.5), (1.5, 2.75)]
    common.banded(mesh, (0, 0, 0), profile, STRATA, sides=7, flat=True)
    mesh.disc((0, 0, 2.75), 1.5, solid("F8B860"), sides=7)
    with mesh.placed((0, 0, 2.75), scale=0.7):
        grown(mesh)


def barrel_cactus(mesh):
    for x, y, radius in ((-0.1, 0.05, 0.42), (0.42, -0.2, 0.26)):
        common.dome(mesh, (x, y, 0), (radius, radius, radius * 1.5), CACTUS, flat=True)
        common.blossom(mesh, (x, y, radius * 1.6), radius * 0.5, "FFE050", "FF6830")


def prickly_pear(mesh):
    for x, z, size, lean in ((0, 0.32, 0.4, 0), (-0.36, 0.72, 0.29, -30), (0.33, 0.8, 0.32, 25)):
        mesh.ball((x, z * 0.25, z), (size * 0.85, size * 0.35, size), CACTUS, sides=6, turn=(-20, lean, 0))
        if lean:
            mesh.ball((x * 1.4, z * 0.25 + 0.08, z + size * 0.9), 0.1, "FF5088", sides=5, rings=3)


def agave(mesh, size=1):
    for count, lean in ((6, 58), (4, 24)):
        for _, _, turn in around(count, first=lean):
            mesh.lathe((0, 0, 0.03), [(0.15, 0.15), (0, 0.85)], ("208880", "88E8C0"), 3, (0, lean, turn), size)


def skull(mesh):
    mesh.box((0, 0, 0.1), (0.36, 0.34, 0.22), BONE, bevel=0.3)
    mesh.box((0, -0.24, 0.07), (0.2, 0.28, 0.15), BONE, bevel=0, flat=True)
    for _ in mesh.mirrored():
        mesh.tube([(0.15, 0.1, 0.14), (0.4, 0.14, 0.18), (0.48, 0.34, 0.26)], [0.07, 0.055, 0], BONE, sides=4)
        mesh.disc((0.085, -0.04, 0.215), 0.055, solid("5A3048"), sides=5)


def ribcage(mesh):
    mesh.tube([(-1.15, 0, 0.1), (-0.6, 0, 0.85), (0.2, 0, 0.9), (0.8, 0, 0.4)], [0.04, 0.1, 0.11, 0.1], BONE, sides=5)
    for x, radius in ((-0.6, 0.75), (-0.2, 0.86), (0.2, 0.84)):
        mesh.tube([(x, y * 0.8, z) for y, z in common.arc(radius, 0, 180, 6)], 0.075, BONE, sides=4)
    with mesh.placed((0.85, -0.15, 0), (0, 0, 35), 1.8):
        skull(mesh)


def wheel(mesh, at):
    with mesh.placed(at, UPRIGHT):
        mesh.torus((0, 0, 0), 0.36, 0.06, BARK, sides=10, rings=4)
        for angle in (0, 60, 120):
            mesh.box((0, 0, 0), (0.7, 0.06, 0.06), PLANKS[2], bevel=0, turn=(0, 0, angle))


def wagon(mesh):
    mesh.box((0, 0, 0.6), (2.0, 1.0, 0.42), TURQUOISE, bevel=0.15)
    canvas = [(0, -0.9), (0.58, -0.9), (0.52, -0.36), (0.57, -0.28), (0.52, 0.28), (0.57, 0.36), (0.58, 0.9), (0, 0.9)]
    common.banded(mesh, (0, 0, 0.95), canvas, (solid("8A5058"), BONE, "E8C8A0", BONE, "E8C8A0", BONE), sides=10,
                  turn=(0, 90, 0))
    for x in (-0.62, 0.62):
        for y in (-0.6, 0.6):
            wheel(mesh, (x, y, 0.4))


def gold_cart(mesh):
    for x in (-0.9, -0.3, 0.3, 0.9):
        mesh.box((x, 0, 0.03), (0.24, 1.2, 0.08), BARK, bevel=0, flat=True)
    for y in (-0.38, 0.38):
        mesh.box((0, y, 0.11), (2.3, 0.08, 0.08), common.STONE, bevel=0, flat=True)
        for x in (-0.33, 0.33):
            mesh.cylinder((x, y + 0.05, 0.32), 0.18, 0.12, "3A3350", turn=UPRIGHT)
    mesh.box((0, 0, 0.62), (1.05, 0.68, 0.6), IRON, bevel=0.12, taper=1.25)
    for x, y in ((-0.3, 0.05), (0.05, -0.12), (0.32, 0.1)):
        mesh.icosphere((x, y, 0.95), 0.3, ("F09818", "FFE860"))


def water_tower(mesh):
    for x, y, turn in around(4, 1.05, 45):
        mesh.tube([(x, y, 0), (x * 0.8, y * 0.8, 2)], 0.11, BARK, sides=4)
        for lean in (-42, 42):
            with mesh.placed(turn=(0, 0, turn + 45)):
                mesh.box((0, -0.68, 1), (1.9, 0.07, 0.13), PLANKS[1], bevel=0, turn=(0, lean, 0), flat=True)
    mesh.cylinder((0, 0, 1.9), 1.25, 0.14, PLANKS[0], flat=True)
    tank = [(1, 0), (1, 0.25), (1.02, 0.37), (1, 0.95), (1.02, 1.07), (1, 1.3)]
    common.banded(mesh, (0, 0, 2.04), tank, (PLANKS[0], IRON), sides=10, flat=True)
    mesh.cone((0, 0, 3.3), 1.15, 0.7, TURQUOISE, sides=10, flat=True)


def adobe(mesh):
    clay = ("E8A878", "FFE8C0")
    mesh.box((0, 0, 0.85), (2.4, 2, 1.7), clay, bevel=0.1)
    mesh.box((-0.35, 0.35, 2.15), (1.5, 1.2, 1.1), clay, bevel=0.14)
    common.dome(mesh, (-0.35, 0.35, 2.65), 0.55, TURQUOISE, sides=10)
    mesh.box((0.45, -1, 0.55), (0.62, 0.12, 1.1), TURQUOISE)
    for at in ((-0.6, -1, 0.9), (-0.35, -0.25, 2.2)):
        mesh.box(at, (0.42, 0.08, 0.44), "6A3858", bevel=0.3)
    for index in range(4):
        mesh.box((index * 0.26 + 0.06, -1.25, 1.35), (0.26, 0.6, 0.06), ("E8384F", BONE)[index % 2], turn=(22, 0, 0))
    with mesh.placed((0.8, 0.1, 1.7), scale=0.8):
        barrel_cactus(mesh)


def clay_pots(mesh):
    profile = [(0.2, 0), (0.4, 0.3), (0.4, 0.45), (0.2, 0.7), (0.27, 0.8), (0, 0.66)]
    for at, size in (((-0.15, 0.05, 0), 1), ((0.4, -0.2, 0), 0.62)):
        common.banded(mesh, at, profile, ("E87848", TURQUOISE, "F08850", "FFDCA0", "6A3040"), sides=7, scale=size)


def cracks(mesh):
    for _, _, turn in around(3, first=mesh.random.uniform(0, 60)):
        fissure = [(0, -0.04, 0.012), (0.3, 0.05, 0.012), (0.6, 0, 0.012), (0.3, 0.12, 0.012), (0, 0.04, 0.012)]
        mesh.faces(fissure, [(0, 1, 3, 4), (1, 2, 3)], solid("B87050"),
                   turn=(0, 0, turn + mesh.random.uniform(-20, 20)))


SAGUARO = prop(saguaro, 0.8, turn=30)

THEME = Theme(
    turf=("DC9060", "ECB078"), patch="F8CC98", shade="A85850",
    lip=("FFDC90", "F8B460", "E08848", "B05840"),
    path=("D09868", "FFEAB8"),
    paving=("D87858", "F0A070"),
    cliffs=(("B84840", "F08050"), ("702C50", "C85848")),
    water=("0C8898", "58E8C0"),
    cover={"stack": lambda mesh: common.crate_stack(mesh, ("147888", "48D0C8")),
           "boulder": lambda mesh: common.boulder(mesh, RED_ROCK),
           "wall": lambda mesh: common.brick_wall(mesh, (RED_ROCK, ("C06858", "FFC898")))},
    landmarks=(prop(water_tower, 1.2, turn=20), prop(adobe, 1.45, turn=20)),
    trees=(SAGUARO, SAGUARO, prop(palm, 0.8), prop(palm, 0.8), prop(hoodoo, 0.95)),
    features=(prop(wagon, 1.1, turn=30), prop(ribcage, 1.1, turn=30), prop(gold_cart, 1, turn=35),
              prop(common.campfire, 0.95, turn=40)),
    shrubs=(prop(barrel_cactus, 0.48), prop(prickly_pear, 0.45, turn=30), prop(agave, 0.55), prop(clay_pots, 0.48),
            prop(common.rocks, 0.55, RED_ROCK), prop(common.barrel, 0.48, (0, 0, 0), BARK),
            prop(common.bush, 0.62, ("508850", "B0D068"))),
    sprigs=(*[sprig(common.tuft, 0.2, STRAW, turn=30)] * 3, *[sprig(common.tuft, 0.2, CACTUS, turn=30)] * 3,
            *[sprig(cracks, 0.5)] * 3, *[sprig(common.pebbles, 0.25, RED_ROCK)] * 3, sprig(agave, 0.3, 0.45),
            *[sprig(common.flowers, 0.3, "FF5890")] * 2, sprig(common.flowers, 0.3, "FFFFFF")),
    grit=(*[sprig(common.specks, 0.3, "F0C888", turn=30)] * 14, sprig(skull, 0.4, turn=50)),
    skerries=(prop(butte, 2.6, saguaro, turn=30), prop(butte, 2.6, palm), prop(butte, 2.6, barrel_cactus)),
    flotsam=(*[prop(common.rocks, 0.8, RED_ROCK, 0.8)] * 3, sprig(common.tuft, 0.4, FRONDS, 1.1),
             sprig(common.log, 0.8, (0, 0, 0.05), 1.6, 0.22)),
)
