"""One sheet of syllables for each character: equal cells, a syllable at the start of each.
The game strings them together and bends their pitch to the tune of an emotion."""

from collections import namedtuple

import numpy as np

from studio import RATE, at_level, band, save, seeded, times

Voice = namedtuple("Voice", "pitch throat pace mellow breath growl")
VOICES = {  # pitch in hertz; throat scales the formants; mellow is how fast the harmonics fall away
    "actress": Voice(262, 1.16, 0.85, 1.5, 0.10, 0),
    "apprentice": Voice(330, 1.27, 1.2, 1.3, 0.04, 0),
    "clockworker": Voice(156, 0.98, 0.82, 1.0, 0.12, 0.3),
    "detective": Voice(123, 0.97, 0.95, 1.25, 0.03, 0.05),
    "director": Voice(147, 1.02, 1.15, 0.8, 0.02, 0.15),
    "drummer": Voice(104, 0.92, 1.1, 1.3, 0.05, 0.12),
    "fan": Voice(370, 1.32, 1.28, 1.2, 0.05, 0),
    "gaffer": Voice(185, 1.08, 1.0, 1.0, 0.08, 0.22),
    "manager": Voice(117, 1.08, 1.05, 0.85, 0.02, 0.1),
    "musician": Voice(208, 1.12, 0.82, 1.7, 0.14, 0),
    "paparazzi": Voice(196, 1.18, 1.32, 0.75, 0.03, 0.05),
    "police": Voice(240, 1.15, 1.1, 1.1, 0.02, 0),
    "producer": Voice(98, 0.88, 0.88, 1.1, 0.03, 0.25),
    "sergeant": Voice(87, 0.85, 0.95, 0.85, 0.04, 0.4),
    "technician": Voice(168, 1.05, 1.12, 1.5, 0.07, 0),
    "watchguard": Voice(110, 0.9, 0.78, 1.6, 0.09, 0.15),
}
VOWELS = {"a": (730, 1150, 2450), "e": (520, 1800, 2500), "i": (320, 2200, 2950), "o": (500, 860, 2420), "u": (340, 850, 2250)}
# Where the formants start from, and the share of the syllable they take to reach the vowel.
CONSONANTS = {"b": ((220, 750, 2200), 0.15), "d": ((220, 1700, 2650), 0.17), "m": ((250, 950, 2200), 0.35),
              "n": ((250, 1500, 2600), 0.32), "l": ((350, 1150, 2800), 0.35), "w": ((290, 620, 2200), 0.45),
              "y": ((270, 2200, 3000), 0.42)}
SYLLABLES = "ba do mi ne lu wa da bo ye mu di lo".split()  # the bank gives their number
CELL = 0.2


def syllable(voice, text, rng):
    t = times(rng.uniform(0.1, 0.145) / voice.pace)
    x = t / t[-1]
    start, glide = CONSONANTS[text[0]]
    pitch = voice.pitch * (1 + 0.05 * np.sin(np.pi * x) + rng.uniform(-0.07, 0.04) * x)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    formants = [voice.throat * np.interp(x, [0, glide], ends) for ends in zip(start, VOWELS[text[1]])]
    sound = np.zeros(len(t))
    for k in range(1, int(4800 / voice.pitch)):
        gain = 0.08 + sum(weight / np.sqrt(1 + ((k * pitch - centre) / width) ** 4)
                          for centre, width, weight in zip(formants, (110, 140, 190), (1, 1.3, 0.9)))
        sound += gain * np.sin(k * phase + 0.06 * k * k) / k ** (0.7 * voice.mellow)
    sound = sound / sound.std() * (1 + voice.growl * np.sin(phase / 2))
    sound += 3 * voice.breath * band(rng.normal(size=len(t)), 1200 * voice.throat, 3600 * voice.throat)
    sound *= np.sin(np.pi / 2 * np.interp(x, [0, glide * 0.8, 0.6, 1], [0, 1, 0.8, 0])) ** 2
    return np.pad(sound, (0, len(times(CELL)) - len(t)))


def render_voices():
    for name, voice in VOICES.items():
        rng = seeded(name)
        sheet = np.concatenate([syllable(voice, text, rng) for text in SYLLABLES])
        save(f"voices/{name}", at_level(sheet, -22, window=CELL))
