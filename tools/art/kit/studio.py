"""Lighthouse Pictures: what its rooms and its comics have in common."""

import random

from .cast import CAST
from .figure import bust
from .iso import Pen
from .room import HEIGHT, WIDTH
from .svg import *

PLASTER, CANAL, CHALK, HEMP = "#fbe9ae", "#3f9fb0", "#ffe14f", "#c9a063"
IRON, VELVET, STUCCO = "#45435f", "#b5303f", "#e39a78"


def floor_shadow(width):
    return ellipse(8, 0, width, width * 0.36, INK, opacity=0.26)


def standing(drawing, w, h, shadow=0):
    """A flat drawing as a thing that stands in a room."""
    return Pen().upright(0, 0, 0, (floor_shadow(shadow) if shadow else "") + drawing, w, h).add("", (shadow + 8, shadow * 0.36))


def star(x, y, radius, colour=BRASS, ink=0):
    return place(path("M0-10L2.900-4 9.500-3.100 4.800 1.500 5.900 8.100 0 5-5.900 8.100-4.800 1.500-9.500-3.100-2.900-4Z", colour, ink * 10 / radius), x, y, radius / 10)


def rope(d, width=7):
    return tube(d, HEMP, width, width / 4) + tag("path", d=d, fill="none", stroke=shade(HEMP, 0.35), stroke_width=width,
                                                 stroke_dasharray=f"{width / 4} {width * 0.9}", stroke_linecap="butt")


def frayed_end():
    """Hanging from (0, 0)."""
    return tube("M0 0L-9 15M0 0L-2 19M0 0L5 17M0 0L11 11", tint(HEMP), 2, 1)


def moon(cracked=False, awake=False, ink=3):
    """The plaster moon, 200 across, about its middle; it hangs by the ring at (10, -106)."""
    craters = "".join(circle(x, y, r, shade(PLASTER, 0.14)) for x, y, r in ((66, -38, 9), (76, 16, 7), (50, 60, 11), (22, -72, 6), (-8, 82, 6)))
    eye = ellipse(34, -22, 11, 12, WHITE, ink * 0.8) + circle(30, -18, 5, INK) if awake else line("M22-24q11 11 24 0M28-19l-3 6M36-18v7M43-21l4 5", INK, ink * 0.8)
    face = circle(44, 10, 14, ROSE, opacity=0.35) + eye + line("M20-40q14-9 28 1M8 33Q24 36 34 24M30 21l8 6", INK, ink * 0.8)
    crack = line("M92-52L70-44 74-24 56-14 64 4M74-24L90-16M30 98L36 78 22 68 28 54", INK, ink * 0.8) if cracked else ""
    shape = "M-36-94A100 100 0 1 1-72 70C-40 76-10 66 2 48L-4 40 8 33-2 26 4 16-22 8Q-28 3-20-4L6-24C12-52-6-82-36-94Z"
    return tube(oval(10, -106, 8, 8), STEEL, 3, ink / 2) + cut(shape, PLASTER, ink, 13, craters + face + crack)


def helmet(visor="shut"):
    """About its middle. The visor is shut, open, or ajar on a pair of eyes."""
    plume = cut("M2-26C0-62 40-66 46-30 36-42 30-36 32-18 22-36 14-34 12-22Z", RED, 2, 4)
    shell = cut("M-23 24V-6C-23-36 25-36 25-6V24Q0 33-23 24Z", STEEL, 2, 7)
    if visor == "open":
        return plume + shell + rect(-20, -8, 30, 24, INK, 7) + cut("M18-6L-12-38-32-26-22-10Z", tint(STEEL), 2, 3)
    eyes = "".join(ellipse(x, -6, 4.5, 4, WHITE) + circle(x - 1.5, -6, 2, INK) for x in (-13, 0)) if visor == "ajar" else ""
    return (plume + shell + rect(-22, -12, 34, 12, INK, 4) + eyes + cut("M19-3L-31 1-18 22Q6 20 19-3Z", tint(STEEL), 2, 3)
            + line("M-17 6v9M-10 6v9M-3 5v8", INK, 2) + circle(18, -3, 3.5, BRASS, 1.2))


def armour(visor="shut"):
    """Standing on (0, 0), 270 high."""
    joints = "".join(circle(x, y, r, tint(STEEL), 2) for x, y, r in ((-14, -50, 11), (14, -50, 11), (-42, -126, 9), (40, -126, 9)))
    return (tube("M-54 0V-240", WOOD, 4, 1.5) + cut("M-54-272L-49-238Q-30-250-32-220-44-226-54-222L-72-230-59-238Z", STEEL, 2, 3)
            + tube("M-14-94V-10M14-94V-10M-30-160L-42-126-52-112M30-160L40-126 34-94", STEEL, 15, 2) + path("M-5-12V2H-36ZM24-12V4H-6Z", SLATE, 2) + joints
            + cut("M-22-112H22L32-80Q0-68-32-80Z", STEEL, 2, 7, line("M-30-100Q0-90 30-100M-32-90Q0-80 32-90", INK, 1.5))
            + cut("M-30-172H30Q34-130 20-108H-20Q-36-130-30-172Z", tint(STEEL), 2, 10, line("M-5-172Q-11-136-4-108", SLATE, 2) + rect(-30, -115, 60, 7, WOOD))
            + "".join(cut(oval(x, -163, 16, 13), STEEL, 2, 4) for x in (-31, 31)) + circle(-53, -112, 9, SLATE, 2) + place(helmet(visor), 0, -200))


def tripod(height, spread=40, colour=SLATE, width=4):
    return tube(f"M0 {-height}L6-16M0 {-height}L{-spread} 4M0 {-height}L{spread} 8", colour, width, 1.6)


def arc_lamp():
    """Standing on (0, 0), 270 high, shining to the left."""
    barrel = (path("M-34-30L-62-52-48-58-22-32ZM-34 30L-62 50-48 58-22 32Z", INK) + cut("M-32-32H22Q44 0 22 32H-32Z", IRON, 2, 0, line("M-6-32v22M4-32v22M14-32v22", INK, 3))
              + glow(-36, 0, 50, 62, strength=0.16) + ellipse(-32, 0, 14, 32, GLOW, 2) + ellipse(-33, 0, 7, 18, WHITE))
    return tripod(56) + tube("M0-56V-206", STEEL, 5, 1.6) + place(barrel, 0, -208, turn=-14) + circle(2, -200, 6, BRASS, 1.6)


def reel(x, y, radius, colour=STEEL):
    holes = "".join(place(circle(0, -radius * 0.56, radius * 0.23, INK), turn=72 * i) for i in range(5))
    return place(circle(0, 0, radius, colour, 2) + holes + circle(0, 0, radius * 0.12, INK), x, y)


def film_camera():
    """Standing on (0, 0), 240 high, looking to the left."""
    return (tripod(120, 50, OAK, 7) + rect(-22, -130, 44, 14, SLATE, 3, 2) + tube("M20-124L66-106", STEEL, 3, 1.5) + reel(-20, -208, 28) + reel(34, -208, 28)
            + rect(-56, -168, 24, 24, STEEL, 2, 2) + cut("M-54-170L-86-184V-128L-54-142Z", IRON, 2, 0)
            + cut("M-36-186H46V-130H-36Z", TEAL, 2, 9, circle(4, -158, 14, tint(TEAL), 1.5) + line("M4-158l12 10h8", BRASS, 4) + star(-22, -174, 6)))


def film_cans(count=3, radius=0.22):
    pen = Pen(1.5)
    for i in range(count):
        pen.cylinder(0.03 * (i % 2), 0.02 * (i % 3), i * 0.07, radius, 0.06, (STEEL, SLATE, STEEL, TEAL)[i % 4])
    return pen.facing_up(0, 0, count * 0.07, rect(-9, -5, 20, 11, PAPER))


def slip(marks, colour=WHITE, turn=-8):
    """A piece of paper to pick up; `marks` are drawn within 44 by 54 above its (0, 0)."""
    return standing(place(cut("M-22-54H14L22-46V0H-22Z", colour, 1.5, 4, marks), turn=turn), 62, 60)


def handwriting(colour=SLATE, rows=4, top=-43):
    return line("".join(f"M-15 {top + 9 * i}q4-4 7 0t7 0t7 0{'t7 0' * (1 - i % 2)}" for i in range(rows)), colour, 2)


def rex(w, h, ground, face="smug", flip=False):
    """Rex Harrow's head and shoulders, filling w by h about (0, 0)."""
    return circle(0, 0, w * 0.46, tint(ground, 0.35)) + place(bust(CAST["leading_man"], face), 0, 0, round(h / 190, 2), flip=flip)


def venice(w, h):
    """The painted backdrop, from its top left: best about 250 high."""
    chance, water = random.Random(4), h * 0.8
    drawing = gradient(0, 0, w, h, "#2c3577", "#8a6fb0") + "".join(star(chance.randrange(w), chance.randrange(10, 80), chance.randint(3, 6), GLOW) for _ in range(w // 28))
    skyline = "".join(f"M{x} {water}V112h12q-4-36 28-44v-12h4v12q32 8 28 44h34V58l11-30 11 30V{water}Z" for x in range(70, w, 290))
    drawing += path(skyline, "#4d4691")
    x = 0
    while x < w:
        bays, top, colour = chance.choice((2, 3, 3)), chance.randrange(96, 138), (STUCCO, "#e8c27d", "#c96a6f", "#eedcc0")[x // 70 % 4]
        wide = bays * 24 + 10
        drawing += rect(x, top, wide, water - top, colour) + rect(x + wide - 7, top, 7, water - top, shade(colour)) + rect(x - 3, top - 6, wide + 6, 7, WINE)
        drawing += "".join(path(f"M{x + 9 + 24 * i} {y + 22}v-13q0-6 6-10 6 4 6 10v13Z", GLOW if chance.random() < 0.55 else NIGHT)
                           for i in range(bays) for y in range(top + 8, int(water) - 24, 31))
        x += wide + chance.choice((0, 0, 26))
    ripples = "".join(f"M{chance.randrange(w - 30)} {chance.randrange(int(water) + 7, h - 3)}h{chance.randint(10, 28)}" for _ in range(w // 14))
    return clipped(f"M0 0H{w}V{h}H0Z", drawing + rect(0, water, w, h, shade(CANAL, 0.2)) + line(ripples, GLOW, 2, opacity=0.7))


def gondola():
    """Side on, 320 long, afloat on (0, 0), with its prow to the left."""
    comb = path("M-146-62Q-172-78-160-104L-138-96Q-148-84-138-66Z", STEEL, 2) + line("M-152-68h-16M-156-76h-16", STEEL, 3.5)
    seat = cut("M14-30V-64Q34-84 54-64V-30Z", VELVET, 2, 6) + circle(34, -78, 5, BRASS, 1.5) + path("M-110-40Q0-52 120-42L90-20H-90Z", WINE, 2)
    hull = cut("M-150-70Q-110-26 0-26T156-76Q130-4 70 2H-70Q-126-6-150-70Z", "#3a3352", 2, 0, line("M-146-54Q-104-16 0-17T150-60", BRASS, 3))
    return seat + comb + hull + tube("M84-96L126 6", OAK, 4, 1.5)


def lighthouse(colour=PAPER, stripe=RED):
    """The studio's emblem, 100 high, standing on (0, 0)."""
    return (path("M0-80L-74-98V-62ZM0-80L74-98V-62Z", GLOW, opacity=0.5) + cut("M-11-70H11L19 0H-19Z", colour, 1.5, 5, path("M-20-56H20V-42H-20ZM-20-28H20V-14H-20Z", stripe))
            + rect(-8, -88, 16, 17, GLOW, ink=1.5) + path("M-13-88L0-101 13-88ZM-15-73H15V-68H-15Z", stripe, 1.5))


def searchlight(x, y, turn, length=1500):
    return place(path(f"M-6 0L-90 {-length}H90L6 0Z", GLOW, opacity=0.07) + path(f"M-3 0L-40 {-length}H40L3 0Z", GLOW, opacity=0.06), x, y, turn=turn)


def water_tower(colour):
    """Standing on (0, 0), 430 high."""
    return (line("M-50-280L-76 0M50-280L76 0M-50-280L62-150-76 0M50-280L-62-150 76 0M-62-150H62", colour, 7)
            + path("M-66-280V-380H-76L0-430 76-380H66V-280Q0-250-66-280Z", colour) + star(0, -328, 30, mix(colour, AMBER, 0.5)))


def sound_stages(w, base, colour, seed=1):
    """A skyline of round roofs, w wide, that stands on `base`."""
    chance, drawing, x = random.Random(seed), "", -60
    while x < w:
        wide, top = chance.randrange(220, 340), base - chance.randrange(110, 200)
        drawing += path(f"M{x} {base + 400}V{top}q{wide / 2} -110 {wide} 0V{base + 400}Z", colour)
        drawing += "".join(rect(x + dx, top + 14, 20, 12, AMBER, 2, opacity=0.5) for dx in range(40, wide - 50, 40) if chance.random() < 0.6)
        x += wide - 4
    return drawing


def studio_lot(top=INK, bottom="#463a72"):
    """The backdrop of the studio's rooms."""
    chance, far = random.Random(8), mix(bottom, top, 0.38)
    stars = "".join(circle(chance.randrange(WIDTH), chance.randrange(760), chance.choice((1.5, 2, 3)), PAPER, opacity=0.5) for _ in range(90))
    beams = searchlight(330, 1150, -11) + searchlight(120, 1150, 16) + searchlight(2100, 1150, 9) + searchlight(2330, 1150, -17)
    return (gradient(0, 0, WIDTH, HEIGHT, top, bottom) + stars + beams + place(water_tower(mix(bottom, top, 0.8)), 2260, 1060)
            + sound_stages(WIDTH, 1130, far) + sound_stages(WIDTH, 1360, mix(bottom, top, 0.7), 2))
