"""A small vocabulary for drawing sprites as SVG, and the step from SVG to PNG. The y axis points down."""

import io
import math
import subprocess
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

SPRITES = Path(__file__).resolve().parents[2] / "content" / "sprites"
INK = "#2A1B4A"
WHITE = "#FFFFFF"
OVERSAMPLING = 3
FONT = "League Spartan"


@dataclass
class Sprite:
    width: int
    height: int
    body: str
    border: tuple = None  # Nine-slice margins in pixels: left, bottom, right, top.


def tag(name, content="", **attributes):
    listed = " ".join(f'{key.rstrip("_").replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name} {listed}>{content}</{name}>"


def painted(name, paint, content="", key="fill", **attributes):
    """An element in one colour, or in a tuple of colours that run from its top to its bottom."""
    if isinstance(paint, str):
        return tag(name, content, **{key: paint}, **attributes)
    gradient = "g" + "".join(colour[1:] for colour in paint)
    stops = "".join(tag("stop", offset=i / (len(paint) - 1), stop_color=colour) for i, colour in enumerate(paint))
    return (tag("linearGradient", stops, id=gradient, x2=0, y2=1)
            + tag(name, content, **{key: f"url(#{gradient})"}, **attributes))


def rect(x, y, width, height, radius, paint, **attributes):
    return painted("rect", paint, x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, paint, **attributes):
    return painted("circle", paint, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, across, down, paint, turn=0, **attributes):
    return painted("ellipse", paint, cx=x, cy=y, rx=across, ry=down, transform=f"rotate({turn} {x} {y})", **attributes)


def path(outline, paint, **attributes):
    return painted("path", paint, d=outline, fill_rule="evenodd", **attributes)


def line(course, colour, width, **attributes):
    return tag("path", d=course, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round", **attributes)


def polygon(points, paint, rounding=4):
    """A polygon whose corners are rounded off, `rounding` pixels along each edge."""
    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return f"{corner[0] + (other[0] - corner[0]) * share:.2f} {corner[1] + (other[1] - corner[1]) * share:.2f}"

    corners = [f"{towards(corner, points[i - 1])} Q{corner[0]:.2f} {corner[1]:.2f} "
               f"{towards(corner, points[(i + 1) % len(points)])}" for i, corner in enumerate(points)]
    return path("M" + " L".join(corners) + "Z", paint)


def polar(x, y, radius, degrees):
    """A point on a circle, `degrees` clockwise from its top."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, paint, tips=5, rounding=4):
    return polygon([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)], paint, rounding)


def text(words, x, y, size, paint, **attributes):
    return painted("text", paint, words, x=x, y=y, font_size=size, font_family=FONT, font_weight=900,
                   text_anchor="middle", **attributes)


def radial(name, *stops, **attributes):
    """Defines the paint `url(#name)` from (offset, colour, opacity) stops that run outward."""
    listed = "".join(tag("stop", offset=at, stop_color=colour, stop_opacity=opacity) for at, colour, opacity in stops)
    return tag("radialGradient", listed, id=name, **attributes)


def group(*shapes, **attributes):
    return tag("g", "".join(shapes), **attributes)


def moved(x, y, *shapes, scale=1):
    return group(*shapes, transform=f"translate({x} {y}) scale({scale})")


def turned(degrees, *shapes, about=(64, 64)):
    return group(*shapes, transform=f"rotate({degrees} {about[0]} {about[1]})")


def sticker(*shapes, outline=5, lip=4, bevel=4, ink=INK):
    """The house style: the shapes' joint silhouette gets a lit top edge, a shaded bottom edge, an outline and a lip."""
    def edge(shift, colour, opacity, result):
        return (tag("feOffset", in_="SourceAlpha", dy=shift, result="shifted")
                + tag("feComposite", in_="SourceAlpha", in2="shifted", operator="out", result="band")
                + tag("feFlood", flood_color=colour, flood_opacity=opacity)
                + tag("feComposite", in2="band", operator="in", result=result))

    def merge(layers, **attributes):
        return tag("feMerge", "".join(tag("feMergeNode", in_=layer) for layer in layers), **attributes)

    rim = [polar(0, 0, outline, degrees) for degrees in range(0, 360, 12)]
    copies = "".join(tag("feOffset", in_="SourceAlpha", dx=f"{x:.2f}", dy=f"{y + lip * (y / outline + 1) / 2:.2f}",
                         result=f"copy{i}") for i, (x, y) in enumerate(rim))
    steps = (copies + merge((f"copy{i}" for i in range(len(rim))), result="grown") + tag("feFlood", flood_color=ink)
             + tag("feComposite", in2="grown", operator="in", result="outline")
             + edge(bevel * 0.7, WHITE, 0.5, "light") + edge(-bevel, "#50206A", 0.25, "shade")
             + merge(["outline", "SourceGraphic", "light", "shade"]))
    name = f"sticker{outline}_{lip}_{bevel}_{ink[1:]}"
    area = {"x": "-50%", "y": "-40%", "width": "200%", "height": "180%"}
    return (tag("filter", steps, id=name, color_interpolation_filters="sRGB", **area)
            + group(*shapes, filter=f"url(#{name})"))


def bleed(image):
    """Spreads colour into the clear pixels, so that texture filtering draws no dark fringe."""
    pixels = np.array(image, dtype=float)
    known = pixels[..., 3] > 0
    for _ in range(4):
        colour = np.pad(pixels[..., :3] * known[..., None], ((1, 1), (1, 1), (0, 0)))
        weight = np.pad(known.astype(float), 1)
        colour, weight = (a[:-2, 1:-1] + a[2:, 1:-1] + a[1:-1, :-2] + a[1:-1, 2:] for a in (colour, weight))
        reached = ~known & (weight > 0)
        pixels[reached, :3] = colour[reached] / weight[reached, None]
        known |= reached
    if known.any():
        pixels[~known, :3] = pixels[known, :3].mean(axis=0)
    return Image.fromarray(pixels.round().astype(np.uint8))


def render(sprite):
    document = tag("svg", sprite.body, xmlns="http://www.w3.org/2000/svg", width=sprite.width, height=sprite.height)
    png = subprocess.run(["rsvg-convert", "--zoom", str(OVERSAMPLING)], input=document.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    return bleed(Image.open(io.BytesIO(png)).convert("RGBA").resize((sprite.width, sprite.height), Image.BOX))


def save_all(sprites, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, sprite in sprites.items():
        render(sprite).save(folder / f"{name}.png", optimize=True)
