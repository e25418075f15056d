"""Makes the four worlds and the fixtures that the game places in them."""

from kit import save_model
from worlds import candy, canyon, layouts, meadow, snow
from worlds.fixtures import FIXTURES
from worlds.stalls import STALLS, stall_model
from worlds.world import save_world

for fixture in FIXTURES:
    save_model(f"fixtures/{fixture.__name__}", fixture())
for furnish in STALLS:
    save_model(f"fixtures/stall_{furnish.__name__}", stall_model(furnish))
save_world("meadow", layouts.MEADOW, meadow.THEME)
save_world("canyon", layouts.CANYON, canyon.THEME)
save_world("snow", layouts.SNOW, snow.THEME)
save_world("candy", layouts.CANDY, candy.THEME)
