"""The modelling kit: shapes go into a Mesh, meshes and clips into a Model, and a Model into a file or a picture.

Everything is in Blender's space: metres, z up, things face -y and their left hand is at +x. Angles are degrees,
applied about x, then y, then z. Colours are sRGB hex strings such as "FF8A1E".
"""

from .colour import GRASS_SHADE, VIOLET_SHADE, linear, mix, solid
from .mesh import Mesh
from .model import Model
from .motion import Pose, blend, curve, sequence, wave
from .output import CONTENT, save_icon, save_model, save_preview
from .picture import render
from .space import transform
