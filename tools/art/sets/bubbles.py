"""Speech and thought bubbles, the detective's three thoughts, and pictograms for bubbles without words."""

from kit.svg import *

SKY = "#7fb8d6"
NOTE = "M-20 26V-32L34-44V14"


def cloud():
    puffs = [(90, 76, 50), (44, 62, 30), (70, 38, 30), (110, 36, 31), (140, 62, 30), (138, 94, 28), (106, 113, 28), (68, 112, 28), (40, 92, 27),
             (76, 158, 10), (89, 180, 5)]
    return "".join(circle(x, y, r + 4, INK) for x, y, r in puffs) + "".join(circle(x, y, r, WHITE) for x, y, r in puffs)


def box(x, y, w, h, colour, inside=""):
    return cut(f"M{x} {y}h{w}v{h}h{-w}Z", colour, inside=inside)


def disc(x, y, r, colour):
    return cut(oval(x, y, r, r), colour)


def exclamation(colour):
    return cut("M-15-52H15L9 16H-9Z", colour, 5, 5) + circle(0, 41, 12, colour, 5)


def lens():
    return tube("M16 16L44 44", WOOD, 12) + circle(-12, -12, 37, BRASS, 4) + circle(-12, -12, 27, SKY, 3) + line("M-29-14Q-27-27-15-29", WHITE, 5)


def pictograms():
    toes = "".join(ellipse(x, y, 11, 15, AMBER, 4) for x, y in ((-40, -8), (-15, -33), (15, -33), (40, -8)))
    sole = cut("M0-36Q18-34 14 6H-12Q-18-34 0-36Z", SLATE, depth=5) + path("M-11 15H13Q14 34 1 34Q-12 34-11 15Z", SLATE, 4)
    teeth = "".join(place(rect(-10, -52, 20, 22, BRASS, 3, 4), turn=angle) for angle in range(0, 360, 45))
    stripes = "".join(path(f"M{x} -30h12l-8 18h-12Z", WHITE) for x in (-34, -8, 18, 44))
    return {
        "question": tube("M-24-24Q-22-46 2-46Q26-45 26-24Q25-10 10-4Q1 0 1 13", TEAL, 15) + circle(1, 43, 11, TEAL, 4),
        "exclamation": exclamation(RED),
        "ellipsis": "".join(circle(x, 0, 13, SLATE, 4) for x in (-38, 0, 38)),
        "idea": "".join(place(line("M0-45V-52", AMBER, 5), 0, -4, turn=angle) for angle in (-75, -38, 0, 38, 75))
        + rect(-13, 28, 26, 22, STEEL, 6, 4) + cut("M-14 30Q-15 18-24 9A31 31 0 1 1 24 9Q15 18 14 30Z", GLOW) + line("M-9-2L0 8L9-2M0 8V28"),
        "heart": cut("M0 48Q-52 12-50-18Q-46-44-22-42Q-6-40 0-24Q6-40 22-42Q46-44 50-18Q52 12 0 48Z", ROSE),
        "tears": cut("M-12-50Q24 0 22 18A34 32 0 0 1-46 18Q-48 0-12-50Z", SKY) + cut("M38-44Q54-20 52-12A14 13 0 0 1 24-12Q22-20 38-44Z", SKY, depth=4),
        "anger": "".join(place(tube("M13-44Q14-14 44-13", RED, 11), turn=angle) for angle in (10, 100, 190, 280)),
        "sleep": tube("M-44 2H-6L-44 44H-4", SLATE, 10) + tube("M12-42H42L12-10H44", SLATE, 8),
        "music": tube(NOTE, TEAL, 8) + ellipse(-32, 30, 17, 14, TEAL, 4) + ellipse(22, 18, 17, 14, TEAL, 4) + line(NOTE, TEAL, 8),
        "microphone": tube("M0 14V46M-22 48H22", SLATE, 7)
        + cut("M-24-28A24 24 0 0 1 24-28V0A24 24 0 0 1-24 0Z", STEEL, inside=line("M-24-30H24M-24-18H24M-24-6H24M0-52V24")),
        "cocktail": tube("M0 6V44M-22 47H22", WHITE, 5) + cut("M-44-36H44L0 12Z", ROSE) + line("M-4-12L26-54") + circle(4, -22, 8, LEAF, 3),
        "money": "".join(rect(-50, y, 56, 16, BRASS, 6, 4) for y in (30, 14, -2, -18, -34)) + disc(20, 14, 32, BRASS) + circle(20, 14, 19, "none", 3),
        "letter": box(-50, -34, 100, 68, PAPER) + line("M-50-34L0 8L50-34", INK, 4) + circle(0, 8, 11, RED, 3),
        "key": place(tube("M-10 0H50M46 0V18M30 0V14", BRASS, 9) + disc(-30, 0, 24, BRASS) + circle(-30, 0, 9, WHITE, 4), turn=-35),
        "lock": tube("M-22-4V-24A22 22 0 0 1 22-24V-4", STEEL, 9) + box(-38, -6, 76, 56, BRASS) + circle(0, 16, 8, INK) + line("M0 16V34", INK, 7),
        "clock": disc(0, 0, 50, TEAL) + circle(0, 0, 39, WHITE, 3) + line("M0-26V0L18 12", INK, 6) + line("M32 0H36M-32 0H-36M0 32V36"),
        "gear": teeth + disc(0, 0, 39, BRASS) + circle(0, 0, 14, WHITE, 4),
        "camera": box(-32, -40, 28, 16, STEEL) + box(-50, -26, 100, 66, SLATE) + circle(2, 7, 24, STEEL, 4) + circle(2, 7, 13, SKY, 3) + circle(37, -14, 5, GLOW),
        "clapperboard": box(-46, -8, 92, 54, SLATE, line("M-32 12H32M-32 29H8", WHITE, 4)) + place(box(-46, -30, 92, 18, NIGHT, stripes), 2, -8, turn=-14),
        "eye": cut("M-54 0Q0-58 54 0Q0 58-54 0Z", WHITE) + circle(0, 0, 22, TEAL, 4) + circle(0, 0, 10, INK) + circle(-8, -8, 5, WHITE),
        "lens": lens(),
        "footprints": place(sole, -22, 16, turn=-10) + place(sole, 24, -16, turn=10),
        "paw": toes + cut("M0-6Q20-6 32 26Q32 48 0 40Q-32 48-32 26Q-20-6 0-6Z", AMBER),
        "fish": cut("M22 0L54-24Q46 0 54 24Z", SKY) + cut("M-54 0Q-14-52 34 0Q-14 52-54 0Z", SKY) + circle(-32, -5, 4.5, INK) + line("M-18-14Q-10 0-18 14"),
    }


def save_square(name, drawing):
    save(name, drawing, 120, 120, origin=(60, 60), scale=2)


def draw():
    tail = "M3 4Q14 6 13 16Q12 28 7 37Q28 28 34 13Q37 5 45 4"
    save("ui/bubble_tail", path(tail + "V0H3Z", WHITE) + line(tail, INK, 4), 48, 40, scale=3)
    save("ui/thought_cloud", cloud(), 180, 190, scale=2)

    note = place(box(-46, -50, 76, 92, MANILA, line("M-32-30H16M-32-14H16M-32 2H-8M-32 18H-12", INK, 4)), turn=-6)
    save_square("thoughts/clue", note + place(lens(), 20, 20, 0.72))
    # These two are white: the bubble tints them.
    save_square("thoughts/alert", exclamation("#ffffff"))
    save_square("thoughts/negative", tube("M-32-32L32 32M32-32L-32 32", "#ffffff", 20, 5))

    for name, drawing in pictograms().items():
        save_square(f"bubbles/{name}", drawing)
