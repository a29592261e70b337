"""Every character's figure, portrait and bust, and the busts with the faces that conversations ask for; the
detective's animation; the cat."""

import re

from kit.cast import CAST
from kit.figure import bust, cat, figure, ground_shadow
from kit.iso import FIGURE_SCALE
from kit.svg import *

WALK_FRAMES = 8
IDLE_BREATHS = (0, 1.5, 3, 1.5)
BACKDROPS = ("#7fb5ae", "#e9b45f", "#8e93c9", "#e79ab0", "#93bd8a")


def save_standing(name, drawing):
    save(name, place(ground_shadow() + drawing, scale=FIGURE_SCALE), 220, 320, origin=(110, 300), pivot=(110, 300))


def conversation_faces():
    """(character, face) for each "characters/NAME/bust_FACE" that a case names, such as a sentence's portrait."""
    named = set()
    for file in sorted((CONTENT / "cases").rglob("*.json")):
        named.update(re.findall(r'"characters/(\w+)/bust_(\w+)"', file.read_text()))
    return sorted(named)


def draw():
    for index, (name, who) in enumerate(CAST.items()):
        save_standing(f"characters/{name}/stand", figure(who))
        backdrop = BACKDROPS[index % len(BACKDROPS)]
        save(f"characters/{name}/portrait", rect(0, 0, 256, 256, backdrop) + circle(128, 124, 108, tint(backdrop, 0.35))
             + place(bust(who, pose="rest"), 128, 134, 1.2), 256, 256)
        save(f"characters/{name}/bust", place(bust(who, "talking"), 250, 210, 1.6), 460, 520)
    for name, face in conversation_faces():
        save(f"characters/{name}/bust_{face}", place(bust(CAST[name], face), 250, 210, 1.6), 460, 520)

    detective = CAST["detective"]
    for view, back in (("front", False), ("back", True)):
        for frame, breath in enumerate(IDLE_BREATHS):
            save_standing(f"characters/detective/{view}_idle_{frame}",
                          figure(detective, pose="rest" if back else None, back=back, breath=breath))
        for frame in range(WALK_FRAMES):
            save_standing(f"characters/detective/{view}_walk_{frame}", figure(detective, back=back, stride=frame / WALK_FRAMES))

    for name, asleep in (("stand", False), ("asleep", True)):
        save(f"characters/cat/{name}", place(ground_shadow(46) + cat(asleep), scale=FIGURE_SCALE), 110, 104, origin=(48, 90), pivot=(48, 90))
    save("characters/cat/portrait", rect(0, 0, 256, 256, BACKDROPS[0]) + place(cat(), 138, 300, 2), 256, 256)
    save("characters/cat/bust", place(cat(), 220, 540, 2.8), 460, 520)
