"""What belongs to the Pinion clock tower, and turns up in more than one of its rooms and comics."""

import math
import random
from dataclasses import replace

from . import props
from .cast import CAST, LANTERN, POLICE
from .club import cutout, street_lamp
from .harbour import cloud, gulls, lighthouse, roofs, water
from .iso import Pen
from .room import HEIGHT, WIDTH, masonry
from .svg import *

GOLD, COPPER, VERDIGRIS, STONE, IRON, RAIN = "#f7c843", "#cd7b48", "#55a596", "#9a91ab", "#3d3a58", "#b5d8f2"
CANVAS, COCOA, MUG_BLUE = "#8f9160", "#6b3d2c", "#4a86d1"
FLAGS = (RED, PAPER, VERDIGRIS, GOLD)
STORM = ("#121428", "#3a5578", "#222c4c", "#131a30")
DUSK = ("#34306b", "#f29a76", "#69457a", "#33285a")
MORNING = ("#6db4d6", "#ffedc2", "#8f9fc0", "#3f86a0")

# Ada hands in her badge at the station, and has it back when the case is closed.
ADA_WITHOUT_BADGE = replace(CAST["police"], accent=POLICE)
YAWN = (((14, 66), (-40, -12)), ((44, 16), (56, -46)))


def gear(r, colour=BRASS, spokes=5, turn=0, ink=1.6, teeth=None):
    """About its hub. Without spokes it is solid."""
    teeth = teeth or max(8, round(r / 3.6))
    depth = min(r * 0.24, r * 3 / teeth)
    polar = lambda radius, turns: (radius * math.cos(turns * math.tau), radius * math.sin(turns * math.tau))
    d = outline([polar(r - low * depth, (i + k) / teeth) for i in range(teeth) for k, low in ((0, 1), (0.14, 0), (0.44, 0), (0.58, 1))])
    rim = (r - depth) * 0.78
    for i in range(spokes):
        d += outline([polar(rim, (i + 0.09 + k * 0.082) / spokes) for k in range(11)] + [polar(r * 0.27, (i + k) / spokes) for k in (0.76, 0.5, 0.24)])
    edge = {"stroke": shade(colour, 0.65), "stroke_width": ink}
    wheel = path(d, colour, fill_rule="evenodd", **edge) + circle(0, 0, (r - depth) * 0.89, "none", stroke=tint(colour, 0.45), stroke_width=r / 40)
    return place(wheel + circle(0, 0, r * 0.17, shade(colour, 0.2), **edge) + circle(0, 0, r * 0.07, IRON), turn=turn)


def thick_gear(draw_at, r, colour, **options):
    """`draw_at(depth, drawing)` draws a layer that many metres out from the wheel's back."""
    for step in range(3):
        draw_at(step * 0.03, gear(r, shade(colour, 0.42), **options))
    draw_at(0.09, gear(r, colour, **options))


def golden_gull(screaming=True, ink=4):
    """Facing left, with its feet at (0, 0): 260 wide and 240 high."""
    legs = tube("M-12-50V-8M18-50V-8", COPPER, 6, ink * 0.7) + path("M-6-10L-38 2H-4ZM24-10L-2 4H28Z", COPPER, ink * 0.7)
    key = tube("M66-110L80-142", STEEL, 6, ink * 0.7) + circle(69, -155, 12, STEEL, ink * 0.7) + circle(95, -144, 12, STEEL, ink * 0.7)
    key += circle(69, -155, 4, INK) + circle(95, -144, 4, INK)
    plates = (ellipse(-44, -88, 20, 38, tint(GOLD, 0.55)) + line("M-70-124Q-34-108-2-134M84-124Q70-100 80-74", shade(GOLD, 0.5), ink * 0.6)
              + "".join(circle(x, y, 2.4, shade(GOLD, 0.6)) for x, y in ((-52, -112), (-38, -111), (-24, -114), (-10, -121))))
    body = cut("M-66-150C-78-200-12-208-8-162C-6-136 8-122 40-116L124-126L106-106L128-98L84-78C60-30-50-26-62-90C-66-112-58-128-66-150Z", GOLD, ink, 9, plates)
    if screaming:
        beak = path("M-60-174L-106-182Q-88-162-102-142L-60-146Z", "#5a1c33", ink * 0.6) + line("M-66-156q-14-8-30-4", ROSE, 5)
        beak += path("M-60-184L-116-206Q-132-202-128-184L-120-188L-62-165Z", "#f08a34", ink) + path("M-62-154L-118-138Q-98-124-58-140Z", "#f08a34", ink)
        eye = circle(-38, -173, 11, WHITE, ink * 0.7) + circle(-40, -173, 3.6, INK) + line("M-53-182L-26-191", INK, ink * 1.2)
        wing = cut("M-2-100C-12-150 4-208 66-240Q70-220 58-206L80-210Q78-186 58-174L74-172Q66-150 48-144L58-136Q44-86-2-100Z", tint(GOLD, 0.2), ink, 7,
                   line("M12-112Q16-172 58-206M18-112Q28-156 58-174M24-110Q34-134 48-144", shade(GOLD, 0.45), ink * 0.6))
    else:
        beak = path("M-62-174L-112-168Q-124-160-118-148L-110-153L-62-150Z", "#f08a34", ink) + line("M-110-157L-64-161", INK, ink * 0.6)
        eye = line("M-48-172q10 9 20 0", INK, ink)
        wing = cut("M-6-108Q40-126 104-100Q84-90 70-90Q60-74 44-76Q0-56-6-108Z", tint(GOLD, 0.2), ink, 6)
    return legs + key + body + wing + place(gear(22, COPPER, 0, ink=ink * 0.6), 14, -96) + beak + eye


def feather():
    return place(cut("M0-10Q-20-34 0-66Q20-40 8-28L12-26Q8-14 0-10Z", GOLD, 1.5, 4) + line("M0 2V-54M0-24l-7-8M0-36l7-8", shade(GOLD, 0.55), 1.6), turn=20)


def twinkle(x, y, r, colour=WHITE):
    return path(f"M{x} {y - r}q0 {r} {r} {r}q{-r} 0 {-r} {r}q0 {-r} {-r} {-r}q{r} 0 {r} {-r}Z", colour)


def pigeon(flying=False, colour="#9ba3c4"):
    """Facing left, about 50 high."""
    body = cut("M-18-36C-20-52 0-54 1-38Q6-28 22-24L38-20 22-12C6 0-24-8-18-36Z", colour, 2, 4, line("M-20-32q10 5 22-2", VERDIGRIS, 6))
    wing = "M-2-24Q-2-56 30-68Q30-54 22-48L28-44Q22-24-2-24Z" if flying else "M-4-26Q12-30 26-18Q4-8-4-26Z"
    feet = "" if flying else line("M-5-8V0h-5M3-8V1h-5", ROSE, 2.2)
    return feet + body + path(wing, shade(colour, 0.2), 2) + path("M-18-43l-8 4 8 2Z", AMBER, 1.2) + circle(-11, -42, 3.2, WHITE) + circle(-12, -42, 1.7, INK)


def bunting(length, swag=150, sag=26):
    """A string of flags, from its left end."""
    count = swag // 22
    flags = "".join(place(path("M-9 0H9L0 22Z", FLAGS[(i + x // swag) % 4], stroke=INK, stroke_width=0.7), x + swag * t, 4 * sag * t * (1 - t), turn=round(160 * sag / swag * (1 - 2 * t)))
                    for x in range(0, length - swag + 1, swag) for i in range(count) for t in [(i + 0.5) / count])
    return line("M0 0" + f"q{swag / 2} {sag * 2} {swag} 0" * (length // swag), INK, 1.5) + flags


def rain(w, h, count, length=46, width=2, opacity=0.35):
    chance = random.Random(count)
    return line("".join(f"M{chance.randrange(w + 40)} {chance.randrange(-length, h)}l{-length // 4} {length}" for _ in range(count)), RAIN, width, opacity=opacity)


def arch(w, h):
    """Path data, hanging from the crown."""
    return f"M{-w / 2} {h}V{w / 2}A{w / 2} {w / 2} 0 0 1 {w / 2} {w / 2}V{h}Z"


def arch_stones(w, h, colour=STONE):
    d = arch(w + 16, h + 8)[:-1]
    return place(line(d, shade(colour, 0.4), 19, stroke_linecap="butt") + line(d, tint(colour, 0.3), 16, stroke_linecap="butt", stroke_dasharray="22 2"), 0, -8)


def arched_window(w=90, h=140, hour=STORM):
    view = place(gradient(0, 0, w, h, hour[2], tint(hour[1], 0.1)) + roofs(0, w, h, hour[3], 0.3) + rain(w, h, 30, 14, 1.2, 0.7), -w / 2)
    leads = line(f"M0 0V{h}M{-w / 2} {w / 2}h{w}M{-w / 2} {(h + w / 2) / 2}h{w}", IRON, 3.5)
    return clipped(arch(w, h), view) + leads + arch_stones(w, h) + rect(-w / 2 - 20, h, w + 40, 10, tint(STONE, 0.4), 2)


def oak_door(w=130, h=215):
    """With its great bolt. Hang it at its own height."""
    boards = line("".join(f"M{x} 0V{h}" for x in range(-w // 2, w // 2, 19)), shade(WOOD, 0.45), 2)
    straps = "".join(rect(-w / 2, y, w, 10, IRON) + "".join(circle(x, y + 5, 2, STEEL) for x in range(12 - w // 2, w // 2, 19)) for y in (62, h - 42))
    bolt = rect(-w / 2 - 18, 112, 92, 11, STEEL, 4, 1.5) + "".join(rect(x - w / 2, 105, 10, 25, IRON, 2, 1) for x in (-14, 8, 52)) + circle(36 - w / 2, 118, 8, STEEL, 1.5)
    return path(arch(w, h), "#96593a") + clipped(arch(w, h), boards + straps) + arch_stones(w, h) + bolt + circle(34, 122, 10, "none", stroke=BRASS, stroke_width=3.5)


def dial(hour=12, minute=0, glass="#ffe9ad", lead=IRON):
    """The great dial, of radius 100, about its middle."""
    strokes = {"I": lambda x: f"M{x + 2} -88v19", "V": lambda x: f"M{x} -88l4 19 4-19", "X": lambda x: f"M{x} -88l8 19m0-19l-8 19"}
    drawing = circle(0, 0, 100, glass) + glow(0, 0, 84, 84, WHITE, 0.25)
    for n, numeral in enumerate("XII I II III IV V VI VII VIII IX X XI".split()):
        widths = [4.4 if letter == "I" else 10 for letter in numeral]
        d = "".join(strokes[letter](sum(widths[:i]) - sum(widths) / 2) for i, letter in enumerate(numeral))
        drawing += place(line(d, lead, 2.2) + line("M0-20Q15-44 0-62Q-15-44 0-20", lead, 0.9, opacity=0.55), turn=30 * n)
    drawing += "".join(circle(0, 0, r, "none", stroke=lead, stroke_width=w) for r, w in ((100, 6), (92, 1.2), (63, 2.2), (20, 1.2)))
    drawing += place(path("M-3 14V-30L-9-38 0-56 9-38 3-30V14Z", INK), turn=hour * 30 + minute / 2) + place(path("M-4 20L-1-84H1L4 20Z", INK), turn=minute * 6)
    return drawing + circle(0, 0, 7, BRASS, 1.5)


def wall_clock(style, hour=10, minute=10):
    """Style 0 is a cuckoo clock, 1 has a long case and 2 is a sunburst; hanging from (0, 0)."""
    face = lambda r, y: place(props.clock_face(r, hour, minute), 0, y)
    if style == 0:
        return line("M-7 46V76M7 46V66", BRASS, 1.5) + ellipse(-7, 78, 3.5, 8, COPPER) + ellipse(7, 68, 3.5, 8, COPPER) + path("M-19 48V16L0 2 19 16V48Z", OAK, 1.2) + line("M-25 20L0 0 25 20", RED, 5) + face(12, 19)
    if style == 1:
        return path(arch(36, 84), WINE, 1.2) + rect(-11, 40, 22, 38, INK, 3) + line("M0 40L3 66", BRASS, 2) + circle(3, 68, 6, BRASS) + face(14, 5)
    return place(gear(27, BRASS, 0, teeth=14), 0, 27) + face(15, 12)


def mug(colour=MUG_BLUE, marks="", ink=1.6, steam=False):
    """30 high, standing on (0, 0)."""
    return (tube("M12-23q14 0 11 10-2 6-11 6", colour, 3.5, ink) + cut("M-13-28V-3Q0 5 13-3V-28Z", colour, ink, 5, marks) + ellipse(0, -28, 13, 5, COCOA, ink)
            + (line("M-4-36q-6-7 0-13t0-12M5-37q5-6 0-12", WHITE, 2.5, opacity=0.6) if steam else ""))


def mugs(**options):
    """Horace's chipped one, Tilda's blue, Barnaby's tin and Ada's striped."""
    return (mug(PAPER, path("M-8-28l5 11 5-11Z", SLATE), **options), mug(**options), mug(STEEL, line("M-13-9q13 7 26 0", SLATE, 1.5), **options),
            mug(WHITE, line("M-13-19q13 7 26 0M-13-10q13 7 26 0", RED, 4), **options))


def lantern(scale=0.8):
    return cutout(place(glow(0, 44, 90, 90, strength=0.08) + LANTERN, 0, -73 * scale, scale), 184 * scale, 122 * scale).add("", (0, 64 * scale))


def bell(colour="#c99a45", ink=2):
    """200 wide and 190 high, hanging from (0, 0)."""
    bands = line("M-56 48Q0 66 56 48M-58 58Q0 76 58 58M-84 144Q0 178 84 144", shade(colour, 0.45), 3) + line("M-36 30Q-46 90-62 130", tint(colour, 0.6), 8)
    return (circle(6, 188, 15, IRON, ink) + rect(-16, -8, 32, 26, IRON, 5, ink)
            + cut("M0 10C44 10 54 30 56 66S72 138 100 162Q98 186 0 188T-100 162C-72 138-58 102-56 66S-44 10 0 10Z", colour, ink, 26, bands)
            + place(gear(17, shade(colour, 0.25), 0), -4, 112))


def kit_bag(ink=2):
    """Lying down, 150 long, with its neck to the left."""
    return (cut("M-62-34L-84-50Q-92-28-82-10L-62-22Q-50 4-10 4H52Q78-2 76-32T48-66Q20-78-12-66-50-62-62-34Z", CANVAS, ink, 9,
                line("M-56-30l26-12M-56-26l24 10M52-64Q38-30 54 2", shade(CANVAS, 0.45), ink) + line("M14-72Q2-30 16 4", WOOD, 8))
            + tube("M-63-40V-17", MANILA, 4, ink * 0.7))


def umbrella(colour=WINE, ink=4):
    """Open, with its grip at (0, 0)."""
    canopy = "M-150-150Q-130-256 0-258T150-150Q112-176 75-146 38-176 0-144-38-176-75-146-112-176-150-150Z"
    return (tube("M0-274V16q0 16-14 14", WOOD, 5, ink * 0.7)
            + cut(canopy, colour, ink, 16, line("M0-258Q-66-230-75-146M0-258V-144M0-258Q66-230 75-146", shade(colour, 0.5), ink * 0.7)))


def rope_coil():
    return cutout("".join(tube(oval(0, -y, 34, 15), MANILA, 6, 1.4) for y in (0, 7, 14)) + tube("M30-8q30 6 26 24", MANILA, 6, 1.4), 130, 40).add("", (0, 26))


def toolbox():
    tools = tube("M-14 0l-8-26", OAK, 4, 1.3) + rect(-34, -34, 24, 10, STEEL, 2, 1.3) + tube("M8 4l8-28", STEEL, 4, 1.3)
    return Pen().shadow(0.6, 0.3).box(0, 0, 0, 0.6, 0.3, 0.22, RED, INK).upright(0, 0, 0.22, tools, 70, 40)


def tower(hour=12, minute=0, stone=STONE, hatch=INK):
    """Seen from the square: 240 wide, standing on (0, 0), with its dial at -560, its hatch at -715 and its vane at -1010."""
    wall = lambda x, y, w, h: clipped(f"M{x} {y}h{w}v{h}h{-w}Z", place(masonry(stone, 44, 22)(w, h), x, y) + rect(x + w - 34, y, 34, h, "#2a1a4a", opacity=0.3))
    ledge = lambda y, w: rect(-w / 2, y, w, 16, tint(stone, 0.25), 3, 2)
    drawing = wall(-95, -440, 190, 440) + wall(-120, -680, 240, 240) + wall(-90, -800, 180, 120) + ledge(-448, 264) + ledge(-688, 264) + ledge(-210, 210)
    drawing += "".join(place(path(arch(w, h), colour, 2), x, y) for x, y, w, h, colour in (
        (0, -770, 50, 80, hatch), (-60, -764, 26, 74, INK), (60, -764, 26, 74, INK), (0, -380, 44, 100, GLOW), (0, -130, 76, 130, WOOD)))
    drawing += line("M0-950V-994", BRASS, 5) + path("M-34-1012Q-10-1020 0-1002Q12-1024 38-1016Q14-1010 4-990H-4Q-12-1008-34-1012Z", BRASS) + cut("M-112-796Q-30-840 0-960Q30-840 112-796Z", VERDIGRIS, 2, 24) + circle(0, -960, 9, BRASS, 2)
    return drawing + glow(0, -560, 210, 210, strength=0.09) + place(dial(hour, minute), 0, -560, 0.96) + place(bunting(240, 120, 14), -120, -432)


def view_from_the_tower(hour, horizon=700):
    """To lie behind a Room: the town far below."""
    drawing = gradient(0, 0, WIDTH, horizon + 2, *hour[:2]) + "".join(cloud(x, y, w, tint(hour[1], 0.2)) for x, y, w in ((2130, 200, 440), (1700, 70, 300), (520, 130, 400), (120, 300, 300)))
    drawing += water(WIDTH, horizon, HEIGHT - horizon, hour, 2250) + place(lighthouse(hour[2]), 2250, horizon + 4, 0.6)
    drawing += roofs(-20, WIDTH, 960, hour[2], 0.6, 2, 700)
    return drawing + gulls((170, 470), (250, 430), (2230, 420), colour=tint(hour[1], 0.5))


def wet_square(room, raining=True, beyond=""):
    """Stands a ground-floor room on the cobbles of the square; `beyond` is drawn on its far side."""
    puddles = "".join(ellipse(x, y, 60, 38, "#587aa8", opacity=0.6) + ellipse(x, y, 22, 14, "none", stroke=RAIN, stroke_width=1.5, opacity=0.6)
                      for x, y in ((1230, 560), (1160, 900), (520, 1200), (860, 1170), (1400, 700), (640, 1400)))
    ground = masonry("#3d4668", 46, 34)(1700, 1700) + puddles + glow(1210, 220, 170, 170) + glow(220, 1210, 170, 170)
    pen = Pen().facing_up(-1.2, -1.2, -0.22, clipped("M0 0H1700V1700H0Z", ground))
    pen.put(street_lamp(), 10.9, 1.0, -0.22).put(street_lamp(), 1.0, 10.9, -0.22)
    town = roofs(-20, WIDTH, 800, mix(STORM[2], STORM[1], 0.4), 2.4, 5, 300) + roofs(-60, WIDTH, 900, STORM[2], 2, 8, 300)
    clouds = "".join(cloud(x, y, w, STORM[1], 0.5) for x, y, w in ((2100, 120, 560), (1650, 40, 380), (420, 90, 600)))
    room.backdrop = gradient(0, 0, WIDTH, HEIGHT, *STORM[:2]) + clouds + town + beyond + place(pen.drawing, *room.origin) + (rain(WIDTH, HEIGHT, 700) if raining else "")
