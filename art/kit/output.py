"""Where models and pictures go."""

from pathlib import Path

from PIL import Image

from .glb import Writer
from .picture import render

CONTENT = Path(__file__).resolve().parents[2] / "content"
PREVIEW_BACKDROP = "#8FD0F0"


def prepared(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def save_model(name, model):
    """Writes content/models/<name>.glb."""
    data = Writer(model).encode()
    prepared(CONTENT / "models" / f"{name}.glb").write_bytes(data)
    print(f"models/{name}: {sum(len(mesh.triangles) for mesh in model.meshes())} triangles, {len(data) // 1024} kB")


def save_icon(name, model, **view):
    """Writes content/sprites/icons/<name>.png; the view is that of `render`."""
    render(model, **view).save(prepared(CONTENT / "sprites" / "icons" / f"{name}.png"), optimize=True)


def save_preview(path, models, columns=4, size=320, **view):
    """Writes a contact sheet to look at while modelling."""
    sheet = Image.new("RGBA", (size * min(columns, len(models)), size * -(-len(models) // columns)), PREVIEW_BACKDROP)
    for index, model in enumerate(models):
        picture = render(model, size, **{"outline": 1.5, **view})
        sheet.alpha_composite(picture, (index % columns * size, index // columns * size))
    sheet.save(prepared(Path(path)))
