"""Panels, buttons, bars, frames and the joystick."""

import math

from interface.palette import BLUE, BUTTONS, CREAM, DISABLED, GREEN, GREY, NIGHT, RARITIES, RED, ROYAL, SNOW, YELLOW
from interface.svg import (INK, WHITE, Sprite, circle, ellipse, group, line, moved, path, polar, polygon, radial, rect,
                           star, sticker, tag, turned)

OUTLINE = 5
PRESS = 8  # Pixels by which a pressed button's face sinks.


def slab(width, height, radius, tone, lip=12, sunk=0):
    """An outlined block with a lit upper edge and a darker lower lip."""
    inner, top = width - 2 * OUTLINE, sunk + OUTLINE
    face = height - 2 * OUTLINE - lip
    return (rect(0, sunk, width, height - sunk, radius, INK)
            + rect(OUTLINE, top, inner, height - top - OUTLINE, radius - OUTLINE, tone.lip)
            + rect(OUTLINE, top, inner, face - 4, radius - OUTLINE, tone.shine)
            + rect(OUTLINE, top + 5, inner, face - 5, radius - OUTLINE, tone.face))


def well(x, y, width, height, radius, shade, floor, depth=6):
    """A hollow whose upper wall is in shade."""
    return rect(x, y, width, height - 2, radius, shade) + rect(x, y + depth, width, height - depth, radius, floor)


def button(tone, sunk=0):
    gloss = rect(14, 16, 100, 40, 20, ("#FFFFFF48", "#FFFFFF10")) + ellipse(25, 24, 8, 5, WHITE, -35, opacity=0.85)
    return Sprite(128, 132, slab(128, 132, 36, tone, 14, sunk) + moved(0, sunk, gloss), (40, 52, 40, 46))


def round_button(tone, sunk=0, mark=""):
    gloss = ellipse(72, 44, 44, 28, ("#FFFFFF50", "#FFFFFF08")) + ellipse(38, 34, 10, 6, WHITE, -42, opacity=0.85)
    return Sprite(144, 144, slab(144, 144, 72, tone, 11, sunk) + moved(0, sunk, gloss, mark))


def buttons():
    cross = sticker(line("M52 47L92 87M92 47L52 87", WHITE, 18), outline=4, lip=3, bevel=3, ink=RED.lip)
    sprites = {"button_disabled": button(DISABLED), "button_round_disabled": round_button(DISABLED)}
    for suffix, sunk in (("", 0), ("_pressed", PRESS)):
        sprites[f"button_close{suffix}"] = round_button(RED, sunk, cross)
        for name, tone in BUTTONS.items():
            sprites[f"button_{name}{suffix}"] = button(tone, sunk)
            sprites[f"button_round_{name}{suffix}"] = round_button(tone, sunk)
    return sprites


def panel(tone):
    piping = rect(17, 20, 158, 140, 38, "none", stroke=tone.shine, stroke_width=3, opacity=0.45)
    return Sprite(192, 192, slab(192, 192, 56, tone, 16) + piping, (64, 76, 64, 64))


def ribbon(tone):
    tail = (polygon([(4, 36), (100, 36), (100, 134), (4, 134), (30, 85)], (tone.bottom, tone.lip), 5))
    tails = group(tail, stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round") + path("M62 108H99V133Z", INK)
    mirrored = group(tails, transform="translate(320 0) scale(-1 1)")
    band = slab(208, 116, 24, tone, 10) + rect(14, 16, 180, 34, 12, ("#FFFFFF40", "#FFFFFF10"))
    return Sprite(320, 140, tails + mirrored + moved(56, 0, band), (112, 0, 112, 0))


def panels():
    bubble = slab(128, 128, 40, CREAM, 8)
    return {
        "panel": panel(ROYAL),
        "panel_light": panel(CREAM),
        "panel_dark": panel(NIGHT),
        "ribbon": ribbon(YELLOW),
        "ribbon_red": ribbon(RED),
        "card": Sprite(96, 96, rect(0, 4, 96, 92, 30, "#7CA4FF") + well(0, 0, 96, 92, 30, "#1E2878", "#2C3CA4"),
                       (34, 38, 34, 38)),
        "card_light": Sprite(96, 96, slab(96, 96, 30, CREAM, 8), (34, 42, 34, 38)),
        "bubble": Sprite(128, 128, bubble, (44, 52, 44, 48)),
        "pill": Sprite(96, 72, rect(0, 0, 96, 72, 36, "#281C68", opacity=0.9)
                       + rect(5, 5, 86, 62, 31, "none", stroke=WHITE, stroke_width=3, opacity=0.22), (38, 35, 38, 35)),
        "badge": Sprite(56, 56, slab(56, 56, 28, RED, 4), (27, 0, 27, 0)),
    }


def track(width, height):
    return (rect(0, 0, width, height, height / 2, INK)
            + well(OUTLINE, OUTLINE, width - 2 * OUTLINE, height - 2 * OUTLINE, height / 2 - OUTLINE, "#1A1440",
                   "#3C3478"))


def fill(tone):
    body = rect(0, 0, 64, 36, 18, tone.face) + rect(10, 5, 44, 9, 4.5, WHITE, opacity=0.5)
    return Sprite(64, 36, body, (19, 0, 19, 0))


def five_blocks(block):
    return "".join(moved(i * 80, 0, block) for i in range(5))


def knob(size):
    return Sprite(size, size, slab(size, size, size / 2, GREY._replace(top=SNOW[0], bottom=SNOW[1]), 6))


def bars():
    socket = rect(2, 0, 76, 48, 15, INK)
    empty = socket + well(6, 4, 68, 40, 11, "#1A1440", "#3C3478")
    full = (socket + rect(6, 4, 68, 40, 11, GREEN.lip) + rect(6, 4, 68, 34, 11, GREEN.face)
            + rect(13, 9, 54, 9, 4.5, WHITE, opacity=0.5))
    health = rect(0, 0, 128, 20, 7, "#C4C4C4") + rect(0, 0, 128, 14, 7, (WHITE, "#EEEEEE"))
    switch = rect(0, 0, 168, 80, 40, INK) + well(5, 5, 158, 70, 35, "#B4B4B4", WHITE, 8)
    return {
        "slider_track": Sprite(80, 48, track(80, 48), (25, 0, 25, 0)),
        "slider_fill": fill(GREEN),
        "slider_fill_blue": fill(BLUE),
        "slider_fill_yellow": fill(YELLOW),
        "slider_handle": knob(80),
        "blocks_track": Sprite(400, 48, five_blocks(empty)),
        "blocks_fill": Sprite(400, 48, five_blocks(full)),
        "switch_track": Sprite(168, 80, switch),
        "switch_handle": knob(88),
        "health_back": Sprite(48, 28, rect(0, 0, 48, 28, 11, INK), (12, 12, 12, 12)),
        "health_fill": Sprite(128, 20, health),
    }


def rarity_frame(tone, rank):
    """The rarer the item, the more its frame sparkles."""
    window = rect(16, 16, 128, 122, 20, WHITE)
    beams = "".join(polygon([(80, 78), polar(80, 78, 110, a - 9), polar(80, 78, 110, a + 9)], WHITE, 0)
                    for a in range(0, 360, 36))
    glow = radial("glow", (0, tone.shine, 0.9), (1, tone.shine, 0))
    sparkles = [star(x, y, size, size * 0.3, WHITE, 4, 1) for x, y, size in ((126, 36, 12), (32, 118, 9), (34, 40, 7))]
    return Sprite(160, 160, slab(160, 160, 34, tone, 6) + well(16, 16, 128, 122, 20, tone.lip, (tone.lip, tone.bottom))
                  + tag("clipPath", window, id="window") + glow
                  + group(beams, clip_path="url(#window)", opacity=0.05 * rank)
                  + circle(80, 78, 60, "url(#glow)") + "".join(sparkles[:max(0, rank - 1)]))


def frames():
    slot = rect(0, 0, 160, 160, 34, INK) + rect(5, 5, 150, 150, 29, "#6C8CF0") + well(11, 11, 138, 138, 24, "#1E2878",
                                                                                      "#2C3CA4", 8)
    selection = (rect(9, 9, 110, 110, 34, "none", stroke=INK, stroke_width=18)
                 + rect(9, 9, 110, 110, 34, "none", stroke=YELLOW.top, stroke_width=11)
                 + rect(7, 7, 114, 114, 36, "none", stroke=YELLOW.shine, stroke_width=3))
    return {
        "slot": Sprite(160, 160, slot, (44, 44, 44, 44)),
        "selection": Sprite(128, 128, selection, (48, 48, 48, 48)),
        **{f"rarity_{name}": rarity_frame(tone, rank) for rank, (name, tone) in enumerate(RARITIES.items())},
    }


def plain_shapes():
    fade = radial("fade", (0.15, WHITE, 1), (1, WHITE, 0), gradientUnits="userSpaceOnUse", cx=192, cy=192, r=192)
    beams = "".join(polygon([(192, 192), polar(192, 192, 200, a - 8), polar(192, 192, 200, a + 8)], "url(#fade)", 0)
                    for a in range(0, 360, 30))
    return {
        "transparent": Sprite(4, 4, ""),
        "square": Sprite(4, 4, rect(0, 0, 4, 4, 0, WHITE)),
        "circle": Sprite(128, 128, circle(64, 64, 63, WHITE)),
        "ring": Sprite(128, 128, circle(64, 64, 52, "none", stroke=WHITE, stroke_width=22)),
        "rounded": Sprite(64, 64, rect(0, 0, 64, 64, 24, WHITE), (26, 26, 26, 26)),
        "rays": Sprite(384, 384, fade + beams + circle(192, 192, 192, "url(#fade)", opacity=0.3)),
    }


def swipe_trail():
    """The figure of eight that the tutorial's hand follows, at the same size."""
    reach = 141.42
    angles = [i * math.tau / 96 for i in range(96)]
    course = "M" + "L".join(f"{170 + reach * math.cos(t) / (1 + math.sin(t) ** 2):.1f} "
                            f"{80 + reach * math.sin(t) * math.cos(t) / (1 + math.sin(t) ** 2):.1f}" for t in angles)
    return Sprite(340, 160, line(course + "Z", INK, 36, opacity=0.55) + line(course + "Z", WHITE, 24))


def joystick():
    pointer = polygon([(160, 34), (176, 54), (144, 54)], WHITE)
    base = (circle(160, 160, 156, INK, opacity=0.3)
            + circle(160, 160, 150, "none", stroke=WHITE, stroke_width=8, opacity=0.7)
            + group(*(turned(a, pointer, about=(160, 160)) for a in range(0, 360, 90)), opacity=0.7))
    arc = "M{:.1f} {:.1f}A146 146 0 0 1 {:.1f} {:.1f}".format(*polar(160, 160, 146, 10), *polar(160, 160, 146, 80))
    highlight = line(arc, YELLOW.top, 26, opacity=0.45) + line(arc, YELLOW.shine, 14)
    return {
        "joystick_base": Sprite(320, 320, base),
        "joystick_knob": round_button(BLUE),
        **{f"joystick_quadrant_{i}": Sprite(320, 320, turned(90 * i, highlight, about=(160, 160))) for i in range(4)},
    }


def sprites():
    return {**panels(), **buttons(), **bars(), **frames(), **plain_shapes(), **joystick(), "swipe_trail": swipe_trail()}
