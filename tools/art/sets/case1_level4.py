"""Cooking the Books: the manager's office, after Lyle has been through it."""

import random

from kit import props
from kit.cast import CAST
from kit.club import *
from kit.figure import bust, figure
from kit.harbour import SMALL_HOURS, harbour_backdrop
from kit.iso import Pen
from kit.level import *
from kit.room import Room, wallpaper
from kit.svg import *

BAIZE, MAHOGANY, LEATHER = "#3f7050", "#6b362f", "#a8452f"


def parquet(w, h):
    blocks = lambda odd: [(x, y) for x in range(0, w, 60) for y in range(0, h, 60) if (x + y) // 60 % 2 == odd]
    joints = "".join(f"M{x} {y + k}h60" for x, y in blocks(0) for k in (20, 40)) + "".join(f"M{x + k} {y}v60" for x, y in blocks(1) for k in (20, 40))
    return rect(0, 0, w, h, "#b07a4a") + path("".join(f"M{x} {y}h60v60h-60Z" for x, y in blocks(1)), "#9c6740") + line(joints, shade(WOOD, 0.1), 1.2)


def blinds():
    slats = line("".join(f"M-112 {y}H112" for y in range(6, 100, 12)) + "M-112 102L112 122", mix(MANILA, NEON, 0.25), 4.5, stroke_linecap="butt")
    return (rect(-115, 0, 230, 140, "#232a5c") + clipped("M-115 0H115V140H-115Z", place(neon_heron(), -56, 6) + place(neon_jazz(), 6, 86, 0.9)) + slats
            + line("M-115 0H115V140H-115Z", MAHOGANY, 8) + rect(-124, 140, 248, 8, tint(MAHOGANY)))


def gold_record():
    return props.picture(46, 54, circle(0, -3, 17, BRASS) + circle(0, -3, 11, "none", stroke=AMBER, stroke_width=1.5) + circle(0, -3, 5, RED) + rect(-10, 18, 20, 4, PAPER), INK, PAPER)


def paper_stack(h, seed=1):
    chance, pen = random.Random(seed), Pen(1)
    for n in range(h):
        pen.box(chance.uniform(-0.04, 0.04), chance.uniform(-0.04, 0.04), n * 0.07, 0.34, 0.44, 0.07, chance.choice((PAPER, PAPER, WHITE, MANILA, "#d98f7a")))
    return pen.facing_up(0, 0, h * 0.07, place(ruled(20, 4), 0, -12))


def managers_desk():
    lamp = cutout(glow(0, -16, 80, 50, strength=0.13) + line("M0 0V-38M-14 0H14", BRASS, 5) + cut("M-30-34Q-28-54 0-54T30-34Z", "#3fb273", 1.6, 5) + line("M-28-33H28", GLOW, 3), 164, 70)
    keys = "".join(circle(x, y, 2.2, PAPER) for x in (-9, 0, 9) for y in (-4, 4, 12))
    adder = Pen(1.5).box(0, 0, 0, 0.3, 0.4, 0.14, SLATE).facing_up(0, 0, 0.14, keys).upright(0, -0.15, 0.14, line("M0 0Q4-34 22-26T30 4", WHITE, 9), 70, 36)
    pen = Pen().put(props.sofa(0.9, WINE), 0, -0.9).facing_left(0, -1.1, 1.35, path("M-42 50V18Q0-14 42 18V50Z", WINE, 1.5)).put(props.desk(2.3, MAHOGANY), 0, 0)
    for thing, x, y in ((lamp, -0.85, -0.1), (props.papers(4), -0.2, 0.1), (adder, 0.3, 0), (props.telephone(), 0.85, 0.1)):
        pen.put(thing, x, y, 0.75)
    return pen


def big_safe():
    spokes = "".join(place(line("M0-19V19", BRASS, 3.5), turn=a) for a in (0, 60, 120))
    door = (rect(7, 8, 91, 108, "#39505c", 5, 1.5) + rect(13, 14, 79, 96, "none", 3, stroke=BRASS, stroke_width=1.5) + place(spokes + circle(0, 0, 7, BRASS, 1), 52, 76)
            + "".join(rect(x, 28, 12, 17, PAPER, 2, 1) + line(f"M{x + 3} 36h6", INK, 2) for x in (24, 39, 54, 69)))
    return Pen().shadow(1.05, 0.75).box(0, 0, 0, 1.05, 0.75, 1.25, "#2e404d").facing_left(-0.525, 0.375, 1.25, door)


def open_safe():
    """Lies over the shut door of big_safe."""
    inside = (rect(7, 8, 91, 108, INK, 5, 1.5) + rect(13, 14, 79, 96, "#54402e", 3) + glow(52, 60, 44, 50, strength=0.2) + line("M13 50H92M13 84H92", STEEL, 3)
              + rect(20, 36, 30, 12, PAPER, 1, 1) + rect(24, 27, 28, 9, MANILA, 1, 1) + rect(60, 64, 10, 18, WINE, 1, 1) + rect(71, 60, 10, 22, TEAL, 1, 1))
    lining = rect(0, 0, 72, 108, "#39505c", 4, 2) + rect(9, 10, 54, 88, "#2e404d", 3, stroke=STEEL, stroke_width=1.5) + "".join(rect(54, y, 22, 8, BRASS, 2, 1) for y in (24, 50, 76))
    pen = Pen().facing_left(-0.525, 0.375, 1.25, inside).facing_right(-0.455, 1.1, 1.17, place(lining, 72, 0, flip=True))
    return pen.add("", (-170, -180), (20, 50))


def gramophone():
    horn = cut("M14-6Q36-30 6-48L-22-42Q-62-70-34-112Q16-116 20-70Q50-34 22-2Z", BRASS, 2, 6) + place(ellipse(0, 0, 24, 40, AMBER, 2) + ellipse(4, 0, 8, 13, WOOD), -28, -78, turn=18)
    pen = props.cabinet(1.1, 0.72, MAHOGANY, 2, 2).box(0.15, 0, 0.72, 0.46, 0.44, 0.14, OAK).cylinder(0.15, 0, 0.86, 0.18, 0.01, INK, INK).cylinder(0.15, 0, 0.87, 0.05, 0, RED, RED)
    return pen.upright(0.15, -0.1, 0.86, horn, 120, 122)


def open_drawer():
    pen = Pen().box(0, 0, 0, 0.52, 0.45, 0.27, "#7d8f86", MANILA).facing_up(0, 0, 0.27, line("M-22-12H22M-22-2H22M-22 8H22", WOOD, 2))
    return pen.facing_left(-0.26, 0.225, 0.27, rect(18, 6, 16, 8, PAPER) + line("M19 20h14", BRASS, 3)).facing_left(-0.22, 0.16, 0.35, path("M0 8V0H14V3H44V8Z", MANILA, 1))


def wastebasket():
    balls = "".join(path(f"M{x - 10} {y}l3-9 9-3 8 6v9l-10 5Z", WHITE, 1.2) for x, y in ((-8, -4), (9, -2), (1, -14)))
    return Pen().cylinder(0, 0, 0, 0.15, 0.42, OAK, INK, 0.21).add(line("M-25-22Q0-6 25-22M-28-38Q0-20 28-38", WOOD, 2)).upright(0, 0, 0.42, balls, 50, 30)


def hatbox():
    pen = Pen().add(ellipse(8, 2, 56, 26, INK, opacity=0.24), (66, 30)).cylinder(0, 0, 0, 0.32, 0.36, PAPER, PLUM).add(line("M-34-32V12M-12-24V20M12-24V20M34-32V12", PLUM, 7))
    return pen.upright(0, 0, 0.32, place(rect(-20, -34, 40, 36, MANILA, 2, 1.5), turn=-14), 60, 42).put(Pen().cylinder(0, 0, 0, 0.23, 0.02, INK, SLATE).cylinder(0, 0, 0.02, 0.14, 0.26, NIGHT), 0.6, 0)


def globe():
    lands = path("M-26-92q14-16 26-6-4 14-14 16 2 16-8 18ZM8-80q16-10 22 4-6 20-16 18Z", MANILA)
    return cutout(line("M0-44V-14M-24 2L0-16 24 2M0-16V8", BRASS, 6) + cut(oval(0, -80, 32, 32), TEAL, 2, 7, lands) + line("M16-116A39 39 0 0 1-16-44", BRASS, 4), 90, 124).add("", (0, 12))


def office():
    room = Room(parquet, wallpaper(BAIZE, "diamonds", MAHOGANY), 8.5, 9, harbour_backdrop(SMALL_HOURS, (2090, 330)))
    lower_storey(room, "#7a5560")
    seal = circle(20, 12, 7, RED) + place(bolt(NIGHT), -18, 8, 0.26) + text(0, -9, "C. GILT", 13, INK) + line("M-8 4H10M-8 11H8", SLATE, 1.5)
    room.on_right_wall(5.65, 1.85, place(props.picture(74, 54, seal, PAPER), turn=4))
    for x in (6.65, 7.25, 7.85):
        room.on_right_wall(x, 2.3, gold_record())
    room.on_right_wall(1.1, 2.1, props.picture(110, 80, line("M-44-28V28H46", SLATE, 2) + line("M-38 18L-18 2-4 10 14-14 24-6 42-28", LEAF, 4) + line("M-38 8L-10 16 10 14 42 24", RED, 4), PAPER, WOOD))
    room.on_left_wall(3.2, 2.36, place(props.picture(76, 88, place(bust(CAST["manager"], "smug"), 0, -6, 0.46), WINE), turn=-7))
    room.on_left_wall(8.1, 2.05, props.door(MAHOGANY, tint(MAHOGANY)) + rect(-34, 20, 68, 80, "#f3d9a0", 3) + text(0, 67, "GILT", 22, INK))
    room.on_left_wall(6.6, 2.25, props.clock_face(22, 3, 20)).on_left_wall(4.5, 2.0, props.sconce())
    room.rug(4.6, 5.4, 4.2, 3.8, WINE, MANILA).on_floor(4.6, 5.4, "".join(circle(0, 0, r, c) for r, c in ((120, MANILA), (114, NIGHT), (70, MANILA), (66, WINE))))
    sheet = lambda colour: rect(-12, -16, 24, 32, colour, stroke=MANILA, stroke_width=1) + line("M-7-9h14M-7-3h14M-7 3h14M-7 9h8", SLATE, 1)
    room.on_floor(4.4, 4.7, strewn(sheet(PAPER), 34, 740, 780, 5) + strewn(sheet(MANILA), 12, 700, 740, 8))
    room.put(props.shelves(1.7, 2.15, MAHOGANY), 0.22, 1.3, flip=True).put(palm(0.8), 1.7, 0.5).put(big_safe(), 0.42, 3.2, flip=True)
    room.put(props.cabinet(0.6, 1.3, "#6c7f78"), 6.75, 0.3).put(paper_stack(3), 6.75, 0.3, 1.3).put(props.cabinet(0.6, 1.3, "#6c7f78"), 7.4, 0.3).put(paper_stack(9, 3), 8.1, 0.4)
    room.put(props.coat_stand(PLUM), 0.4, 6.9)
    room.dim(0.48, (3.4, 2.4, 0, 2.1), (0.3, 4, 1.3, 1.7), (4.8, 5.6, 0, 2.3), (7.5, 5.8, 0, 1.7), (6.6, 0.2, 1.5, 1.5), (0, 8.1, 1.4, 0.9), (2, 7.6, 0, 1.4))
    room.on_right_wall(3.7, 2.3, blinds()).light(7.6, 5.8, 1.3).light(3.2, 2.6, 1.4)
    return room.on_floor(3.7, 0.5, path("".join(f"M{y * 0.3 - 115:g} {y}h230l5 16h-230Z" for y in range(0, 330, 30)), NEON, opacity=0.15))


def draw():
    level = Level(1, 4, office(), start=(5.4, 4.9))
    level.intro(("detective", "Neutral"), ("manager", "Shy"), ("musician", "Intrigued"), ("detective", "Intrigued"))
    level.walkway((2.6, 3.3), (4.3, 3.5), (5.7, 3.5), (5.4, 4.9), (5.8, 6.7), (3.0, 7.1), (2.5, 4.4), (2.6, 3.3))
    level.walkway((5.7, 3.5), (5.8, 1.5))

    level.prop("desk", managers_desk(), (3.5, 1.9))
    level.prop("wastebasket", wastebasket(), (5.05, 2.0))
    level.prop("drawer", open_drawer(), (7.4, 0.8, 0.98))
    level.prop("gramophone", gramophone(), (0.32, 5.3), flip=True)
    level.prop("files", Pen().put(paper_stack(8, 2), 0, -0.3).put(paper_stack(5, 4), -0.3, 0.3).put(paper_stack(3, 6), 0.35, 0.2), (4.0, 5.0))
    level.prop("ledgers", Pen().put(props.crate(0.5, MANILA), 0, 0).put(props.books(5), 0, 0, 0.5, scale=1.3), (8.1, 2.3))
    level.prop("armchair", props.sofa(1.05, LEATHER), (7.9, 5.9))
    level.prop("ice_bucket", props.round_table(MAHOGANY, 0.34).put(ice_bucket(bottle=False), 0, 0, 0.75, scale=1.3), (8.1, 4.7))
    level.prop("globe", globe(), (7.7, 8.5))
    level.prop("hatbox", hatbox(), (3.6, 8.4))

    level.character("manager", (6.9, 2.4), (5.8, 3.3), talk("Happy", clues(2)), figure=figure(CAST["manager"], "worried", "think"), top=2.45)
    level.character("technician", (1.8, 8.0), (2.9, 7.2), talk("Shy", clues(3)), talk("Neutral", mission_stage(1)), flip=True, figure=figure(CAST["technician"], "thinking", "think"))
    file = place(rect(-30, -52, 48, 60, MANILA, 3, 3.5) + place(ruled(26, 3), -6, -36), turn=-10)
    level.character("musician", (5.6, 8.1), (5.9, 6.7), talk("Surprised", clues(4)), flip=True, figure=figure(CAST["musician"], "surprised", "sassy", file))
    level.character("drummer", (7.9, 6.05), (6.4, 6.2), talk("Neutral", clues(5)), talk("Happy", mission_stage(2), after=["talk_technician_2"]),
                    figure=figure(CAST["drummer"], sitting=True), top=2.45, before="armchair")

    crumpled = cut("M-26-8L-30-30-14-48 8-44 26-50 32-24 22-2-4 2Z", WHITE, 1.5, 5, circle(6, -22, 13, "none", stroke=OAK, stroke_width=5) + line("M-14-48L-8-26-26-8M-8-26L10-2", STEEL, 1.5))
    level.item("paper", cutout(crumpled, 68, 54), (5.2, 2.75), (4.3, 3.4), ["Intrigued"], clues(1), covers=["wastebasket"])
    safe_open = [level.new_evidence()]
    level.prop("open_safe", open_safe(), (0.42, 3.2), flip=True, after="new_evidence")
    ring = (cut("M-20-20V-46Q0-56 20-46V-20Z", RED, 1.5, 3, rect(-14, -44, 28, 22, PAPER, 4)) + cut("M-22-20H22V0H-22Z", RED, 1.5, 5)
            + circle(0, -26, 8, "none", stroke=BRASS, stroke_width=4) + path("M-7-39L-3-44H3L7-39 0-32Z", NEON, 1))
    level.item("ring", cutout(ring, 48, 56), (1.2, 4.5), (2.4, 4.2), ["Surprised"], clues(6), after=safe_open)
    level.item("speech", note(place(ruled(30, 5), 0, -14) + line("M-19 0L19-4", RED, 3)), (1.5, 3.6), (2.6, 3.3), ["Intrigued"], clues(7), after=safe_open)
    envelope = place(cut("M-32-42H32V0H-32Z", PAPER, 1.5, 4) + line("M-32-42L0-16 32-42", SLATE, 2) + circle(0, -17, 7, RED), turn=7)
    level.item("envelope", cutout(envelope, 76, 50), (1.95, 2.75), (2.9, 3.1), ["Intrigued"], clues(8), after=safe_open)
    level.remark("diploma", (5.65, 0, 1.8), (5.5, 1.4), "Intrigued", size=[1.0, 2.0], offset=[0, -0.29])

    record = circle(0, -24, 24, RED, 1.5) + circle(0, -24, 16, "none", stroke=WINE, stroke_width=1.5) + circle(0, -24, 8, PAPER) + circle(0, -24, 1.5, INK)
    level.sticker(cutout(record, 50, 50), (0.2, 4.72, 0.72), covers=["gramophone"], behind="gramophone")
    level.cat((7.4, 0.78, 1.17), behind="drawer")
    level.paw_print((3.0, 2.1, 0.75), before="desk")
    level.save(card=(3.2, 1.8, 0.9))
