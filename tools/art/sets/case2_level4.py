"""Developments: the studio's darkroom, under its red safelights."""

import random

from kit import props
from kit.cast import CAST, SPANNER
from kit.figure import cat, figure
from kit.iso import Pen
from kit.level import *
from kit.room import Room, checker, masonry
from kit.studio import *

SAFELIGHT, ENAMEL, BENCH, SEPIA = "#ff5a4a", "#f0cfc4", "#6e4560", "#c9a9a6"
WORKTOP = 0.85


def snapshot(who=None, w=30, h=38):
    """A print about its middle: someone with their head out of the picture, or else the moon."""
    subject = place(figure(CAST[who], pose="rest"), 0, h * 0.45, h / 300) if who else place(moon(ink=6), 0, 0, h / 300)
    frame = f"M{3 - w / 2} {3 - h / 2}h{w - 6}v{h - 6}h{6 - w}Z"
    return rect(-w / 2, -h / 2, w, h, WHITE, ink=1) + path(frame, SLATE) + clipped(frame, subject) + path(frame, SEPIA, opacity=0.35)


def washing_line(length, subjects):
    step = length / (len(subjects) + 1)
    sag = lambda x: 56 * x / length * (1 - x / length)
    return line(f"M0 0Q{length / 2} 28 {length} 0", PAPER, 1.6) + "".join(
        place(place(snapshot(who), 0, 21) + line("M0-4V5", AMBER, 4), step * n, sag(step * n), turn=n * 7 % 11 - 5) for n, who in enumerate(subjects, 1))


def film_strip(frames):
    """Hanging from (0, 0)."""
    return (rect(-8, 0, 16, frames * 14 + 2, "#4a2a30") + "".join(rect(-4.5, 3 + 14 * i, 9, 10, (AMBER, STUCCO, MANILA)[i % 3]) for i in range(frames))
            + line(f"M-6.300 2v{frames * 14}M6.300 2v{frames * 14}", PAPER, 1.2, stroke_dasharray="0.5 4"))


def safelight():
    return clipped("M-85-4H85V120H-85Z", glow(0, 14, 85, 84, SAFELIGHT, 0.2)) + path("M-20 0H20L15 26H-15Z", INK, 2) + rect(-13, 5, 26, 17, SAFELIGHT, 3) + ellipse(0, 13, 7, 5, "#ffd0b8")


def bench(w, d=0.75, columns=3):
    return props.cabinet(w, WORKTOP - 0.06, BENCH, columns, 2, d).box(0, 0, WORKTOP - 0.06, w + 0.06, d + 0.06, 0.06, "#b9807c")


def sink():
    pen = Pen().shadow(2.9, 0.8)
    for x in (-1.35, 0, 1.35):
        pen.box(x, 0.32, 0, 0.08, 0.08, 0.6, IRON)
    pen.put(jug(AMBER), -0.8, 0.25).put(jug(TEAL), -0.4, 0.25).put(props.bucket(), 0.7, 0.25)
    pen.box(0, 0, 0.58, 2.9, 0.8, 0.27, ENAMEL).facing_up(0, 0, WORKTOP, rect(-138, -33, 276, 66, shade(ENAMEL, 0.4), 6))
    for x, colour in ((-0.9, AMBER), (0, RED), (0.9, TEAL)):
        pen.facing_up(x, 0.02, WORKTOP, rect(-36, -25, 72, 50, colour, 5, 1.2) + rect(-30, -19, 60, 38, "#d9a0a8", 4) + line("M-20 6q6-5 12 0t12 0", WHITE, 1.5))
        pen.facing_right(x, -0.36, WORKTOP, tube("M0 0V-34q0-10-12-10t-12 12", STEEL, 4, 1.2))
    return pen


def jug(colour):
    return standing(tube("M6-42q16 0 10 16", colour, 3, 1.4) + cut("M-5-48H5V-38Q18-34 18-22V0Q0 7-18 0V-22Q-18-34-5-38Z", colour, 1.6, 5, rect(-12, -22, 20, 14, PAPER) + line("M-6-19l8 8M2-19l-8 8", RED, 2)), 44, 50)


def enlarger():
    head = (path("M-6-70L-40 0H30Z", GLOW, opacity=0.4) + tube("M34-12V-170M34-128H0", STEEL, 6, 1.6) + rect(-14, -80, 18, 12, STEEL, 2, 1.6)
            + path("M-30-116H20L14-108 18-102 10-95 13-89 6-80H-16L-23-89-20-95-28-102-24-108Z", IRON, 1.6) + cut("M-30-116V-146Q-5-186 20-146V-116Z", TEAL, 1.8, 7) + circle(34, -128, 8, RED, 1.6))
    return Pen().box(0, 0, 0, 0.6, 0.55, 0.04, PAPER).upright(0, 0, 0.04, head, 100, 176)


def guillotine():
    grid = line("".join(f"M{x} -20v40" for x in range(-20, 21, 10)) + "M-25-10h50M-25 0h50M-25 10h50", shade(LEAF, 0.4), 1)
    return Pen().box(0, 0, 0, 0.55, 0.45, 0.05, LEAF).facing_up(0, 0, 0.05, grid).rod((0.26, -0.2, 0.07), (0.26, 0.18, 0.34), STEEL, 6).rod((0.26, 0.18, 0.34), (0.26, 0.3, 0.42), RED, 6)


def light_table():
    pen = bench(1.9, 0.9).upright(-0.35, 0, WORKTOP, glow(0, -10, 110, 70, WHITE), 220, 80).box(-0.35, 0, WORKTOP, 1, 0.7, 0.1, STEEL)
    pen.facing_up(-0.35, 0, WORKTOP + 0.1, rect(-45, -30, 90, 60, WHITE, 3) + place(film_strip(4), -32, -28))
    return pen.cylinder(0.02, -0.15, WORKTOP + 0.1, 0.07, 0.1, IRON, "#bfe6ee", 0.05).put(guillotine(), 0.6, 0, WORKTOP)


def press_camera():
    return standing(tube("M26-8V-50", STEEL, 6, 1.4) + circle(26, -58, 16, STEEL, 1.5) + circle(25, -58, 9, WHITE, 1) + cut("M-28-38H20V0H-28Z", IRON, 1.5, 5, rect(-30, -38, 54, 8, STEEL))
                    + circle(-8, -16, 13, STEEL, 1.5) + circle(-9, -16, 7, INK) + circle(-11, -18, 2, WHITE), 88, 76)


def flashbulb():
    return standing(rect(-6, -12, 12, 12, BRASS, 2, 1.2) + cut("M-6-12C-26-34-10-46 0-46S26-34 6-12Z", "#a9d8f0", 1.4, 3, line("M-3-14l-3-14 6 4 5-6-2 16", WHITE, 1.5)), 34, 48)


def drying_rack():
    pen = Pen().shadow(1.3, 0.3).rod((-0.65, 0, 0), (-0.65, 0, 1.25), OAK, 5).rod((-0.65, 0, 1.25), (0.65, 0, 1.25), OAK, 5)
    pen.facing_left(0, 0, 1.24, "".join(place(film_strip(frames), -48 + 24 * i) for i, frames in enumerate((6, 4, 7, 5, 6))))
    return pen.rod((0.65, 0, 0), (0.65, 0, 1.25), OAK, 5)


def print_washer():
    prints = "".join(place(snapshot(who, 26, 32), x, y, turn=turn) for who, x, y, turn in (("director", -22, -14, 20), (None, 20, -16, -30), ("actress", 2, 22, 70)))
    pen = Pen().add(floor_shadow(92), (104, 36)).cylinder(0, 0, 0, 0.5, 0.42, STEEL, top_radius=0.58).cylinder(0, 0, 0.42, 0.52, 0, CANAL, CANAL)
    pen.facing_up(0, 0, 0.42, prints + line("M-42 10q6-5 12 0M26 22q6-5 12 0", WHITE, 1.6))
    return pen.upright(0.5, -0.2, 0, tube("M-18-62Q10-96 22-50T56-14", RED, 6, 1.5), 130, 100)


def darkroom():
    room = Room(checker("#9c5a66", "#5c3454", 56), masonry("#a8505a", 28, 28), 8.6, 8.4, studio_lot(bottom="#4a2545"))
    shelf = rect(-95, 0, 190, 6, WOOD) + "".join(place(jug(c).drawing, -76 + 30 * i, 0, 0.55 + i % 2 * 0.15) for i, c in enumerate((AMBER, LEAF, WOOD, TEAL, AMBER, SLATE)))
    timer = place(props.clock_face(30, 12, 20), 0, 0) + line("M0 30L-20 44", RED, 2.5)
    room.on_right_wall(1.1, 2.0, shelf).on_right_wall(2.2, 2.12, washing_line(330, ("gaffer", None, "director", "actress", "leading_man")))
    room.on_right_wall(6.35, 2.3, timer).on_right_wall(7.75, 2.05, props.door(IRON, BENCH) + circle(0, 56, 22, PAPER) + circle(0, 52, 9, BRASS) + rect(-4, 59, 8, 9, SLATE)
                                                     + line(oval(0, 56, 21, 21) + "M-15 41L15 71", RED, 4))
    room.on_right_wall(6.9, 1.45, line("M0 0V-105", INK, 2.5) + rect(-10, 0, 20, 28, PAPER, 3, 1.2) + line("M0 14v8", RED, 5))
    room.on_left_wall(4.4, 2.15, washing_line(400, ("producer", "director", None, "gaffer", "leading_man", "actress", None)))
    apron = line("M-9 20Q0-10 9 20", PAPER, 2) + cut("M-12 20H12Q14 44 26 48V112H-26V48Q-14 44-12 20Z", MANILA, 1.4, 5, rect(-12, 64, 24, 18, shade(MANILA), 2) + circle(12, 96, 6, WOOD))
    room.on_left_wall(5.0, 1.95, apron).on_left_wall(7.2, 2.3, rect(-100, 0, 200, 230, INK) + place(props.curtain(110, 230, IRON), 45) + place(props.curtain(50, 230, IRON), -80))
    room.on_left_wall(8.4, 2.42, tube("M0 0H840", STEEL, 4, 1)).on_right_wall(0, 2.42, tube("M0 0H560V150", STEEL, 4, 1))
    for x in (3.7, 7.75):
        room.on_right_wall(x, 2.46, safelight())
    for y in (2.2, 5.7):
        room.on_left_wall(y, 2.46, safelight())

    chance = random.Random(2)
    room.on_floor(4.0, 1.5, rect(-140, -40, 280, 80, IRON, 8) + line("".join(f"M{x} -32v64" for x in range(-126, 130, 14)), INK, 3))
    room.on_floor(5.3, 4.6, circle(0, 0, 24, STEEL, 1.5) + line("M-14-10H14M-18 0H18M-14 10H14", INK, 3))
    for x, y, who in ((4.2, 5.2, None), (3.8, 4.6, "producer"), (2.4, 7.6, "gaffer")):
        room.on_floor(x, y, place(snapshot(who), turn=chance.randrange(-60, 60)))
    room.light(2.6, 2.8, 1.8, SAFELIGHT).light(3.7, 1.6, 2, SAFELIGHT).light(1.4, 5.6, 1.9, SAFELIGHT).light(7.6, 1.3, 1.6, SAFELIGHT).light(4.9, 6.6, 1.9, WHITE)
    room.put(props.cabinet(0.6, 1.35, SLATE), 0.4, 0.35).put(film_cans(3), 0.4, 0.35, 1.35).put(props.cabinet(0.6, 1.35, SLATE), 1.05, 0.35).put(props.books(3), 1.05, 0.35, 1.35)
    room.put(sink(), 3.9, 0.45).put(bench(2.7, columns=4), 0.42, 2.9, flip=True).put(enlarger(), 0.45, 2.3, WORKTOP).put(jug(LEAF), 0.4, 3.2, WORKTOP).put(props.papers(3), 0.45, 3.8, WORKTOP)
    return room.dim(0.44, (3.7, 0.3, 1.4, 2.5), (0.3, 2.3, 1.5, 2.1), (0.3, 5.7, 1.5, 1.8), (7.6, 0.3, 1.5, 1.7), (4.8, 5.6, 0, 3))


def draw():
    level = Level(2, 4, darkroom(), start=(5.6, 3.9))
    level.intro(("paparazzi", "Victory"), ("detective", "Neutral"), ("paparazzi", "Shy"), ("producer", "Scared"), ("detective", "Intrigued"))
    level.walkway((3.6, 1.7), (4.2, 4.2), (3.3, 5.4), (3.0, 6.6))
    level.walkway((4.2, 4.2), (5.7, 3.4), (5.5, 1.9))
    level.walkway((5.7, 3.4), (6.4, 4.6))
    enlarged = level.new_evidence()

    level.prop("light_table", light_table(), (5.4, 7.3))
    level.prop("side_bench", bench(1.5, columns=2).put(props.papers(2), 0.1, 0.15, WORKTOP).upright(-0.35, 0, WORKTOP, place(helmet("open"), 0, -30, 1.25), 120, 110), (7.7, 5.4))
    level.prop("rack", drying_rack(), (7.8, 7.75))
    level.prop("cans", film_cans(5).put(film_cans(2), 0.1, 0.5), (8.1, 1.6))
    level.prop("supplies", props.crate(0.6, MANILA).put(jug(LEAF), -0.12, 0.1, 0.6).put(jug(AMBER), 0.16, -0.08, 0.6).put(props.bucket(TEAL), 0.65, 0.1), (3.2, 7.95))
    level.prop("washer", print_washer(), (2.9, 3.2))
    level.prop("stool", props.stool(TEAL, 0.44), (7.85, 3.0))

    level.mime("talk_director_2", "eye", "question", "sleep")
    level.character("paparazzi", (1.5, 1.7), (2.9, 1.8), talk("Neutral", clues(4)), talk("Intrigued", clues(10), after=[enlarged]),
                    figure=figure(CAST["paparazzi"], "happy", "sassy", place(snapshot(None, 50, 62), 0, -28)))
    level.character("gaffer", (1.3, 4.9), (2.9, 4.5), talk("Happy", clues(5)), talk("Neutral", mission_stage(2), after=["look_camera"]),
                    flip=True, figure=figure(CAST["gaffer"], "smug", "wave", SPANNER))
    level.character("actress", (1.3, 6.9), (2.6, 6.2), talk("Shy", clues(11), after=[enlarged]), flip=True, figure=figure(CAST["actress"], "suspicious", "think"))
    level.character("producer", (6.75, 0.95), (5.6, 1.8), talk("Neutral", clues(6)), flip=True, figure=figure(CAST["producer"], "worried", "hold"))
    level.character("director", (7.85, 3.0), (6.3, 3.3), talk("Intrigued", clues(7)), talk("Shy"), top=2.5, before="stool",
                    figure=figure(CAST["director"], "thinking", "think", sitting=True))

    tickets = rect(-32, -40, 64, 80, WHITE, ink=1.2) + rect(-27, -35, 54, 70, "#5d7f4c") + place(rect(-8, -30, 18, 34, GLOW, ink=1), turn=-16) + place(rect(-4, -30, 18, 34, ROSE, ink=1), turn=12)
    tickets += path("M-18-4H18V20L0 28-18 20Z", shade("#5d7f4c"), 1.4) + line("M0-46v10", AMBER, 5)
    level.item("tray", standing(place(snapshot("gaffer", 46, 56), 0, -28, turn=10), 60, 64), (3.9, 0.5, WORKTOP), (3.5, 1.6), ["Intrigued"], clues(1, 3))
    level.item("negatives", standing(place(film_strip(4), -22, -56, turn=-16) + place(film_strip(4), 16, -60, turn=14), 66, 64), (5.1, 7.35, WORKTOP + 0.1), (3.7, 6.7),
               ["Neutral"], clues(2, 8), before="light_table")
    level.item("camera", press_camera(), (8.15, 5.4, WORKTOP), (7.2, 4.2), ["Neutral"], mission_stage(1), before="side_bench")
    level.item("enlargement", standing(place(tickets, 0, -42, turn=-4), 76, 92), (5.4, 0.05, 1.42), (4.7, 1.7), ["Surprised"], clues(9), after=[enlarged])

    level.sticker(flashbulb(), (7.32, 5.43, WORKTOP + 0.04), before="side_bench")
    level.cat((0.02, 7.4, 0.03), pen=standing(clipped("M-50-100H10V10H-50Z", place(cat(), 16, 2, 0.62, -20)), 100, 96))
    level.paw_print((1.05, 0.35, 1.52))
    level.save(card=(1.4, 1.3, 1.0), zoom=0.6)
