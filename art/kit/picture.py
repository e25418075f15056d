"""Draws a model in the game's shading, on the processor, so that pictures repeat exactly on any machine."""

import numpy as np
from PIL import Image, ImageFilter

from .space import rotation

RAMP_STOPS = (0, 0.3, 0.85)
RAMP_COLOURS = np.array([(0.44, 0.48, 0.70), (0.84, 0.79, 0.80), (1.08, 1.02, 0.93)])
RIM_STRENGTH = 0.35
INK = (0x3A, 0x20, 0x38)
UNLIT = ("glow", "glass", "water")
SUPERSAMPLING = 2
SHADOW_MAP_SIZE = 384


def render(model, size=256, yaw=30, pitch=20, roll=0, margin=0.06, outline=3, shadows=True, window=None):
    """A square RGBA picture of a model at rest.

    At yaw 0 the camera faces the model's front, and it circles toward +x. The outline is in pixels. The model fills
    the picture unless a window, (centre, width in metres), says what to show.
    """
    points, normals, colours, lit, triangles = gather(model)
    camera = view_axes(yaw, pitch, roll)
    pixels = size * SUPERSAMPLING
    screen = project(points, camera, pixels, margin, window)
    depth, nearest, weights = rasterise(screen, triangles, pixels)
    covered = nearest >= 0
    corners, weights = triangles[nearest[covered]], weights[covered]

    def sample(values):
        return np.einsum("pc,pc...->p...", weights, values[corners])

    normal = sample(normals)
    normal /= np.linalg.norm(normal, axis=1, keepdims=True) + 1e-9
    sun = view_axes(yaw - 38, 50 if pitch > 35 else 38, 0)
    light = normal @ sun[2]
    if shadows:
        light *= sunlit(points, triangles, sun, sample(points), normal)
    ramp = np.stack([np.interp(light, RAMP_STOPS, channel) for channel in RAMP_COLOURS.T], axis=1)
    ramp += RIM_STRENGTH * (1 - np.clip(normal @ camera[2], 0, 1))[:, None] ** 3
    colour = sample(colours)
    colour[:, :3] = to_srgb(colour[:, :3] * np.where(sample(lit)[:, None] > 0.5, ramp, 1))
    canvas = np.zeros((pixels, pixels, 4), np.uint8)
    canvas[covered] = np.rint(np.clip(colour, 0, 1) * 255)
    if outline:
        canvas[creases(depth, pixels * 0.05) & covered, :3] = INK
    picture = Image.fromarray(canvas, "RGBA")
    return (outlined(picture, outline * SUPERSAMPLING) if outline else picture).resize((size, size), Image.LANCZOS)


def gather(model):
    points, normals, colours, lit, triangles = [], [], [], [], []
    for mesh in model.frozen().meshes():
        triangles.append(np.array(mesh.triangles) + len(points))
        for values, more in ((points, mesh.points), (normals, mesh.normals), (colours, mesh.colours)):
            values += [value[:] for value in more]
        lit += [float(mesh.material not in UNLIT)] * len(mesh.points)
    return np.array(points), np.array(normals), np.array(colours), np.array(lit), np.concatenate(triangles)


def view_axes(yaw, pitch, roll):
    """Rows: right, up and toward the viewer."""
    return np.array((rotation((90 - pitch, 0, yaw)) @ rotation((0, 0, roll))).to_matrix()).T


def project(points, axes, pixels, margin, window=None):
    """Pixel columns and rows, and nearness in the same unit."""
    seen = points @ axes.T
    low, high = seen.min(axis=0), seen.max(axis=0)
    centre, width = (axes @ window[0], window[1]) if window else ((low + high) / 2, (high - low)[:2].max())
    return (seen - centre) * (1, -1, 1) * pixels * (1 - 2 * margin) / width + (pixels / 2, pixels / 2, 0)


def rasterise(screen, triangles, pixels):
    """For every pixel: the nearness, index and corner weights of the nearest triangle that faces the viewer."""
    depth = np.full((pixels, pixels), -1e6)
    nearest = np.full((pixels, pixels), -1)
    weights = np.zeros((pixels, pixels, 3))
    corners = screen[triangles]
    areas = np.cross(corners[:, 1, :2] - corners[:, 0, :2], corners[:, 2, :2] - corners[:, 0, :2])
    lows = np.clip(np.ceil(corners[:, :, :2].min(axis=1)), 0, pixels).astype(int)
    highs = np.clip(np.floor(corners[:, :, :2].max(axis=1)) + 1, 0, pixels).astype(int)
    for index in np.flatnonzero((areas < -1e-9) & (highs > lows).all(axis=1)):
        (ax, ay, az), (bx, by, bz), (cx, cy, cz) = corners[index].tolist()
        patch = np.s_[lows[index, 1]:highs[index, 1], lows[index, 0]:highs[index, 0]]
        y, x = np.arange(patch[0].start, patch[0].stop)[:, None], np.arange(patch[1].start, patch[1].stop)
        a = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / areas[index]
        b = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / areas[index]
        c = 1 - a - b
        z = a * az + b * bz + c * cz
        wins = (np.minimum(np.minimum(a, b), c) > -1e-7) & (z > depth[patch])
        depth[patch][wins], nearest[patch][wins] = z[wins], index
        weights[patch][wins] = np.stack((a[wins], b[wins], c[wins]), axis=1)
    return depth, nearest, weights


def sunlit(points, triangles, sun, surface, normals):
    """How much of the sun reaches each surface point, 0 to 1."""
    texel = np.ptp(points, axis=0).max() / SHADOW_MAP_SIZE
    seen = project(np.concatenate((points, surface + normals * texel * 4)), sun, SHADOW_MAP_SIZE, 0.02)
    depth = rasterise(seen[:len(points)], triangles, SHADOW_MAP_SIZE)[0]
    x, y, z = seen[len(points):].T
    taps = [depth[np.rint(y + dy).astype(int), np.rint(x + dx).astype(int)] < z + 4
            for dx in (-1.5, -0.5, 0.5, 1.5) for dy in (-1.5, -0.5, 0.5, 1.5)]
    return np.mean(taps, axis=0)


def creases(depth, step):
    """Pixels just behind an edge that stands at least `step` nearer."""
    return np.max([np.roll(depth, shift, axis) for shift in (-2, 2) for axis in (0, 1)], axis=0) - depth > step


def outlined(picture, width):
    spread = picture.getchannel("A").filter(ImageFilter.GaussianBlur(width * 0.6))
    backing = Image.new("RGBA", picture.size, INK)
    backing.putalpha(spread.point(lambda alpha: min(max((alpha - 8) * 24, 0), 255)))
    return Image.alpha_composite(backing, picture)


def to_srgb(values):
    values = np.clip(values, 0, 1)
    return np.where(values <= 0.0031308, values * 12.92, 1.055 * values ** (1 / 2.4) - 0.055)
