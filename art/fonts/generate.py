"""Fills content/fonts from Debian's fonts-league-spartan and fonts-wqy-microhei.

The Chinese font is cut down to the characters that the game shows: add to CHINESE_TEXTS and run this again.
"""

import shutil
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "fonts"
FONTS = Path("/usr/share/fonts")
DOCUMENTS = Path("/usr/share/doc")

CHINESE_TEXTS = ["已选择", "消灭所有敌人以确保该区域的安全！"]


def copy_latin():
    shutil.copyfile(FONTS / "opentype/league-spartan/LeagueSpartan-Bold.otf", OUTPUT / "league_spartan_bold.otf")
    shutil.copyfile(DOCUMENTS / "fonts-league-spartan/copyright", OUTPUT / "league_spartan_licence.txt")


def cut_chinese():
    font = TTFont(FONTS / "truetype/wqy/wqy-microhei.ttc", fontNumber=0, recalcTimestamp=False)
    subsetter = subset.Subsetter(subset.Options(hinting=False, layout_features=[]))
    subsetter.populate(text="".join(CHINESE_TEXTS))
    subsetter.subset(font)
    font.save(OUTPUT / "micro_hei_subset.ttf")

    notice = (DOCUMENTS / "fonts-wqy-microhei/copyright").read_text(encoding="utf-8")
    licence = Path("/usr/share/common-licenses/Apache-2.0").read_text(encoding="utf-8")
    (OUTPUT / "micro_hei_licence.txt").write_text(notice + licence, encoding="utf-8")


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    copy_latin()
    cut_chinese()
