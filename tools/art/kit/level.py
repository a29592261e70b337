"""Stages a level in a Room: saves its pictures, and writes its scene and interactions. See docs/levels.md."""

import json
import re
import tempfile
from pathlib import Path

from .figure import ground_shadow
from .iso import FIGURE_SCALE
from .room import HEIGHT, WIDTH
from .svg import *

STICKER_SIZE = 170


# What an interaction yields: the fields that it adds to the interaction.

def _result(kind, thought, **fields):
    return {"result": {"type": kind, **fields}, "thoughtState": thought}


def clues(*numbers):
    """Counted from 1, like the keys clue_N."""
    return _result("Clue", "Clue", clueIndices=[n - 1 for n in numbers])


def unlocks(*ids):
    return _result("Interaction", "Alert", interactionRequirements=[f"#{name}" for name in ids])


def reveals_mission():
    return _result("Mission", "Alert", mission="./mission.json")


def mission_stage(stage):
    return _result("MissionStage", "Alert", mission="./mission.json", stage=stage)


def marks_sticker():
    return _result("HiddenObjectLocation", "Alert", interaction="#find_sticker")


def talk(emotion, result=None, after=()):
    """One of a character's lines. It waits for the line before it, and for the interactions in `after`."""
    return emotion, result, list(after)


def sticker_of(drawing, ground=TEAL):
    """A round sticker with a white rim, about its middle."""
    return (circle(4, 6, 76, INK, opacity=0.3) + circle(0, 0, 76, WHITE, 4) + circle(0, 0, 65, ground)
            + clipped(oval(0, 0, 65, 65), glow(0, 0, 62, 62, strength=0.16) + drawing))


def save_sticker(name, drawing):
    save(name, sticker_of(drawing), STICKER_SIZE, STICKER_SIZE, origin=(STICKER_SIZE / 2,) * 2, scale=2)


def drained(drawing, w, h):
    """Dark, and with the colour of night only."""
    matrix = tag("feColorMatrix", values=".09 .2 .04 0 .06  .09 .2 .04 0 .06  .12 .26 .05 0 .12  0 0 0 1 0")
    return (tag("filter", matrix, id="drained", filterUnits="userSpaceOnUse", x=0, y=0, width=w, height=h, color_interpolation_filters="sRGB")
            + tag("g", drawing, filter="url(#drained)"))


def save_case_pictures(case, poster, weapon):
    """The solved case's poster, 640 by 480, and its weapon, 256 by 256; both drawn from their top left."""
    save(f"cases/case{case}/poster", poster + grain(640, 480), 640, 480)
    save(f"cases/case{case}/weapon", weapon, 256, 256, scale=2)
    file = CONTENT / "cases" / f"case_{case}" / "case.json"
    pictures = {"caseImage": f"cases/case{case}/poster", "murderWeapon": f"cases/case{case}/weapon"}
    write(file, json_text(json.loads(file.read_text()) | pictures, 2) + "\n")


def json_text(value, depth, indent=""):
    """One member or item a line down to `depth`; all below that stays on its line."""
    is_map = isinstance(value, dict)
    if depth == 0 or not isinstance(value, (dict, list)) or not value:
        return json.dumps(value, ensure_ascii=False)
    entries = [(f'"{k}": ', v) for k, v in value.items()] if is_map else [("", v) for v in value]
    lines = ",\n".join(f"{indent}  {key}{json_text(v, depth - 1, indent + '  ')}" for key, v in entries)
    return ("{\n%s\n%s}" if is_map else "[\n%s\n%s]") % (lines, indent)


class Level:
    """Places are (x, y) or (x, y, z) in the room's metres. Things are sorted in depth by the floor beneath them;
    `before` and `behind` name an earlier thing to sort just before or behind instead."""

    def __init__(self, case, number, room, start):
        self.folder = CONTENT / "cases" / f"case_{case}" / f"level_{number}"
        self.art, self.table = f"levels/case{case}_level{number}", f"Case{case}Level{number}"
        self.room, self.start = room, start
        self.things, self.walkways, self.interactions, self.depths = [], [], {}, {}
        self.mimes = {}
        self.fields = {"hintsInLevel": 0}
        self.sketch, self.stands = [], []  # (depth, picture, position, flip), and positions: for the preview
        self._sketch("characters/detective/stand", room.world(*start), room.world(*start)[1])

    def intro(self, *lines):
        """(speaker, emotion) for intro_1, intro_2..."""
        self.fields["endLevelConversation"] = self._conversation("intro", lines)

    def walkway(self, *places):
        self.walkways.append([self.room.world(*at) for at in places])

    def prop(self, name, pen, at, flip=False, after=None, **depth):
        """With `after`, it appears only when that interaction is completed."""
        thing = self._place(name, "prop", at, depth, self._save(name, pen), flip=flip)
        if after:
            thing["components"] = {"AftermathPicture": {"interaction": after}}
            self.sketch.pop()

    def character(self, who, at, stand, *talks, flip=False, figure=None, top=None, tutorial=False, **depth):
        """The talks are talk_WHO_1, talk_WHO_2... `figure` is a drawing to show instead of the usual pose, and `top`
        its height in world units. `tutorial` makes this the character that the first steps point at."""
        ids = [f"talk_{who}_{n + 1}" for n in range(len(talks))]
        for n, (emotion, result, after) in enumerate(talks):
            self._interaction(ids[n], result, ids[max(n - 1, 0):n] + after, dialogue=self._bubble(who, emotion, ids[n]))

        character, picture = f"characters.json#{who}", f"characters/{who}/stand"
        if figure:
            picture = f"{self.art}/{who}"
            save(picture, place(ground_shadow() + figure, scale=FIGURE_SCALE), 260, 340, origin=(130, 310), pivot=(130, 310))
            character = json.loads((CONTENT / "characters.json").read_text())[who] | {"characterSprite": picture}
        thing = self._place(who, "character", at, depth, character=character, interactions=self._addresses(*ids),
                            stand=self._stand(at, stand), flip=flip, top=top and [0, top])
        self._sketch(picture, thing["position"], self.depths[who], flip)
        if tutorial:
            thing["children"] = [{"name": "Tutorial", "position": [0, 1.4], "components": {
                "TutorialInteractionReporter": {"interactionController": thing["name"]}}}]

    def item(self, name, pen, at, stand, lines, result=None, after=(), locked=False, covers=(), **depth):
        """The interaction look_NAME. `lines` has an emotion of the detective's, or (speaker, emotion), for each of
        look_NAME_1, look_NAME_2... A `locked` item waits for an unlocks() result. `covers` names the props that its
        words are about, such as the box that a lid lies on: a press on them inspects it too."""
        look = f"look_{name}"
        self._interaction(look, result, after, locked, conversation=self._conversation(look, lines))
        self._place(name, "item", at, depth, self._save(name, pen, touchable=True), interactions=self._addresses(look),
                    stand=self._stand(at, stand), top=[0, round(0.08 - pen.bounds()[1] / 100, 2)],
                    **self._area(["Picture", "Indicator"], covers))

    def mime(self, key, *pictograms):
        """Has a talk or remark that is staged after this say its line, such as talk_fan_2, in pictures of art/bubbles/."""
        self.mimes[key] = pictograms

    def remark(self, name, at, stand, emotion, size=None, offset=None, covers=()):
        """The detective's remark_NAME_1, about something that is drawn already. Its marker stands on `at`. What it is
        about answers to a press: a part of the room, `size` metres around the marker moved by `offset`, or the props
        that `covers` names."""
        self._interaction(f"remark_{name}")
        thing = self._place(f"{name}_remark", "remark", at, None, dialogue=self._bubble("detective", emotion, f"remark_{name}_1"),
                            interactions=self._addresses(f"remark_{name}"), stand=self._stand(at, stand), size=size,
                            offset=offset, area=self._area(["Indicator"], covers).get("area"))
        self._sketch("markers/remark", thing["position"], -99)

    def sticker(self, pen, at, emotion="Happy", mission_visible=True, covers=(), size=None, offset=None, **depth):
        """The hidden thing that the level's mission asks for. A press anywhere on the place where the mission says to
        look finds it: the props that `covers` names, or a part of the room, `size` metres around it moved by
        `offset`."""
        left, top, w, h = pen.bounds()
        scale = min(96 / max(w, h), 3.5)
        save_sticker(f"{self.art}/sticker", place(pen.drawing, -(left + w / 2) * scale, -(top + h / 2) * scale, round(scale, 2)))
        self._place("sticker", "sticker", at, depth, self._save("hidden", pen, touchable=True), sticker=f"{self.art}/sticker",
                    size=size, offset=offset, **self._area(["Hidden"], covers, size), **self._hidden("sticker", emotion))
        mission = {"id": "sticker", "isVisible": mission_visible, "description": f"{self.table}/mission_description",
                   "objectLocalization": f"{self.table}/mission_object", "locationLocalization": f"{self.table}/mission_location",
                   "requiredInteractions": self._addresses("find_sticker")}
        write(self.folder / "mission.json", json_text(mission, 1) + "\n")
        self.fields["missions"] = ["./mission.json"]

    def cat(self, at, emotion="Happy", asleep=False, flip=False, result=None, pen=None, **depth):
        """Finding it gives a hint; `result` comes after cat_1. `pen` draws it instead, half hidden, say."""
        self.fields["hintsInLevel"] += 1
        picture = self._save("cat", pen) if pen else f"characters/cat/{'asleep' if asleep else 'stand'}"
        self._place("cat", "cat", at, depth, picture, flip=flip,
                    **self._hidden("cat", emotion, _result("Hint", "None", amount=1), result))

    def paw_print(self, at, **depth):
        """One more hint, for a sharp eye."""
        self.fields["hintsInLevel"] += 1
        name = f"paw_print_{self.fields['hintsInLevel']}"
        thing = self._place(name, "paw_print", at, depth)
        self._sketch("markers/paw_print", thing["position"], self.depths[name])

    def new_evidence(self):
        """For a level with locked rows: the id to put in `after` for whatever comes with the new evidence."""
        self._interaction("new_evidence", locked=True)
        self.fields["lockedRowsInteractionRequirements"] = self._addresses("new_evidence")
        return "new_evidence"

    def save(self, card=None, zoom=0.5):
        """`card` is the place in the middle of the level's picture in the menus. Also leaves a preview, with the
        walkways and standing spots, in the system's temporary folder."""
        self.room.save(f"{self.art}/room")
        staged = self._staged()
        x, y = self.room.pixel(*card) if card else (WIDTH / 2, HEIGHT * 0.44)
        crop = lambda drawing: place(drawing, 240 - x * zoom, 180 - y * zoom, zoom)
        save(f"{self.art}/card", crop(staged), 480, 360)
        save(f"{self.art}/card_locked", drained(crop(self.room.picture()), 480, 360), 480, 360, scale=1)

        scene = {"template": "templates/level.json", "children": self.things,
                 "with": {"room": f"{self.art}/room", "start": self.room.world(*self.start), "walkways": self.walkways}}
        write(self.folder / "scene.json", json_text({key: scene[key] for key in ("template", "with", "children")}, 2) + "\n")
        write(self.folder / "interactions.json", json_text(self.interactions, 2) + "\n")
        level = json.loads((self.folder / "level.json").read_text()) | self.fields | {
            "levelImage": f"{self.art}/card", "levelImageLocked": f"{self.art}/card_locked", "levelScene": "./scene.json",
            "interactionRequirements": self._addresses(*self.interactions)}
        write(self.folder / "level.json", json_text(level, 2) + "\n")

        guides = "".join(line("M" + "L".join("%g %g" % self._pixel(p) for p in way), "#00ffff", 3, opacity=0.6) for way in self.walkways)
        guides += "".join(circle(*self._pixel(spot), 9, "#00ffff", 2) for spot in self.stands)
        preview = Path(tempfile.gettempdir()) / f"{self.table}.svg"
        preview.write_text(document(staged + guides, WIDTH, HEIGHT))
        print(preview)

    def _place(self, name, template, at, depth, sprite=None, **arguments):
        position, floor = self.room.world(*at), self.room.world(*at[:2])[1]
        if depth is not None:
            if set(depth) - {"before", "behind"}:
                raise TypeError(f"{name}: unknown arguments {list(depth)}")
            for side, step in (("before", -0.01), ("behind", 0.01)):
                floor = self.depths[depth[side]] + step if side in depth else floor
            arguments["sortOffset"] = round(floor - position[1], 2)
        self.depths[name] = floor
        if sprite:
            self._sketch(sprite, position, floor, arguments.get("flip", False))
        thing = {"name": self._object_name(name), "template": f"templates/{template}.json", "position": position,
                 "with": {key: value for key, value in {"sprite": sprite, **arguments}.items() if value}}
        self.things.append(thing)
        return thing

    def _save(self, name, pen, touchable=False):
        pen.save(f"{self.art}/{name}", touchable)
        return f"{self.art}/{name}"

    def _area(self, own, covers, size=None):
        """The pictures that a thing's area takes in, when it takes in more than its own. Where it does, anything else
        there comes first: the jackets find a photograph hidden among them, but not through the man before them."""
        if not covers and not size:
            return {}
        return {"area": own + [self._object_name(name) for name in covers] if covers else None, "areaOrder": -1}

    @staticmethod
    def _object_name(name):
        return name.title().replace("_", "")

    def _stand(self, at, stand):
        self.stands.append(self.room.world(*stand))
        return [round(a - b, 2) for a, b in zip(self.stands[-1], self.room.world(*at))]

    def _hidden(self, name, emotion, on_finding=None, on_looking=None):
        self._interaction(f"find_{name}", on_finding)
        self._interaction(f"look_{name}", on_looking, conversation=self._conversation(name, [emotion]))
        return {"found": self._addresses(f"find_{name}")[0], "interactions": self._addresses(f"look_{name}")}

    def _interaction(self, name, result=None, after=(), locked=False, **words):
        rule = {"prerequisites": [f"#{other}" for other in after]} if after else {"initiallyUnlocked": not locked}
        self.interactions[name] = {"id": name, **rule, **words, **(result or {})}

    def _bubble(self, who, emotion, key):
        if key in self.mimes:
            return {"emotionType": emotion, "sentences": [{"sprite": f"bubbles/{name}", "duration": 1} for name in self.mimes[key]]}
        return {"emotionType": emotion, "sentences": [{"sprite": f"characters/{who}/portrait", "text": f"{self.table}/{key}"}]}

    def _conversation(self, prefix, lines):
        lines = [("detective", entry) if isinstance(entry, str) else entry for entry in lines]
        return {"sentences": [{"character": f"characters.json#{who}", "emotionType": emotion, "text": f"{self.table}/{prefix}_{n + 1}"}
                              for n, (who, emotion) in enumerate(lines)]}

    @staticmethod
    def _addresses(*ids):
        return [f"./interactions.json#{name}" for name in ids]

    @staticmethod
    def _pixel(position):
        return WIDTH / 2 + position[0] * 100, HEIGHT / 2 - position[1] * 100

    def _sketch(self, picture, position, depth, flip=False):
        self.sketch.append((depth, picture, position, flip))

    def _staged(self):
        """The room with everything in it, as one drawing."""
        drawing = self.room.picture()
        for index, (_, picture, position, flip) in enumerate(sorted(self.sketch, key=lambda entry: -entry[0])):
            root, inside = re.fullmatch(r"(<svg.*?>)(.*)</svg>\n", (CONTENT / "art" / f"{picture}.svg").read_text(), re.S).groups()
            x, y = map(float, re.search(r'data-pivot="(.*?)"', root)[1].split())
            inside = re.sub(r'(id="|url\(#)ink\b', rf"\g<1>ink{index}", inside)
            drawing += place(place(inside, -x, -y), *self._pixel(position), flip=flip)
        return drawing
