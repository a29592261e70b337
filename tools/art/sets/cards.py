"""The pictures of the cards around a level, of the Gazette, and the tutorials' hand."""

import math
import random

from kit.cast import CAST, LENS
from kit.figure import bust, cat, figure, ground_shadow
from kit.svg import *

DETECTIVE = CAST["detective"]


def spokes(count, radius_of):
    """Points around the origin, clockwise from the top."""
    return [(radius_of(i) * math.sin(i * math.tau / count), -radius_of(i) * math.cos(i * math.tau / count)) for i in range(count)]


def rays():
    """White, to be tinted. They fade out in flat rings."""
    def fan(radius):
        rim = spokes(36, lambda _: radius)
        return path("".join(outline([(0, 0), rim[i], rim[i + 1]]) for i in range(0, 36, 2)), "#fff", opacity=0.3)
    return "".join(fan(radius) for radius in (700, 560, 420, 290)) + glow(0, 0, 230, 230, "#fff", 0.3)


def sparkle(x, y, size, colour=GLOW):
    return place(path("M0-20Q3-3 20 0 3 3 0 20-3 3-20 0-3-3 0-20Z", colour, 2.5), x, y, size)


def confetti():
    chance, drawing = random.Random(5), ""
    for _ in range(90):
        angle, reach = chance.uniform(0, math.tau), chance.uniform(0.45, 1)
        colour = chance.choice((AMBER, ROSE, PAPER, LEAF, GLOW))
        scrap = chance.choice((rect(-11, -6, 22, 12, colour, 2), path("M-9 8L0-10 10 7Z", colour), circle(0, 0, 6, colour),
                               line("M-20 0q7-13 13 0t13 0 13 0", colour, 5)))
        drawing += place(scrap, 560 * reach * math.cos(angle), 500 * reach * math.sin(angle), turn=chance.randrange(360))
    return drawing


def celebration():
    return (place(ground_shadow(84) + figure(DETECTIVE, "laughing", "cheer", holds=LENS, tilt=-6), scale=1.75, flip=True)
            + sparkle(262, -690, 1.5) + sparkle(-215, -650, 1.1) + sparkle(-250, -580, 0.7))


def proud_cat():
    medal = line("M-26-62Q-8-44 12-64", ROSE, 6) + circle(-8, -45, 9, BRASS, 2.5) + path(outline([(x - 8, y - 45) for x, y in spokes(10, lambda i: 2.4 if i % 2 else 5.6)]), WHITE)
    return place(ground_shadow(52) + cat(asleep=True, tail=8) + medal, scale=2)


def hand():
    """A white glove in a trench-coat sleeve, its fingertip at the origin."""
    glove = ("M-15 14A15 15 0 0 1 15 14V52C20 42 38 44 39 58C46 50 61 54 61 68C70 62 82 68 81 82V104Q80 128 62 142H4"
             "Q-14 128-40 96C-50 82-32 68-20 82L-15 88Z")
    return (cut(glove, WHITE, 5, 7) + line("M15 52V76M39 58V78M61 68V82", INK, 4) + line("M20 102L23 122M36 102V122M52 102L49 122", STEEL, 3.5)
            + cut("M-6 140H72L76 178H-10Z", DETECTIVE.main, 5, 8) + circle(54, 159, 6, INK))


def wear():
    """Where a rubber stamp leaves no ink. White, to be tinted like the paper beneath."""
    chance = random.Random(3)
    return "".join(place(ellipse(0, 0, chance.choice((1, 1.4, 2, 5)), chance.uniform(0.6, 1.3), "#fff"),
                         chance.uniform(8, 392), chance.uniform(4, 116), turn=-20) for _ in range(190))


def halftone():
    dots = tag("pattern", circle(3, 3, 1.3, INK, opacity=0.2), id="dots", width=6, height=6, patternUnits="userSpaceOnUse", patternTransform="rotate(45)")
    return dots + rect(0, 0, 400, 400, "url(#dots)")


def newsprint(width, height):
    teeth = "".join(f"L{x + 7} 0L{x + 14} 7" for x in range(0, width, 14)) + f"V{height - 7}"
    teeth += "".join(f"L{x - 7} {height}L{x - 14} {height - 7}" for x in range(width, 0, -14))
    sheet = f"M0 7{teeth}Z"
    fold = rect(0, height / 2, width, 26, MANILA, opacity=0.14) + line(f"M0 {height / 2}H{width}", MANILA, 2, opacity=0.6)
    return path(sheet, "#f1e6cc") + clipped(sheet, fold + grain(width, height))


def lighthouse():
    """The Gazette's emblem."""
    return (line("M-22-38L-66-50M-22-33L-68-30M22-38L66-50M22-33L68-30", INK, 2.5) + path("M-11-24H11L19 40H-19Z", "none", 3)
            + path("M-12-12L12-20 14-6-14 2ZM-16 16L15 7 17 22-18 31Z", INK) + rect(-9, -43, 18, 17, "none", ink=3)
            + path("M-14-43L0-57 14-43ZM-16-27H16V-22H-16Z", INK) + path("M-40 48L-24 36H24L42 48Z", INK)
            + line("M-66 54q8-8 16 0t16 0 17 0 17 0 17 0 17 0 16 0 16 0", INK, 3))


def press_photo():
    return (rect(0, 0, 300, 230, "#9a94a0") + glow(150, 110, 190, 150, WHITE, 0.25)
            + place(bust(DETECTIVE, "smug", pose="rest"), 105, 108, 1.05, flip=True) + place(cat(), 228, 262, 1.3))


def harbour(width):
    """Tallowmere's roofs at night, their feet at y = 0."""
    chance, drawing = random.Random(11), ""
    for colour, low, high, lit in ((mix(NIGHT, INK, 0.35), 150, 270, 0.1), (mix(NIGHT, INK, 0.75), 70, 170, 0.3)):
        x = -40
        while x < width:
            w, h = chance.randrange(90, 170), chance.randrange(low, high)
            drawing += path(f"M{x} 0V{-h}l{w / 2} {-chance.choice((0, 34, 52))}L{x + w} {-h}V0Z", colour) + rect(x + w - 34, -h - 46, 16, 50, colour)
            drawing += "".join(rect(wx, wy, 13, 20, AMBER, 2, opacity=0.85) for wx in range(x + 20, x + w - 24, 32)
                               for wy in range(16 - h, -30, 44) if chance.random() < lit)
            x += w - 2
    return drawing


def under_the_lamp():
    light = path("M-16-372H16L260 0H-260Z", GLOW, opacity=0.12) + glow(0, 0, 290, 36, GLOW, 0.14) + glow(0, -380, 76, 76)
    lamp = (tube("M-190 0V-340Q-190-430-96-430T0-408", SLATE, 8, 3) + rect(-204, -56, 28, 58, SLATE, 5, 3)
            + circle(0, -380, 15, GLOW) + path("M-36-384Q0-434 36-384Z", SLATE, 3))
    return (light + lamp + place(ground_shadow() + figure(DETECTIVE, stride=0.25), 56, 4, 0.74, flip=True)
            + place(ground_shadow(46) + cat(), -84, 10, 0.74, flip=True))


def night():
    chance = random.Random(4)
    stars = "".join(circle(chance.randrange(2400), chance.randrange(1000), chance.choice((1.5, 2, 3)), PAPER, opacity=0.55) for _ in range(130))
    return (rect(0, 0, 2400, 1440, NIGHT) + glow(1200, 1400, 1700, 800, TEAL, 0.2) + stars
            + place(harbour(2400), 0, 1350) + rect(0, 1348, 2400, 92, INK) + place(under_the_lamp(), 1200, 1388) + grain(2400, 1440))


def draw():
    save("cards/rays", rays(), 1400, 1400, origin=(700, 700), scale=1)
    save("cards/confetti", confetti(), 1200, 1080, origin=(600, 540), scale=1)
    save("cards/celebration", celebration(), 640, 860, origin=(310, 800))
    save("cards/proud_cat", proud_cat(), 300, 320, origin=(125, 280))
    save("cards/musing", place(bust(DETECTIVE, "thinking", pose="think"), 170, 160, 1.45, flip=True), 340, 380)
    save("cards/eureka", place(bust(DETECTIVE, "surprised", pose="inspect", holds=LENS), 180, 170, 1.35, flip=True)
         + sparkle(362, 110, 1.2) + sparkle(56, 96, 0.8), 420, 380)
    save("cards/hand", hand(), 140, 190, origin=(52, 6), scale=2)
    save("cards/wear", wear(), 400, 120)
    save("cards/halftone", halftone(), 400, 400)
    save("cards/newsprint", newsprint(1428, 940), 1428, 940, scale=1)
    save("cards/lighthouse", lighthouse(), 144, 124, origin=(72, 62))
    save("cards/press_photo", press_photo(), 300, 230)
    save("cards/night", night(), 2400, 1440, scale=1)
    save("cards/moon", glow(0, 0, 150, 150, GLOW, 0.05) + path("M20-66A68 68 0 1 0 62 32 58 58 0 0 1 20-66Z", GLOW), 300, 300, origin=(150, 150))
    save("cards/warning", cut("M40 6L76 68H4Z", AMBER, 5, 5) + line("M40 28V46M40 57v.1", INK, 7), 80, 76)
