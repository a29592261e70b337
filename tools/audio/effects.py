"""The sounds of the detective's desk (paper, pencil, wood, typewriter, brushes) and of the harbour."""

import numpy as np

from studio import RATE, at_level, band, save, seeded, times, trimmed, wrap

rng = seeded("effects")


def noise(seconds, low, high):
    sound = band(rng.normal(size=len(times(seconds))), low, high)
    return sound / sound.std()


def together(*timed):
    """Mixes (start in seconds, sound) pairs."""
    mix = np.zeros(max(round(start * RATE) + len(sound) for start, sound in timed))
    for start, sound in timed:
        mix[round(start * RATE):][:len(sound)] += sound
    return mix


def struck(pitch, ring, modes, rattle):
    t = times(ring * 7)
    body = sum(gain * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-t * ratio ** 0.6 / ring) for ratio, gain in modes)
    return (body + rattle * noise(ring * 7, 900, 6000) * np.exp(-t / 0.003)) * np.minimum(1, t / 0.0006)


def wood(pitch, ring=0.02):
    return struck(pitch, ring, [(1, 1), (2.31, 0.45), (3.9, 0.2)], 0.25)


def metal(pitch, ring=0.012, rattle=0.7):
    return struck(pitch, ring, [(1, 1), (1.47, 0.6), (2.76, 0.4), (4.07, 0.15)], rattle)


def typewriter(pitch=1):
    return together((0, 0.3 * metal(1300 * pitch, 0.005)), (0.028, 0.7 * metal(1900 * pitch)), (0.028, wood(240 * pitch)))


def brush(seconds, start, end, peak=0.5):
    """A sweep of noise whose colour slides from one pitch to another."""
    x = np.linspace(0, 1, len(times(seconds)))
    swell = np.sin(np.pi / 2 * np.interp(x, [0, peak, 1], [0, 1, 0])) ** 2
    return 0.3 * swell * ((1 - x) * noise(seconds, start * 0.6, start * 1.6) + x * noise(seconds, end * 0.6, end * 1.6))


def paper(seconds, start=1800, end=3600, peak=0.4):
    return brush(seconds, start, end, peak) * (0.5 + 0.5 * np.abs(noise(seconds, 20, 160)) ** 1.5)


def pencil(seconds, pitch=3200):
    return brush(seconds, pitch, pitch * 1.3, 0.2) * (1 + 0.6 * np.sin(2 * np.pi * 110 * times(seconds)))


def stamp():
    return together((0, wood(130, 0.04)), (0.004, 0.5 * wood(310)), (0, paper(0.07, 900, 1400, 0.1)))


def pop(start, end):
    t = times(0.12)
    pitch = end + (start - end) * np.exp(-t / 0.025)
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-t / 0.024) * np.minimum(1, t / 0.002)


def footstep(pitch):
    return together((0, wood(pitch, 0.018)), (0.045, 0.4 * wood(pitch * 1.5, 0.012)), (0.01, 0.3 * brush(0.1, 900, 1500, 0.3)))


def render_effects():
    effects = {  # level in decibels, sound
        "hover": (-34, together((0, 0.4 * wood(1250, 0.007)), (0, paper(0.05)))),
        "paper_hover": (-36, paper(0.09)),
        "click": (-25, wood(720)),
        "back": (-25, together((0, wood(620)), (0.07, 0.8 * wood(440)))),
        "select": (-25, together((0, 0.8 * wood(590)), (0.06, wood(880)))),
        "typewriter": (-25, typewriter()),
        "stamp": (-22, stamp()),
        "dropdown": (-28, together((0, paper(0.11, 1400, 3200)), (0.08, 0.5 * wood(940, 0.01)))),
        "pencil": (-28, together((0, 0.3 * wood(1500, 0.005)), (0, pencil(0.07, 2600)), (0.08, pencil(0.13)))),
        "eraser": (-28, together(*[(0.09 * i, pencil(0.09, 900 + 250 * (i % 2))) for i in range(3)])),
        "page": (-28, together((0, paper(0.24, 1300, 3800, 0.7)), (0.2, 1.3 * paper(0.08, 900, 1500, 0.15)))),
        "folder_open": (-27, together((0, 0.5 * wood(260)), (0.02, paper(0.32, 700, 2800, 0.6)))),
        "folder_close": (-27, together((0, paper(0.22, 2600, 700, 0.6)), (0.19, 0.7 * stamp()))),
        "slide": (-30, paper(0.17, 1100, 2000)),
        "sweep": (-29, brush(0.42, 900, 3600, 0.45)),
        "zoom_in": (-32, brush(0.45, 450, 1800, 0.65)),
        "zoom_out": (-32, brush(0.45, 1800, 450, 0.35)),
        "latch_down": (-29, together((0, 0.5 * metal(1150, 0.006)), (0, wood(380, 0.012)))),
        "latch_up": (-29, together((0, 0.5 * metal(1550, 0.006)), (0, wood(520, 0.012)))),
        "bell": (-30, metal(1760, 0.13, 0.1)),
        "pop": (-25, pop(260, 720)),
        "bubble": (-28, pop(220, 520)),
        "step1": (-32, footstep(170)),
        "step2": (-32, footstep(195)),
        "step3": (-32, footstep(150)),
    }
    for name, (level, sound) in effects.items():
        save(f"effects/{name}", at_level(trimmed(sound), level, window=0.1), quality=4)


def gull(pitch):
    t = times(0.42)
    phase = 2 * np.pi * np.cumsum(pitch * np.interp(t, [0, 0.06, 0.42], [0.8, 1.15, 0.78])) / RATE
    return sum(np.sin(k * phase) / k for k in (1, 2, 3)) * np.sin(np.pi * (t / 0.42) ** 0.5) ** 2


def render_ambience(seconds=40):
    """The harbour: surf, wind, far gulls and a buoy's bell. Indoors it is the same, only fainter."""
    rng = seeded("ambience")
    turn = 2 * np.pi * times(seconds) / seconds
    length = len(turn)

    def endless(low, high):
        # Shaping the spectrum of the whole loop at once leaves it without a seam.
        pitch = np.fft.rfftfreq(length, 1 / RATE) + 1e-3
        shape = 1 / np.sqrt((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 4))
        sound = np.fft.irfft(np.fft.rfft(rng.normal(size=length)) * shape, length)
        return sound / sound.std()

    sides = []
    for side in (0, 1):
        wave = (0.5 + 0.35 * np.sin(5 * turn + 0.5 * side) + 0.15 * np.sin(8 * turn + 1)) ** 2
        surf = endless(70, 380) * (0.5 + 0.5 * wave) + 0.45 * endless(600, 2200) * np.roll(wave, RATE) ** 2
        wind = 0.25 * endless(350, 600) * (1 + 0.6 * np.sin(3 * turn + 2 * side))
        cries = [(start + 0.5 * i, (0.45 if side == near else 0.15) * 0.8 ** i * gull(pitch - 40 * i))
                 for start, pitch, near, count in [(6, 1250, 0, 3), (21, 1400, 1, 2), (33, 1150, 1, 3)] for i in range(count)]
        bells = [(start, (0.3 + 0.2 * side) * metal(587, 0.7, 0)) for start in (13, 15.2, 28)]
        sides.append(surf + wind + wrap(together(*cries, *bells), length))
    save("ambience/harbour", at_level(np.column_stack(sides), -27), quality=1)
