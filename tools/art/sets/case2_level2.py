"""Four Callers: Rex Harrow's dressing room, a shrine to Rex Harrow."""

from kit import props
from kit.cast import CAST, CHESTNUT, FLASH
from kit.figure import figure
from kit.head import WHISKERS
from kit.iso import Pen
from kit.level import *
from kit.room import Room, wallpaper
from kit.studio import *

BLUSH, PLUM, CREAM, TIGER = "#d9808c", "#6b3563", "#f1dfc0", "#ec9433"


def parquet(w, h):
    blocks = [(x, y) for x in range(0, w, 60) for y in range(0, h, 60)]
    grooves = "".join(f"M{x} {y + 20}h60m-60 20h60m-60 20h60v-60" if (x + y) // 60 % 2 else f"M{x + 20} {y}v60m20-60v60m20-60v60h-60" for x, y in blocks)
    return rect(0, 0, w, h, "#c28a56") + path("".join(f"M{x} {y}h60v60h-60Z" for x, y in blocks if (x + y) // 60 % 2), "#b07848") + line(grooves, "#8f5c40", 1.3)


def mirror():
    bulbs = [(x, 0) for x in range(-90, 91, 30)] + [(x, y) for x in (-90, 90) for y in (30, 60, 90, 118)]
    glass = rect(-78, 12, 156, 112, "#b9dbe0") + path("M-50 124L10 12H40L-20 124ZM-8 124L52 12H60L0 124Z", WHITE, opacity=0.5)
    kiss = line("M46 50C20 30 36 18 46 30 56 18 72 30 46 50Z", RED, 2.5) + place(rect(0, 0, 20, 26, PAPER) + circle(10, 11, 6, CHESTNUT), -74, 20, turn=-8)
    return (glow(0, 60, 170, 110) + rect(-100, -10, 200, 142, CREAM, 8, 1.5) + glass + kiss
            + "".join(circle(x, y, 13, GLOW, opacity=0.5) + circle(x, y, 7, WHITE, stroke=BRASS, stroke_width=1.5) for x, y in bulbs))


def dressing_table():
    pen = props.desk(2.2, CREAM)
    for x, y, colour, h in ((0.5, -0.2, ROSE, 0.1), (0.68, -0.1, TEAL, 0.2), (0.35, -0.25, AMBER, 0.24), (0.6, 0.15, WHITE, 0.06)):
        pen.cylinder(x, y, 0.75, 0.06, h, colour, BRASS)
    return pen.put(props.telephone(WHITE), 0.92, 0.1, 0.75).put(roses(), -0.9, -0.05, 0.75)


def roses():
    heads = ((-26, -74), (0, -92), (24, -78), (-10, -66), (12, -60), (-18, -94), (20, -98))
    return standing(line("".join(f"M0-30L{x} {y}" for x, y in heads), shade(LEAF), 3) + path("M0-36Q-34-40-34-56-10-56 0-36Q10-56 34-54 32-38 0-36Z", LEAF, 1.2)
                    + "".join(circle(x, y, 10, RED, 1.5) + line(f"M{x - 4} {y}a4 4 0 1 1 4 4", WINE, 1.6) for x, y in heads)
                    + cut("M-10-40H10Q4-30 15-16 16 2 0 2T-15-16Q-4-30-10-40Z", TEAL, 1.6, 5), 76, 110)


def trophy(height):
    return rect(-8, -7, 16, 7, INK) + path(f"M-5-7L-1.500-14V{14 - height}Q-12 {12 - height}-11 {-height}H11Q12 {12 - height} 1.500 {14 - height}V-14L5-7Z", BRASS, 1)


def film_poster():
    billing = rect(-60, 28, 120, 60, NIGHT) + text(0, 52, "REX", 30, GLOW) + text(0, 70, "HARROW", 21, GLOW) + text(30, 78, "Lavinia Frost", 4, PAPER)
    return props.picture(110, 164, place(rex(104, 112, RED), 0, -22) + billing, RED, PAPER)


def folding_screen():
    panel = lambda colour: (path("M0 190V18Q32-14 64 18V190Z", colour, stroke=BRASS, stroke_width=4)
                            + line("M32 170V70M32 120Q10 100 12 70M32 120Q54 100 52 70", BRASS, 2) + "".join(circle(x, y, 7, CREAM) for x, y in ((32, 60), (12, 64), (52, 64))))
    pen = Pen().facing_right(0.25, 1.45, 1.9, panel(shade(TEAL))).facing_left(0.25, 0.81, 1.9, panel(TEAL)).facing_right(0.89, 0.81, 1.9, panel(shade(TEAL)))
    return pen.upright(0.55, 0.85, 1.3, cut("M-20-78Q2-88 22-70L26 20 4 8-18 16Z", RED, 1.6, 7, line("M-6-80L2-30 12-78M-20-18H26", BRASS, 3)), 56, 90)


def wig_stand(hair=None):
    head = tube("M0 0V-20", OAK, 6, 1.5) + ellipse(0, 0, 15, 6, OAK, 1.5) + cut(oval(0, -36, 16, 20), PAPER, 1.6, 5)
    return standing(head + (cut("M-17-38C-32-52-22-68-2-66 18-68 24-50 17-32L10-46Q-4-52-17-38Z", hair, 1.6, 4) if hair else ""), 56, 70)


def costume_rail():
    coat = lambda c, h: line("M0 0v8", STEEL, 2) + cut(f"M0 8L22 18 26 {h}H-26L-22 18Z", c, 1.5, 7, path("M-8 10L0 44 8 10Z", PAPER) + line(f"M0 44V{h}", BRASS, 2, stroke_dasharray="1 10"))
    pen = Pen().shadow(0.5, 1.9).rod((0, -0.95, 0), (0, -0.95, 1.6), BRASS, 4).rod((0, -0.95, 1.6), (0, 0.95, 1.6), BRASS, 4)
    for i, (colour, h) in enumerate(((NIGHT, 104), (WHITE, 92), (LEAF, 124), (AMBER, 96), (PLUM, 130), (RED, 110))):
        pen.facing_left(0, -0.72 + i * 0.28, 1.6, coat(colour, h))
    return pen.rod((0, 0.95, 0), (0, 0.95, 1.6), BRASS, 4)


def tiger_rug():
    hide = "M-92-26Q-70-40-66-52L-104-98-76-108-36-62Q0-52 36-62L78-108 104-96 68-50Q92-24 92 0T68 50L104 96 78 108 36 62Q0 52-36 62L-76 108-104 98-66 52Q-70 40-92 26Z"
    stripes = "".join(path(f"M{x} {s * 70}l7 {-s * 58} 7 {s * 58}Z", INK) for x in range(-66, 70, 28) for s in (-1, 1))
    head = (circle(-24, -50, 10, TIGER, 2) + circle(24, -50, 10, TIGER, 2)
            + cut(oval(0, -24, 34, 29), TIGER, 2, 6, ellipse(0, -8, 20, 15, WHITE) + line("M0-54v12M-10-52v8M10-52v8M-36-24h12M36-24h-12", INK, 3.5))
            + line("M-18-31q6 5 11 0M7-31q6 5 11 0M-10-8q5 5 10-4 5 9 10 4", INK, 2) + path("M-6-21H6L0-13Z", ROSE, 1.2))
    return Pen().facing_up(0, 0, 0, tube("M-90 0q-40 20-60-6t-30 6", TIGER, 9, 1.4) + cut(hide, TIGER, 1.5, 0, stripes)).upright(1.15, 0.1, 0, head, 80, 64)


def chaise():
    pen = Pen().shadow(0.8, 1.9)
    for x, y in ((0.32, -0.85), (0.32, 0.85), (-0.32, 0.85)):
        pen.box(x, y, 0, 0.07, 0.07, 0.16, BRASS)
    back = cut("M0 0V-26Q70-24 110-52T190-56V0Z", TEAL, 1.6, 0, "".join(circle(x, y, 2, BRASS) for x, y in ((40, -12), (80, -18), (120, -30), (160, -40), (150, -16))))
    pen.box(0, 0, 0.15, 0.8, 1.9, 0.26, TEAL).facing_right(-0.38, 0.95, 0.41, back).box(0, -0.83, 0.41, 0.8, 0.24, 0.3, TEAL)
    return pen.box(0, 0.62, 0.41, 0.45, 0.4, 0.1, AMBER).add("", (50, -190))


def gramophone():
    horn = tube("M14 0Q26-24 4-40", BRASS, 7, 1.6) + cut("M10-38L-18-98-56-48Z", BRASS, 2, 4) + place(ellipse(0, 0, 16, 33, AMBER, 2) + ellipse(3, 0, 5, 10, WOOD), -37, -73, turn=37)
    return props.cabinet(0.6, 0.7, WOOD, 1, 2).cylinder(0, 0, 0.7, 0.22, 0.02, INK, INK).cylinder(0, 0, 0.72, 0.06, 0, RED).upright(0, -0.1, 0.72, horn, 130, 108)


def envelope(x, y, turn):
    return place(rect(-13, -8, 26, 16, (WHITE, "#f9c9d6")[x % 2], ink=1) + line("M-13-8L0 2 13-8", SLATE, 1) + circle(0, 2, 2.5, RED), x, y, turn=turn)


def fan_mail():
    sack = (cut("M-30-72Q-52-30-40-2 0 14 40-2 52-30 30-72Z", MANILA, 2, 10, path("M0-6C-30-28-12-44 0-30 12-44 30-28 0-6Z", RED))
            + ellipse(0, -72, 33, 10, shade(MANILA, 0.5), 2) + envelope(-13, -78, -24) + envelope(14, -80, 28) + envelope(0, -73, 4))
    spill = "".join(envelope(x, y, x * 5) for x, y in ((-31, 52), (8, 64), (45, 50), (-6, 96), (70, 12), (-57, 80), (39, 88)))
    return Pen().facing_up(0, 0, 0, spill).add("", (-170, 90), (100, 90)).put(standing(sack, 104, 96, 46), 0, -0.7).put(standing(sack, 104, 96, 46), 0, 0, scale=1.1)


def coffee_table():
    cigars = "".join(line(f"M{x} -9v18", WOOD, 4.5) + line(f"M{x} 3v1", BRASS, 4.5) for x in range(-12, 13, 6))
    pen = Pen().shadow(1.3, 0.7)
    for x, y in ((0.55, -0.28), (-0.55, 0.28), (0.55, 0.28)):
        pen.rod((x, y, 0), (x, y, 0.4), BRASS, 4)
    pen.box(0, 0, 0.38, 1.3, 0.7, 0.05, CREAM).facing_left(0.17, -0.14, 0.72, rect(0, 0, 36, 22, OAK, ink=1) + star(18, 11, 6))
    return pen.box(0.35, 0, 0.43, 0.36, 0.26, 0.07, OAK).facing_up(0.35, 0, 0.5, cigars)


def chocolates():
    heart = "M0 0C-58-26-26-58 0-38 26-58 58-26 0 0Z"
    sweets = "".join(ellipse(x, y, 6, 4.5, WOOD, 1) + circle(x, y, 1.8, PAPER) for x, y in ((-18, -38), (18, -38), (-10, -28), (10, -28), (0, -17)))
    return standing(path(heart, WINE, 1.5) + place(path(heart, ROSE, 1.5), 0, -6) + sweets, 70, 56)


def brandy():
    return standing(cut("M-5-62H5V-44Q22-38 21-16 20 0 0 0T-21-16Q-22-38-5-44Z", "#c46a24", 1.6, 6, rect(-12, -30, 22, 17, PAPER, 3) + star(-1, -21, 6, RED)) + rect(-7, -70, 14, 10, BRASS, 3, 1.5), 48, 72)


def dressing_room():
    room = Room(parquet, wallpaper(BLUSH, "stripes", PLUM), 8.6, 8.4, studio_lot(bottom="#5a3566"))
    room.on_right_wall(2.4, 2.2, mirror()).on_right_wall(5.9, 2.36, film_poster())
    room.on_right_wall(7.7, 2.05, props.door(CREAM, BRASS) + star(0, 58, 30, BRASS, 1.5) + text(0, 64, "REX", 13, WINE))
    for z, heights in ((1.85, (34, 44, 30, 40)), (1.25, (40, 28, 46, 32))):
        room.on_right_wall(4.35, z, rect(-62, 0, 124, 7, WOOD) + "".join(place(trophy(h), -45 + 30 * i) for i, h in enumerate(heights)))
    night = props.window(130, 125, CREAM, moon=True) + path("M-65 0L-104-10V138L-65 125Z", "#bfe6ee55", stroke=CREAM, stroke_width=5)
    room.on_left_wall(4.9, 2.2, night + path("M52-10H92V150Q60 120 78 80 50 50 52-10Z", PLUM) + line("M-100-10H100", BRASS, 4))
    for y, z, w, h, ground, face in ((2.1, 2.36, 56, 66, TEAL, "happy"), (2.85, 2.3, 62, 74, AMBER, "singing"), (3.52, 2.36, 42, 50, NIGHT, "stern"),
                                     (6.7, 2.38, 54, 60, LEAF, "laughing"), (7.6, 2.38, 70, 60, NIGHT, "smug")):
        room.on_left_wall(y, z, props.picture(w, h, rex(w, h, ground, face, flip=True), ground))

    room.on_floor(4.7, 4.8, circle(0, 0, 215, PLUM) + circle(0, 0, 198, "none", stroke=BRASS, stroke_width=4)).light(2.5, 1.5, 1.9).light(1.3, 4.9, 1.2, "#bfe6ee").light(7.2, 7.6, 1.4)
    room.on_floor(0.5, 4.6, "".join(ellipse(x, y, 11, 5, INK, opacity=0.35) for x, y in ((0, 0), (30, 22), (52, -4))))
    room.put(tiger_rug(), 4.7, 4.8).put(folding_screen(), 0, 0).put(dressing_table(), 2.45, 0.45).put(props.stool(ROSE, 0.45), 2.4, 1.25)
    room.put(props.bucket(BRASS), 3.9, 0.4).put(props.papers(2), 3.8, 0.9).put(props.cabinet(1.7, 0.7, PLUM, 3, 2, 0.5), 0.3, 2.8, flip=True)
    room.put(wig_stand(CHESTNUT), 0.3, 2.2, 0.7).put(wig_stand(), 0.3, 2.8, 0.7).put(wig_stand("#e9e4ee"), 0.3, 3.4, 0.7)
    room.put(costume_rail(), 0.5, 7.2).put(props.plant(CREAM, 0.8), 5.2, 0.4)
    return room.dim(0.3, (2.4, 0.4, 1.3, 2.4), (4.7, 4.6, 0, 3), (5.9, 0, 1.4, 1.5), (0, 3.6, 1.4, 1.8), (6.7, 7.4, 0, 1.8))


def draw():
    level = Level(2, 2, dressing_room(), start=(4.0, 4.6))
    level.intro(("producer", "Neutral"), ("actress", "Neutral"), ("producer", "Happy"), ("paparazzi", "Shy"), ("detective", "Intrigued"))
    level.walkway((1.6, 1.9), (2.6, 3.6), (4.0, 4.6), (4.3, 6.1))
    level.walkway((2.6, 3.6), (4.6, 3.4), (6.0, 2.9), (6.5, 1.6))

    level.prop("chaise", chaise(), (2.6, 7.3))
    level.prop("coffee_table", coffee_table(), (5.3, 7.2))
    level.prop("lamp", props.floor_lamp(ROSE), (7.5, 7.95))
    level.prop("trunk", props.trunk(1.1, NIGHT).cylinder(-0.2, 0, 0.5, 0.22, 0.22, CREAM, ROSE).cylinder(0.3, 0, 0.5, 0.17, 0.02, IRON).cylinder(0.3, 0, 0.52, 0.11, 0.22, IRON), (8.1, 6.6), flip=True)
    level.prop("mail", fan_mail(), (7.9, 4.7))
    level.prop("gramophone", gramophone(), (8.1, 1.4))
    level.prop("drinks", props.round_table(CREAM, 0.36).put(props.cocktail(AMBER), 0.2, -0.12, 0.75), (7.9, 2.7))

    level.mime("talk_producer_2", "money", "tears")
    level.character("paparazzi", (1.25, 4.65), (2.5, 3.9), talk("Happy", clues(2)), flip=True, figure=figure(CAST["paparazzi"], "happy", "wave", FLASH))
    level.character("actress", (4.3, 2.1), (3.4, 3.0), talk("Happy", mission_stage(2), after=["talk_director_1"]), figure=figure(CAST["actress"], "asleep", "folded", tilt=8))
    level.character("producer", (4.9, 1.65), (5.9, 1.2), talk("Neutral", clues(5)), talk("Shy"), flip=True, figure=figure(CAST["producer"], "stern"))
    level.character("director", (2.75, 7.5), (3.7, 6.2), talk("Shy", mission_stage(1)), flip=True, top=2.5, before="chaise",
                    figure=figure(CAST["director"], "sad", "gasp", sitting=True))

    pages = path("M-32 0V-36H32V0Z", WINE, 1.5) + path("M0-4Q-14-10-28-5V-40Q-14-46 0-38 14-46 28-40V-5Q14-10 0-4V-38", WHITE, 1.2)
    level.item("diary", standing(pages + line("M-22-32h16M-22-24h16M-22-16h10M6-32h16M6-24h14", SLATE, 1.8), 68, 48), (2.3, 0.6, 0.75), (1.7, 1.8), ["Neutral", "Intrigued"], clues(3, 4))
    level.item("chocolates", chocolates(), (5.05, 7.3, 0.43), (4.2, 6.3), ["Intrigued"], clues(1), before="coffee_table")
    level.item("brandy", brandy(), (7.85, 2.8, 0.75), (6.7, 2.9), ["Happy"], clues(6), before="drinks")
    level.remark("poster", (6.45, 0, 1.3), (6.0, 1.5), "Intrigued", size=[1.7, 2.75], offset=[-0.26, 0.31])

    level.sticker(standing(place(WHISKERS["handlebar"](CHESTNUT), 6, -29, 0.85), 66, 20), (7.9, 4.7, 0.6), covers=["mail"], before="mail")
    level.cat((0.3, 2.8, 1.04), asleep=True, flip=True)
    level.save(card=(4.0, 1.2, 1.2), zoom=0.72)
