"""Tallowmere seen from afar: sky, roofs and water, for backdrops and comic panels."""

import random

from .room import HEIGHT, WIDTH
from .svg import *

# The sky's top and its horizon, the far roofs, the near water.
MIDNIGHT = ("#15142b", "#3c4d86", "#262a55", "#14152e")
SMALL_HOURS = ("#1b1533", "#64467f", "#33285a", "#1a1633")
DAWN = ("#565a9c", "#ffc596", "#9a6d94", "#4a4678")


def cloud(x, y, w, colour, opacity=0.35):
    bars = "".join(rect(w * left, w * 0.07 * row, w * length, w * 0.085, colour, w * 0.0425)
                   for row, (left, length) in enumerate(((0.3, 0.36), (0.12, 0.72), (0, 0.62))))
    return place(bars, x - w / 2, y, opacity=opacity)


def moon(x, y, r):
    craters = "".join(circle(x + a * r, y + b * r, k * r, "#e3d5b8") for a, b, k in ((-0.3, -0.3, 0.2), (0.35, 0.1, 0.14), (-0.1, 0.5, 0.11)))
    return glow(x, y, r * 3, r * 3, PAPER, 0.045) + circle(x, y, r, PAPER) + craters


def sky(w, h, hour=MIDNIGHT):
    chance = random.Random(4)
    stars = "".join(circle(chance.randrange(w), chance.randrange(h * 3 // 4), chance.choice((1.2, 1.8, 2.6)), PAPER, opacity=0.6) for _ in range(w // 20))
    return gradient(0, 0, w, h + 2, *hour[:2]) + ("" if hour == DAWN else stars)


def roofs(left, right, base, colour, size=1, seed=1, foot=0):
    """A row of houses standing on `base`, whose walls go on for `foot` below it."""
    chance, houses, windows, x = random.Random(seed), "", "", 0
    while x < (right - left) / size:
        w, h = chance.randrange(60, 110, 2), chance.randrange(60, 150)
        houses += f"M{x} {foot}V{-h}l{w // 2} {-chance.choice((0, 26, 44))}L{x + w} {-h}V{foot}ZM{x + 8} {-h}v-38h11v38Z"
        windows += "".join(f"M{x + dx} {dy - h}h9v14h-9Z" for dx in range(12, w - 14, 22) for dy in range(14, h - 18, 32) if chance.random() < 0.24)
        x += w - 1
    return place(path(houses, colour) + path(windows, GLOW, opacity=0.65), left, base, size)


def lighthouse(colour):
    return (path("M0-206L-620-290V-150Z", GLOW, opacity=0.09) + path("M0-206L-420-240V-186Z", GLOW, opacity=0.1)
            + path("M-130 0Q-80-40-30-36H40Q100-30 140 0Z", colour)
            + cut("M-27-34L-16-186H16L27-34Z", mix(PAPER, colour, 0.45), 0, 9, path("M-30-70h60v-30h-60ZM-30-130h60v-30h-60Z", mix(RED, colour, 0.45)))
            + glow(0, -206, 50, 50, strength=0.16) + rect(-12, -220, 24, 30, GLOW) + path("M-24-184v-9h48v9ZM-19-219L0-242 19-219Z", colour))


def clock_tower(colour):
    return path("M-30 0V-200h-8v-70L0-340 38-270v70h-8V0Z", colour) + circle(0, -236, 21, GLOW, opacity=0.85) + line("M0-252v16l-6-10", colour, 3)


def water(w, top, h, hour, *lamps):
    """The lamps are the x of whatever is mirrored in it."""
    chance = random.Random(9)
    ripples = "".join(f"M{chance.randrange(w)} {top + chance.randrange(8, h)}h{chance.randrange(20, 90)}" for _ in range(w * h // 7000))
    glints = "".join(f"M{x - chance.randrange(20, 46) - y // 12} {top + y}h{chance.randrange(30, 80) + y // 6}" for x in lamps for y in range(12, min(h, 260), 17))
    return gradient(0, top, w, h, mix(hour[1], hour[3], 0.35), hour[3]) + line(ripples, hour[1], 3, opacity=0.4) + line(glints, GLOW, 4, opacity=0.35)


def trawler(colour):
    return (path("M-80-26L74-20 62 0H-60ZM0-22v-34h40v36ZM22-56v-18h10v18Z", colour) + line("M-34-24V-120M-34-112L-78-28M-34-112L26-74", colour, 3)
            + rect(8, -48, 10, 10, GLOW) + circle(-34, -122, 4, ROSE))


def gulls(*places, colour=PAPER):
    return line("".join(f"M{x - 18} {y}q10-12 18 2 8-14 18-2" for x, y in places), colour, 3.5)


def harbour_backdrop(hour=MIDNIGHT, moon_at=(2010, 190)):
    """To lie behind a Room."""
    horizon, far = 640, hour[2]
    drawing = sky(WIDTH, horizon, hour) + (glow(2080, 600, 420, 420, WHITE, 0.12) + circle(2080, 600, 120, "#fff0c2") if hour == DAWN else moon(*moon_at, 64))
    drawing += "".join(cloud(x, y, w, tint(hour[1], 0.15)) for x, y, w in ((2130, 215, 380), (1660, 90, 260), (560, 170, 340), (130, 260, 260)))
    drawing += roofs(-20, 900, horizon - 30, mix(far, hour[1], 0.5), 1.1, 3, 30) + place(clock_tower(far), 190, horizon) + roofs(-20, 1900, horizon, far, 0.9)
    return drawing + water(WIDTH, horizon, HEIGHT - horizon, hour, 190, 2260) + place(lighthouse(far), 2270, horizon + 4) + place(trawler(shade(far)), 90, horizon + 90, 0.8)
