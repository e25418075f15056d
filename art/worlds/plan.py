"""What a world's plan is made of.

Plans are drawn as the player sees them: x to the right and y up the screen, which is the game's z. Angles are degrees
counter-clockwise from above, and a thing at angle 0 faces the camera.
"""
import math
from dataclasses import dataclass, field

GAP = 5.0  # Metres of water between two islands, and so the length of every bridge.
BRIDGE_WIDTH = 3.2
GATE_POST = (2.05, -0.55)  # The right-hand post, from the middle of the gate's edge.
PALLET_SIZE = (1.8, 1.4)
CAMP_SIZE = (7.2, 4.4)
CAMP_CAGE = (-2.4, 1.1)  # From the middle of the camp.
STALL_SIZE = (3.4, 2.6)
PAD_RADIUS = 1.1
PAD_DISTANCE = 2.7  # From the middle of a stall to the middle of its pad.
SAFE_RADIUS = 2.3
ARENA_RADIUS = 3.8
SAUCER = (0.0, 167.0)
SAUCER_RADIUS = 3.6
COVER_SIZES = {"stack": (2.1, 1.2), "boulder": (2.0, 1.7), "wall": (3.0, 0.9)}


@dataclass
class Stall:
    trade: str
    at: tuple
    angle: float

    @property
    def pad(self):
        turn = math.radians(self.angle)
        return self.at[0] + PAD_DISTANCE * math.sin(turn), self.at[1] - PAD_DISTANCE * math.cos(turn)


STALLS = (
    Stall("market", (-3.8, 9.8), 0),
    Stall("armory", (3.8, 9.8), 0),
    Stall("pet_shop", (-6.0, 2.4), 30),
    Stall("chest_master", (6.0, 2.4), -30),
    Stall("garage", (-5.6, -4.9), 30),
)


@dataclass
class Squad:
    """Enemies that stand together in a clearing, and the money packs they guard."""

    at: tuple
    kinds: str
    packs_at: tuple
    pack_count: int

    @property
    def is_boss(self):
        return self.kinds.endswith("_boss")

    @property
    def clearing_radius(self):
        return ARENA_RADIUS if self.is_boss else 1.5 + 0.22 * len(self.kinds.split())

    def packs(self):
        offsets = {1: [(0, 0)], 2: [(-1, 0), (1, 0)], 3: [(-1, -0.8), (1, -0.8), (0, 0.8)]}[self.pack_count]
        return [(self.packs_at[0] + x, self.packs_at[1] + y) for x, y in offsets]


@dataclass
class Cover:
    kind: str
    at: tuple
    angle: float = 0


@dataclass
class Pond:
    at: tuple
    radii: tuple


@dataclass
class Island:
    """An island from its near shore at y = start. Every other y in it counts from there."""

    start: float
    shores: list  # Rows of (y, left x, right x), near to far.
    exit: float = 0  # The x of the bridge at the far shore.
    squads: list = field(default_factory=list)
    cover: list = field(default_factory=list)
    ponds: list = field(default_factory=list)
    camp: tuple = None

    @property
    def end(self):
        return self.start + self.shores[-1][0]

    def place(self, at):
        return at[0], self.start + at[1]


HOME = Island(-10, [(0, -7.5, 6), (4, -9, 8), (12, -9.2, 9.2), (18, -8.4, 8.4), (23, -8, 8)])
LAUNCH_SITE = Island(154, [(0, -4.8, 4.8), (5, -5.6, 5.6), (11, -7.4, 7.4), (16, -7.2, 7.2), (20, -5, 5)])


class Plan:
    """Home, four zones and the saucer's islet, with a bridge from each island to the next."""

    def __init__(self, *zones):
        self.zones = zones
        self.islands = (HOME, *zones, LAUNCH_SITE)
        for near, far in zip(self.islands, self.islands[1:]):
            if far.start - near.end != GAP:
                raise ValueError(f"the island at {far.start} is not one bridge away from the one before")

    def bridges(self):
        """The middle of each bridge's near end. The first is fixed; the others belong to gates."""
        return [(island.exit, island.end) for island in self.islands[:-1]]
