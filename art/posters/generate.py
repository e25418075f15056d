"""The loading picture, staged with the game's own models."""

import math

from PIL import Image

from characters.enemies import ENEMIES
from characters.hero import make_hero
from interface import svg
from kit import Mesh, Model, render, solid
from props import pets
from props.exit_saucer import hull, lamps
from props.parts import around
from props.pickups import WAD_SIZE
from worlds import common, meadow

THEME = meadow.THEME
ISLAND_RADIUS = 3.1


def place(stage, model, at, heading=0, scale=1, clip=None, progress=0):
    for mesh in model.frozen(clip, progress).meshes():
        stage.merge(mesh, at, (0, 0, heading), scale)


def wad(mesh, at, turn):
    """In vertex colours, since pictures are drawn without textures."""
    width, length, height = WAD_SIZE
    with mesh.placed(at, turn):
        mesh.box((0, 0, 0), WAD_SIZE, ("14983C", "48E470"), 0.16, flat=True)
        mesh.box((0, 0, 0), (width + 0.012, length / 4, height + 0.012), "FFF6D8", 0.1, flat=True)


def money_tower(mesh, layers):
    """Bends back as it does behind a runner."""
    for layer in range(layers):
        with mesh.placed((0.012 * layer * math.sin(layer * 0.45), 0.0016 * layer ** 2, 0.15 * layer),
                         (-0.9 * layer, 0, 90 * (layer % 2) + mesh.random.uniform(-5, 5))):
            for x in (-0.26, 0, 0.26):
                for y in (-0.2, 0.2):
                    wad(mesh, (x, y, 0.075), (0, 0, 0))


def hauling_hero():
    hero, mesh = make_hero(), Mesh("Hauler")
    place(mesh, hero, (0, 0, 0), clip="Run", progress=0.2)
    with mesh.placed(hero.matrices(hero.clips["Run"].pose_at(0.2))["MoneySocket"].translation):
        money_tower(mesh, 15)
    for at, turn in (((0.55, 1.7, 2.1), (30, 40, 10)), ((0.25, 1.7, 2.7), (-40, 20, 60))):
        wad(mesh, at, turn)
    return Model(mesh)


def island(mesh):
    radius = ISLAND_RADIUS
    mesh.lathe((0, 0, 0), [(radius, 0), (0, 0)], solid(THEME.turf[1]), 36)
    mesh.lathe((0, 0, 0), [(radius + 0.1, -0.36), (radius + 0.22, -0.2), (radius + 0.15, -0.05), (radius, 0)],
               (THEME.lip[2], THEME.lip[0]), 36)
    mesh.disc((0, -0.9, 0.005), 1.85, solid(THEME.path[0]), 24, scale=(1.1, 1, 1))
    mesh.disc((0, -0.9, 0.01), 1.73, solid(THEME.path[1]), 24, scale=(1.1, 1, 1))
    for course, count in enumerate((17, 13, 8, 3)):
        reach = radius - 0.35 - course * 0.42 - course ** 2 * 0.11
        for x, y, z in around(count, reach, -0.68 - course * 0.62, course / 2):
            turn = (0, mesh.random.uniform(-5, 5), math.degrees(math.atan2(y, x)) + mesh.random.uniform(-8, 8))
            mesh.box((x, y, z), (1, 1.12, 0.9), THEME.cliffs[min(course, 1)], 0.18, turn=turn, flat=True)


def planted(mesh):
    for at, size, build, *looks in (
            ((-2.2, 1.2), 0.85, common.round_tree, meadow.PINK), ((-1.2, 2.5), 1, common.round_tree, meadow.GOLD),
            ((-2.6, -0.4), 0.8, common.bush, meadow.GREEN, "FF5058"), ((2.55, -1), 0.8, meadow.toadstools),
            ((-1.3, -2.55), 1, common.flowers, "FFFFFF"), ((1.4, -2.5), 1, common.flowers, "FF9CC0"),
            ((0.2, -2.9), 0.7, common.tuft, meadow.BLADES), ((-2.3, -1.8), 0.8, common.tuft, meadow.BLADES)):
        with mesh.placed((*at, 0), scale=size):
            build(mesh, *looks)


def chase():
    stage = Mesh("Stage")
    island(stage)
    planted(stage)
    place(stage, hauling_hero(), (-0.2, -1.7, 0), -24, 1.55)
    place(stage, pets.pup(), (-1.85, -1.6, 0), 8, 1.35, "Run", 0.3)
    place(stage, ENEMIES["melee"](), (2.35, 0, 0), -26, 1.1, "Run", 0.7)
    place(stage, pets.owl(), (-2.1, -1, 1.75), 22, 1, "Run", 0.35)
    return Model(stage)


def cloud(x, y, size, opacity):
    puffs = "".join(svg.circle(*puff, svg.WHITE) for puff in ((-40, -18, 24), (0, -32, 36), (42, -16, 24)))
    return svg.group(svg.moved(x, y, puffs, svg.rect(-84, -22, 168, 36, 18, svg.WHITE), scale=size), opacity=opacity)


def backdrop(width, height, colours, sun, *details):
    beams = "".join(svg.polygon([sun, svg.polar(*sun, 900, a - 6), svg.polar(*sun, 900, a + 6)], svg.WHITE, 0)
                    for a in range(0, 360, 24))
    glow = svg.radial("sun", (0, svg.WHITE, 0.7), (1, svg.WHITE, 0)) + svg.circle(*sun, 330, "url(#sun)")
    body = svg.rect(0, 0, width, height, 0, colours) + svg.group(beams, opacity=0.09) + glow + "".join(details)
    return svg.render(svg.Sprite(width, height, body))


def paste(picture, layer, middle):
    sheet = Image.new("RGBA", picture.size)
    sheet.paste(layer, (middle[0] - layer.width // 2, middle[1] - layer.height // 2))
    picture.alpha_composite(sheet)


def loading():
    """The top third stays clear for the logo, and the bottom sixth for the progress bar."""
    clouds = [cloud(*each) for each in ((60, 330, 0.9, 0.55), (500, 250, 0.7, 0.45), (110, 70, 0.6, 0.3),
                                        (500, 560, 1.1, 0.7), (30, 800, 1.5, 0.85), (510, 830, 1.6, 0.85))]
    picture = backdrop(540, 960, ("#1668E0", "#2CA8F8", "#8CECF4", "#2C9CF0"), (270, 520), *clouds)
    paste(picture, render(Model(hull(), lamps()), 124, pitch=14, roll=12, outline=1.5), (470, 330))
    paste(picture, render(chase(), 640, yaw=0, pitch=17, outline=2, margin=0, window=((0, 0, 0.8), 8.4)), (270, 604))
    return picture


if __name__ == "__main__":
    loading().convert("RGB").save(svg.SPRITES / "ui" / "loading.png", optimize=True)
