"""Puts the hero together, with his other looks and their icons."""

from kit import Mesh, Model, save_icon, save_model
from mathutils import Vector

from .hero_looks import BUILD, LOOKS, PARTS, make_part, rack
from .hero_moves import GUN_HOLDS, animate_hero
from .skeleton import Figure

MONEY_PLACE = Vector((0, 0.66, 0.72))
WEAPON_ROOT = Vector((0, 0, 0.8))
FRONT_VIEW = {"yaw": -22, "pitch": 10}
ICON_VIEWS = {"Gloves": {"yaw": -55, "pitch": 18, "roll": 18, "margin": 0.1}, "Boots": {"yaw": -52, "pitch": 20}}


def worn(part, look):
    mesh = make_part(part, look)
    if part == "Torso":
        rack(mesh)
    return mesh


def make_hero(look=0):
    hero = Figure(BUILD)
    for part in PARTS:
        hero.skin(worn(part, look))
    hero.empty("MoneySocket", "Hips", MONEY_PLACE - hero.rest["Hips"])
    hero.empty("WeaponRoot", at=WEAPON_ROOT)
    for name, hand, *_ in GUN_HOLDS.values():
        hero.empty(f"{name}Holder", "WeaponRoot", Vector(hand) - WEAPON_ROOT)
    animate_hero(hero)
    return hero


def make_wardrobe():
    wardrobe = Figure(BUILD)
    for look in range(1, len(LOOKS)):
        for part in PARTS:
            wardrobe.skin(worn(part, look))
    return wardrobe


def displayed(part, look):
    """A part as its icon shows it: of the gloves only one, as a raised fist."""
    mesh = make_part(part, look)
    if part == "Gloves":
        mesh.triangles = [corners for corners in mesh.triangles if mesh.points[corners[0]].x > 0]
        mesh.points = [Vector((abs(x), y, z)) for x, y, z in mesh.points]
        mesh = Mesh(part).merge(mesh, turn=(0, 205, 0))
    return Model(mesh)


def save_hero():
    save_model("hero", make_hero())
    save_model("hero_looks", make_wardrobe())
    for look, name in enumerate(LOOKS):
        for part in PARTS:
            save_icon(f"{part}_{name}".lower(), displayed(part, look), **ICON_VIEWS.get(part, FRONT_VIEW))
    save_icon("hero", Model(make_part("Head", 0), make_part("Torso", 0)), **FRONT_VIEW)
