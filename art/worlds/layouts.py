"""The plans of the four worlds: their shores, and where the fights, the money, the cover and the camps are.

The scenery is dressed around these places. The templates in content/worlds/ put the enemies, packs, camps and gates on
them, so move both together.
"""

from worlds.plan import Cover, Island, Plan, Pond, Squad

MEADOW = Plan(
    Island(18, [(0, -6, 6), (4, -7.5, 7), (11, -8, 6.5), (16, -6.5, 8), (22, -7, 8), (26, -6.2, 6.2)],
           squads=[Squad((1.4, 8), "melee melee", (-3.8, 9), 2),
                   Squad((-1.2, 18), "melee melee melee", (4, 19.5), 2)],
           cover=[Cover("stack", (4, 13), 12), Cover("boulder", (-4, 13.4))]),
    Island(49, [(0, -6, 6.5), (6, -7.5, 7.5), (11, -7, 7), (15, -10, 6.5), (21, -10, 7), (25, -6.5, 8.5),
                (32, -4.5, 8)],
           exit=2, camp=(-4.6, 17.5),
           squads=[Squad((-1.4, 7.5), "melee pistol", (3.8, 8), 2),
                   Squad((2.6, 16.5), "melee melee pistol", (4.2, 21.2), 1),
                   Squad((1.6, 25.5), "pistol pistol", (-3, 24.5), 2)],
           cover=[Cover("wall", (-3.4, 12), -8), Cover("stack", (4.6, 12), -15)]),
    Island(86, [(0, -4.5, 8), (5, -7, 8), (12, -9, 7.5), (18, -8.5, 9.5), (25, -7.5, 10), (29, -7.5, 7), (33, -7, 5)],
           exit=-1, camp=(4.6, 22.5), ponds=[Pond((-4, 13), (2.3, 2))],
           squads=[Squad((2, 7), "melee melee pistol", (-3, 6.5), 2),
                   Squad((1.4, 15.5), "melee pistol grenade", (4.6, 11.6), 2),
                   Squad((-2.4, 26), "pistol grenade melee", (-4.4, 21), 2)],
           cover=[Cover("boulder", (-3.2, 18)), Cover("stack", (6, 17), 10), Cover("wall", (3, 28), 10)]),
    Island(124, [(0, -6, 5), (5, -8, 8), (13, -9, 9), (20, -8.5, 8.5), (25, -6.5, 6.5)],
           squads=[Squad((0, 17), "melee_boss", (-4.4, 20.4), 2), Squad((0, 6.5), "melee pistol", (4.6, 6.5), 2)],
           cover=[Cover("boulder", (-5.6, 10)), Cover("boulder", (5.8, 15.5), 40)]),
)

CANYON = Plan(
    Island(18, [(0, -6.5, 5.5), (5, -8.5, 5.5), (10, -8, 5), (15, -4.5, 8), (21, -4.5, 10), (27, -3, 9)], exit=3,
           squads=[Squad((-2.4, 7.5), "melee pistol pistol", (2.4, 7), 2),
                   Squad((3.6, 19.5), "melee grenade pistol", (-1.2, 20), 2)],
           cover=[Cover("wall", (-3, 12.4), 20), Cover("stack", (4.8, 14.6), 30)]),
    Island(50, [(0, -3, 9), (6, -5.5, 10), (15, -7, 10), (19, -8, 6), (24, -10, 4.5), (31, -9, 3.5)],
           exit=-3, camp=(4.8, 12.6),
           squads=[Squad((2.4, 6), "melee melee rifle", (6.8, 6.2), 2),
                   Squad((-2.4, 15), "pistol rifle", (-2.8, 10), 1),
                   Squad((-3.8, 24), "melee grenade rifle", (1, 23.5), 2)],
           cover=[Cover("boulder", (1.8, 19)), Cover("wall", (-5.8, 19.4), 15)]),
    Island(86, [(0, -9, 3), (6, -9.5, 6), (13, -9.5, 10), (21, -9.5, 10), (27, -8.5, 8), (33, -5.5, 6.5)],
           camp=(-4.2, 22.5), ponds=[Pond((3.4, 15), (2.6, 2.8))],
           squads=[Squad((-3, 6.5), "melee melee grenade", (2, 6.5), 2),
                   Squad((-3.2, 14.5), "rifle pistol pistol", (-6.4, 10.6), 2),
                   Squad((2.6, 25.5), "melee rifle grenade rifle", (5.6, 21), 2)],
           cover=[Cover("stack", (1, 10.2), -10), Cover("boulder", (-6.8, 17.4)), Cover("wall", (-3, 27.6), -8)]),
    Island(124, [(0, -5.5, 6), (4, -9, 8), (11, -8, 9.5), (18, -9.5, 8), (25, -7, 7)],
           squads=[Squad((0, 17.5), "range_boss", (4.4, 20.6), 2), Squad((0, 6), "melee rifle", (-4.6, 5.5), 2)],
           cover=[Cover("wall", (-4, 11.5), -15), Cover("wall", (4.2, 11), 15), Cover("boulder", (-6, 17))]),
)

SNOW = Plan(
    Island(18, [(0, -5.5, 6), (6, -7, 9), (14, -9, 9), (20, -9, 6), (26, -8, 4)], exit=-2,
           ponds=[Pond((4.2, 13), (2, 1.8))],
           squads=[Squad((1, 7), "melee rifle pistol", (-3.6, 7.5), 2),
                   Squad((-2.6, 18), "melee melee shotgun", (2.4, 19.5), 2)],
           cover=[Cover("boulder", (-4.8, 12.6)), Cover("stack", (5.4, 7.6), 20)]),
    Island(49, [(0, -8, 4), (5, -9.5, 6), (12, -9.5, 7), (17, -6.5, 6.5), (22, -7, 8), (28, -7, 8), (33, -5, 7)],
           exit=1, camp=(-4.4, 9.4),
           squads=[Squad((2.2, 7), "shotgun pistol", (3.8, 12), 1),
                   Squad((-0.6, 17), "melee melee grenade", (3.8, 18.5), 2),
                   Squad((1.4, 26), "rifle shotgun melee", (-3.6, 26), 3)],
           cover=[Cover("wall", (-3.2, 21.4), -10), Cover("boulder", (5.2, 22.4))]),
    Island(87, [(0, -5, 7), (6, -7, 7.5), (11, -6.5, 6), (16, -8, 10), (24, -9.5, 10), (28, -8, 7), (32, -5.5, 6.5)],
           camp=(4.8, 19), ponds=[Pond((-5, 20.5), (1.7, 2.4))],
           squads=[Squad((1.2, 6.5), "melee shotgun shotgun", (-3.6, 7), 2),
                   Squad((-1.4, 14.5), "rifle grenade pistol", (2.8, 12.4), 1),
                   Squad((0, 25.5), "melee rifle shotgun grenade", (4.6, 25), 3)],
           cover=[Cover("stack", (-4, 10.6), 8), Cover("wall", (-4.6, 26.4), 25)]),
    Island(124, [(0, -6, 6), (6, -7.5, 7.5), (12, -10, 10), (19, -9, 9), (25, -6, 6)],
           squads=[Squad((0, 17), "melee_boss", (4.4, 20), 3), Squad((0, 6), "shotgun rifle", (-4.2, 6.5), 2)],
           cover=[Cover("boulder", (-6.2, 14)), Cover("boulder", (6.2, 11.5), 70)]),
)

CANDY = Plan(
    Island(18, [(0, -6, 6), (5, -8, 8), (9, -8, 8), (13.5, -5.5, 5.5), (18, -8, 8), (23, -8, 8), (27, -5, 7)], exit=1,
           squads=[Squad((-1.4, 7), "melee shotgun rifle", (3.8, 7), 2),
                   Squad((1.6, 20), "melee grenade sniper", (-3.8, 20.5), 2)],
           cover=[Cover("stack", (3, 12.6), -12), Cover("wall", (-3.2, 16), 10)]),
    Island(50, [(0, -5, 7), (6, -7, 8), (12, -10, 8), (20, -10, 9.5), (26, -8, 9.5), (32, -8, 4.5)],
           exit=-2, camp=(4.2, 23.4), ponds=[Pond((-4.6, 15), (2.4, 2.6))],
           squads=[Squad((1.2, 6.5), "melee melee shotgun", (-3.4, 7), 2),
                   Squad((1.6, 15.5), "rifle sniper pistol", (5, 11.4), 2),
                   Squad((-2.6, 25.5), "grenade shotgun rifle", (-5.4, 21), 2)],
           cover=[Cover("boulder", (6, 17.6)), Cover("wall", (-1.8, 10.6), -10)]),
    Island(87, [(0, -8, 4), (6, -9, 6.5), (12, -10, 6), (17, -9.5, 7), (22, -6, 9), (28, -6, 8.5), (32, -5.5, 6)],
           camp=(-4.8, 13.5),
           squads=[Squad((-2, 6.5), "melee shotgun shotgun", (2.8, 6.5), 2),
                   Squad((2.4, 15.5), "grenade rifle melee rifle", (-2.6, 19.4), 2),
                   Squad((0.4, 25.5), "sniper sniper melee shotgun", (5, 25), 2)],
           cover=[Cover("stack", (3.6, 10.6), 15), Cover("wall", (5, 20.6), -12), Cover("boulder", (-3.8, 24))]),
    Island(124, [(0, -5.5, 5.5), (4, -8.5, 8.5), (12, -9.5, 9.5), (20, -9.5, 9.5), (25, -6.5, 6.5)],
           squads=[Squad((0, 17.5), "range_boss", (-4.8, 20), 3), Squad((0, 6), "shotgun sniper melee", (4.8, 5.5), 2)],
           cover=[Cover("stack", (-4.4, 10.5), -15), Cover("wall", (4.4, 11), 12), Cover("boulder", (6, 17))]),
)
