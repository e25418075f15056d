"""The hero's weapons with their icons, and all projectiles."""

from kit import Model, save_icon, save_model
from weapons.guns import GUNS
from weapons.melee import MELEE_WEAPONS
from weapons.projectiles import PROJECTILES

for weapons, roll in ((GUNS, -22), (MELEE_WEAPONS, -45)):
    for name, make in weapons.items():
        model = make().model()
        save_model(f"weapons/{name}", model)
        save_icon(name, model, yaw=-66, pitch=16, roll=roll)

for name, make in PROJECTILES.items():
    save_model(f"projectiles/{name}", Model(make()))
