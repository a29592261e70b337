"""The pictures of the pause menu and of the bug report."""

from kit.cast import CAST
from kit.figure import bust, cat
from kit.svg import *


def tea_break():
    """The detective and the cat at the office window, after hours."""
    wall = "#b8657a"
    drawing = rect(0, 0, 400, 400, wall) + "".join(rect(x, 0, 20, 400, shade(wall, 0.1)) for x in range(0, 400, 40))
    night = rect(210, 30, 170, 190, NIGHT) + glow(325, 85, 52, 52) + circle(325, 85, 24, PAPER)
    night += path("M210 220V178H232V160L248 146 264 160V186H290V168H318V190H340V150H352V190H380V220Z", INK)
    night += "".join(rect(x, y, 7, 9, AMBER) for x, y in ((244, 168), (218, 190), (300, 180), (362, 200)))
    drawing += night + line("M210 30H380V220H210ZM295 30V220M210 125H380", MANILA, 8)
    drawing += place(bust(CAST["detective"], "happy", pose="rest"), 118, 178, 1.05)
    drawing += rect(-5, 330, 410, 80, "#8a5540", ink=4) + rect(0, 384, 400, 16, shade("#8a5540"))
    drawing += rect(222, 336, 165, 22, MANILA, 4, 3) + rect(214, 322, 165, 18, PAPER, 3, 3) + place(cat(True), 296, 324, 1.15)
    drawing += ellipse(84, 368, 44, 9, PAPER, 3) + tube("M110 334C132 330 130 356 106 354", PAPER, 5, 3)
    drawing += cut("M56 324H112C112 380 56 380 56 324Z", PAPER, 3, 6) + ellipse(84, 324, 28, 6, "#8a5540", 3)
    return drawing + line("M76 310C66 298 86 292 76 278M94 310C84 298 104 292 94 278", PAPER, 4, opacity=0.8)


def bug_under_lens():
    legs = line("M-18-10L-36-22M18-10L36-22M-22 6H-42M22 6H42M-18 22L-34 36M18 22L34 36M-6-32L-15-46M6-32L15-46", INK, 4)
    spots = "".join(circle(x, y, 5, INK) for x, y in ((-12, -2), (12, -2), (-11, 18), (11, 18)))
    beetle = legs + circle(0, -23, 13, INK) + cut(oval(0, 7, 25, 28), "#c23f45", 3, 6, spots + line("M0-20V36"))
    beetle += circle(-5, -28, 3, PAPER) + circle(5, -28, 3, PAPER)
    lens = tube("M138 126L180 164", "#8a5540", 18) + circle(84, 78, 70, AMBER, 4) + circle(84, 78, 58, "#cfe6df", 3)
    return lens + place(beetle, 84, 80, 1, turn=24) + line("M38 66Q44 40 68 32", "#fff", 6, opacity=0.8)


def draw():
    save("ui/pause_photo", tea_break(), 400, 400, scale=2)
    save("ui/bug_under_lens", bug_under_lens(), 200, 180, scale=2)
