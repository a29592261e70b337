"""The band. Each score is a lead sheet in straight eighths; piano, bass and drums play from its
chord symbols, as a rhythm section would, and everybody swings. A loop is two choruses."""

import re
import tempfile
from collections import namedtuple

import mido
import numpy as np

from studio import RATE, SCORES, at_level, read_score, room, save, seeded, synthesise, trimmed, wrap

Note = namedtuple("Note", "beat length pitch velocity")
Chord = namedtuple("Chord", "beat length root tones colours")
Player = namedtuple("Player", "program transpose")
Arrangement = namedtuple("Arrangement", "leads comping walks_from ticks", defaults=[False])

PIANO, VIBES, GUITAR, BASS, MUTED_TRUMPET, TENOR, CLARINET, FLUTE = 0, 11, 26, 32, 59, 66, 71, 73
BRUSH_KIT = 40
KICK, BRUSH_TAP, BRUSH_SLAP, BRUSH_SWIRL, HI_HAT, RIDE, TICK, TOCK = 36, 38, 39, 40, 44, 51, 76, 77

# The two leads trade: one takes the tune, the other the bridge, and they swap for the second chorus.
# The bass plays in two until the bar `walks_from`.
ARRANGEMENTS = {
    "menu": Arrangement([Player(MUTED_TRUMPET, 0), Player(VIBES, 0)], PIANO, walks_from=0),
    "case1": Arrangement([Player(TENOR, -12), Player(VIBES, 0)], PIANO, walks_from=16),
    "case2": Arrangement([Player(CLARINET, 0), Player(PIANO, 0)], GUITAR, walks_from=8),
    "case3": Arrangement([Player(VIBES, 0), Player(CLARINET, -12)], PIANO, walks_from=16, ticks=True),
    "secret_files": Arrangement([Player(FLUTE, 0), Player(GUITAR, -12)], VIBES, walks_from=32),
}

# Semitones above the root: the tones the bass outlines, and the rootless voicing above it.
QUALITIES = {
    "maj7": ([0, 4, 7, 11], [4, 7, 11, 2]), "6": ([0, 4, 7, 9], [4, 7, 9, 2]),
    "7": ([0, 4, 7, 10], [4, 10, 7]), "m7": ([0, 3, 7, 10], [3, 7, 10]),
    "m6": ([0, 3, 7, 9], [3, 7, 9]), "m7b5": ([0, 3, 6, 10], [3, 6, 10, 0]),
    "dim7": ([0, 3, 6, 9], [0, 3, 6, 9]),
}
CHORUS = 128  # beats
SWING = 0.65  # where the off-beat falls within its beat
TICKS = 960


def read_chords(text):
    parts = dict(re.findall(r"^P:(\w)\n(.*?)(?=^P:|\Z)", text, re.M | re.S))
    form = re.search(r"^P:(\w+)", text, re.M)[1]
    chords = []
    for bar, music in enumerate("".join(parts[part] for part in form * 2).split("|")[:-1]):
        symbols = re.findall(r'"([A-G])([b#]?)(\w*)"', music)
        for i, (letter, accidental, quality) in enumerate(symbols):
            root = "C D EF G A B".index(letter) + {"b": -1, "#": 1, "": 0}[accidental]
            length = 4 // len(symbols)
            chords.append(Chord(bar * 4 + i * length, length, root, *QUALITIES[quality]))
    return chords


def read_melody(path):
    with tempfile.TemporaryDirectory() as folder:
        midi = read_score(path, 1, folder)
    notes, held, tick = [], {}, 0
    for message in mido.merge_tracks(midi.tracks):
        tick += message.time
        beat = round(tick / midi.ticks_per_beat * 12) / 12
        if message.type == "note_on":
            held[message.note] = beat
        elif message.type == "note_off":
            start = held.pop(message.note)
            accent = 10 if start % 1 == 0.5 else 0
            notes.append(Note(start, (beat - start) * 0.94, message.note, 72 + accent))
    return notes


def lead(melody, which, player):
    for chorus in range(2):
        for note in melody:
            in_bridge = 64 <= note.beat < 96
            if (chorus + in_bridge) % 2 == which:
                yield note._replace(beat=note.beat + chorus * CHORUS, pitch=note.pitch + player.transpose)


def bass(chords, walks_from, rng):
    def nearest(pitch_class, to):
        return min((p for p in range(31, 51) if (p - pitch_class) % 12 == 0), key=lambda p: abs(p - to))

    pitch = 38
    for chord, following in zip(chords, chords[1:] + chords[:1]):
        pitch = nearest(chord.root, (pitch + 39) / 2)
        target = nearest(following.root, (pitch + 39) / 2)
        approach = target + rng.choice([-1, -1, 1])
        third, fifth = (nearest(chord.root + tone, pitch + 2) for tone in chord.tones[1:3])
        if chord.beat >= walks_from * 4:
            middle = [third, fifth] if abs(fifth - approach) <= abs(third - approach) else [fifth, third]
            if middle[-1] == approach:
                middle.reverse()
            line = [pitch, *middle, approach] if chord.length == 4 else [pitch, approach]
            for beat, step in enumerate(line):
                yield Note(chord.beat + beat, 0.92, step, 88 + 6 * (beat % 2))
        else:
            yield Note(chord.beat, 1.8, pitch, 92)
            if chord.length == 4:
                yield Note(chord.beat + 2, 1.4, fifth, 84)
                if rng.random() < 0.5:
                    yield Note(chord.beat + 3.5, 0.45, approach, 74)
        pitch = approach


def comping(chords, program, rng):
    figures = {4: [[(0, 1), (1.5, 0.5)], [(0, 0.6), (1.5, 1.6)], [(0.5, 0.5), (2, 1.2)], [(1, 0.5), (2.5, 1)], [(0, 3)]],
               2: [[(0, 1.2)], [(0.5, 1)], [(0, 0.6)]]}
    for chord in chords:
        if program == GUITAR:
            figure = [(beat, 0.5) for beat in range(chord.length)]
        else:
            figure = figures[chord.length][rng.integers(len(figures[chord.length]))]
        voicing = sorted(53 + (chord.root + colour - 53) % 12 for colour in chord.colours)
        for beat, length in figure:
            for i, pitch in enumerate(voicing):
                yield Note(chord.beat + beat + i * 0.01, length, pitch, 56 + 8 * (beat % 2 > 0))


def drums(arrangement):
    for bar in range(2 * CHORUS // 4):
        on_ride = bar >= 32 or 16 <= bar < 24
        hits = [(beat, RIDE if on_ride else BRUSH_TAP, velocity)
                for beat, velocity in [(0, 54), (1, 66), (1.5, 44), (2, 54), (3, 66), (3.5, 46)]]
        hits += [(0, KICK, 36), (0, BRUSH_SWIRL, 48), (2, BRUSH_SWIRL, 48), (1, HI_HAT, 62), (3, HI_HAT, 62)]
        if bar % 8 == 7:
            hits += [(beat, BRUSH_SLAP, velocity) for beat, velocity in [(1.5, 44), (2.5, 52), (3, 46), (3.5, 64)]]
        if arrangement.ticks and not on_ride:
            hits += [(beat, TOCK if beat % 2 else TICK, 40) for beat in range(4)]
        for beat, drum, velocity in hits:
            yield Note(bar * 4 + beat, 1.5 if drum == BRUSH_SWIRL else 0.3, drum, velocity)


def swung(beat):
    return int((beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, SWING, 1])) * TICKS)


def perform(notes, program, channel, tempo, rng):
    events = []
    for note in notes:
        late = int(rng.integers(0, 14))
        velocity = int(note.velocity + rng.integers(-5, 6))
        events.append((swung(note.beat) + late, int(note.pitch), velocity))
        events.append((swung(note.beat + note.length), int(note.pitch), 0))
    track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo)),
                            mido.Message("program_change", channel=channel, program=program)])
    now = 0
    for tick, pitch, velocity in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=pitch, velocity=velocity, time=tick - now))
        now = tick
    return synthesise(mido.MidiFile(ticks_per_beat=TICKS, tracks=[track]))


def render_loop(name):
    path, arrangement, rng = SCORES / f"{name}.abc", ARRANGEMENTS[name], seeded(name)
    text = path.read_text()
    tempo = int(re.search(r"^Q:1/4=(\d+)", text, re.M)[1])
    chords, melody = read_chords(text), read_melody(path)
    first, second = arrangement.leads
    stems = [  # notes, program, channel, level, pan, reverberation
        (lead(melody, 0, first), first.program, 0, -22, 0.12, 0.4),
        (lead(melody, 1, second), second.program, 0, -22, -0.12, 0.4),
        (comping(chords, arrangement.comping, rng), arrangement.comping, 0, -28, -0.3, 0.3),
        (bass(chords, arrangement.walks_from, rng), BASS, 0, -26, 0, 0.08),
        (drums(arrangement), BRUSH_KIT, 9, -34, 0.25, 0.2),
    ]
    length = round(2 * CHORUS * 60 / tempo * RATE)
    mix = np.zeros((length, 2))
    for notes, program, channel, level, pan, wet in stems:
        stem = at_level(perform(notes, program, channel, tempo, rng), level) * [1 - pan, 1 + pan]
        mix += wrap(room(stem, 1.2, wet), length)
    save(f"music/{name}", at_level(mix, -21), quality=2)


def render_stingers():
    path = SCORES / "stingers.abc"
    for number, name in re.findall(r"^X:(\d+)\nT:(\w+)", path.read_text(), re.M):
        with tempfile.TemporaryDirectory() as folder:
            sound = synthesise(read_score(path, number, folder))
        save(f"effects/{name}", at_level(trimmed(room(sound, 0.9, 0.25)), -20, window=0.2))
