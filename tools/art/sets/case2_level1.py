"""Moonfall: Stage Three, dressed as a Venetian square, with its moon on the floor."""

from kit import props
from kit.cast import CAST, COIL, MEGAPHONE
from kit.figure import figure
from kit.iso import Pen
from kit.level import *
from kit.room import Room, masonry, planks
from kit.studio import *

STONE = "#d9c3a5"


def quilting(w, h):
    seams = "".join(f"M{x} 0l{h} {h}M{x + h} 0l{-h} {h}" for x in range(-h, w, 42))
    return rect(0, 0, w, h, "#6d6788") + line(seams, "#58527a", 2) + "".join(rect(x, 0, 12, h, IRON) for x in range(130, w, 250)) + rect(0, h - 14, w, 14, IRON)


def palazzo():
    """A plywood front for the left wall, unpainted at its near end."""
    arch = lambda x, y, w, h, colour: path(f"M{x - w / 2} {y + h}V{y + w / 2}q0 {-w / 3} {w / 2} {-w / 2} {w / 2} {w / 6} {w / 2} {w / 2}V{y + h}Z", colour, stroke=PAPER, stroke_width=4)
    bricks = "".join(rect(x, y, 16, 6, shade(STUCCO, 0.2), 2) for x, y in ((-130, 120), (-120, 129), (96, 200), (108, 209), (100, 110), (-60, 220)))
    struts = rect(-200, 8, 52, 242, MANILA) + line("M-198 10V248H-150L-198 130H-150L-198 10H-150", WOOD, 6)
    return (struts + rect(-150, 0, 300, 250, STUCCO) + rect(-154, 0, 308, 12, PAPER) + bricks + arch(0, 24, 60, 108, GLOW) + arch(-104, 34, 32, 62, NIGHT)
            + arch(104, 34, 32, 62, GLOW) + arch(0, 156, 66, 94, TEAL) + arch(-104, 160, 32, 50, GLOW))


def balcony():
    rail = lambda w: "".join(path(f"M{x - 2} 4h4v12q7 12 0 24h-4q-7-12 0-24Z", PAPER, 1) for x in range(9, w, 15)) + rect(0, 0, w, 6, PAPER, ink=1)
    roses = "".join(circle(x, 4 + x * 7 % 13, 7, LEAF) + circle(x + 3, 2 + x * 7 % 13, 3.5, ROSE) for x in (4, 15, 27, 112, 124, 136))
    pen = Pen().rod((0.5, -0.6, 0), (0.5, -0.6, 1.1), MANILA).rod((0.5, 0.6, 0), (0.5, 0.6, 1.1), MANILA).rod((0.5, 0.6, 0.1), (0.5, -0.6, 1), MANILA, 3)
    return pen.box(0.3, 0, 1.08, 0.6, 1.4, 0.1, STONE).facing_left(0, 0.7, 1.58, rail(60)).facing_right(0.6, 0.7, 1.58, rail(140) + roses)


def fountain():
    jets = line("M0-62Q-26-96-44-20M0-62Q26-96 44-20M0-62V-92", "#bfe6ee", 3.5) + "".join(line(f"M{x} 0v44", "#bfe6ee", 3, stroke_dasharray="10 7") for x in (-46, -18, 22, 46))
    fish = cut("M-12 0Q-26-34 0-62 20-40 8-14L24-18 14 2Z", BRASS, 2, 4) + circle(-3, -46, 2, INK)
    pen = Pen().cylinder(0, 0, 0, 0.7, 0.3, STONE).cylinder(0, 0, 0.3, 0.58, 0, CANAL, CANAL).cylinder(0, 0, 0.3, 0.13, 0.35, STONE, top_radius=0.08)
    return pen.cylinder(0, 0, 0.62, 0.12, 0.16, STONE, CANAL, 0.34).upright(0, 0, 0.78, fish + jets, 100, 100)


def mooring_pole():
    stripes = line("".join(f"M-10 {-y}l20-12" for y in range(10, 190, 30)), RED, 10)
    return standing(cut("M-7 0V-170H7V0Q0 5-7 0Z", WHITE, 2, 3, stripes) + circle(0, -177, 10, BRASS, 2), 24, 190)


def street_lamp():
    return standing(glow(0, -214, 70, 70) + tube("M0 0V-192", IRON, 6, 1.5) + path("M-13 2L-7-34H7L13 2Z", IRON, 2) + path("M-11-192L-18-228H18L11-192Z", GLOW, 2.5)
                    + path("M-22-228L0-246 22-228Z", IRON, 2), 140, 286, 22)


def fallen_moon():
    rubble = "".join(place(path("M-12 0L-5-13 9-9 13 2Z", PLASTER, 1.6), x, y, k, x) for x, y, k in ((-92, 8, 1), (84, 14, 1.2), (112, -6, 0.7), (-50, 26, 0.7), (40, 30, 0.6)))
    return standing(place(moon(cracked=True, ink=2.4) + rope("M10-112Q30-140 62-122T100-84", 5) + place(frayed_end(), 100, -84, turn=-20), 0, -98, 1.08, 14) + rubble, 290, 250, 100).add("", (0, 36))


def chalk_marks():
    body = line("M-10-52A17 17 0 1 1 10-52L30-46L58-84L70-74L36-26L22-26L24 16L46 82L29 89L2 30L-20 90L-38 83L-22 14L-22-24L-70-74L-58-84L-30-46Z", WHITE, 3.5)
    cross = "M-20 0H20M0-20V20"
    return (glow(0, 0, 120, 120, WHITE, 0.12) + place(body, 52, 52, turn=-60) + place(line(cross, CHALK, 7), 58, 52)
            + place(circle(0, 0, 28, CHALK, opacity=0.2) + line(cross, CHALK, 6, opacity=0.6, stroke_dasharray="5 9"), 170, -60))


def directors_chair():
    pen = Pen().shadow(0.55, 0.5)
    for x in (-0.3, 0.3):
        pen.rod((x, -0.25, 0), (x, 0.25, 0.42), OAK, 4).rod((x, 0.25, 0), (x, -0.25, 0.42), OAK, 4).rod((x, -0.25, 0.4), (x, -0.25, 1.05), OAK, 4)
    pen.facing_left(-0.3, -0.25, 1.05, rect(0, 0, 60, 28, RED, ink=1.2) + star(48, 14, 7, PAPER)).box(0, 0, 0.38, 0.6, 0.5, 0.03, RED)
    return pen.rod((0.3, -0.25, 0.66), (0.3, 0.25, 0.66), OAK, 4).rod((0.3, 0.25, 0.66), (0.3, 0.25, 0.4), OAK, 4)


def wind_machine():
    blades = "".join(place(path("M0 0Q-26-30-8-52 22-50 0 0Z", AMBER, 1.6), turn=90 * i + 20) for i in range(4))
    cage = "".join(place(line("M0-58V58", STEEL, 1.4), turn=30 * i) for i in range(6)) + circle(0, 0, 36, "none", stroke=STEEL, stroke_width=1.4)
    ribbons = line("M-40-30q-20-12-32-2t-24-2M-50 12q-16-8-26 2t-22 0", ROSE, 4)
    fan = circle(14, -5, 58, IRON, 2) + circle(0, 0, 58, NIGHT) + blades + cage + tube(oval(0, 0, 58, 58), TEAL, 6, 2) + circle(0, 0, 10, RED, 2) + ribbons
    return Pen().shadow(0.6, 0.6).box(0, 0, 0, 0.6, 0.6, 0.22, TEAL).rod((0, 0, 0.22), (0, 0, 0.7), SLATE, 14).upright(0, 0, 0.55, place(fan, 0, -56), 200, 124)


def tea_trolley():
    pen = Pen().shadow(1.2, 0.6).box(0, 0, 0.18, 1.2, 0.6, 0.04, OAK).put(props.cup(), -0.2, 0.15, 0.22).put(props.bottle(), 0.25, 0.18, 0.22)
    for x, y in ((0.57, -0.27), (-0.57, 0.27), (0.57, 0.27)):
        pen.rod((x, y, 0.05), (x, y, 0.75), BRASS, 3).upright(x, y, 0, circle(0, -4, 8, IRON, 2), 20, 14)
    pen.box(0, 0, 0.7, 1.2, 0.6, 0.05, PAPER).cylinder(-0.36, -0.05, 0.75, 0.16, 0.42, STEEL).cylinder(-0.36, -0.05, 1.17, 0.04, 0.06, INK)
    return pen.rod((-0.36, 0.12, 0.88), (-0.36, 0.24, 0.86), BRASS, 3).put(props.cup(), 0, -0.15, 0.75).facing_up(0.32, 0.1, 0.75, ellipse(0, 0, 20, 14, WOOD))


def microphone_boom():
    return standing(tripod(50, 32) + tube("M0-50V-200M40-186L-150-256", STEEL, 4, 1.6) + rect(30, -198, 24, 22, IRON, 4, 2) + line("M-150-256v20", INK, 2)
                    + rect(-160, -238, 20, 34, SLATE, 9, 2) + line("M-156-226h12M-156-219h12M-156-212h12", STEEL, 1.5), 330, 264, 34)


def sandbags():
    bag = lambda x, y: place(cut("M-28-4Q-32-24-20-24H20L32-30 30-18Q34 4 16 4H-18Z", MANILA, 2, 6), x, y)
    return standing(bag(-22, -4) + bag(22, 6) + bag(0, -20), 120, 54, 50)


def clapperboard():
    bar = lambda: cut("M0-9H52V0H0Z", WHITE, 1.5, 0, line("M6 2l8-13M22 2l8-13M38 2l8-13", INK, 6))
    slate = rect(-26, -34, 52, 34, IRON, 2, 1.5) + text(0, -8, "20", 22, WHITE) + place(bar(), -26, -32) + place(bar(), -26, -41, turn=-16)
    return standing(slate, 58, 66)


def cocoa():
    return standing(ellipse(0, -3, 28, 9, WHITE, 1.5) + tube("M14-30q18 2 0 18", ROSE, 4, 1.4) + cut("M-18-38H18Q18-4 0-4T-18-38Z", ROSE, 1.5, 6)
                    + ellipse(0, -38, 18, 6, WOOD, 1.5) + path("M-12-34v12q3 5 6 0v-11Z", WOOD), 62, 48)


def stage():
    room = Room(planks("#77607a", 36), quilting, backdrop=studio_lot())
    room.on_right_wall(0, 2.5, venice(680, 250) + line("M680 0V250", OAK, 6)).on_left_wall(0, 2.5, place(venice(200, 250) + rect(0, 0, 200, 250, INK, opacity=0.2), flip=True))
    room.on_left_wall(3.4, 2.5, palazzo())
    room.on_right_wall(7.9, 2.05, props.door(RED, IRON) + circle(0, 56, 24, PAPER) + text(0, 70, "3", 40, INK) + glow(0, -18, 40, 30, RED, 0.22) + circle(0, -18, 9, "#ff6a5a", 1.5))
    ropes = "".join(rope(f"M{x} 0V150", 3) + line(f"M{x} 146v22", OAK, 5) + ellipse(x, 180, 8, 20, "none", stroke=HEMP, stroke_width=3) for x in (-50, -20, 10))
    room.on_left_wall(6.3, 2.5, rect(-70, 152, 130, 9, WOOD) + ropes + rope("M40 0V70", 3) + place(frayed_end(), 40, 70))
    room.on_left_wall(7.6, 2.3, props.clock_face(20, 9, 40))

    room.on_floor(0, 0, clipped("M0 0H680V420H620V520H560V580H0Z", masonry("#c9ad9a", 60, 40)(700, 600)))
    room.on_floor(0, 0, line("M95 700Q160 800 300 740T520 720 620 850M855 695Q900 600 880 480T850 190", INK, 4))
    sleepers = "".join(rect(x, -42, 12, 84, WOOD) for x in range(-140, 150, 40))
    room.on_floor(7.3, 7.5, sleepers + line("M-150-30H160M-150 30H160", STEEL, 5)).on_floor(4.1, 3.8, chalk_marks())

    waves = "".join(line(f"M{x} {y}q8-7 16 0t16 0", WHITE, 2, opacity=0.6) for x, y in ((20, 120), (90, 134), (200, 128), (300, 110), (310, 30), (250, 20)))
    room.box(4.5, 0.8, 0, 3.8, 1.6, 0.2, STONE).facing_up(2.7, 0.05, 0.2, rect(0, 0, 360, 145, CANAL) + waves).on_floor(5.8, 1.95, ellipse(0, 0, 50, 28, CANAL, opacity=0.6))
    room.put(mooring_pole(), 2.9, 0.3, 0.2).facing_left(4.6, 0.9, 0.2, place(gondola(), scale=1.05)).put(mooring_pole(), 6.2, 0.3, 0.2)
    room.put(street_lamp(), 2.15, 0.35).put(fountain(), 1.0, 1.65).put(balcony(), 0, 3.4).put(props.plant(STUCCO, 0.8), 0.4, 4.7).put(sandbags(), 0.5, 5.6)
    room.put(standing(armour("ajar"), 150, 275, 44), 0.55, 8.3).put(props.bucket(RED), 7.05, 0.35)
    room.light(4.1, 3.9, 2.3).light(2.2, 7.0, 1.3).light(7.6, 5.4, 1.5).light(7.1, 1.9, 1.2)
    room.dim(0.36, (4.1, 3.9, 0, 3.4), (3.6, 0, 1.2, 2.6), (0, 3.2, 1.4, 1.8), (0.8, 7.6, 1, 1.7), (7.6, 5.6, 0, 2), (7.9, 0.5, 1, 1.3))
    return room.upright(4.3, 3.7, 2.4, rope("M0-480Q-5-200 0 0") + frayed_end(), 30, 480)


def draw():
    level = Level(2, 1, stage(), start=(3.2, 5.8))
    level.intro(("detective", "Neutral"), ("director", "Scared"), ("actress", "Shy"), ("gaffer", "Neutral"), ("detective", "Intrigued"))
    level.walkway((1.8, 4.2), (2.7, 5.6), (4.3, 6.2), (5.9, 5.5), (6.1, 3.8), (6.0, 2.7))
    level.walkway((4.3, 6.2), (3.2, 7.3), (2.4, 8.1), (1.7, 8.3))

    level.prop("moon", fallen_moon(), (4.1, 3.7))
    level.prop("arc_lamp_1", standing(arc_lamp(), 190, 280, 40), (0.9, 7.0), flip=True)
    level.prop("arc_lamp_2", standing(arc_lamp(), 190, 280, 40), (8.55, 6.95))
    level.prop("wind_machine", wind_machine(), (8.4, 1.6))
    level.prop("camera", Pen().box(0, 0, 0.05, 1, 0.8, 0.1, IRON).upright(0, 0, 0.15, film_camera(), 180, 240), (7.3, 7.5))
    level.prop("boom", microphone_boom(), (6.2, 8.55), flip=True)
    level.prop("ballast", props.crate(0.5).put(props.papers(2), 0, 0, 0.5).put(sandbags(), 0.1, 0.7), (8.4, 3.1))
    level.prop("trolley", tea_trolley(), (4.2, 8.4))
    level.prop("cans", film_cans(4).put(film_cans(2), 0.5, 0.05), (8.1, 8.5))
    level.prop("chair", directors_chair().put(props.papers(4, 3), 0.5, 0.6), (8.1, 5.0))

    level.mime("talk_actress_2", "clapperboard", "eye", "exclamation")
    level.character("gaffer", (1.7, 6.3), (2.8, 5.6), talk("Neutral", clues(1)), talk("Happy", mission_stage(2), after=["talk_director_2"]),
                    flip=True, figure=figure(CAST["gaffer"], "stern", "work", COIL))
    level.character("actress", (7.0, 1.9), (6.1, 2.8), talk("Surprised", clues(4)), talk("Happy", marks_sticker(), after=["talk_director_2"]),
                    figure=figure(CAST["actress"], "smug", "sassy"))
    level.character("director", (8.1, 5.05), (6.6, 5.3), talk("Intrigued", clues(6)), talk("Scared", mission_stage(1)), top=2.5, before="chair",
                    figure=figure(CAST["director"], "worried", "sassy", MEGAPHONE, sitting=True))

    scrap = place(rect(0, 0, 30, 16, PAPER, ink=1) + line("M4 8q3-6 6 0t6 0 8 0", "#1f9a4d", 2.5), -10, -19, turn=-8)
    level.item("notes", slip(handwriting(rows=3) + scrap), (1.1, 2.9), (1.5, 4.2), ["Intrigued", "Neutral"], clues(2))
    level.item("cup", cocoa(), (4.52, 8.46, 0.75), (4.7, 7.1), ["Intrigued"], clues(3), before="trolley")
    level.item("order", slip(handwriting() + path("M-24-20q12-10 24 0t24 0V2H-24Z", CANAL, opacity=0.55), turn=10), (5.95, 1.95), (5.3, 2.5), ["Neutral"], clues(5))
    level.remark("armour", (0.55, 8.3, 1.85), (1.9, 8.3), "Intrigued", size=[1.2, 4.15], offset=[-0.03, -0.87])

    level.sticker(clapperboard(), (8.5, 1.05, 0.05), covers=["wind_machine"], behind="wind_machine")
    level.cat((3.75, 0.85, 0.47), asleep=True)
    level.save(card=(4.2, 2.5, 1.2), zoom=0.58)
