"""A Star on the Door: Lyle's dressing room, above the club."""

import random

from kit import props
from kit.cast import CAST
from kit.club import *
from kit.figure import figure
from kit.harbour import MIDNIGHT, harbour_backdrop
from kit.iso import Pen
from kit.level import *
from kit.room import Room, planks, wallpaper
from kit.svg import *

BLUSH, CREAM, PEACOCK = "#c4607c", "#efd9bd", "#2f8a8c"


def jacket(colour):
    """On its hanger, from the hook."""
    sequins = "".join(circle(x, y, 1.5, WHITE) for x, y in ((-16, 40), (14, 52), (-10, 70), (18, 78), (-22, 60), (20, 32), (6, 84)))
    cloth = cut("M0 12L-24 20Q-32 24-33 84H-22V94H22V84H33Q32 24 24 20Z", colour, 1.5, 5, sequins + line("M-22 40V84M22 40V84M0 56V94", shade(colour, 0.5), 1.3))
    return line("M0 12V2q6-6-2-8", STEEL, 2) + cloth + path("M-11 15L0 58 11 15Z", WHITE, 1) + path("M-11 15L-15 32 0 58ZM11 15L15 32 0 58Z", INK)


def jacket_rail():
    pen = Pen().shadow(2.3, 0.5).rod((-1.15, 0, 0), (-1.15, 0, 1.75), BRASS).rod((-1.15, 0, 1.75), (1.15, 0, 1.75), BRASS)
    for n, colour in enumerate((PEACOCK, BRASS, "#4b79b0", RED, PAPER, LEAF, PLUM)):
        pen.upright(n * 0.3 - 0.9, 0, 1.75, place(jacket(colour), scale=1.35), 90, 10)
    for x in (-0.7, -0.1, 0.5):
        shoe = path("M10-14V0H-22Q-24-9-6-12Z", WHITE, 1.5) + path("M-12-10V0H-22Q-24-7-12-10ZM3-13H10V0H3Z", INK)
        pen.upright(x, 0.3, 0, place(shoe, 10, -5) + shoe, 50, 20)
    return pen.rod((1.15, 0, 0), (1.15, 0, 1.75), BRASS)


def mirror():
    glass = rect(-100, 0, 200, 125, "#a8cfd8", 26, stroke=CREAM, stroke_width=20) + line("M-60 100L0 22M-36 102L24 24M40 96L66 62", WHITE, 7, opacity=0.45)
    spots = [(x, 0) for x in range(-77, 78, 22)] + [(x, y) for x in (-100, 100) for y in range(16, 125, 20)]
    cards = place(rect(0, 0, 20, 26, WHITE) + rect(2, 2, 16, 17, ROSE), -84, 20, turn=-12) + place(rect(0, 0, 26, 17, MANILA), 58, 16, turn=10)
    return glow(0, 60, 190, 130, strength=0.09) + glass + cards + "".join(circle(x, y, 12, GLOW, opacity=0.4) + circle(x, y, 6.5, WHITE, stroke=AMBER, stroke_width=1.5) for x, y in spots)


def dressing_table():
    scent = cutout(cut(oval(0, -11, 11, 11), NEON, 1.5, 3) + rect(-3, -29, 6, 8, BRASS, ink=1) + line("M3-27q10 0 12 8", INK, 1.5) + circle(16, -15, 5, ROSE, 1), 40, 32)
    quiff = cutout(line("M0 0V-14M-10 0H10", WOOD, 5) + cut(oval(0, -30, 14, 18), CREAM, 1.5, 3) + cut("M-15-34C-28-46-20-60-4-57 12-58 20-46 15-28L9-40Z", "#352a45", 1.5, 2), 50, 62)
    pen = props.desk(2.3, CREAM).put(quiff, -0.85, -0.1, 0.75).put(scent, -0.4, 0, 0.75)
    for x, y, colour in ((-0.05, -0.1, ROSE), (0.15, 0.1, BRASS), (0.35, -0.12, LEAF)):
        pen.cylinder(x, y, 0.75, 0.06, 0.07, WHITE, colour)
    return pen.put(bouquet(), 0.85, -0.05, 0.75)


def folding_screen():
    pen = Pen()
    leaf = lambda art: path("M0 190V22Q32-8 64 22V190Z", "#22505e", stroke=BRASS, stroke_width=4) + art + line("M12 186q0-40-5-56M22 186q2-30 8-44M50 186q0-30 5-50", LEAF, 3)
    pen.facing_right(0.35, 0.95, 1.9, leaf(circle(32, 54, 16, BRASS))).facing_left(0.35, 0.95, 1.9, leaf(place(line(HERON, PAPER, 4), 26, 50, 0.6)))
    pen.facing_right(0.35, 1.59, 1.9, leaf(circle(32, 54, 16, BRASS)))
    return pen.facing_right(0.35, 1.4, 1.86, path("M0 4L22-4V62L11 54 0 66Z", ROSE, 1.5))


def gift_box():
    """Open on the ottoman, with the shape of a microphone pressed into its satin."""
    pen = Pen().add(ellipse(10, 4, 112, 54, INK, opacity=0.24), (124, 60)).cylinder(0, 0, 0, 0.66, 0.07, BRASS).cylinder(0, 0, 0.07, 0.7, 0.33, PEACOCK)
    pen.facing_up(0, 0, 0.4, "".join(place(circle(54, 0, 2.5, shade(PEACOCK, 0.5)), turn=a) for a in range(0, 360, 30)) + line("M20 10q30 0 26 24t16 16", RED, 5))
    pen.box(-0.18, 0.1, 0.4, 0.46, 0.62, 0.18, WHITE).facing_left(-0.22, 0.41, 0.58, rect(0, 0, 8, 18, RED))
    return pen.facing_up(-0.18, 0.1, 0.58, rect(-20, -28, 40, 56, "#f3a3bd") + ellipse(0, -9, 12, 15, WINE) + rect(-3, 0, 6, 22, WINE))


def gift_lid():
    bow = path("M0-30Q-30-58-24-30ZM0-30Q30-58 24-30Z", RED, 1.5) + circle(0, -30, 5, RED, 1.5)
    return cutout(place(cut("M-26-62H26V0H-26Z", WHITE, 1.5, 5, line("M0-62V0M-26-30H26", RED, 8)) + bow, turn=10), 76, 70)


def tea_table():
    pot = cutout(tube("M14-22q16 0 0 16", WHITE, 3, 1.3) + tube("M-14-10L-27-26", WHITE, 5, 1.3) + cut(oval(0, -15, 18, 15), WHITE, 1.5, 5, line("M-18-14H18", PEACOCK, 5))
                 + circle(0, -32, 4, BRASS, 1.3) + line("M-29-34q-7-9 0-16t-2-14", PAPER, 3, opacity=0.5), 70, 68)
    pen = Pen().shadow(1, 0.55)
    for x, y in ((-0.4, 0.2), (0.4, -0.2), (0.4, 0.2)):
        pen.rod((x * 1.15, y * 1.15, 0), (x, y, 0.36), BRASS, 4)
    return pen.box(0, 0, 0.36, 1.05, 0.56, 0.05, WOOD).put(pot, -0.22, 0, 0.41).put(props.cup(), 0.14, 0.1, 0.41).cylinder(0.36, -0.06, 0.41, 0.06, 0.1, AMBER, PAPER)


def ashtray_stand():
    cigar = tube("M-4-2L22-10", WOOD, 5, 1.2) + circle(23, -10, 2.5, AMBER) + line("M25-16q9-12 0-22t3-22", PAPER, 4, opacity=0.45)
    return Pen().cylinder(0, 0, 0, 0.13, 0.03, BRASS).rod((0, 0, 0.03), (0, 0, 0.55), BRASS, 4).cylinder(0, 0, 0.55, 0.08, 0.06, BRASS, SLATE, 0.14).upright(0, 0, 0.61, cigar, 70, 64)


def fan_mail(count, seed):
    chance, letters = random.Random(seed), ""
    for n in range(count):
        spread = 14 + 62 * (1 - n / count)
        envelope = rect(-16, -10, 32, 20, chance.choice((WHITE, PAPER, "#f9c3d3", "#cfe6ea")), ink=1.2) + line("M-16-10L0 2 16-10", SLATE, 1) + circle(0, 2, 2.8, RED)
        letters += place(envelope, chance.uniform(-spread, spread), chance.uniform(-14, 18) - 46 * n / count, turn=chance.randint(-35, 35))
    sack = cut("M-6-6Q-24-60 14-92L4-112 52-108 42-90Q84-60 66-6Q30 8-6-6Z", MANILA, 2, 10) + line("M12-92H44", WOOD, 5) + path("M30-34C2-54 18-72 30-58 42-72 58-54 30-34Z", RED)
    return cutout(ellipse(8, 6, 92, 30, INK, opacity=0.2) + place(sack, 10, -8) + letters, 200, 124).add("", (0, 40))


def guitar_case():
    shape = "M-92-11H-14Q-6-34 14-30Q26-24 36-34Q80-44 80 0T36 34Q26 24 14 30Q-6 34-14 11H-92Z"
    pen = Pen().add("", (-140, -150), (130, 70)).facing_left(0, -0.34, 0.5, path(shape, INK, 4) + place(path(shape, WINE), scale=0.9) + place(star(13), 42, 0))
    return slab(pen, shape, 0, 0.15, "#3a2a35", "#3a2a35").facing_up(0, 0, 0.15, place(path(shape, "#c23f60"), scale=0.9))


def steamer_trunk():
    pen = props.trunk(1.3, "#3f5f96").facing_up(0, 0, 0.5, line("M-47-27V27M47-27V27", WOOD, 7) + circle(14, 4, 11, AMBER) + place(rect(-13, -8, 26, 16, PAPER), -18, -4, turn=20))
    return pen.facing_right(0.65, 0.275, 0.5, line("M18 22q10 12 20 0", BRASS, 3))


def tailors_dummy():
    return Pen().cylinder(0, 0, 0, 0.2, 0.04, WOOD).rod((0, 0, 0.04), (0, 0, 1.6), WOOD, 6).upright(0, 0, 1.6, place(jacket(ROSE), scale=1.4) + circle(0, 2, 11, WOOD, 2), 100, 14)


def dressing_room():
    room = Room(planks("#b98560", 24), wallpaper(BLUSH, "stripes", CREAM), 8.5, 8, harbour_backdrop(MIDNIGHT, (2120, 150)))
    lower_storey(room)
    room.on_right_wall(1.45, 2.05, props.door(PEACOCK, CREAM) + place(star(24, BRASS, 1.5), 0, 56))
    for x, z, ground in ((5.45, 2.2, AMBER), (6.3, 2.3, PEACOCK), (7.15, 2.2, "#4b79b0")):
        room.on_right_wall(x, z, lyle(ground))
    drapes = "".join(place(cut("M0 0H40Q36 70 12 96L20 150H0Z", PEACOCK, 1.5, 6), x, -8, flip=x > 0) for x in (-82, 82))
    room.on_left_wall(6.6, 2.2, props.window(130, 120, CREAM, moon=True) + drapes + line("M-90-8H90", BRASS, 5)).on_left_wall(2.15, 2.0, props.sconce())
    for n, (y, ground) in enumerate(((3.0, PEACOCK), (3.65, AMBER), (4.3, PLUM), (4.95, RED))):
        room.on_left_wall(y, 2.36 - n % 2 * 0.08, props.picture(44, 36, place(quaver(PAPER), -4, 8, 0.5) if n % 2 else star(12, PAPER), ground))
    petals = "".join(place(ellipse(0, -150, 34, 56, "#7c3a68"), turn=a) for a in range(0, 360, 30))
    room.on_floor(4.5, 4.4, circle(0, 0, 250, CREAM, stroke=CREAM, stroke_width=16, stroke_dasharray="1 7") + circle(0, 0, 240, PLUM) + circle(0, 0, 222, "none", stroke=BRASS, stroke_width=4) + petals)
    room.on_floor(6.8, 5.6, strewn(rose(ROSE), 4, 200, 160, 2)).on_floor(2.2, 6.6, strewn(rect(-12, -8, 24, 16, "#f9c3d3") + line("M-12-8L0 2 12-8", WINE, 1), 6, 150, 150, 4))
    room.put(folding_screen(), 0, 0).put(props.sofa(2.1, "#d9a13f"), 6.65, 0.5).put(props.shelves(1.2, 0.55, CREAM, "tins"), 0.22, 6.6, flip=True)
    for x, colour in ((6.05, PEACOCK), (7.25, ROSE)):
        room.facing_left(x, 0.42, 0.82, rect(-19, 0, 38, 36, colour, 10, 1.3) + circle(0, 18, 2.5, shade(colour, 0.5)))
    room.dim(0.38, (3.6, 0, 1.4, 2), (3.7, 1.6, 0, 2), (4.5, 4.5, 0, 2.4), (7.6, 0.4, 1.2, 1.7), (7.3, 1.5, 0, 1.5), (0, 2.15, 1.8, 1.1), (0, 6.6, 1.6, 0.9))
    room.light(3.7, 1.5, 1.7).on_floor(0.9, 6.1, path("M0 0l130 20v50l-130-20ZM0 58l130 20v50l-130-20Z", NEON, opacity=0.13))
    room.on_right_wall(3.6, 2.2, mirror()).put(dressing_table(), 3.6, 0.42).put(props.stool(ROSE, 0.48), 3.5, 1.3).put(ashtray_stand(), 2.7, 1.3)
    room.put(props.floor_lamp(ROSE), 8.2, 0.25).put(bouquet(AMBER, ROSE), 0.22, 6.9, 0.55).put(props.telephone(CREAM), 0.22, 6.3, 0.55)
    return room.put(bouquet(WHITE, BRASS), 0.5, 7.6, scale=1.3)


def draw():
    level = Level(1, 2, dressing_room(), start=(6.3, 4.3))
    level.intro(("detective", "Intrigued"), ("musician", "Neutral"), ("fan", "Shy"), ("manager", "Neutral"))
    level.walkway((2.8, 3.0), (4.2, 2.5), (5.3, 3.5), (6.3, 4.3), (5.4, 5.8), (4.5, 6.3), (2.8, 5.9), (2.8, 3.0))

    level.prop("jackets", jacket_rail(), (0.5, 3.9), flip=True)
    level.prop("dummy", tailors_dummy(), (1.6, 2.5))
    level.prop("ottoman", gift_box(), (4.2, 4.5))
    level.prop("tea_table", tea_table(), (7.1, 1.65))
    level.prop("trunk", steamer_trunk(), (3.5, 7.35))
    level.prop("mail", fan_mail(34, 1), (7.75, 5.3))
    level.prop("hat_boxes", Pen().cylinder(0, 0, 0, 0.3, 0.26, PEACOCK, CREAM).cylinder(0, 0, 0.26, 0.22, 0.2, ROSE, CREAM).put(bouquet(ROSE, WHITE), 0, 0, 0.46), (5.15, 7.6))
    level.prop("guitar_case", guitar_case(), (6.9, 7.2))

    level.character("fan", (7.9, 3.7), (6.5, 4.0), talk("Shy", clues(2)), talk("Scared", mission_stage(1)), figure=figure(CAST["fan"], "sad", tilt=-6))
    level.character("musician", (5.2, 1.7), (4.2, 2.5), talk("Neutral", clues(3)), talk("Happy", mission_stage(2), after=["talk_fan_2"]),
                    figure=figure(CAST["musician"], "smug", "hips", tilt=4))
    level.mime("talk_manager_2", "clock", "money")
    level.character("manager", (1.5, 6.7), (2.7, 6.0), talk("Neutral", clues(4)), talk("Neutral"), flip=True,
                    figure=figure(CAST["manager"], "suspicious", "folded"), top=2.45)

    level.item("box", gift_lid(), (4.5, 4.25, 0.4), (5.4, 3.5), ["Intrigued"], clues(1), covers=["ottoman"], before="ottoman")
    label = place(path("M-20 0V-40L0-58 20-40V0Z", MANILA, 1.5) + circle(0, -43, 4, INK) + place(ruled(24, 3), 0, -27) + line("M0-43Q-20-70-30-50", RED, 2.5), turn=14)
    level.item("label", cutout(label, 68, 70), (3.7, 7.4, 0.5), (4.6, 6.4), ["Neutral"], clues(5), covers=["trunk"], before="trunk")
    level.remark("mirror", (3.05, 0, 1.4), (3.1, 2.2), "Neutral", size=[2.2, 2.55], offset=[0.55, -0.35])

    photograph = place(rect(-17, -42, 34, 42, WHITE, ink=1.5) + place(lyle(ROSE), 0, -39, 0.36), turn=-14)
    level.sticker(cutout(photograph, 48, 46), (0.55, 4.35, 0.62), covers=["jackets"], before="jackets")
    level.cat((7.35, 7.25, 0.12), asleep=True, before="guitar_case")
    level.paw_print((6.6, 0.65, 0.44))
    level.save(card=(4, 2, 0.8))
