"""The Last Number: the stage and main floor of the Blue Heron, just after midnight."""

import math

from kit import props
from kit.cast import CAST, TRUMPET
from kit.club import *
from kit.comic import rays
from kit.figure import figure
from kit.harbour import harbour_backdrop
from kit.iso import Pen, project
from kit.level import *
from kit.room import Room, masonry, planks, wallpaper
from kit.svg import *

STAGE, STAGE_RADIUS = 0.36, 4.3
LACQUER = "#332c52"
TABLES = ((8.15, 4.4), (7.7, 7.5), (4.7, 8.1))


def police_car():
    body = "M-140-22Q-146-62-104-66L-62-70Q-44-116 4-116H40Q84-112 104-72Q142-64 140-22Z"
    glass = "M-50-72Q-36-106 0-106V-72ZM10-106H38Q72-102 88-72H10Z"
    pen = Pen().shadow(2.9, 1.15)
    for step in range(40):
        pen.facing_left(0, step / 39 - 0.5, 0, path(body, "#4a5592"))
    pen.face([(0.8, -0.4, 1.02), (0.8, 0.42, 1.02), (1.02, 0.42, 0.75), (1.02, -0.4, 0.75)], "#9cc4dd")
    wheels = "".join(circle(x, -24, 33, LACQUER) + circle(x, -22, 25, INK) + circle(x, -22, 15, PAPER) + circle(x, -22, 8, STEEL) for x in (-84, 86))
    side = path(body, "#303869", 1.5) + path(glass, "#7fa6c9") + rect(-44, -66, 90, 40, "#c9c6d4", 4) + place(star(13), 0, -46) + wheels
    pen.facing_left(0, 0.5, 0, side).facing_right(1.4, 0, 0, line("M-52-24H52", STEEL, 8) + circle(-36, -50, 9, GLOW) + circle(36, -50, 9, GLOW) + rect(-18, -56, 36, 24, STEEL, 5))
    return pen.upright(0.15, 0, 1.16, glow(0, -8, 70, 56, NEON, 0.1) + path("M-11 0V-12Q0-28 11-12V0Q0 6-11 0Z", NEON, 1.5), 0, 0)


def quay():
    """The street outside, whose surface is at -0.22."""
    pen = Pen().box(5.3, 5.3, -1.1, 12, 12, 0.88, "#2d2d52")
    lamps = glow(1100, 180, 170, 170) + glow(120, 1070, 150, 150) + path("M520 1060L860 1000V1180Z", GLOW, opacity=0.1)
    pen.facing_up(-0.7, -0.7, -0.22, clipped("M0 0H1200V1200H0Z", masonry("#43466f", 62, 40)(1200, 1200) + lamps + line("M1190 0V1190H0", "#5d6190", 22)))
    pen.put(street_lamp(), 10.4, 1.0, -0.22).put(street_lamp(), 0.3, 10.1, -0.22)
    for y in (3, 5, 7):
        pen.cylinder(10.85, y, -0.22, 0.11, 0.3, NIGHT).cylinder(10.85, y, 0.08, 0.16, 0.08, NIGHT)
    for y in (3, 5):
        pen.facing_right(10.85, y + 2, 0.04, line("M8 0Q100 40 192 0", "#8f7f78", 3.5))
    return pen


def bandshell(flip):
    """Half of the sunburst behind the stage, and its curtain; from the top of the corner."""
    shell = "M0 214V22A300 192 0 0 1 300 214Z"
    arcs = "".join(ellipse(0, 214, 300 * k, 192 * k, "none", stroke=BRASS, stroke_width=3) for k in (0.36, 0.68, 1))
    bulbs = "".join(circle(284 * math.cos(a / 9), 214 - 180 * math.sin(a / 9), r, GLOW, opacity=o) for a in range(1, 15) for r, o in ((9, 0.25), (3.6, 1)))
    drape = cut("M250 0H432V214H372Q380 170 392 140Q280 110 250 0Z", "#b53557", 1.5, 9,
                line("M285 0Q310 96 398 138M325 0Q340 90 404 138M368 0Q372 80 410 138M408 0V214M398 146L390 214", shade(WINE), 6)) + line("M388 138Q410 150 432 138", BRASS, 7)
    swags = "".join(path(f"M{x} 0h72v12q-36 34-72 0Z", "#b53557", stroke=BRASS, stroke_width=2.5) for x in range(0, 432, 72))
    sunburst = path(shell, "#27407a") + clipped(shell, rays(0, 214, "#35599b", 26, 400) + ellipse(0, 214, 108, 69, AMBER) + arcs) + bulbs
    return place(place(props.curtain(432, 214, shade(WINE)), 216) + sunburst + drape + swags, flip=flip)


def drum_kit():
    pen = Pen().add(ellipse(6, 6, 112, 44, INK, opacity=0.24), (-110, 50), (120, 50))
    for x, y, z in ((-0.5, 0.4, 1.1), (0.3, -0.55, 1.05)):
        pen.rod((x, y, 0), (x, y, z), STEEL, 3).cylinder(x, y, z, 0.23, 0.03, BRASS, top_radius=0.05)
    pen.rod((0.55, -0.2, 0), (0.55, -0.2, 0.4), STEEL, 3).cylinder(0.55, -0.2, 0.2, 0.21, 0.34, RED, PAPER)
    bass = (cut(oval(-10, -54, 46, 48), RED, 2, 0) + cut(oval(0, -46, 46, 48), STEEL, 2, 3) + cut(oval(1, -45, 39, 41), PAPER, 1.5, 6)
            + place(line(HERON, TEAL, 6), -3, -75, 0.46) + line("M-30-10L-42 6M32-10L44 6", STEEL, 4))
    return pen.upright(0.2, 0.3, 0, bass, 120, 106).rod((-0.2, 0.65, 0), (-0.2, 0.65, 0.5), STEEL, 3).cylinder(-0.2, 0.65, 0.42, 0.19, 0.14, RED, PAPER)


def double_bass():
    body = cut("M0-150Q36-150 32-116Q18-100 30-86Q54-50 36-20Q0 2-36-20Q-54-50-30-86Q-18-100-32-116Q-36-150 0-150Z", "#c96c32", 2, 10)
    fittings = (line("M0-12V0", STEEL, 4) + tube("M0-226V-96", INK, 6, 1) + circle(0, -230, 8, WOOD, 2) + path("M-7-56H7L2-20H-2Z", INK)
                + line("M-15-92q-7 12 0 26M15-92q7 12 0 26", INK, 2.5) + line("M-2-220V-56M2-220V-56M-9-72H9", MANILA, 1.2))
    return cutout(ellipse(8, 0, 44, 14, INK, opacity=0.24) + place(body + fittings, scale=0.92, turn=5), 110, 244)


def saxophone():
    horn = tube("M-22-104L-6-100Q2-96 2-80V-30Q2-12 16-14T26-44", BRASS, 10, 1.6) + path("M19-40L14-62 46-52 32-36Z", BRASS, 1.6)
    return cutout(line("M10-10V0M-8 6L10-2 28 6", INK, 3) + horn + "".join(circle(2, y, 2.6, WHITE) for y in (-76, -64, -52, -40)), 96, 112)


def amplifier():
    front = rect(6, 20, 63, 48, SLATE, 4) + circle(37, 44, 19, INK) + circle(37, 44, 7, SLATE) + "".join(circle(x, 10, 3.5, INK) for x in (14, 26, 38))
    smoke = line("M0 0q-16-16 0-30t-4-34M14-4q12-12 2-24", PAPER, 6, opacity=0.35)
    return Pen().shadow(0.75, 0.4).box(0, 0, 0, 0.75, 0.4, 0.74, MANILA).facing_left(-0.375, 0.2, 0.74, front + circle(62, 10, 3, RED)).upright(0, 0, 0.74, smoke, 40, 70)


def scene_of_the_crime():
    """On the stage floor: the chalk outline, and the microphone's lead and scorch mark."""
    chalk = "M-10-52A17 17 0 1 1 10-52L30-46L58-74L69-63L36-26L22-26L24 16L46 72L29 79L2 30L-20 80L-38 73L-22 14L-22-24L-46 2L-58-9L-30-46Z"
    scorch = path("M0-36L8-14L31-24L18-4L38 10L14 12L14 36L-2 17L-24 31L-16 7L-38-5L-14-11Z", INK, opacity=0.7)
    return path(chalk, INK, opacity=0.22) + line(chalk, WHITE, 4.5) + place(scorch + line("M0 0Q-20-40 20-50T70-80", INK, 2.5), 84, -80)


def evidence_tag(number):
    return cutout(path("M-11 0L-7-24H9L13 0Z", "#ffd84d", 1.5) + text(1, -6, number, 17, INK), 30, 26)


def grand_piano():
    case = "M-75 60V-70Q-75-105-35-105Q5-105 12-60Q18-20 52-12Q75-6 75 20V60Z"
    pen = Pen().facing_up(0.12, 0.08, 0, path(case, INK, opacity=0.3)).add("", (-180, -240), (180, 90))
    for x, y in ((-0.35, -0.8), (-0.65, 0.7), (0.65, 0.7)):
        pen.cylinder(x, y, 0, 0.04, 0.05, BRASS).cylinder(x, y, 0.05, 0.035, 0.56, LACQUER, top_radius=0.07)
    slab(pen, case, 0.58, 0.3, shade(LACQUER, 0.4), tint(LACQUER, 0.1))
    pen.facing_up(0, 0, 0.88, clipped(case, line("M-90-10L10-110M-90 14L30-106", WHITE, 9, opacity=0.12)) + place(line(case, BRASS, 1.5), 0, -2, 0.9))
    keys = rect(0, 0, 138, 22, WHITE) + line("".join(f"M{x} 0v22" for x in range(6, 138, 6)), SLATE, 0.6)
    keys += line("".join(f"M{x * 6} 0v11" for x in range(1, 23) if x % 7 not in (0, 3)), INK, 3)
    return pen.box(0, 0.74, 0.58, 1.5, 0.28, 0.12, LACQUER).facing_up(-0.69, 0.62, 0.7, keys).put(bouquet(WHITE), -0.4, -0.6, 0.88, scale=0.8).put(props.cocktail(), 0.5, 0.15, 0.88)


def back_bar():
    """Lit shelves under three arches; from the top left."""
    drawing = rect(0, 0, 300, 220, shade(WOOD), 6) + rect(-6, -4, 312, 9, BRASS, 3)
    for bay in range(3):
        arch = "M0 130V40A42 30 0 0 1 84 40V130Z"
        bottles = "".join(place(path("M0 0v-19l3.500-5v-9h4v9l3.500 5V0Z", props.SPINES[(i * 3 + bay + y) % 7]) + rect(1.5, -14, 8, 8, PAPER), 6 + i * 15, y, 1 - (i + bay) % 3 * 0.09)
                          for y in (62, 102) for i in range(5))
        drawing += place(path(arch, "#f0a94f") + clipped(arch, glow(42, 60, 60, 70, WHITE, 0.2)) + bottles + line(arch + "M0 63H84M0 103H84", BRASS, 3), 12 + bay * 96, 4)
    return drawing


def bar():
    quilting = rect(6, 10, 298, 62, TEAL, 4) + line("".join(f"M{x} 10l31 62M{x + 31} 10l-31 62" for x in range(12, 280, 31)), shade(TEAL), 1.5)
    pen = props.counter(3.1, WOOD, "#c98a52").facing_left(-1.55, 0.3, 0.93, quilting)
    till = Pen(1.5).box(0, 0, 0, 0.4, 0.36, 0.16, BRASS).box(0, -0.06, 0.16, 0.36, 0.2, 0.2, BRASS).facing_left(-0.12, 0.04, 0.33, rect(0, 0, 24, 10, PAPER, 2))
    for thing, x in ((till, -1.2), (props.bottle(), -0.6), (props.cocktail(), -0.35), (ice_bucket(), 0.1), (props.cocktail(AMBER), 0.55)):
        pen.put(thing, x, 0, 1)
    return pen


def jukebox():
    arch = "M-38 0V-100A38 40 0 0 1 38-100V0Z"
    pen = Pen().shadow(0.76, 0.5)
    for step in range(12):
        pen.facing_left(0, step * 0.04 - 0.22, 0, path(arch, shade(WOOD)))
    front = (glow(0, -76, 72, 90, ROSE, 0.08) + path(arch, WOOD, 1.5) + line("M-29-6V-100A29 30 0 0 1 29-100V-6", AMBER, 9) + neon("M-19-6V-98A19 20 0 0 1 19-98V-6", ROSE)
             + circle(0, -96, 12, INK) + circle(0, -96, 4, RED) + rect(-15, -76, 30, 14, PAPER, 2) + line("M-10-52V-12M0-52V-12M10-52V-12", BRASS, 3))
    return pen.facing_left(0, 0.24, 0, front)


def dance_floor():
    return (circle(0, 0, 178, BRASS) + circle(0, 0, 173, NIGHT) + circle(0, 0, 156, "#d9a566") + clipped(oval(0, 0, 156, 156), rays(0, 0, "#c48a52", 14, 200))
            + circle(0, 0, 62, NIGHT, stroke=BRASS, stroke_width=5) + place(place(line(HERON, BRASS, 5), -4, -48, 0.74), turn=-45))


def club_table(*things):
    pen = props.round_table(PAPER).put(props.table_lamp(), -0.1, -0.1, 0.75, scale=1.2)
    for thing, (x, y) in zip(things, ((-0.12, 0.3), (0.3, -0.1), (0.22, 0.22))):
        pen.put(thing, x, y, 0.75)
    return pen


def toppled_chair():
    pen = Pen().shadow(0.9, 0.44)
    for y in (-0.18, 0.18):
        pen.rod((-0.5, y, 0.03), (0.42, y, 0.03), OAK).rod((0, y, 0.4), (0.42, y, 0.4), OAK)
    return pen.rod((-0.5, -0.18, 0.03), (-0.5, 0.18, 0.03), OAK).rod((-0.5, 0, 0.03), (0, 0, 0.03), OAK).box(0, 0, 0, 0.07, 0.44, 0.44, RED)


def poster(ground, instrument):
    return props.picture(56, 76, circle(0, -6, 22, tint(ground, 0.35)) + instrument + line("M-18 26H18M-12 32H12", PAPER, 2.5), ground, PAPER)


def stage(room):
    r = STAGE_RADIUS * 100
    apron = f"M0 0H{r}A{r} {r} 0 0 1 0 {r}Z"
    slab(room, apron, 0, STAGE, NIGHT, OAK)
    room.facing_up(0, 0, STAGE, clipped(apron, planks("#c99560", 22)(440, 440) + circle(0, 0, r, "none", stroke=BRASS, stroke_width=14)))
    room.put(double_bass(), 0.45, 0.5, STAGE).put(saxophone(), 1.75, 0.4, STAGE).put(amplifier(), 2.85, 0.3, STAGE)


def spotlight(room):
    """Drawn after the dimming, with all else that shines on the stage."""
    (x, y), (lamp_x, lamp_y) = project(2.35, 2.2, STAGE), project(0.2, 3.3, 2.5)
    room.facing_up(2.35, 2.2, STAGE, circle(0, 0, 128, "#fff1bd", opacity=0.32) + place(scene_of_the_crime(), turn=-24))
    room.upright(1.95, 3.2, STAGE, place(tag("g", place(guitar(4), turn=-62), transform="scale(1 0.66)"), scale=0.52), 0, 0)
    room.upright(2.78, 1.15, STAGE, tube("M10 4L96 52", STEEL, 4, 1.5) + ellipse(100, 52, 13, 18, SLATE, 2) + place(microphone(6), 0, -4, 0.3, -62), 0, 0)
    room.put(evidence_tag(1), 2.25, 0.95, STAGE).put(evidence_tag(2), 2.55, 3.1, STAGE)
    room.add(path(f"M{lamp_x} {lamp_y + 10}l16-18L{x + 160} {y - 50}A188 94 0 0 1 {x - 166} {y + 44}Z", "#fff1bd", opacity=0.13))
    room.add(place(cut("M-44-13L0-21V21L-44 13Z", SLATE, 2, 4) + ellipse(0, 0, 8, 21, "#fff1bd", 2), lamp_x + 6, lamp_y, turn=48))
    for step in range(1, 16):
        angle = step * math.pi / 32
        room.upright(STAGE_RADIUS * math.cos(angle), STAGE_RADIUS * math.sin(angle), STAGE / 2, glow(0, 0, 22, 22, strength=0.16) + circle(0, 0, 6, "#fff1bd"), 0, 0)


def club():
    room = Room(planks("#8d5342"), wallpaper(TEAL, "fans"), backdrop=harbour_backdrop())
    room.backdrop += place(quay().drawing, *room.origin)
    room.on_right_wall(0, 2.5, bandshell(False)).on_left_wall(0, 2.5, bandshell(True) + rect(-432, 0, 432, 214, "#2a1a4a", opacity=0.2))
    room.on_right_wall(8.3, 2.05, props.door(WINE, BRASS) + circle(0, 52, 20, GLOW, stroke=BRASS, stroke_width=4))
    room.on_right_wall(6.55, 2.15, poster(ROSE, place(TRUMPET, 6, 0, 0.42))).on_right_wall(7.3, 2.15, poster(AMBER, place(quaver(INK), -5, 6, 0.8)))
    room.on_left_wall(8.55, 2.25, props.clock_face(20, 12, 10))
    room.on_floor(5.35, 5.35, dance_floor()).rug(6.9, 1.65, 2.3, 2.7, WINE, BRASS)
    room.on_floor(4.1, 3.9, strewn(rose(), 4, 200, 50, 3)).on_floor(6.3, 8.3, path("M0 0Q30-24 52-4T30 26Q-6 30 0 0Z", WINE, opacity=0.8))
    room.on_floor(5.6, 6.2, "".join(strewn(rect(0, 0, 7, 4, colour), 26, 620, 520, seed) for seed, colour in enumerate((ROSE, BRASS, NEON))))
    stage(room)
    room.dim(0.5, (2.3, 2.2, 0.36, 2.1), (0.4, 0.4, 1.2, 2), (5.3, 5.3, 0, 1.9), (1.8, 6.5, 0, 1.7), (6.9, 0, 1.5, 1.5), (6.9, 2, 0, 1.4),
             *((x, y, 0, 1.35) for x, y in TABLES))
    for x, y in TABLES:
        room.light(x, y, 1.2, "#ffb066")

    spotlight(room)
    room.on_right_wall(5.2, 2.15, neon_heron()).on_right_wall(4.45, 2.44, festoon(450)).on_left_wall(8.95, 2.44, festoon(450))
    room.on_left_wall(8.0, 2.2, back_bar()).put(jukebox(), 0.35, 8.5, flip=True).put(bar(), 1.25, 6.45, flip=True)
    for y in (5.6, 6.5, 7.4):
        room.put(props.stool(), 2.0, y)
    return room.put(props.papers(4), 7.5, 2.5).put(toppled_chair(), 6.1, 8.3).put(police_car(), 3.3, 10.5, -0.22)


def draw():
    level = Level(1, 1, club(), start=(4.7, 6.7))
    level.intro(("detective", "Neutral"), ("musician", "Scared"), ("drummer", "Shy"), ("detective", "Intrigued"))
    level.walkway((3.1, 4.4), (3.9, 4.0), (4.9, 3.0), (5.4, 2.1), (5.2, 1.1))
    level.walkway((3.1, 4.4), (4.7, 6.7), (6.4, 5.8), (4.9, 3.0))

    level.prop("drums", drum_kit(), (0.85, 2.2, STAGE))
    level.prop("piano", grand_piano(), (6.95, 1.35))
    level.prop("piano_stool", props.stool(RED, 0.48), (6.95, 2.65))
    level.prop("palm", palm(0.9), (8.6, 1.7))
    drinks = ((props.cocktail(), props.cup()), (ice_bucket(), props.cocktail(AMBER), props.cocktail()), (props.cocktail(LEAF), props.bottle(WINE)))
    for n, (at, things) in enumerate(zip(TABLES, drinks)):
        level.prop(f"table_{n + 1}", club_table(*things), at)
    for n, (at, away, flip) in enumerate((((8.2, 3.55), False, False), ((7.7, 8.4), True, False), ((8.55, 7.4), True, True), ((3.85, 8.15), False, True))):
        level.prop(f"chair_{n + 1}", props.chair(OAK, RED, away), at, flip=flip)

    level.character("drummer", (1.75, 4.55), (3.1, 4.4), talk("Neutral", clues(1)), flip=True, tutorial=True)
    level.mime("talk_technician_2", "microphone", "question", "tears")
    level.character("technician", (3.8, 0.75, STAGE), (5.2, 0.8), talk("Shy", clues(2)), talk("Scared", after=["talk_musician_2"]),
                    figure=figure(CAST["technician"], "worried", tilt=-6))
    level.character("musician", (7.75, 5.75), (6.4, 5.8), talk("Neutral", clues(4)), talk("Shy", mission_stage(2), after=["look_setlist"]),
                    figure=figure(CAST["musician"], "sad", tilt=-5))

    level.item("napkin", note(place(bolt("#3d8fd6"), scale=0.5)), (6.85, 1.65, 0.88), (5.6, 2.2), ["Intrigued"], clues(3), before="piano")
    level.item("setlist", note(place(ruled(30, 4), 0, -14) + line("M-15 19H8", RED, 3)), (3.75, 2.9), (3.8, 4.1), ["Intrigued"], mission_stage(1))
    level.remark("outline", (2.0, 1.9, STAGE), (4.9, 2.9), "Neutral", size=[2.25, 1.65], offset=[0.22, -0.38])

    pick = cut("M0 0Q-16-16-13-25Q0-33 13-25Q16-16 0 0Z", ROSE, 1.5, 4) + text(0, -14, "L", 13, PAPER)
    level.sticker(cutout(pick, 30, 31), (8.7, 1.7, 0.4), covers=["palm"], before="palm")
    level.cat((0.7, 2.1, 0.7), result=marks_sticker(), behind="drums")
    level.paw_print((1.25, 7.6, 1))
    level.save(card=(2.6, 2.6, 0.7))
