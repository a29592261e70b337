"""The Last Act: its opening and closing comics, its poster and its weapon."""

import random

from kit import props
from kit.cast import CAST, FLASH, MEGAPHONE
from kit.comic import *
from kit.figure import ARMS, cat, figure
from kit.level import save_case_pictures
from kit.room import masonry, wallpaper
from kit.studio import *

FLUNG_UP = (((50, -10), (84, -62)),) * 2
POINTING_DOWN = (((48, 24), (100, 56)), ARMS["hip"])
FRAMING = (((52, 30), (92, -22)), ((-30, 66), (-112, 44)))
TICKETS = "".join(place(rect(-17, -74, 34, 70, colour, 3, 3) + text(0, -48, "RIO", 15, INK) + line("M-17-22H17", INK, 2, stroke_dasharray="3 5") + star(0, -36, 7, TEAL), x, 4, turn=turn)
                  for colour, x, turn in ((ROSE, 6, 14), (GLOW, -6, -22)))


def starry(w, h, top=INK, bottom="#54468a"):
    chance = random.Random(w)
    return gradient(0, 0, w, h, top, bottom) + "".join(circle(chance.randrange(w), chance.randrange(h * 2 // 3), chance.choice((1.5, 2, 3)), PAPER, opacity=0.6) for _ in range(w // 18))


def spotlight(x, floor, width, from_x=None):
    top = x if from_x is None else from_x
    return path(f"M{top - 30} -10H{top + 30}L{x + width} {floor}H{x - width}Z", GLOW, opacity=0.16) + glow(x, floor, width * 1.2, width * 0.2, strength=0.18)


def palm(colour):
    fronds = "".join(place(path("M0 0Q60-44 124 6 60-14 0 0Z", colour, stroke=colour, stroke_width=5), 20, -300, turn=turn, flip=flip)
                     for turn, flip in ((-45, False), (-8, False), (30, False), (45, True), (8, True), (-30, True)))
    return line("M0 0Q-8-170 20-300", colour, 15) + fronds


def gate(wall="#e8cfa6", lit=True):
    """The studio's gate, 700 wide and 440 high with its wings beyond, standing on (0, 0)."""
    wings = rect(-1300, -110, 2600, 110, shade(wall, 0.45)) + rect(-1300, -122, 2600, 14, WINE, ink=3)
    bars = line("".join(f"M{x} 0V{-128 - (abs(x) - 96) // 3}" for side in (-1, 1) for x in range(side * 96, side * 190, side * 18)) + "M-190-100h94M190-100h-94", INK, 5)
    arch = cut("M-290 0V-300H-190Q0-372 190-300H290V0H190V-150Q0-250-190-150V0Z", wall, 4, 14) + "".join(rect(x - 62, -314, 124, 18, WINE, 3, 3.5) for x in (-240, 240))
    lamps = "".join((glow(x, -170, 66, 66, strength=0.2) if lit else "") + circle(x, -170, 16, GLOW, 3) for x in (-240, 240))
    beyond = path("M-110 0V-110Q0-180 110-110V0Z", tint(AMBER, 0.25)) + rect(-40, -76, 80, 76, AMBER) + text(0, -92, "3", 40, RED)
    sign = rect(-170, -302, 340, 84, NIGHT, 14, 4) + text(0, -258, "LIGHTHOUSE", 46, GLOW) + text(0, -231, "PICTURES", 23, ROSE, letter_spacing=8)
    return wings + path("M-190 0V-220H190V0Z", GLOW if lit else tint(AMBER, 0.5)) + beyond + bars + arch + lamps + place(lighthouse(), 0, -330, 1.15) + sign


def venice_set(w, h, floor):
    scale = floor / 250
    return (place(venice(round(w / scale) + 1, 250), scale=scale) + place(clipped(f"M0 0H{w}V{h}H0Z", masonry("#b79a94", 130, 34)(w, h - floor + 34)), 0, floor)
            + line(f"M0 {floor}H{w}", INK, 4))


def backstage(w, h, colour="#5b5580"):
    ropes = "".join(rope(f"M{x} 0V{h}", 6) for x in (w - 50, w - 84))
    return masonry(colour, 110, 46)(w, h) + ropes + rect(0, 0, w, h, NIGHT, opacity=0.3)


def cinema_wall(w, h):
    return place(wallpaper("#34407e", "fans", WINE)(w // 2 + 1, h // 2 + 40), scale=2) + "".join(place(props.sconce(), x, 90, 2) for x in (70, w - 70))


def seat_backs(w, y, scale=1, colour=VELVET):
    seat = cut("M-70 200V30Q-70-16 0-16T70 30V200Z", colour, 4, 16, line("M-26 10V200M26 10V200", shade(colour), 4))
    return "".join(place(seat, x, y, scale) for x in range(20, w + 100, round(152 * scale)))


def dust(x, y, w, seed):
    chance = random.Random(seed)
    puffs = [(x + dx, y + chance.randint(-14, 14), chance.randint(26, 46)) for dx in range(-w // 2, w // 2, 40)]
    return "".join(circle(*puff, INK, 7) for puff in puffs) + "".join(circle(*puff, "#d9cfd6") for puff in puffs) + "".join(circle(a - 4, b - 6, r - 7, PAPER) for a, b, r in puffs)


def severed_rope():
    """Close up: it hangs down to (0, 0), where all but one strand have been sawn through."""
    ends = tube("M-30 0L-52 30M-18 0L-28 40M-4 0L-6 34M10 0L16 30M30 0L54 26", tint(HEMP), 9, 3) + tube("M20 0C26 40 10 56 34 62S60 36 44 40", tint(HEMP), 5, 3)
    return ends + "".join(place(cut("M-40 16Q-40-16 0-26 36-40 40-18 40 12 0 22-36 34-40 16Z", HEMP, 4, 9, line("M-30 12L28-18", shade(HEMP), 3)), 0, -y) for y in range(14, 330, 40))


def limousine():
    """Side on, 340 long, standing on (0, 0)."""
    body = cut("M-170-24Q-172-62-130-66L-70-70-44-108H70L100-70Q168-66 170-24Z", WINE, 4, 8, line("M-170-40H170", STEEL, 4))
    wheels = "".join(circle(x, -22, 24, INK) + circle(x, -22, 14, PAPER) + circle(x, -22, 6, STEEL) for x in (-104, 104))
    return body + path("M-54-72L-36-98H8V-72ZM18-72V-98H64L84-72Z", "#9fc4dc", 3) + wheels + glow(-170, -48, 40, 26, strength=0.25) + circle(-162, -50, 8, GLOW, 3)


def cobbles(w, h, y, colour):
    return rect(0, y, w, h - y, colour) + line("".join(f"M{x + row % 2 * 60} {y + 16 + row * 22}h46" for row in range((h - y) // 22) for x in range(0, w, 130)), shade(colour), 4) + line(f"M0 {y}H{w}", INK, 3)


def opening():
    comic = Comic(2, "opening")
    lot = (starry(1000, 500) + searchlight(170, 480, -14) + searchlight(900, 480, 12) + searchlight(760, 480, -24) + place(water_tower("#4d4685"), 110, 470, 0.75)
           + sound_stages(1000, 490, "#3c3670") + place(gate(), 600, 455, 0.9) + cobbles(1000, 500, 455, "#4a4468") + path("M429 455H771L860 500H340Z", GLOW, opacity=0.4)
           + place(palm(INK), 950, 500, 1, flip=True) + place(palm(INK), 280, 460, 0.8) + place(limousine(), 190, 486, 0.9, flip=True))
    comic.panel("gate", (60, 60, 1000, 500), lot, caption(1, width=520), idle="ZoomIn")

    anton = actor("director", 440, 270, 1.75, "angry", pose=(((40, 40), (26, -22)), ARMS["raise"]), holds=place(MEGAPHONE, -6, 22), tilt=6)
    comic.panel("action", (1084, 60, 776, 500), backstage(776, 500) + spotlight(420, 560, 260, 120) + place(armour("ajar"), 690, 560, 1.6) + place(film_camera(), 110, 640, 1.2),
                anton, anton.says(2, (215, 95), "Victory", 380, to=(290, 250)))

    lavinia = actor("actress", 450, 190, 1.5, "smug", pose=POINTING_DOWN, tilt=5)
    sparkles = "".join(star(x, y, r, WHITE) for x, y, r in ((550, 60, 18), (574, 130, 9), (70, 300, 14), (130, 250, 9)))
    comic.panel("darling", (60, 584, 600, 436), burst(600, 436, 450, 190, "#d9708f") + sparkles + tube("M110 380l110 40M220 380l-110 40", CHALK, 9, 3), lavinia, lavinia.says(3, (185, 105), "Happy", 330, to=(365, 225)), reveal="ScaleIn")

    leading_man = actor("leading_man", 590, 232, 0.56, "singing", pose=FLUNG_UP, tilt=10)
    square = (venice_set(1176, 436, 350) + place(gondola(), 960, 345, 0.95) + rect(0, 0, 1176, 436, NIGHT, opacity=0.3) + spotlight(590, 416, 130) + glow(590, 270, 150, 160, strength=0.3) + glow(590, 76, 130, 120) + line("M540 404l100 24M640 404l-100 24", CHALK, 7)
              + rope("M596 0V20", 4) + place(moon(), 590, 82, 0.62) + place(silhouette(film_camera()), 110, 500, 1.05, flip=True) + place(arc_lamp(), 1130, 500, 1.05))
    comic.panel("vow", (684, 584, 1176, 436), square, leading_man, leading_man.says(4, (290, 150), "Victory", 420, "Director", (520, 230)),
                leading_man.says(5, (890, 160), "Victory", 420, "Director", (660, 230)))

    comic.next_page()
    snap = place(place(severed_rope(), 0, -80) + place(severed_rope(), 0, 80, turn=180), 260, 215, turn=14)
    comic.panel("rope", (60, 60, 520, 520), burst(520, 520, 260, 215, RED) + snap, lettering(6, (260, 425), 104, -8))

    boots = "".join(place(tube("M0 0H-120", NIGHT, 26) + path("M-112 16V-16L-116-48Q-142-52-144-14V16Z", "#3a2a35", 4), x, y, turn=turn) for x, y, turn in ((560, 420, 14), (570, 456, -2)))
    chips = "".join(place(path("M-12 0L-5-13 9-9 13 2Z", PLASTER, 2), x, y, 1.8, x) for x, y in ((450, 290), (860, 200), (900, 320), (520, 210), (830, 100)))
    wreck = (venice_set(1256, 520, 400) + rays(660, 400, GLOW, opacity=0.16) + rope("M690 0V40", 7) + place(frayed_end(), 690, 40, 1.5) + boots
             + place(moon(cracked=True, awake=True), 670, 290, 1.75, 12) + dust(730, 466, 340, 2) + chips)
    comic.panel("crash", (604, 60, 1256, 520), wreck, actor("gaffer", 1090, 290, 1.2, "surprised", pose="gasp", tilt=8), lettering(7, (325, 110), 96, 7), reveal="ScaleIn")

    anton = actor("director", 330, 280, 1.35, "laughing", pose="cheer", tilt=-6)
    mags = actor("gaffer", 640, 300, 1.3, "worried", pose="think")
    comic.panel("cut", (60, 604, 960, 416), backstage(960, 416) + place(armour("ajar"), 835, 520, 1.2) + dust(480, 430, 1000, 5) + spotlight(330, 480, 240) + place(arc_lamp(), 70, 540, 1.3, flip=True), anton, mags,
                anton.says(8, (240, 80), "Happy", 420, to=(290, 200)), mags.says(9, (730, 80), "Scared", 420, to=(670, 210)))

    doorway = (backstage(816, 416, "#443f66") + rect(456, 14, 290, 402, IRON, ink=4) + rect(474, 32, 254, 384, GLOW, ink=4) + clipped("M476 34H726V416H476Z", rays(600, 200, WHITE, opacity=0.5))
               + path("M474 32L400 0V416H474Z", RED, 4) + circle(780, 60, 16, "#ff6a5a", 3) + glow(780, 60, 50, 50, RED, 0.2) + path("M400 416V60L0 250V416Z", GLOW, opacity=0.1) + place(film_camera(), 130, 480, 1, flip=True))
    marlowind = actor("detective", 600, 160, 1.12, "suspicious")
    comic.panel("doorway", (1044, 604, 816, 416), doorway, marlowind, place(cat(), 350, 424, 1.1), marlowind.says(10, (235, 110), "Intrigued", 430, to=(520, 180)), reveal="WipeFromRight")
    comic.save()


def closing():
    comic = Comic(2, "closing")
    audience = "".join(actor(who, x, 290, 0.85, face, flip=True, pose="rest").drawing for who, x, face in (
        ("paparazzi", 90, "surprised"), ("gaffer", 215, "suspicious"), ("director", 340, "surprised"), ("actress", 465, "stern"), ("producer", 590, "worried")))
    screen = (cinema_wall(1140, 480) + rect(690, 40, 420, 350, "#dfe6ee", 8, 5) + place(moon(awake=True), 1020, 140, 0.7, opacity=0.7)
              + path("M0 150L690 40V390Z", WHITE, opacity=0.13) + place(props.curtain(100, 480, VELVET), 1140))
    marlowind = actor("detective", 890, 200, 1.2, "stern", pose="point")
    comic.panel("double_act", (60, 60, 1140, 480), screen, audience, seat_backs(640, 400, 0.8), marlowind, marlowind.says(1, (480, 95), "Victory", 560, to=(800, 190)))

    lavinia = actor("actress", 215, 290, 1.4, "angry", pose="folded", tilt=6)
    comic.panel("toad", (1224, 60, 636, 480), burst(636, 480, 318, 300, WINE), actor("producer", 420, 285, 1.4, "stern", flip=True, tilt=6), lavinia,
                lavinia.says(2, (300, 80), "Surprised", 500, to=(220, 190)))

    marlowind = actor("detective", 640, 215, 1.85, "smug", pose=(((44, 70), (86, 48)), ARMS["down"]), holds=TICKETS)
    comic.panel("tickets", (60, 564, 840, 456), burst(840, 456, 400, 330, TEAL), marlowind, marlowind.says(3, (250, 110), "Intrigued", 440, to=(530, 220)), reveal="ScaleIn")

    dexter = actor("producer", 370, 290, 1.4, "worried", flip=True, pose="shrug")
    lavinia = actor("actress", 690, 295, 1.4, "asleep", pose=(((34, 20), (-14, -58)), ARMS["hip"]), tilt=-8)
    drops = "".join(place(path("M0-14q12 18 0 20-12-2 0-20Z", "#bfe6ee", 2.5), x, y, 1.3, turn) for x, y, turn in ((265, 285, 60), (275, 330, 100), (480, 280, -60)))
    comic.panel("one_line", (924, 564, 936, 456), cinema_wall(936, 456) + spotlight(480, 520, 330), dexter, lavinia, drops,
                dexter.says(4, (175, 80), "Scared", 320, to=(260, 230)), lavinia.says(5, (700, 80), "Shy", 400, to=(670, 195)), reveal="WipeFromRight")

    comic.next_page()
    lavinia = actor("actress", 215, 420, 2.4, "stern", flip=True, pose="hips", tilt=5)
    dexter = actor("producer", 480, 660, 1.25, "sad", pose="rest", tilt=-8)
    drapes = place(props.curtain(300, 480, WINE), 300, 0, 2) + rect(0, 0, 600, 960, NIGHT, opacity=0.35) + spotlight(220, 960, 260) + place(moon(), 490, 340, 0.8, opacity=0.25)
    comic.panel("confession", (60, 60, 600, 960), drapes, dexter, lavinia, lavinia.says(6, (300, 130), "Neutral", 500, to=(240, 260)),
                dexter.says(7, (350, 875), "Shy", 420))

    dawn = (gradient(0, 0, 1176, 520, "#7d78b8", "#ffcf9a") + sound_stages(1176, 400, "#a584ad") + place(gate(lit=False), 880, 430, 0.9) + cobbles(1176, 520, 430, "#8a7690")
            + place(palm("#5d4a7d"), 420, 430, 0.6))
    nico = actor("paparazzi", 150, 310, 0.95, "happy", flip=True, pose="wave", holds=FLASH)
    lavinia = actor("actress", 620, 300, 1, "happy", pose=(ARMS["raise"], ARMS["hip"]), tilt=8)
    flash = clipped(oval(250, 262, 170, 170), rays(250, 262, WHITE, 10, 130, opacity=0.75))
    comic.panel("top_billing", (684, 60, 1176, 520), dawn, flash, nico, actor("police", 1065, 325, 0.9, "stern", pose="point"),
                actor("producer", 880, 345, 0.9, "sad", pose="rest", tilt=-8), lavinia,
                nico.says(8, (235, 85), "Happy", 410, to=(170, 230)), lavinia.says(9, (660, 85), "Happy", 350, to=(625, 240)))

    anton = actor("director", 250, 265, 1.2, "happy", flip=True, pose=FRAMING)
    comic.panel("can_you_act", (684, 604, 560, 416), burst(560, 416, 420, 280, AMBER), actor("gaffer", 85, 285, 1, "laughing", flip=True, pose="folded"), anton,
                actor("detective", 485, 275, 1.15, "suspicious", pose="rest"), anton.says(10, (280, 75), "Victory", 500, to=(262, 180)))

    road = (gradient(0, 0, 592, 416, "#5d5fa5", "#ffc48f") + glow(505, 205, 70, 70, WHITE) + path("M495 170A36 36 0 1 1 478 230 34 34 0 0 0 495 170Z", PAPER)
            + place(water_tower("#8a6c9e"), 70, 350, 0.4) + place(sound_stages(1300, 0, "#8a6c9e", 4), 0, 350, 0.5) + rect(0, 330, 592, 86, "#5d4a7d")
            + path("M250 330H330L470 416H130Z", "#e9b592") + place(palm("#3d3360"), 570, 400, 0.45, flip=True) + ellipse(310, 400, 70, 9, INK, opacity=0.3))
    comic.panel("mind_the_moon", (1268, 604, 592, 416), road, place(figure(CAST["detective"], back=True, stride=0.2), 285, 398, 0.52), place(cat(), 365, 402, 0.5),
                bubble(11, (280, 80), (285, 180), "Detective", "Happy", 520), idle="ZoomIn")
    comic.save()


def poster():
    """The lovers, with the chalk and the saw."""
    sprockets = "".join(rect(x, y, 18, 24, PAPER, 4) for x in (9, 613) for y in range(10, 480, 40))
    sky = rect(0, 0, 640, 480, NIGHT) + rays(320, 170, "#3a3c70") + glow(320, 160, 220, 200) + "".join(star(x, y, r, GLOW) for x, y, r in ((90, 60, 14), (150, 150, 8), (540, 70, 16), (490, 150, 8), (200, 40, 7)))
    lovers = (actor("actress", 175, 285, 1.25, "smug", flip=True, pose="sassy", holds=tube("M0 4L-12-28", CHALK, 9, 3), tilt=-5).drawing
              + actor("producer", 475, 280, 1.2, "worried", pose="hold", holds=path("M-6-8L-30-92-8-96-2-88 2-90 4-78 9-78 9-66 14-65 12-53 18-51 14-40 20-37 16-12Z", STEEL, 3) + rect(-8, -14, 24, 30, WOOD, 6, 3)).drawing)
    return (sky + rope("M332 0V14", 7) + place(moon(cracked=True, awake=True), 315, 150, 1.15, 4) + lovers
            + rect(0, 0, 36, 480, INK) + rect(604, 0, 36, 480, INK) + sprockets)


def draw():
    opening()
    closing()
    weapon = place(rope("M10-112Q-20-128-50-112", 6) + place(frayed_end(), -50, -112, turn=60) + moon(cracked=True, ink=4), 116, 143, 1.04)
    save_case_pictures(2, poster(), weapon)
