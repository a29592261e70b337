"""The Last Number: the stage and main floor of the Blue Heron, just after midnight."""

from kit import props
from kit.iso import Pen
from kit.level import *
from kit.room import Room, planks, wallpaper
from kit.svg import *

NEON = "#7fe3ff"
STAGE = 0.3


def neon_heron():
    bird = ("M-34 12L-8 8Q2-4 10 6Q14 18 0 32Q-8 44 8 48Q40 52 52 84Q10 88-8 66Q-22 46-6 28Q0 18-8 15Z"
            "M12 82V128H2M24 86L36 104L14 108M8 2L28-2M6 60Q22 62 34 74")
    return glow(6, 62, 100, 88, NEON, 0.08) + line(bird, NEON, 9, opacity=0.3) + line(bird, NEON, 4) + line(bird, WHITE, 1.4)


def poster(ground, instrument):
    return props.picture(56, 76, circle(0, -6, 22, tint(ground, 0.35)) + instrument + line("M-18 26H18M-12 32H12", PAPER, 2.5), ground, PAPER)


def drum_kit():
    pen = Pen().add(ellipse(6, 6, 112, 44, INK, opacity=0.24), (-110, 50), (120, 50))
    for x, y, z in ((-0.55, 0.45, 1.05), (0.35, -0.6, 1.2)):
        pen.rod((x, y, 0), (x, y, z), STEEL, 3).cylinder(x, y, z, 0.24, 0.02, BRASS, top_radius=0.2)
    pen.rod((0.55, -0.2, 0), (0.55, -0.2, 0.4), STEEL, 3).cylinder(0.55, -0.2, 0.25, 0.21, 0.34, RED, PAPER)
    bass = (cut(oval(-10, -54, 46, 48), RED, 2, 0) + cut(oval(0, -46, 46, 48), STEEL, 2, 3) + cut(oval(1, -45, 39, 41), PAPER, 1.5, 6)
            + text(0, -34, "LL", 34, TEAL) + line("M-30-10L-42 6M32-10L44 6", STEEL, 4))
    return pen.upright(0.2, 0.3, 0, bass, 120, 106).rod((-0.3, 0.7, 0), (-0.3, 0.7, 0.5), STEEL, 3).cylinder(-0.3, 0.7, 0.48, 0.19, 0.14, RED, PAPER)


def double_bass():
    body = cut("M0-150Q36-150 32-116Q18-100 30-86Q54-50 36-20Q0 2-36-20Q-54-50-30-86Q-18-100-32-116Q-36-150 0-150Z", "#b4602f", 2, 10)
    fittings = (line("M0-12V0", STEEL, 4) + tube("M0-226V-96", INK, 6, 1) + circle(0, -230, 8, WOOD, 2) + path("M-7-56H7L2-20H-2Z", INK)
                + line("M-15-92q-7 12 0 26M15-92q7 12 0 26", INK, 2.5) + line("M-2-220V-56M2-220V-56M-9-72H9", MANILA, 1.2))
    return Pen().upright(0, 0, 0, ellipse(8, 0, 44, 14, INK, opacity=0.24) + place(body + fittings, turn=7), 110, 244)


def amplifier():
    front = rect(6, 20, 63, 54, SLATE, 4) + circle(37, 47, 21, INK) + circle(37, 47, 7, SLATE) + "".join(circle(x, 10, 3.5, INK) for x in (14, 26, 38))
    return Pen().shadow(0.75, 0.4).box(0, 0, 0, 0.75, 0.4, 0.8, MANILA).facing_left(-0.375, 0.2, 0.8, front + circle(62, 10, 3, RED))


def scene_of_the_crime():
    """On the stage floor: the chalk outline, the guitar, the fallen microphone and its scorch mark."""
    chalk = line("M-10-52A17 17 0 1 1 10-52L30-46L58-74L69-63L36-26L22-26L24 16L46 72L29 79L2 30L-20 80L-38 73L-22 14L-22-24L-46 2L-58-9L-30-46Z", WHITE, 3.5)
    guitar = tube("M0 0V-66", WOOD, 6, 1.2) + rect(-5, -80, 10, 16, PAPER, 2, 1.2) + cut("M0-18Q20-22 15 0Q28 28 0 30Q-28 28-15 0Q-20-22 0-18Z", TEAL, 1.5, 3, rect(-7, 0, 14, 5, PAPER) + rect(-7, 12, 14, 4, BRASS))
    scorch = path("M0-30L7-12L26-20L15-3L32 8L12 10L12 30L-2 14L-20 26L-13 6L-32-4L-12-9Z", INK, opacity=0.6)
    microphone = line("M0 0Q60-30 70-70T130-100", INK, 2.5) + tube("M0 0L84 62", STEEL, 3.5, 1.2) + circle(88, 65, 13, SLATE, 1.5) + ellipse(0, 0, 11, 9, STEEL, 1.5) + line("M-6-4H6M-7 0H7M-6 4H6", INK, 1)
    return chalk + place(guitar, -78, 22, turn=-24) + place(scorch + microphone, 80, -84)


def club_table(cloth, *drinks):
    pen = props.round_table(cloth).put(props.table_lamp(), -0.08, -0.08, 0.75)
    for drink, (x, y) in zip(drinks, ((-0.12, 0.3), (0.3, -0.1), (0.22, 0.22))):
        pen.put(drink, x, y, 0.75)
    return pen


def toppled_chair():
    pen = Pen().shadow(0.9, 0.44)
    for y in (-0.18, 0.18):
        pen.rod((-0.5, y, 0.03), (0.42, y, 0.03), WOOD).rod((0, y, 0.4), (0.42, y, 0.4), WOOD)
    return pen.rod((-0.5, -0.18, 0.03), (-0.5, 0.18, 0.03), WOOD).rod((-0.5, 0, 0.03), (0, 0, 0.03), WOOD).box(0, 0, 0, 0.07, 0.44, 0.44, WINE)


def note(marks):
    return Pen().upright(0, 0, 0, place(cut("M-19-40H19V0H-19Z", WHITE, 1.5, 4, marks), turn=-8), 52, 46)


def club():
    room = Room(planks("#a56a48"), wallpaper(TEAL, "fans"))
    room.on_right_wall(2.3, 2.5, props.curtain(460, 222)).on_left_wall(1.6, 2.5, props.curtain(320, 222, shade(WINE)))
    room.on_right_wall(2.2, 2.08, rect(-70, -10, 150, 148, NIGHT, 14, stroke=BRASS, stroke_width=3) + neon_heron())
    room.on_right_wall(8.2, 2.05, props.door(WINE, BRASS) + circle(0, 52, 20, GLOW, stroke=BRASS, stroke_width=4))
    room.on_right_wall(5.3, 2.0, props.sconce()).on_left_wall(3.85, 2.0, props.sconce())
    room.on_right_wall(6.15, 2.3, poster(ROSE, tube("M-16-4H10", BRASS, 4, 1) + path("M6-4L20-14V6Z", BRASS, 1)))
    room.on_right_wall(6.95, 2.3, poster(AMBER, line("M4 4V-22L15-17", INK, 3.5) + ellipse(-3, 4, 8, 6, INK)))
    room.on_left_wall(8.4, 2.25, props.clock_face(22, 12, 10))

    room.rug(5.4, 5.4, 3.0, 3.0, NIGHT, BRASS)
    for x, y, radius in ((7.7, 4.6, 1.3), (7.4, 7.5, 1.3), (4.2, 7.9, 1.3), (2.0, 6.4, 1.5), (6.6, 1.2, 1.2)):
        room.light(x, y, radius)

    room.box(2.3, 1.6, 0, 4.6, 3.2, STAGE, NIGHT, OAK)
    room.facing_up(0, 0, STAGE, clipped("M0 0H460V320H0Z", planks("#c99560", 22)(460, 320) + glow(280, 170, 150, 140, strength=0.16)
                                        + place(scene_of_the_crime(), 275, 185, turn=-20)))
    bulbs = lambda length: "".join(circle(x, 15, 11, GLOW, opacity=0.2) + circle(x, 15, 4.5, GLOW) for x in range(20, length, 40))
    room.facing_left(0, 3.2, STAGE, bulbs(460)).facing_right(4.6, 3.2, STAGE, bulbs(320))
    room.put(double_bass(), 0.45, 0.5, STAGE).put(amplifier(), 3.2, 0.3, STAGE)

    for y, seed in ((5.3, 2), (6.7, 5)):
        room.put(props.shelves(1.35, 2.1, holds="bottles", seed=seed), 0.2, y, flip=True)
    room.put(props.barrel(), 0.45, 8.3).put(props.counter(3.2), 1.25, 6.2, flip=True)
    for thing, y in ((props.table_lamp(AMBER), 4.9), (props.bottle(), 5.5), (props.cocktail(), 5.9), (props.bottle(WINE), 6.7), (props.cocktail(AMBER), 7.0)):
        room.put(thing, 1.25, y, 1)
    for y in (5.3, 6.2, 7.1):
        room.put(props.stool(), 2.0, y)

    room.put(props.piano(), 6.55, 0.45).put(props.cocktail(LEAF), 6.05, 0.3, 1.29).put(props.stool(WINE, 0.48), 6.7, 1.15)
    return room.put(props.papers(3), 7.4, 1.5).put(toppled_chair(), 5.8, 8.2)


def draw():
    level = Level(1, 1, club(), start=(4.4, 5.8))
    level.intro(("detective", "Neutral"), ("musician", "Scared"), ("drummer", "Shy"), ("detective", "Intrigued"))
    level.walkway((2.4, 3.9), (3.3, 4.0), (5.2, 3.8), (5.4, 2.6), (5.9, 1.8))
    level.walkway((3.3, 4.0), (4.4, 5.8), (5.9, 5.5), (5.2, 3.8))

    level.prop("drums", drum_kit(), (0.95, 2.1, STAGE))
    level.prop("palm", props.plant(BRASS, 1.25), (8.5, 2.4))
    level.prop("chair_1", props.chair(), (7.9, 3.7))
    level.prop("table_1", club_table(PAPER, props.cocktail(), props.cup()), (7.9, 4.5))
    level.prop("table_2", club_table(PAPER, props.bottle(WINE), props.cocktail(AMBER), props.cocktail()), (7.5, 7.5))
    level.prop("chair_2", props.chair(away=True), (7.5, 8.35))
    level.prop("chair_3", props.chair(), (3.4, 7.9), flip=True)
    level.prop("table_3", club_table(PAPER, props.cocktail(LEAF), props.bottle()), (4.2, 7.9))

    level.character("drummer", (1.3, 3.9), (2.4, 3.8), talk("Neutral", clues(1)), flip=True, tutorial=True)
    level.character("technician", (4.3, 0.6, STAGE), (5.4, 1.0), talk("Shy", clues(2)), flip=True)
    level.character("musician", (7.0, 5.1), (5.9, 5.5), talk("Neutral", clues(4)), talk("Shy", mission_stage(2), after=["look_setlist"]))

    spark = path("M3-35L-9-18H-1L-4-5L10-23H1Z", "#3d8fd6")
    level.item("napkin", note(spark), (7.0, 0.3, 1.29), (6.1, 1.7), ["Intrigued"], clues(3))
    level.item("setlist", note(line("M-12-31H12M-12-23H8M-12-15H12", SLATE, 2.5) + line("M-12-7H5", RED, 2.5)), (3.1, 3.0, STAGE),
               (3.1, 3.95), ["Intrigued"], mission_stage(1))
    level.remark("outline", (2.5, 1.6, STAGE), (5.2, 3.0), "Neutral", size=[1.8, 1.3])

    pick = cut("M0 0Q-16-16-13-25Q0-33 13-25Q16-16 0 0Z", ROSE, 1.5, 4) + text(0, -14, "L", 13, PAPER)
    level.sticker(Pen().upright(0, 0, 0, pick, 30, 31), (8.58, 2.36, 0.42), before="palm")
    level.cat((0.8, 2.0, 0.6), result=marks_sticker(), behind="drums")
    level.paw_print((1.25, 7.5, 1))
    level.save()
