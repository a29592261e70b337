"""The clock room behind the great dial, and the Gull's empty cage."""

from kit import props
from kit.cast import CAST
from kit.club import cutout, lower_storey, strewn
from kit.figure import figure
from kit.iso import Pen
from kit.level import *
from kit.room import Room, masonry, planks
from kit.svg import *
from kit.tower import *

WALL = "#3f6470"


def great_dial(room):
    """Seen from behind, in a gable of its own."""
    gable = "M-192-72A205 205 0 0 1 192-72Z"
    for step in range(6):
        room.facing_left(5.3, step * 0.036 - 0.18, 1.75, path(gable, PAPER if step < 5 else shade(WALL, 0.35)))
    rivets = "".join(place(circle(0, -177, 3.5, shade(BRASS, 0.5)), turn=15 * i) for i in range(24))
    face = circle(0, 0, 177, BRASS, stroke=BRASS, stroke_width=20) + rivets + place(dial(2, 0), scale=1.64, flip=True)
    room.on_right_wall(5.3, 1.85, glow(0, 0, 290, 270, strength=0.07) + face + place(gear(24, COPPER, 4)))


def wheelwork(room):
    """Up the left wall, and over the top of it."""
    room.rod((0.05, 0.1, 2.2), (0.05, 4.9, 2.2), IRON, 12)
    for x, y, z, r, colour, spokes in ((0.02, 0.75, 0.8, 70, STEEL, 4), (0.02, 3.1, 2.4, 78, COPPER, 5), (0.14, 1.9, 1.45, 132, BRASS, 6), (0.26, 0.75, 2.2, 52, COPPER, 4),
                                       (0.26, 1.9, 1.45, 38, STEEL, 0), (0.14, 3.35, 0.6, 46, VERDIGRIS, 4), (0.14, 4.25, 2.75, 44, BRASS, 4)):
        thick_gear(lambda out, drawing: room.facing_right(x + out, y, z, drawing), r, colour, spokes=spokes, turn=r)
    pendulum = (tube("M0 0V200", STEEL, 6, 1.5) + tube("M-10 50V150M10 50V150M-12 50H12M-12 150H12", BRASS, 3, 1) + cut(oval(0, 208, 44, 44), GOLD, 2, 9)
                + circle(0, 208, 27, "none", stroke=shade(GOLD), stroke_width=2) + tube("M-34 22L0-4 34 22", IRON, 8, 1))
    room.facing_right(0.4, 4.45, 2.75, pendulum)


def cage():
    """Open and empty, with the perch on its spring."""
    pen = Pen().add(ellipse(10, 4, 104, 50, INK, opacity=0.24), (116, 56)).cylinder(0, 0, 0, 0.64, 0.42, WINE).cylinder(0, 0, 0.42, 0.68, 0.07, BRASS, shade(WINE, 0.4))

    def bars(angles, colour):
        d = "".join(f"M{94 * math.cos(a):.0f} {47 * math.sin(a):.0f}v-150Q{94 * math.cos(a):.0f} {24 * math.sin(a) - 226:.0f} 0-230" for a in map(math.radians, angles))
        return tube(d, colour, 3, 1)
    perch = line("M0 0" + "l14-5-28-7 14-3" * 5, STEEL, 3.5) + tube("M-34-80H34", OAK, 7, 1.5) + twinkle(26, -100, 9, GOLD) + twinkle(-30, -54, 6, GOLD)
    door = tube("M80 24l62 14v-124l-62-14M101 29v-124M122 34v-124", GOLD, 3, 1)
    drawing = (glow(0, -100, 130, 140, strength=0.07) + bars(range(200, 360, 28), shade(GOLD)) + perch + bars((0, 30, 140, 160, 180), GOLD)
               + tube(oval(0, -150, 94, 47), GOLD, 4, 1) + door + circle(0, -240, 11, GOLD, 1.5))
    return pen.upright(0, 0, 0.49, drawing, 300, 256)


def great_wheel():
    """Lying flat in an iron bed, with its pinions."""
    pen = Pen().shadow(2.5, 2.5).box(0, 0, 0, 2.5, 2.5, 0.16, IRON).facing_up(0, 0, 0.16, rect(-112, -112, 224, 224, "#241c38", 8))
    for x, y, z, r, colour, spokes in ((-0.6, -0.55, 0.18, 55, STEEL, 4), (0.7, 0.6, 0.18, 46, VERDIGRIS, 4), (0, 0, 0.32, 112, BRASS, 6), (-0.98, 0.98, 0.32, 34, COPPER, 0)):
        thick_gear(lambda up, drawing: pen.facing_up(x, y, z + up, drawing), r, colour, spokes=spokes)
    return pen.cylinder(0, 0, 0.41, 0.13, 0.2, STEEL).cylinder(0, 0, 0.61, 0.06, 0.08, IRON)


def workbench():
    vice = Pen(1.4).box(0, 0, 0, 0.26, 0.16, 0.12, MUG_BLUE).box(-0.08, 0, 0.12, 0.07, 0.2, 0.1, STEEL).box(0.08, 0, 0.12, 0.07, 0.2, 0.1, STEEL)
    fork = cutout(tube("M0 0V-16M-6-44V-22Q0-10 6-22V-44", STEEL, 2.5, 1), 20, 46)
    pen = props.desk(2.2, OAK).facing_up(0, 0, 0.75, place(gear(13), -14, 4) + place(gear(9, COPPER, 0), 12, 12))
    return pen.put(props.table_lamp(LEAF), -0.9, -0.15, 0.75, scale=1.5).put(fork, -0.5, -0.1, 0.75).put(vice, 0.85, 0.2, 0.75).upright(0.4, -0.2, 0.75, place(props.clock_face(16, 3, 0), 0, -32), 0, 0)


def tool_board():
    tools = "".join(line(f"M{x} 12v{h}", STEEL, 3) + line(f"M{x} 12v14", colour, 7) for x, h, colour in ((-44, 44, RED), (-28, 36, GOLD), (-12, 48, RED), (4, 30, TEAL)))
    return rect(-58, 0, 116, 72, WOOD, 4, 1.2) + tools + line("M34 16v44", OAK, 5) + rect(20, 10, 28, 11, STEEL, 2)


def easel():
    sketch = rect(-40, -122, 80, 72, WHITE, ink=1.2) + place(golden_gull(), 0, -56, 0.26, opacity=0.75)
    return Pen().shadow(0.6, 0.4).rod((0, -0.4, 0), (0, 0, 1.5), WOOD).rod((-0.3, 0.1, 0), (0, 0, 1.55), OAK).rod((0.3, 0.1, 0), (0, 0, 1.55), OAK).facing_left(0, 0.1, 0.15, sketch + line("M-46-48H46", OAK, 6)).add("", (-54, -210), (54, 0))


def oil_cans():
    can = lambda colour: tube("M0-30L-18-70", BRASS, 3, 1.2) + line("M16-26q18 2 4 20", INK, 3) + cut("M-20-2L-16-26Q0-40 16-26L20-2Q0 8-20-2Z", colour, 1.6, 7)
    return cutout(ellipse(0, 8, 60, 16, INK, opacity=0.4) + place(can(RED), -28, -2, 1.15) + place(can(VERDIGRIS), 30, 0, 1.05, flip=True) + place(can(COPPER), 2, 14, 0.85), 130, 86).add("", (0, 26))


def teapot():
    return cutout(tube("M-16-12L-30-28M16-24q18 2 0 16", WHITE, 4, 1.3) + cut(oval(0, -16, 20, 17), WHITE, 1.5, 5, line("M-20-16H20", MUG_BLUE, 6)) + circle(0, -35, 4, MUG_BLUE, 1.2), 66, 42)


def boot():
    return cutout(cut("M-4-58H26L28 0H-36Q-42-20-12-26Z", WOOD, 1.8, 6) + ellipse(11, -58, 15, 5, INK) + line("M-36 0H28", INK, 5) + line("M-6-46h10M-8-38h10M-11-30h10", MANILA, 2), 84, 66)


def screws():
    ranks = Pen().box(0, 0, 0, 0.9, 0.9, 0.02, "#7d2f45")
    for x in range(6):
        for y in range(6):
            ranks.upright(x * 0.14 - 0.35, y * 0.14 - 0.35, 0.02, line("M0 0V-8", STEEL, 2.5) + ellipse(0, -9, 4, 2.2, GLOW), 0, 0)
    return ranks


def calendar():
    days = "".join(ellipse(x, y, 4, 4.5, INK) if x == 10 else rect(x - 2, y - 2, 4, 4, STEEL) for x in range(-22, 27, 8) for y in (30, 41, 52, 63))
    return Pen().facing_left(0, 0, 0.72, rect(-30, 0, 62, 72, WHITE, 2) + rect(-30, 0, 62, 20, RED, 2) + circle(1, 8, 3, INK) + days).add("", (-34, -118), (36, 20))


def key_book():
    key = circle(-8, -34, 6, "none", stroke=GOLD, stroke_width=3) + line("M-4-29L10-12m-6-7l5-4", GOLD, 3)
    return cutout(place(rect(-20, -52, 46, 52, PAPER, 3, 1.4) + rect(-24, -55, 46, 52, TEAL, 3, 1.4) + key + ellipse(12, -44, 7, 5, INK, opacity=0.6), turn=10), 72, 62)


def clock_room():
    room = Room(planks("#a06f4a", 36), masonry(WALL, 56, 25), backdrop=view_from_the_tower(STORM) + rain(2400, 1350, 300))
    lower_storey(room, STONE)
    room.on_right_wall(1.9, 2.3, path(arch(90, 120), "#1f2a4a") + line("M0 2V120", IRON, 3) + arch_stones(90, 120, COPPER))
    room.on_left_wall(5.7, 2.2, wall_clock(0, 2, 0)).on_left_wall(7.2, 1.75, tool_board())
    room.on_left_wall(8.4, 2.2, wall_clock(1, 2, 0)).on_left_wall(7.5, 2.42, wall_clock(2, 2, 0)).on_left_wall(6.7, 2.35, props.clock_face(20, 2, 0))
    room.on_right_wall(0.8, 1.7, rect(-14, 0, 28, 22, OAK, 4, 1.2) + line("M0 8v18q0 8 8 4", BRASS, 3) + twinkle(0, 52, 5, STEEL))
    room.on_floor(3.4, 5.4, strewn(gear(10, COPPER, 0), 4, 260, 200, 4) + ellipse(-60, 90, 26, 16, INK, opacity=0.3)).on_floor(8.2, 3.9, strewn(rect(0, 0, 22, 30, PAPER), 3, 80, 120, 2))
    room.put(props.cabinet(1.1, 0.95, WINE, 2, 3), 8.2, 0.32).put(teapot(), 7.85, 0.3, 0.95).rug(1.7, 7.3, 1.5, 2.6, TEAL, BRASS)
    shaft = rect(-22, 0, 44, 190, "#241c38") + line("M0 0V190", BRASS, 12) + line("".join(f"M-22 {y}h44" for y in range(0, 191, 19)), IRON, 4)
    room.on_floor(7.3, 4.3, shaft).on_floor(6.2, 7.3, place(shaft, turn=90))
    room.dim(0.5, (8.2, 0.4, 1, 1.2), (5.3, 2.8, 0, 3.2), (5.3, 0, 1.5, 2.6), (2, 1, 1, 1.4), (0.8, 7, 0.8, 1.9), (7, 7, 0, 1.8), (3, 5, 0, 1.8))
    spokes = "".join(place(line("M0-30V-190", "#5a3a3a", 6, opacity=0.3), turn=30 * i) for i in range(12)) + circle(0, 0, 125, "none", stroke="#5a3a3a", stroke_width=6, opacity=0.3)
    room.on_floor(5.3, 3.2, circle(0, 0, 195, GLOW, opacity=0.36) + spokes + line("M0 0V160M0 0L-80 50", "#5a3a3a", 12, opacity=0.4)).light(1.2, 7, 1.6)
    for step in range(14):
        room.on_floor(1.1 + step * 0.16, 4.1 - step * 0.14 + step % 3 * 0.08, place(line("M0 0v10", STEEL, 2.5) + line("M-3 0h6", GLOW, 3), turn=step * 77))
    great_dial(room)
    wheelwork(room)
    return room.put(workbench(), 0.45, 7.3, flip=True).put(toolbox(), 3.55, 0.4).put(props.stool(OAK, 0.45), 1.15, 6.7).put(rope_coil(), 0.6, 5.3)


def draw():
    level = Level(3, 3, clock_room(), start=(4.4, 4.4))
    level.intro(("clockworker", "Neutral"), ("detective", "Intrigued"), ("apprentice", "Scared"), ("clockworker", "Shy"), ("detective", "Neutral"))
    level.walkway((2.9, 3.0), (4.4, 4.4), (6.6, 4.4), (6.3, 2.2), (5.6, 1.5), (4.4, 1.5), (4.4, 4.4))
    level.walkway((6.3, 2.2), (7.6, 1.7))
    level.walkway((4.4, 4.4), (3.6, 5.6), (2.9, 7.0))
    level.walkway((2.9, 3.0), (2.0, 4.6), (3.6, 5.6), (4.9, 6.5))

    level.prop("cage_stand", cage(), (2.0, 0.95))
    level.prop("wheel", great_wheel(), (7.3, 7.3))
    level.prop("easel", easel(), (8.5, 3.4))
    level.prop("oil_cans", oil_cans(), (8.45, 5.45))
    level.prop("boot", boot(), (5.3, 8.5))
    level.prop("spares", props.crate(0.65).upright(0, 0, 0.65, place(gear(28), -8, -16) + place(gear(18, COPPER, 0), 24, -6), 90, 50), (2.9, 8.5))

    level.mime("talk_clockworker_2", "lens", "question", "tears")
    level.character("police", (8.0, 4.4), (6.6, 4.4), talk("Neutral", clues(1, 3)), talk("Happy", mission_stage(2), after=["talk_clockworker_2"]))
    level.character("clockworker", (1.2, 2.9), (2.9, 3.0), talk("Happy", clues(4, 5)), talk("Scared", mission_stage(1)), flip=True,
                    figure=figure(CAST["clockworker"], "sad", "shrug"))
    level.character("sergeant", (6.5, 0.7), (5.2, 1.5), talk("Neutral", clues(7)), figure=figure(CAST["sergeant"], "stern", tilt=8))
    level.character("watchguard", (4.3, 8.0), (4.9, 6.5), talk("Intrigued", clues(10)), flip=True, figure=figure(CAST["watchguard"], "thinking"))
    level.character("apprentice", (1.5, 7.8), (2.9, 7.0), talk("Surprised", clues(6, 8), after=["look_keybook"]), flip=True,
                    figure=figure(CAST["apprentice"], "thinking", "think"))

    loop = tube("M-14-70Q0-60 14-72M-14-62Q0-52 14-64M4-58Q-34-20-6-8T8-58M8-60Q30-44 28-20", MANILA, 5, 1.3)
    level.item("calendar", calendar(), (8.0, 0.02, 1.3), (7.6, 1.7), ["Neutral"], clues(9))
    level.item("pendulum", cutout(loop, 76, 80), (0.45, 4.48, 0.85), (2.0, 4.6), ["Intrigued"], unlocks("look_cage"))
    level.item("cage", screws(), (3.5, 1.9), (4.5, 1.5), ["Intrigued"], unlocks("look_keybook"), locked=True, covers=["cage_stand"])
    level.item("keybook", key_book(), (2.3, 1.0, 0.5), (4.1, 1.4), ["Intrigued"], clues(2, 11), locked=True, before="cage_stand")

    eyeglass = cut("M-14-8L-10-28H10L14-8Z", IRON, 1.4, 4) + ellipse(0, -8, 15, 9, BRASS, 1.4) + ellipse(0, -8, 10, 5.5, "#bfe6ee") + line("M10-22q18-2 12 16", STEEL, 1.5)
    level.sticker(cutout(eyeglass, 50, 32), (7.9, 6.7, 0.42), covers=["wheel"], before="wheel")
    level.cat((8.1, 5.25), asleep=True, behind="oil_cans")
    level.paw_print((8.5, 2.0))
    level.save(card=(3.6, 1.2, 1.2))
