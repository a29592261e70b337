"""The secret files: the pictures of their screen, and the archive room behind one that is being played."""

from kit import props
from kit.cast import CAST
from kit.figure import cat, figure, ground_shadow
from kit.iso import Pen
from kit.room import Room, checker, wallpaper
from kit.svg import *

FOLDER = "M8 30Q8 22 16 22H44L53 31H98Q106 31 106 39V96Q106 103 98 103H16Q8 103 8 96Z"
CABINET = "#4f8a86"


def padlock(colour, ink=3):
    keyhole = circle(0, 9, 4.5, INK) + line("M0 10V19", INK, 4)
    return tube("M-12-2V-12a12 12 0 0 1 24 0V-2", STEEL, 5, ink) + cut("M-19-4H19V22Q19 28 13 28H-13Q-19 28-19 22Z", colour, ink, 6) + keyhole


def locked_file():
    return cut(FOLDER, "#557c88", 3, 7, line("M8 70H106M57 31V103", "#2b4858", 9)) + place(padlock("#b9a678"), 57, 63, 0.9)


def unlocked_file():
    sheet = rect(-36, -44, 72, 80, WHITE, 3, 3) + text(0, 2, "?", 52, RED, weight=800)
    return (cut(FOLDER, shade(MANILA, 0.2), 3, 0) + place(sheet, 58, 50, turn=7)
            + cut("M4 64H110L104 98Q103 103 98 103H16Q11 103 10 98Z", MANILA, 3, 6, rect(38, 76, 42, 15, PAPER, 3, 2)))


def suspect():
    """Nobody in a secret file has sat for a photograph."""
    coat = path("M20 256Q26 196 84 184L96 150H160L172 184Q230 196 236 256Z", NIGHT) + circle(128, 122, 52, NIGHT)
    hat = path("M80 84Q82 30 104 32Q128 42 152 32Q174 30 176 84Z", INK) + rect(80, 68, 96, 14, WINE) + ellipse(128, 88, 80, 12, INK)
    collar = path("M84 168L128 226 72 206ZM172 168L128 226 184 206Z", SLATE)
    return rect(0, 0, 256, 256, "#7fb5ae") + circle(128, 124, 108, "#a9cdbd") + coat + collar + hat + text(128, 168, "?", 84, PAPER, weight=800)


def dossier():
    """A bundle of files under chain and padlock, with a cipher wheel and a key."""
    body = "M-220-128Q-220-142-206-142H-80L-58-118H206Q220-118 220-104V128Q220 142 206 142H-206Q-220 142-220 128Z"
    shadow = lambda d: path(d, INK, opacity=0.4, transform="translate(9 11)")
    sheet = rect(-200, -128, 400, 250, PAPER, 4, 3) + line("M-170-104H60M-170-86H150", SLATE, 5)
    label = rect(-186, -88, 150, 66, WHITE, 5, 3) + line("M-168-66H-60M-168-44H-130M-114-44H-76", INK, 11)
    paw = ellipse(0, 8, 17, 13, RED) + "".join(circle(x, y, 7, RED) for x, y in ((-20, -8), (-8, -19), (8, -19), (20, -8)))
    stamp = place(circle(0, 0, 46, "none", stroke=RED, stroke_width=6) + paw, 140, -50, turn=16, opacity=0.8)
    photo = rect(-46, -52, 92, 108, WHITE, 3, 3) + place(suspect(), -38, -44, 76 / 256)
    links = "".join(rect(x, -11, 38, 22, "none", 11, stroke=colour, stroke_width=width) for colour, width in ((INK, 12), (STEEL, 6)) for x in range(-226, 220, 52))
    links += "".join(tube(f"M{x} 0h26", STEEL, 6, 3) for x in range(-194, 220, 52))
    bundle = place(shadow(body) + cut(body, WINE, 4, 8), -10, 4, turn=-7) + place(sheet, 8, -22, turn=3) + place(photo, 150, -128, turn=14)
    bundle += shadow(body) + cut(body, MANILA, 4, 10) + label + stamp + place(links, 0, 30, turn=-3) + place(padlock(BRASS, 1.8), 0, 76, 2.2, turn=5)

    ring = lambda letters, radius, size, colour: "".join(
        place(text(0, -radius, letter, size, colour, "Courier Prime"), turn=i * 360 / len(letters)) for i, letter in enumerate(letters))
    wheel = circle(8, 10, 104, INK, opacity=0.4) + cut(oval(0, 0, 104, 104), PAPER, 4, 6) + ring("ABCDEFGHIJKLMNOP", 78, 25, INK)
    wheel += cut(oval(0, 0, 68, 68), TEAL, 3, 6) + ring("TUVWXYZQRS", 44, 22, PAPER) + path("M0-36L9-6H-9Z", AMBER, 2.5) + circle(0, 0, 12, BRASS, 3)
    key = tube("M22 0H128M104 0V24M124 0V30", BRASS, 9, 3.5) + tube(oval(0, 0, 22, 22), BRASS, 9, 3.5)
    return place(bundle, 500, 236, turn=3) + place(wheel, 140, 270, turn=-14) + place(key, 790, 330, turn=-62)


def pinboard():
    notes = ((-95, 34, PAPER), (-45, 76, MANILA), (-5, 30, WHITE), (48, 72, PAPER), (94, 36, GLOW), (-100, 88, WHITE), (102, 90, MANILA))
    cards = "".join(place(rect(-16, -16, 32, 36, colour, ink=1.2) + circle(0, -2, 6, SLATE) + path("M-11 15q11-20 22 0Z", SLATE), x, y, turn=x % 13 - 6) for x, y, colour in notes)
    string = line("M" + "L".join(f"{x} {y - 13}" for x, y, _ in notes[:5]) + "L102 77M-45 63L-100 75", RED, 2.2)
    return rect(-130, 0, 260, 122, "#b98a5a", 3, stroke=WOOD, stroke_width=8) + cards + string


def file_box(colour=MANILA):
    label = rect(12, 12, 26, 12, PAPER, ink=1)
    return Pen().box(0, 0, 0, 0.5, 0.42, 0.3, colour).facing_left(-0.25, 0.21, 0.3, label).box(0, 0, 0.27, 0.54, 0.46, 0.07, shade(colour, 0.1))


def room():
    archive = Room(checker("#b9ad9a", "#6b6680", 75), wallpaper("#3f4d7c", "diamonds"))
    archive.on_right_wall(5.9, 2.2, pinboard()).on_right_wall(8.1, 2.05, props.door(WINE)).on_right_wall(2.2, 2.15, props.clock_face(22, 11, 50))
    archive.on_left_wall(4.9, 2.2, props.window(130, 115, moon=True)).on_left_wall(6.5, 2, props.sconce()).on_right_wall(3.9, 2.05, props.sconce())
    archive.rug(4.8, 4.9, 4.4, 3.6).light(4.8, 4.9, 3.2)

    for i in range(7):
        archive.put(props.cabinet(0.6, 1.45, CABINET if i % 3 else SLATE), 0.4 + i * 0.62, 0.32)
    archive.put(file_box(), 1.1, 0.32, 1.45).put(props.plant(size=0.5), 3.5, 0.32, 1.45).put(props.books(4), 2.9, 0.32, 1.45)
    for seed, y in enumerate((1.7, 3.1)):
        archive.put(props.shelves(1.35, 2.1, seed=seed), 0.25, y, flip=True)
    archive.put(props.cabinet(1.6, 0.9, OAK, 5, 4), 0.3, 4.9, flip=True).put(props.safe(), 0.45, 6.5, flip=True)
    archive.put(props.cabinet(1.8, 0.85, OAK, 6, 3), 5.9, 0.3).put(props.table_lamp(AMBER), 6.5, 0.3, 0.85).put(props.papers(3, 4), 5.5, 0.3, 0.85)
    archive.put(props.ladder(), 1.1, 2.5).put(props.coat_stand(), 8.6, 1.2).put(props.floor_lamp(), 2.7, 3.6)
    archive.put(props.sofa(1.7, WINE), 0.6, 8, flip=True)

    archive.upright(4.6, 3.9, 0, place(ground_shadow() + figure(CAST["detective"]), scale=0.56), 120, 240)
    archive.put(props.desk(2.2), 4.9, 4.9).put(props.table_lamp(LEAF), 4.05, 4.7, 0.75).put(props.papers(4), 4.7, 5, 0.75)
    archive.put(props.typewriter(), 5.4, 4.85, 0.75).put(props.cup(), 4.2, 5.15, 0.75).put(props.telephone(), 5.85, 4.8, 0.75)
    archive.put(props.bucket(), 6.4, 4.8).put(props.chair(away=True), 5.1, 6)
    for x, y, count in ((7.7, 3, 3), (8.3, 3.2, 1), (7.9, 3.7, 2), (2.6, 7.9, 2), (3.2, 8.1, 1), (7.4, 7, 1)):
        for level in range(count):
            archive.put(file_box(MANILA if (level + count) % 2 else PAPER), x, y, level * 0.34)
    archive.upright(7.4, 7, 0.34, place(cat(True), scale=0.62), 90, 60)
    for seed, (x, y) in enumerate(((6.9, 7.7), (2.2, 5.6), (4.6, 7.7), (6.4, 2.1))):
        archive.put(props.papers(3, seed), x, y)
    archive.put(props.trunk(), 8.2, 5.6, flip=True).put(props.plant(), 5.9, 8.5)
    return archive.dim(0.4, (4.8, 4.8, 0.6, 3), (6.5, 0.3, 1.1, 1.4), (0, 6.5, 1.8, 1.2), (7.4, 7, 0, 1.3))


def draw():
    save("ui/archive/locked", locked_file(), 114, 114, scale=2)
    save("ui/archive/unlocked", unlocked_file(), 114, 114, scale=2)
    save("ui/archive/suspect", suspect(), 256, 256)
    save("ui/archive/dossier", dossier(), 900, 430)
    room().save("levels/archive/room")
