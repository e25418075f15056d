"""The game's logo and the window's icon."""

from interface.marks import money
from interface.palette import BLUE, GOLD, RED, STEEL, YELLOW
from interface.svg import WHITE, Sprite, circle, ellipse, group, moved, path, rect, star, sticker, text, turned

SKY = ("#FFFFFF", "#C4F4FF", "#3CC0FF")
HAUL = ("#FFF8B8", "#FFD83C", "#FF8A1E")
# Letter, its middle, its baseline, its tilt in degrees: the word arches and its letters jostle.
LETTERS = [("S", 92, 352, -9), ("K", 208, 336, -6), ("Y", 326, 327, -2), ("H", 452, 324, 0), ("A", 584, 327, 2),
           ("U", 710, 336, 6), ("L", 822, 352, 9)]


def saucer():
    lamps = "".join(circle(x, y, 4.5, YELLOW.top) for x, y in ((26, 58), (50, 64), (78, 64), (102, 58)))
    return (ellipse(64, 68, 28, 11, GOLD) + ellipse(64, 55, 56, 18, RED.face) + ellipse(64, 48, 50, 11, STEEL)
            + path("M36 46C36 8 92 8 92 46Q64 56 36 46Z", (BLUE.shine, BLUE.top)) + ellipse(52, 29, 8, 4, WHITE, -35)
            + lamps)


def logo():
    letters = "".join(turned(tilt, text(letter, x, y, 186, SKY if i < 3 else HAUL), about=(x, y))
                      for i, (letter, x, y, tilt) in enumerate(LETTERS))
    wads = (moved(206, 78, turned(-14, sticker(money(), outline=8)), scale=0.8)
            + moved(606, 82, turned(32, sticker(money(), outline=8)), scale=0.8))
    sparkles = "".join(sticker(star(x, y, size, size * 0.36, YELLOW.shine, 4, 2), lip=2, bevel=2)
                       for x, y, size in ((140, 160, 26), (776, 164, 22), (600, 48, 17)))
    word = sticker(sticker(letters, outline=5, lip=12, bevel=6, ink="#7A2E8E"), outline=11, lip=6, bevel=0)
    return Sprite(912, 400, moved(315, -8, turned(-7, sticker(saucer(), outline=4.5, lip=2, bevel=3)), scale=2.2)
                  + wads + sparkles + word)


def window_icon():
    beam = path("M48 56H80L108 128H20Z", ("#FFF8B8F0", "#FFF8B830"))
    return Sprite(256, 256, group(rect(0, 0, 128, 128, 28, ("#1478E8", "#5CE6E0")), beam,
                                  moved(35, 66, sticker(money(), outline=7), scale=0.46),
                                  moved(6, -2, sticker(saucer(), outline=4, lip=2), scale=0.9), transform="scale(2)"))


def sprites():
    return {"logo": logo(), "window_icon": window_icon()}
