"""The notebook that holds the table, and the pictures in the corners of a level."""

from kit.svg import *


def squared_paper():
    rules = "".join(f"M{at} 0V1400M0 {at}H1400" for at in range(14, 1400, 28))
    return line(rules, TEAL, 1.2, opacity=0.17) + grain(1400, 1400)


def wire():
    ring = circle(42, 0, 8, "#3b2526") + tube("M42 0C30-11 4-10 6 1 7 6 13 8 19 8", STEEL, 5, 2.2)
    return "".join(place(ring, 0, y) for y in range(22, 1500, 52))


def notebook():
    table = "".join(line(f"M{x} 62V122", TEAL, 2.5) for x in (80, 102)) + "".join(line(f"M58 {y}H124", TEAL, 2.5) for y in (82, 102))
    marks = line("M62 72l5 5 9-11M107 112l5 5 9-11", LEAF, 4) + line("M86 87l10 10m0-10l-10 10", ROSE, 4)
    rings = "".join(tube(f"M40 {y}C30 {y - 8} 14 {y - 6} 18 {y + 3}", STEEL, 4, 2.2) for y in range(34, 160, 23))
    pencil = (rect(0, -7, 104, 14, AMBER, ink=3.5) + path("M0-7L-22 0 0 7Z", MANILA, 3.5) + path("M-14-3L-22 0-14 3Z", INK)
              + rect(104, -7, 15, 14, ROSE, 3, 3.5))
    return (rect(32, 18, 122, 152, PAPER, 8, 4) + cut("M26 12H140Q148 12 148 20V154Q148 162 140 162H26Z", TEAL)
            + rect(50, 52, 82, 80, WHITE, 4, 3) + table + marks + line("M54 34H112", PAPER, 6) + rings + place(pencil, 140, 148, turn=-78))


def clue_cards():
    card = rect(-34, -24, 68, 48, WHITE, 4, 3.5) + line("M-31-11H31", ROSE, 2.5) + line("M-24 0H22M-24 11H8", NIGHT, 3.5)
    lens = tube("M13 13L25 25", AMBER, 7, 3) + circle(0, 0, 17, "#bfe3e0", 4) + line("M-9-2A9 9 0 0 1-2-9", WHITE, 3)
    return place(rect(-34, -24, 68, 48, MANILA, 4, 3.5), 47, 38, turn=9) + place(card, 43, 46, turn=-8) + place(lens, 64, 63)


def hint_paw():
    toes = "".join(ellipse(x, y, 6.5, 8.5, WHITE, 2.5) for x, y in ((27, 46), (40, 32), (56, 32), (69, 46)))
    return cut(oval(48, 48, 40, 40), AMBER) + toes + path("M48 45C56 45 66 58 64 66S53 68 48 68 34 74 32 66 40 45 48 45Z", WHITE, 2.5)


def draw():
    save("ui/gameplay/squared_paper", squared_paper(), 1400, 1400, scale=1)
    save("ui/gameplay/hatching", line("".join(f"M{x} 240l240-240" for x in range(-240, 320, 20)), NIGHT, 3, opacity=0.16), 320, 240)
    save("ui/gameplay/wire", wire(), 56, 1500)
    save("ui/gameplay/notebook", notebook(), 180, 180, scale=2)
    save("ui/gameplay/clue_cards", clue_cards(), 96, 96, scale=3)
    save("ui/gameplay/hint_paw", hint_paw(), 96, 96, scale=2)
    save("ui/gameplay/wrong", place(circle(0, 0, 64, "none", stroke="#c23f45", stroke_width=9) + line("M-28-28L28 28M28-28L-28 28", "#c23f45", 16), 75, 75, turn=-8), 150, 150)
