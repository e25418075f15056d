"""The first world: orchards and farmland in a blue sea."""

from kit import solid
from worlds import common
from worlds.common import BARK, PLANKS, STONE
from worlds.shapes import around
from worlds.theme import Theme, prop, sprig

GREEN = ("0C7058", "3CC860")
PINK = ("D8508C", "FFB0D0")
GOLD = ("E8781E", "FFD84A")
BLADES = ("3CA038", "B0EC58")
ROOF = ("D83848", "FF6860")


def poplar(mesh):
    common.trunk(mesh, 1.2)
    common.lump(mesh, (0, 0, 1.7), (0.9, 0.9, 0.95), GREEN)
    common.lump(mesh, (0, 0, 2.75), (0.66, 0.66, 1.05), ("1C9058", "64DC68"))


def toadstools(mesh):
    for x, y, size in ((-0.12, 0.08, 1), (0.36, -0.2, 0.6)):
        with mesh.placed((x, y, 0), scale=size):
            mesh.lathe((0, 0, 0), [(0.17, 0), (0.12, 0.4)], "FFF0D8", sides=5)
            mesh.lathe((0, 0, 0.36), [(0.44, 0), (0.32, 0.2), (0, 0.3)], ("D82840", "FF5058"))
            for spot_x, spot_y, turn in around(4, 0.2):
                mesh.disc((spot_x, spot_y, 0.62), 0.075, solid("FFFAF0"), sides=5, turn=(0, 17, turn))


def stump(mesh):
    mesh.lathe((0, 0, 0), [(0.58, 0), (0.42, 0.18), (0.4, 0.5)], BARK, sides=7)
    common.banded(mesh, (0, 0, 0.5), [(0.4, 0), (0.26, 0), (0.2, 0), (0, 0)], ("F8D090", "D8A060"), sides=7)


def tulips(mesh, colour):
    common.tuft(mesh, BLADES, 0.36)
    for x, y, height in ((-0.17, 0.03, 0.3), (0.16, -0.08, 0.24)):
        mesh.lathe((x, y, height), [(0, -0.1), (0.12, 0.04), (0.09, 0.18), (0, 0.12)], colour, sides=4)


def pumpkin_patch(mesh):
    for y in (-0.42, 0.42):
        mesh.box((0, y, 0.03), (2.2, 0.78, 0.2), ("7A4830", "A86C40"), bevel=0.45)
    for x, y, size in ((-0.65, -0.42, 0.34), (0.15, -0.45, 0.26), (0.62, 0.4, 0.38), (-0.3, 0.42, 0.28)):
        mesh.ball((x, y, 0.1 + size * 0.7), (size, size, size * 0.8), ("E8601E", "FFA830"), flat=True)
        mesh.lathe((x, y, 0.1 + size * 1.4), [(0.07, 0), (0.04, 0.16), (0, 0.16)], GREEN, sides=4)
    for x, y in ((0.75, -0.4), (-0.85, 0.42)):
        with mesh.placed((x, y, 0.1)):
            common.tuft(mesh, GREEN, 0.5)
    with mesh.placed((0, 0.95, 0)):
        common.fence(mesh, "FFFAF0")


def well(mesh):
    mesh.disc((0, 0, 0.45), 0.7, solid("1CA8EC"), sides=8)
    for x, y, turn in around(8, 0.7):
        mesh.box((x, y, 0.32), (0.34, 0.6, 0.64), STONE, turn=(0, 0, turn))
    for _ in mesh.mirrored():
        mesh.box((0.72, 0, 1.05), (0.16, 0.16, 1), BARK, bevel=0, flat=True)
    common.log(mesh, (0, 0, 1.4), 1.8, 0.11)
    mesh.cylinder((0, 0, 0.85), 0.16, 0.3, PLANKS[0], sides=6, top_radius=0.22)


def hay_bales(mesh):
    for at, angle in (((-0.45, 0.15, 0.5), 15), ((0.6, -0.1, 0.5), -20)):
        with mesh.placed(at, (90, 0, angle)):
            profile = [(0, -0.45), (0.5, -0.45), (0.52, -0.06), (0.52, 0.06), (0.5, 0.45), (0.34, 0.5), (0.24, 0.5),
                       (0, 0.52)]
            colours = [solid(c) for c in ("F0B838", "FFD84A", "E05848", "FFD84A", "FFE478", "E8A830", "FFE478")]
            common.banded(mesh, (0, 0, 0), profile, colours, sides=9)


def flower_bed(mesh):
    common.dome(mesh, (0, 0, 0), (0.85, 0.85, 0.4), GREEN, sides=8, flat=True)
    for x, y, _ in around(9, 0.92):
        common.dome(mesh, (x, y, 0), (0.26, 0.26, 0.2), ("C8B8A8", "FFF4DC"), sides=5)
    for index, (x, y, _) in enumerate(around(6, 0.5) + [(0, 0, 0)]):
        common.blossom(mesh, (x, y, 0.48 if index == 6 else 0.4), 0.24, ("FF8AB0", "FFFFFF", "B080FF")[index % 3])


def windmill(mesh):
    mesh.cylinder((0, 0, 0), 1.3, 0.5, STONE, flat=True)
    mesh.lathe((0, 0, 0.5), [(1.15, 0), (0.8, 2.4)], ("E0C8B8", "FFFAF0"), flat=True)
    mesh.lathe((0, 0, 2.85), [(1.08, 0), (0.7, 0.65), (0, 1.15)], ROOF, flat=True)
    mesh.box((0, -1.1, 0.75), (0.6, 0.3, 1.1), "1FA8D8")
    with mesh.placed((0, -1.2, 2.8), (76, 0, 0)):
        mesh.cylinder((0, 0, -0.4), 0.2, 0.6, BARK)
        for x, y, turn in around(4, 1.0, 30):
            with mesh.placed((x, y, 0), (0, 0, turn)):
                mesh.box((0, 0, 0.04), (1.9, 0.12, 0.1), BARK, bevel=0, flat=True)
                mesh.box((0.22, 0.28, 0), (1.35, 0.5, 0.05), solid("FFF0C8"), bevel=0, flat=True)


def lily_pads(mesh):
    for x, y, radius in ((0, 0, 0.45), (0.6, -0.35, 0.28)):
        rim = [(x + reach_x, y + reach_y, 0.05) for reach_x, reach_y, _ in around(9, radius)]
        mesh.loft([rim, [(x, y, 0.05)]], solid("58C84C"), closed=False)
    common.blossom(mesh, (-0.08, 0.05, 0.14), 0.22, "FFB0D0")


def rowing_boat(mesh):
    hull = [(0.7, 0), (1, 0.45), (0.84, 0.45), (0.66, 0.12), (0, 0.12)]
    common.banded(mesh, (0, 0, 0), hull, (ROOF, "FFFAF0", PLANKS[1], PLANKS[0]), sides=10, scale=(1.2, 0.6, 1))
    for x in (-0.35, 0.35):
        mesh.box((x, 0, 0.35), (0.24, 0.95, 0.06), PLANKS[2], bevel=0, flat=True)


GREEN_TREE, PINK_TREE, GOLD_TREE = (prop(common.round_tree, 0.95, leaves) for leaves in (GREEN, PINK, GOLD))
SEA_ROCK = prop(common.rocks, 0.8, STONE, 0.75)

THEME = Theme(
    turf=("62C236", "94DC48"), patch="B0E858", shade="2A8A48",
    lip=("B8F060", "8CDC48", "56B838", "2E8A38"),
    path=("E2BE72", "FBDF9E"),
    paving=("B8B4CC", "E8E4EC"),
    cliffs=(("C87848", "F0B068"), ("8A5058", "E0945C")),
    water=("1496EC", "5CE6E0"),
    cover={"stack": common.crate_stack, "boulder": common.boulder,
           "wall": lambda mesh: common.brick_wall(mesh, (STONE, ("8890B0", "E4E8F4")))},
    landmarks=(prop(windmill, 1.35, turn=15),
               prop(common.gabled_house, 1.45, "FFF0D8", ROOF, PLANKS[1], "1FA8D8", turn=20)),
    trees=(GREEN_TREE, GREEN_TREE, PINK_TREE, GOLD_TREE, prop(poplar, 0.75)),
    features=(prop(pumpkin_patch, 1.2, turn=15), prop(well, 0.9, turn=20), prop(hay_bales, 1, turn=30),
              prop(flower_bed, 1), prop(common.campfire, 0.95, turn=40)),
    shrubs=(prop(common.bush, 0.62, GREEN, turn=30), prop(common.bush, 0.62, GREEN, "FF5058", turn=30),
            prop(common.bush, 0.62, ("1C9058", "78E060"), turn=30), prop(common.rocks, 0.55), prop(toadstools, 0.42),
            prop(stump, 0.48), prop(common.crate, 0.6, (0, 0, 0), 0, 0.8), prop(common.fence, 0.75, turn=25)),
    sprigs=(*[sprig(common.tuft, 0.2, BLADES, turn=30)] * 6, *[sprig(common.flowers, 0.3, "FFFFFF")] * 2,
            sprig(common.flowers, 0.3, "FF9CC0"), sprig(tulips, 0.25, "FFD84A", turn=30),
            sprig(common.pebbles, 0.25, STONE)),
    grit=(sprig(common.specks, 0.3, "EAC680", turn=30),),
    skerries=tuple(prop(common.skerry, 2.2, ("8A5058", "F0B068"), ("3E9E38", "9BE04A"), tree)
                   for tree in (GREEN_TREE, PINK_TREE, GOLD_TREE)),
    flotsam=(SEA_ROCK, SEA_ROCK, SEA_ROCK, sprig(lily_pads, 0.7), sprig(lily_pads, 0.7), sprig(lily_pads, 0.7),
             sprig(rowing_boat, 1.2, turn=40)),
)
