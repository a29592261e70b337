"""The desk that the interface lies on, its odds and ends, and the icons."""

import random

from kit.svg import *

ICONS = {
    "left": line("M42 10L18 32 42 54", "#fff", 11),
    "right": line("M22 10L46 32 22 54", "#fff", 11),
    "cross": line("M13 13L51 51M51 13L13 51", "#fff", 11),
    "tick": line("M8 34L25 51 56 13", "#fff", 11),
    "pause": line("M21 13V51M43 13V51", "#fff", 13),
    "lock": line("M20 28V19A12 12 0 0 1 44 19V28", "#fff", 7) + path("M10 27H54V60H10ZM29 37V51H35V37Z", "#fff", fill_rule="evenodd"),
    "paw": "".join(ellipse(x, y, 7, 9, "#fff") for x, y in ((9, 29), (23, 13), (41, 13), (55, 29)))
           + path("M32 28C42 28 54 44 52 53S38 56 32 56 14 62 12 53 22 28 32 28Z", "#fff"),
    "restart": line("M52 36A21 21 0 1 1 42 16", "#fff", 9) + path("M58 26L32 27 48 3Z", "#fff"),
    "info": circle(32, 11, 7, "#fff") + line("M25 28H33V55M23 55H43", "#fff", 9),
    "cog": circle(32, 32, 16, "none", stroke="#fff", stroke_width=13)
           + "".join(place(rect(-6, -30, 12, 12, "#fff", 2), 32, 32, turn=angle) for angle in range(0, 360, 45)),
    "lens": circle(26, 26, 18, "none", stroke="#fff", stroke_width=7) + line("M41 41L56 56", "#fff", 11),
    "music": line("M23 49V13L55 7V43", "#fff", 6) + line("M24 19L54 13", "#fff", 9) + ellipse(15, 50, 11, 9, "#fff") + ellipse(47, 44, 11, 9, "#fff"),
    "speaker": path("M4 23H17L34 8V56L17 41H4Z", "#fff") + line("M42 23Q48 32 42 41M50 13Q65 32 50 51", "#fff", 6),
    "screen": line("M6 10H58V44H6ZM32 45V55M19 56H45", "#fff", 6) + line("M18 34V28M18 34H24M46 20V26M46 20H40", "#fff", 5),
    "window": line("M7 10H57V54H7Z", "#fff", 6) + rect(7, 10, 50, 14, "#fff"),
    "globe": circle(32, 32, 26, "none", stroke="#fff", stroke_width=6) + line("M32 6Q9 32 32 58Q55 32 32 6M8 24H56M8 40H56", "#fff", 4.5),
    "swap": line("M8 19H54M43 7L55 19 43 31M56 45H10M21 33L9 45 21 57", "#fff", 7),
    "letters": line("M26 55L43 9 60 55M32 41H54", "#fff", 7) + line("M3 55L11 32 19 55M6 48H16", "#fff", 5),
    "comic": path("M5 7H38L32 29H5ZM44 7H59V29H38ZM5 35H21L27 57H5ZM27 35H59V57H33Z", "#fff"),
    "voice": path("M14 8H50Q60 8 60 18V36Q60 46 50 46H30L15 60V46Q4 46 4 36V18Q4 8 14 8Z"
                  "M14 23V31H22V23ZM28 17V37H36V17ZM42 21V33H50V21Z", "#fff", fill_rule="evenodd"),
    "bug": ellipse(32, 39, 15, 20, "#fff") + circle(32, 16, 9, "#fff")
           + line("M27 10L21 3M37 10L43 3M19 29L8 22M45 29L56 22M17 40H5M47 40H59M20 50L10 58M44 50L54 58", "#fff", 5),
    "letter": line("M6 13H58V51H6ZM7 15L32 36 57 15", "#fff", 6),
}


def desk():
    chance, wood = random.Random(2), "#5d3a35"
    drawing = ""
    for y in range(0, 1080, 180):
        drawing += rect(0, y, 2400, 180, shade(wood, chance.choice((0, 0.07, 0.14)))) + line(f"M0 {y}H2400", shade(wood, 0.5), 4)
        for _ in range(14):
            x, length = chance.randrange(-200, 2400), chance.randrange(260, 700)
            drawing += line(f"M{x} {y + chance.randrange(16, 166)}q{length / 2} {chance.randint(-14, 14)} {length} 0", shade(wood, 0.3), 2.5, opacity=0.6)
    drawing += glow(1150, 470, 1300, 760, AMBER, 0.07)
    cup = (circle(12, 14, 112, INK, opacity=0.35) + cut(oval(0, 0, 112, 112), PAPER) + tube("M60 30L112 58", WHITE, 22)
           + cut(oval(0, 0, 74, 74), WHITE) + circle(0, 0, 58, "#4a2a26", 3) + line("M-36-14A40 40 0 0 1-6-38", OAK, 5))
    pencil = (rect(8, 0, 380, 24, INK, opacity=0.35) + rect(0, -12, 380, 24, AMBER, ink=3) + line("M0 3H380", shade(AMBER), 4)
              + path("M0-12L-46 0 0 12Z", MANILA, 3) + path("M-30-4L-46 0-30 4Z", INK) + rect(380, -12, 34, 24, ROSE, 5, 3))
    ring = circle(0, 0, 78, "none", stroke=INK, stroke_width=9, opacity=0.2, stroke_dasharray="300 24 110 56")
    return drawing + place(cup, 2190, 930) + place(pencil, 150, 1010, turn=-58) + place(ring, 330, 170) + grain(2400, 1080)


def sealed_envelope():
    kraft = "#c99f68"
    seal = cut("M0-44Q26-50 36-28Q54-12 42 12Q42 40 14 42Q-10 54-28 34Q-52 22-42-6Q-44-36-18-38Z", "#c23f45", 3, 7)
    seal += circle(0, 0, 29, "none", stroke=shade(RED, 0.4), stroke_width=3) + text(0, 15, "?", 44, shade(RED, 0.55), weight=800)
    return (rect(2, 2, 436, 326, kraft, 8) + path("M2 326L220 130 438 326Z", tint(kraft, 0.14)) + line("M4 324L170 174M436 324L270 174", shade(kraft), 3)
            + path("M4 10L220 172 436 10Z", shade(kraft)) + path("M5 3L220 158 435 3Z", tint(kraft, 0.25), 3)
            + rect(2, 2, 436, 326, "none", 8, 3) + place(seal, 220, 144))


def fingerprint(chance):
    return "".join(ellipse(0, r * -0.1, r * 0.78, r, "none", stroke=NIGHT, stroke_width=2.6, opacity=0.8,
                           stroke_dasharray=f"{chance.randint(30, 70)} 6 {chance.randint(14, 40)} 7") for r in range(5, 46, 7))


def odds_prints():
    """A fingerprint card, with one print that is not a finger's, and a tagged key."""
    chance = random.Random(9)
    card = rect(-172, -92, 360, 204, INK, 6, opacity=0.3) + rect(-180, -102, 360, 204, PAPER, 6, 3)
    card += line("M-156-72h130M60-72h96", SLATE, 6) + line("M-180-48H180M-60-48V102M60-48V102", RED, 2, opacity=0.6)
    card += place(fingerprint(chance), -120, 30, turn=-10) + place(fingerprint(chance), 0, 30, turn=8)
    card += place(ICONS["paw"].replace("#fff", NIGHT), 90, -14, 1.2, turn=14, opacity=0.85)
    key = (line("M-30 0Q-70-30-96 4", WINE, 3) + place(path("M0 0L-22-26H-110V26H-22Z", WHITE, 3) + circle(-18, 0, 5, MANILA, 2) + text(-68, 11, "13", 32, RED), -80, 4, turn=-18)
           + tube("M22 0H130M104 0V22M126 0V28", BRASS, 9, 3) + tube(oval(0, 0, 22, 22), BRASS, 9, 3))
    return place(card, 216, 122, turn=-6) + place(key, 410, 252, turn=4)


def odds_cuffs():
    """Handcuffs, on the ring of a coffee cup."""
    cuff = tube(oval(0, 0, 58, 58), STEEL, 14, 3) + line("M-42-36A56 56 0 0 1 4-57", WHITE, 4) + rect(46, -30, 46, 60, STEEL, 9, 3) + circle(70, 0, 6, INK)
    chain = "".join(tube(oval(x, y, 15, 9), STEEL, 4, 2.5) for x, y in ((-36, 4), (-12, 12), (12, 12), (36, 4)))
    ring = circle(430, 110, 84, "none", stroke=WOOD, stroke_width=10, opacity=0.22, stroke_dasharray="320 24 120 64")
    return ring + place(chain + place(cuff, -132, -22, turn=14) + place(cuff, 132, -22, turn=166), 250, 190, turn=-12)


def draw():
    save("ui/odds_prints", odds_prints(), 560, 320)
    save("ui/odds_cuffs", odds_cuffs(), 560, 320)
    save("ui/sealed_envelope", sealed_envelope(), 440, 330)
    for name, drawing in ICONS.items():
        save(f"ui/icons/{name}", drawing, 64, 64)
    save("ui/desk", desk(), 2400, 1080, scale=1)
    save("ui/paper_clip", tube("M20 24V56A5.500 5.500 0 0 1 9 56V14A8 8 0 0 1 25 14V60", STEEL, 2.5, 1.6), 30, 76, scale=2)
    save("ui/tape", path("M4 2H147L141 9 148 15 142 22 148 29 142 35 146 40H3L9 33 2 27 8 20 2 13 8 8Z", "#e9cf8f", opacity=0.85), 150, 42)
