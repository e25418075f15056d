"""The money wad and everything that drops to the ground."""

from kit import Mesh, Model, Pose, solid, wave
from props.parts import BLUE, CYAN, DARK, FORWARD, GOLD, RED, STEEL, WHITE, around, bolt_outline, star_outline
from props.pets import drone

WAD_SIZE = (0.26, 0.4, 0.15)
ATLAS_SIZE = (400, 160)
# By the axis a face looks along: the axes that run across and down its picture, and that picture's left, top, width
# and height in pixels of sprites/effects/money_atlas.
WAD_PICTURES = {2: (0, 1, (204, 4, 62, 96)), 0: (1, 2, (204, 108, 62, 20)), 1: (0, 2, (204, 136, 62, 20))}
LEAN_BACK = (-28, 0, 180)  # Turns an upright thing toward the play camera above.


def atlas_place(point, facing):
    nearest = max(WAD_PICTURES, key=lambda axis: round(abs(facing[axis]), 2))
    across, down, (left, top, width, height) = WAD_PICTURES[nearest]
    return ((left + (0.5 + point[across] / WAD_SIZE[across]) * width) / ATLAS_SIZE[0],
            (top + (0.5 - point[down] / WAD_SIZE[down]) * height) / ATLAS_SIZE[1])


def money_wad():
    brick = Mesh("Brick")
    brick.box((0, 0, 0), WAD_SIZE, ("D8DCE0", "FFFFFF"), bevel=0.13, flat=True)
    brick.uvs = [atlas_place(point, normal) for point, normal in zip(brick.points, brick.normals)]
    return Model(Mesh("MoneyWad", "money").merge(brick, (0, 0, WAD_SIZE[2] / 2)))


def key_mesh():
    mesh = Mesh("Key", "outlined")
    mesh.torus((0, 0, 0.2), 0.135, 0.06, ("FFB824", "FFE860"), 10, 5, FORWARD)
    mesh.tube([(0, 0, -0.38), (0, 0, 0.05)], 0.055, ("F59A1E", "FFCC34"))
    mesh.torus((0, 0, -0.02), 0.055, 0.035, "F08A18", 6, 4)
    for height in (-0.31, -0.17):
        mesh.box((0.1, 0, height), (0.17, 0.08, 0.09), "FFC02A", bevel=0)
    return mesh


def medkit():
    mesh = Mesh("Medkit")
    mesh.box((0, 0, 0), (0.9, 0.36, 0.66), RED, 0.3, 2)
    mesh.tube([(-0.19, 0, 0.3), (-0.16, 0, 0.46), (0.16, 0, 0.46), (0.19, 0, 0.3)], 0.05, WHITE)
    arm, reach = 0.075, 0.22
    quarter = [(arm, reach), (arm, arm), (reach, arm)]
    half = quarter + [(z, -x) for x, z in quarter]
    mesh.prism((0, 0, 0), half + [(-x, -z) for x, z in half], 0.42, solid("FFFFFF"))
    for _ in mesh.mirrored():
        mesh.box((0.4, 0, 0), (0.14, 0.4, 0.7), WHITE, 0.3)
    return mesh


def coin(mesh, at, turn):
    with mesh.placed(at, turn):
        mesh.lathe((0, 0, 0), [(0, -0.035), (0.17, -0.035), (0.17, 0.035), (0.125, 0.04)], GOLD, 10)
        mesh.disc((0, 0, 0.04), 0.125, solid("FFB424"), 10)
        mesh.prism((0, 0, 0.04), star_outline(0.1), 0.02, solid("FFF4A0"), (-90, 0, 0))


def coin_pack():
    mesh = Mesh("CoinPack")
    sack = [(0, -0.4), (0.32, -0.38), (0.47, -0.2), (0.45, 0), (0.31, 0.17), (0.42, 0.28), (0.34, 0.3), (0, 0.24)]
    mesh.lathe((0, 0, 0), sack, ("6A34C0", "B478FF"), 12)
    mesh.torus((0, 0, 0.15), 0.33, 0.045, GOLD)
    mesh.ball((0, 0, 0.28), (0.33, 0.33, 0.15), GOLD)
    coin(mesh, (0, -0.47, -0.12), (84, 0, 0))
    for at, turn in (((-0.17, -0.12, 0.39), (35, -25, 0)), ((0.18, -0.1, 0.39), (30, 28, 0)),
                     ((0, 0.08, 0.52), (68, 0, 0))):
        coin(mesh, at, turn)
    return mesh


def key_pack():
    mesh = Mesh("KeyPack")
    with mesh.placed((0, 0, 0.16)):
        mesh.torus((0, 0, 0.1), 0.26, 0.055, BLUE, 14, 5, FORWARD)
    for swing, depth in ((-44, 0.02), (0, -0.07), (44, 0.02)):
        with mesh.placed((0, depth, 0.26), (0, swing, 0)):
            mesh.merge(key_mesh(), (0, 0, -0.52), (0, 0, 18), 0.9)
    return Mesh("KeyPack").merge(mesh, (0, 0, 0.06), scale=0.85)


def tesla_cell():
    mesh = Mesh("TeslaCell")
    mesh.cylinder((0, 0, -0.46), 0.36, 0.18, DARK, 12)
    mesh.cylinder((0, 0, -0.3), 0.28, 0.52, CYAN, 12, bevel=0)
    mesh.cylinder((0, 0, 0.2), 0.35, 0.13, BLUE, 12)
    mesh.cylinder((0, 0, 0.3), 0.07, 0.2, STEEL)
    mesh.torus((0, 0, 0.4), 0.15, 0.04, GOLD, 10, 4)
    mesh.ball((0, 0, 0.58), 0.14, CYAN, 10, 5)
    for x, y, _ in around(4, 0.3, start=0.5):
        mesh.tube([(x, y, -0.3), (x, y, 0.22)], 0.035, STEEL, 5)
    mesh.prism((0, 0, -0.04), bolt_outline(0.5), 0.7, ("FFC02A", "FFF070"))
    return mesh


def drone_token():
    """Blue, where the pet is white: lying on snow, a white one would vanish."""
    return Mesh("DroneToken").merge(drone(BLUE).meshes()[0], (0, 0, -1.2), scale=0.8)


def dropped(thing, height=0.8, size=1.15, sway=24):
    """Floats and rocks to catch the eye."""
    model = Model()
    model.add(Mesh("Bob", "outlined").merge(thing, turn=LEAN_BACK, scale=size), at=(0, 0, height))
    model.clip("Idle", 2.4, lambda t: {"Bob": Pose((0, 0, sway * wave(t)), (0, 0, 0.1 * wave(t, 2)),
                                                  1 + 0.04 * wave(t, 2, 0.2))}, loop=True)
    return model


def models():
    return {
        "money_wad": money_wad(),
        "key": Model(key_mesh()),
        "drop_key": dropped(key_mesh(), 0.6, sway=40),
        "drop_medkit": dropped(medkit()),
        "drop_coin_pack": dropped(coin_pack()),
        "drop_key_pack": dropped(key_pack()),
        "drop_drone": dropped(drone_token()),
        "drop_tesla": dropped(tesla_cell()),
    }
