"""The Back Door: the alley behind the club, at first light."""

from kit import props
from kit.cast import CAST
from kit.club import *
from kit.figure import ARMS, figure
from kit.harbour import DAWN, gulls, harbour_backdrop
from kit.iso import Pen
from kit.level import *
from kit.room import Room, masonry
from kit.svg import *

IRON, SUNRISE = "#33365a", "#ffc596"
POCKETS = (ARMS["stowed"], ARMS["stowed"])


def sea_wall(room):
    face = lambda length, dark: clipped(f"M0 0H{length}V130H0Z", masonry("#77708f", 80, 34)(length, 130) + rect(0, 92, length, 40, "#2f5a4f", opacity=0.6) + rect(0, 0, length, 130, INK, opacity=dark))
    buoy = circle(0, 0, 24, "none", stroke=PAPER, stroke_width=13) + circle(0, 0, 24, "none", stroke=RED, stroke_width=13, stroke_dasharray="19 19", stroke_linecap="butt")
    pen = Pen().facing_up(0, 0, -1.5, rect(0, 0, 1085, 735, INK, 30, opacity=0.2, stroke=SUNRISE, stroke_width=5))
    pen.facing_left(-0.18, 7, -0.2, face(1068, 0.25) + place(buoy, 560, 50)).facing_right(10.5, 7, -0.2, face(718, 0.05))
    hull = "M-130 0Q-70-58 40-52H110V52H40Q-70 58-130 0Z"
    boat = slab(Pen(), hull, 0, 0.28, RED, PAPER).facing_up(0, 0, 0.28, place(path(hull, shade(WOOD)), scale=0.86) + line("M-30-42V42M50-44V44", OAK, 20, stroke_linecap="butt"))
    room.backdrop += place(pen.put(boat, 2.9, 8.3, -1.5).drawing, *room.origin)


def upper_floor(room):
    """The back of the club rises above the yard's walls."""
    sash = lambda lit: rect(-42, 0, 84, 100, GLOW if lit else "#6a6aa3", stroke=PAPER, stroke_width=6) + line("M0 0V100M-42 48H42", PAPER, 4) + rect(-50, 102, 100, 8, STEEL)
    windows = "".join(place(sash(x == 560), x, 26) for x in (220, 560, 760, 950))
    room.box(5.16, -0.09, 2.5, 10.68, 0.18, 1.5, SLATE, PAPER).on_right_wall(0, 4, clipped("M0 0H1050V152H0Z", masonry(BRICK, 40, 17)(1050, 152) + windows + rect(0, 142, 1050, 10, "#b08a78")))


def fire_escape():
    pen = Pen()
    for x in (0.9, 3.3):
        pen.rod((x, 0, 1.3), (x, 0.8, 1.9), IRON, 4)
    pen.box(2.1, 0.42, 1.9, 2.6, 0.84, 0.05, IRON).facing_up(0.8, 0, 1.95, line("".join(f"M{x} 4V80" for x in range(10, 260, 12)), SLATE, 3))
    pen.facing_left(0.8, 0.84, 2.6, line("M0 0H150" + "".join(f"M{x} 0V66" for x in range(0, 151, 25)), IRON, 4))
    return pen.facing_left(2.9, 0.86, 2.6, line("M0 0V200M44 0V200" + "".join(f"M0 {y}H44" for y in range(76, 200, 23)), IRON, 5))


def bicycle():
    wheel = lambda x: circle(x, -32, 31, "none", stroke=INK, stroke_width=5) + "".join(place(line("M0-29V29", STEEL, 0.8), x, -32, turn=a) for a in range(0, 180, 30))
    return (wheel(-52) + wheel(52) + line("M-52-32L-22-76H34L-6-32H-52M-6-32L-25-84M52-32L30-92", "#4fc0b0", 5) + line("M-36-86h20M30-92q-8-8-18-4", INK, 5)
            + path("M36-88H66L62-66H40Z", MANILA, 1.2))


def stage_door():
    inside = rect(-58, 0, 116, 212, STEEL) + rect(-49, 9, 98, 203, "#f6bd6a") + clipped("M-49 9H49V212H-49Z", glow(0, 60, 80, 110, WHITE, 0.18))
    lamp = glow(0, -22, 110, 90) + circle(0, -14, 8, WHITE) + path("M-24-16Q0-46 24-16Z", TEAL, 1.5)
    return inside + rect(52, 9, 84, 203, TEAL, ink=1.5) + rect(62, 22, 64, 80, shade(TEAL, 0.2), 3) + place(star(19), 94, 62) + rect(62, 120, 64, 76, shade(TEAL, 0.2), 3) + lamp


def washing():
    shirt = lambda c: cut("M-16 0H16L32 16 24 25 16 19V54H-16V19L-24 25-32 16Z", c, 1.5, 4)
    sock = cut("M-6 0H6V22L14 30 8 38-6 28Z", RED, 1.5, 2)
    glove = cut("M-7 0H7V14L15 20 12 25 8 23V36H-8Z", WHITE, 1.5, 2)
    return (line("M0 110V-6M400 110V-6", IRON, 6) + line("M0 0Q200 44 400 0", PAPER, 2) + place(shirt(WHITE), 70, 13) + place(sock, 135, 20) + place(shirt("#8fd0b6"), 205, 22)
            + place(glove, 272, 19) + place(shirt(AMBER), 335, 12))


def gull():
    body = cut("M-26-46Q-24-62-10-60 0-56-2-42L34-30Q20-8-8-14-28-20-26-46Z", WHITE, 2, 4) + path("M-6-38L40-30Q14-14-6-26Z", STEEL, 1.5)
    return cutout(line("M-6-14V0h-7M4-14V0h-7", AMBER, 3) + body + path("M-25-52L-42-47-25-44Z", AMBER, 1.2) + circle(-17, -52, 2, INK), 88, 66)


def bottle_crate(colour):
    pen = Pen().box(0, 0, 0, 0.62, 0.48, 0.3, colour, INK).facing_left(-0.31, 0.24, 0.3, rect(20, 7, 22, 7, INK, 3))
    for x, y in ((-0.18, -0.1), (0, -0.1), (0.18, -0.1), (-0.18, 0.12), (0, 0.12), (0.18, 0.12)):
        pen.upright(x, y, 0.3, path("M-6 2V-8L-2-14V-24H2V-14L6-8V2Z", LEAF, 1), 14, 26)
    return pen


def lobster_pots():
    hoop = "M-28 0V-20A28 26 0 0 1 28-20V0Z"
    pen = Pen().shadow(1.3, 0.7).add("", (-110, -150), (110, 50))
    for x, z in ((-0.32, 0), (0.32, 0), (0, 0.42)):
        for step in range(13):
            pen.facing_left(x, step * 0.05 - 0.3, z, path(hoop, shade(TEAL), stroke=MANILA if step % 4 == 0 else TEAL, stroke_width=3.5))
        pen.facing_left(x, 0.3, z, line("M-14-40V0M0-45V0M14-40V0M-27-14H27M-26-29H26", MANILA, 1) + circle(0, -20, 8, INK, stroke=MANILA, stroke_width=2))
    return pen.upright(0.85, 0.1, 0, cut(oval(0, -18, 18, 18), RED, 2, 5, rect(-20, -22, 40, 8, PAPER)), 40, 40)


def milk_bottles():
    bottle = cut("M-8 0V-22L-5-30V-36H5V-30L8-22V0Q0 4-8 0Z", WHITE, 1.5, 4) + rect(-5, -39, 10, 4, RED)
    return cutout(place(bottle, -18, -4) + place(bottle, 17, 0) + place(bottle, -1, 5), 60, 46).add("", (0, 12))


def handcart():
    fish = cut("M-22 0Q0-16 16-2L26-9V8L16 2Q0 14-22 0Z", "#9fc4d6", 1.3, 3) + circle(-14, -1, 1.5, INK)
    wheel = circle(0, 0, 30, "none", stroke=RED, stroke_width=6) + "".join(place(line("M0-29V29", RED, 3), turn=a) for a in (0, 45, 90, 135))
    pen = Pen().shadow(1.3, 0.7).rod((-0.55, 0.3, 0), (-0.55, 0.3, 0.4), WOOD).rod((-1.1, -0.3, 0.6), (-0.6, -0.3, 0.5), OAK).box(0, 0, 0.36, 1.3, 0.72, 0.22, OAK, "#d9eef2")
    for x, y in ((-0.4, -0.1), (-0.2, 0.18), (0.05, -0.14), (0.22, 0.16), (0.44, -0.08)):
        pen.upright(x, y, 0.6, fish, 54, 14)
    return pen.rod((-1.1, 0.3, 0.6), (-0.6, 0.3, 0.5), OAK).facing_left(0.15, 0.38, 0.3, wheel)


def alley():
    room = Room(masonry("#8683a6", 38, 27), masonry(BRICK, 40, 17), 10.5, 7, harbour_backdrop(DAWN) + gulls((420, 130), (500, 90), (2150, 380), (2230, 330)))
    sea_wall(room)
    upper_floor(room)
    room.facing_right(-0.09, 6.4, 3.55, washing())
    tear = path("M35 98V66L20 78 8 98Z", MANILA, 1)
    room.on_left_wall(1.5, 2.1, place(lyle(ROSE) + place(bolt("#ffd84d", 3), -24, 26, 0.4) + tear, scale=1.4))
    room.on_left_wall(2.75, 1.9, place(props.picture(60, 84, place(quaver(PAPER), -6, 8) + line("M-18 28H18", PAPER, 3), TEAL, PAPER), turn=5))
    room.on_left_wall(5.7, 2.05, props.picture(110, 64, circle(-24, 0, 20, AMBER) + place(ruled(40, 4, WINE), 24, -12), PAPER, MANILA))
    room.on_left_wall(4.4, 2.5, tube("M0 8V228l14 12", TEAL, 11, 1.5) + path("M-16 0H16L9 24H-9Z", TEAL, 1.5) + rect(-9, 90, 18, 7, IRON) + rect(-9, 180, 18, 7, IRON))
    room.on_left_wall(7, 2.5, "".join(place(path("M0 0Q12 2 8 16-6 12 0 0Z", (LEAF, shade(LEAF), TEAL)[n % 3]), n * 37 % 90, n * 53 % (150 - n * 37 % 90), 1.3, n * 40 % 90 - 45) for n in range(60)))
    pool = "M-70 0Q-84-50-14-48 28-78 70-36 118-14 70 28 42 62-14 40-62 48-70 0Z"
    for x, y, size, turn in ((6.7, 4.3, 1, 20), (1.5, 2.3, 0.7, 100), (6.2, 6.3, 0.6, 200), (8.6, 2.6, 0.5, 60)):
        room.on_floor(x, y, place(path(pool, "#8fa6d6", stroke=SLATE, stroke_width=4) + place(path(pool, "#c3c4e6"), scale=0.62), scale=size, turn=turn) + place(line("M-30-8h40M-6 10h44", WHITE, 4, opacity=0.6), scale=size, turn=-45))
    room.on_floor(0.2, 4.3, line("M0 0Q140 30 220-10T420-30", "#565a86", 14)).on_floor(4.9, 4.0, rect(-34, -26, 68, 52, IRON, 5, 2) + line("M-22-17V17M-8-17V17M8-17V17M22-17V17", INK, 6))
    room.on_floor(7, 3.6, strewn(rect(-9, -6, 18, 12, PAPER), 14, 640, 600, 3)).box(5.25, 0.3, 0, 10.5, 0.6, 0.06, "#8f8aa8")
    room.facing_left(1.15, 0.25, 0.06, bicycle()).put(fire_escape(), 0, 0)
    for y, z, colour in ((5.3, 0, RED), (5.3, 0.3, AMBER), (6.1, 0, TEAL), (6.1, 0.3, RED), (6.1, 0.6, OAK)):
        room.put(bottle_crate(colour), 0.4, y, z, flip=True)
    room.on_floor(0, 0, path("M0 0H1050V170L330 250 150 700H0Z", "#2a1a4a", opacity=0.3) + path("M1050 170V700H150L330 250Z", "#ff9d6b", opacity=0.26))
    room.on_left_wall(7, 2.5, path("M0 0H560L300 250H0Z", "#ff9d6b", opacity=0.22)).light(5.3, 1.3, 1.5, "#ffb066")
    room.on_right_wall(5.2, 2.2, stage_door()).box(5.2, 0.35, 0, 1.4, 0.7, 0.18, STEEL).on_right_wall(7.6, 2.35, rect(-52, -10, 122, 150, NIGHT, 12) + neon_heron()).on_right_wall(8.7, 2.05, neon_jazz())
    return room.put(dustbin(), 8.5, 0.5, 0.06).put(dustbin(lid=False), 9.25, 0.5, 0.06).put(dustbin(), 9.95, 0.9).put(gull(), -0.09, 0.9, 2.5, flip=True).put(props.barrel(TEAL), 3.9, 0.45, 0.06, scale=0.8)


def draw():
    level = Level(1, 5, alley(), start=(6.2, 3.4))
    level.intro(("musician", "Intrigued"), ("detective", "Neutral"), ("manager", "Scared"), ("detective", "Intrigued"))
    level.walkway((3.2, 4.3), (2.5, 3.3), (2.3, 1.7), (4.4, 1.4), (7.3, 1.8), (7.9, 4.2), (6.7, 5.6), (5.3, 5.4), (3.3, 5.4), (3.2, 4.3))
    level.walkway((3.3, 5.4), (2.3, 5.6))
    level.walkway((4.4, 1.4), (6.2, 3.4), (6.7, 5.6))

    level.prop("milk", milk_bottles(), (6.75, 0.55, 0.06))
    level.prop("pots", lobster_pots(), (3.7, 2.65))
    level.prop("cart", handcart(), (9.7, 6.1))
    level.prop("lamp", street_lamp(), (10.3, 1.75))
    level.prop("bollard", Pen().cylinder(0, 0, 0, 0.15, 0.36, IRON).cylinder(0, 0, 0.1, 0.17, 0.1, MANILA, IRON).cylinder(0, 0, 0.36, 0.2, 0.08, IRON).put(gull(), 0, 0, 0.44), (2.6, 6.7))

    level.mime("talk_drummer_2", "letter", "heart", "ellipsis")
    pockets = lambda who, face, tilt=0: figure(CAST[who], face, POCKETS, tilt=tilt)
    level.character("drummer", (2.0, 4.5), (3.1, 4.1), talk("Shy", clues(4)), talk("Shy"), flip=True, figure=pockets("drummer", "thinking", 5))
    level.character("musician", (5.2, 0.4, 0.18), (4.4, 1.4), talk("Neutral", clues(5)), talk("Shy", mission_stage(1)), figure=figure(CAST["musician"], "stern", "folded"))
    level.character("technician", (8.0, 6.2), (6.6, 5.8), talk("Neutral", clues(6)), talk("Intrigued", marks_sticker(), after=["talk_musician_2"]),
                    talk("Happy", mission_stage(2)), figure=pockets("technician", "sad"))
    level.character("fan", (4.7, 6.5), (5.6, 5.6), talk("Intrigued", clues(7)), flip=True, figure=pockets("fan", "suspicious"))
    level.character("manager", (9.3, 3.9), (7.9, 4.2), talk("Scared", clues(8)), figure=pockets("manager", "worried", 4), top=2.45)

    wire = tube("M-30-4Q-34-44-10-34T8-14 28-46", LEAF, 5, 1.4) + line("M28-46l4-9M28-46l9-4", AMBER, 2.5) + place(rect(-15, -10, 30, 20, WHITE, 4, 1.5) + line("M-5-10V10M5-10V10", STEEL, 1.5), 0, -20, turn=40)
    level.item("wire", cutout(wire, 80, 60), (8.75, 1.5), (7.6, 1.9), ["Surprised"], clues(1))
    level.item("poem", note(path("M0 0C-18-12-8-24 0-15 8-24 18-12 0 0Z", RED) + place(ruled(28, 2), 0, 8) + circle(14, 20, 5, NIGHT), "#fbd9e2"), (1.3, 6.2), (2.3, 5.6), ["Intrigued"], clues(2))
    shreds = cut("M-28-52H28V-6L20-18 14 0 6-20-2 0-9-18-17 0-22-14-28-4Z", "#e3e0d5", 1.5, 4, rect(-22, -46, 44, 8, INK) + line("M-18-24q-4-12 6-12t6 12", WOOD, 3.5) + place(ruled(18, 2), 12, -31))
    level.item("tips", cutout(place(shreds, turn=8), 72, 58), (4.7, 4.2), (5.9, 3.7), ["Intrigued"], clues(3))
    level.remark("poster", (0, 1.5, 0.75), (1.9, 1.2), "Neutral", size=[1.2, 2.5], offset=[0, 0.45])

    brooch = circle(0, -19, 19, BRASS, 1.2) + circle(0, -19, 15, "#27407a") + place(line(HERON, NEON, 9), -1.5, -32, 0.2)
    level.sticker(cutout(brooch, 40, 40), (6.95, 0.42, 0.1), covers=["milk"], behind="milk")
    level.cat((2.55, 0.55, 1.95))
    level.paw_print((6.3, 6.75))
    level.save(card=(6.2, 1.2, 1.0))
