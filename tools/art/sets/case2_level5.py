"""The Final Cut: the screening room, with the last take frozen on the screen."""

import random

from kit import props
from kit.cast import CAST
from kit.figure import figure
from kit.iso import Pen, project
from kit.level import *
from kit.room import Room, wallpaper
from kit.studio import *

MIDNIGHT, CARPET, SILVER, HIDE = "#34407e", "#35506b", "#dfe6ee", "#e8d3b0"
SEATING, ROWS = 3.5, (2.1, 3.2, 4.3, 5.4, 6.5)  # the x of the rows' middle, and the y of each
LENS = (3.5, 7.9, 1.3)


def carpet(w, h):
    return rect(0, 0, w, h, CARPET) + "".join(star(x + y // 70 % 2 * 35, y, 9, mix(CARPET, BRASS, 0.4)) for x in range(20, w, 70) for y in range(20, h, 70))


def screen():
    """340 wide, hanging from the middle of its top edge."""
    take = (place(venice(500, 250), -170, 0, 0.7) + rope("M63 0V12", 2) + place(moon(ink=4), 60, 44, 0.3) + place(figure(CAST["leading_man"], "singing", "cheer"), 64, 262, 0.42)
            + rect(-170, 0, 340, 175, SILVER, opacity=0.25) + path("M-160 180Q-166 130-146 112L-150 40-112 84Q-92 78-72 84L-34 40-38 112Q-18 130-24 180Z", INK, opacity=0.85)
            + line("M-150 140l-30-8M-150 152l-30 4M-34 140l44-10M-34 152l44 4", INK, 2.5))
    return glow(0, 90, 300, 170, SILVER, 0.07) + rect(-178, -8, 356, 191, INK, 6) + clipped("M-170 0H170V175H-170Z", take)


def seats(number, count=4, pitch=0.62):
    """A row seen from behind, with its number on the aisle."""
    pen, half = Pen().shadow(count * pitch, 0.55), count * pitch / 2
    back = cut("M-27 0V-46Q-27-62 0-62T27-46V0Z", VELVET, 1.6, 6, line("M-10-4V-54M10-4V-54", shade(VELVET), 1.6)) + rect(-6, -52, 12, 6, BRASS, 2)
    for i in range(count):
        x = (i + 0.5) * pitch - half
        pen.box(x - pitch / 2, 0, 0, 0.06, 0.5, 0.5, IRON, OAK).box(x, -0.02, 0.24, 0.54, 0.48, 0.12, VELVET)
        pen.facing_left(x, 0.17, 0.2, back).facing_left(x, 0.24, 0.2, back)
    plate = circle(25, 23, 15, GLOW, 1.2) + text(25, 31, str(number), 24, INK)
    return pen.box(half, 0, 0, 0.06, 0.5, 0.5, IRON, OAK).facing_right(half + 0.03, 0.25, 0.5, plate).add("", (-half * 104 - 30, -half * 52 - 110))


def projector():
    side = tube("M-16 0L-34-34M20 0L40-34", SLATE, 4, 1.2) + reel(-36, -38, 24) + reel(42, -38, 24)
    panel = circle(22, 20, 11, GLOW, 1.2) + line("M44 10h18M44 18h18M44 26h18", INK, 2.5)
    pen = props.cabinet(0.6, 0.95, IRON, 1, 3, 0.8).rod((0, -0.3, 1.15), (0, -0.56, 1.2), STEEL, 16).box(0, 0, 0.95, 0.42, 0.72, 0.4, TEAL)
    return pen.facing_right(0.21, 0.36, 1.35, panel).facing_right(-0.1, 0, 1.35, side).add("", (-90, -290), (70, -290))


def beam():
    """From the projector's lens to the screen, pivoted under the lens."""
    to = lambda x, z: project(x - LENS[0], -LENS[1], z)
    lens, chance = project(0, 0, LENS[2] - 0.1), random.Random(6)
    corners = [to(SEATING - 1.7, 0.5), to(SEATING - 1.7, 2.25), to(SEATING + 1.7, 2.25), to(SEATING + 1.7, 0.5)]
    light = path(outline([lens, *corners[1:]]), SILVER, opacity=0.1) + path(outline([lens, corners[0], corners[2]]), SILVER, opacity=0.08)
    motes = ""
    for _ in range(50):
        (x, y), along = to(SEATING + chance.uniform(-1.6, 1.6), chance.uniform(0.6, 2.2)), chance.uniform(0.1, 0.85)
        motes += circle(lens[0] + (x - lens[0]) * along, lens[1] + (y - lens[1]) * along, chance.choice((1.2, 2)), WHITE, opacity=0.5)
    return Pen().add(light + motes, lens, *corners)


def popcorn_cart():
    chance = random.Random(3)
    stripes = lambda w, h: "".join(rect(x, 0, 10, h, WHITE) for x in range(5, w - 5, 20))
    corn = lambda w: rect(3, 0, w - 6, 55, GLOW, opacity=0.55) + "".join(circle(chance.randrange(8, w - 8), chance.randrange(26, 51), 5, WHITE, stroke=AMBER, stroke_width=1) for _ in range(w // 2))
    wheel = "".join(place(line("M0-24V24", BRASS, 2), turn=45 * i) for i in range(4)) + tube(oval(0, 0, 24, 24), IRON, 4, 1)
    pen = Pen().shadow(0.9, 0.6).rod((0.4, 0.2, 0), (0.4, 0.2, 0.3), BRASS).box(0, 0, 0.25, 0.9, 0.6, 0.55, RED).facing_left(-0.45, 0.3, 0.8, stripes(90, 55) + place(wheel, 28, 54))
    pen.box(0, 0, 0.8, 0.86, 0.56, 0.56, AMBER).facing_left(-0.43, 0.28, 1.36, corn(86)).facing_right(0.43, 0.28, 1.36, corn(56))
    return pen.box(0, 0, 1.36, 1, 0.7, 0.12, RED).facing_left(-0.5, 0.35, 1.48, stripes(100, 12)).upright(0, 0, 1.48, star(0, -18, 20, BRASS, 1.6), 44, 40)


def suitcase(w, h):
    front = rect(10, 0, 6, h * 100, WOOD) + rect(w * 100 - 16, 0, 6, h * 100, WOOD) + circle(w * 50, h * 50, 13, LEAF, 1) + text(w * 50, h * 50 + 4, "RIO", 11, GLOW)
    return Pen().shadow(w, 0.24).box(0, 0, 0, w, 0.24, h, HIDE).facing_left(-w / 2, 0.12, h, front).facing_left(0, 0, h, tube("M-11 0q0-11 11-11t11 11", WOOD, 3, 1)).add("", (0, -h * 136 - 30))


def ashtray():
    return Pen().cylinder(0, 0, 0, 0.14, 0.03, BRASS).rod((0, 0, 0.03), (0, 0, 0.6), BRASS, 4).cylinder(0, 0, 0.58, 0.08, 0.06, BRASS, SLATE, 0.15).upright(
        0, 0, 0.64, line("M0 0l12-4", WHITE, 3) + line("M0-6q-10-12 0-22t-2-22", PAPER, 2.5, opacity=0.5), 30, 54)


def loudspeaker():
    return Pen().shadow(0.6, 0.5).box(0, 0, 0, 0.6, 0.5, 1.2, WOOD).facing_left(0, 0.25, 1.2, rect(-24, 8, 48, 104, MANILA, 5) + "".join(
        circle(0, y, r, IRON, 1) + circle(0, y, r / 3, INK) for y, r in ((32, 14), (78, 20))))


def screening_room():
    room = Room(carpet, wallpaper(MIDNIGHT, "fans", WINE), backdrop=studio_lot(bottom="#2c4470"))
    room.on_right_wall(SEATING, 2.25, screen())
    for x in (SEATING - 2.15, SEATING + 2.15):
        room.on_right_wall(x, 2.5, props.curtain(90, 240, VELVET))
    room.on_right_wall(SEATING, 2.5, props.curtain(520, 10, VELVET)).on_right_wall(6.75, 2.0, props.sconce())
    way_out = glow(0, -20, 60, 36, LEAF, 0.22) + rect(-24, -32, 48, 24, LEAF, 4, 1.5) + line("M-12-20H12M5-27l7 7-7 7", WHITE, 3.5)
    room.on_right_wall(8.2, 2.05, props.door(WINE, BRASS) + circle(0, 56, 17, GLOW, stroke=BRASS, stroke_width=4) + way_out)
    posters = ((1.3, rex(66, 96, AMBER, flip=True), AMBER), (3.3, place(lighthouse(), 0, 42, 0.8), TEAL), (7.4, place(moon(ink=5), 0, -12, 0.28) + place(gondola(), 0, 42, 0.19), "#8a6fb0"))
    for y, drawing, ground in posters:
        room.on_left_wall(y, 2.2, props.picture(70, 100, drawing, ground))
    for y in (2.3, 4.3, 6.4, 8.4):
        room.on_left_wall(y, 2.05, props.sconce())

    chance = random.Random(9)
    room.rug(6.1, 4.6, 1.3, 7.6, WINE, BRASS).light(SEATING, 0.9, 2.2, SILVER).light(1, 4.4, 1.5).light(7.9, 5.6, 1.6).light(7.7, 1.2, 1.4)
    room.on_floor(7.6, 6.2, "".join(circle(chance.randint(-60, 60), chance.randint(-40, 60), 4, WHITE, stroke=AMBER, stroke_width=1) for _ in range(22)))
    room.on_floor(4.6, 8.4, tube("M0 0q40-50 70-10t50-20 40 20-30 20", "#4a2a30", 6, 1) + reel(-10, 8, 24))
    room.put(loudspeaker(), 0.45, 0.35).put(props.plant(BRASS), 0.45, 1.9).put(props.piano(WOOD), 0.45, 5.4, flip=True).put(props.table_lamp(AMBER), 0.3, 5.0, 1.29)
    room.put(props.shelves(1.1, 1, IRON, "tins", 4), 0.22, 7.5, flip=True).put(film_cans(3), 0.22, 7.6, 1).put(props.bucket(RED), 0.4, 8.55)
    return room.dim(0.42, (SEATING, 0, 1.4, 2.8), (0.3, 5, 1.3, 2), (7.8, 0.4, 1.2, 1.8), (5.6, 5, 0, 3.4), (0.3, 8, 1.5, 1.3), (0.3, 2, 1.6, 1.4))


def draw():
    level = Level(2, 5, screening_room(), start=(5.9, 5.4))
    level.intro(("detective", "Neutral"), ("director", "Shy"), ("detective", "Intrigued"), ("producer", "Scared"), ("detective", "Victory"))
    level.walkway((3.1, 1.0), (5.5, 1.1), (5.8, 3.2), (5.8, 6.0), (5.9, 7.3), (1.6, 7.35), (1.5, 5.2))
    level.walkway((5.8, 3.2), (7.0, 2.6))

    for number, y in enumerate(ROWS, 1):
        level.prop(f"row_{number}", seats(number), (SEATING, y))
    level.prop("projector", projector(), (LENS[0], LENS[1] + 0.45))
    level.prop("beam", beam(), LENS[:2], behind="projector")
    level.prop("popcorn", popcorn_cart(), (8.45, 4.3))
    level.prop("suitcases", suitcase(0.85, 0.62).put(suitcase(0.68, 0.48), 0.12, 0.42), (8.35, 1.25))
    level.prop("ashtray_1", ashtray(), (8.2, 8.4))
    level.prop("ashtray_2", ashtray(), (8.65, 2.7))
    level.prop("cans", film_cans(4).put(film_cans(2), 0.5, 0), (5.6, 8.5))

    level.mime("talk_producer_2", "clock", "footprints")
    level.character("director", (1.6, 0.9), (3.1, 1.0), talk("Shy", clues(7)), flip=True, figure=figure(CAST["director"], "sad", "gasp"))
    level.character("actress", (1.2, 3.7), (1.5, 5.2), talk("Shy", mission_stage(1)), flip=True, figure=figure(CAST["actress"], "worried", "think"))
    level.character("gaffer", (1.9, 8.6), (1.7, 7.2), talk("Shy", clues(3, 11)), flip=True, figure=figure(CAST["gaffer"], "surprised", "work"))
    level.character("producer", (7.1, 1.0), (6.2, 2.0), talk("Scared", clues(8)), talk("Scared"), flip=True, figure=figure(CAST["producer"], "worried", stride=0.2))
    carton = cut("M-24-44H12L6 4H-18Z", RED, 3, 0, line("M-12-44V4M0-44V4", WHITE, 5)) + "".join(circle(x, y, 8, WHITE, 2) for x, y in ((-18, -48), (6, -48), (-6, -53)))
    level.character("paparazzi", (8.45, 6.7), (6.9, 6.6), talk("Neutral", clues(5, 6)), talk("Surprised", mission_stage(2), after=["talk_actress_1"]),
                    figure=figure(CAST["paparazzi"], "happy", "sassy", carton))

    pillow = cut("M-30-40Q0-32 30-40 24-20 30 0 0-6-30 0-24-20-30-40Z", "#cfe0f4", 1.5, 5, line("M-14-40V0M0-40V0M14-40V0", WHITE, 4))
    smear = line("M-20-8L6-38M-10-4L16-34M4-4L22-24", CHALK, 9)
    fibres = tube("M-24-30q12-12 22 0t22-4M-20-16q14 8 22-4t22 6M-14-4q10-10 30 0", MANILA, 6, 0.6)
    handkerchief = cut("M-32-10L-6-38Q8-26 32-24L14 2Q-10-10-32-10Z", WHITE, 1.5, 5, line("M-22-13L-5-30", LEAF, 3)) + path("M26-12q8 11 0 13-8-2 0-13Z", CANAL, 1)
    level.item("pillow", standing(pillow, 66, 44), (4.4, ROWS[0], 0.6), (5.6, 2.0), ["Happy"], clues(1), before="row_1")
    level.item("chalk", standing(smear, 56, 46), (4.42, ROWS[3] + 0.24, 0.4), (5.6, 5.2), ["Intrigued", "Surprised"], clues(2, 10), before="row_4")
    level.item("fibres", standing(fibres, 56, 42), (3.8, ROWS[4] + 0.24, 0.36), (5.4, 7.1), ["Intrigued"], clues(4), before="row_5")
    level.item("handkerchief", standing(handkerchief, 70, 42), (5.9, 3.15), (5.9, 2.0), ["Intrigued", ("actress", "Neutral")], clues(9))
    level.remark("suitcases", (8.4, 1.35, 0.7), (7.3, 2.4), "Intrigued", covers=["suitcases"])

    ring = tube(oval(0, -13, 11, 11), BRASS, 4, 1.2) + path("M0-22L-11-33-6-40H6L11-33Z", "#bfe6ee", 1.2) + line("M-11-33H11M0-22L-4-33 0-40 4-33Z", WHITE, 1)
    level.sticker(standing(ring, 30, 42), (8.35, 4.58, 0.86), covers=["popcorn"], before="popcorn")
    level.cat((LENS[0] + 0.08, LENS[1] + 0.42, 1.35), flip=True, before="projector")
    level.paw_print((0.3, 5.8, 1.29))
    level.save(card=(3.0, 0.9, 0.95), zoom=0.62)
