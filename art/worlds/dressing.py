"""Decides where a theme's props stand: tall ones where they hide nobody, low ones wherever the play leaves room."""
import math
from dataclasses import dataclass

import numpy as np

from kit import Mesh
from worlds import plan, shapes
from worlds.theme import Prop

HIDDEN_REACH = 2.8  # Metres of ground behind a tall prop that the camera cannot see.
LANE = 1.3  # The least room between a solid prop and a path's edge or another feature, so that fights can move.
CHEST = 1.2  # Metres up the hero: what stands higher in front of him hides him from the play camera.
CAMERA_BACK = 0.76  # Metres that the play camera stands back for each metre that it stands above him.
PLAY_REACH = 3.6  # Metres beyond the bare earth of the paths, clearings and camps where the fights and his ways go.
HERO_HALF_WIDTH = 0.4
PLAY_CELL = 0.25  # Metres, of the raster of the ground where the fights go.
PLAY_LOW = np.array((-20.0, -21.0))  # Its corner.


def height_of(prop):
    """Metres from its foot to its top, unscaled."""
    probe = Mesh("Probe")
    prop.build(probe)
    return max(point.z for point in probe.points)


@dataclass
class Placement:
    prop: Prop
    at: np.ndarray
    angle: float
    scale: float
    afloat: bool = False


class Dresser:
    def __init__(self, survey, theme, random):
        self.survey, self.theme, self.random = survey, theme, random
        self.placements = []
        self.decks = {}
        sites = shapes.lattice((-19, -20), (19, 184), 0.45)
        self.sites = sites + np.array([(random.uniform(-0.15, 0.15), random.uniform(-0.15, 0.15)) for _ in sites])
        self.inland = -survey.offshore(self.sites)
        self.off_path = survey.off_path(self.sites)
        self.room = survey.room(self.sites)
        self.bare = shapes.distance_to_any(self.sites, survey.covered)  # Shrinks as props are placed.
        self.heights, self.hiding = {}, {}
        xs, ys = np.arange(PLAY_LOW[0], 20, PLAY_CELL), np.arange(PLAY_LOW[1], 186, PLAY_CELL)
        grid = np.array([(x, y) for y in ys for x in xs])
        camps = [shapes.rectangle(zone.place(zone.camp), plan.CAMP_SIZE) for zone in survey.plan.zones if zone.camp]
        off_play = np.min([survey.off_path(grid)] + [shapes.signed_distance(grid, camp) for camp in camps], axis=0)
        self.play = ((off_play < PLAY_REACH) & (survey.offshore(grid) < 0)).reshape(len(ys), len(xs))
        behind = self.sites + (0, HIDDEN_REACH)
        self.hides_nothing = (survey.offshore(behind) > -1.5) & (survey.room(behind) > 0.8)
        for pond in survey.ponds:
            self.hides_nothing &= shapes.signed_distance(behind, pond) > 1
            self.hides_nothing &= shapes.signed_distance(self.sites, pond) > 2

    def dress(self):
        for island in self.survey.plan.islands:
            here = (self.sites[:, 1] > island.start) & (self.sites[:, 1] < island.end)
            self._dress_land(here, island.end - island.start)
        self._dress_sea()
        return self.placements

    def _dress_land(self, here, length):
        theme, rim = self.theme, here & (self.inland > 0.6) & (self.inland < 1.9)
        seen = np.abs(self.sites[:, 0]) < 7
        for landmark in self._scatter(theme.landmarks, rim & self.hides_nothing & (self.inland > 1.3), 1, tall=True):
            self.hides_nothing &= np.linalg.norm(self.sites - landmark.at + (0, 2), axis=1) > 2.6
        self._scatter(theme.features, here & (self.inland > 1.5) & (self.off_path > LANE + 0.8) & seen, length / 11,
                      gap=0.3)
        self._scatter(theme.trees, rim & self.hides_nothing & (self.inland < 1.3), length / 2.3, tall=True)
        self._scatter(theme.shrubs, rim & (self.inland < 1.2) & (self.off_path > LANE), length / 2.2)
        self._scatter(theme.shrubs, here & (self.inland > 2.6) & (self.off_path > LANE + 0.4), length / 8, gap=0.8)
        self._scatter(theme.sprigs, here & (self.inland > 0.5) & (self.off_path > 0.45), length * 3.2, gap=0.15)
        self._scatter(theme.grit, here & (self.inland > 0.5) & (self.off_path < -0.35), length * 0.8, gap=0.2)

    def _dress_sea(self):
        offshore = -self.inland
        gaps = np.min([np.abs(self.sites[:, 1] - y - plan.GAP / 2) for _, y in self.survey.plan.bridges()], axis=0) < 2
        self._scatter(self.theme.skerries, (offshore > 3.6) & (offshore < 6.5), 14, gap=4, afloat=True)
        self._scatter(self.theme.flotsam, gaps & (offshore > 2.2) & (np.abs(self.sites[:, 0]) < 8), 10, gap=0.2,
                      afloat=True)
        self._scatter(self.theme.flotsam, (offshore > 2.3) & (offshore < 3.5), 40, gap=1.5, afloat=True)

    def _scatter(self, props, allowed, count, gap=0.0, tall=False, afloat=False):
        """Places up to count props and returns them. Tall ones favour the coast on screen, others bare spots."""
        first = len(self.placements)
        for _ in range(round(count)):
            prop, scale = self._draw(props), self.random.uniform(0.88, 1.15)
            room = np.minimum(self.room, self.bare) if prop.solid or afloat else self.bare
            reach = self._view_shadow(prop, scale) if prop.solid and not afloat else 0
            clear = ~self._hides_play(reach, prop.radius * scale) if reach > 0 else True
            free = np.flatnonzero(allowed & clear & (room > prop.radius * scale + gap))
            if len(free) == 0:
                continue
            merit = -np.abs(self.sites[:, 0]) if tall else self.bare
            at = self.sites[max((self.random.choice(free) for _ in range(3)), key=merit.__getitem__)]
            self.placements.append(Placement(prop, at, self.random.uniform(-prop.turn, prop.turn), scale, afloat))
            self.bare = np.minimum(self.bare, np.linalg.norm(self.sites - at, axis=1) - prop.radius * scale)
            if prop.solid and not afloat:
                # Behind a tall one, the ground is cut away as far as the camera would lose sight of the hero.
                radius = prop.radius * scale
                self.survey.obstacles.append(shapes.shadow(at, radius, max(HIDDEN_REACH, reach)) if tall
                                             else shapes.ellipse(at, radius, 8))
        return self.placements[first:]

    def _view_shadow(self, prop, scale):
        """Metres up the screen from its middle within which it would hide the hero's chest."""
        if prop not in self.heights:
            self.heights[prop] = height_of(prop)
        over = self.heights[prop] * scale - CHEST
        return over * CAMERA_BACK + prop.radius * scale if over > 0 else 0

    def _hides_play(self, reach, radius):
        """Where a thing of that view shadow and radius would hide ground where the fights go. Both are rounded up to
        a few sizes, which the places are worked out for once."""
        key = (math.ceil(reach * 2) / 2, math.ceil(radius * 4) / 4)
        if key not in self.hiding:
            reach, radius = key
            hiding = np.zeros(len(self.sites), bool)
            for along in np.arange(0, reach + 0.01, 0.4):
                for across in np.linspace(-radius - HERO_HALF_WIDTH, radius + HERO_HALF_WIDTH, 5):
                    hiding |= self._in_play(self.sites + (across, along))
            self.hiding[key] = hiding
        return self.hiding[key]

    def _in_play(self, points):
        """Whether each point is ground where the fights go, looked up on the raster of it."""
        cells = np.floor((points - PLAY_LOW) / PLAY_CELL + 0.5).astype(int)
        rows = np.clip(cells[:, 1], 0, self.play.shape[0] - 1)
        columns = np.clip(cells[:, 0], 0, self.play.shape[1] - 1)
        return self.play[rows, columns]

    def _draw(self, props):
        """Deals from a shuffled deck, so that every prop appears before any repeats."""
        deck = self.decks.setdefault(props, [])
        if not deck:
            deck += self.random.sample(props, len(props))
        return deck.pop()
