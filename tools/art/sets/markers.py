"""What every level shares: the markers over whatever can be touched, the cat's sticker and its paw print."""

from kit.figure import cat
from kit.level import save_sticker
from kit.svg import *


def save_pin(name, ground, symbol, scale=1):
    shape = "M0 0L-11-15A29 29 0 1 1 11-15Z"
    pin = line(shape, WHITE, 11) + cut(shape, ground, 4, 5) + place(symbol, 0, -42)  # the rim tells on any floor or wall
    save(f"markers/{name}", place(pin, scale=scale), 74, 86, origin=(37, 79), pivot=(37, 79), scale=2.5)


def star(x, y, r):
    return path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z", WHITE, stroke=AMBER, stroke_width=2.5)


def draw():
    save_pin("talk", AMBER, line("M0-15V3", INK, 8) + circle(0, 15, 4.6, INK))
    save_pin("look", AMBER, line("M5 5L14 14", INK, 7) + circle(-4, -4, 11.5, WHITE, 4.5))
    save_pin("remark", PAPER, "".join(circle(x, 0, 4.6, INK) for x in (-14, 0, 14)), 0.8)
    save("markers/sparkle", glow(0, 0, 58, 58, strength=0.14) + star(-32, -26, 18) + star(34, -12, 13) + star(14, 36, 10), 120, 120, origin=(60, 60))
    # Beats around a sticker that has come out of hiding, as the tutorial's ripple does around a press.
    save("markers/beckon", circle(0, 0, 90, "none", 13) + circle(0, 0, 90, "none", stroke=ROSE, stroke_width=7), 200, 200, origin=(100, 100))

    toes = "".join(ellipse(x, y, 5, 6.5, AMBER, 2) for x, y in ((-16, -6), (-6, -15), (6, -15), (16, -6)))
    paw = toes + path("M0-5Q8-5 13 8Q13 16 0 13Q-13 16-13 8Q-8-5 0-5Z", AMBER, 2)
    save("markers/paw_print", tag("g", place(paw, turn=25), transform="scale(1 0.7)"), 56, 44, origin=(28, 24), pivot=(28, 24), scale=2)
    save_sticker("markers/cat_sticker", place(cat(), 5, 92, 1.05))
