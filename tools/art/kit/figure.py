"""The one figure: four heads tall, feet at (0, 0), about 400 units high, facing left."""

import math
from dataclasses import dataclass

from .head import hair_behind, head
from .svg import *


@dataclass
class Person:
    skin: str
    hair: str
    hair_colour: str
    outfit: str            # suit, coat, gown, dress, overalls, braces, waistcoat, apron or uniform
    main: str              # the colour of the jacket, dress or bib
    lower: str = NIGHT     # of trousers or skirt
    shirt: str = WHITE
    accent: str = RED      # of tie, braces or sash
    neck: str = "tie"      # tie, bow, scarf, pearls, camera or none
    build: tuple = (46, 38, 40)  # half the width at shoulders, waist and hips
    legs: int = 150
    skull: str = "oval"
    nose: str = "button"
    brow: float = 4.5
    lips: str = None
    eye_shadow: str = None
    whiskers: tuple = ()
    hat: tuple = None      # kind, colour, band colour
    trimmings: tuple = ()
    stripes: bool = False
    gloves: str = None
    pose: str = "rest"     # how they stand when left alone
    holds: str = ""        # a drawing, with its grip at (0, 0), in the leading hand


TORSO = 118

# Elbow and hand of one arm, from its shoulder, with x pointing away from the body.
ARMS = {"down": ((16, 56), (12, 108)), "hip": ((46, 52), (2, 92)), "point": ((50, 14), (104, -4)),
        "raise": ((44, 16), (56, -46)), "hold": ((20, 62), (58, 34)), "shrug": ((24, 58), (70, 42)),
        "chin": ((14, 66), (-24, 0)), "fold": ((18, 72), (-52, 56)), "cheek": ((24, 54), (0, -20)),
        "pocket": ((28, 54), (-2, 104)), "stowed": ((28, 54), (-8, 100)), "reach": ((-22, 58), (-84, 52))}

# The leading (left) arm and the trailing one.
POSES = {"rest": ("down", "down"), "hips": ("hip", "hip"), "sassy": ("hold", "hip"), "point": ("point", "hip"),
         "wave": ("raise", "down"), "cheer": ("raise", "raise"), "hold": ("hold", "down"), "shrug": ("shrug", "shrug"),
         "think": ("chin", "fold"), "folded": ("fold", "fold"), "gasp": ("cheek", "cheek"), "work": ("hold", "reach"),
         "inspect": ("hold", "pocket")}


def _leg(who, x, swing, lift, sitting):
    bare = who.outfit in ("dress", "gown")
    hip_y, foot_x, foot_y = -who.legs, x + swing, -lift + swing * -0.12
    knee = f"{x - 62} {hip_y + 4}" if sitting else f"{x + swing * 0.4 - lift - 3} {hip_y / 2}"
    if sitting:
        foot_x, foot_y = x - 58, hip_y + 92
    d = f"M{x} {hip_y}{'L' if sitting else 'Q'}{knee} {foot_x} {foot_y - 18}"
    colour = who.skin if bare else who.lower
    shoe = path("M12-16Q15 0 11 2H-28Q-32-10-10-16Z", who.accent if bare else "#3a2a35", 3.5) + line("M-20-6l8-3", PAPER, 2, opacity=0.5)
    return tube(d, shade(colour, 0.15) if x > 0 else colour, 15 if bare else min(34, who.build[2] * 0.66)) + place(shoe, foot_x, foot_y)


def _arm(who, side, reach, holds=""):
    (elbow_x, elbow_y), (hand_x, hand_y) = reach
    x, y = side * (who.build[0] - 8), 16
    spread = max(0, who.build[1] - who.build[0] + 6)
    hand = (x + side * (hand_x + spread * (hand_y > 80)), y + hand_y)
    elbow = (x + side * (elbow_x + spread), y + elbow_y)
    sleeve = {"gown": who.skin, "suit": who.main, "coat": who.main, "uniform": who.main, "dress": who.main}.get(who.outfit, who.shirt)
    bend = [f"{(a + 3 * elbow[0]) / 4} {(b + 3 * elbow[1]) / 4}" for a, b in ((x, y), hand)]
    d = f"M{x} {y}L{bend[0]}Q{elbow[0]} {elbow[1]} {bend[1]}L{hand[0]} {hand[1]}"
    angle = math.degrees(math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]))
    palm = path("M-4-9Q2-17 8-16L8-10Q24-10 23 1 21 11 6 11L-4 9Z", who.gloves or who.skin, 3.2)
    if sleeve != who.skin:
        palm += rect(-9, -11, 8, 22, who.shirt, 2, 3)
    if reach == ARMS["stowed"]:
        palm = rect(2, -17, 13, 34, shade(who.main if who.outfit == "suit" else who.lower, 0.15), 4, 3)
    width = 14 if who.outfit == "gown" else 21
    return tube(d, shade(sleeve, 0.15) if side > 0 else sleeve, width) + (place(holds, hand[0] - 8, hand[1] - 6) if holds else "") + place(palm, *hand, turn=angle)


def _front_of(who):
    """What is sewn onto the torso, whose neck is at (0, 0)."""
    shoulders, waist, _ = who.build
    opening = path("M-26-6L-7 74 16-6Z", who.shirt, 3)
    lapels = path("M-24-4L-36 22-27 28-31 36-7 76ZM16-4L31 22 21 28 25 36-7 76Z", tint(who.main, 0.14), 3)
    buttons = lambda x, ys, colour=INK: "".join(circle(x, y, 3.8, colour, 1.5) for y in ys)
    belt = lambda colour: rect(-90, 88, 180, 14, colour, ink=3) + rect(-17, 85, 20, 20, BRASS, 3, 3)
    bib = path(f"M-28 36H20L24 88H{waist + 30}V260H{-waist - 30}V88H-32Z", who.main, 3) + tube("M-24 38L-28-4M16 38L24-4", who.main, 6, 2.5)
    bib += rect(-18, 52, 28, 22, shade(who.main, 0.15), 3, 2.5) + buttons(-23, [42], BRASS) + buttons(15, [42], BRASS)
    trousers = rect(-90, 100, 180, 60, who.lower, ink=3)
    return {
        "suit": opening + lapels + line("M-7 76V112L-18 140M-7 112L6 140") + buttons(0, (88, 104)) + path(f"M{shoulders - 24} 44l6-10 7 10Z", who.accent),
        "coat": opening + lapels + line("M-7 76L-12 210") + belt(shade(who.main, 0.18)) + buttons(4, (74, 122, 146)) + buttons(-22, (74, 122, 146)),
        "gown": path("M-60-10H60V34Q16 18-6 42-24 20-60 34Z", who.skin, 3) + line("M-40 90Q0 104 40 84", who.accent, 8) + line("M-10 110Q-2 190-22 262M14 112Q12 200 22 262", shade(who.main), 3),
        "dress": path("M-20-4L-14 86H2L12-4Z", who.shirt, 3) + buttons(-21, (34, 52, 70), WHITE) + rect(-110, 86, 220, 130, who.lower, ink=3)
                 + line("M-18 100L-40 190M4 100L8 192M22 100L52 188", shade(who.lower), 3) + rect(-90, 84, 180, 11, who.accent, ink=3),
        "overalls": bib, "apron": bib + line("M-60 92H60", shade(who.main, 0.4), 5),
        "braces": trousers + tube("M-30-2L-30 100M24-2L22 100", who.accent, 6, 2) + buttons(-5, (44, 64, 84)),
        "waistcoat": trousers + path("M-90 0H-26L-6 58 18 0H90V104L10 118-6 106-22 118-90 104Z", who.main, 3) + buttons(-6, (68, 82, 96), BRASS) + line("M-4 84q14 14 28 0", BRASS, 2.5),
        "uniform": line("M-7 0V140") + buttons(-7, (24, 46, 68, 120), BRASS) + belt(INK) + rect(10, 34, 22, 18, shade(who.main, 0.2), 3, 2.5) + circle(-28, 40, 6, who.accent, 2),
    }[who.outfit]


def _neckwear(who):
    collar = path("M-24-8L-6 10-20 20ZM16-8L-6 10 10 20Z", who.shirt, 2.8)
    return {
        "tie": path("M-11 10H-1L4 52-6 66-15 52Z", who.accent, 2.8) + collar,
        "bow": collar + path("M-6 14L-27 4V26ZM-6 14L15 4V26Z", who.accent, 2.8) + circle(-6, 14, 5, who.accent, 2.5),
        "scarf": cut("M-6 10L-26 78-4 82 12 12Z", who.accent, 3, 4) + cut("M-30-10Q0 4 28-12L30 8Q-2 28-32 10Z", who.accent, 3, 4),
        "pearls": "".join(circle(-4 + 21 * math.sin(a / 2.6), 2 + 18 * math.cos(a / 2.6), 4.4, WHITE, 1.5) for a in range(-4, 5)),
        "camera": collar + line("M-26 0L-30 60M22 0L20 60", INK, 3) + rect(-36, 54, 60, 38, SLATE, 6, 3) + circle(-8, 73, 14, STEEL, 3) + circle(-8, 73, 7, INK),
        "none": collar,
    }[who.neck]


def _torso(who, back, sway, sitting):
    s, w, h = who.build
    hem, flare = {"coat": (TORSO + 82, 16), "gown": (TORSO + who.legs - 4, 22), "dress": (TORSO + 66, 40),
                  "apron": (TORSO + 62, 6)}.get(who.outfit, (TORSO + 16, 0))
    if sitting and who.outfit == "coat":
        hem = TORSO + 24
    knee = h - 22 if who.outfit == "gown" else h + flare / 2
    side = f"C{h + 4} 118 {knee} {(hem + TORSO) / 2 + 6} {h + flare + sway} {hem}" if flare else f"L{h} {hem}"
    other = f"C{-knee} {(hem + TORSO) / 2 + 6} {-h - 4} 118 {-w} 88" if flare else f"L{-w} 88"
    d = (f"M-16-4H16L{s - 10} 4Q{s + 2} 8 {s} 28Q{max(w, s - 6) + 2} 58 {w} 88{side}Q0 {hem + 14} {-h - flare + sway} {hem}"
         f"{other}Q{-max(w, s - 6) - 2} 58 {-s} 28Q{-s - 2} 8 {10 - s} 4Z")
    base = who.shirt if who.outfit in ("overalls", "braces", "waistcoat", "apron") else who.main
    details = line("".join(f"M{x} 0V240" for x in range(-66, 70, 12)), tint(base, 0.35), 1.3) if who.stripes else ""
    details += line(f"M0 100V{hem + 8}M-60 46Q0 60 60 46") + rect(-90, 88, 180, 14, shade(base, 0.18), ink=3) if back else _front_of(who)
    details += path(f"M{s - 14} 0Q{w - 18} 90 {h - 12} {TORSO}L{h + flare - 16} {hem + 20}H140V0Z", "#2a1a4a", opacity=0.2)
    return path(d, base) + clipped(d, details) + line(d, INK, 4)


def figure(who, face="neutral", pose=None, holds=None, tilt=0, back=False, stride=None, breath=0, sitting=False):
    """`pose` is a name or a pair of entries like those of ARMS; `stride` the phase of a walk, from 0 to 1."""
    holds = (who.holds if pose is None else "") if holds is None else holds
    pose = pose or who.pose
    leading, trailing = [ARMS[name] for name in POSES[pose]] if isinstance(pose, str) else pose
    swing = lift = rise = 0
    if stride is not None:
        swing, lift = math.sin(stride * math.tau), math.cos(stride * math.tau)
        rise = 7 * abs(lift)
        leading, trailing = ((14 + 12 * swing, 56), (14 + 36 * swing, 104)), ((14 + 12 * swing, 56), (6 + 34 * swing, 104))
        holds = ""
    stance = who.build[2] * (0.45 if stride is None else 0.25)
    legs = _leg(who, stance, -40 * swing, 16 * max(0, lift), sitting) + _leg(who, -stance, 40 * swing, 16 * max(0, -lift), sitting)

    at_neck = lambda drawing: place(place(drawing, 0, -46), -3, -8, turn=tilt)
    upper = "" if back else at_neck(hair_behind(who))
    upper += _torso(who, back, 6 * swing, sitting) + rect(-16, -26, 27, 32, shade(who.skin), 10)
    upper += "" if back else _neckwear(who)
    upper += at_neck(head(who, face, back))
    if who.outfit == "coat" and back:
        upper += cut("M-36-22Q0-6 38-24L32 8Q0 18-30 8Z", who.main, 3.5, 5)
    upper += _arm(who, 1, trailing) + _arm(who, -1, leading, holds)
    drawing = legs + place(upper, 0, -who.legs - TORSO - rise - breath)
    return place(drawing, 0, who.legs - 92) if sitting else drawing


def bust(who, face="neutral", **options):
    """The figure with the middle of its head at (0, 0), for portraits and close-ups."""
    return place(figure(who, face, **options), 3, who.legs + TORSO + 54)


def ground_shadow(width=64):
    return ellipse(0, 0, width, width * 0.3, INK, opacity=0.3)


def cat(asleep=False, tail=0):
    """Alibi, sitting, about 130 units high."""
    fur, stripe = "#ee9a3f", "#b9622b"
    eyes = (line("M-27-92q6 6 12 0M-1-92q6 6 12 0") if asleep else
            "".join(ellipse(x, -92, 7, 8, "#cfe88a", 2.5) + ellipse(x - 1, -92, 2.4, 6, INK) for x in (-21, 5)))
    return (tube(f"M26-10C70-6 {66 + tail} -44 {52 + tail} -62q-6-14 8-20", fur, 12, 3.5)
            + cut("M-24-72C-40-40-40-10-28 0H30C48-16 36-56 14-74Z", fur, 3.5, 7,
                  ellipse(-14, -46, 14, 26, PAPER) + line("M40-44L18-38M44-28L20-24M34-58L16-52", stripe, 5))
            + ellipse(-20, -3, 11, 7, PAPER, 3) + ellipse(2, -2, 11, 7, PAPER, 3)
            + cut("M-40-96L-42-132-18-116Q-6-119 4-116L26-132 28-96C36-70 12-62-6-62S-48-70-40-96Z", fur, 3.5, 5,
                  ellipse(-9, -72, 19, 12, PAPER) + line("M-14-118v12M-5-118v14M4-118v11", stripe, 4)
                  + path("M-37-124l12 10-11 6ZM21-124l-11 10 12 6Z", ROSE))
            + eyes + path("M-13-82h9l-4.500 5Z", ROSE, 1.5) + line("M-17-73q5 4 8.500-3 3.500 7 8.500 3M-30-78l-22-3M-30-73l-20 5M12-78l24-3M12-73l22 5", INK, 1.8))
