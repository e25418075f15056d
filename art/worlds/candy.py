"""The last world: iced cakes at dusk in a violet sea."""

import math

from kit import solid
from worlds import common
from worlds.shapes import around
from worlds.theme import Theme, prop, sprig

CREAM = ("F0D0D8", "FFFAF0")
CHOCOLATE = ("4A2430", "8A4A38")
WAFER = ("D08840", "F8C878")
CHERRY = ("D01848", "FF5068")
MINT = ("20B0A8", "90F8D8")
LEMON = ("F89828", "FFE860")
BLUEBERRY = ("4868E8", "98D0FF")
GRAPE = ("8040D0", "D0A0FF")
FLAVOURS = (MINT, LEMON, BLUEBERRY, GRAPE, CHERRY)


def swirl(mesh, radius, colour, twist=22):
    """A round sweet about z, with curved stripes."""
    profile = ((0.9, -0.16), (1, 0), (0.85, 0.16), (0.45, 0.22), (0, 0.24))
    for index in range(8):
        starts = [45 * index + twist * step for step in range(len(profile))]
        rings = [[(x, y, z) for x, y in common.arc(reach, start, start + 45, 2)]
                 for start, (reach, z) in zip(starts, profile)]
        mesh.loft(rings, solid((colour, CREAM[1])[index % 2]), closed=False, scale=radius)


def lollipop(mesh, colour):
    mesh.lathe((0, 0, 0), [(0.3, 0), (0.1, 0.15), (0.1, 2.1)], CREAM, sides=6)
    with mesh.placed((0, -0.05, 2.6), (62, 0, 0)):
        swirl(mesh, 1, colour)
        mesh.disc((0, 0, -0.16), 0.9, colour, sides=16, turn=(180, 0, 0))


def candy_cane(mesh):
    spine = [(-0.45, 0, 0.4 * step) for step in range(6)]
    spine += [(x + 0.1, 0, 2.4 + z) for x, z in common.arc(0.55, 180, -25, 7)]
    for index, stretch in enumerate(zip(spine, spine[1:])):
        (x0, _, z0), (x1, _, z1) = stretch
        mesh.lathe(stretch[0], [(0.23, -0.06), (0.23, math.dist(*stretch) + 0.03), (0, math.dist(*stretch) + 0.1)],
                   solid((CHERRY, CREAM)[index % 2][1]), sides=7,
                   turn=(0, math.degrees(math.atan2(x1 - x0, z1 - z0)), 0))
    common.dome(mesh, (-0.45, 0, 0), (0.5, 0.5, 0.3), CREAM)


def cherry(mesh, at, radius):
    mesh.ball(at, radius, CHERRY, sides=7)
    mesh.lathe(at, [(radius * 0.16, 0), (0, radius * 2.4)], MINT, sides=3, turn=(0, 20, 0))


def ice_cream(mesh):
    mesh.lathe((0, 0, 0), [(0.35, 0), (0.95, 1.7)], WAFER, sides=9, flat=True)
    for height, radius, flavour in ((1.7, 1.1, MINT), (2.45, 0.88, CHOCOLATE), (3.05, 0.66, CREAM)):
        mesh.torus((0, 0, height), radius * 0.88, 0.2, flavour, sides=10, rings=4)
        common.dome(mesh, (0, 0, height), radius * 0.92, flavour, sides=10)
    cherry(mesh, (0, 0, 3.8), 0.22)


def gumdrops(mesh):
    drops = ((0, 0.1, 0.42), (0.45, -0.2, 0.28), (-0.38, -0.25, 0.24))
    for (x, y, radius), flavour in zip(drops, mesh.random.sample(FLAVOURS, 3)):
        mesh.lathe((x, y, 0), [(1, 0), (0.85, 0.9), (0.55, 1.4), (0, 1.55)], flavour, scale=radius)


def cupcake(mesh, size):
    case, icing = mesh.random.sample(FLAVOURS[:4], 2)
    with mesh.placed(scale=size):
        mesh.lathe((0, 0, 0), [(0.36, 0), (0.5, 0.42)], case, sides=10, flat=True)
        for radius, height, paint in ((0.52, 0.4, CREAM), (0.36, 0.6, icing)):
            common.dome(mesh, (0, 0, height), (radius, radius, 0.27), paint, sides=9)
        cherry(mesh, (0, 0, 0.94), 0.12)


def sprinkles(mesh, count=3, spread=0.24, height=0.03):
    for x, y, _ in around(count, spread):
        mesh.lathe((x, y, height), [(0, -0.15), (0.055, -0.1), (0.055, 0.1), (0, 0.15)],
                   solid(mesh.random.choice((*FLAVOURS[:3], CREAM))[1]), sides=3,
                   turn=(90, 0, mesh.random.uniform(0, 180)))


def doughnut(mesh, icing, size=1):
    with mesh.placed(scale=size):
        mesh.torus((0, 0, 0.26), 0.62, 0.33, WAFER, rings=6)
        glaze = [(0.62 + reach, 0.28 + z) for reach, z in common.arc(0.34, 15, 165, 4)]
        mesh.lathe((0, 0, 0), glaze, icing, sides=12)
        sprinkles(mesh, 8, 0.62, 0.63)


def macarons(mesh):
    profile = [(0.45, 0), (0.55, 0.14), (0.48, 0.2), (0.48, 0.28), (0.55, 0.34), (0.4, 0.48), (0, 0.52)]
    for at, flavour in zip(((-0.45, 0.1, 0), (0.55, -0.15, 0), (-0.1, 0.05, 0.48)), mesh.random.sample(FLAVOURS, 3)):
        common.banded(mesh, at, profile, (flavour, flavour[0], CREAM, flavour[0], flavour[1], solid(flavour[1])),
                      sides=10)


def cake(mesh):
    mesh.cylinder((0, 0, 0), 1.1, 0.1, CREAM, sides=12)
    common.banded(mesh, (0, 0, 0.1), [(0.9, 0), (0.9, 0.22), (0.9, 0.34), (0.9, 0.56)], (CHOCOLATE, CREAM), sides=12)
    mesh.cylinder((0, 0, 0.64), 0.95, 0.18, CREAM, sides=12, bevel=0.5)
    for x, y, _ in around(6, 0.62):
        mesh.cone((x, y, 0.8), 0.17, 0.3, CHERRY)
    mesh.cylinder((0, 0, 0.8), 0.08, 0.5, BLUEBERRY, sides=5)
    mesh.lathe((0, 0, 1.3), [(0, 0), (0.1, 0.1), (0, 0.32)], LEMON, sides=5)


def marshmallows(mesh):
    for at, turn, paint in (((-0.15, 0.1, 0), (0, 0, 0), CREAM), ((0.4, 0.05, 0.24), (90, 0, 25), BLUEBERRY)):
        mesh.cylinder(at, 0.3, 0.5, paint, turn=turn, bevel=0.3)


def peppermint(mesh):
    with mesh.placed((0, 0, 0.05)):
        for index in range(6):
            wedge = [(0, 0, 0.06)] + [(x, y, 0) for x, y in common.arc(0.25, 60 * index, 60 * index + 60, 2)]
            mesh.faces(wedge, [(0, 1, 2, 3)], solid((CHERRY, CREAM)[index % 2][1]))


def star(mesh, flavour):
    rim = [(x * reach, y * reach, 0.01) for (x, y, _), reach in zip(around(10), (0.26, 0.13) * 5)]
    mesh.loft([rim, [(0, 0, 0.1)]], solid(flavour[1]))


def liquorice_stack(mesh):
    for at, angle, flavour in (((-0.52, 0, 0), 5, LEMON), ((0.54, 0, 0), -8, MINT), ((0, 0.05, 0.84), 20, BLUEBERRY)):
        for layer, paint in enumerate((flavour, ("2E2040", "504068"), flavour)):
            mesh.box((*at[:2], at[2] + 0.14 + 0.28 * layer), (0.98, 0.98, 0.29), paint, turn=(0, 0, angle))


def gingerbread_house(mesh):
    common.gabled_house(mesh, ("A85830", "E09850"), CREAM, MINT, CHERRY)
    for index, y in enumerate((-0.8, -0.25, 0.3, 0.85)):
        common.dome(mesh, (0, y, 2.72), 0.21, FLAVOURS[index])
        for side in (-1, 1):
            mesh.ball((side * 0.85, y, 2.12), 0.16, FLAVOURS[(index + 2) % 5], sides=6, rings=3)


LOLLIPOPS = tuple(prop(lollipop, 0.7, colour, turn=25) for colour in ("FF4060", "30C8F0", "FFB828"))
FLOSS = tuple(prop(common.round_tree, 0.95, flavour, CREAM, False) for flavour in (BLUEBERRY, MINT))

THEME = Theme(
    turf=("F080B4", "FCA4C8"), patch="FFC8DC", shade="B858B0",
    lip=("FFFAF0", "FFF0F0", "FFD8E4", "E0A0C8"),
    path=("FFFAF0", "FCD898"),
    paving=("A86040", "D08858"),
    cliffs=(("6A3430", "B06840"), ("C07848", "FCD088")),
    water=("48289C", "B878F0"),
    cover={"stack": liquorice_stack, "boulder": lambda mesh: cupcake(mesh, 1.75),
           "wall": lambda mesh: common.brick_wall(mesh, (CHOCOLATE, ("6A3430", "B06840"), CREAM))},
    landmarks=(prop(gingerbread_house, 1.45, turn=20), prop(ice_cream, 1.1)),
    trees=(*LOLLIPOPS, *FLOSS, prop(candy_cane, 0.75, turn=25)),
    features=(prop(doughnut, 0.95, CHOCOLATE), prop(macarons, 1, turn=40), prop(cake, 1.1), prop(doughnut, 0.95, MINT)),
    shrubs=(prop(gumdrops, 0.55, turn=60), prop(gumdrops, 0.55, turn=60), prop(cupcake, 0.48, 0.9),
            prop(marshmallows, 0.52, turn=40), prop(cherry, 0.36, (0, 0, 0.3), 0.36),
            prop(common.fence, 0.75, CREAM, turn=25)),
    sprigs=(*[sprig(sprinkles, 0.36)] * 3, sprig(peppermint, 0.28), sprig(star, 0.28, LEMON), sprig(star, 0.28, CREAM),
            *[sprig(common.tuft, 0.2, MINT, turn=30)] * 2, sprig(common.pebbles, 0.25, GRAPE)),
    grit=(sprig(common.specks, 0.3, "E8B070", turn=30), sprig(common.specks, 0.3, "FFF0C8", turn=30)),
    skerries=tuple(prop(common.skerry, 2.2, CHOCOLATE, CREAM, tree, turn=25) for tree in (LOLLIPOPS[0], *FLOSS)),
    flotsam=(prop(doughnut, 0.8, CHERRY, 0.75), prop(marshmallows, 0.6), prop(swirl, 0.7, 0.6, "40E0C0"),
             prop(common.rocks, 0.8, CHOCOLATE, 0.7)),
)
