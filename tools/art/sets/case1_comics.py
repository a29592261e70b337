"""The Fatal Chord: its opening and closing comics, its poster and its weapon."""

import random
from dataclasses import replace

from kit import props
from kit.cast import CAST, WATCH
from kit.club import *
from kit.comic import *
from kit.figure import ARMS, cat, ground_shadow
from kit.harbour import *
from kit.level import save_case_pictures
from kit.room import masonry, planks, wallpaper
from kit.svg import *

BEAM, FLASH = "#fff1bd", "#2f6fd6"
BARE_GILT = replace(CAST["manager"], gloves=None)


# Settings, each as large as its panel.

def club_front():
    """The street door, standing on the middle of its step."""
    crowd = lambda x: "".join(circle(x + dx, -74 + dy, 13, WINE) + ellipse(x + dx, -38 + dy, 22, 26, WINE) for dx, dy in ((-28, 0), (4, -8), (32, 2)))
    arch = lambda x: f"M{x - 50}-40V-120A50 46 0 0 1 {x + 50}-120V-40Z"
    windows = "".join(glow(x, -96, 96, 96) + path(arch(x), "#f6bd6a") + clipped(arch(x), crowd(x)) + line(arch(x) + f"M{x}-166V-100M{x - 50}-116h100", INK, 5) for x in (-150, 150))
    awning = "".join(path(f"M{x * 0.8}-196h22.400L{x + 28}-156q-14 18-28 0Z", PAPER if x % 56 else TEAL, 2.5) for x in range(-84, 84, 28))
    wall = "M-240 0V-300H-130V-330H-80V-362H80V-330H130V-300H240V0Z"
    return (clipped(wall, place(masonry("#653a56", 40, 18)(480, 380), -240, -370)) + line(wall, INK, 6) + windows + rect(-44, -150, 88, 150, GLOW, ink=5)
            + line("M0-150V0", INK, 4) + circle(-22, -100, 11, WHITE, 3) + circle(22, -100, 11, WHITE, 3) + awning
            + place(neon_heron(), -14, -352, 1.1) + place(neon_jazz(), 92, -262, 1.1) + place(lyle(ROSE), -160, -284, 0.95))


def rainy_quay(w, h):
    chance, far = random.Random(3), MIDNIGHT[2]
    rain = "".join(f"M{chance.randrange(w + 40)} {chance.randrange(-30, h)}l-12 36" for _ in range(130))
    mirrored = "".join(line("".join(f"M{x - chance.randrange(20, 50)} {y}h{chance.randrange(40, 90)}" for y in range(402, h, 11)), colour, 4, opacity=0.5)
                       for x, colour in ((660, GLOW), (810, NEON), (960, ROSE), (490, GLOW)))
    latecomer = actor("detective", 540, 300, 0.3, stride=0.25, flip=True).drawing + place(cat(tail=10), 492, 402, 0.26, flip=True)
    return (sky(w, 310) + moon(290, 248, 36) + cloud(230, 252, 150, "#6674ad", 0.6) + roofs(380, w, 310, far, 0.9) + water(w, 310, h - 310, MIDNIGHT, 110, 290)
            + place(lighthouse(far), 110, 316, 0.48, flip=True) + place(trawler(INK), 190, 392, 0.85) + rect(400, 392, w, 60, "#2a2a50", ink=4) + mirrored
            + place(club_front(), 796, 392) + place(street_lamp().drawing, 430, 396, 0.62) + latecomer + line(rain, NEON, 2, opacity=0.3))


def club_wall(w, h):
    lamps = "".join(place(props.sconce(), x, h * 0.3, 1.8) for x in range(90, w, 430))
    return (place(wallpaper(TEAL, "fans")(w // 2 + 1, h // 2 + 1), scale=2) + rect(0, 0, w, h, "#1c1440", opacity=0.35) + lamps + place(festoon(w // 2 + 90), -20, 0, 2))


def bandstand(w, h, x, boards=70):
    """The sunburst, with a spotlight on `x`."""
    floor = h - boards
    drape = cut(f"M0 0H130Q110 {h * 0.45} 30 {h * 0.6}L60 {h}H0Z", "#b53557", 4, 14, line(f"M40 0Q40 {h * 0.4} 14 {h * 0.6}M86 0Q76 {h * 0.4} 22 {h * 0.6}", WINE, 8))
    rings = "".join(circle(x, floor, r, "none", stroke=BRASS, stroke_width=5) + circle(x, floor, r + 22, "none", stroke=GLOW, stroke_width=11, stroke_dasharray="0.1 46") for r in (250, 440))
    return (rect(0, 0, w, h, "#27407a") + rays(x, floor, "#35599b", 22) + circle(x, floor, 250, AMBER) + rings
            + place(clipped(f"M0 0H{w}V{boards}H0Z", planks("#c99560", 24)(w, boards)), 0, floor)
            + path(f"M{x - 50} 0h100L{x + 230} {h}H{x - 230}Z", BEAM, opacity=0.2) + drape + place(drape, w, 0, flip=True))


def alley_wall(w, h, ground=0):
    wall = clipped(f"M0 0H{w}V{h}H0Z", place(masonry(BRICK, 40, 17)(w // 2 + 1, h // 2 + 1), scale=2)) + path(f"M{w} 0V{h}H{w * 0.5}L{w * 0.2} 0Z", "#ffc596", opacity=0.2)
    return wall + (place(cobbles(w, ground), 0, h - ground) if ground else "")


def cobbles(w, h):
    return clipped(f"M0 0H{w}V{h}H0Z", masonry("#8681a3", 58, 20)(w, h)) + line(f"M0 0H{w}", INK, 4)


# Things in the foreground.

def audience(w, y, colour=INK):
    heads = ("gaffer", "director", "actress", "watchguard", "apprentice", "paparazzi")
    return silhouette("".join(actor(heads[n % 6], x, y + n % 2 * 18, 0.85, flip=x < w / 2, pose="rest").drawing for n, x in enumerate(range(60, w, 175))), colour)


def table_top(x, y, w):
    return cut(f"M{x - w / 2} {y}h{w}l14 200H{x - w / 2 - 14}Z", PAPER, 4, 30) + ellipse(x, y, w / 2, 34, WHITE, 4)


def microphone_stand(x, y, scale=0.5):
    return tube(f"M{x} {y + 30}v600", STEEL, 12 * scale, 3) + place(microphone(3 / scale), x, y, scale)


def lyle_playing(x, y, scale, face):
    player = actor("bandleader", x, y, scale, face, pose=(ARMS["raise"], ARMS["hold"]), tilt=5)
    player.drawing += place(place(guitar(4), -2, 172, 0.92, 57) + rect(92, 90, 22, 28, CAST["bandleader"].skin, 9, 3.2), x, y, scale)
    return player


def fist(skin, sleeve):
    """Closed about something upright at (0, 0), from the right."""
    fingers = "".join(rect(-26, y, 52, 17, skin, 8.5, 2.6) for y in (17, 2, -13, -28))
    return (cut("M56-34L220 10V110L48 46Z", sleeve, 2.6, 6) + path("M46-28L62-26 54 42 38 36Z", WHITE, 2.6) + cut("M0-30Q30-42 48-22L42 32Q20 42 0 32Z", skin, 2.6, 5)
            + fingers + tube("M30-26Q14-42-8-36", skin, 13, 2.6))


def thumbs_up(skin, thumb):
    return (cut("M-36-10Q-26-40-34-62Q-26-82-8-66Q2-48 0-26H20V44H-14Q-44 30-36-10Z", skin, 2.6, 5, circle(-20, -66, 28, thumb))
            + "".join(rect(-6, y, 44, 18, skin, 9, 2.6) for y in (26, 9, -8, -25)))


def glove():
    return cut("M-12 0H12L14 20 30 30 25 39 15 35 18 66H9L6 46 5 72H-4L-5 46-10 68-18 66-14 20Z", WHITE, 2.2, 3) + line("M-12 9H12", INK, 1.6)


def eyes(x, y, scale=1, colour=WHITE, gaze=0):
    return place("".join(ellipse(dx, 0, 13, 18, colour) + ellipse(dx + gaze, 1, 5 if colour == WHITE else 3, 7 if colour == WHITE else 14, INK) for dx in (-17, 17)), x, y, scale)


def notes(*places, colour=GLOW):
    return "".join(place(quaver(colour), x, y, 1.3, (n % 3 - 1) * 16) for n, (x, y) in enumerate(places))


def sparks(x, y, radius, scale, turns):
    return "".join(place(place(bolt(WHITE, 2.5), 0, -radius, scale), x, y, turn=turn) for turn in turns)


def at_their_table(x, y, scale, face, asleep):
    """The detective, with the middle of his head at (x, y), and Alibi across the table."""
    detective = actor("detective", x, y, scale, face, pose="hold", holds=place(props.cocktail(AMBER).drawing, 0, 8, 2), tilt=7)
    table = table_top(-130, 176, 470) + place(props.table_lamp().drawing, -176, 176, 2) + ellipse(-250, 184, 30, 9, NEON, 3) + ellipse(-250, 182, 20, 5, WHITE)
    detective.drawing += place(place(cat(asleep), -280, 178, 1.05, flip=True) + table, x, y, scale)
    return detective


def opening():
    comic = Comic(1, "opening")
    comic.panel("harbour", (60, 60, 1080, 450), rainy_quay(1080, 450), caption(1, width=560), idle="ZoomIn")

    detective = at_their_table(540, 196, 1.35, "smug", False)
    comic.panel("night_off", (1164, 60, 696, 450), club_wall(696, 450), detective, detective.says(2, (220, 110), "Happy", 400))

    player = lyle_playing(690, 130, 1.3, "happy")
    comic.panel("last_number", (60, 534, 1000, 486), bandstand(1000, 486, 690) + notes((880, 120), (830, 70), (900, 210)),
                microphone_stand(505, 200), player, audience(520, 420), player.says(3, (280, 100), "Happy", 480, "Director", (560, 90)))

    fan = actor("fan", 200, 250, 2.3, "laughing", pose="gasp", tilt=-7)
    gilt = actor("manager", 630, 270, 1.1, "suspicious", pose="hold", holds=place(WATCH, 0, -10, 0.9))
    hearts = "".join(place(path("M0 14C-30-6-14-26 0-11 14-26 30-6 0 14Z", ROSE, 3), x, y, k, t) for x, y, k, t in ((52, 90, 1.5, -16), (110, 44, 1, 10), (40, 180, 0.9, -8)))
    comic.panel("chord", (1084, 534, 776, 486), club_wall(776, 486) + glow(200, 250, 280, 280, "#ffb3cf", 0.16), gilt, fan, hearts,
                fan.says(4, (590, 96), "Happy", 320, to=(380, 250)), reveal="WipeFromRight")

    comic.next_page()
    spikes = "M0-250L44-130 170-210 124-76 270-70 146 16 250 130 106 104 110 250 6 136-96 250-96 106-250 140-144 20-270-60-126-74-176-206-46-130Z"
    shock = burst(620, 960, 290, 430, FLASH) + place(path(spikes, NEON), 290, 430, 1.4, 12) + place(path(spikes, WHITE), 290, 430)
    grip = tube("M0 70V300", STEEL, 15, 2.6) + microphone(2.6) + place(fist(CAST["bandleader"].skin, PAPER), 0, 112)
    comic.panel("flash", (60, 60, 620, 960), shock, place(grip, 290, 430, 2.6, 7), sparks(290, 430, 240, 1.5, (-140, -95, -48, 50, 98)),
                lettering(5, (310, 130), 104), idle="ZoomIn")

    watchers = ((90, 90, 0.7, 4), (238, 278, 0.85, 5), (300, 110, 0.9, 0), (406, 262, 0.85, 0), (580, 278, 0.85, -4), (1100, 70, 0.6, -4))
    drummer = actor("drummer", 970, 200, 1.4, "surprised")
    dark = rect(0, 0, 1156, 330, "#191636") + place(line(HERON, "#27305f", 4), 170, 50, 1.1) + audience(800, 260, "#110f26") + silhouette(drummer.drawing, "#26224a")
    comic.panel("blackout", (704, 60, 1156, 330), dark, "".join(eyes(x, y, k, gaze=g) for x, y, k, g in watchers), eyes(958, 194, 1.3, gaze=-4), eyes(62, 262, 0.85, "#cfe88a"),
                drummer.says(6, (680, 120), "Surprised", 400, to=(900, 230)), reveal="ScaleIn")

    musician = actor("musician", 150, 340, 1.65, "worried", flip=True, pose="gasp")
    shoe = path("M-16 14V-40Q-14-66 4-62 16-40 18 14Z", WHITE, 3.5) + path("M-16-36Q-14-66 4-62L12-38ZM-16 0H18V14H-16Z", INK)
    legs = "".join(place(tube("M20 0H130", NIGHT, 30) + rect(8, -13, 22, 26, RED, ink=3) + place(shoe, turn=turn), x, y) for x, y, turn in ((372, 506, 8), (332, 540, -16)))
    amplifier = (cut("M450 370H640V580H450Z", MANILA, 4, 12) + rect(468, 420, 160, 142, SLATE, 8, 3) + circle(540, 490, 54, INK) + circle(540, 490, 18, SLATE)
                 + "".join(circle(x, 396, 9, INK) for x in (480, 512, 544)))
    smoke = line("M420 470q-36-40 0-76t-10-84M384 440q20-26-4-56", PAPER, 13, opacity=0.5)
    comic.panel("get_up", (704, 414, 600, 606), bandstand(600, 606, 400, 130) + rect(0, 0, 600, 606, "#1c1440", opacity=0.3), smoke, legs, amplifier, musician,
                musician.says(7, (330, 104), "Scared", 480, to=(240, 300)))

    detective = actor("detective", 270, 420, 2.2, "stern", pose=(((40, -10), (32, -104)), ARMS["down"]), tilt=-4)
    blinds = path("".join(f"M0 {y}l532-110v34L0 {y + 34}Z" for y in range(60, 760, 76)), NEON, opacity=0.13)
    comic.panel("encore", (1328, 414, 532, 606), rect(0, 0, 532, 606, NIGHT) + glow(270, 400, 330, 330, AMBER, 0.26) + blinds, detective,
                detective.says(8, (266, 94), "Intrigued", 470, to=(250, 230)), reveal="WipeFromRight")
    comic.save()


def line_up():
    yard = place(alley_wall(1130, 450), 670, 0) + place(lyle(ROSE), 1700, 50, 1.5) + place(neon_jazz(), 1460, 50, 1.3) + tube("M690-10V350l-18 18", TEAL, 18)
    return (sky(1800, 300, DAWN) + glow(130, 290, 260, 260, WHITE, 0.14) + circle(130, 290, 64, "#fff0c2") + roofs(400, 700, 300, DAWN[2], 0.8) + water(700, 300, 90, DAWN, 130)
            + gulls((60, 110), (130, 70)) + yard + place(cobbles(1800, 76), 0, 374) + place(dustbin().drawing, 1720, 410, 1.3))


def morning_quay(w, h):
    return (sky(w, 270, DAWN) + glow(880, 250, 330, 330, WHITE, 0.14) + circle(880, 250, 90, "#fff0c2") + cloud(760, 130, 260, "#ffd9c0", 0.6) + place(clock_tower(DAWN[2]), 90, 272, 0.5)
            + roofs(-10, 330, 272, DAWN[2], 0.6) + water(w, 270, 110, DAWN, 880) + place(lighthouse(DAWN[2]), 1070, 274, 0.7) + place(trawler(DAWN[3]), 740, 330, 0.7)
            + gulls((960, 80), (1030, 50), (900, 40)) + place(cobbles(w, h - 366), 0, 366))


def closing():
    comic = Comic(1, "closing")
    detective = actor("detective", 260, 170, 1.25, "smug", flip=True, pose="point")
    row = [actor(who, x, 420 - 0.86 * (CAST[who].legs + 172), 0.86, face, pose=pose) for who, x, face, pose in (
        ("musician", 900, "stern", "folded"), ("drummer", 1060, "surprised", "rest"), ("fan", 1220, "surprised", "gasp"),
        ("technician", 1370, "suspicious", "think"), ("manager", 1550, "worried", "folded"))]
    shadows = "".join(place(ground_shadow(), x, 420) for x in (900, 1060, 1220, 1370, 1550))
    comic.panel("line_up", (60, 60, 1800, 450), line_up(), shadows, *row, place(cat(), 520, 430, 0.9, flip=True), detective,
                detective.says(1, (600, 106), "Neutral", 440, to=(345, 196)))

    gilt = actor("manager", 300, 290, 1.55, "angry", pose="cheer", tilt=9)
    drops = "".join(place(path("M0-12q12 18 0 20-12-2 0-20Z", "#bfe6ee", 2.5), x, y, 1.3, t) for x, y, t in ((210, 226, 130), (392, 218, -130), (416, 250, -100)))
    bins = place(dustbin(False).drawing, 510, 500, 2, 12) + place(dustbin().drawing, 80, 530, 1.9)
    comic.panel("denial", (60, 534, 600, 486), alley_wall(600, 486), bins, gilt, drops, gilt.says(2, (300, 92), "Scared", 540, to=(290, 215)))

    throb = line("M-62-84l-16-12M-40-102l-8-18M-8-106l3-20M18-92l15-14M-66-56l-20 0", RED, 4.5)
    hand = path("M-34 58H30L44 200H-50Z", CAST["manager"].main, 2.6) + rect(-34, 42, 62, 20, WHITE, 3, 2.6) + glow(-18, -60, 50, 50, RED, 0.2) + thumbs_up(BARE_GILT.skin, "#ff4d4d") + throb
    thief = place(cat(tail=14) + place(glove(), -12, -70, 0.85, 24), flip=True)
    comic.panel("thumb", (684, 534, 552, 486), burst(552, 486, 130, 280, AMBER), place(hand, 160, 370, 1.65, -6), place(thief, 410, 440, 1.75, 12),
                bubble(3, (280, 76), (10, 150), "Detective", "Happy", 460), reveal="ScaleIn")

    gilt = actor("manager", 300, 330, 2.3, "sad", person=BARE_GILT, pose="rest", tilt=-9)
    gloom = gradient(0, 0, 600, 486, INK, "#4a4678") + line("".join(f"M{x} 0v{200 + x * 7 % 130}" for x in range(20, 600, 36)), SLATE, 4, opacity=0.5) + glow(300, 380, 260, 240, NEON, 0.06)
    comic.panel("confession", (1260, 534, 600, 486), gloom, gilt, gilt.says(4, (300, 92), "Shy", 540, to=(290, 215)), reveal="WipeFromRight")

    comic.next_page()
    constable = actor("police", 590, 208, 0.64, "stern", flip=True, stride=0.2)
    gilt = actor("manager", 470, 238, 0.64, "sad", flip=True, person=BARE_GILT, stride=0.7, tilt=-10)
    cuffs = line("M508 334Q530 346 556 308", STEEL, 5, stroke_dasharray="5 6")
    long_shadows = path("M450 418L150 440H330L496 420ZM570 418L380 440H500L612 420Z", INK, opacity=0.3)
    comic.panel("led_away", (60, 60, 1160, 440), morning_quay(1160, 440) + long_shadows + place(street_lamp().drawing, 990, 400, 0.7), gilt, constable, cuffs, caption(5, width=520))

    singer = actor("musician", 170, 230, 1.45, "singing", flip=True, pose="sassy", holds=circle(-2, -8, 6, "none", stroke=BRASS, stroke_width=4) + place(star(11, WHITE, 2), -2, -20), tilt=6)
    drums = cut(oval(500, 430, 70, 70), PAPER, 4, 8) + place(line(HERON, TEAL, 6), 494, 374, 0.6) + line("M590 440V340", STEEL, 5) + ellipse(590, 340, 50, 9, BRASS, 3)
    comic.panel("for_lyle", (1244, 60, 616, 440), bandstand(616, 440, 190, 40), actor("drummer", 490, 290, 0.75, "laughing"), drums, microphone_stand(290, 280, 0.42), singer,
                singer.says(6, (430, 110), "Happy", 340, to=(262, 215)))

    emil = actor("technician", 520, 270, 1.6, "happy", pose="hold")
    emil.drawing += place(thumbs_up(CAST["technician"].skin, "none"), 378, 428, 0.72, flip=True)
    labels = "".join(place(line("M0 0V14", INK, 2) + rect(-13, 14, 26, 32, WHITE, 3, 2.5) + line("M-6 30l5 6 8-13", LEAF, 4), 300, y, turn=t) for y, t in ((340, 50), (366, -46), (400, 40), (430, -30)))
    comic.panel("checked", (60, 524, 740, 496), club_wall(740, 496), actor("fan", 140, 320, 1.35, "laughing", flip=True, pose="gasp"), microphone_stand(300, 290, 0.6), labels, emil,
                emil.says(7, (240, 100), "Happy", 420, to=(440, 240)))

    detective = at_their_table(800, 210, 1.55, "asleep", True)
    view = place(props.window(200, 130, moon=True), 560, 50, 1.6)
    comic.panel("night_off", (824, 524, 1036, 496), club_wall(1036, 496) + view + notes((80, 330), (150, 280), (200, 350)), detective,
                detective.says(8, (300, 100), "Victory", 480, to=(680, 220)), reveal="WipeFromRight", idle="ZoomIn")
    comic.save()


def weapon():
    return sparks(128, 104, 88, 0.62, (-112, -58, 62, 116)).replace(WHITE, NEON) + place(tube("M0 80q0 18 20 16t26 0", SLATE, 4, 2) + microphone(3), 128, 96, 1.45, 8)


def poster():
    bars = line("".join(f"M{x} 170V480" for x in range(420, 640, 62)) + "M404 190H640", INK, 8)
    return (burst(640, 480, 320, 200, "#27407a") + circle(320, 200, 150, AMBER) + sparks(320, 170, 128, 0.9, (-60, -22, 22, 60)) + microphone_stand(320, 170, 1.25)
            + actor("manager", 524, 300, 1.3, "sad", person=BARE_GILT, pose="rest").drawing + bars + actor("detective", 122, 250, 1.35, "smug", flip=True, pose="folded").drawing
            + place(cat(tail=-10) + place(glove(), -12, -70, 0.7, 24), 310, 486, 1.15, flip=True))


def draw():
    opening()
    closing()
    save_case_pictures(1, poster(), weapon())
