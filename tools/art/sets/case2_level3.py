"""Borrowed Things: the prop store, where everything has a tag and nothing is what it seems."""

import random
from dataclasses import replace

from kit import props
from kit.cast import CAST, FLASH, NOTEBOOK
from kit.figure import cat, figure
from kit.iso import Pen
from kit.level import *
from kit.room import Room, masonry, planks
from kit.studio import *

MOSS, MARBLE, RUBBER, LAPIS = "#6f8a6a", "#e8e2d8", "#a55fb5", "#2f5fa8"


def label(x, y, turn=20):
    return place(line("M0 0v8", PAPER, 1.2) + path("M0 7l6 5v14H-6V12Z", MANILA, 1), x, y, turn=turn)


# For the shelves: each stands on (0, 0), at most 44 wide and 48 high.
ODDITIES = (
    path("M-17 0L-21-30-9-17 0-34 9-17 21-30 17 0Z", BRASS, 1.2) + circle(0, -9, 4, RED),
    path("M-9 0V-9Q-18-13-17-24-14-38 0-38T17-24Q18-13 9-9V0Z", PAPER, 1.2) + circle(-7, -21, 4.5, INK) + circle(7, -21, 4.5, INK) + line("M-3 0v-6M3 0v-6", INK, 1.2),
    cut("M-8 0Q-26-24-7-36L-11-46H11L7-36Q26-24 8 0Z", STUCCO, 1.2, 4, line("M-20-22H20", INK, 5, stroke_dasharray="2 8")),
    path("M-22-11H22L14 0H-14Z", WOOD, 1.2) + path("M-2-14V-48Q-22-26-18-14ZM2-14V-42Q18-28 18-14Z", WHITE, 1.2),
    rect(-13, -34, 26, 32, IRON, 2, 1.2) + rect(-13, -13, 26, 6, RED) + rect(-21, -5, 42, 5, IRON, 2, 1.2),
    circle(0, -22, 20, BRASS, 1.2) + circle(-2, -23, 11, CANAL, 1.2) + line("M-13-23H9M-2-34v22", BRASS, 2) + rect(-18, -6, 36, 6, AMBER, 2, 1.2),
    path("M-14-14Q-28-26-20-46-18-28-8-24ZM14-14Q28-26 20-46 18-28 8-24Z", PAPER, 1.2) + path("M-17 0C-17-38 17-38 17 0Z", STEEL, 1.2) + rect(-18, -7, 36, 7, OAK, 1, 1.2),
    line("M0 0V-32M-9 0H9M-15-32q0 16 15 16t15-16", BRASS, 3.5) + line("M-15-34v-10M0-34v-12M15-34v-10", WHITE, 4),
    place(moon(ink=7), 0, -23, 0.22),
    rect(-18, -28, 36, 28, RED, 3, 1.2) + line("M-18-24L-9-4 0-24 9-4 18-24", PAPER, 1.6) + line("M-18-27H18M-18-1H18", BRASS, 4),
    path("M-17-42Q0-34 17-42C22-14 8 0 0 0S-22-14-17-42Z", WHITE, 1.2) + line("M-11-26q4-5 8 0M3-26q4-5 8 0", INK, 2) + path("M-8-16H8Q0 0-8-16Z", INK),
    path("M-22-16Q-4-38 12-20L22-30V-4L12-13Q-4 4-22-16Z", CANAL, 1.2) + circle(-13, -18, 2, INK) + line("M-2-5V0", WOOD, 5),
    rect(-15, -30, 30, 30, STEEL, 4, 1.2) + circle(-6, -19, 4, RED, 1) + circle(6, -19, 4, RED, 1) + line("M-7-8H7M0-30v-10", INK, 2) + circle(0, -42, 3, AMBER, 1),
)


def racking(bays, seed):
    """Half a metre to a bay."""
    chance, w, things, front = random.Random(seed), bays * 50 + 12, [], ""
    for y in (58, 116, 174):
        front += rect(6, y - 52, w - 12, 52, shade(WOOD, 0.62))
        for bay in range(bays):
            things = things or chance.sample(ODDITIES, len(ODDITIES))
            front += place(things.pop(), 31 + bay * 50, y) + (label(44 + bay * 50, y - 8, -12) if chance.random() < 0.4 else "")
    front += "".join(rect(9 + bay * 50, 184, 44, 30, (MANILA, tint(OAK))[bay % 2], 2, 1) + rect(22 + bay * 50, 192, 18, 9, WHITE) for bay in range(bays))
    return Pen().shadow(w / 100, 0.44).box(0, 0, 0, w / 100, 0.44, 2.18, OAK).facing_left(-w / 200, 0.22, 2.18, front)


def throne():
    back = (cut("M-42 0V-92Q-42-116-18-118L0-142 18-118Q42-116 42-92V0Z", BRASS, 1.6, 0) + rect(-31, -104, 62, 104, VELVET, 18, 1.4)
            + circle(0, -120, 6, CANAL, 1.2) + circle(-42, -108, 8, BRASS, 1.4) + circle(42, -108, 8, BRASS, 1.4))
    pen = Pen().shadow(0.9, 0.8).facing_left(0, -0.32, 0.4, back).add("", (90, -270)).box(0, 0, 0, 0.84, 0.66, 0.4, BRASS, VELVET)
    return pen.box(-0.42, 0, 0.3, 0.12, 0.66, 0.36, BRASS).box(0.42, 0, 0, 0.12, 0.66, 0.66, BRASS)


def enthroned():
    """Her gown has to end at the floor, and to fall over her knees."""
    lavinia = replace(CAST["actress"], legs=98)
    skirt = cut("M20-118L-62-112Q-92-108-92-78L-106 12Q-40 26 24 4Q-6-60 20-118Z", lavinia.main, 0, 0, line("M-60-84L-70 14M-30-78L-30 16", shade(lavinia.main), 3))
    return figure(lavinia, "smug", "sassy", sitting=True) + skirt + line("M-26-114L-62-112Q-92-108-92-78L-106 12Q-40 26 24 4", INK, 4)


def hobby_horse():
    body = cut("M-52-116L-36-140-30-124Q-6-112 0-84H44Q62-80 58-52L66-14H54L42-48H-14L-30-14H-42L-28-60-30-94-56-86-66-98Z", WHITE, 2, 6,
               rect(4, -88, 30, 28, RED, 8, 1.5) + circle(46, -66, 4, STEEL) + circle(-14, -66, 5, STEEL))
    return standing(tube("M58-76q20 6 16 36M-30-126Q-4-114 2-88", WOOD, 7, 1.5) + body + circle(-44, -110, 2.5, INK) + tube("M-70-24Q10 18 90-24", RED, 6, 2), 184, 144, 60)


def carpets():
    pen = Pen().shadow(1.5, 0.7)
    for y, z, colour in ((-0.16, 0.13, TEAL), (0.16, 0.13, VELVET), (0, 0.35, AMBER)):
        pen.rod((-0.65, y, z), (0.65, y, z), colour, 34).upright(0.65, y, z, circle(0, 0, 17, tint(colour), 1.5) + line("M0 0a3 3 0 0 1 6 0 7 7 0 0 1-14 0 10 10 0 0 1 20 0", shade(colour, 0.5), 2), 60, 30)
    return pen.add("", (-120, -110), (120, 60))


def column(h, ornament=""):
    flutes = line("".join(f"M{x} {8 - abs(x) / 3}v{-h * 136 + 26}" for x in (-17, -6, 6, 17)), shade(MARBLE, 0.3), 2)
    pen = Pen().shadow(0.5, 0.5).box(0, 0, 0, 0.5, 0.5, 0.1, MARBLE).cylinder(0, 0, 0.1, 0.18, h - 0.2, MARBLE).upright(0, 0, 0.12, flutes, 0, 0)
    return pen.box(0, 0, h - 0.1, 0.48, 0.48, 0.1, MARBLE).upright(0, 0, h, ornament, 70, 90 if ornament else 0)


def emperor():
    wreath = "".join(place(ellipse(0, 0, 6, 3, LEAF, 1), x, y, turn=-40) for x, y in ((-12, -70), (-3, -68), (6, -65), (14, -59)))
    return (cut("M-12 2V-8Q-32-14-28-30L-8-36H8L28-30Q32-14 12-8V2Z", MARBLE, 1.6, 6) + cut("M-15-62C-14-84 20-82 19-56Q14-32-12-36L-14-46-22-49Z", MARBLE, 1.6, 5)
            + line("M-10-57h6M-12-42h6M-16-28Q0-14 22-28", INK, 1.4) + wreath)


def sarcophagus():
    """Open, with its lid leaning beside it."""
    shape = "M-24 0L-40-130Q-40-152-28-160-30-200 0-200T28-160Q40-152 40-130L24 0Z"
    stripes = line("".join(f"M-44 {y}h88" for y in range(-194, -134, 11)), LAPIS, 5.5) + line("M-40-84H40M-40-20H40M-40-12H40", TEAL, 5)
    signs = line("M-8-70q8-8 16 0-8 8-16 0M-10-54l5-5 5 5 5-5 5 5M0-44v16M-7-38H7", RED, 2.4)
    face = ellipse(0, -166, 16, 20, tint(AMBER), 1.4) + line("M-12-170h8M4-170h8M-4-155h8M0-145v12", INK, 3) + tube("M-30-106L14-124M30-106L-14-124", AMBER, 9, 1.4)
    hollow = "".join(place(path(shape, shade(BRASS), 1.4), x, -x * 0.76) for x in (24, 16, 8)) + path(shape, BRASS, 1.6) + place(path(shape, "#33203f"), 0, -8, 0.88)
    lid = cut(shape, BRASS, 1.6, 5, stripes + signs) + face
    return Pen().shadow(0.8, 0.5).facing_left(0, 0.2, 0, hollow).facing_left(0.86, 0.3, 0, place(lid, turn=-4))


def roll_top_desk():
    slats = line("".join(f"M6 {y}h118" for y in range(8, 50, 7)), shade(OAK, 0.4), 1.4) + circle(65, 42, 5, BRASS, 1) + line("M65 41v3", INK, 2)
    return props.desk(1.3, OAK).box(0, -0.18, 0.75, 1.3, 0.44, 0.52, OAK).facing_left(-0.65, 0.04, 1.27, slats).put(props.table_lamp(LEAF), 0.4, -0.2, 1.27)


def octopus():
    arms = ("M-18-24C-70-20-60-80-92-70", "M18-24C70-14 66-84 92-78q12 6 4 16", "M-20-14C-60-6-44 40-80 44q-14-2-8-14", "M20-14C60-6 50 40 82 38",
            "M-20-30C-64-50-48-104-66-116", "M20-30C64-50 50-104 68-118", "M-10-10C-30 20-10 50-34 68", "M8-10C30 24 6 50 30 70q12 4 14-8")
    limbs = "".join(tube(d, RUBBER, 14, 2) + line(d, "#f4c3dc", 5, stroke_dasharray="0 12") for d in arms)
    head = cut("M-28-18C-62-70-30-112 4-112S62-66 28-18Q0-2-28-18Z", RUBBER, 2, 9, circle(18, -88, 7, "#c88ad0") + circle(2, -96, 4, "#c88ad0"))
    eyes = "".join(ellipse(x, -46, 11, 13, WHITE, 1.6) + circle(x + dx, -44, 5, INK) for x, dx in ((-15, 3), (11, -3))) + line("M-8-24q6 5 12 0", INK, 2)
    return props.crate(0.75).upright(0, 0, 0.72, limbs + head + eyes + label(-78, 46), 220, 130)


def saucer():
    dome = path("M-42-84C-42-140 42-140 42-84Z", "#bfe6ee", 2) + circle(0, -98, 15, LEAF, 1.6) + circle(-6, -100, 4, INK) + circle(6, -100, 4, INK) + line("M-28-102q6-14 18-17", WHITE, 3)
    lamps = "".join(circle(x, -58 - abs(x) ** 2 / 420, 6, (GLOW, ROSE)[x // 32 % 2], 1.4) for x in range(-80, 81, 32))
    return standing(tube("M-44-50L-66 0M44-50L66 0M0-50V14", SLATE, 5, 1.6) + ellipse(0, -54, 58, 20, SLATE, 2) + cut(oval(0, -74, 108, 30), STEEL, 2, 12)
                    + ellipse(0, -84, 46, 11, SLATE, 2) + dome + lamps + label(96, -64, -10), 220, 130, 84)


def cannon():
    """Its mouth is at (-62, -92)."""
    wheel = "".join(place(line("M0-34V34", OAK, 5), turn=45 * i) for i in range(4)) + tube(oval(0, 0, 36, 36), WOOD, 7, 2) + circle(0, 0, 8, BRASS, 2)
    barrel = cut("M-58-126L62-92Q96-62 58-36L-66-58Z", IRON, 2, 0, line("M-20-120q14 34-6 72M44-100q14 34-4 68", BRASS, 5) + line("M-40-108L54-82", SLATE, 6))
    balls = "".join(circle(x, y, 14, IRON, 2) + circle(x - 4, y - 5, 3, STEEL) for x, y in ((-84, 0), (-56, 6), (-70, -18)))
    return standing(path("M-10-50L40-60 116-8 104 6Z", WOOD, 2) + line("M70-88q6-20 22-16", HEMP, 3) + barrel + ellipse(-62, -92, 33, 39, SLATE, 2) + ellipse(-63, -92, 25, 31, INK)
                    + place(wheel, 16, -32) + balls, 240, 134, 84)


def swords():
    hilt = tube("M0 0V-50", STEEL, 6, 1.4) + tube("M-13-52H13M0-52V-70", BRASS, 4, 1.4) + circle(0, -74, 5, RED, 1.4)
    return props.barrel().upright(0, 0, 0.72, "".join(place(hilt, x, 0, 1, x) for x in (-22, 20, -2)), 120, 84)


def treasure():
    coins = "".join(ellipse(x, y, 8, 5, BRASS, 1.2) for x, y in ((-26, -4), (-10, -10), (8, -2), (24, 8), (-8, 2), (10, 10), (4, -14), (-44, 76), (-24, 88), (-60, 66)))
    return Pen().facing_left(-0.45, -0.27, 0.95, rect(0, 0, 90, 46, WOOD, 12, 1.5) + rect(8, 8, 74, 38, VELVET, 8)).add("", (-20, -170), (80, -120)).put(props.trunk(0.9, WOOD), 0, 0).upright(0, 0, 0.52, coins, 140, 20)


def globe():
    land = path("M-26-92q14-14 22 2t-8 18 2 20q-18-10-16-40ZM8-84q22-6 20 14T10-56 8-84Z", LEAF)
    return standing(tripod(34, 24, WOOD) + cut(oval(0, -76, 32, 32), CANAL, 2, 6, land) + tube("M14-112A38 38 0 0 1-14-40", BRASS, 3, 1.4), 84, 118, 28)


def caged_lamp():
    return glow(0, 26, 70, 60) + line("M0 0v12", INK, 3) + ellipse(0, 28, 11, 15, GLOW, 1.4) + line("M-11 28H11M0 13V43", INK, 1.2) + path("M-18 18Q0 0 18 18Z", TEAL, 1.2)


def issue_counter():
    book = rect(-34, -22, 68, 44, WINE, 3, 1) + rect(-31, -19, 31, 38, PAPER) + path("M0-19h9l-4 7 6 6-6 7 5 7-5 5 3 6H0Z", WHITE) + line("M-27-11h22M-27-3h22M-27 5h22M-27 13h14", SLATE, 1.4)
    pen = props.counter(2.1, TEAL).facing_up(0.1, 0.05, 1, book).cylinder(0.8, 0.1, 1, 0.08, 0.07, BRASS, top_radius=0.03)
    return pen.cylinder(-0.45, 0.16, 1, 0.08, 0.1, AMBER).rod((-0.45, 0.24, 1.02), (-0.45, 0.36, 1.0), CHALK, 4)


def parrot():
    return standing(ellipse(0, 0, 18, 7, WOOD, 1.5) + tube("M0 0V-24M-14-24H14", OAK, 4, 1.4) + path("M6-36L24-4 12-6 0-28Z", LAPIS, 1.5)
                    + cut("M-14-62C-16-86 12-86 12-62Q20-34 4-26-18-30-14-62Z", RED, 1.5, 4) + cut("M0-60Q20-56 16-28-4-36 0-60Z", BRASS, 1.5, 0, rect(-10, -44, 40, 20, LEAF))
                    + path("M-12-74Q-28-72-22-56L-12-62Z", PAPER, 1.5) + circle(-4, -70, 4.5, WHITE, 1) + circle(-5, -70, 2, INK), 56, 84)


def golden_albatross():
    return standing(rect(-15, -12, 30, 12, IRON, 2, 1.4) + line("M-3-12v-10M4-12v-10", BRASS, 3) + path("M-18-52L-32-46-17-44Z", AMBER, 1.2)
                    + cut("M-19-48C-18-64 0-62-2-44Q12-40 28-44 20-20 0-20T-19-48Z", BRASS, 1.5, 3, line("M-4-36q10 10 22-2", WOOD, 1.6)) + circle(-11, -52, 2, INK), 64, 62)


def store():
    room = Room(planks("#a8865c", 26), masonry(MOSS), 10, 8, studio_lot(bottom="#2f5566"))
    for x in (6.5, 7.9):
        room.on_right_wall(x, 2.46, caged_lamp())
    wheel = "".join(place(line("M0-36V36", OAK, 5), turn=45 * i) for i in range(4)) + tube(oval(0, 0, 25, 25), WOOD, 6, 1.2) + circle(0, 0, 6, BRASS, 1)
    shield = tube("M-36-30L36 36M36-30L-36 36", STEEL, 4, 1.2) + cut("M-24-24H24Q26 20 0 34-26 20-24-24Z", LAPIS, 1.4, 0, star(0, 0, 15))
    room.on_right_wall(8.5, 1.95, wheel).on_right_wall(9.45, 1.85, shield).on_left_wall(3.5, 2.46, caged_lamp()).on_left_wall(6.9, 2.46, caged_lamp())
    room.on_left_wall(5.2, 2.3, props.picture(150, 70, place(venice(420, 250), -75, -52, 0.36)) + label(60, 68))
    room.on_left_wall(2.2, 2.5, rope("M0 0V18", 3) + place(moon(ink=4), 4, 56, 0.4, flip=True))

    room.rug(2.0, 2.3, 2.6, 1.3, VELVET, BRASS).on_floor(0, 0, line("M130 610H720V250M130 640H750V250", CHALK, 5, opacity=0.45, stroke_dasharray="34 22"))
    room.light(5.3, 1.6, 1.8).light(1.6, 3.2, 1.6).light(1.5, 6.9, 1.5).light(8.2, 2.4, 1.8).light(5.4, 4.8, 2)
    room.put(racking(4, 1), 1.1, 0.24).put(racking(4, 6), 3.26, 0.24).put(sarcophagus(), 4.95, 0.3).put(roll_top_desk(), 8.2, 0.45)
    room.put(props.crate(0.6), 9.5, 0.45).put(props.crate(0.42, MANILA), 9.5, 0.45, 0.6)
    room.put(throne(), 0.6, 2.3, flip=True).put(column(1.9), 0.4, 3.9).put(column(1.15, emperor()), 0.45, 4.65).put(column(0.7, place(ODDITIES[2], scale=1.4)), 0.45, 5.4)
    room.put(props.ladder(), 0.45, 6.3, flip=True).put(standing(armour("open"), 150, 275, 44), 0.55, 7.35)
    room.on_floor(1.1, 7.5, "".join(ellipse(x, y, 6, 3.5, MANILA, 1) for x, y in ((0, 0), (16, 14), (22, -14), (-6, 22), (38, 4))))
    return room.dim(0.36, (5.3, 0.6, 1.2, 2.2), (2, 0.5, 1.2, 2), (0.5, 3.4, 1.2, 2), (0.6, 7, 1.2, 1.6), (8.2, 1, 1, 2), (5.4, 4.8, 0, 3.2))


def draw():
    level = Level(2, 3, store(), start=(4.6, 4.4))
    level.intro(("detective", "Neutral"), ("gaffer", "Neutral"), ("actress", "Shy"), ("detective", "Intrigued"))
    level.walkway((2.3, 2.6), (3.2, 3.9), (5.2, 4.7), (6.7, 4.0), (6.6, 2.6), (7.0, 1.7))
    level.walkway((3.2, 3.9), (3.0, 5.6), (2.1, 6.4))

    level.prop("octopus", octopus(), (4.5, 2.3))
    level.prop("counter", issue_counter(), (8.7, 4.2))
    level.prop("saucer", saucer(), (4.2, 7.2))
    level.prop("cannon", cannon(), (7.5, 6.1))
    level.prop("swords", swords(), (9.55, 2.0))
    level.prop("treasure", treasure(), (9.45, 5.6))
    level.prop("horse", hobby_horse(), (9.3, 7.5))
    level.prop("carpets", carpets(), (2.2, 7.6))
    level.prop("globe", globe(), (7.4, 7.6))

    level.character("actress", (0.75, 2.3), (2.3, 1.9), talk("Surprised", clues(8)), flip=True, top=2.4, figure=enthroned())
    level.character("director", (1.6, 4.5), (2.9, 3.9), talk("Intrigued", clues(6)), talk("Shy", reveals_mission()), talk("Victory", mission_stage(1)),
                    flip=True, figure=figure(CAST["director"], "thinking", "think"))
    level.character("paparazzi", (6.0, 7.3), (5.3, 5.4), talk("Happy", clues(4, 5)), talk("Happy", mission_stage(2), after=["talk_director_3"]),
                    figure=figure(CAST["paparazzi"], "happy", "work", FLASH))
    level.character("gaffer", (9.0, 3.3), (7.4, 3.1), talk("Intrigued", unlocks("look_key")), talk("Shy", clues(7), after=["look_carbon"]),
                    behind="counter", figure=figure(CAST["gaffer"], "suspicious", "sassy", NOTEBOOK))

    big_tag = line("M0-50q-4-12 6-16", PAPER, 2) + cut("M0-54L18-40V0H-18V-40Z", MANILA, 1.5, 4, circle(0, -43, 3, INK) + handwriting(WOOD, 3, -28))
    key = tube(oval(0, -44, 11, 11) + "M0-33V0H12M0-11H9", BRASS, 6, 1.4)
    level.item("tag", standing(place(big_tag, turn=-14), 60, 68), (0.75, 7.1, 0.45), (1.9, 6.5), ["Intrigued"], clues(1))
    level.item("parrot", parrot(), (7.85, 4.25, 1), (6.5, 4.2), ["Neutral"], clues(3), before="counter")
    level.item("key", standing(key, 40, 62), (4.95, 1.85, 0.75), (6.1, 2.1), ["Happy"], unlocks("look_carbon"), locked=True, covers=["octopus"], before="octopus")
    level.item("carbon", slip(handwriting(STEEL, 2, -22), "#3f4a9c"), (8.0, 0.7, 0.75), (7.0, 1.4), ["Intrigued"], clues(2), locked=True)

    level.sticker(golden_albatross(), (4.97, 0.5, 0.1), mission_visible=False, size=[1.5, 2.85], offset=[0.3, 0.94])
    peeping = clipped(oval(0, -31, 25, 31) + "M-30-70H30V-34H-30Z", place(cat(), 4, 34, 0.62)) + ellipse(-10, -3, 8, 6, PAPER, 2) + ellipse(8, -2, 8, 6, PAPER, 2)
    level.cat((7.2, 6.4, 0.45), "Surprised", pen=standing(peeping, 60, 64), before="cannon")
    level.paw_print((4.0, 0.24, 2.18))
    level.save(card=(2.9, 2.0, 1.15), zoom=0.52)
