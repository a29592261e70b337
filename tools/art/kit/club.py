"""What belongs to the Blue Heron, and turns up in more than one of its rooms and comics."""

import random

from . import props
from .cast import CAST
from .comic import rays
from .figure import bust
from .harbour import roofs
from .iso import Pen
from .room import masonry
from .svg import *

NEON, PLUM, BRICK, CHROME = "#7fe3ff", "#5b3a72", "#8f4a48", "#d5e2ee"
HERON = ("M-34 12L-8 8Q2-4 10 6Q14 18 0 32Q-8 44 8 48Q40 52 52 84Q10 88-8 66Q-22 46-6 28Q0 18-8 15Z"
         "M12 82V128H2M24 86L36 104L14 108M8 2L28-2M6 60Q22 62 34 74")


def neon(d, colour=NEON):
    return line(d, colour, 11, opacity=0.22) + line(d, colour, 4.5) + line(d, WHITE, 1.6)


def neon_heron():
    """130 high, hanging from (0, 0)."""
    return glow(6, 62, 100, 88, NEON, 0.08) + neon(HERON)


def neon_jazz():
    """110 by 40, from its top left."""
    return glow(55, 20, 90, 50, ROSE, 0.09) + neon("M18 0V28Q18 40 8 40T0 32M28 40L40 0 52 40M32 28H48M60 2H80L60 40H80M90 2H110L90 40H110", ROSE)


def microphone(ink=4):
    """The chrome one: about 130 high, about the middle of its head."""
    grille = line("".join(f"M-40 {y}H-9M9 {y}H40" for y in range(-38, 40, 13)), NIGHT, 6) + line("M-22-46Q-29-10-24 30", WHITE, 5, opacity=0.8)
    return (rect(-9, 48, 18, 34, STEEL, 4, ink) + cut("M-28-44Q0-66 28-44Q42 0 27 42Q0 60-27 42Q-42 0-28-44Z", CHROME, ink, 10, grille)
            + circle(0, 60, 11, CHROME, ink) + circle(0, 60, 3, INK))


def guitar(ink=3):
    """Lyle's, about its bridge, with its neck upwards."""
    fittings = (path("M-4-40Q26-34 22-4Q34 22 14 28Z", PAPER) + rect(-13, -22, 26, 9, BRASS, 2, ink / 2) + rect(-13, 2, 26, 9, BRASS, 2, ink / 2)
                + circle(22, 36, 4, BRASS) + line("M-27 0q-7 14 0 28", INK, 3))
    return (cut("M0-48Q12-44 20-62Q42-54 28-14Q62 50 0 56Q-62 50-28-14Q-42-58 0-48Z", RED, ink, 7, fittings) + rect(-7, -160, 14, 128, WOOD, ink=ink)
            + path("M-8-158L-13-192Q0-200 13-192L8-158Z", PAPER, ink) + line("M-3-180V26M3-180V26", PAPER, 1) + rect(-11, 24, 22, 7, STEEL, 2, ink / 2))


def quaver(colour=BRASS):
    return line("M7 0V-34Q12-24 22-22", colour, 4) + ellipse(0, 0, 9, 7, colour)


def bolt(colour=NEON, ink=0):
    return path("M8-40L-18 4H-2L-10 40 20-10H3Z", colour, ink)


def star(r, colour=BRASS, ink=0):
    return place(path("M0-10L2.900-3.800 9.500-3.100 4.700 1.600 5.900 8.100 0 4.900-5.900 8.100-4.700 1.600-9.500-3.100-2.900-3.800Z", colour, ink and ink * 10 / r), scale=r / 10)


def rose(colour=RED):
    return line("M0 0L26 8", shade(LEAF), 2.5) + ellipse(15, 1, 5, 2.5, LEAF) + circle(0, 0, 6.5, colour) + line("M-2-1q4-3 4 3", shade(colour, 0.5), 1.3)


def ruled(w, rows, colour=SLATE):
    """Lines of writing, from the middle of the first."""
    return line("".join(f"M{-w / 2} {row * 8}h{w * (1, 0.75, 0.9)[row % 3]:g}" for row in range(rows)), colour, 2.4)


def cutout(drawing, w, h):
    """A flat drawing that stands on its (0, 0), as a thing."""
    return Pen().upright(0, 0, 0, drawing, w, h)


def note(marks, colour=WHITE, turn=-8):
    """A sheet of paper propped up to be noticed. The marks are about its middle."""
    return cutout(place(cut("M-24-56H14L24-46V0H-24Z", colour, 1.5, 4, place(marks, 0, -28)) + path("M14-56V-46H24Z", MANILA, 1.2), turn=turn), 66, 62)


def slab(pen, d, z, h, side, top):
    """Raises a shape on the floor, in centimetres, into a solid."""
    steps = max(2, round(h * 60))
    for step in range(steps):
        pen.facing_up(0, 0, z + h * step / steps, path(d, side, stroke=side if step else shade(side, 0.6), stroke_width=2))
    return pen.facing_up(0, 0, z + h, path(d, top, stroke=shade(side, 0.6), stroke_width=1.5))


def strewn(drawing, count, w, d, seed=1):
    chance = random.Random(seed)
    return "".join(place(drawing, chance.uniform(-w, w) / 2, chance.uniform(-d, d) / 2, turn=chance.randrange(360)) for _ in range(count))


def festoon(length, swag=90):
    """A string of bulbs along a wall, from its left end."""
    bulbs = "".join(circle(x + swag * t, y, 10, GLOW, opacity=0.2) + circle(x + swag * t, y, 3.8, colour)
                    for x in range(0, length, swag) for t, y, colour in ((0.22, 15, GLOW), (0.5, 20, "#ffb3cf"), (0.78, 15, GLOW)))
    return line("M0 0" + f"q{swag / 2} 32 {swag} 0" * (length // swag), INK, 1.5) + bulbs


def bouquet(bloom=RED, vase=NEON):
    heads = ((-22, -66), (20, -70), (0, -84), (-8, -62), (10, -56), (-16, -82), (28, -52), (-30, -50))
    stems = line("".join(f"M0-28L{x} {y}" for x, y in heads), shade(LEAF), 3) + path("M0-30Q-34-30-40-44Q-14-48 0-30Q34-28 40-40Q14-48 0-30Z", LEAF)
    blooms = "".join(circle(x, y, 10, tint(bloom, i % 3 * 0.13), stroke=shade(bloom, 0.5), stroke_width=1.5) + line(f"M{x - 3} {y}q4-6 6 2", shade(bloom), 1.6)
                     for i, (x, y) in enumerate(heads))
    return cutout(stems + blooms + cut("M-9-34Q-22-12-9 0H9Q22-12 9-34Z", vase, 1.6, 5), 84, 96)


def ice_bucket(bottle=True):
    pen = Pen(1.5).cylinder(0, 0, 0, 0.1, 0.24, CHROME, NEON, 0.14)
    return pen.upright(0, 0, 0.22, place(props.bottle(shade(LEAF)).drawing, turn=14), 40, 48) if bottle else pen


def palm(size=1):
    def frond(colour):
        leaflets = "".join(f"M{t * t * 60:.0f} {-t * 130:.0f}l-24-6M{t * t * 60:.0f} {-t * 130:.0f}l22 12" for t in (0.42, 0.52, 0.62, 0.72, 0.82, 0.91, 1))
        d = "M0 0Q0-65 60-130l16-8" + leaflets
        return line(d, shade(colour, 0.55), 9.5) + line(d, colour, 6.5)
    fronds = "".join(place(frond(c), 0, 0, k * size, turn, flip) for c, k, turn, flip in (
        (TEAL, 1.05, -16, False), (TEAL, 1, 4, True), (shade(LEAF), 0.85, 16, False), (shade(LEAF), 0.8, -26, True), (LEAF, 0.62, 38, False), (LEAF, 0.7, -2, True)))
    pen = Pen().add(ellipse(10, 2, 40, 17, INK, opacity=0.24), (0, 20)).cylinder(0, 0, 0, 0.17, 0.42, BRASS, "#3a2a35", 0.25)
    return pen.upright(0, 0, 0.4, fronds, 220 * size, 170 * size)


def street_lamp():
    head = glow(0, -26, 96, 96, strength=0.09) + path("M-12 0L-19-40H19L12 0Z", GLOW, 3) + path("M-25-40L0-60 25-40Z", INK)
    return Pen().cylinder(0, 0, 0, 0.12, 0.35, NIGHT, top_radius=0.06).rod((0, 0, 0.3), (0, 0, 2), NIGHT, 7).upright(0, 0, 2, head, 196, 124)


def lyle(ground=AMBER):
    """A poster of the band leader, 70 by 96, hanging from the middle of its top edge."""
    likeness = rays(0, -8, tint(ground, 0.3), 10, 90) + place(bust(CAST["bandleader"], "happy", pose="rest"), 1, -12, 0.4)
    return props.picture(70, 96, likeness + rect(-35, 28, 70, 20, INK) + text(0, 43, "LOCKETT", 13, PAPER), ground, PAPER)


def dustbin(lid=True):
    ribs = line("M-22-70V-8M-8-66V-4M8-66V-4M22-70V-8", shade(STEEL, 0.45), 2)
    top = (cut(oval(0, -92, 41, 16), tint(STEEL), 2, 4) + line("M-10-94v-9h20v9", SLATE, 4) if lid else
           ellipse(0, -88, 37, 15, INK, 2) + circle(-12, -92, 12, PAPER, 1.5) + circle(10, -90, 10, MANILA, 1.5) + line("M14-94l12-30M16-106l12 3M19-114l11 3", PAPER, 3))
    return cutout(ellipse(10, 0, 44, 17, INK, opacity=0.24) + cut("M-37-88L-31-4Q0 18 31-4L37-88Z", STEEL, 2, 14, ribs) + top, 112, 128).add("", (0, 20))


def lower_storey(room, colour=BRICK, neighbours=("#24234a", "#191833")):
    """Stands an upstairs room on the floor below it, among roofs of the colours in `neighbours`."""
    w, d = room.size

    def front(length, dark):
        arch = "M0 150V30Q35-14 70 30V150Z"
        windows = "".join(place(path(arch, GLOW if x % 340 < 170 else NIGHT) + line(arch + "M35 8V150M0 60H70", mix(PAPER, NIGHT, 0.5), 5), x, 90) for x in range(70, length - 80, 170))
        wall = masonry(colour, 60, 24)(length, 480) + windows + rect(0, 0, length, 22, SLATE) + rect(0, 0, length, 480, "#1c1440", opacity=dark)
        return clipped(f"M0 0H{length}V480H0Z", wall)
    pen = Pen().facing_left(-0.1, d / 100 - 0.08, -0.1, front(w, 0.5)).facing_right(w / 100 - 0.1, d / 100 - 0.08, -0.1, front(d, 0.64))
    room.backdrop += roofs(-40, 2400, 1130, neighbours[0], 1.7, 5, 140) + roofs(-90, 2400, 1380, neighbours[1], 2.1, 8) + place(pen.drawing, *room.origin)
