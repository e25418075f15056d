"""Puts the six enemy kinds and the two bosses together."""

from functools import partial

from weapons import arsenal
from weapons.melee import hammer

from . import enemy_looks as looks
from . import enemy_moves as moves
from .assembly import dressed, hand_over
from .skeleton import Build


def armed(dress, build, make_weapon, animate):
    weapon = make_weapon()
    enemy = dressed(dress, build, weapon)
    animate(enemy, weapon)
    return enemy


def range_boss():
    boss = dressed(looks.general, Build(girth=1.4, limbs=1.3, head=0.92, scale=1.7))
    gun, launcher = arsenal.chain_gun(), arsenal.rocket_launcher()
    hand_over(boss, gun, "AutomaticWeapon", "ShootPoint")
    hand_over(boss, launcher, "RocketLauncher", "RocketShootPoint")
    moves.animate_general(boss, gun, launcher)
    return boss


ENEMIES = {
    "melee": partial(armed, looks.brawler, Build(girth=1.15, limbs=1.2, head=0.95), arsenal.spiked_club,
                     moves.animate_fighter),
    "pistol": partial(armed, looks.bandit, Build(scale=0.96), arsenal.revolver, moves.animate_bandit),
    "grenade": partial(armed, looks.bomber, Build(girth=1.25, scale=0.92), arsenal.held_bomb, moves.animate_bomber),
    "rifle": partial(armed, looks.gunner, Build(head=0.95), arsenal.rifle, moves.animate_gunner),
    "shotgun": partial(armed, looks.pirate, Build(girth=1.25, limbs=1.1), arsenal.blunderbuss, moves.animate_pirate),
    "sniper": partial(armed, looks.sniper, Build(girth=0.88, limbs=0.9, head=0.88, scale=1.05), arsenal.sniper_rifle,
                      moves.animate_sniper),
    "boss_melee": partial(armed, looks.warlord, Build(girth=1.55, limbs=1.55, head=0.88, scale=1.75),
                          partial(hammer, looks.RED, looks.STEEL, looks.YELLOW), moves.animate_warlord),
    "boss_range": range_boss,
}
