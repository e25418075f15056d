"""The whole cast: the hero, the enemies, the hostage and the traders."""

from characters.enemies import ENEMIES
from characters.friends import TRADERS, make_hostage
from characters.hero import save_hero
from kit import save_model

save_hero()
save_model("hostage", make_hostage())
for folder, makers in (("enemies", ENEMIES), ("traders", TRADERS)):
    for name, make in makers.items():
        save_model(f"{folder}/{name}", make())
