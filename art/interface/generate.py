"""Draws the interface kit into content/sprites/ui and lists its nine-slice borders."""

import json

from interface import logo, marks, widgets
from interface.svg import SPRITES, save_all


def main():
    sprites = {**widgets.sprites(), **marks.sprites(), **logo.sprites()}
    save_all(sprites, SPRITES / "ui")
    borders = [f'  "sprites/ui/{name}": {json.dumps(sprite.border)}' for name, sprite in sorted(sprites.items())
               if sprite.border]
    (SPRITES / "borders.json").write_text("{\n" + ",\n".join(borders) + "\n}\n")


if __name__ == "__main__":
    main()
