"""Composes a comic: saves each panel's pictures, and writes the cutscene. See docs/cutscenes.md."""

import json
import math
import tempfile
from dataclasses import dataclass
from pathlib import Path

from .cast import CAST
from .figure import bust
from .level import json_text
from .svg import *

MOUTH = (-8, 34)  # from the middle of a head


@dataclass
class Actor:
    who: str
    drawing: str
    mouth: tuple

    def says(self, number, at, emotion="Neutral", width=440, voice=None, to=None):
        """The bubble of line `number`, with its middle at `at`. Its tail points at the mouth, or at `to`."""
        return bubble(number, at, to or self.mouth, voice or self.who.title(), emotion, width)


def actor(who, x, y, scale=1, face="neutral", flip=False, person=None, **options):
    """Someone with the middle of their head at (x, y), facing left unless flipped. The options are figure()'s."""
    drawing = place(bust(person or CAST[who], face, **options), x, y, scale, flip=flip)
    return Actor(who, drawing, (round(x + MOUTH[0] * (-scale if flip else scale)), round(y + MOUTH[1] * scale)))


def bubble(number, at, points_to, voice, emotion="Neutral", width=440):
    return "bubble", number, {"at": at, "pointsTo": points_to, "voice": voice, "emotion": emotion, "width": width}


def caption(number, at=(0, 0), width=700):
    return "caption", number, {"at": at, "width": width}


def lettering(number, at, size=130, turn=8, color="#ffe08a"):
    return "lettering", number, {"at": at, "size": size, "turn": turn, "color": color}


def rays(x, y, colour, count=16, length=2200, **more):
    """A sunburst about (x, y)."""
    tip = lambda step: (x + length * math.cos(step * math.pi / count), y + length * math.sin(step * math.pi / count))
    return path("".join(outline([(x, y), tip(2 * i), tip(2 * i + 1)]) for i in range(count)), colour, **more)


def burst(w, h, x, y, colour):
    """A panel's whole background: rays and a glow about (x, y)."""
    return rect(0, 0, w, h, colour) + rays(x, y, tint(colour, 0.16)) + glow(x, y, 300, 300)


def silhouette(drawing, colour=INK):
    """The drawing's shape in one flat colour."""
    name = "flat" + colour[1:]
    flood = tag("feFlood", flood_color=colour) + tag("feComposite", in2="SourceAlpha", operator="in")
    return tag("filter", flood, id=name) + tag("g", drawing, filter=f"url(#{name})")


class Comic:
    """`moment` is opening or closing. The lines are MOMENT_1, MOMENT_2... of the case's string table."""

    def __init__(self, case, moment):
        self.case, self.moment, self.name = case, moment, f"case_{case}_{moment}"
        self.panels, self.pages = [], [""]

    def next_page(self):
        self.pages.append("")

    def panel(self, name, box, background, *contents, reveal="WipeFromLeft", idle="None"):
        """`box` is (x, y, w, h) on the 1920 by 1080 page; all else is measured from the panel's top left. The contents
        are words (bubble, caption, lettering), and actors and drawings, which appear together over the background."""
        x, y, w, h = box
        picture = f"comics/{self.name}/{name}"
        words = [entry for entry in contents if isinstance(entry, tuple)]
        front = "".join(getattr(entry, "drawing", entry) for entry in contents if not isinstance(entry, tuple))
        save(picture, background + grain(w, h), w, h, scale=1)
        children = []
        if front:
            save(f"{picture}_front", front, w, h, scale=1)
            children.append({"template": "./parts.json#character", "with": {"picture": f"{picture}_front", "reveal": "FadeOnly"}})
        for part, number, arguments in words:
            children.append({"template": f"./parts.json#{part}", "with": {"text": f"Case{self.case}/{self.moment}_{number}", **arguments}})

        turns_page = len(self.pages) > 1 and not self.pages[-1]
        entrance = {"newPage": True, "reveal": "None"} if turns_page else {"reveal": reveal}
        self.panels.append({"name": name.title().replace("_", ""), "template": "./parts.json#panel",
                            "with": {"box": box, "picture": picture, "idle": idle, **entrance}, "children": children})
        guides = "".join(rect(a["at"][0] - a["width"] / 2, a["at"][1] - 70, a["width"], 140, WHITE, 50, opacity=0.6)
                         for part, _, a in words if part == "bubble")
        self.pages[-1] += place(clipped(f"M0 0H{w}V{h}H0Z", background + front + guides), x, y)

    def save(self):
        """Also leaves a preview of the pages, with a blank for each bubble, in the system's temporary folder."""
        folder = CONTENT / "cutscenes"
        panels = ",\n".join("      " + json.dumps({key: panel[key] for key in ("name", "template", "with")})[:-1] + ', "children": [\n'
                            + ",\n".join("        " + json.dumps(child) for child in panel["children"]) + "\n      ]}" for panel in self.panels)
        write(folder / f"{self.name}.json",
              f'{{\n  "name": "Case{self.case}{self.moment.title()}",\n  "template": "./parts.json#comic",\n  "children": [\n'
              f'    {{"name": "Page", "children": [\n{panels},\n      {{"template": "./parts.json#black"}}\n    ]}}\n  ]\n}}\n')

        levels = json.loads((CONTENT / "cases" / f"case_{self.case}" / "case.json").read_text())["levels"]
        level, trigger = (0, "LevelStart") if self.moment == "opening" else (len(levels) - 1, "LevelEnd")
        entry = {"caseIndex": self.case - 1, "levelIndex": level, "trigger": trigger, "cutsceneTemplate": f"cutscenes/{self.name}.json"}
        registry = json.loads((folder / "registry.json").read_text())
        others = [other for other in registry["entries"] if other["cutsceneTemplate"] != entry["cutsceneTemplate"]]
        registry["entries"] = sorted(others + [entry], key=lambda e: (e["caseIndex"], e["levelIndex"]))
        write(folder / "registry.json", json_text(registry, 2) + "\n")

        height = 1080 * len(self.pages)
        preview = Path(tempfile.gettempdir()) / f"{self.name}.svg"
        preview.write_text(document(rect(0, 0, 1920, height, INK) + "".join(place(page, 0, 1080 * n) for n, page in enumerate(self.pages)), 1920, height))
        print(preview)
