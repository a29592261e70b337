"""The belfry just before six: the rain is over, and dawn stands in the arches."""

from kit import props
from kit.cast import CAST
from kit.club import cutout, lower_storey, strewn
from kit.figure import figure
from kit.harbour import DAWN
from kit.iso import Pen
from kit.level import *
from kit.room import WIDTH, Room, masonry, planks
from kit.svg import *
from kit.tower import *

SANDSTONE, BEAM, SUNLIGHT = "#d9a79a", "#8a5640", "#ffd9a0"
ARCHES = (1.3, 3.45, 5.6, 7.75)


def open_arches(room):
    """Cuts them out of both walls, so that the sky shows through."""
    holes = Pen()
    for at in ARCHES:
        holes.facing_left(at, 0, 2.25, path(arch(140, 175), "#000000")).facing_right(0, at, 2.25, path(arch(140, 175), "#000000"))
    room.drawing = tag("mask", rect(-1200, -400, WIDTH, 1600, "#ffffff") + holes.drawing, id="arches") + tag("g", room.drawing, mask="url(#arches)")
    for at in ARCHES:
        rail = line("M-68 138H68" + "".join(f"M{x} 138v36" for x in range(-51, 52, 17)), IRON, 3) + rect(-88, 172, 176, 10, tint(SANDSTONE, 0.45), 2)
        room.on_right_wall(at, 2.25, arch_stones(140, 175, SANDSTONE) + rail).on_left_wall(at, 2.25, arch_stones(140, 175, shade(SANDSTONE, 0.15)) + rail)
        room.on_floor(at, 0, path("M-66 50L-150 300Q-110 400-18 300L66 50Z", SUNLIGHT, opacity=0.3))


def bell_frame():
    pen = Pen().facing_up(0, 0, 0, circle(0, 0, 95, INK, opacity=0.22))

    def trestle(x):
        pen.box(x, 0, 0, 0.26, 1.7, 0.16, BEAM).rod((x, -0.75, 0.16), (x, 0, 1.5), shade(BEAM), 13).box(x, 0, 0.16, 0.22, 0.22, 2.2, BEAM).rod((x, 0.75, 0.16), (x, 0.1, 1.4), BEAM, 13)
    trestle(-1.6)
    pen.facing_right(-1.15, 0, 1.95, tube(oval(0, 0, 72, 72) + "M-72 0H72M0-72V72M-51-51L51 51M51-51L-51 51", OAK, 5, 1.2)).add("", (-220, -450))
    pen.upright(0, 0, 2.36, place(bell(), 0, 10, 1.25), 0, 0)
    trestle(1.6)
    straps = "".join(rect(x, 0, 9, 26, IRON) for x in (-160, -24, 15, 152))
    return pen.box(0, 0, 2.34, 3.7, 0.3, 0.26, BEAM).facing_left(0, 0.15, 2.6, straps + place(bunting(330, 110, 12), -165, 22))


def small_bells():
    """On a beam along the left wall, with their ropes."""
    pen = Pen()
    for y in (-0.55, 0.55):
        pull = tube("M22 20V250q0 22 14 12", MANILA, 3, 1.2) + tube("M22 150V206", RED, 9, 1.2) + line("M22 156V204", WHITE, 9, stroke_dasharray="7 9", stroke_linecap="butt")
        pen.upright(0.2, y, 2.45, pull + place(bell(VERDIGRIS, 4), scale=0.42), 0, 0)
    return pen.box(0.2, 0, 2.45, 0.22, 2.2, 0.2, BEAM)


def trapdoor():
    pen = Pen().facing_up(0, 0, 0, rect(-62, -52, 124, 104, BEAM) + rect(-52, -42, 104, 84, "#241c38") + glow(10, 10, 40, 30, AMBER, 0.14))
    pen.facing_right(-0.58, 0.5, 0.95, rect(0, 0, 100, 95, OAK, ink=1.2) + line("M25 0v95M50 0v95M75 0v95", shade(OAK), 1.5) + line("M4 18H96M4 76H96", IRON, 6))
    for z in (-0.1, 0.14, 0.38):
        pen.rod((-0.2, -0.38, z), (0.25, -0.38, z), tint(OAK), 5)
    return pen.rod((-0.2, -0.38, -0.3), (-0.2, -0.38, 0.6), OAK, 6).rod((0.25, -0.38, -0.2), (0.25, -0.38, 0.6), OAK, 6).add("", (-130, -170), (130, 70))


def heap_of_bunting():
    flags = "".join(place(bunting(132, 132, 10), x, y, turn=turn) for x, y, turn in ((-58, -52, -18), (-50, -80, 20), (-40, -34, -8), (-30, -66, 28), (-46, -24, 8)))
    heap = cut("M-44 4Q-56-60-4-80Q70-90 96 4Q30 24-44 4Z", "#c9b8a0", 2, 10)
    return cutout(ellipse(10, 6, 110, 26, INK, opacity=0.24) + place(kit_bag(), -34, 4, 0.9) + heap + flags + twinkle(-112, -34, 8, GOLD), 250, 100).add("", (0, 34))


def lectern():
    scissors = tube("M-12-12L10 10M12-12L-10 10", STEEL, 2.5, 1) + circle(-12, 13, 5, "none", stroke=GOLD, stroke_width=3) + circle(12, 13, 5, "none", stroke=GOLD, stroke_width=3)
    rosette = path("M-4 0L-12 34 0 28 12 34 4 0Z", RED) + gear(15, GOLD, 0, teeth=14)
    pen = Pen().shadow(0.6, 0.5).box(0, 0, 0, 0.6, 0.5, 0.08, BEAM).box(0, 0, 0.08, 0.4, 0.3, 0.85, BEAM).facing_left(0, 0.15, 0.62, rosette)
    return pen.box(0, 0, 0.93, 0.7, 0.5, 0.06, OAK, WINE).facing_up(0, 0, 0.99, place(scissors, scale=1.2))


def ribbon():
    pen = Pen()
    for y in (-0.9, 0.9):
        pen.cylinder(0, y, 0, 0.15, 0.04, BRASS).rod((0, y, 0.04), (0, y, 0.8), BRASS).upright(0, y, 0.8, circle(0, -4, 8, GOLD, 1.5), 20, 16)
    return pen.facing_right(0, 0, 0.7, line("M-88 0Q0 24 88 0", RED, 8) + path("M0 12Q-36-22-30 14ZM0 12Q36-22 30 14ZM0 12L-16 44-4 40ZM0 12L16 44 4 40Z", RED, 1))


def glove(x, y, turn, colour=WHITE):
    return place(path("M-8 0V-16L-16-24-13-28-8-24V-38q2-4 4 0v10-14q2-4 4 0v14-13q2-4 4 0v13-9q2-4 4 0V0Z", colour, 1.2), x, y, turn=turn)


def glove_basket():
    gloves = glove(-22, -20, -30) + glove(22, -20, 28) + glove(-6, -24, -6) + glove(9, -18, 12, "#fbe9a6") + twinkle(22, -58, 7, GOLD)
    return cutout(gloves + cut("M-38-28Q0-16 38-28L30 0Q0 10-30 0Z", MANILA, 1.6, 8, line("M-40-14Q0-2 40-14M-18-24V6M0-24V6M18-24V6", shade(OAK), 1.5)), 96, 68).add("", (0, 8))


def tray():
    key = circle(-12, -6, 7, "none", stroke=GOLD, stroke_width=4) + line("M-5-6H18m-4 0v7m-7-7v5", GOLD, 4)
    odds = rect(20, -4, 11, 11, WHITE, 2, 1) + circle(25.5, 1.5, 1.6, INK) + circle(-30, 2, 4.5, "#a5e0c0", 1) + line("M-18 11L8 9", RED, 4) + line("M14-16q8-6 14 0t-8 2", MANILA, 2)
    return cutout(place(ellipse(0, 0, 48, 25, STEEL, 1.5) + ellipse(0, -1, 41, 20, POLICE) + key + odds, 0, -10), 98, 38).add("", (0, 18))


def glovers_box():
    return Pen(1.5).box(0, 0, 0, 0.5, 0.34, 0.17, "#f6b9c8").box(0, 0, 0.17, 0.54, 0.38, 0.06, ROSE).facing_up(0.14, 0, 0.23, glove(0, 0, -90))


def time_capsule():
    slips = "".join(place(rect(-7, -30, 14, 30, WHITE, ink=1.2) + line("M-2-25v16M3-25v10", SLATE, 1.3), x, 4, turn=x * 1.8) for x in (-16, 16, -8, 8, 0))
    return Pen().cylinder(0, 0, 0, 0.2, 0.4, BRASS, INK).upright(0, 0, 0.4, slips, 76, 36).upright(0, 0, 0.08, text(-3, 2, "100", 20, shade(BRASS, 0.6)), 0, 0)


def nest():
    twigs = cut("M-38-22Q0-10 38-22Q34 6 0 6T-38-22Z", OAK, 1.6, 5) + line("M-44-24L10-4M42-26L-12-2M-34-6L30-14", MANILA, 2)
    return cutout(place(pigeon(), -6, -6, 1.1) + twigs, 92, 66)


def belfry():
    sunrise = glow(2120, 640, 520, 520, WHITE, 0.1) + path("M2010 700A110 110 0 0 1 2230 700Z", "#fff0c2")
    room = Room(planks("#b98462", 40), masonry(SANDSTONE, 60, 28), backdrop=view_from_the_tower(DAWN) + sunrise)
    lower_storey(room, "#f0c0b0", ("#74578a", "#54467c"))
    room.rug(5.1, 4.6, 3.4, 2.0, RED, GOLD).on_floor(5, 5, strewn(ellipse(0, 0, 8, 3, PAPER), 22, 700, 700, 2))
    room.dim(0.22, (5, 3, 0, 4), (6, 6.5, 0, 2.6), (6, 0, 1.4, 3))
    open_arches(room)
    room.on_right_wall(0, 2.48, bunting(900, sag=12)).on_left_wall(9, 2.48, bunting(900, sag=12)).put(small_bells(), 0, 5.6)
    room.rod((6.68, 0, 1.55), (6.68, 0.6, 2.0), BEAM, 10).box(6.68, 0.4, 2.0, 0.24, 0.8, 0.16, BEAM).put(nest(), 6.68, 0.55, 2.16)
    for x, y, z, flip in ((-0.09, 3.2, 2.5, True), (-0.09, 3.7, 2.5, False), (8.4, -0.09, 2.5, False), (0, 7.5, 0.88, True), (1.5, 8.6, 0, True), (6.2, 0.9, 0, False)):
        room.upright(x, y, z, place(pigeon(), flip=flip, scale=0.9), 0, 0)
    return room.put(props.ladder(), 0.55, 8.5, flip=True).put(rope_coil(), 0.7, 6.7).put(toolbox(), 0.6, 3.9, flip=True).put(trapdoor(), 4.0, 8.2)


def draw():
    level = Level(3, 5, belfry(), start=(4.2, 4.1))
    level.intro(("detective", "Neutral"), ("detective", "Intrigued"), ("apprentice", "Surprised"), ("sergeant", "Scared"), ("detective", "Happy"))
    level.walkway((3.4, 3.6), (4.9, 4.6), (6.8, 3.4), (6.4, 1.7), (4.9, 2.4), (4.9, 4.6))
    level.walkway((4.9, 4.6), (5.7, 5.6), (7.0, 5.4), (6.8, 3.4))
    level.walkway((3.4, 3.6), (2.7, 5.5), (3.2, 6.8), (4.3, 6.5), (4.9, 4.6))

    trestle = props.table(3, 0.9).box(0, 0, 0.5, 3.04, 0.94, 0.26, TEAL).facing_left(-1.52, 0.47, 0.74, bunting(303, 101, 8))
    level.prop("bell", bell_frame(), (2.3, 1.7))
    level.prop("trestle", trestle, (6.5, 6.9))
    level.prop("heap", heap_of_bunting(), (8.1, 1.0))
    level.prop("lectern", lectern(), (6.4, 8.4))
    level.prop("ribbon", ribbon(), (8.6, 7.6))
    level.prop("plinth", Pen().shadow(0.6, 0.6).box(0, 0, 0, 0.6, 0.6, 0.1, SANDSTONE).box(0, 0, 0.1, 0.46, 0.46, 0.5, SANDSTONE).box(0, 0, 0.6, 0.6, 0.6, 0.08, WINE), (8.3, 5.0))
    level.prop("lantern", lantern(), (5.3, 8.5))

    level.character("clockworker", (1.8, 3.6), (3.4, 3.6), talk("Shy", clues(4)), flip=True, figure=figure(CAST["clockworker"], "thinking"))
    level.character("watchguard", (1.2, 5.5), (2.7, 5.5), talk("Shy", clues(5, 14)), flip=True, figure=figure(CAST["watchguard"], "sad", "folded"))
    level.character("apprentice", (5.2, 0.8), (4.7, 2.3), talk("Neutral", clues(13, 15)), talk("Intrigued", mission_stage(1)))
    level.character("police", (2.4, 8.2), (3.2, 6.8), talk("Intrigued", clues(7)), talk("Surprised", mission_stage(2), after=["talk_apprentice_2"]), flip=True,
                    figure=figure(CAST["police"], "suspicious"))
    level.character("sergeant", (8.4, 2.7), (6.9, 3.0), talk("Shy", clues(12)), figure=figure(CAST["sergeant"], "worried", tilt=4))

    level.item("box", glovers_box(), (5.4, 6.9, 0.76), (4.3, 6.5), ["Neutral"], clues(1, 2), before="trestle")
    level.item("gloves", glove_basket(), (6.5, 6.9, 0.76), (5.7, 5.6), ["Surprised"], clues(10, 11), before="trestle")
    level.item("tray", tray(), (7.55, 6.95, 0.76), (7.0, 5.5), ["Intrigued"], clues(6), before="trestle")
    level.item("capsule", time_capsule(), (8.3, 5.0, 0.68), (7.0, 5.1), ["Intrigued", "Intrigued"], clues(3, 8, 9), before="plinth")
    level.remark("bunting", (8.2, 0.9, 0.55), (6.4, 1.7), "Intrigued", size=[1.4, 1.1], covers=["heap"])

    level.sticker(cutout(place(feather(), scale=0.8), 46, 56), (6.85, 0.5, 2.3), size=[1.15, 0.9], offset=[-0.13, -0.08])
    level.cat((3.7, 1.7, 2.6), asleep=True, before="bell")
    level.paw_print((1.7, 6.7))
    level.save(card=(2.8, 2.0, 1.3))
