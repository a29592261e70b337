"""Down Among the Wires: the cellar, with Emil's bench."""

import random

from kit import props
from kit.cast import CAST, COIL, SPANNER
from kit.club import *
from kit.figure import figure
from kit.iso import Pen
from kit.level import *
from kit.room import HEIGHT, WIDTH, Room, masonry
from kit.svg import *

COPPER, IRON, FIRE = "#c9764a", "#454563", "#ff9440"


def underground():
    chance, drawing = random.Random(2), rect(0, 0, WIDTH, HEIGHT, "#33263f")
    for n, colour in enumerate(("#2e2239", "#292034", "#241c30", "#1e192b")):
        drawing += path(f"M-100 {210 + n * 270}q200 {60 - n * 30} 420 0" + "t420 0" * 5 + f"V{HEIGHT}H-100Z", colour)
    drawing += "".join(ellipse(chance.randrange(WIDTH), chance.randrange(HEIGHT), r * 1.5, r, "#43344f", opacity=0.6) for r in [5, 8, 12, 18] * 26)
    drawing += line("M0 330H260Q300 330 300 370V560M2400 250H2060Q2020 250 2020 290V560", "#3d3c5c", 40) + line("M120 302v56M272 450h56M2240 222v56M1992 380h56", "#4d4c70", 14)
    drawing += line("M560 0Q540 90 590 150T570 270M562 96Q500 120 490 190M596 170q50 10 66 60M1750 0q30 70-10 130t10 90M1756 90q60 20 70 80", "#4d3a4c", 9)
    fossil = line("M0 0a10 10 0 0 1 20 0a20 20 0 0 1-40 0a32 32 0 0 1 64 0a44 44 0 0 1-70 36", "#5a4a66", 9)
    anchor = line("M0-70V60M-30-40H30M-56 20Q-44 62 0 62T56 20", "#4d4464", 13) + circle(0, -84, 14, "none", stroke="#4d4464", stroke_width=9)
    return drawing + place(fossil, 330, 1120) + place(anchor, 2170, 1150, turn=35)


def vaulted(w, h):
    arch = "M30 250V110A100 84 0 0 1 230 110V250"
    bays = "".join(place(path(arch + "Z", INK, opacity=0.26) + line(arch, "#b08a78", 17, stroke_dasharray="20 3", stroke_linecap="butt"), x + 110, 0) for x in range(0, w - 300, 270))
    return masonry("#96564a", 40, 17)(w, h) + bays + path(f"M0 {h}v-26q40-24 80 0" + "t80 0" * (w // 80) + "v26Z", "#2f5a4f", opacity=0.35)


def stairs():
    pen = Pen()
    for step in range(10):
        top = 2.3 - step * 0.23
        pen.box(0.55, 0.17 + step * 0.33, 0, 1.1, 0.33, top - 0.05, shade(WOOD, 0.15)).box(0.56, 0.18 + step * 0.33, top - 0.05, 1.14, 0.36, 0.05, OAK, tint(OAK, 0.45 - step * 0.045))
        pen.facing_left(0.45, 0.335 + step * 0.33, top - 0.09, rect(0, 0, 20, 8, PAPER) + line("M4 4h12", SLATE, 1.3))
    for step in range(1, 10, 2):
        pen.rod((1.05, 0.17 + step * 0.33, 2.3 - step * 0.23), (1.05, 0.17 + step * 0.33, 2.95 - step * 0.23), WOOD, 4)
    return pen.rod((1.05, 0.45, 2.75), (1.05, 3.2, 0.84), OAK, 7)


def boiler():
    gauge = lambda x, y: circle(x, y, 14, PAPER, stroke=BRASS, stroke_width=4) + line(f"M{x} {y}l7-7", RED, 2.5)
    hatch = (glow(0, -26, 84, 70, FIRE, 0.14) + path("M-30 2V-34Q0-64 30-34V2Q0 10-30 2Z", FIRE, 4) + path("M-22 2Q-24-20-12-30-8-16 0-38 10-20 14-28 26-14 22 2Z", "#ffe58a")
             + line("M-15-42V4M0-48V6M15-42V4", INK, 3.5))
    pen = Pen().cylinder(0, 0, 0, 0.6, 0.12, SLATE).cylinder(0, 0, 0.12, 0.54, 0.62, IRON).cylinder(0, 0, 0.74, 0.56, 0.06, BRASS).cylinder(0, 0, 0.8, 0.54, 0.7, COPPER)
    pen.cylinder(0, 0, 1.5, 0.54, 0.2, COPPER, top_radius=0.26).rod((0, 0, 1.7), (0, 0, 1.9), COPPER, 22).rod((0, 0, 1.9), (-0.35, 0, 2.02), COPPER, 18)
    return pen.upright(0.38, 0.38, 0.14, hatch + gauge(-20, -130) + gauge(18, -122) + "".join(circle(x, -94 - x * x / 180, 2.4, INK) for x in range(-60, 61, 20)), 0, 0)


def wine_rack():
    chance = random.Random(6)
    ends = "".join(circle(x, y, 7.5, chance.choice((shade(LEAF), WINE, TEAL))) + circle(x - 2, y + 1, 3.2, chance.choice((BRASS, RED, PAPER)))
                   for x in range(15, 160, 20) for y in range(16, 170, 21) if chance.random() < 0.8)
    grid = line("".join(f"M{x} 5V175" for x in range(5, 170, 20)) + "".join(f"M5 {y}H165" for y in range(5, 180, 21)), OAK, 2.5)
    return Pen().shadow(1.7, 0.4).box(0, 0, 0, 1.7, 0.4, 1.8, WOOD).facing_left(-0.85, 0.2, 1.8, rect(5, 5, 160, 170, INK) + ends + grid)


def tool_board():
    pliers = line("M-5 0L7 34M5 0L-7 34", STEEL, 4) + line("M3 20L8 38M-3 20L-8 38", RED, 5)
    hammer = line("M0 4V44", OAK, 5) + rect(-12, 0, 24, 10, SLATE, 2)
    labels = "".join(rect(x - 9, 70, 18, 7, WHITE) for x in (-88, -52, -18, 22, 76))
    return (rect(-115, 0, 230, 86, "#5f8a82", 4, 1.5) + place(pliers, -88, 20) + place(hammer, -52, 16) + place(SPANNER, -16, 50, 0.55, 10)
            + path("M10 14H30L36 62H18Z", STEEL, 1) + place(COIL, 76, 14, 0.7) + labels)


def workbench():
    scope = Pen(1.5).box(0, 0, 0, 0.5, 0.36, 0.4, SLATE).facing_left(-0.25, 0.18, 0.4, circle(19, 20, 15, "#163a30") + neon("M7 20q4-16 8 0t8 0t8 0", "#7dffa8") + circle(42, 12, 3.5, PAPER) + circle(42, 26, 3.5, RED))
    valve = cutout(rect(-6, -26, 12, 22, "#ffd9a0", 6, 1.2) + line("M0-8V-19", FIRE, 3) + rect(-6, -6, 12, 6, INK), 16, 28)
    iron = cutout(tube("M-26-2L-4-10", RED, 8, 1.4) + tube("M-4-10L24-20", STEEL, 3, 1.2) + circle(25, -20, 4, FIRE) + line("M27-28q8-8 0-16t2-16", PAPER, 3, opacity=0.5), 60, 60)
    pen = Pen().put(props.crate(0.42), 0.7, 0).put(props.table(2.5, 0.8), 0, 0).put(scope, 0.95, -0.12, 0.75).put(iron, 0.1, 0.15, 0.75)
    for x in (0.3, 0.42, 0.54):
        pen.put(valve, x, -0.2, 0.75)
    return pen.facing_up(-0.35, 0.1, 0.75, line("M-14 0q10-20 20 0t18 4", RED, 5)).facing_left(-0.3, 0.4, 0.75, line("M0 0q10 14 0 24t4 16", RED, 5))


def fuse_box():
    return (line("M-8 0V-60M8 0V-60M0 62V190", IRON, 4) + rect(-26, 0, 52, 64, STEEL, 4, 1.5) + "".join(rect(x, 8, 9, 18, PAPER, 2, 1) for x in (-19, -4, 11))
            + path("M-15 58L0 32 15 58Z", "#ffd84d", 1) + place(bolt(INK), 0, 49, 0.2))


def locker():
    doors = "".join(rect(x, 5, 41, 176, tint(TEAL, 0.12), 2, 1.2) + line("".join(f"M{x + 9} {y}h23" for y in (18, 25, 32, 156, 163)), INK, 2) for x in (4, 50))
    return Pen().shadow(0.95, 0.5).box(0, 0, 0, 0.95, 0.5, 1.88, TEAL).facing_left(-0.475, 0.25, 1.88, doors + line("M42 62v-6q5-9 10 0v6", STEEL, 2.5) + rect(39, 62, 16, 13, BRASS, 2, 1))


def pickle_shelves():
    jar = lambda c: rect(0, -26, 19, 26, tint(c, 0.3), 5) + ellipse(7, -11, 3, 8, c) + ellipse(13, -13, 3, 8, shade(c)) + rect(2, -31, 15, 6, BRASS, 2)
    jars = "".join(rect(5, y - 38, 140, 38, shade(WOOD, 0.6)) + "".join(place(jar((LEAF, AMBER, LEAF, RED)[(x + y // 44) % 4]), 9 + x * 23, y) for x in range(6) if (x, y) != (3, 88))
                   for y in (44, 88, 132))
    return Pen().shadow(1.5, 0.4).box(0, 0, 0, 1.5, 0.4, 1.45, WOOD).facing_left(-0.75, 0.2, 1.45, jars)


def ice_chest():
    pen = Pen().shadow(1.1, 0.65).box(0, 0, 0, 1.1, 0.65, 0.55, "#dfe8e6").facing_up(0, 0, 0.55, rect(-49, -27, 98, 54, "#4d8fb0"))
    flake = "".join(place(line("M0-13V13", "#4d8fb0", 3), turn=a) for a in (0, 60, 120))
    for x, y in ((-0.3, -0.08), (0, -0.1), (-0.18, 0.13), (0.28, 0.04)):
        pen.box(x, y, 0.52, 0.22, 0.2, 0.15, "#b5ecf7", WHITE)
    return pen.facing_left(0, 0.325, 0.28, flake)


def casks():
    end = (circle(0, 0, 40, OAK, stroke=IRON, stroke_width=5) + line("M-18-33V33M0-37V37M18-33V33", shade(OAK), 1.5) + rect(-4, 12, 8, 15, BRASS, 2, 1))
    pen = Pen().shadow(1.8, 0.9).add("", (-150, -230), (150, 80))
    for x, z in ((-0.44, 0.42), (0.44, 0.42)):
        for step in range(24):
            pen.facing_left(x, step / 26 - 0.45, z, circle(0, 0, 46 - (step - 12) ** 2 / 26, IRON if step in (3, 4, 18, 19) else shade(OAK, 0.15)))
        pen.facing_left(x, 0.45, z, end)
    return pen


def candle_crate():
    candle = lambda h: cutout(glow(0, -h - 8, 40, 40) + rect(-5, -h, 10, h, PAPER, 2, 1.2) + path(f"M0 {-h - 18}q9 12 0 16q-9-4 0-16Z", FIRE), 84, h + 50)
    pen = Pen().put(sacks(), -0.65, 0.25).put(props.crate(0.7), 0, 0)
    return pen.put(candle(36), -0.1, -0.12, 0.7).put(candle(22), 0.15, -0.05, 0.7).put(candle(16), -0.05, 0.16, 0.7).put(props.crate(0.42, WOOD), 0.65, -0.1)


def sacks():
    sack = cut("M-30 0Q-46-44-12-68L-20-84H18L10-68Q46-44 32 0Q0 10-30 0Z", "#bfa274", 2, 9) + line("M-13-68H11", WOOD, 4)
    return cutout(place(sack, -26, -8, turn=-8) + sack, 140, 96)


def cellar():
    room = Room(masonry("#8a8790", 84, 58), vaulted, 10, 7.5, underground())
    web = line("M0 0L52 0M0 0L44 30M0 0L22 48M0 0V54M40 0Q30 10 34 23 20 24 17 37 8 34 0 42M20 0Q15 6 17 12 10 12 9 19 4 17 0 21", PAPER, 1, opacity=0.6)
    room.on_right_wall(9.98, 2.48, place(web, flip=True)).on_left_wall(7.48, 2.48, web).on_right_wall(4.9, 1.85, tool_board()).on_right_wall(6.5, 1.9, fuse_box())
    room.on_right_wall(1.2, 2.32, tube("M0 0H720q20 0 20 20V90", IRON, 8, 1.5) + "".join(rect(x, -8, 8, 16, STEEL, 2) for x in range(60, 720, 130)))
    puddle = path("M-50 0Q-60-36-10-34 20-56 50-26 84-10 50 20 30 44-10 28-44 34-50 0Z", "#8fc6dd", opacity=0.45)
    room.on_floor(8.9, 2.6, puddle).on_floor(5.2, 1.5, strewn(line("M0 0q8-10 14 0t12 0", RED, 4), 5, 170, 60, 2) + line("M130-80Q190 20 110 60T160 150", INK, 4))
    room.on_floor(7.7, 2.7, circle(0, 0, 30, IRON, 2) + line("M-18-14H18M-24 0H24M-18 14H18", INK, 5))
    room.on_floor(0.9, 6.9, strewn(path("M-8-5L3-9 10 2 0 9-9 4Z", INK), 34, 110, 90))
    room.put(stairs(), 0, 0).put(wine_rack(), 2.45, 0.22).put(workbench(), 4.9, 0.42).put(locker(), 7.4, 0.27).put(pickle_shelves(), 8.9, 0.22)
    room.put(props.bottle(), 8.5, 0.2, 1.45).put(props.bucket(RED), 9.1, 0.2, 1.45).put(props.bucket(), 0.4, 7.1).rod((0.4, 7.1, 0.25), (0.1, 7.2, 1.4), OAK, 4)
    room.dim(0.56, (4.9, 0.3, 1.3, 1.9), (5, 1.6, 0, 2), (1.6, 6, 0, 1.9), (0.4, 5.6, 1, 1.3), (0.5, 1, 1.7, 1.2), (4.8, 3.9, 0, 2.1), (8.2, 0.3, 1.1, 1.3), (7.8, 5.4, 0, 1.9))
    room.light(1.7, 6.2, 1.5, FIRE).light(5, 1.6, 1.6, "#ffb066").light(4.6, 3.9, 1.4, "#ffb066")
    room.rod((0.6, 3.75, 0), (0.6, 3.75, 0.45), COPPER, 18).rod((0.6, 3.75, 0.45), (0.6, 5.4, 0.45), COPPER, 18)
    room.rod((0.3, 7.4, 2.02), (0.3, 3.9, 2.02), COPPER, 18).rod((0.3, 3.9, 2.02), (0.05, 3.9, 2.02), COPPER, 18).put(boiler(), 0.65, 5.7)
    room.upright(0.3, 6.8, 2.02, circle(0, 0, 17, "none", stroke=RED, stroke_width=5) + line("M-16 0H16M0-16V16", RED, 3), 0, 0)
    bulb = line("M0-80V-16", INK, 3) + glow(0, 0, 110, 100, strength=0.1) + rect(-5, -22, 10, 12, BRASS) + circle(0, 0, 13, "#fff6cf", stroke=AMBER, stroke_width=2)
    mouse = cut("M-14 0Q-12-20 8-14L22-2Z", STEEL, 1.3, 3) + circle(9, -17, 5, "#f2b9a0", 1.2) + circle(14, -7, 1.3, INK) + line("M-14-2q-16 2-18-12", "#f2b9a0", 2)
    return room.rod((5.2, 0, 2.45), (5.2, 0.5, 2.45), IRON, 4).upright(5.2, 0.5, 1.86, bulb, 0, 0).upright(2.3, 0.25, 1.8, mouse, 0, 0)


def draw():
    level = Level(1, 3, cellar(), start=(6.2, 3.4))
    level.intro(("detective", "Intrigued"), ("technician", "Scared"), ("manager", "Neutral"), ("detective", "Neutral"))
    level.walkway((2.6, 3.1), (4.0, 1.7), (6.4, 1.5), (6.2, 3.4), (6.0, 5.2), (4.5, 5.3), (2.5, 4.6), (2.6, 3.1))
    level.walkway((2.5, 4.6), (2.3, 6.3))
    level.walkway((6.2, 3.4), (7.4, 4.2))

    level.prop("candles", candle_crate(), (4.4, 3.8))
    level.prop("ice_chest", ice_chest(), (9.25, 1.9))
    level.prop("casks", casks(), (5.1, 6.9))
    level.prop("barrel_1", props.barrel(), (6.55, 6.95))
    level.prop("barrel_2", props.barrel(WOOD), (7.4, 6.85))
    level.prop("seat", props.crate(0.42), (8.3, 6.2))
    level.prop("crates", Pen().put(props.crate(), 0, -0.7).put(sacks(), 0.1, 0), (9.55, 6.1))
    level.prop("cable", Pen().cylinder(0, 0, 0, 0.34, 0.05, OAK).cylinder(0, 0, 0.05, 0.25, 0.3, RED).cylinder(0, 0, 0.35, 0.34, 0.05, OAK).cylinder(0, 0, 0.4, 0.05, 0, INK, INK), (9.3, 7.0))

    level.character("drummer", (8.3, 6.2), (6.1, 5.3), talk("Neutral", clues(1)), talk("Shy", reveals_mission()), talk("Happy", mission_stage(2)),
                    figure=figure(CAST["drummer"], "thinking", "work", tube("M6 14L-40-40", MANILA, 4, 2.5), sitting=True), top=2.45, before="seat")
    level.character("musician", (3.6, 5.7), (4.7, 5.0), talk("Neutral", clues(2)), flip=True, figure=figure(CAST["musician"], "suspicious", "folded"))
    level.character("manager", (8.9, 4.0), (7.5, 4.2), talk("Surprised", clues(3)), figure=figure(CAST["manager"], "smug", "shrug"), top=2.45)
    level.character("technician", (2.7, 1.5), (4.0, 1.5), talk("Shy", unlocks("look_torch")), flip=True, figure=figure(CAST["technician"], "worried", "gasp"))

    slate = line("M-22 0L-14-70M22 0L14-70", OAK, 5) + rect(-29, -78, 58, 56, "#2c3a3f", 3, stroke=OAK, stroke_width=5) + place(ruled(36, 4, WHITE), 0, -62)
    level.item("slate", cutout(slate, 68, 84), (1.65, 2.9), (2.7, 2.8), ["Intrigued", "Neutral"], clues(4))
    torch = place(cut("M-30-8H10L26-15V15L10 8H-30Z", RED, 1.5, 3, rect(-20, -8, 16, 16, WHITE)) + ellipse(26, 0, 5, 15, GLOW, 1.5), 0, -16, turn=-16)
    level.item("torch", cutout(torch, 72, 42), (4.15, 0.5, 0.75), (3.9, 1.6), ["Happy"], locked=True)
    key = place(tube("M-10 0H28M18 0V10M27 0V12", BRASS, 5, 1.4) + circle(-20, 0, 12, BRASS, 1.5) + circle(-20, 0, 5, INK), 0, -16, turn=-18)
    level.item("key", cutout(key, 70, 36), (1.55, 7.0), (2.3, 6.3), ["Happy"], after=["look_torch"])
    book = line("M0-52V-66", PAPER, 2.5) + cut("M-21-54H21V0H-21Z", WINE, 1.5, 5) + rect(-11, -42, 24, 16, PAPER) + line("M-16-54V0", BRASS, 3)
    level.item("book", cutout(book, 48, 68), (7.42, 0.55, 0.62), (6.7, 1.4), ["Intrigued", "Intrigued"], clues(5, 6), after=["look_key"])
    level.remark("iron", (5.05, 0.5, 0.98), (6.5, 1.2), "Intrigued", size=[1.0, 1.35], offset=[-0.05, -0.11])

    level.sticker(cutout(tube("M-14 0L12-58", PAPER, 6, 1.2) + ellipse(13, -61, 5, 7, PAPER, 1.2) + line("M-12-4L-8-14", RED, 6), 40, 70), (7.08, 7.0, 0.3), mission_visible=False, covers=["casks", "barrel_1", "barrel_2"], before="barrel_2")
    level.cat((0.6, 4.2, 0.49), asleep=True, flip=True)
    level.paw_print((0.55, 1.85, 1.15))
    level.save(card=(4, 1.6, 0.9))
