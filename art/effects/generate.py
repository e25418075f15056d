"""Draws the particle and decal textures into content/sprites/effects. White ones take their colour in the game."""

import random

from interface.svg import (INK, SPRITES, WHITE, Sprite, circle, ellipse, group, line, moved, path, polar, polygon,
                           radial, rect, save_all, star, tag, turned)

HALO = radial("halo", *((step / 8, WHITE, (1 - step / 8) ** 1.8) for step in range(9)))


def blurred(amount, *shapes, **attributes):
    name = f"blur{amount}"
    area = {"x": 0, "y": 0, "width": 256, "height": 256, "filterUnits": "userSpaceOnUse"}
    return (tag("filter", tag("feGaussianBlur", stdDeviation=amount), id=name, **area)
            + group(*shapes, filter=f"url(#{name})", **attributes))


def glowing(shape, reach=4):
    return blurred(reach, shape, opacity=0.8) + shape


def lobes(middle, ring, size, count, seed):
    """The circles of a cloud, as (x, y, radius)."""
    chance = random.Random(seed)
    return [(*polar(middle, middle, ring * chance.uniform(0.88, 1.08), i * 360 / count + chance.uniform(-9, 9)),
             size * chance.uniform(0.8, 1.15)) for i in range(count)] + [(middle, middle, ring)]


def cloud(circles, shade, light):
    return ("".join(circle(x, y, r, shade) for x, y, r in circles)
            + "".join(circle(x - r * 0.08, y - r * 0.16, r * 0.82, light) for x, y, r in circles))


def burst(middle, outer, inner, tips, seed, paint, rounding=2):
    chance = random.Random(seed)
    return polygon([polar(middle, middle, inner if i % 2 else outer * chance.uniform(0.68, 1),
                          i * 180 / tips + chance.uniform(-5, 5)) for i in range(tips * 2)], paint, rounding)


def splat():
    chance = random.Random(4)
    arms = ""
    for i in range(8):
        tip, size = 64 - chance.uniform(32, 50), chance.uniform(6, 10)
        arms += turned(i * 45 + chance.uniform(-10, 10), circle(64, tip, size, WHITE),
                       path(f"M50 46Q63 40 {64 - size * 0.6} {tip}h{size * 1.2}Q65 40 78 46Z", WHITE))
    return circle(64, 64, 26, WHITE) + arms


def explosion():
    return (burst(128, 126, 70, 11, 2, "#FF8A1E") + cloud(lobes(128, 60, 36, 8, 1), "#F04A28", "#FF8A1E")
            + cloud(lobes(128, 38, 26, 7, 2), "#FFB428", "#FFDC48") + cloud(lobes(128, 18, 17, 5, 3), "#FFF4B0", WHITE))


def muzzle_flash():
    flame = path("M64 124C34 112 26 92 12 62L42 78C44 50 54 30 64 4C74 30 84 50 86 78L116 62C102 92 94 112 64 124Z",
                 WHITE)
    return group(flame, opacity=0.7) + moved(22.4, 42, flame, scale=0.65)


def target():
    ticks = "".join(turned(a, polygon([(112, 22), (144, 22), (128, 62)], WHITE), about=(128, 128))
                    for a in range(0, 360, 90))
    return (circle(128, 128, 116, WHITE, opacity=0.25) + circle(128, 128, 116, "none", stroke=WHITE, stroke_width=14)
            + ticks + circle(128, 128, 14, WHITE))


def swirl():
    arm = path("M128 112C170 84 222 122 204 186C196 212 176 234 150 246C232 226 262 140 214 92C186 66 146 78 128 112Z",
               WHITE)
    return glowing(group(*(turned(a, moved(8, 8, arm, scale=0.9), about=(128, 128)) for a in (0, 120, 240))))


def tornado():
    rings = [(128 + sway, 34 + 31 * i, 108 - 15 * i) for i, sway in enumerate((0, 6, 8, 2, -6, -8, -2))]
    return glowing("".join(path(f"M{x - r} {y}C{x - r} {y + 34} {x + r} {y + 34} {x + r} {y - 8}"
                                f"C{x + r * 0.7} {y + 12} {x - r * 0.7} {y + 14} {x - r} {y}Z", WHITE)
                           for x, y, r in rings))


def trail():
    """Clear at its left end, full at its right, soft along both edges."""
    fade = tag("linearGradient", tag("stop", stop_color=WHITE, stop_opacity=0)
               + tag("stop", offset=1, stop_color=WHITE), id="fade")
    strip = rect(0, 0, 128, 32, 0, ("#FFFFFF00", WHITE, WHITE, "#FFFFFF00"), mask="url(#along)")
    return fade + tag("mask", rect(0, 0, 128, 32, 0, "url(#fade)"), id="along") + strip


def banknote(paper, ink, print_):
    """The face of a note, 62 by 96."""
    return (rect(0, 0, 62, 96, 0, paper) + rect(8, 8, 46, 80, 5, ink, stroke=print_, stroke_width=4)
            + ellipse(31, 48, 15, 26, print_))


def wad_faces(paper, ink, print_, band):
    """One column of the atlas, 70 wide: the top (rows 4-100), the long side (108-128) and the end (136-156)."""
    def sheets(y):
        return rect(0, y - 4, 70, 28, 0, ink) + "".join(rect(0, y + 4 + 5 * i, 70, 2, 0, print_) for i in range(3))

    return (moved(4, 4, banknote(paper, ink, print_)) + rect(0, 41, 70, 22, 0, band)
            + sheets(108) + rect(28, 104, 14, 28, 0, band) + sheets(136))


def money_atlas():
    """The greyed column lies 70 pixels (0.175 of the width) left of the green one, which starts at the middle."""
    grey, green = ("#A4ACBC", "#868EA4", "#C8CEDC", "#E4E6EE"), ("#3CDC64", "#1CAC48", "#A8F8B0", "#FFF6D8")
    return Sprite(400, 160, rect(0, 0, 200, 160, 0, grey[0]) + rect(200, 0, 200, 160, 0, green[0])
                  + moved(130, 0, wad_faces(*grey)) + moved(200, 0, wad_faces(*green)))


def sprites():
    bolt = "M34 8L20 58L44 76L18 132L46 152L22 204L34 248"
    wave = radial("wave", (0.5, WHITE, 0), (0.8, WHITE, 0.4), (0.93, WHITE, 1), (1, WHITE, 0))
    chevron = "M22 12L44 32L22 52"
    return {
        "glow": Sprite(64, 64, HALO + circle(32, 32, 32, "url(#halo)")),
        "dot": Sprite(64, 64, circle(32, 32, 30, WHITE)),
        "puff": Sprite(128, 128, cloud(lobes(64, 33, 23, 7, 5), "#D4D4E0", WHITE)),
        "smoke": Sprite(128, 128, blurred(5, cloud(lobes(64, 29, 20, 7, 8), "#C8C8D0", WHITE))),
        "spark": Sprite(64, 64, HALO + circle(32, 32, 26, "url(#halo)")
                        + path("M32 1Q35 29 63 32Q35 35 32 63Q29 35 1 32Q29 29 32 1Z", WHITE)),
        "streak": Sprite(64, 64, glowing(path("M32 3Q43 18 32 61Q21 18 32 3Z", WHITE), 2)),
        "star": Sprite(64, 64, glowing(star(32, 34, 29, 14, WHITE), 2)),
        "muzzle_flash": Sprite(128, 128, muzzle_flash()),
        "flash": Sprite(128, 128, group(burst(64, 64, 26, 8, 3, WHITE), opacity=0.7) + burst(64, 42, 18, 8, 3, WHITE)),
        "splat": Sprite(128, 128, splat()),
        "explosion": Sprite(256, 256, explosion()),
        "scorch": Sprite(128, 128, blurred(2, burst(64, 64, 36, 13, 7, INK), opacity=0.55)
                         + blurred(6, circle(64, 64, 32, INK), opacity=0.8)),
        "ring": Sprite(256, 256, circle(128, 128, 120, "none", stroke=WHITE, stroke_width=11)),
        "range_ring": Sprite(512, 512, radial("rim", (0.8, WHITE, 0), (1, WHITE, 0.3))
                             + circle(256, 256, 252, "url(#rim)", stroke=WHITE, stroke_width=5)),
        "shockwave": Sprite(128, 128, wave + circle(64, 64, 64, "url(#wave)")),
        "target": Sprite(256, 256, target()),
        "lightning": Sprite(64, 256, blurred(4, line(bolt, WHITE, 12), opacity=0.7) + line(bolt, WHITE, 6)),
        "plus": Sprite(64, 64, glowing(line("M32 15V49M15 32H49", WHITE, 16), 2)),
        "arrow_up": Sprite(64, 64, glowing(polygon([(32, 5), (57, 34), (42, 34), (42, 58), (22, 58), (22, 34), (7, 34)],
                                                   WHITE), 2)),
        "ray": Sprite(64, 256, blurred(3, path("M32 252L8 6H56Z", ("#FFFFFF00", "#FFFFFFA0", WHITE)))),
        "swirl": Sprite(256, 256, swirl()),
        "tornado": Sprite(256, 256, tornado()),
        "trail": Sprite(128, 32, trail()),
        "chevron": Sprite(64, 64, line(chevron, INK, 20, opacity=0.6) + line(chevron, WHITE, 13)),
        "money_atlas": money_atlas(),
    }


if __name__ == "__main__":
    save_all(sprites(), SPRITES / "effects")
