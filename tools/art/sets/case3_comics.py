"""Stolen Time: the opening and closing comics, the poster and the Gull's portrait."""

from dataclasses import replace

from kit.cast import CAST, POLICE, SPANNER
from kit.club import street_lamp
from kit.comic import *
from kit.figure import ARMS, cat, figure, ground_shadow
from kit.harbour import DAWN, cloud, gulls, lighthouse, roofs, sky, trawler, water
from kit.head import HATS, head
from kit.level import save_case_pictures
from kit.room import masonry, wallpaper
from kit.svg import *
from kit.tower import *

BAREHEADED_BRACK = replace(CAST["sergeant"], hat=None, eye_shadow="#b58aa8")
TOAST = (ARMS["raise"], ARMS["down"])


def stones(w, h, colour=STONE, size=1.6):
    return place(masonry(colour, 70, 36)(round(w / size) + 1, round(h / size) + 1), scale=size)


def gloom(w, h, strength):
    return rect(0, 0, w, h, "#1c1440", opacity=strength)


def hatch():
    """With its doors flung open: 440 wide, hanging from its crown."""
    leaf = cut("M100 290V100Q150 50 216 40V320Z", COPPER, 4, 10, line("M100 130L216 104M100 250L216 262", IRON, 12))
    return path(arch(200, 290), "#1a1430") + place(arch_stones(118, 170), scale=1.7) + leaf + place(leaf, flip=True) + rect(-140, 288, 280, 24, tint(STONE, 0.4), 4, 4)


def perch():
    """Its bar is at (0, 0), and its spring runs down to the right."""
    return tube("M0 8" + "l34-4-18 20" * 5, STEEL, 6, 3) + tube("M-62 6H62", OAK, 13)


def kitchen_wall(w, h):
    return place(wallpaper("#e0b565", "diamonds", "#4f7d6c")(w // 2 + 1, h // 2 + 1), scale=2)


def belfry_wall(w, h):
    arches = [place(path(arch(230, h - 130), "#000000"), x, 50) for x in range(170, w + 100, 320)]
    view = sky(w, h - 170, DAWN) + cloud(220, 150, 260, PAPER) + water(w, h - 170, 170, DAWN, w - 300) + roofs(0, w - 400, h - 80, DAWN[2], 0.7)
    wall = tag("mask", rect(0, 0, w, h, "#ffffff") + "".join(arches), id="arches") + tag("g", stones(w, h, "#c08f8c"), mask="url(#arches)")
    return view + wall + "".join(place(arch_stones(230, h - 130, "#d9a79a"), x, 50) for x in range(170, w + 100, 320)) + place(bunting(w // 2 + 150), 0, -6, 2)


def cobbles(w, top, h, colour):
    return place(clipped(f"M0 0H{w}V{h}H0Z", masonry(colour, 64, 20)(w, h)), 0, top) + rect(0, top - 6, w, 10, tint(colour))


def opening():
    comic = Comic(3, "opening")

    bedroom = (path("M470 960V330L600 240 730 330V960ZM660 290V220H690V310Z", DUSK[3]) + glow(540, 400, 100, 100) + rect(505, 356, 70, 90, GLOW, 4)
               + place(silhouette(head(BAREHEADED_BRACK), DUSK[3]), 542, 420, 0.5) + line("M505 384h70", DUSK[3], 4)
               + path("".join(f"M{x} {y}h46v66h-46Z" for x in (516, 620) for y in (510, 640, 770)) + "M620 370h46v66h-46Z", shade(DUSK[3], 0.7), stroke=DUSK[2], stroke_width=4))
    dusk = (sky(700, 800, DUSK) + cloud(520, 170, 300, "#f6b9a0") + cloud(90, 470, 240, "#f6b9a0") + rect(0, 800, 700, 160, DUSK[2]) + roofs(-20, 720, 820, DUSK[2], 1.2, 3, 160)
            + place(tower(9, 0, "#b596ab"), 260, 985, 0.78) + bedroom + roofs(-30, 720, 1000, DUSK[3], 1.1, 6) + place(bunting(150, 150, 14), 336, 650) + gulls((90, 260), (130, 300)))
    comic.panel("tower", (60, 60, 700, 960), dusk, caption(1, width=560), idle="ZoomIn")

    flock = "".join(place(pigeon(True), x, y, scale, turn, flip) for x, y, scale, turn, flip in ((110, 440, 1.7, 14, False), (330, 450, 1.3, -10, False), (1000, 170, 1.6, -16, True)))
    comic.panel("gull", (784, 60, 1076, 468), stones(1076, 468, "#8a6f9a") + rays(560, 190, GLOW, opacity=0.2) + place(hatch(), 820, 90, 1.1),
                place(perch() + golden_gull(), 730, 400, 1.45, -6), flock, caption(2, width=500), lettering(3, (296, 280), 94, -8), reveal="ScaleIn")

    cups = [place(cup, -4, 2, 1.5) for cup in mugs(ink=2.4, steam=True)]
    horace = actor("clockworker", 430, 300, 0.95, "laughing", pose=TOAST, holds=cups[0])
    comic.panel("toast", (784, 552, 676, 468), kitchen_wall(676, 468) + glow(338, 280, 340, 260) + place(bunting(450), 0, 0, 1.6),
                actor("watchguard", 70, 250, 0.9, "happy", True, pose=TOAST, holds=cups[2]), actor("police", 612, 256, 0.9, "happy", pose=TOAST, holds=cups[3]),
                actor("apprentice", 220, 330, 0.9, "happy", True, pose=TOAST, holds=cups[1]), horace, horace.says(4, (330, 84), "Happy", 480, to=(420, 226)))

    shadow = place(silhouette(actor("sergeant", 0, 0, pose="hips", person=replace(BAREHEADED_BRACK, hair="bald", skull="round")).drawing, "#120c2a"), 290, 70, 1.15, -8, opacity=0.75)
    spilling = place(mugs(ink=2.4)[2], -8, 6, 1.3, -50) + line("M-44-6q-14 20-10 90", COCOA, 6)
    barnaby = actor("watchguard", 226, 300, 1.3, "asleep", pose="hold", holds=spilling, tilt=-16)
    comic.panel("asleep", (1484, 552, 376, 468), kitchen_wall(376, 468) + gloom(376, 468, 0.35) + shadow, barnaby, barnaby.says(5, (96, 90), "Shy", 170, to=(140, 190)))

    comic.next_page()
    ferry = place(trawler("#0f1428") + line("".join(f"M{x} -12h6" for x in range(-54, 56, 16)), GLOW, 5), 250, 372, 1.5)
    square = (gradient(0, 0, 1800, 332, *STORM[:2]) + cloud(300, 50, 460, STORM[1], 0.6) + cloud(1600, 40, 420, STORM[1], 0.6) + water(1800, 330, 100, STORM, 250) + ferry
              + roofs(960, 1820, 420, STORM[2], 1.7, 4) + place(tower(12, 0, "#6c6a94"), 1430, 590, 0.6) + cobbles(1800, 420, 90, "#3d4668")
              + glow(560, 465, 190, 36) + place(street_lamp().drawing, 520, 462, 1.05) + rain(1800, 500, 420))
    marlowind = actor("detective", 760, 246, 1.0, "suspicious", True, pose=(((30, 62), (40, 30)), ARMS["pocket"]), holds=place(umbrella(), 0, -14, 1.12, 9))
    comic.panel("square", (60, 60, 1800, 500), square, marlowind, place(cat(), 890, 496, 0.95, flip=True), marlowind.says(6, (1140, 250), "Intrigued", 400, to=(830, 262)), idle="SlideLeft")

    comic.panel("perch", (60, 584, 480, 436), stones(480, 436, "#5a5a84") + place(hatch(), 240, 188, 0.74) + place(perch(), 220, 316, 0.86) + rain(480, 436, 60),
                place(feather(), 250, 306, 1.1, 30), twinkle(226, 250, 10, GOLD), caption(7, width=440), idle="ZoomIn")

    horace = actor("clockworker", 240, 290, 1.65, "worried", pose=(((46, 6), (24, -62)),) * 2)
    cogs = "".join(place(gear(r, tint(WINE, 0.25)), x, y) for x, y, r in ((30, 400, 90), (460, 180, 70), (20, 130, 46)))
    comic.panel("horace", (564, 584, 480, 436), burst(480, 436, 240, 290, WINE) + cogs, horace, horace.says(8, (240, 76), "Scared", 420, to=(230, 165)), reveal="ScaleIn")

    doorway = (stones(792, 436, "#a8927e") + gloom(792, 436, 0.25) + glow(560, 300, 280, 240) + place(path(arch(250, 420), STORM[2]) + clipped(arch(250, 420), place(rain(250, 420, 70), -125))
               + arch_stones(250, 420), 160, 40))
    drips = "".join(path(f"M{x} {y}q8 13 0 15-8-2 0-15Z", RAIN, 2) for x, y in ((60, 190), (262, 212), (66, 250), (270, 262)))
    marlowind = actor("detective", 160, 230, 1.3, "smug", True, pose="rest")
    comic.panel("doorway", (1068, 584, 792, 436), doorway, actor("sergeant", 660, 262, 0.9, "singing", pose=YAWN), actor("watchguard", 470, 300, 1.1, "surprised"),
                marlowind, drips, marlowind.says(9, (510, 84), "Intrigued", 460, to=(260, 190)))
    comic.save()


def closing():
    comic = Comic(3, "closing")

    marlowind = actor("detective", 190, 250, 1.35, "stern", True, pose="point", holds=tube("M-4 0L-34-5", CAST["detective"].skin, 6, 3))
    comic.panel("accusation", (60, 60, 1240, 480), belfry_wall(1240, 480) + place(bell(), 810, -30, 1.1), actor("watchguard", 800, 290, 0.8, "surprised", True),
                actor("clockworker", 500, 350, 0.8, "surprised", True, pose="gasp"), actor("apprentice", 640, 340, 0.8, "surprised", True, pose="shrug"),
                actor("police", 910, 300, 0.8, "surprised", True, pose="gasp"), actor("sergeant", 1100, 250, 1.3, "surprised", tilt=8), marlowind,
                marlowind.says(1, (540, 110), "Victory", 480, to=(280, 230)), idle="ZoomIn")

    brack = actor("sergeant", 180, 290, 1.4, "worried", pose="shrug")
    comic.panel("bluster", (1324, 60, 536, 480), burst(536, 480, 200, 260, RED), place(kit_bag(3), 460, 470, 1.3, -24), line("M440 350l-8-22M476 334v-24M508 336l10-20", PAPER, 5),
                brack, brack.says(2, (290, 74), "Scared", 440, to=(280, 250)))

    watch = line("M-10 0V24", BRASS, 3) + place(circle(0, 0, 116, GOLD, 10) + dial(5, 59, WHITE), -10, 54, 0.3)
    marlowind = actor("detective", 350, 310, 1.45, "smug", pose=(((56, 30), (92, -70)), ARMS["down"]), holds=watch)
    comic.panel("countdown", (60, 564, 500, 456), burst(500, 456, 150, 330, TEAL), marlowind, marlowind.says(3, (250, 72), "Happy", 440, to=(270, 240)))

    flying = (place(HATS["helmet"](POLICE, STEEL), 640, 330, 0.9, 30) + place(HATS["peaked"](POLICE, WHITE), 130, 400, 0.9, -30) + place(bunting(150), -10, 250, 1.6, -14)
              + place(bunting(150), 560, 400, 1.6, -20) + place(feather(), 660, 170, 1.2, 40) + place(feather(), 240, 350, 1, -50))
    sack = cut("M-104-70L-70-44-44-74-10-46 26-76 56-46 98-74Q84-30 116 10L124 70H-130L-120 10Q-88-30-104-70Z", CANVAS, 4, 16, line("M-110-14Q0 20 110-14", MANILA, 8))
    comic.panel("dawn_cry", (584, 564, 716, 456), burst(716, 456, 380, 240, "#c2497d"), flying, place(golden_gull(), 440, 486, 1.45, 6), place(sack, 440, 446, 1.3),
                lettering(4, (350, 90), 108, -5), reveal="ScaleIn")

    brack = actor("sergeant", 280, 322, 1.7, "sad", person=BAREHEADED_BRACK, pose="rest", tilt=-9)
    bags = place(line("M-34 10q8 7 16 1M-1 11q10 8 21 0M1 16q9 6 17 0", "#8a5f8f", 2.2), 280, 322, 1.7, -9)
    comic.panel("confession", (1324, 564, 536, 456), stones(536, 456, "#565b88") + gloom(536, 456, 0.3) + glow(270, 330, 240, 220, RAIN), brack, bags,
                brack.says(5, (268, 100), "Shy", 480, to=(270, 215)), idle="ZoomIn")

    comic.next_page()
    ada, brack = actor("police", 110, 330, 1.0, "sad", True, pose="hold"), actor("sergeant", 310, 340, 1.1, "happy", person=BAREHEADED_BRACK, pose="folded")
    comic.panel("arrest", (60, 60, 640, 500), belfry_wall(640, 500), ada, brack, twinkle(142, 418, 14),
                ada.says(6, (310, 90), "Shy", 580, to=(150, 230)), brack.says(7, (516, 290), "Happy", 220, to=(380, 350)))

    works = rect(0, 0, 1136, 500, "#2c4a5a") + "".join(place(gear(r, shade(colour, 0.4)), x, y) for x, y, r, colour in ((40, 420, 170, BRASS), (230, 150, 150, COPPER), (1060, 400, 180, COPPER), (920, 120, 130, BRASS)))
    works += place(dial(6, 0), 568, 290, 2.5, flip=True, opacity=0.9)
    switch = tube("M34-76L70-40", STEEL, 6, 3) + circle(72, -38, 11, RED, 3)
    nightcap = cut("M-68-186Q-50-236-6-226 20-214 22-180L6-200-8-180Q-40-200-68-186Z", MUG_BLUE, 3.5, 5) + circle(22, -176, 9, WHITE, 3)
    tilda, horace = actor("apprentice", 260, 300, 1.35, "happy", True, pose="work", holds=SPANNER), actor("clockworker", 900, 320, 1.35, "laughing", pose="shrug")
    comic.panel("night_switch", (724, 60, 1136, 500), works, place(perch() + golden_gull(False) + switch + nightcap, 580, 470, 1.15, flip=True), tilda, horace,
                tilda.says(8, (270, 92), "Happy", 470, to=(270, 195)), horace.says(9, (860, 92), "Happy", 480, to=(890, 215)))

    sleeper = (rect(20, 340, 400, 40, SLATE, 6, 4) + cut("M24 290Q90 270 170 292Q180 320 170 346H24Q14 320 24 290Z", WHITE, 4, 8) + place(head(BAREHEADED_BRACK, "asleep"), 112, 270, 1.1, -62)
               + cut("M150 350Q140 250 250 236T400 300Q430 270 430 350Z", RED, 4, 12, line("M190 220V360M380 220V360", PAPER, 10)) + text(180, 200, "z", 44, WHITE) + text(214, 172, "z", 58, WHITE))
    cell = stones(640, 436, "#8d88a8") + path("M360 170L60 436H330L430 220Z", GLOW, opacity=0.2) + place(path(arch(80, 90), "#ffedc2") + arch_stones(80, 90), 396, 140) + sleeper
    cell += tube("".join(f"M{x} 0V436" for x in (14, 260, 350, 440, 530, 620)) + "M0 408H640", SLATE, 8, 3)
    comic.panel("cell", (60, 584, 640, 436), cell, actor("watchguard", 540, 240, 1.0, "suspicious", pose="think", tilt=-8), caption(10, width=600))

    quay = (gradient(0, 0, 1136, 292, *MORNING[:2]) + glow(1030, 120, 200, 200, WHITE, 0.16) + circle(1030, 120, 52, "#fff6d6") + cloud(360, 40, 260, WHITE, 0.7) + water(1136, 290, 90, MORNING, 1030)
            + place(lighthouse("#7d8fb5"), 1060, 294, 0.45) + place(trawler(TEAL), 880, 336, 0.7) + roofs(-20, 400, 360, "#c99a94", 1.1, 2) + place(tower(7, 0, "#d9b8a8", GOLD), 150, 372, 0.35)
            + cobbles(1136, 366, 80, "#c9a888") + gulls((300, 120), (350, 150), (940, 230), colour=WHITE))
    walking = place(ground_shadow() + figure(CAST["detective"], "happy", stride=0.25), 480, 420, 0.74, flip=True) + place(ground_shadow(50) + cat(tail=10), 600, 420, 0.72, flip=True)
    comic.panel("quay", (724, 584, 1136, 436), quay, walking, bubble(11, (790, 110), (530, 185), "Detective", "Happy", 450), lettering(12, (900, 372), 84, 0, WHITE), idle="SlideRight")
    comic.save()


def poster():
    cogs = "".join(place(gear(r, colour), x, y) for x, y, r, colour in ((40, 60, 90, shade(COPPER)), (610, 50, 70, shade(BRASS)), (130, -10, 50, shade(BRASS))))
    ground = rect(0, 0, 640, 480, NIGHT) + rays(320, 210, "#3b3f73") + cogs + glow(320, 210, 290, 290) + place(dial(6, 0), 320, 210, 1.85) + roofs(-10, 650, 500, INK, 0.9, 4)
    return (ground + place(kit_bag(3), 320, 470, 1.3) + place(golden_gull(), 326, 392, 1.2) + twinkle(210, 110, 16) + twinkle(470, 240, 12)
            + actor("detective", 90, 320, 1.15, "smug", True).drawing + actor("sergeant", 548, 340, 1.15, "worried", pose="gasp").drawing)


def draw():
    opening()
    closing()
    save_case_pictures(3, poster(), place(golden_gull(), 130, 242, 0.93) + twinkle(36, 170, 13, GOLD) + twinkle(120, 24, 10, GOLD))
