"""What the renderers share: filters, levels, a room, the synthesiser and the Ogg encoder."""

import subprocess
import tempfile
import zlib
from pathlib import Path

import mido
import numpy as np
import soundfile
from scipy import signal

RATE = 44100
SCORES = Path(__file__).resolve().parent / "scores"
OUTPUT = Path(__file__).resolve().parents[2] / "content" / "audio"
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
CEILING = 0.7  # leaves room for the encoder's overshoot and for other sounds on top


def seeded(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "band", fs=RATE, output="sos"), sound, axis=0)


def wrap(sound, length):
    """Folds whatever rings on past `length` back onto the start, so that the loop has no seam."""
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        piece = sound[start:start + length]
        loop[:len(piece)] += piece
    return loop


def room(sound, seconds, wet):
    """Adds the stereo reverberation of a small club."""
    t = times(seconds)
    echo = band(seeded("room").normal(size=(len(t), 2)), 250, 4500)
    echo *= (np.exp(-6.9 * t / seconds) * (t > 0.015))[:, None]
    echo *= wet / np.sqrt((echo ** 2).sum(axis=0))
    echo[0] = 1
    return signal.oaconvolve(sound, echo, axes=0)


def at_level(sound, decibels, window=0.4):
    """Scales a sound so that its louder stretches lie at this level, to an ear that discounts bass."""
    power = band(sound, 90, 12000).reshape(len(sound), -1).mean(axis=1) ** 2
    size = round(window * RATE)
    power = np.pad(power, (0, -len(power) % size)).reshape(-1, size).mean(axis=1)
    loud = power[power >= power.max() / 20].mean()
    return sound * 10 ** (decibels / 20) / np.sqrt(loud)


def trimmed(sound):
    """Cuts the silence off the end and fades what is left."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    sound = sound[:np.flatnonzero(level > level.max() / 300)[-1] + 1]
    fade = np.minimum(1, np.linspace(6, 0, len(sound)))
    return (sound.T * fade).T


def read_score(path, number, folder):
    """Writes one tune of an ABC file as MIDI, without accompaniment, and returns the file."""
    midi = Path(folder) / "score.mid"
    text = path.read_text().replace("\nK:", "\n%%MIDI gchordoff\n%%MIDI chordattack 0\nK:")
    (Path(folder) / "score.abc").write_text(text)
    result = subprocess.run(["abc2midi", Path(folder) / "score.abc", str(number), "-NGUI", "-o", midi],
                            check=True, capture_output=True, text=True)
    if "Error" in result.stdout or "Warning" in result.stdout:
        raise SystemExit(f"{path}: {result.stdout}")
    return mido.MidiFile(midi)


def synthesise(midi):
    """Plays a MIDI file through the sound font, dry and in stereo."""
    midi.tracks[-1].append(mido.Message("control_change", control=64, value=0, time=4 * midi.ticks_per_beat))
    with tempfile.TemporaryDirectory() as folder:
        midi.save(f"{folder}/in.mid")
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-F", f"{folder}/out.wav",
                        SOUND_FONT, f"{folder}/in.mid"], check=True, capture_output=True)
        return soundfile.read(f"{folder}/out.wav")[0]


def save(name, sound, quality=3):
    """Rounds off the highest peaks and writes content/audio/<name>.ogg."""
    knee = CEILING * 0.6
    over = np.maximum(np.abs(sound) - knee, 0)
    sound = np.sign(sound) * (np.abs(sound) - over + (CEILING - knee) * np.tanh(over / (CEILING - knee)))
    path = OUTPUT / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        soundfile.write(wave.name, sound, RATE)
        subprocess.run(["oggenc", "-Q", "--serial", "1", "-q", str(quality), "-o", path, wave.name], check=True)
    print(f"{name}: {len(sound) / RATE:.2f} s, peak {np.abs(sound).max():.2f}")
