#!/usr/bin/env python3
"""Draws sets of pictures into content/art/ (all of them when none is named), or the kit on one sheet.

    tools/art/draw.py [SET...]        the sets are the modules in tools/art/sets/
    tools/art/draw.py --sheet FILE.svg
"""

import importlib
import inspect
import sys
from pathlib import Path

from kit import props
from kit.cast import CAST
from kit.figure import POSES, bust, cat, figure
from kit.head import FACES
from kit.iso import Pen
from kit.svg import *


def sheet():
    people = list(CAST.values())
    drawing = rect(0, 0, 2600, 2100, "#b9b3c9")
    drawing += "".join(rect(i * 325, 0, 325, 30, c) for i, c in enumerate((INK, NIGHT, TEAL, PAPER, MANILA, AMBER, ROSE, LEAF)))
    drawing += "".join(place(figure(who), 170 + i % 9 * 280, 520 + i // 9 * 480) for i, who in enumerate(people))
    drawing += "".join(place(clipped("M-90-130H90V70H-90Z", bust(people[i], face, pose="rest")), 100 + i * 184, 1160) for i, face in enumerate(FACES))
    drawing += "".join(place(figure(people[i], pose=pose), 100 + i * 150, 1520, 0.55) for i, pose in enumerate(POSES))
    drawing += place(figure(people[0], stride=0.25), 2080, 1520, 0.55) + place(figure(people[0], back=True, stride=0.6), 2220, 1520, 0.55)
    drawing += place(figure(people[2], sitting=True), 2380, 1520, 0.55) + place(cat(), 2510, 1520, 0.8)
    solids = [make() for name, make in inspect.getmembers(props, inspect.isfunction)
              if make.__module__ == props.__name__ and all(p.default is not p.empty for p in inspect.signature(make).parameters.values())]
    solids = [solid for solid in solids if isinstance(solid, Pen)]
    drawing += "".join(place(pen.drawing, 100 + i % 14 * 182, 1750 + i // 14 * 270, 0.7) for i, pen in enumerate(solids))
    return document(drawing, 2600, 2100)


def main(arguments):
    if arguments[:1] == ["--sheet"]:
        Path(arguments[1]).write_text(sheet())
        return
    known = sorted(file.stem for file in (Path(__file__).parent / "sets").glob("*.py"))
    if unknown := set(arguments) - set(known):
        sys.exit(f"{__doc__}\nThere is no set {min(unknown)}; there are: {' '.join(known)}")
    # The cases go last, because a level's card shows pictures of the other sets.
    for name in sorted(arguments or known, key=lambda name: name.startswith("case")):
        importlib.import_module(f"sets.{name}").draw()


if __name__ == "__main__":
    main(sys.argv[1:])
