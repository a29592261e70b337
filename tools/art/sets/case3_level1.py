"""The entrance hall at the foot of the clock tower, just after one in the morning."""

import math

from kit import props
from kit.cast import CAST
from kit.club import cutout, ruled, strewn
from kit.figure import figure
from kit.iso import Pen
from kit.level import *
from kit.room import Room, masonry
from kit.svg import *
from kit.tower import *


def spiral_stair():
    pen, treads = Pen().add(ellipse(8, 4, 150, 72, INK, opacity=0.24), (160, 80)), []
    rim = lambda degrees, z: (1.05 * math.cos(math.radians(degrees)), 1.05 * math.sin(math.radians(degrees)), z)
    for step in range(19):
        a, z = 90 - step * 27, 0.17 + step * 0.18
        tread = Pen()
        for drop, colour in ((0.08, shade(VERDIGRIS, 0.5)), (0.04, shade(VERDIGRIS, 0.5)), (0, VERDIGRIS)):
            tread.face([(0, 0, z - drop), rim(a, z - drop), rim(a - 15, z - drop), rim(a - 30, z - drop)], colour)
        tread.rod(rim(a, z), rim(a, z + 0.62), IRON, 2).rod(rim(a, z + 0.62), rim(a - 27, z + 0.8), BRASS, 5)
        treads.append((sum(rim(a - 14, 0)) > 0, tread))
    for in_front in (False, True):
        for tread in (tread for side, tread in treads if side == in_front):
            pen.put(tread, 0, 0)
        if not in_front:
            pen.cylinder(0, 0, 0, 0.09, 4.2, IRON)
    return pen


def weight_shaft():
    pen = Pen().box(0, 0, 0, 1.9, 1.3, 0.2, STONE).facing_up(0, 0, 0.2, rect(-80, -50, 160, 100, "#5a4658") + rect(-68, -40, 148, 90, "#c9a878"))
    for x, z, colour in ((-0.55, 1.15, BRASS), (0, 1.75, COPPER), (0.55, 1.3, BRASS)):
        chain = line("M0 0V-620", IRON, 8, stroke_dasharray="9 9") + line("M0 0V-620", STEEL, 2.5)
        pen.cylinder(x, -0.2, z, 0.19, 0.62, colour).cylinder(x, -0.2, z + 0.62, 0.2, 0.05, IRON).upright(x, -0.2, z + 0.85, chain + place(gear(20, STEEL, 4), 0, 4), 0, 0)
    return pen


def watch_rack():
    watches = "".join(line(f"M{x} {y}v30", props.SPINES[(x + y) % 7], 6) + circle(x, y + 15, 6.5, WHITE, stroke=BRASS, stroke_width=2) + line(f"M{x} {y + 11}v4l3 1", INK, 1)
                      for x in range(-40, 41, 20) for y in (9, 48))
    return rect(-56, 0, 112, 88, WOOD, 5, 1.5) + rect(-51, 5, 102, 78, shade(WINE), 3) + watches


def banner():
    cloth = "M-36 0H36V140L0 116-36 140Z"
    return path(cloth, WINE) + line(cloth, GOLD, 3) + place(golden_gull(ink=3), 0, 66, 0.24) + text(0, 102, "100", 32, GOLD) + line("M-44 0H44", BRASS, 6)


def folding_chair():
    pen = Pen().shadow(0.42, 0.42)
    for y in (-0.2, 0.2):
        pen.rod((0.22, y, 0), (-0.26, y, 0.9), OAK, 4).rod((-0.22, y, 0), (0.2, y, 0.42), OAK, 4)
    return pen.box(-0.23, 0, 0.68, 0.03, 0.44, 0.2, RED).box(0, 0, 0.4, 0.42, 0.44, 0.04, RED)


def umbrella_stand():
    furled = lambda colour: tube("M0-70V-108q0-12 12-10", WOOD, 4, 1.4) + cut("M0 0L-11-76 0-70 11-78Z", colour, 1.5, 4)
    pen = Pen().add(ellipse(6, 6, 58, 24, RAIN, opacity=0.45), (-56, 32), (66, 32)).cylinder(0, 0, 0, 0.21, 0.55, MUG_BLUE, INK)
    brollies = "".join(place(furled(colour), x, 4, turn=turn) for colour, x, turn in ((IRON, -12, -14), (WINE, 0, 2), (LEAF, 12, 16)))
    return pen.upright(0, 0, 0.5, place(brollies, scale=0.8), 100, 104).upright(0, 0, 0.25, place(gear(15, PAPER, 0), -4, 8), 0, 0)


def cake_table():
    pen = props.table(2, 1).box(0, 0, 0.4, 2.04, 1.04, 0.36, PAPER).facing_left(-1.02, 0.52, 0.74, bunting(204, 102, 10))
    for z, radius, colour in ((0.76, 0.36, "#f6b9c8"), (0.96, 0.26, WHITE), (1.14, 0.16, "#f6b9c8")):
        pen.cylinder(0.1, 0, z, radius, 0.19, colour)
    pen.upright(0.1, 0, 1.33, place(golden_gull(), scale=0.2), 60, 52).put(props.bottle(), -0.8, -0.2, 0.76).put(props.bottle(WINE), -0.6, -0.25, 0.76)
    for x, y in ((-0.75, 0.25), (-0.5, 0.3), (0.8, -0.2), (0.78, 0.25)):
        pen.put(props.cup(), x, y, 0.76)
    return pen


def balloons():
    spots = ((-26, -170, RED), (24, -182, GOLD), (0, -146, VERDIGRIS))
    return cutout(line("".join(f"M0-6L{x} {y}" for x, y, _ in spots), PAPER, 1.3) + "".join(cut(oval(x, y, 21, 26), c, 1.6, 6) for x, y, c in spots)
                  + place(gear(12, IRON, 0), 0, -6), 100, 212)


def longcase_clock():
    front = rect(12, 66, 26, 76, INK, 10) + line("M25 66V118", BRASS, 2) + circle(25, 122, 9, BRASS) + place(props.clock_face(19, 12, 5), 25, 10)
    return Pen().shadow(0.5, 0.4).box(0, 0, 0, 0.5, 0.4, 1.95, WOOD).facing_left(-0.25, 0.2, 1.95, front).box(0, 0, 1.95, 0.6, 0.48, 0.08, OAK)


def logbook():
    pages = path("M-42-6L-34-46Q-14-52 0-40Q16-52 36-44L44-4Q20-12 0 0Q-20-12-42-6Z", WHITE, 1.5) + line("M0-40V0", MANILA, 2)
    writing = line("M-30-36l22 2M-32-28l24 2M-33-20l24 2M8-33l20-3M8-25q14-8 14 2t18 14", SLATE, 2)
    return cutout(place(path("M-47-2L-38-44H40L49 0 0 6Z", TEAL, 1.5) + pages + writing, turn=-8), 104, 58).add("", (0, 14))


def roster():
    grid = line("M-22 22H22M-22 34H22M-22 46H22M-8 14V56M8 14V56", SLATE, 1.2) + line("M1 41q3-9 5 0t5-2 5 1", MUG_BLUE, 2.2)
    sheet = rect(-30, 0, 60, 66, OAK, 3) + rect(-25, 7, 50, 54, WHITE) + grid + rect(-9, -3, 18, 11, STEEL, 3, 1)
    return Pen().facing_left(0, 0, 0.66, sheet).add("", (-34, -110), (34, 18))


def whistle():
    return cutout(line("M14-22q16-16 4-20", RED, 2.5) + cut("M-22-24H6A12 12 0 1 1-5-14H-22Z", STEEL, 1.5, 3) + rect(-6, -24, 7, 4, INK) + circle(6, -12, 4, SLATE), 50, 44)


def hall():
    room = Room(masonry("#9c9488", 100, 75), masonry("#c2a98c", 62, 31))
    wet_square(room)
    room.on_right_wall(6.4, 2.15, oak_door()).on_left_wall(5.4, 2.2, arched_window(110, 150)).on_left_wall(2.7, 2.25, banner())
    room.on_left_wall(8.1, 1.85, watch_rack()).on_left_wall(6.8, 2.05, props.sconce())
    room.on_right_wall(8.55, 1.95, props.picture(56, 44, place(gear(9, shade(BRASS), 0), 0, -8) + place(ruled(34, 2, WOOD), 0, 7), BRASS, WOOD))
    room.on_floor(4.9, 4.8, circle(0, 0, 205, shade(VERDIGRIS)) + place(gear(200, BRASS, 0, teeth=40) + place(dial(12, 5, "#d9cfb8", TEAL), scale=1.65), turn=-45))
    room.rug(6.4, 0.55, 1.4, 0.8, OAK, WOOD).on_floor(6.5, 1.4, ellipse(0, 0, 60, 34, RAIN, opacity=0.45))
    shoe = ellipse(0, 0, 6, 11, "#34507f") + ellipse(0, -17, 5, 5, "#34507f")
    for step in range(8):
        room.on_floor(6.4 - step * 0.14 + step % 2 * 0.22, 1.3 + step * 0.36, place(shoe, turn=18, opacity=0.75))
    room.on_floor(3.9, 7.6, "".join(strewn(rect(0, 0, 7, 4, colour), 12, 420, 240, seed) for seed, colour in enumerate(FLAGS)))
    room.put(props.trunk(1.2, WOOD), 0.4, 5.5, flip=True).put(props.books(), 0.4, 5.7, 0.5).put(rope_coil(), 0.45, 5.2, 0.52, scale=0.7)
    room.put(props.barrel(), 8.55, 0.6, scale=0.8).put(props.crate(0.6), 0.5, 8.5).put(props.plant(VERDIGRIS, 0.6), 0.5, 8.5, 0.6, scale=0.7)
    room.dim(0.44, (4.9, 4.8, 0, 2.6), (8, 3.6, 0, 1.7), (0, 6.8, 1.5, 1.7), (7.3, 0, 1.4, 1.7), (3.6, 0.5, 1.2, 1.6), (4.2, 7.6, 0, 1.6), (7.5, 7.4, 0, 1.6))
    room.light(8.3, 4.0, 1.6, "#ffb066").light(4.9, 4.8, 3.4, "#ffb066").light(4.9, 4.8, 2.5).light(1, 6.6, 1.3, "#ffb066").on_floor(1.5, 5.4, path("M-70-50H60Q130 0 60 50H-70Z", RAIN, opacity=0.16))
    room.on_right_wall(0, 2.46, bunting(900, sag=16)).on_left_wall(9, 2.46, bunting(900, sag=16)).on_right_wall(5.25, 2.05, props.sconce())
    return room.put(weight_shaft(), 4.1, 0.75)


def draw():
    level = Level(3, 1, hall(), start=(5.2, 4.6))
    level.intro(("clockworker", "Scared"), ("detective", "Intrigued"), ("apprentice", "Shy"), ("sergeant", "Neutral"), ("detective", "Neutral"))
    level.walkway((3.2, 3.3), (5.2, 4.6), (6.5, 3.4), (5.6, 1.9), (7.1, 1.2))
    level.walkway((2.6, 6.4), (3.9, 5.6), (5.2, 4.6), (5.4, 6.1))
    level.walkway((3.2, 3.3), (4.6, 2.4), (5.6, 1.9))
    level.walkway((3.2, 3.3), (3.9, 5.6))

    level.prop("stair", spiral_stair(), (1.2, 1.2))
    level.prop("cake", cake_table(), (7.5, 7.6))
    level.prop("balloons", balloons(), (8.6, 6.9))
    level.prop("umbrellas", umbrella_stand(), (8.3, 5.5))
    level.prop("stool", props.stool(OAK, 0.42), (8.05, 3.05))
    level.prop("lantern", lantern(), (8.4, 4.1))
    level.prop("clock", longcase_clock(), (0.3, 3.9), flip=True)
    for n, at in enumerate(((3.5, 7.4), (3.5, 8.4), (4.6, 8.4), (5.7, 8.4), (4.6, 7.4))):
        level.prop(f"chair_{n + 1}", folding_chair(), at)

    blanket = cut("M-24-212Q-62-196-58-104Q-30-92-12-104L-6-176 4-102Q34-88 56-102Q60-196 22-214Q0-186-24-212Z", RED, 4, 8,
                  line("M-70-180H70M-70-150H70M-70-120H70M-38-220V-90M32-220V-90", GOLD, 4, opacity=0.6))
    level.character("clockworker", (3.3, 1.8), (3.2, 3.3), talk("Neutral", clues(1)), figure=figure(CAST["clockworker"], "worried", "gasp"))
    level.character("police", (1.7, 3.6), (3.2, 3.3), talk("Shy", clues(2)), talk("Neutral", clues(5)), flip=True)
    level.character("apprentice", (4.6, 7.4), (5.4, 6.1), talk("Shy", clues(3)), flip=True, top=2.1, before="chair_5",
                    figure=figure(CAST["apprentice"], "sad", "folded", tilt=6, sitting=True) + blanket)
    level.character("sergeant", (1.5, 7.6), (2.6, 6.4), talk("Neutral", mission_stage(1)), flip=True, figure=figure(CAST["sergeant"], "singing", YAWN, tilt=6))
    level.character("watchguard", (8.05, 3.05), (6.5, 3.4), talk("Neutral", clues(7)), talk("Shy", mission_stage(2), after=["talk_sergeant_1"]),
                    top=2.2, before="stool", figure=figure(CAST["watchguard"], "sad", "shrug", sitting=True))

    level.item("roster", roster(), (7.7, 0.02, 1.15), (6.9, 1.3), ["Intrigued"], clues(4))
    level.item("logbook", logbook(), (4.4, 0.95, 0.2), (4.6, 2.4), ["Intrigued"], clues(6))
    level.remark("door", (6.3, 0, 1.2), (5.6, 1.7), "Intrigued", size=[1.55, 3.5], offset=[0.03, -0.68])

    level.sticker(whistle(), (8.42, 5.4, 0.42), covers=["umbrellas"], before="umbrellas")
    level.cat((0.5, 1.35, 0), behind="stair")
    level.paw_print((8.4, 1.3))
    level.save(card=(3.4, 2.2, 1))
