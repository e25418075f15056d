"""Puts a plan and a theme together into a world's model and the template that gives it its colliders."""

import json
from random import Random

from kit import CONTENT, Mesh, Model, save_model
from worlds import plan, structures, terrain
from worlds.dressing import CHEST, Dresser, Placement, height_of
from worlds.survey import Survey
from worlds.theme import prop

TO_GAME = (0, 0, 180)  # A plan's y runs along the game's z, which is the kit's -y.
COVER_HEIGHT = 2.4  # Of the collider: above any bullet.
COVER_TOP = CHEST - 0.1  # Of what shows.


def build_world(name, world_plan, theme):
    survey, chunks = Survey(world_plan), terrain.Chunks()
    placements = fixed_placements(world_plan, theme) + Dresser(survey, theme, Random(name)).dress()
    for placement in placements:
        add_prop(chunks, placement)
    structures.footbridge(chunks.mesh("lit", plan.HOME.end), world_plan.bridges()[0])
    structures.launch_pad(chunks.mesh("ground", plan.SAUCER[1]))
    for zone in world_plan.zones:
        for at in (zone.place(squad.at) for squad in zone.squads if squad.is_boss):
            structures.arena(chunks.mesh("ground", at[1]), at, theme.paving)
    terrain.lay_turf(chunks, survey, theme, placements)
    for coast in survey.coasts:
        terrain.lay_coast(chunks, coast, theme)
    terrain.lay_water(chunks, survey, theme, placements)
    meshes = [chunks.meshes[key] for key in sorted(chunks.meshes)] + [walkable(survey)]
    return Model(*(Mesh(mesh.name, mesh.material).merge(mesh, turn=TO_GAME) for mesh in meshes))


def fixed_placements(world_plan, theme):
    return [Placement(low_cover(theme.cover[cover.kind], sum(plan.COVER_SIZES[cover.kind]) / 4), zone.place(cover.at),
                      cover.angle, 1)
            for zone in world_plan.zones for cover in zone.cover]


def low_cover(build, radius):
    """Cover stands where the fights go, so it is kept below the hero's chest: the camera sees him over it."""
    squash = min(1, COVER_TOP / height_of(prop(build, 0)))

    def squashed(mesh):
        with mesh.placed(scale=(1, 1, squash)):
            build(mesh)

    return prop(squashed, radius)


def add_prop(chunks, placement):
    mesh = chunks.mesh("lit" if placement.prop.solid else "ground", placement.at[1])
    height = terrain.WATER_LEVEL if placement.afloat else 0
    with mesh.placed((*placement.at, height), (0, 0, placement.angle), placement.scale):
        placement.prop.build(mesh)


def walkable(survey):
    """The collision floor. It is clear, so that it spoils nothing in a viewer that draws it."""
    points, triangles = survey.walkable()
    mesh = Mesh("Walkable", "glass")
    mesh.faces([(x, y, 0) for x, y in points], triangles.tolist(), "FFFFFF00")
    return mesh


def scenery_template(name, world_plan):
    model = f"models/worlds/{name}"
    covers = [(zone.place(cover.at), cover) for zone in world_plan.zones for cover in zone.cover]
    floor = {"MeshRenderer": {"enabled": False}, "MeshCollider": {"mesh": f"{model}#Walkable"}}
    children = []
    for number, ((x, y), cover) in enumerate(covers, 1):
        width, depth = plan.COVER_SIZES[cover.kind]
        children.append({"name": f"Cover{number}", "layer": "Obstacle", "position": [x, COVER_HEIGHT / 2, round(y, 2)],
                         "rotation": [0, -cover.angle, 0],
                         "components": {"BoxCollider": {"size": [width, COVER_HEIGHT, depth]}}})
    head = {"name": "Scenery", "model": model, "overrides": {"Walkable": {"layer": "Ground", "components": floor}}}
    fields = "".join(f'  "{key}": {json.dumps(value)},\n' for key, value in head.items())
    rows = ",\n".join(f"    {json.dumps(child)}" for child in children)
    return f'{{\n{fields}  "children": [\n{rows}\n  ]\n}}\n'


def save_world(name, world_plan, theme):
    save_model(f"worlds/{name}", build_world(name, world_plan, theme))
    (CONTENT / "worlds").mkdir(exist_ok=True)
    (CONTENT / "worlds" / f"{name}_scenery.json").write_text(scenery_template(name, world_plan))
