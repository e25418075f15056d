"""Decides where a theme's props stand: tall ones where they hide nobody, low ones wherever the play leaves room."""
from dataclasses import dataclass

import numpy as np

from worlds import plan, shapes
from worlds.theme import Prop

HIDDEN_REACH = 2.8  # Metres of ground behind a tall prop that the camera cannot see.
LANE = 1.3  # The least room between a solid prop and a path's edge or another feature, so that fights can move.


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
            free = np.flatnonzero(allowed & (room > prop.radius * scale + gap))
            if len(free) == 0:
                continue
            merit = -np.abs(self.sites[:, 0]) if tall else self.bare
            at = self.sites[max((self.random.choice(free) for _ in range(3)), key=merit.__getitem__)]
            self.placements.append(Placement(prop, at, self.random.uniform(-prop.turn, prop.turn), scale, afloat))
            self.bare = np.minimum(self.bare, np.linalg.norm(self.sites - at, axis=1) - prop.radius * scale)
            if prop.solid and not afloat:
                # Behind a tall one, the ground is cut away as far as the camera would lose sight of the hero.
                radius = prop.radius * scale
                self.survey.obstacles.append(shapes.shadow(at, radius, HIDDEN_REACH) if tall
                                             else shapes.ellipse(at, radius, 8))
        return self.placements[first:]

    def _draw(self, props):
        """Deals from a shuffled deck, so that every prop appears before any repeats."""
        deck = self.decks.setdefault(props, [])
        if not deck:
            deck += self.random.sample(props, len(props))
        return deck.pop()
