"""The interface's colours."""

from typing import NamedTuple


class Tone(NamedTuple):
    shine: str
    top: str
    bottom: str
    lip: str

    @property
    def face(self):
        return self.top, self.bottom


GREEN = Tone("#C8FF8A", "#84E83C", "#3CBE28", "#1E8430")
BLUE = Tone("#A8ECFF", "#46C4FF", "#1E8CF0", "#1658B8")
YELLOW = Tone("#FFF6B0", "#FFDE3C", "#FFA81E", "#CC6A14")
RED = Tone("#FFB8B0", "#FF6C66", "#EC3450", "#A81C44")
PURPLE = Tone("#E8C4FF", "#C278FF", "#8E48E8", "#5C2AAE")
GREY = Tone("#F2F6FF", "#C6D0E6", "#94A0C2", "#606A92")
DISABLED = Tone("#A4A8BC", "#9296AC", "#82869E", "#5C5E78")
CREAM = Tone("#FFFFFF", "#FFF8E6", "#FCE8C0", "#D8A868")
ROYAL = Tone("#9CC4FF", "#5484F4", "#3E5CD8", "#28349A")
NIGHT = Tone("#6660B0", "#423C86", "#322C6C", "#201A4C")

BUTTONS = {"green": GREEN, "blue": BLUE, "yellow": YELLOW, "red": RED, "purple": PURPLE, "grey": GREY}
RARITIES = {"white": GREY, "green": GREEN, "blue": BLUE, "purple": PURPLE, "gold": YELLOW}

GOLD = ("#FFE85A", "#FFA81E")
STEEL = ("#FFFFFF", "#B4C2E2")
SNOW = ("#FFFFFF", "#E0E8FA")
LEATHER = ("#D88A48", "#A85A2C")
