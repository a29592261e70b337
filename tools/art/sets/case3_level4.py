"""The police station across the square, at four in the morning."""

from kit import props
from kit.cast import CAST, POLICE
from kit.club import cutout, note, ruled, star, strewn
from kit.figure import figure
from kit.head import HATS
from kit.iso import Pen
from kit.level import *
from kit.room import Room, checker, masonry
from kit.svg import *
from kit.tower import *

OFFICE_GREEN, LAMP_BLUE = "#5f8a74", "#6fb4ff"


def tiled_wall(w, h):
    tiles = clipped(f"M0 0H{w}V110H0Z", masonry("#3d7a78", 30, 15)(w, 110))
    return rect(0, 0, w, h, "#cfd8b4") + place(tiles, 0, h - 110) + rect(0, h - 118, w, 9, POLICE) + rect(0, 0, w, 10, PAPER)


def bars(length):
    pen = Pen(1)
    for i in range(round(length / 0.26) + 1):
        pen.rod((i * 0.26, 0, 0), (i * 0.26, 0, 2.15), STEEL, 4)
    for z in (0.06, 0.95, 2.15):
        pen.rod((0, 0, z), (length, 0, z), STEEL, 6)
    return pen


def bed(blanket, pillows=1):
    pen = Pen().shadow(1.8, 0.7)
    for x in (-0.75, 0.75):
        pen.rod((x, -0.3, 0), (x, 0.3, 0.32), OAK, 4).rod((x, 0.3, 0), (x, -0.3, 0.32), OAK, 4)
    pen.box(0, 0, 0.3, 1.8, 0.7, 0.07, CANVAS)
    for n in range(pillows):
        pen.upright(-0.6, 0, 0.4 + n * 0.14, place(cut("M-36-14Q0-24 36-14Q30 0 36 12Q0 22-36 12Q-30 0-36-14Z", WHITE, 1.6, 5), turn=-22 + n * 12), 84, 36)
    return pen.box(0.3, 0, 0.33, 1.16, 0.74, 0.1, blanket).facing_up(0.3, 0, 0.43, line("M-44-36v72M44-36v72", PAPER, 5))


def hat(kind, colour, band=INK):
    return place(HATS[kind](colour, band), 0, 11, 0.36)


def lost_property():
    pen = Pen().shadow(1.9, 0.45).box(0, -0.2, 0, 1.9, 0.05, 1.5, shade(OAK, 0.45)).box(-0.93, 0, 0, 0.05, 0.45, 1.5, OAK)
    stock = ((0.05, (props.trunk(0.9, RED).drawing, props.bucket(COPPER).drawing, props.books(4).drawing), 0.6),
             (0.55, (hat("beret", LEAF), "", place(props.clock_face(17), 0, -34)), 1),
             (1.05, (hat("porkpie", ROSE), hat("homburg", PAPER), hat("flat_cap", AMBER)), 1), (1.5, ("", hat("fedora", WINE, GOLD), hat("homburg", SLATE, RED)), 1))
    for z, things, scale in stock:
        pen.box(0, 0, z - 0.05, 1.9, 0.45, 0.05, OAK)
        for x, thing in zip((-0.55, 0.05, 0.62), things):
            pen.upright(x, 0.1, z, place(thing, scale=scale), 60, 40)
    return pen.box(0.95, 0, 0, 0.05, 0.45, 1.5, OAK)


def notice_board():
    notices = "".join(place(rect(-13, 0, 26, 34, colour) + place(ruled(16, 3), 0, 11) + circle(0, 3, 2.4, RED), x, y, turn=turn)
                      for x, y, turn, colour in ((6, 8, 4, WHITE), (42, 10, -6, "#ffd97a"), (22, 48, -3, "#f6b9c8")))
    missing = place(rect(-22, 0, 44, 66, WHITE) + place(golden_gull(), 0, 42, 0.16) + text(0, 61, "?", 20, RED), -38, 12, turn=-3)
    return props.picture(136, 92, "", "#b58a5a", WOOD) + missing + notices


def station_door():
    dent = path("M-53 62l13 8-8 8 10 10-15 6Z", INK) + line("M-58 60l-10-10M-58 80l-14 2M-56 96l-8 12", INK, 1.5)
    lamp = glow(0, -26, 74, 62, LAMP_BLUE, 0.14) + path("M-11-8L-17-40H17L11-8Z", LAMP_BLUE, 2) + path("M-21-40L0-52 21-40Z", INK) + place(star(8, WHITE), 0, -24)
    return props.door(POLICE) + rect(-34, 20, 68, 80, "#a9cfe6", 3) + place(star(22, POLICE), 0, 60) + dent + lamp


def front_desk():
    desk_bell = cutout(cut("M-15-3Q-15-22 0-22T15-3Q0 4-15-3Z", GOLD, 1.5, 4) + line("M0-22v-6m-4 0h8", INK, 2.5), 34, 32)
    card = cutout(path("M-14 0V-34L2-30V4ZM2-30L18-36V-2L2 4Z", "#f6b9c8", 1.3) + place(star(6, RED), -6, -16), 40, 38)
    pen = props.counter(3.1, WOOD, "#c98a52").facing_left(0, 0.31, 0.52, circle(0, 0, 27, POLICE, stroke=BRASS, stroke_width=4) + star(19, STEEL))
    return pen.put(desk_bell, -0.5, 0.18, 1).put(card, 0.05, 0.1, 1).put(props.papers(2), 0.6, 0.05, 1).put(props.telephone(IRON), 1.25, 0, 1)


def complaints():
    pen = Pen(1.2).put(props.papers(7, 3), -0.5, 0.35).put(props.papers(5, 5), 0.3, 0.6)
    for x, y, reams in ((-0.2, -0.3, 11), (0.25, -0.25, 8), (-0.25, 0.15, 6), (0.22, 0.2, 4)):
        for n in range(reams):
            pen.box(x + n * 7 % 5 * 0.015, y - n * 3 % 4 * 0.015, n * 0.09, 0.36, 0.32, 0.09, (PAPER, WHITE, "#f6c9c8")[n % 3], WHITE)
        pen.facing_up(x + 0.03, y - 0.1, reams * 0.09, ruled(22, 3) + circle(8, 14, 5, "none", stroke=RED, stroke_width=2))
    return pen


def mop_bucket():
    mop = line("M0 0L26-150", shade(OAK, 0.5), 8) + line("M0 0L26-150", OAK, 5) + line("M0 0q-18-4-22 14M0 0q-8 0-10 18M0 0q16-4 20 12", PAPER, 5)
    return Pen().add(ellipse(-20, 12, 76, 26, RAIN, opacity=0.4), (-98, 40)).put(props.bucket(), 0, 0, scale=1.35).upright(0, 0, 0.4, mop, 70, 156)


def tea_corner():
    urn = Pen(1.5).cylinder(0, 0, 0, 0.17, 0.46, STEEL).cylinder(0, 0, 0.46, 0.05, 0.06, INK).upright(0, 0, 0.06, line("M10 0h12v8", INK, 4), 0, 0)
    return props.cabinet(1.1, 0.8, OFFICE_GREEN, 2, 1).put(urn, 0.25, 0, 0.8).put(props.cup(), -0.2, 0.1, 0.8).put(props.cup(), -0.4, -0.1, 0.8)


def day_book():
    pages = path("M-42-4L-36-40Q-16-46 0-36Q16-46 36-40L42-4Q20-10 0 0Q-20-10-42-4Z", WHITE, 1.5) + line("M0-36V0", MANILA, 2)
    return cutout(path("M-47 0L-40-38H40L47 0 0 6Z", WINE, 1.5) + pages + place(ruled(22, 3), -19, -32) + place(ruled(22, 3, MUG_BLUE), 19, -32) + line("M0 0l4 14", RED, 4), 98, 48).add("", (0, 16))


def station():
    room = Room(checker("#b9c2b0", "#6f8a92", 75), tiled_wall)
    wet_square(room, raining=False, beyond=place(tower(4, 0, mix(STONE, NIGHT, 0.5)), 2270, 860, 0.7))
    cell_wall = clipped("M0 0H260V250H0Z", masonry("#8d88a8", 52, 25)(260, 250))
    room.on_right_wall(0, 2.5, cell_wall).on_left_wall(2.6, 2.5, cell_wall + rect(0, 0, 260, 250, "#2a1a4a", opacity=0.26)).on_floor(0, 0, rect(0, 0, 260, 260, "#7c7a98"))
    room.on_right_wall(1.2, 2.25, arched_window(60, 60)).on_right_wall(5.2, 2.25, props.picture(120, 70, path("M-60 10Q-20-20 10 6T60-6V40H-60Z", "#8fbfd6") + line("M-40-30L-20-4M10-34V0M-56-18H50", OAK, 2.5) + circle(10, -18, 4, RED), PAPER, WOOD))
    room.on_right_wall(3.7, 2.15, props.picture(50, 62, place(star(17, STEEL)), POLICE)).on_left_wall(3.25, 2.3, props.clock_face(28, 3, 52)).on_left_wall(7.2, 2.2, notice_board())
    room.on_left_wall(8.5, 2.0, line("M-24 0H24", WOOD, 7) + line("M-12 4v46", INK, 7) + line("M12 4v14", STEEL, 2) + circle(6, 26, 7, "none", stroke=STEEL, stroke_width=3) + circle(20, 28, 7, "none", stroke=STEEL, stroke_width=3))
    room.rug(7.9, 0.55, 1.3, 0.8, OAK, WOOD).rug(4.4, 4.3, 2.6, 2.2, POLICE, STEEL).on_floor(4.4, 4.3, place(star(55, STEEL), turn=-45))
    room.on_floor(7.6, 1.2, line("M0 0Q-30 120-160 150T-330 10", RAIN, 26, opacity=0.4)).on_floor(7, 8.2, strewn(rect(0, 0, 22, 30, PAPER), 6, 220, 90, 3))
    room.put(bed(MUG_BLUE), 0.5, 1.3, flip=True).put(props.safe("#b5524f"), 3.75, 0.4).put(props.plant(RED, 0.6), 3.75, 0.4, 0.95, scale=0.8).put(props.chair(OAK, OAK), 4.05, 1.05)
    room.put(props.cabinet(colour=OFFICE_GREEN), 4.85, 0.32).put(props.cabinet(colour=OFFICE_GREEN), 5.45, 0.32).put(props.books(), 4.85, 0.3, 1.3)
    room.box(5.45, 0.78, 0.66, 0.46, 0.38, 0.26, OFFICE_GREEN, MANILA).put(props.coat_stand(POLICE), 6.3, 0.4)
    room.put(lost_property(), 0.27, 5.3, flip=True).put(tea_corner(), 0.35, 7.4, flip=True)
    room.dim(0.42, (5.8, 6.2, 0, 2.6), (4.3, 4, 0, 2), (0.3, 5.6, 1.2, 2), (4.8, 0.4, 1, 1.8), (7.8, 1.4, 0, 1.8), (1.5, 1.4, 0.5, 1.5))
    room.light(5.8, 6.4, 2.4).light(7.9, 1.2, 1.7, LAMP_BLUE).light(1.4, 7, 1.4, "#ffb066")
    return room.on_right_wall(7.95, 2.05, station_door()).on_left_wall(6.25, 2.35, props.sconce())


def draw():
    level = Level(3, 4, station(), start=(3.9, 4.1))
    level.intro(("police", "Scared"), ("sergeant", "Shy"), ("detective", "Intrigued"), ("police", "Shy"), ("detective", "Neutral"))
    level.walkway((3.8, 2.2), (4.4, 4.3), (5.4, 5.1))
    level.walkway((4.4, 4.3), (6.9, 3.6), (6.2, 1.7), (3.8, 2.2))
    level.walkway((4.4, 4.3), (3.1, 3.7), (1.7, 5.6), (2.8, 6.9), (4.2, 6.5), (4.4, 4.3))
    level.walkway((4.2, 6.5), (4.7, 7.4), (6.9, 7.7))

    level.prop("bars", bars(2.6), (0, 2.6))
    level.prop("bars_by_the_door", bars(0.78), (2.6, 0), flip=True)
    level.prop("bars_at_the_corner", bars(0.52), (2.6, 2.08), flip=True)
    level.prop("cell_door", bars(0.78), (2.6, 0.78))
    level.prop("desk", front_desk(), (6.5, 6.4))
    level.prop("camp_bed", bed(RED, 2), (4.2, 8.4))
    level.prop("complaints", complaints(), (8.2, 7.6))
    level.prop("bucket", mop_bucket(), (8.3, 3.1))
    level.prop("typing_table", props.table(0.9, 0.7).put(props.typewriter(), -0.1, 0.05, 0.75).put(props.table_lamp(LEAF), 0.3, -0.2, 0.75, scale=1.4), (8.45, 5.1))

    level.character("police", (2.1, 1.1), (3.8, 2.1), talk("Intrigued", clues(9)), talk("Shy", mission_stage(1)), flip=True, figure=figure(ADA_WITHOUT_BADGE, "sad", tilt=6))
    level.character("clockworker", (1.7, 3.6), (3.1, 3.7), talk("Neutral", clues(8)), figure=figure(CAST["clockworker"], "stern", tilt=12))
    level.character("apprentice", (7.3, 1.0), (6.2, 1.7), talk("Shy", clues(2, 10)), figure=figure(CAST["apprentice"], "worried", "shrug"))
    level.character("sergeant", (7.1, 5.5), (5.4, 5.1), talk("Neutral", clues(6)), behind="desk", figure=figure(CAST["sergeant"], "sad"))
    level.character("watchguard", (1.4, 8.3), (2.8, 6.9), talk("Happy", clues(5)), talk("Neutral", mission_stage(2), after=["talk_police_2"]), flip=True,
                    figure=figure(CAST["watchguard"], "happy", "hold", place(mugs(ink=2.4, steam=True)[2], -14, 4, 1.3)))

    brolly = path("M-15-4Q0-26 15-4Z", WINE) + line("M0-4V12q0 5-5 4", INK, 2.4)
    level.item("daybook", day_book(), (5.3, 6.45, 1), (4.2, 6.5), ["Intrigued"], clues(1, 7), before="desk")
    level.item("slip", note(brolly, "#ffd97a"), (0.45, 5.35, 0.45), (1.7, 5.4), ["Neutral"], clues(3))
    level.item("note", note(place(ruled(28, 2), 0, -16) + text(0, 22, "?!", 24, RED)), (8.4, 3.35, 0), (6.9, 3.6), ["Intrigued"], clues(4), before="bucket")
    level.remark("complaints", (8.2, 7.6, 0.6), (6.9, 7.7), "Intrigued", size=[1.3, 1.4], covers=["complaints"])

    level.sticker(cutout(circle(0, -16, 15, POLICE, 1.3) + place(star(14, tint(STEEL, 0.6)), 0, -16), 34, 34), (5.45, 0.8, 0.9), size=[1.7, 2.2], offset=[0.12, 0.1])
    level.cat((0.27, 4.65, 1.5), flip=True)
    level.paw_print((4.6, 8.4, 0.45), before="camp_bed")
    level.save(card=(2.4, 2.2, 1))
