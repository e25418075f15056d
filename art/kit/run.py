"""Runs a script inside Blender with art/ on the import path: blender -b -P run.py -- SCRIPT [ARGUMENT...]"""

import runpy
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.argv = sys.argv[sys.argv.index("--") + 1:]
runpy.run_path(sys.argv[0], run_name="__main__")
