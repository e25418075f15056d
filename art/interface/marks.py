"""The small pictures beside numbers and on buttons, each drawn on a 128-pixel square."""

from interface.palette import BLUE, GOLD, GREEN, LEATHER, PURPLE, RED, SNOW, STEEL, YELLOW
from interface.svg import (INK, WHITE, Sprite, circle, ellipse, group, line, moved, path, polar, polygon, rect, star,
                           sticker, text, turned)

SIZE = 128


def glint(x, y, turn=-40):
    return ellipse(x, y, 9, 5, WHITE, turn, opacity=0.8)


def ring(x, y, outer, inner):
    """The outline of a disc with a hole, for `path`."""
    return "".join(f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0" for r in (outer, inner))


def coin():
    return (circle(64, 62, 52, GOLD) + circle(64, 62, 38, "#E88A14") + circle(64, 64, 36, ("#FFB824", "#FFC830"))
            + star(64, 68, 29, 15, "#D87810") + star(64, 64, 29, 15, "#FFF4A0") + glint(33, 30, -45))


def key():
    return turned(-45, rect(55, 48, 18, 76, 8, "#FFC02A"), rect(64, 88, 30, 13, 5, "#FFB424"),
                  rect(64, 107, 30, 13, 5, "#FFB424"), rect(49, 58, 30, 11, 5, "#F09418"),
                  path(ring(64, 32, 30, 13), GOLD))


def ticket():
    card = "M20 32H108Q116 32 116 40V52A11 11 0 0 0 116 74V86Q116 94 108 94H20Q12 94 12 86V74A11 11 0 0 0 12 52V40" \
           "Q12 32 20 32Z"
    return turned(-18, path(card, ("#FF8CC8", "#F0449C")), line("M90 41V86", WHITE, 4, stroke_dasharray="4 9"),
                  star(56, 64, 23, 11, WHITE))


def money():
    def on_top(*shapes):
        return group(*shapes, transform="matrix(.72 -.36 .72 .45 8 56)")

    return (polygon([(8, 56), (48, 81), (120, 45), (120, 72), (48, 110), (8, 84)], "#15883C", 6)
            + line("M12 69L48 91L116 56M12 78L48 101L116 66", "#8CF0A0", 2.5)
            + on_top(rect(0, 0, 100, 56, 7, "#3CDC64"), rect(8, 8, 84, 40, 5, "none", stroke="#C0FFC0", stroke_width=4),
                     rect(37, 0, 26, 56, 0, "#FFF8E0"))
            + path("M75 67.5L94 58V86L75 96Z", "#E8CC98"))


def advert():
    stripes = "".join(path(f"M{x} 24h13l-9 20h-13Z", INK) for x in (36, 62, 88))
    return (rect(18, 50, 94, 62, 12, PURPLE.face) + polygon([(52, 60), (87, 80), (52, 100)], WHITE, 6)
            + turned(-11, rect(18, 24, 94, 20, 6, WHITE), stripes, about=(18, 44)))


def settings():
    teeth = "".join(turned(a, rect(51, 8, 26, 30, 7, "#EAF0FF"), about=(64, 62)) for a in range(0, 360, 45))
    return teeth + path(ring(64, 62, 42, 17), "#EAF0FF") + path(ring(64, 62, 27, 17), "#A8B6DC")


def home():
    return (rect(84, 18, 16, 34, 4, LEATHER) + polygon([(26, 60), (64, 28), (102, 60), (102, 112), (26, 112)],
                                                      "#FFF4DC", 8)
            + path("M50 112V86a14 14 0 0 1 28 0V112Z", LEATHER) + line("M18 64L64 22L110 64", RED.top, 19))


def bag():
    return (line("M50 28Q50 14 64 14T78 28", "#8A4624", 8) + rect(12, 62, 104, 42, 12, "#A85A2C")
            + rect(24, 26, 80, 88, 22, ("#FFA43C", "#F07818")) + rect(38, 82, 52, 24, 8, "#D06014")
            + path("M24 48Q24 26 46 26H82Q104 26 104 48V54Q104 72 84 72H44Q24 72 24 54Z", LEATHER)
            + rect(53, 58, 22, 24, 6, GOLD) + rect(60, 65, 8, 10, 3, "#8A4624"))


def swap():
    arrow = line("M24 52Q34 22 64 22Q80 22 92 36", WHITE, 15) + polygon([(112, 16), (112, 60), (70, 54)], WHITE, 5)
    return arrow + turned(180, arrow, about=(64, 62))


def lock():
    return (line("M42 60V40a22 22 0 0 1 44 0V60", "#D4DEF4", 15) + rect(22, 54, 84, 60, 16, GOLD)
            + circle(64, 77, 10, INK) + rect(59, 78, 10, 22, 4, INK))


def heart():
    return path("M64 112C30 88 12 68 12 46C12 14 52 8 64 36C76 8 116 14 116 46C116 68 98 88 64 112Z",
                RED.face) + glint(33, 37)


def sword():
    return turned(45, polygon([(64, -8), (79, 12), (79, 88), (49, 88), (49, 12)], "#F4F8FF", 3),
                  path("M64 -6L79 12V88H64Z", "#B4C2E2"), rect(57, 92, 14, 26, 3, LEATHER),
                  rect(34, 82, 60, 14, 7, GOLD), circle(64, 121, 10, GOLD))


def shield():
    outline = "M64 10Q86 24 108 24Q114 88 64 116Q14 88 20 24Q42 24 64 10Z"
    return path(outline, STEEL) + moved(15.4, 15, path(outline, BLUE.face),
                                        path("M64 10Q86 24 108 24Q114 88 64 116Z", INK, opacity=0.18), scale=0.76)


def boot(paint):
    return path("M44 20H84V60Q114 66 114 94V100H40Q36 80 44 60Z", paint)


def speed():
    wing = path("M62 66Q30 72 26 58Q14 54 16 42Q6 34 10 20Q34 34 56 38Q72 48 62 66Z", SNOW)
    return boot(BLUE.face) + rect(40, 14, 50, 15, 6, GOLD) + rect(36, 96, 82, 15, 7, WHITE) + wing


def bolt():
    return polygon([(54, 8), (94, 8), (76, 48), (106, 48), (44, 120), (56, 72), (24, 72)], GOLD)


def power():
    return (path("M66 8C72 34 106 44 106 78C106 102 86 116 64 116S22 102 22 78C22 62 30 52 36 40Q42 50 48 52"
                 "C46 34 54 20 66 8Z", ("#FF9A2A", "#F03C3C"))
            + path("M66 54C70 70 86 76 86 92C86 104 76 110 64 110S42 104 42 92C42 76 60 72 66 54Z",
                   ("#FFF6B0", "#FFD030")))


def clock():
    return (rect(50, 8, 28, 13, 5, RED.face) + rect(58, 16, 12, 12, 0, RED.bottom) + circle(64, 69, 46, BLUE.face)
            + circle(64, 69, 34, SNOW) + line("M64 46V69L80 79", INK, 8))


def music():
    return (ellipse(34, 96, 20, 16, WHITE, -18) + ellipse(88, 86, 20, 16, WHITE, -18)
            + polygon([(42, 24), (108, 10), (108, 84), (96, 84), (96, 38), (54, 47), (54, 94), (42, 94)], WHITE))


def sound():
    return (polygon([(10, 44), (34, 44), (66, 16), (66, 108), (34, 80), (10, 80)], WHITE, 7)
            + line("M82 46Q92 62 82 78M99 30Q122 62 99 94", WHITE, 10))


def vibration():
    return (rect(40, 14, 48, 96, 11, WHITE) + rect(47, 25, 34, 66, 4, BLUE.face) + circle(64, 99, 4, INK)
            + line("M22 36L13 49L23 62L13 75L22 88M106 36L115 49L105 62L115 75L106 88", WHITE, 7))


def shake():
    camera = turned(-10, rect(46, 32, 32, 18, 6, WHITE), rect(24, 42, 80, 52, 11, WHITE), circle(64, 67, 19, INK),
                    circle(64, 67, 13, BLUE.face))
    return camera + line("M12 40Q14 24 30 18M116 84Q114 100 98 107", WHITE, 8)


def arrow(tone):
    return polygon([(64, 10), (114, 66), (85, 66), (85, 112), (43, 112), (43, 66), (14, 66)], tone.face, 8)


def with_badge(mark, badge):
    return mark + moved(56, 50, sticker(badge, outline=8, lip=0), scale=0.54)


def capacity():
    return with_badge(moved(2, 30, money(), scale=0.78) + moved(2, 0, money(), scale=0.78), arrow(YELLOW))


def paw():
    toes = "".join(ellipse(x, y, 11, 15, "#FFC070", turn)
                   for x, y, turn in ((20, 52, -25), (42, 26, -8), (72, 26, 8), (94, 52, 25)))
    return toes + path("M57 50C76 50 96 84 84 98C76 106 66 99 57 99S38 106 30 98C18 84 38 50 57 50Z",
                       ("#FFC070", "#F8923C"))


def rob():
    return (polygon([(42, 12), (56, 18), (64, 10), (72, 18), (86, 12), (76, 40), (52, 40)], "#E8BC78")
            + path("M52 36H76C100 52 112 74 108 94Q104 114 64 114T20 94C16 74 28 52 52 36Z", ("#F4D090", "#D89C54"))
            + rect(46, 32, 36, 10, 5, RED.face)
            + path("M24 66Q44 54 64 64Q84 54 104 66Q108 92 82 92Q72 92 64 84Q56 92 46 92Q20 92 24 66Z", INK)
            + ellipse(45, 75, 10, 6, WHITE, 15) + ellipse(83, 75, 10, 6, WHITE, -15))


def free():
    """An opened padlock."""
    return (line("M68 62V36a20 20 0 0 1 40 0V46", "#D4DEF4", 14) + rect(12, 56, 78, 58, 16, GREEN.face)
            + circle(51, 78, 9, INK) + rect(46.5, 79, 9, 21, 4, INK))


def gift():
    return (line("M64 38C40 38 34 14 48 14Q60 14 64 38Q68 14 80 14C94 14 88 38 64 38", YELLOW.top, 9)
            + rect(22, 56, 84, 58, 9, (RED.lip, RED.bottom, RED.bottom)) + rect(14, 38, 100, 26, 8, RED.face)
            + rect(53, 38, 22, 76, 0, GOLD))


def skull():
    return (rect(18, 14, 92, 78, 38, SNOW) + rect(38, 74, 52, 38, 11, SNOW[1]) + ellipse(45, 58, 13, 15, INK, 15)
            + ellipse(83, 58, 13, 15, INK, -15) + polygon([(64, 70), (72, 85), (56, 85)], INK, 3)
            + line("M55 99V110M73 99V110", INK, 4))


def hand():
    """The fingertip is at (40, 8)."""
    fingers = "".join(rect(x, y, 20, 44, 10, WHITE) for x, y in ((57, 42), (74, 47), (90, 54)))
    creases = line("M59 50V66M76 54V68M92 60V71", "#A8B6DC", 3)
    return turned(-12, rect(40, 8, 21, 74, 10.5, WHITE), fingers, rect(40, 60, 70, 44, 20, SNOW),
                  line("M26 66L50 92", WHITE, 20), creases, rect(48, 98, 56, 15, 6, BLUE.face))


def slot_silhouettes():
    shapes = {
        "head": path("M16 72C16 6 112 6 112 72V100Q112 110 100 110H84V78H96V60H32V78H44V110H28Q16 110 16 100Z", WHITE),
        "torso": polygon([(44, 16), (64, 30), (84, 16), (120, 40), (106, 64), (94, 58), (94, 112), (34, 112), (34, 58),
                          (22, 64), (8, 40)], WHITE, 7),
        "legs": polygon([(32, 14), (96, 14), (106, 114), (72, 114), (64, 56), (56, 114), (22, 114)], WHITE, 7),
        "gloves": "".join(rect(x, y, 16, 60, 8, WHITE) for x, y in ((38, 18), (55, 10), (72, 14), (89, 26)))
                  + rect(38, 54, 67, 42, 16, WHITE) + line("M22 58L48 84", WHITE, 17) + rect(42, 100, 58, 16, 5, WHITE),
        "boots": moved(-12, 0, boot(WHITE), rect(36, 104, 82, 11, 5, WHITE)),
        "melee": turned(45, polygon([(64, -8), (78, 12), (78, 88), (50, 88), (50, 12)], WHITE),
                        rect(57, 92, 14, 36, 7, WHITE), rect(34, 82, 60, 14, 7, WHITE)),
        "ranged": rect(14, 30, 104, 30, 8, WHITE) + polygon([(24, 50), (56, 50), (44, 108), (12, 108)], WHITE, 8)
                  + line("M50 78H62Q74 78 74 58", WHITE, 7) + rect(100, 22, 10, 12, 3, WHITE),
    }
    return {f"slot_{name}": Sprite(SIZE, SIZE, shape) for name, shape in shapes.items()}


def sprites():
    drawn = {mark.__name__: mark() for mark in (
        coin, key, ticket, money, advert, settings, home, bag, swap, lock, heart, sword, shield, speed, power, bolt,
        clock, music, sound, vibration, shake, capacity, paw, rob, free, gift, skull, hand)}
    chevron = line("M48 22L88 62L48 102", WHITE, 24)
    drawn.update(
        star=star(64, 66, 60, 32, GOLD, rounding=9) + glint(50, 50),
        pet_damage=with_badge(paw(), sword()),
        pet_speed=with_badge(paw(), bolt()),
        arrow_up=arrow(GREEN),
        arrow_down=turned(180, arrow(RED._replace(top=RED.bottom, bottom=RED.top)), about=(64, 62)),
        arrow_right=chevron,
        arrow_left=turned(180, chevron, about=(64, 62)),
        check=line("M24 66L52 94L104 32", GREEN.top, 24),
        plus=line("M64 24V100M26 62H102", WHITE, 26),
        info=circle(64, 62, 50, BLUE.face) + circle(64, 36, 9, WHITE) + rect(56, 52, 16, 44, 7, WHITE),
        warning=polygon([polar(64, 76, 68, a) for a in (0, 120, 240)], GOLD, 14) + text("!", 64, 96, 74, INK),
    )
    return {**{name: Sprite(SIZE, SIZE, sticker(shapes)) for name, shapes in drawn.items()}, **slot_silhouettes()}
