"""The third world: pines and ice on snowfields in a cold, dark sea."""

from kit import solid
from worlds import common
from worlds.common import BARK, IRON, PLANKS, UPRIGHT
from worlds.shapes import around
from worlds.theme import Theme, prop, sprig

SNOW = ("C0D4F8", "FFFFFF")
ICE = ("3888E0", "B0F0FF")
AMETHYST = ("7848D8", "E0B8FF")
NEEDLES = ("0C5860", "20A078")
BLUE_NEEDLES = ("204888", "40A0C0")
SLATE = ("505C90", "98A8D0")
RED = ("C82848", "FF5058")
COAL = solid("2A1E38")


def pine(mesh, needles):
    common.trunk(mesh, 0.9)
    for radius, height in ((1.25, 0.7), (0.98, 1.6), (0.68, 2.45)):
        twist = (0, 0, mesh.random.uniform(0, 50))
        mesh.lathe((0, 0, height), [(radius, 0), (radius * 0.55, 0.7)], needles, sides=7, turn=twist, flat=True)
        zigzag = ((0.84, 0.33), (0.68, 0.55)) * 7
        hem = [(x * reach, y * reach, z) for (x, y, _), (reach, z) in zip(around(14, radius), zigzag)]
        mesh.loft([hem, [(0, 0, 1.3)]], SNOW, at=(0, 0, height), turn=twist)


def crystals(mesh, paint, size):
    for x, y, lean, height in ((0, 0.05, 4, 1), (0.3, -0.08, 28, 0.65), (-0.28, -0.1, -30, 0.55)):
        mesh.lathe((x * size, y * size, -0.05), [(0.17, 0), (0.25, height), (0, height + 0.35)], paint, 5, (0, lean, 0),
                   size, flat=True)


def capped_rocks(mesh):
    common.rocks(mesh, SLATE)
    common.dome(mesh, (0, 0, 0.46), (0.4, 0.36, 0.2), SNOW)


def capped_boulder(mesh):
    common.boulder(mesh, SLATE)
    common.dome(mesh, (-0.1, 0.05, 1.32), (0.7, 0.62, 0.38), SNOW)


def drift(mesh):
    common.dome(mesh, (0, 0, -0.04), (0.36, 0.3, 0.22), SNOW, sides=6)
    common.dome(mesh, (0.32, -0.12, -0.03), (0.2, 0.18, 0.15), SNOW, sides=5)


def snowflake(mesh):
    for _, _, turn in around(6):
        arm = [(0, 0, 0.012), (0.2, -0.055, 0.012), (0.32, 0, 0.012), (0.2, 0.055, 0.012)]
        mesh.faces(arm, [(0, 1, 2, 3)], solid("98C8F4"), turn=(0, 0, turn))


def sapling(mesh):
    for radius, height in ((0.5, 0.1), (0.36, 0.5)):
        mesh.lathe((0, 0, height), [(radius, 0), (0, 0.7)], NEEDLES, sides=6, flat=True)
    mesh.lathe((0, 0, 0.92), [(0.18, 0), (0, 0.34)], SNOW, sides=6)


def lantern(mesh):
    mesh.lathe((0, 0, 0), [(0.22, 0), (0.07, 0.2), (0.06, 1)], IRON, sides=6)
    mesh.lathe((0, 0, 1), [(0.14, 0), (0.22, 0.38)], ("FFA030", "FFF090"), sides=4, turn=(0, 0, 45))
    mesh.cone((0, 0, 1.38), 0.28, 0.2, RED, sides=4, turn=(0, 0, 45), flat=True)


def snowman(mesh):
    mesh.ball((0, 0, 0.45), (0.62, 0.62, 0.55), SNOW, sides=10, rings=5)
    mesh.torus((0, 0, 0.98), 0.33, 0.11, RED, sides=8, rings=4)
    mesh.box((0.25, -0.47, 0.76), (0.18, 0.07, 0.42), RED, turn=(-30, 0, 0))
    with mesh.placed((0, 0, 1.3), (-22, 0, 0)):
        mesh.ball((0, 0, 0), 0.4, SNOW, sides=10, rings=5)
        mesh.cone((0, -0.35, 0), 0.09, 0.38, "FF8A1E", sides=5, turn=UPRIGHT)
        mesh.lathe((0, 0, 0.3), [(0.42, 0), (0.25, 0.05), (0.27, 0.38), (0, 0.38)], "4A3F66")
        for _ in mesh.mirrored():
            mesh.ball((0.15, -0.35, 0.13), 0.055, COAL, sides=5, rings=3)
    for _ in mesh.mirrored():
        mesh.tube([(0.5, 0, 0.7), (0.98, 0, 1.1)], 0.045, BARK, sides=4)


def igloo(mesh):
    courses = common.arc(1.15, 0, 90, 4)
    for index, stretch in enumerate(zip(courses, courses[1:])):
        profile = [(round(radius, 3), z) for radius, z in stretch]
        mesh.lathe((0, 0, 0), profile, ("90C0F0", "FFFFFF"), sides=10, turn=(0, 0, 18 * index), flat=True)
    mesh.prism((0, -1.0, 0), common.arc(0.62, 0, 180, 5), 0.7, SNOW, scale=(1, 1, 1.2), flat=True)
    mesh.prism((0, -1.35, 0), common.arc(0.42, 0, 180, 5), 0.03, solid("304890"), scale=(1, 1, 1.25))


def sledge(mesh):
    for y in (-0.4, 0.4):
        mesh.tube([(-0.95, y, 0.06), (0.75, y, 0.06), (1.05, y, 0.25), (0.95, y, 0.5)], 0.06, "FFD84A", sides=4)
    mesh.box((-0.1, 0, 0.28), (1.6, 0.9, 0.3), RED)
    for at, size, paint in (((-0.45, 0, 0.72), 0.62, "19C8D8"), ((0.28, -0.05, 0.64), 0.46, "A060F0")):
        mesh.box(at, size, paint, bevel=0.1, turn=(0, 0, 10))
        for angle in (10, 100):
            mesh.box(at, (size + 0.02, 0.12, size + 0.02), "FFE878", bevel=0, turn=(0, 0, angle), flat=True)


def woodpile(mesh):
    for x, z in ((-0.46, 0.23), (0, 0.23), (0.46, 0.23), (-0.23, 0.62), (0.23, 0.62)):
        common.log(mesh, (x, 0, z), 1.2, 0.24, 90)
    mesh.box((0, 0.1, 0.87), (0.85, 0.85, 0.18), SNOW, bevel=0.45)


def penguin(mesh):
    mesh.ball((0, 0, 0.42), (0.32, 0.3, 0.46), ("2A2850", "484880"), rings=5)
    mesh.ball((0, -0.12, 0.38), (0.23, 0.22, 0.33), solid("FFFFFF"))
    mesh.cone((0, -0.2, 0.68), 0.07, 0.2, "FFA020", sides=4, turn=(80, 0, 0))
    for _ in mesh.mirrored():
        mesh.ball((0.11, -0.17, 0.76), 0.045, solid("FFFFFF"), sides=4, rings=2)
        mesh.ball((0.34, 0, 0.42), (0.06, 0.12, 0.24), "34346A", sides=4, rings=3, turn=(0, -25, 0))
        mesh.cone((0.13, -0.22, 0), 0.13, 0.08, "FFA020", sides=4)


def lighthouse(mesh):
    mesh.cylinder((0, 0, 0), 1.2, 0.4, SLATE, flat=True)
    common.banded(mesh, (0, 0, 0.4), [(1 - 0.08 * step, 0.62 * step) for step in range(5)], (RED, SNOW), sides=12)
    mesh.cylinder((0, 0, 2.85), 0.9, 0.14, IRON, sides=12)
    mesh.lathe((0, 0, 2.99), [(0.52, 0), (0.52, 0.75)], ("FFB030", "FFF8A0"))
    mesh.cone((0, 0, 3.72), 0.66, 0.55, RED, sides=8, flat=True)
    mesh.box((0, -0.95, 0.8), (0.5, 0.2, 0.85), "2F5FD0")


def floe(mesh, passenger=None):
    mesh.lathe((0, 0, -0.05), [(0.9, 0), (0.86, 0.26)], ICE, sides=6, scale=(1, 0.8, 1), flat=True)
    mesh.lathe((0, 0, 0.21), [(0.86, 0), (0.72, 0.08), (0, 0.1)], SNOW, sides=6, scale=(1, 0.8, 1))
    if passenger:
        with mesh.placed((0, 0, 0.3)):
            passenger(mesh)


def iceberg(mesh):
    for at, radius in (((0, 0.2, 0.4), (1.8, 1.6, 2.6)), ((1.2, -0.7, 0.1), (1, 1, 1.3))):
        mesh.icosphere(at, radius, (ICE[0], "FFFFFF"), roughness=0.2)


PINE, BLUE_PINE = (prop(pine, 0.95, needles) for needles in (NEEDLES, BLUE_NEEDLES))

THEME = Theme(
    turf=("C8DCF8", "E8F2FC"), patch="FFFFFF", shade="88A8E8",
    lip=("FFFFFF", "F4FAFF", "D0E4FC", "98B8F0"),
    path=("B09CB8", "DCC4B8"),
    paving=("6870B0", "98A0D8"),  # Slate, so that what lies or fights on it stands off it.
    cliffs=(("4890E0", "A0E4FC"), ("3850B0", "60B0F0")),
    water=("183C90", "38A8E0"),
    cover={"stack": common.crate_stack, "boulder": capped_boulder,
           "wall": lambda mesh: common.brick_wall(mesh, (ICE, ("58A0E8", "D8F8FF")))},
    landmarks=(prop(lighthouse, 1.2, turn=20), prop(common.gabled_house, 1.45, BARK, SNOW, PLANKS[2], RED, turn=20)),
    trees=(PINE, PINE, PINE, BLUE_PINE, BLUE_PINE, prop(crystals, 0.9, AMETHYST, 2.1, turn=30)),
    features=(prop(snowman, 0.7, turn=25), prop(igloo, 1.25, turn=30), prop(sledge, 1, turn=35),
              prop(woodpile, 0.8, turn=30), prop(common.campfire, 0.95, turn=40)),
    shrubs=(prop(sapling, 0.45), prop(sapling, 0.45), prop(capped_rocks, 0.55), prop(crystals, 0.45, ICE, 0.9, turn=30),
            prop(common.bush, 0.62, NEEDLES, "FF4050", turn=30), prop(lantern, 0.3, turn=10),
            prop(penguin, 0.36, turn=40),
            prop(common.fence, 0.75, "C87848", turn=25)),
    sprigs=(*[sprig(drift, 0.4, turn=40)] * 3, *[sprig(snowflake, 0.32)] * 2, sprig(common.pebbles, 0.25, SLATE),
            *[sprig(common.tuft, 0.2, ("387890", "90D8C8"), turn=30)] * 3, sprig(common.flowers, 0.3, "B088F8")),
    grit=(sprig(common.specks, 0.3, "F4F8FF", turn=30), sprig(common.specks, 0.3, "C4ACB0", turn=30)),
    skerries=(prop(iceberg, 2), prop(common.skerry, 2.2, ICE, SNOW, PINE)),
    flotsam=(*[prop(floe, 0.95)] * 3, prop(floe, 0.95, penguin, turn=40)),
)
