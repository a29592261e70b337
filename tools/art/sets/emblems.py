"""The game's logo and icon."""

from kit.cast import CAST
from kit.figure import bust, cat
from kit.svg import *


def draw():
    def word(dx, dy, fill, **more):
        left = text(372 + dx, 300 + dy, "MARL", 190, fill, weight=800, **more)
        return left + text(1052 + dx, 300 + dy, "WIND", 190, fill, weight=800, **more)

    ring = lambda colour, width, dx=0: circle(714 + dx, 232 + dx, 68, "none", stroke=colour, stroke_width=width)
    lens = (tube("M672 292L606 392", WOOD, 26, 8) + ring(INK, 46, 8) + circle(714, 232, 68, TEAL)
            + clipped(oval(714, 232, 60, 60), place(cat(), 722, 352, 1.25)) + ring(INK, 42) + ring(AMBER, 26)
            + line("M662 190A68 68 0 0 1 706 164", GLOW, 8))
    hat = place(cut("M-44-40L-36-88Q-18-98-2-86 18-100 38-88L48-42Z", TEAL, inside=rect(-60, -60, 120, 14, ROSE))
                + cut("M-80-30Q-50-50 2-47 52-50 78-56 76-34 40-32-20-34-80-30Z", TEAL, depth=5), 176, 228, 1.6, -14)
    swash = tube("M120 350Q330 332 560 346M720 352Q1010 372 1290 340", ROSE, 12, 6)
    save("ui/logo", word(9, 11, INK, **inked(18)) + word(0, 0, PAPER, paint_order="stroke", **inked(16)) + swash + lens + hat,
         1400, 400, origin=(0, -30), scale=1)

    tile = "M48 8H208Q248 8 248 48V208Q248 248 208 248H48Q8 248 8 208V48Q8 8 48 8Z"
    save("ui/icon", path(tile, NIGHT) + clipped(tile, circle(128, 128, 104, AMBER) + place(bust(CAST["detective"], "smug", pose="rest"), 130, 156, 1.3)),
         256, 256, scale=1)
