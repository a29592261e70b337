"""Heads: about 100 units high around (0, 0), turned a little to the left."""

from .svg import *

SKULLS = {
    "oval": "M-44-8C-46-40-26-54 0-54S46-40 45-8C44 24 22 52-8 52-32 52-43 22-44-8Z",
    "round": "M-48-2C-48-36-28-52 0-52S50-36 50-2C52 32 28 52-4 52S-50 32-48-2Z",
    "square": "M-44-14C-44-42-26-54 0-54S45-42 45-14L43 24Q40 40 20 50L-18 54Q-38 52-42 30Z",
    "long": "M-39-12C-40-44-24-58 0-58S42-44 41-12C40 26 20 60-10 60-32 60-38 24-39-12Z",
    "heart": "M-45-10C-46-40-26-53 0-53S47-40 46-10C44 20 16 48-9 51-26 48-44 20-45-10Z",
}

# lid: how far the eye is shut. brows: (inner, outer) lift of each. gaze: where the pupils point.
FACES = {
    "neutral": dict(lid=0.3, brows=((1, 1), (1, 1)), mouth="line"),
    "happy": dict(lid=0.1, brows=((6, 3), (6, 3)), mouth="grin"),
    "laughing": dict(lid=1, brows=((8, 4), (8, 4)), mouth="grin", arch=-9),
    "sad": dict(lid=0.45, brows=((8, -4), (8, -4)), mouth="frown", gaze=(-1, 4)),
    "angry": dict(lid=0.35, brows=((-9, 6), (-9, 6)), mouth="shout"),
    "stern": dict(lid=0.42, brows=((-6, 3), (-6, 3)), mouth="frown"),
    "surprised": dict(lid=0, brows=((12, 9), (12, 9)), mouth="o", pupil=3, gaze=(0, 0)),
    "worried": dict(lid=0, brows=((10, -1), (10, -1)), mouth="wobble", pupil=3.5, gaze=(3, 0), sweat=True),
    "smug": dict(lid=0.5, brows=((-2, 0), (7, 8)), mouth="smirk"),
    "suspicious": dict(lid=0.55, brows=((-6, -1), (5, 8)), mouth="line", gaze=(4, 2)),
    "thinking": dict(lid=0.15, brows=((7, 7), (-2, 1)), mouth="pout", gaze=(3, -4)),
    "talking": dict(lid=0.2, brows=((4, 3), (4, 3)), mouth="open"),
    "singing": dict(lid=1, brows=((9, 2), (9, 2)), mouth="o", arch=7),
    "asleep": dict(lid=1, brows=((1, -1), (1, -1)), mouth="pout", arch=7),
}


def _mouth(kind, lips):
    stroke = {"line": "M-20 31Q-9 35 4 30", "frown": "M-20 35Q-9 27 4 35", "smirk": "M-19 32Q-4 37 9 25",
              "wobble": "M-21 34q4-6 8-1t8-1t8 1", "pout": "M-14 33Q-8 31-2 33"}
    if kind in stroke:
        return line(stroke[kind], lips, 8) + line(stroke[kind], INK, 2) if lips else line(stroke[kind], INK, 3.2)
    d = {"grin": "M-24 25Q-8 30 10 23Q7 43-8 43-21 42-24 25Z", "shout": "M-22 41Q-22 25-8 26 7 25 7 40-8 37-22 41Z",
         "open": "M-19 28Q-8 30 4 27 2 41-8 41-17 40-19 28Z", "o": oval(-8, 35, 7, 9)}[kind]
    teeth = "" if kind == "o" else rect(-26, 20, 40, 12, WHITE)
    return path(d, "#5a1c33") + clipped(d, teeth + ellipse(-6, 45, 9, 6, ROSE)) + line(d, lips or INK, 4 if lips else 3)


def _eye(x, width, face, who, outward):
    lash = line(f"M{x + outward * width} -6l{outward * 6}-5", INK, 3) if who.lips else ""
    if face["lid"] >= 1:
        return line(f"M{x - width} -3q{width} {face['arch']} {2 * width} 0", INK, 3.5) + lash
    d = oval(x, -4, width, 11)
    gaze_x, gaze_y = face.get("gaze", (-2.5, 1))
    lid_y = -15 + 22 * face["lid"]
    inside = circle(x + gaze_x, -4 + gaze_y, face.get("pupil", 5.2), INK) + circle(x + gaze_x - 1.5, gaze_y - 5, 1.4, WHITE)
    inside += rect(x - 14, -30, 28, lid_y + 30, who.eye_shadow or shade(who.skin, 0.14), ink=3.2)
    return path(d, WHITE) + clipped(d, inside) + line(d, INK, 2) + lash


def _features(who, expression):
    face = FACES[expression]
    blush = mix(who.skin, ROSE, 0.35)
    drawing = ellipse(22, 17, 10, 7, blush) + ellipse(-35, 17, 5, 6, blush)
    drawing += _eye(-25, 8.5, face, who, -1) + _eye(9, 10, face, who, 1)
    for (inner, outer), (near, far) in zip(face["brows"], ((-16, -35), (0, 21))):
        d = f"M{near} {-19 - inner}Q{(near + far) / 2} {-24 - (inner + outer) / 2} {far} {-19 - outer}"
        drawing += line(d, shade(who.hair_colour, 0.45), who.brow)
    drawing += _mouth(face["mouth"], who.lips)
    drawing += "".join(WHISKERS[name](who.hair_colour) for name in who.whiskers)
    nose = {"button": "M-11 6Q-21 16-9 18", "sharp": "M-9-4L-25 18-8 20", "bulb": "M-10 2C-28 6-26 24-6 20"}[who.nose]
    drawing += path(nose, mix(who.skin, RED, 0.22)) + line(nose, INK, 2.8)
    if face.get("sweat"):
        drawing += path("M34-34q9 13 0 15-9-2 0-15Z", "#bfe6ee", 2)
    return drawing


WHISKERS = {
    "pencil": lambda c: line("M-24 27Q-17 22-11 24M-6 24Q2 22 9 26", shade(c, 0.4), 3.5),
    "walrus": lambda c: cut("M-10 18C-28 16-36 28-36 36-24 37-14 32-10 27-4 33 10 37 22 34 20 24 8 15-10 18Z", c, 2.5, 3),
    "handlebar": lambda c: cut("M-10 20C-24 16-30 30-44 16-44 36-18 34-10 27-2 34 26 36 28 14 14 30 4 16-10 20Z", c, 2.5, 3),
    "goatee": lambda c: path("M-19 45Q-8 42 3 45 0 62-9 64-17 60-19 45Z", c, 2.5),
    "beard": lambda c: cut("M-43 16Q-34 44-22 44-8 50 8 43 30 40 43 12C48 50 20 84-10 86-36 78-48 50-43 16Z", c, 3, 6),
    "chops": lambda c: cut("M32-6L44-8Q48 26 22 38 14 24 32 12Z", c, 2.5, 3),
    "freckles": lambda c: "".join(circle(x, y, 1.4, "#a85a3a") for x, y in ((16, 13), (23, 16), (28, 12), (-32, 14), (-37, 12))),
}

_CAP = "M-47-14C-54-50-26-64 2-62 36-62 56-42 48 0L40 4 33-10 31-27"  # most hair starts as this and ends in a fringe

# (behind the head, over the head)
HAIR = {
    "bald": ("", "M32-24Q44-32 50-18 53-4 46 4L35-6Z"),
    "short": ("", _CAP + "Q-4-44-36-32Z"),
    "slick": ("", _CAP + "Q20-44-8-36-26-46-40-32Z"),
    "quiff": ("", "M-45-20C-70-44-56-82-14-76 30-80 58-50 48 0L40 4 33-10 31-28Q0-42-36-34Z"),
    "tousled": ("", "M-46-14L-58-38-45-42-50-64-28-60-18-80-2-64 20-76 26-60 50-58 46-42 58-30 47 2 35-6 31-28 16-36 6-26-8-38-22-28-32-36Z"),
    "wild": ("M-40 6L-68 4-56-12-78-26-56-34-66-58-36-48 36-48 68-62 60-36 84-28 62-12 74 6 44 10Z", "M-10-52Q-14-72 2-74-2-64 8-66 12-58 4-52Z"),
    "bouffant": ("M-50 20C-80 12-84-24-68-42-70-76-36-96-8-90 22-102 62-84 66-54 92-34 84 12 54 22Z", "M-47-10C-56-48-26-64 2-62 36-62 56-42 48 0Q34-8 28-32-6-48-36-32Z"),
    "waves": ("M-44-30C-66-6-50 14-64 34-72 58-44 70-24 56L30 58C56 76 84 58 70 32 58 12 74-10 50-40Z", "M-48 0C-64-44-34-72 0-66 40-72 62-38 50 18 34 14 36-6 30-16 18-20 12-34-14-40-26-28-44-24-48 0Z"),
    "ponytail": ("M26-56C44-92 96-80 92-34 90-4 80 14 96 34 60 36 54 4 58-24 58-40 48-46 40-40Z", _CAP + "Q16-24 10-34-6-24-16-33-30-22-38-28Z"),
    "bob": ("M-44-34C-60-10-60 20-50 38L52 40C66 16 62-16 46-38Z", "M-48-6C-56-48-26-64 2-62 38-62 58-40 52 34L36 36Q38 0 28-28-6-34-40-28Z"),
    "bun": ("M30 8C40-10 74-4 72 20 70 44 36 44 30 26Z", _CAP + "Q4-34-10-46-24-30-42-26Z"),
    "buns": (oval(-42, -54, 21, 21) + oval(44, -54, 23, 23), _CAP + "Q4-30-10-44-24-28-42-24Z"),
}


def _brimmed(crown, brim, band_y):
    return lambda c, band: cut(crown, c, inside=rect(-60, band_y, 120, 14, band)) + cut(brim, c, depth=5)


def _peaked(top):
    return lambda c, band: (cut(top, c, inside=rect(-60, -48, 120, 16, band))
                            + cut("M-46-36Q-10-44 26-35-14-22-66-24Z", shade(c, 0.5), depth=2) + circle(-16, -58, 8, BRASS, 2.5))


HATS = {
    "fedora": _brimmed("M-44-40L-36-88Q-18-98-2-86 18-100 38-88L48-42Z", "M-80-30Q-50-50 2-47 52-50 78-56 76-34 40-32-20-34-80-30Z", -60),
    "porkpie": _brimmed("M-42-42L-38-80Q2-88 42-80L46-42Z", "M-64-48Q2-42 68-50 62-32 2-33-58-32-64-48Z", -58),
    "homburg": _brimmed("M-42-42C-46-84-24-100-2-90 22-102 50-84 46-42Z", "M-68-54Q2-38 72-56 68-32 2-33-64-32-68-54Z", -59),
    "beret": lambda c, band: line("M10-76l4-13", INK, 6) + cut("M-46-34C-64-58-24-82 16-78 62-76 86-44 64-30 30-44-14-46-46-34Z", c),
    "flat_cap": lambda c, band: (cut("M-52-36C-62-62-20-76 14-72 50-70 66-44 50-22 20-40-20-42-52-36Z", c)
                                 + cut("M-48-40Q-14-46 16-36-26-26-72-27Z", shade(c, 0.15), depth=3)),
    "peaked": _peaked("M-44-34L-60-66Q-4-96 64-64L48-28Q0-42-44-34Z"),
    "kepi": _peaked("M-45-34L-40-88Q0-96 42-86L48-28Q0-42-45-34Z"),
    "helmet": lambda c, band: (circle(2, -114, 8, STEEL, 3) + cut("M-48-34C-52-84-26-112 2-112S54-84 51-30Z", c, inside=rect(-60, -50, 120, 7, band))
                               + cut("M-62-26Q-10-54 60-24-4-36-62-26Z", c, depth=2)
                               + path("M-12-90l5 11 12 1-9 8 3 12-11-6-11 6 3-12-9-8 12-1Z", STEEL, 2.5)),
    "scarf": lambda c, band: (cut("M-14-60L-44-88-46-62ZM-12-62L6-94 18-68Z", c, depth=3)
                              + cut("M-48-22C-54-54-26-68 2-66 38-66 58-42 49-8 30-40-16-52-48-22Z", c,
                                    inside="".join(circle(x, y, 4, band) for x, y in ((-32, -48), (-6, -56), (20, -50), (40, -34))))),
}

TRIMMINGS = {
    "glasses": ellipse(-26, -3, 13, 14, "#ffffff22", 3.2) + ellipse(9, -3, 15, 15, "#ffffff22", 3.2) + line("M-13-5h7M24-5L42-8"),
    "cat_eyes": line("M-13-10L-46-17Q-42 10-24 9-13 7-13-10H-5L32-18Q28 10 9 10-5 8-5-10M30-12L43-8", RED, 4.5),
    "shades": path("M-43-14H-13Q-12 9-27 9T-43-14ZM-6-14H28Q28 10 10 10T-6-14Z", INK, 3) + line("M-13-10h7M28-10H43") + line("M2-7l8-2M-35-7l6-2", STEEL, 2.5),
    "monocle": circle(9, -3, 15, "#ffffff33", stroke=BRASS, stroke_width=3.5) + line("M22 6Q36 40 26 66", BRASS, 2),
    "loupe": line("M-45-30Q0-46 46-26", WOOD, 7) + circle(8, -40, 15, BRASS, 3) + circle(8, -40, 8, "#bfe6ee", 2.5),
    "goggles": line("M-46-34Q0-50 48-30", WOOD, 8) + "".join(circle(x, -44, 14, BRASS, 3) + circle(x, -44, 8, "#bfe6ee", 2) for x in (-24, 6)),
    "headphones": tube("M42-8C52-70-10-88-44-44", SLATE, 6, 3) + cut(oval(43, 4, 15, 21), RED, depth=5) + line("M46 25Q60 50 40 70"),
    "flower": "".join(circle(44 + x, -44 + y, 11, WHITE, 2.5) for x, y in ((0, -13), (13, -3), (8, 12), (-8, 12), (-13, -3))) + circle(44, -43, 7, AMBER, 2),
    "bow": path("M40-58L22-80 18-56ZM40-58L66-66 56-42Z", RED, 3) + circle(40, -58, 6, RED, 3),
    "earring": circle(42, 24, 7, BRASS, 2.5),
    "cigar": tube("M-16 35L-50 42", WOOD, 7, 2.5) + circle(-51, 42, 3.5, AMBER) + line("M-56 34q-8-10 0-18t-2-18", PAPER, 3, opacity=0.6),
    "press_card": place(rect(-11, -15, 22, 28, WHITE, ink=2.5) + line("M-5-8h10M-5-2h10", RED, 2.5), 28, -72, turn=12),
}


def hair_behind(who):
    behind = HAIR[who.hair][0]
    return cut(behind, who.hair_colour) if behind else ""


def head(who, expression="neutral", back=False):
    skull = SKULLS[who.skull]
    if back:
        hair = path("M-60-70H60V26Q16 44-22 24L-30-6-60-14Z", who.hair_colour)
        drawing = cut(skull, who.skin, inside=hair) + cut(oval(-30, 6, 8, 11), who.skin, 3, 3) + hair_behind(who)
    else:
        drawing = cut(skull, who.skin, depth=7) + cut(oval(43, 6, 9, 12), who.skin, 3, 3)
        drawing += cut(HAIR[who.hair][1], who.hair_colour, 3.5, 6) + _features(who, expression)
    if who.hat:
        drawing += HATS[who.hat[0]](*who.hat[1:])
    return drawing + ("" if back else "".join(TRIMMINGS[name] for name in who.trimmings))
