#!/usr/bin/python3
"""Renders the Ogg files under content/audio/ again. Needs the [authoring] packages.

usage: render.py [effects | stingers | ambience | voices | <name of a score>]...   (default: all)
"""

import sys
from functools import partial

import effects
import music
import voices

JOBS = {"effects": effects.render_effects, "stingers": music.render_stingers,
        "ambience": effects.render_ambience, "voices": voices.render_voices,
        **{name: partial(music.render_loop, name) for name in music.ARRANGEMENTS}}

if __name__ == "__main__":
    if not set(sys.argv[1:]) <= set(JOBS):
        sys.exit(__doc__)
    for job in sys.argv[1:] or JOBS:
        JOBS[job]()
