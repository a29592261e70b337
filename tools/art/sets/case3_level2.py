"""The guardroom kitchen on the tower's first landing, with the cocoa things still on the table."""

from kit import props
from kit.cast import CAST
from kit.club import cutout, dustbin, lower_storey, strewn
from kit.figure import figure
from kit.iso import Pen
from kit.level import *
from kit.room import Room, checker, wallpaper
from kit.svg import *
from kit.tower import *

DRESSER = "#5f9c8f"


def stove():
    pen = Pen().box(0, 0, 0, 1.3, 1.5, 0.06, SLATE).cylinder(-0.2, -0.2, 1, 0.1, 1.5, IRON).cylinder(-0.2, -0.2, 1.8, 0.12, 0.06, COPPER).cylinder(-0.2, -0.2, 1.86, 0.1, 0.9, IRON, INK)
    belly = (tube("M-34-24L-46 0M34-24L46 0M0-16V12", IRON, 7, 1.5) + cut("M-42-132Q-78-70-40-22Q0 0 40-22Q78-70 42-132Z", "#4d4868", 2, 16)
             + glow(8, -62, 70, 60, "#ff9a4d", 0.14) + rect(-18, -86, 52, 46, "#ff9a4d", 12, 3) + path("M-8-43q-4-16 6-24 2 10 8-8 16 16 14 32Z", GLOW)
             + line("M-5-86v46M8-86v46M21-86v46", INK, 3))
    kettle = (line("M-16-30Q0-62 16-30", INK, 3.5) + tube("M-18-12L-34-32", COPPER, 5, 1.5) + cut("M-23-2Q-26-36 0-36T23-2Q0 8-23-2Z", COPPER, 1.6, 7)
              + line("M-38-40q-10-12-2-22t-4-22", WHITE, 5, opacity=0.5))
    pen.upright(0, 0, 0.06, belly, 150, 134).cylinder(0, 0, 0.98, 0.42, 0.07, IRON).upright(-0.15, 0.17, 1.05, kettle, 80, 90)
    return pen.rod((0.25, -0.15, 1.17), (0.65, -0.3, 1.22), INK, 4).cylinder(0.2, -0.12, 1.05, 0.14, 0.14, STEEL, COCOA)


def dresser():
    plates = "".join(rect(6, y, 158, 42, shade(DRESSER, 0.5)) + "".join(
        circle(x, y + 26, 15, WHITE) + circle(x, y + 26, 9, "none", stroke=(MUG_BLUE, RED)[y > 9], stroke_width=3) for x in range(26, 160, 39)) for y in (8, 56))
    pen = Pen().box(0, -0.12, 0.85, 1.7, 0.28, 1.05, DRESSER).facing_left(-0.85, 0.02, 1.9, plates)
    base = props.cabinet(1.7, 0.85, DRESSER, 3, 2, 0.6)
    return Pen().put(base, 0, 0.04).put(pen, 0, 0).put(jar(RED), -0.5, 0.2, 0.85).put(loaf(), 0.35, 0.2, 0.85)


def jar(colour, h=0.17):
    return Pen(1.3).cylinder(0, 0, 0, 0.08, h, colour).cylinder(0, 0, h, 0.085, 0.03, PAPER).upright(0, 0, 0.02, rect(-7, -10, 12, 10, PAPER, 2), 0, 0)


def loaf():
    return cutout(cut("M-26 0Q-32-26 0-26T26 0Q0 7-26 0Z", "#d99a55", 1.5, 5) + line("M-14-18l5 8M-2-21l5 9M10-19l4 8", PAPER, 2.5), 64, 30)


def sink():
    skirt = rect(0, 0, 130, 62, PAPER) + line("".join(f"M{x} 2v58" for x in range(8, 130, 16)), RED, 6, stroke_linecap="butt")
    pen = Pen().shadow(1.3, 0.6).box(0, 0, 0, 1.3, 0.6, 0.62, WOOD).facing_left(-0.65, 0.3, 0.62, skirt).box(0, 0, 0.62, 1.34, 0.64, 0.22, WHITE)
    pen.facing_up(0, 0, 0.84, rect(-58, -22, 72, 46, "#8fbfd6", 8) + line("M26-20v42M38-20v42M50-20v42", STEEL, 2))
    return pen.upright(-0.2, -0.25, 0.84, tube("M0 0V-28q0-12-14-6v6", BRASS, 4, 1.3) + circle(-22, 10, 8, WHITE) + circle(-34, 12, 6, WHITE), 0, 0)


def broom_cupboard():
    brooms = "".join(place(line("M0 0V-140", OAK, 4) + path("M-5-26H5L14 0H-14Z", colour, 1), x, 192, turn=turn) for x, turn, colour in ((20, 3, MANILA), (86, -4, RED)))
    inside = rect(6, 8, 94, 188, "#241c38") + brooms + line("M40 160l-5 32M66 160l5 32M38 178H68", OAK, 4) + rect(32, 152, 42, 9, tint(OAK, 0.4), 4)
    pen = Pen().shadow(1.06, 0.5).box(0, 0, 0, 1.06, 0.5, 2, WOOD).facing_left(-0.53, 0.25, 2, inside + line("M6 36L34 8M6 22L20 8M6 8L24 26", PAPER, 0.8))
    return pen.facing_right(-0.5, 0.85, 1.93, rect(0, 0, 60, 188, OAK, ink=1.2) + rect(10, 12, 40, 70, shade(OAK, 0.2)) + rect(10, 104, 40, 70, shade(OAK, 0.2)) + circle(8, 94, 3.5, BRASS))


def dartboard():
    wedges = "".join(place(path("M0 0L-7.500-28H7.500Z", (PAPER, INK)[i % 2]), turn=30 * i) for i in range(12))
    rings = "".join(circle(0, 0, r, "none", stroke=RED, stroke_width=3) for r in (28, 15, 2))
    return place(circle(0, 0, 35, INK) + wedges + rings + line("M8-6l16-8M44 22l16-6", STEEL, 2.5) + path("M22-13l8-10 4 9ZM58 17l8-10 4 9Z", GOLD), 0, 35)


def pan_rail():
    pans = "".join(line(f"M{x} 0v26", IRON, 4) + circle(x, 24 + r, r, COPPER, 1.2) + circle(x, 24 + r, r - 5, tint(COPPER)) for x, r in ((-42, 19), (0, 15), (34, 12)))
    return line("M-62 0H54", WOOD, 6) + pans


def washing():
    socks = "".join(place(path("M-6 0H6V24L-8 36Q-18 32-12 25L-6 20Z", colour, 1) + line("M-5 5H5", PAPER, 3), x, y) for x, y, colour in ((34, 9, RED), (66, 14, RED), (104, 14, LEAF), (136, 9, GOLD)))
    return line("M0 0Q85 30 170 0", PAPER, 1.5) + socks


def kitchen_table():
    cloth = clipped("M0 0H300V130H0Z", checker(WHITE, "#f0b8a6", 22)(300, 130))
    pen = props.table(2.9, 1.2).box(0, 0, 0.6, 3, 1.3, 0.16, "#f0b8a6").facing_up(-1.5, -0.65, 0.76, cloth)
    chipped, _, tin, striped = mugs()
    packet = Pen(1.3).box(0, 0, 0, 0.24, 0.14, 0.32, COCOA).facing_left(0, 0.07, 0.16, circle(0, 0, 8, GOLD))
    sugar = Pen(1.3).cylinder(0, 0, 0, 0.13, 0.22, "#34437f", WHITE).upright(0, 0, 0.03, twinkle(-3, -2, 9, STEEL), 0, 0)
    pen.facing_up(-0.5, -0.1, 0.76, ellipse(0, 0, 20, 12, COCOA, opacity=0.6))
    for thing, x, y in ((packet, -0.75, -0.4), (cutout(chipped, 0, 0), -1.3, -0.35), (jar(COPPER), -0.3, -0.45), (cutout(tin, 0, 0), -0.4, 0.42), (sugar, 0.8, -0.4), (cutout(striped, 0, 0), 0.45, 0.42)):
        pen.put(thing, x, y, 0.76)
    return pen


def basket():
    shopping = tube("M-8-30L-28-76", "#d99a55", 11, 1.5) + circle(12, -38, 13, LEAF, 1.5) + circle(-4, -34, 8, RED, 1.5)
    weave = line("M-40-22H40M-40-11H40M-18-34V4M0-34V4M18-34V4", shade(OAK), 1.5)
    return cutout(shopping + tube("M-30-32Q0-96 30-32", OAK, 3, 1.3) + cut("M-36-34Q0-24 36-34L28 0Q0 10-28 0Z", MANILA, 1.6, 8, weave), 84, 88)


def coal_scuttle():
    coals = "".join(circle(x, y, 9, "#2b2740", stroke=SLATE, stroke_width=1.2) for x, y in ((-12, -46), (6, -50), (20, -46), (-2, -40), (44, 2), (56, -3)))
    return cutout(line("M-24-40Q0-92 26-44", BRASS, 3) + coals + cut("M-28-42Q0-26 38-50L22-2Q0 8-22-2Z", COPPER, 1.8, 9), 134, 72).add("", (0, 14))


def sleeping_mouse():
    body = (line("M18-4q20 6 24-8", ROSE, 2) + line("M-4-18l-2-9M8-18l3-9", ROSE, 2.5) + cut("M-30-6Q-16-22 4-20T20-2Q0 4-30-6Z", STEEL, 1.5, 3, ellipse(3, -18, 11, 7, PAPER))
            + circle(-14, 0, 6, "#f2b9a0", 1.2) + circle(-30, -6, 2.2, ROSE) + line("M-23-10q3 3 5-1", INK, 1.3))
    return cutout(body + text(-24, -24, "z", 18, WHITE) + text(-12, -38, "z", 24, WHITE), 0, 0)


def slate():
    tally = line("M-26 14v14M-20 14v14M-26 40v14M-20 40v14M-14 40v14M-8 40v14M2 54V16M2 54H28M6 48l7-12 6 5 8-20", WHITE, 2) + ellipse(-16, 32, 13, 9, WHITE, opacity=0.25)
    return Pen().facing_left(0, 0, 0.68, rect(-38, 0, 76, 68, OAK, 4) + rect(-32, 6, 64, 56, "#33454d") + tally).add("", (-42, -116), (42, 22))


def milk_bottle():
    return cutout(cut("M-15 0V-38L-8-54V-66H8V-54L15-38V0Q0 7-15 0Z", WHITE, 1.5, 6, rect(-15, -32, 30, 18, MUG_BLUE) + line("M-9-22q4-6 9 0t9 0", WHITE, 2)) + rect(-10, -70, 20, 7, RED, 2, 1.3), 60, 74)


def ticket():
    slip = place(rect(-30, -42, 60, 36, "#ffd97a", 3, 1.5) + line("M-16-40v32", WOOD, 1.5, stroke_dasharray="3 4") + circle(2, -25, 10, "none", stroke=COCOA, stroke_width=2)
                 + circle(13, -22, 10, "none", stroke=COCOA, stroke_width=2), turn=-12)
    return cutout(slip + ellipse(12, -3, 26, 10, WHITE, 1.5) + ellipse(12, -4, 13, 4.5, MANILA), 84, 52).add("", (0, 10))


def kitchen():
    room = Room(checker("#dcb98c", "#b5644a", 60), wallpaper("#e0b565", "diamonds", "#4f7d6c"), backdrop=view_from_the_tower(STORM, 560) + rain(2400, 1350, 600))
    lower_storey(room, STONE)
    room.on_left_wall(4.1, 2.4, clipped("M0 0H170V240H0Z", masonry()(170, 240))).on_right_wall(4.55, 2.3, arched_window(84, 116))
    room.on_right_wall(0.9, 2.1, pan_rail()).on_left_wall(1.3, 2.2, wall_clock(0, 2, 5)).on_left_wall(8.1, 2.05, dartboard()).on_left_wall(6.1, 2.25, washing())
    room.on_left_wall(6.8, 2.1, props.picture(60, 72, place(tower(), 0, 38, 0.07), "#8fbfd6", WOOD))
    rag_rug = "".join(ellipse(0, 0, r, r, colour) for r, colour in zip(range(130, 0, -16), (TEAL, MANILA, shade(TEAL, 0.1), COPPER) * 3))
    room.on_floor(1.9, 7.2, rag_rug).rug(5.9, 6.2, 4.2, 2.9, TEAL, GOLD).rug(4.5, 1.2, 1.5, 0.8, RED, PAPER).on_floor(7.9, 1.4, strewn(circle(0, 0, 2.5, PAPER), 16, 70, 60))
    room.put(props.barrel(), 0.6, 0.6, scale=0.9).put(jar(LEAF, 0.25), 0.6, 0.6, 0.66).put(dresser(), 2.6, 0.3).put(sink(), 4.55, 0.35)
    room.put(dustbin(False), 5.7, 0.45, scale=0.6).put(broom_cupboard(), 7.7, 0.28).put(props.bucket(), 8.65, 0.9)
    room.put(props.shelves(1.2, 0.98, WOOD, "tins"), 0.22, 5.2, flip=True).put(props.books(2), 0.22, 5.3, 0.98).put(props.trunk(0.8, WINE), 0.4, 8.5, flip=True)
    room.dim(0.4, (1.2, 3.3, 0, 2.2), (0, 3.3, 1, 1.6), (5.8, 6, 0, 2.7), (1.4, 7.2, 0.6, 1.6), (3.6, 0.4, 1.1, 1.8), (6, 0, 1.5, 1.2), (7.7, 0.5, 0.8, 1.1))
    room.light(1.5, 3.4, 1.8, "#ff9a4d").light(5.8, 6, 2.5).on_right_wall(5.85, 2.4, props.sconce())
    return room.put(stove(), 0.7, 3.25).put(props.floor_lamp(), 0.45, 6.3).put(sleeping_mouse(), 4.7, 3.3).put(cutout(rect(-7, -12, 14, 12, WHITE, 2, 1.2), 0, 0), 4.6, 3.7)


def draw():
    level = Level(3, 2, kitchen(), start=(3.5, 4.2))
    level.intro(("detective", "Intrigued"), ("watchguard", "Happy"), ("sergeant", "Scared"), ("detective", "Neutral"))
    level.walkway((3.4, 1.7), (3.5, 4.2), (2.7, 4.6), (3.0, 6.7))
    level.walkway((3.5, 4.2), (4.0, 4.9), (5.6, 4.5), (6.9, 4.5), (6.5, 1.6))
    level.walkway((3.4, 1.7), (4.9, 2.3), (6.5, 1.6))
    level.walkway((3.0, 6.7), (3.7, 6.3), (4.0, 4.9))

    level.prop("table", kitchen_table(), (5.9, 6.1))
    level.prop("armchair", props.sofa(1.05, WINE), (1.3, 7.3), flip=True)
    level.prop("scuttle", coal_scuttle(), (1.0, 2.1))
    level.prop("basket", basket(), (8.2, 7.6))
    level.prop("flour", props.crate(0.6).put(loaf(), 0, 0, 0.6), (3.7, 8.4))
    level.prop("chair", props.chair(OAK, RED, away=True), (7.9, 6.1), flip=True)
    for n, x in enumerate((5.3, 6.6)):
        level.prop(f"stool_{n + 1}", props.stool(OAK, 0.45), (x, 7.3), before="table")

    evidence = level.new_evidence()
    level.character("clockworker", (1.8, 1.3), (3.4, 1.7), talk("Neutral", clues(2)), flip=True, figure=figure(CAST["clockworker"], "stern"))
    level.character("apprentice", (4.9, 1.15), (3.6, 1.7), talk("Neutral", clues(4)), talk("Shy", clues(6)), figure=figure(CAST["apprentice"], "thinking", "think"))
    level.character("police", (1.2, 4.9), (2.7, 4.6), talk("Neutral", clues(8)), talk("Scared", clues(10), after=[evidence]), flip=True)
    level.character("sergeant", (8.3, 3.9), (6.9, 4.4), talk("Neutral", mission_stage(1)), figure=figure(CAST["sergeant"], "worried", tilt=5))
    level.character("watchguard", (1.45, 7.3), (3.0, 6.7), talk("Happy", clues(3, 5)), talk("Shy", mission_stage(2), after=["talk_sergeant_1"]),
                    flip=True, top=2.2, before="armchair", figure=figure(CAST["watchguard"], "happy", "hold", sitting=True))

    prints = ellipse(-5, -13, 3.5, 5, COCOA) + ellipse(4, -9, 3, 4, COCOA)
    level.item("slate", slate(), (5.85, 0.02, 1.15), (6.4, 1.9), ["Intrigued"], clues(1))
    level.item("mug", cutout(place(mug(marks=prints, ink=1), scale=1.6), 84, 56), (4.8, 6.35, 0.76), (3.7, 6.3), ["Intrigued"], clues(7), before="table")
    level.item("bottle", milk_bottle(), (5.95, 6.05, 0.76), (5.6, 4.6), ["Intrigued"], clues(9), after=[evidence], before="table")
    level.item("ticket", ticket(), (7.1, 6.25, 0.76), (6.9, 4.6), ["Intrigued"], clues(11), after=[evidence], before="table")
    level.remark("cupboard", (7.8, 0.55, 1.2), (6.9, 1.6), "Intrigued", size=[2.2, 3.45], offset=[-0.13, -0.38])

    spoon = place(tube("M0 0V-26", STEEL, 3, 1.2) + cut(oval(0, -35, 8, 11), tint(STEEL, 0.5), 1.4, 3), turn=22)
    level.sticker(cutout(spoon, 46, 46), (1.0, 2.1, 0.28), covers=["scuttle"], before="scuttle")
    level.cat((2.9, 0.2, 1.9))
    level.paw_print((8.0, 1.5))
    level.save(card=(2.4, 3.2, 0.9))
