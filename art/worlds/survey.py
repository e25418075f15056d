"""A plan measured out on the ground: coasts, paths, the room the play needs, and what stands in the way."""
import numpy as np

from worlds import plan, shapes

COAST_SPACING = 0.55
PATH_HALF_WIDTH = 0.85
PATH_BLEND = 0.55  # Metres over which paths and clearings run into each other.
RIM = 0.2  # The strip along the coast that cannot be walked on.
STALL_HIDES = 1.7  # Metres of ground behind a stall where the hero would be out of sight.
BRIDGE_OVERLAP = 0.8  # How far the fixed bridge's floor reaches onto its islands.


class Survey:
    def __init__(self, world_plan):
        self.plan = world_plan
        self.islands = [self._coast(island) for island in world_plan.islands]
        self.ponds = [_pond(zone.place(pond.at), pond.radii) for zone in world_plan.zones for pond in zone.ponds]
        self.coasts = self.islands + self.ponds  # The water is always on the right.
        self.paths = []
        self.clearings = []  # (centre, radius)
        self.covered = []  # Outlines of things that lie or stand on the ground: nothing grows there.
        self.reserved = []  # Outlines of the room that the play needs: nothing solid stands there.
        self.obstacles = []  # Outlines that are cut out of the walkable ground.
        self._lay_home()
        self._lay_bridges()
        for zone, (entry, _) in zip(world_plan.zones, world_plan.bridges()):
            self._lay_zone(zone, entry)
        self._lay_launch_site()

    def offshore(self, points):
        """Metres from the nearest coast: positive on the water, negative on land."""
        from_islands = shapes.distance_to_any(points, self.islands)
        return np.max([from_islands] + [-shapes.signed_distance(points, pond) for pond in self.ponds], axis=0)

    def off_path(self, points):
        """Metres from the edge of the bare earth, negative on it."""
        distances = [shapes.distance_to_line(points, path) - PATH_HALF_WIDTH for path in self.paths]
        distances += [np.linalg.norm(points - centre, axis=1) - radius for centre, radius in self.clearings]
        blended = -PATH_BLEND * np.log(np.exp(-np.array(distances) / PATH_BLEND).sum(axis=0))
        x, y = points.T
        return blended + 0.14 * np.sin(1.3 * x + 0.7 * y) * np.sin(1.1 * y - 0.5 * x)

    def room(self, points):
        """Metres from the nearest place where nothing solid may stand."""
        return shapes.distance_to_any(points, self.covered + self.reserved)

    def walkable(self):
        x, y = self.plan.bridges()[0]
        bridge = shapes.rectangle((x, y + plan.GAP / 2), (plan.BRIDGE_WIDTH - 0.2, plan.GAP + 2 * BRIDGE_OVERLAP))
        floors = [shapes.offset(coast, -RIM)[::2] for coast in self.islands] + [bridge]
        holes = [shapes.offset(pond, -RIM)[::2] for pond in self.ponds] + self.obstacles

        def inside(points, outlines):
            return np.any([shapes.contains(points, outline) for outline in outlines], axis=0)

        return shapes.triangulate(floors + holes, [], lambda centres: inside(centres, floors) & ~inside(centres, holes))

    def _coast(self, island):
        corners = [(right, y) for y, _, right in island.shores] + [(left, y) for y, left, _ in reversed(island.shores)]
        coast = shapes.relax(shapes.resample([island.place(corner) for corner in corners], COAST_SPACING), 12)
        landings = np.array([(x, y + side) for x, y in self.plan.bridges() for side in (0, plan.GAP)])
        from_landing = np.linalg.norm(coast[:, None] - landings, axis=2).min(axis=1)
        x, y = coast.T
        wobble = 0.2 * np.sin(0.9 * x + 1.1 * y) + 0.09 * np.sin(2.3 * y - 1.9 * x)
        wobble *= np.clip(from_landing / 2 - 1.2, 0, 1)  # Bridges need a straight shore.
        return shapes.resample(shapes.offset(coast, wobble[:, None]), COAST_SPACING)

    def _add_path(self, *points):
        self.paths.append(shapes.relax(shapes.resample(points, 1.0, closed=False), 4, closed=False))

    def _reserve_circle(self, centre, radius):
        self.reserved.append(shapes.ellipse(centre, radius, 10))

    def _lay_home(self):
        self.clearings.append(((0, 0), plan.SAFE_RADIUS + 0.3))
        self.covered.append(shapes.ellipse((0, 0), plan.SAFE_RADIUS, 10))
        self._reserve_circle((0, 0), plan.SAFE_RADIUS + 1)
        self._add_path((0, 0), (plan.HOME.exit, plan.HOME.end))
        for stall in plan.STALLS:
            floor = shapes.rectangle(stall.at, plan.STALL_SIZE, stall.angle)
            self.covered += [floor, shapes.ellipse(stall.pad, plan.PAD_RADIUS, 8)]
            self.obstacles += [floor, floor + (0, STALL_HIDES)]
            self.clearings.append((stall.pad, plan.PAD_RADIUS + 0.15))
            self._reserve_circle(stall.pad, plan.PAD_RADIUS + 1)
        self._add_path(plan.STALLS[0].pad, (0, 6), plan.STALLS[1].pad)
        self._add_path(plan.STALLS[2].pad, plan.STALLS[3].pad)
        self._add_path((0, 0), (-1.4, -5.4), plan.STALLS[-1].pad)

    def _lay_bridges(self):
        across, back = plan.GATE_POST
        for index, (x, y) in enumerate(self.plan.bridges()):
            self.reserved.append(shapes.rectangle((x, y + plan.GAP / 2 - 0.5), (5.4, plan.GAP + 5)))
            self.covered.append(shapes.rectangle((x, y + plan.GAP / 2), (4.8, plan.GAP + 2)))
            if index > 0:
                self.obstacles += [shapes.rectangle((x + side * across, y + back), (0.7, 0.7)) for side in (-1, 1)]

    def _lay_zone(self, zone, entry):
        stops = sorted((squad.at for squad in zone.squads), key=lambda at: at[1])
        length = zone.end - zone.start
        route = [(entry, 0), (entry, 2.5), *stops, (zone.exit, length - 2.5), (zone.exit, length)]
        self._add_path(*map(zone.place, route))
        for squad in zone.squads:
            radius = squad.clearing_radius
            self.clearings.append((zone.place(squad.at), radius))
            self._reserve_circle(zone.place(squad.at), radius + 0.8)
            if squad.is_boss:
                self.covered.append(shapes.ellipse(zone.place(squad.at), radius, 10))
            for at in map(zone.place, squad.packs()):
                self.covered.append(shapes.rectangle(at, plan.PALLET_SIZE))
                self.reserved.append(shapes.rectangle(at, np.add(plan.PALLET_SIZE, 0.8)))
        for cover in zone.cover:
            self.obstacles.append(shapes.rectangle(zone.place(cover.at), plan.COVER_SIZES[cover.kind], cover.angle))
            self.covered.append(self.obstacles[-1])
        if zone.camp:
            self.covered.append(shapes.rectangle(zone.place(zone.camp), np.add(plan.CAMP_SIZE, 0.4)))
            self.obstacles.append(shapes.ellipse(np.add(zone.place(zone.camp), plan.CAMP_CAGE), 0.85, 8))

    def _lay_launch_site(self):
        self._add_path((0, plan.LAUNCH_SITE.start), plan.SAUCER)
        self.clearings.append((plan.SAUCER, plan.SAUCER_RADIUS + 0.2))
        self.covered.append(shapes.ellipse(plan.SAUCER, plan.SAUCER_RADIUS, 10))
        self._reserve_circle(plan.SAUCER, plan.SAUCER_RADIUS + 0.6)


def _pond(centre, radii):
    outline = shapes.resample(shapes.ellipse(centre, radii, 32), COAST_SPACING)[::-1]
    return shapes.offset(outline, 0.16 * np.sin(1.5 * outline[:, :1] + 1.1 * outline[:, 1:]))
