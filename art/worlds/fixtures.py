"""The things the game places in a world itself: pads, gates, camps and pallets. They are drawn as plans are."""

from kit import Mesh, Model, solid
from worlds import common, plan, structures
from worlds.common import BARK, IRON, PLANKS, ROPE, STONE
from worlds.shapes import around
from worlds.stalls import GOLD
from worlds.world import TO_GAME

PALLET_TOP = 0.14
BOARD_AT, BOARD_LEAN = (0, -0.62, 1.45), 45  # The lean, in degrees from level, turns it toward the high camera.


def in_game_space(mesh):
    return Mesh(mesh.name, mesh.material).merge(mesh, turn=TO_GAME)


def add_socket(model, name, at, parent=None, turn=(0, 0, 0)):
    model.empty(name, parent, (-at[0], -at[1], at[2]), turn)


def round_pad(rings, sides):
    """Rings of (outer radius, colour), outermost first."""
    mesh = Mesh("Pad", "ground")
    radii = [radius for radius, _ in rings]
    mesh.lathe((0, 0, 0), [(radii[0] + 0.05, 0), (radii[0], 0.04)], rings[0][1], sides)
    common.banded(mesh, (0, 0, 0.04), [(radius, 0) for radius in radii + [0]], [solid(c) for _, c in rings], sides)
    return mesh


def interaction_pad():
    radius = plan.PAD_RADIUS
    mesh = round_pad([(radius, "FFFFFF"), (radius - 0.13, "2F8FE8"), (radius - 0.22, "58B8FF")], 28)
    for _ in mesh.mirrored():
        mesh.disc((0.21, 0.12, 0.055), 0.25, solid("FFFFFF"), turn=(0, 0, -8), scale=(0.62, 1.1, 1))
        mesh.disc((0.17, -0.33, 0.055), 0.125, solid("FFFFFF"), sides=10)
    return Model(in_game_space(mesh))


def safe_pad():
    radius = plan.SAFE_RADIUS
    mesh = round_pad([(radius, "FFFFFF"), (radius - 0.16, "28C8A8"), (radius - 0.6, "FFFFFF"),
                      (radius - 0.68, "A8F4DC")], 40)
    for x, y, _ in around(12, radius - 0.38):
        for height, size in ((0.05, (0.28, 0.1, 0.01)), (0.052, (0.1, 0.28, 0.01))):
            mesh.box((x, y, height), size, solid("FFFFFF"), bevel=0, flat=True)
    lobe = [(0, -0.95)] + [(0.48 + x, 0.32 + y) for x, y in common.arc(0.55, -42, 150, 8)]
    heart = lobe + [(-x, y) for x, y in reversed(lobe[1:-1])]
    for height, size, colour in ((0.045, 1.16, "FFFFFF"), (0.06, 1, "FF7898")):
        mesh.prism((0, 0, height), heart, 0.01, solid(colour), turn=(-90, 0, 0), scale=size, flat=True)
    return Model(in_game_space(mesh))


def money_pallet():
    mesh, (width, depth) = Mesh("Pallet"), plan.PALLET_SIZE
    mesh.box((0, 0, 0.04), (width + 0.12, depth + 0.14, 0.08), ("6868A0", "9898C8"), bevel=0.3)  # Shows on snow.
    for y in (-1.5, -0.5, 0.5, 1.5):
        mesh.box((0, y * depth / 4, PALLET_TOP - 0.04), (width, depth / 4 - 0.03, 0.08), ("D8D8EC", "FFFCF4"),
                 bevel=0.3)
    model = Model(mesh)
    add_socket(model, "StackPoint", (0, 0, PALLET_TOP))
    return model


def gate_posts():
    mesh = Mesh("Posts")
    for _ in mesh.mirrored():
        with mesh.placed((*plan.GATE_POST, 0)):
            for course, width in enumerate((0.78, 0.64, 0.64)):
                mesh.box((0, 0, 0.26 + 0.5 * course), (width, width, 0.52), STONE, bevel=0.2,
                         turn=(0, 0, 5 * course - 5))
            mesh.box((0, 0, 1.58), (0.8, 0.8, 0.18), GOLD, bevel=0.35)
    structures.piles(mesh, (plan.GAP / 2, plan.GAP))
    return mesh


def lamps(mesh, paint):
    for _ in mesh.mirrored():
        mesh.ball((*plan.GATE_POST, 1.9), 0.28, paint, sides=10, rings=5)


def barrier(name, board):
    """Striped bars between the posts, and a board for the price of passing."""
    mesh = Mesh(name)
    lamps(mesh, ("D82840", "FF6868"))
    for height in (0.4, 0.95):
        for index in range(7):
            mesh.box(((index - 3) * 0.5, plan.GATE_POST[1], height), (0.5, 0.18, 0.3), ("FF5058", "FFFAF0")[index % 2],
                     bevel=0, flat=True)
    with mesh.placed(BOARD_AT, (BOARD_LEAN, 0, 0)):
        mesh.box((0, 0, -0.1), (2.9, 1.1, 0.18), GOLD, bevel=0.4)
        mesh.box((0, 0, -0.03), (2.66, 0.86, 0.06), solid(board), bevel=0.3)
    return mesh


def key_emblem(mesh, colour):
    mesh.torus((-0.22, 0, 0), 0.15, 0.07, solid(colour), sides=10)
    mesh.box((0.17, 0, 0), (0.52, 0.12, 0.1), solid(colour))
    for x in (0.2, 0.37):
        mesh.box((x, -0.11, 0), (0.1, 0.18, 0.1), solid(colour))


def note_emblem(mesh, colour):
    mesh.torus((0, 0, 0), 0.3, 0.035, solid(colour), sides=16, scale=(1.4, 0.8, 1), squareness=0.75)
    mesh.disc((0, 0, 0.03), 0.13, solid(colour))


def key_look():
    mesh = barrier("KeyLook", "4A3F88")
    with mesh.placed(BOARD_AT, (BOARD_LEAN, 0, 0)), mesh.placed((-0.85, 0, 0.04), (0, 0, -40)):
        key_emblem(mesh, "FFD84A")
    return mesh


def open_look():
    mesh = Mesh("OpenLook")
    lamps(mesh, ("18A848", "78F878"))
    structures.ropes(mesh, (plan.GATE_POST[1], plan.GAP / 2, plan.GAP))
    for y in (-1.9, -1.2):
        chevron = [(0, 0.4), (-0.65, -0.05), (-0.65, -0.35), (0, 0.1), (0.65, -0.35), (0.65, -0.05)]
        mesh.prism((0, y, 0.015), chevron, 0.02, solid("FFFFFF"), turn=(-90, 0, 0), flat=True)
    return mesh


def bridge_piece(name, side):
    """Half the bridge's width, drawn back under the island."""
    mesh = Mesh(name)
    with mesh.placed((side * plan.BRIDGE_WIDTH / 4, 0, 0)):
        structures.deck(mesh, plan.BRIDGE_WIDTH / 2, -plan.GAP, 0)
    return mesh


def gate():
    parts = (gate_posts(), key_look(), barrier("LevelLook", "2F5FD0"), open_look(),
             bridge_piece("BridgeLeft", -1), bridge_piece("BridgeRight", 1))
    model = Model(*map(in_game_space, parts))
    x, y, z = BOARD_AT
    for name, parent, shift in (("KeyText", "KeyLook", 0.38), ("LevelText", "LevelLook", 0)):
        add_socket(model, name, (x + shift, y - 0.04, z + 0.04), parent, turn=(90 - BOARD_LEAN, 0, 0))
    return model


def cage():
    """Open at the top and wide between the bars, so that the hostage shows from above."""
    mesh = Mesh("Cage")
    mesh.cylinder((0, 0, 0), 1, 0.1, IRON, sides=10)
    mesh.disc((0, 0, 0.11), 0.82, solid("F0C860"), sides=10)
    for x, y, _ in around(8, 0.9, 22.5):
        mesh.tube([(x, y, 0.1), (x, y, 2.1), (x * 0.65, y * 0.65, 2.5), (0, 0, 2.65)], 0.045, IRON, sides=5)
    for height in (0.55, 2.1):
        mesh.torus((0, 0, height), 0.9, 0.06, IRON, sides=16, rings=4)
    mesh.ball((0, 0, 2.68), 0.14, GOLD)
    mesh.box((0, -0.96, 0.5), (0.4, 0.16, 0.34), GOLD)
    mesh.torus((0, -0.96, 0.7), 0.12, 0.04, STONE, sides=8, rings=4, turn=common.UPRIGHT)
    mesh.box((0, -1.04, 0.5), (0.07, 0.02, 0.16), solid("3A2038"), bevel=0)
    return Model(in_game_space(mesh))


def camp_mat():
    mesh, (width, depth) = Mesh("Mat", "ground"), plan.CAMP_SIZE
    for index in range(11):
        mesh.box((0, (index - 5) * depth / 11, -0.03), (width - mesh.random.uniform(0, 0.16), depth / 11 - 0.02, 0.09),
                 mesh.random.choice(PLANKS), bevel=0.25)
    mesh.box((0, 0, -0.04), (width + 0.24, depth + 0.24, 0.09), solid("8A5030"), bevel=0.25)
    rugs = ((1.2, (4.7, 1.4), "19A8C8", "FFFAF0", note_emblem, "A8DCE0"),
            (-0.78, (4.7, 1.7), "FFD84A", "6A4CB0", key_emblem, "9478D8"))
    for y, size, border, middle, emblem, print_colour in rugs:
        for x in (-0.28, 1.17, 2.62):
            with mesh.placed((x, y, 0.048), (0, 0, 12), (1.25, 1.25, 0.1)):
                emblem(mesh, print_colour)
        mesh.box((1.17, y, 0.02), (*size, 0.03), solid(border), bevel=0.3)
        mesh.box((1.17, y, 0.035), (size[0] - 0.24, size[1] - 0.24, 0.02), solid(middle), bevel=0.3)
    for _ in mesh.mirrored():
        for y in (-depth / 2, depth / 2):
            mesh.cylinder((width / 2, y, 0), 0.13, 0.34, BARK, sides=6)
            mesh.cylinder((width / 2, y, 0.14), 0.155, 0.09, ROPE, sides=6)
    model = Model(in_game_space(mesh))
    sockets = {"CagePoint": (*plan.CAMP_CAGE, 0), "PadPoint": (plan.CAMP_CAGE[0], -1.05, 0),
               "MoneyPoint": (-0.75, 1.2, 0.05), "KeyPoint": (-0.7, -0.4, 0.05)}
    for name, at in sockets.items():
        add_socket(model, name, at)
    return model


FIXTURES = (interaction_pad, safe_pad, money_pallet, gate, cage, camp_mat)
