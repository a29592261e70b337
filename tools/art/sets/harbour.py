"""Tallowmere harbour at night: the main menu's layers, and the style sheet that puts each in its place.

All is drawn in one 1920 by 1080 frame, and runs on to both sides and upwards for other shapes of screen.
"""

import random

from kit.cast import CAST
from kit.figure import cat, figure
from kit.svg import *

LEFT, RIGHT, TOP, HORIZON = -320, 2240, -360, 700
MOON = (1170, 270)
LIGHTHOUSE = 800
MOONLIGHT, DUSK, NEON_BLUE = "#fdf1cf", "#3f7f8c", "#6fe3f0"
WALLS = ("#4a4478", "#3d5a7c", "#5d4573", "#366674", "#6a4a6c", "#424a80")


def sparkle(x, y, r, colour=MOONLIGHT):
    return path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z", colour)


def halo(x, y, r, colour=GLOW, strength=0.07):
    return "".join(circle(x, y, r * k, colour, opacity=strength) for k in (1, 0.78, 0.58, 0.4))


def sky():
    return gradient(0, 0, 8, 560, "#12112a", "#23244e") + gradient(0, 560, 8, 280, "#23244e", "#34477a") \
        + gradient(0, 840, 8, 220, "#34477a", "#4f8f98")


def stars():
    """One tile, laid three times across the sky."""
    chance, drawing = random.Random(5), ""
    for _ in range(95):
        x, y = chance.uniform(12, 840), chance.uniform(12, 880)
        star = sparkle(x, y, chance.uniform(7, 12)) if chance.random() < 0.12 else circle(x, y, chance.uniform(1.2, 2.6), MOONLIGHT)
        drawing += place(star, opacity=round(chance.uniform(0.45, 1) * (1 - y / 1250), 2))
    return drawing


def constellation():
    """The Cat, seen only by those who have been through the secret files."""
    head = ((20, 110), (26, 20), (78, 62), (142, 62), (194, 20), (200, 110), (160, 160), (60, 160))
    return (line(outline(head), NEON_BLUE, 2.5, opacity=0.6) + line("M92 128l18 10 18-10", NEON_BLUE, 2.5, opacity=0.6)
            + "".join(sparkle(x, y, 12) for x, y in head) + sparkle(76, 104, 17, GLOW) + sparkle(144, 104, 17, GLOW))


def moon():
    x, y = MOON
    craters = "".join(circle(x + dx, y + dy, r, "#ecd9ac") for dx, dy, r in
                      ((-58, -52, 26), (34, -78, 15), (-84, 30, 14), (-14, 44, 34), (66, 6, 20), (-4, -20, 9), (48, 84, 12)))
    disc = oval(x, y, 150, 150)
    return ("".join(circle(x, y, r, "#bfe3e0", opacity=0.055) for r in (400, 320, 252, 196))
            + path(disc, "#ecd9ac") + clipped(disc, circle(x - 16, y - 10, 150, MOONLIGHT) + craters))


def cloud(x, y, scale, colour, rim):
    d = ("M-230 0a17 17 0 0 1 0-34H-150a38 38 0 0 1 62-26a58 58 0 0 1 108-6a42 42 0 0 1 72 32H190a17 17 0 0 1 0 34H110"
         "a11 11 0 0 0 0 22H150a11 11 0 0 1 0 22H-90a11 11 0 0 1 0-22H-70a11 11 0 0 0 0-22Z")
    return place(path(d, rim) + clipped(d, path(d, colour, transform="translate(0 7)")), x, y, scale, flip=x % 20 > 0)


def clouds():
    return (cloud(1050, 400, 0.8, "#4a5f90", "#a9bfcf") + cloud(1660, 250, 1.05, "#343c6e", "#66799f")
            + cloud(-90, 410, 1.1, "#303b6c", "#4a5c8c") + cloud(2090, 330, 0.8, "#303868", "#4a5c8c"))


def lighthouse():
    x, lamp = LIGHTHOUSE, 468
    drawing = path(f"M{LEFT} 704V590Q-160 540 0 596T330 620Q480 640 600 704Z", "#36597c")
    drawing += path(f"M{LEFT} 704V650Q-120 610 60 660T420 704Z", "#2d476e")
    for spread, reach in ((86, 1120), (54, 900), (26, 640)):
        far = spread * reach / 1120
        drawing += path(f"M{x} {lamp - 7}L{x - reach} {lamp + 30 - far}Q{x - reach - 30} {lamp + 30} {x - reach} {lamp + 30 + far}L{x} {lamp + 7}Z", GLOW, opacity=0.09)
    drawing += halo(x, lamp, 84, strength=0.12)
    tower = f"M{x - 20} 494H{x + 20}L{x + 35} 668H{x - 35}Z"
    stripes = "".join(path(f"M{x - 40} {y + 14}l80-18v32l-80 18Z", "#b8485a") for y in (516, 580, 644))
    drawing += path(tower, "#d8d6dc") + clipped(tower, stripes + rect(x - 50, 490, 40, 190, NIGHT, opacity=0.4))
    drawing += rect(x - 4, 556, 9, 15, GLOW, 4) + rect(x - 15, 452, 30, 34, "#fff4c4") + line(f"M{x - 15} 452v34M{x + 15} 452v34", NIGHT, 3)
    drawing += path(f"M{x - 22} 453Q{x} 418 {x + 22} 453Z", "#8c3850") + line(f"M{x} 436v-14M{x - 28} 478h56M{x - 28} 478v12M{x + 28} 478v12", NIGHT, 3)
    drawing += rect(x - 31, 487, 62, 9, NIGHT, 2)
    drawing += rect(x + 30, 636, 58, 36, "#8f93b4") + path(f"M{x + 24} 638l14-20h44l14 20Z", "#5a3558") + rect(x + 56, 646, 13, 14, GLOW)
    drawing += path(f"M{x - 130} 708l34-24 26-4 22-18 90 2 60 6 24 18 26 20Z", "#252a52") + path(f"M{x - 48} 662l90 2 60 6-40 8-52-6-30 8Z", "#47608a")
    return drawing + rect(x + 110, 692, 200, 14, "#252a52")


def house(chance, x, base, width, height, wall):
    top, roof = base - height, shade(wall, 0.5)
    drawing = rect(x + width * chance.uniform(0.15, 0.7), top - 44, 11, 44, roof) + rect(x, top, width, height, wall)
    drawing += rect(x + width - 12, top, 12, height, shade(wall, 0.3))
    rise, inset = chance.choice(((width * 0.5, width / 2 + 5), (width * 0.42, width / 2 + 5), (28, 18)))
    drawing += path(outline(((x - 5, top + 2), (x - 5 + inset, top - rise), (x + width + 5 - inset, top - rise), (x + width + 5, top + 2))), roof)
    drawing += line(f"M{x - 5} {top + 1}l{inset} {-rise}", "#a9c6d4", 2, opacity=0.3)
    columns = max(2, int(width // 28))
    for y in range(int(top) + 14, int(base) - 20, 31):
        for column in range(columns):
            lit = chance.choice((GLOW, GLOW, "#f3b558", None, None, None))
            drawing += rect(x + (width - 10) * (column + 0.5) / columns - 5, y, 11, 17, lit or shade(wall, 0.5), 1.5)
    return drawing


def clock_tower(x):
    stone, dark = "#6c6494", "#3a3260"
    drawing = rect(x - 46, 300, 92, 320, stone) + rect(x + 22, 300, 24, 320, shade(stone, 0.35))
    drawing += "".join(rect(x - 16, y, 20, 44, colour, 10) for y, colour in ((356, GLOW), (440, dark))) + rect(x - 51, 416, 102, 8, dark)
    drawing += halo(x, 264, 96) + rect(x - 58, 208, 116, 112, stone) + rect(x + 40, 208, 18, 112, shade(stone, 0.35))
    drawing += rect(x - 65, 314, 130, 12, dark, 3) + rect(x - 65, 200, 130, 12, dark, 3)
    drawing += rect(x - 38, 158, 76, 44, stone) + "".join(rect(x + dx, 168, 14, 36, INK, 7) for dx in (-28, -7, 14)) + rect(x - 65, 200, 130, 12, dark, 3)
    drawing += path(f"M{x - 50} 160Q{x - 14} 134 {x} 66Q{x + 14} 134 {x + 50} 160Z", TEAL) + path(f"M{x} 66Q{x + 14} 134 {x + 50} 160H{x + 10}Z", shade(TEAL, 0.4))
    drawing += line(f"M{x} 70V50", BRASS, 3) + path(f"M{x - 22} 36q14-6 22 8q10-16 26-10q-16 2-24 18h-6q-6-12-18-16Z", BRASS)
    face = circle(0, 0, 44, GLOW, stroke=dark, stroke_width=6) + "".join(place(line("M0-36v6", dark, 3), turn=a) for a in range(0, 360, 30))
    face += line("M0 0V-21", INK, 5) + place(line("M0 0V-31", INK, 3.5), turn=-30) + circle(0, 0, 4, INK)
    return drawing + place(face, x - 5, 263)


def town():
    chance = random.Random(11)
    drawing = path(f"M1040 704Q1200 560 1420 490T1800 380Q2040 330 {RIGHT} 370V704Z", "#2c3765")
    for start, base, climb, haze in ((1470, 520, 0.15, 0.55), (1270, 612, 0.13, 0.32), (1130, 668, 0.08, 0.15), (1010, 706, 0, 0)):
        x = start
        while x < RIGHT:
            width, foot = chance.randint(62, 96), base - (x - start) * climb
            height = chance.randint(66, 104) - (24 if x < start + 120 else 0)
            drawing += house(chance, x, foot + 60 * (climb > 0), width, height + 60 * (climb > 0), mix(chance.choice(WALLS), "#303c6c", haze))
            x += width + chance.randint(-4, 8)
        if start == 1470:
            drawing += clock_tower(1400)
    drawing += rect(990, 698, RIGHT - 990, 16, "#22244a")
    return drawing + "".join(halo(x, 680, 20, strength=0.14) + line(f"M{x} 698v-16", INK, 2) + circle(x, 680, 3.5, MOONLIGHT) for x in range(1000, 1640, 88))


def reflection(chance, x, colour, width, top, length, opacity=0.8):
    drawing, y = "", top
    while y < top + length:
        along = (y - top) / length
        half, thick = width * (0.5 + along * 0.7) * chance.uniform(0.35, 1), 3 + max(0, y - HORIZON) / 55
        drawing += rect(x - half + chance.uniform(-0.3, 0.3) * width, y, 2 * half, thick, colour, thick / 2, opacity=opacity * (1 - along * 0.75))
        y += thick * chance.uniform(1.7, 2.5)
    return drawing


def water():
    chance = random.Random(3)
    drawing = gradient(LEFT, HORIZON, RIGHT - LEFT, 380, "#2f6479", "#171a3c")
    drawing += reflection(chance, 1700, "#1d2248", 640, 708, 90, 0.7) + reflection(chance, LIGHTHOUSE, "#1d2248", 120, 706, 40, 0.7)
    for _ in range(150):
        y = HORIZON + 14 + 360 * chance.random() ** 1.4
        size = 0.4 + (y - HORIZON) / 260
        drawing += line(f"M{chance.uniform(LEFT, RIGHT):.0f} {y:.0f}q{14 * size} {5 * size} {28 * size} 0q{14 * size} {5 * size} {28 * size} 0",
                        chance.choice(("#6fb0b4", "#6fb0b4", INK)), 1.2 + size, opacity=0.28)
    drawing += "".join(reflection(chance, x, "#f3b558", 13, 718, chance.randint(70, 130)) for x in range(1000, 1640, 88))
    return drawing + reflection(chance, LIGHTHOUSE, GLOW, 24, 716, 100) + reflection(chance, MOON[0] - 20, MOONLIGHT, 110, 720, 250, 0.95)


def boat(chance, hull, rigging):
    d = "M-130-46Q0-20 120-36L104 4H-92Q-118-14-130-46Z"
    return (reflection(chance, 0, "#14163a", 120, 4, 60, 0.7) + rigging
            + cut(d, hull, 3, 0, line("M-130-36Q0-10 120-26", "#d8d6dc", 6) + rect(-130, -6, 260, 12, INK, opacity=0.45))
            + line("M-120 6q18 7 36 0t36 0 36 0 36 0 36 0 36 0 20 0", "#6fb0b4", 3, opacity=0.7))


def trawler(chance):
    rigging = (line("M-50-30V-190M-50-180L-124-48M-50-180L62-104M-50-70L-108-128", INK, 3.5) + halo(-50, -194, 34, strength=0.14) + circle(-50, -194, 6, GLOW)
               + rect(52, -128, 18, 34, AMBER, ink=3) + rect(4, -98, 84, 72, "#b9b6cc", ink=3) + rect(-4, -106, 100, 11, TEAL, 4, 3)
               + rect(14, -86, 22, 22, GLOW, 3, 2.5) + rect(44, -86, 22, 22, GLOW, 3, 2.5) + rect(-40, -52, 34, 26, WOOD, ink=3))
    return boat(chance, "#a23f52", rigging) + circle(44, -14, 10, "none", stroke=PAPER, stroke_width=6) + reflection(chance, 40, GLOW, 20, 16, 60, 0.6)


def sloop(chance):
    return boat(chance, TEAL, path("M4-270Q80-170 104-58H4Z", "#aeb6cf", 3) + path("M-8-246Q-50-150-112-56L-8-62Z", "#8792b8", 3)
                + line("M-2-30V-290", INK, 5) + path("M0-290l34 9-34 10Z", ROSE))


def boats():
    chance = random.Random(8)
    return place(trawler(chance), 760, 905, 0.82) + place(sloop(chance), 948, 766, 0.42) + place(sloop(chance), -110, 860, 0.85, flip=True)


def neon(draw_with, colour):
    """`draw_with(colour, extra_width, opacity)` draws the tube's shape."""
    return draw_with(colour, 22, 0.1) + draw_with(colour, 11, 0.22) + draw_with(colour, 3, 1) + draw_with(tint(colour, 0.8), 0, 1)


def club():
    brick, chance = "#54304f", random.Random(4)
    drawing = rect(1590, 430, 660, 500, brick, ink=4)
    drawing += "".join(rect(chance.randrange(1600, 2200), chance.randrange(450, 900, 18), 38, 13, chance.choice((shade(brick), tint(brick, 0.07))), 2) for _ in range(120))
    drawing += rect(1572, 408, 680, 30, "#33244a", 4, 4) + line("M1578 413H2240", "#a9c6d4", 3, opacity=0.5)
    drawing += glow(1750, 560, 160, 130, NEON_BLUE, 0.05) + rect(1612, 462, 290, 178, "#191732", 22, 4)

    def lettering(x, y, words, size):
        return lambda colour, extra, opacity: text(x, y, words, size, colour, weight=400, stroke=colour, stroke_width=extra, opacity=opacity, letter_spacing=3)

    def tubing(d):
        return lambda colour, extra, opacity: line(d, colour, 2.5 + extra, opacity=opacity)

    heron = "M1626 500l26-6q14-14 22 0q0 12-14 24q-8 14 10 16q28 4 36 40q-36 4-50-18q-14-22 2-44M1672 490l16-6M1676 574v46h-12M1684 576l12 20-18 6"
    drawing += neon(tubing(heron), NEON_BLUE) + neon(lettering(1800, 526, "BLUE", 50), NEON_BLUE) + neon(lettering(1802, 576, "HERON", 46), NEON_BLUE)
    drawing += neon(lettering(1802, 620, "JAZZ", 30), ROSE) + neon(tubing("M1730 610h20M1852 610h22"), ROSE)

    player = (circle(0, -92, 17, INK) + rect(-26, -108, 52, 6, INK, 3) + rect(-15, -122, 30, 18, INK, 5) + path("M-30 0Q-34-70 0-74Q30-70 30 0Z", INK)
              + line("M-14-88L-56-98M-16-56L-40-70-38-92", INK, 8) + path("M-52-97L-76-118-72-84Z", INK))
    for x, y, h, inside in ((1830, 730, 140, place(player, 1936, 872, 0.95)), (2050, 730, 140, ""), (1960, 480, 130, ""), (2130, 480, 130, "")):
        w = 170 if y > 700 else 90
        drawing += rect(x, y, w, h, "#f3b558", 4) + path(f"M{x} {y}h{w * 0.3}q0 {h * 0.6} {-w * 0.3} {h * 0.8}Z", WINE) + inside
        drawing += rect(x, y, w, h, "none", 4, 5) + rect(x - 8, y + h, w + 16, 12, "#33244a", 3, 3)
    drawing += rect(1650, 724, 130, 206, "#33244a", ink=4) + rect(1664, 738, 102, 192, GLOW, ink=3) + path("M1722 738h44V930l-44-12Z", TEAL, 3) + circle(1744, 792, 12, GLOW, 3)
    for i, x in enumerate(range(1580, 2240, 44)):
        drawing += path(f"M{x + 14} 664h44l-14 46a22 18 0 0 1-44 0Z", "#d9c6b8" if i % 2 else "#c2447c", 3)
    return drawing


def lamp(x, foot):
    iron, top = "#23213c", foot - 470
    return (path(f"M{x - 24} {top + 30}L{x - 210} {foot}H{x + 190}L{x + 24} {top + 30}Z", GLOW, opacity=0.07) + halo(x, top, 130, strength=0.09)
            + path(f"M{x - 6} {top + 40}h12l3 340 10 14v56l10 20h-58l10-20v-56l10-14Z", iron, 3) + line(f"M{x - 3} {top + 100}v270", "#8a7a78", 2.5)
            + line(f"M{x - 34} {top + 78}h68", iron, 7) + circle(x - 36, top + 78, 6, iron) + circle(x + 36, top + 78, 6, iron)
            + path(f"M{x - 34} {top - 34}h68l-14 74h-40Z", GLOW, 5) + ellipse(x, top + 6, 12, 19, WHITE) + line(f"M{x - 14} {top - 34}l5 74M{x + 14} {top - 34}l-5 74", INK, 2.5)
            + path(f"M{x - 44} {top - 32}l32-28h24l32 28Z", iron, 3) + circle(x, top - 68, 8, iron, 3))


def crate(x, y, size):
    wood = "#84573f"
    return rect(x, y - size, size, size, wood, 3, 4) + rect(x + 11, y - size + 11, size - 22, size - 22, shade(wood), ink=3) + tube(f"M{x + 17} {y - 17}l{size - 34} {34 - size}", wood, 10, 3)


def quay():
    chance, stone = random.Random(6), "#4b4a72"
    top = f"M960 912H{RIGHT}V1022H872Z"
    cobbles = "".join(rect(x + row % 2 * 30 + chance.randint(-5, 5), 919 + row * 20, chance.randint(40, 52), 13, chance.choice((shade(stone, 0.2), tint(stone, 0.07))), 6)
                      for row in range(5) for x in range(850, RIGHT, 60) if chance.random() < 0.75)
    light = glow(1440, 974, 380, 66, GLOW, 0.13) + path("M1664 912h60l50 110h-210Z", GLOW, opacity=0.25) + glow(1900, 950, 190, 36, ROSE, 0.1)
    drawing = rect(872, 1020, RIGHT - 872, 66, "#2a284a", ink=4) + line("".join(f"M{x} 1022v30M{x + 55} 1052v30" for x in range(950, RIGHT, 110)) + f"M872 1052H{RIGHT}", INK, 3)
    drawing += path(top, stone) + clipped(top, cobbles + light) + line(top, INK, 4) + rect(864, 1012, RIGHT - 860, 18, "#66628c", 5, 4)
    drawing += circle(1110, 1050, 27, "none", stroke=INK, stroke_width=23) + circle(1110, 1050, 27, "none", stroke="#d9c6b8", stroke_width=16)
    drawing += circle(1110, 1050, 27, "none", stroke="#b8485a", stroke_width=16, stroke_dasharray="21.2", stroke_linecap="butt")
    return drawing + crate(1378, 940, 84) + crate(1394, 856, 60) + crate(2040, 990, 100) + lamp(1516, 972)


def detective():
    bollard = (ellipse(-10, 0, 56, 13, INK, opacity=0.4) + cut("M-30 0V-56Q-46-60-44-74Q0-88 44-74Q46-60 30-56V0Q0 10-30 0Z", "#3c3c60", 4, 9)
               + tube("M-31-34Q0-22 31-34M-31-22Q0-10 31-22", MANILA, 6, 2.5))
    return (tube("M984 952Q900 960 852 882", "#a8916a", 4, 2) + place(bollard, 1012, 980) + place(cat(), 1016, 902, 0.95, flip=True)
            + ellipse(1206, 986, 110, 17, INK, opacity=0.4) + place(figure(CAST["detective"]), 1236, 984, 1.04))


def piles():
    drawing = line("M-290 990Q-210 1050-130 1000Q-84 1060-34 1015", "#12112a", 8)
    for x, top in ((-290, 950), (-130, 965), (-34, 985)):
        drawing += rect(x - 24, top, 48, 140, "#12112a", 9) + line(f"M{x - 16} {top + 3}h34", DUSK, 4)
    return drawing


# Name, drawing and crop (left, top, right, bottom), from the back to the front. The sky and the stars come before them.
LAYERS = (("moon", moon, (768, -132, 1572, 672)), ("clouds", clouds, (LEFT, 130, RIGHT, 470)),
          ("water", water, (LEFT, HORIZON, RIGHT, 1080)), ("lighthouse", lighthouse, (LEFT, 380, 1120, 712)),
          ("town", town, (984, 28, RIGHT, 716)), ("boats", boats, (-250, 600, 1030, 980)),
          ("club", club, (1566, 402, RIGHT, 934)), ("quay", quay, (858, 360, RIGHT, 1080)),
          ("detective", detective, (840, 530, 1360, 1010)), ("piles", piles, (LEFT, 944, 0, 1080)))
# These are large and have no ink line to keep crisp, so they are baked smaller to spare memory.
SOFT_LAYERS = ("moon", "clouds", "water")


def draw():
    save("ui/harbour/sky", sky(), 8, HORIZON - TOP, scale=1)
    save("ui/harbour/stars", stars(), 854, 900, scale=1)
    save("ui/harbour/constellation", constellation(), 220, 180, scale=1)
    sheet = "/* Written by tools/art/sets/harbour.py. */\n"
    for name, make, (left, top, right, bottom) in LAYERS:
        width, height = right - left, bottom - top
        save(f"ui/harbour/{name}", make(), width, height, origin=(-left, -top), scale=0.7 if name in SOFT_LAYERS else 1)
        sheet += (f".harbour__{name} {{ left: {left}px; top: {top}px; width: {width}px; height: {height}px; "
                  f'background-image: url("ui/harbour/{name}"); }}\n')
    write(CONTENT / "ui" / "harbour.css", sheet)
