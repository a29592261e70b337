"""Furniture and things. Each is a Pen, centred on its origin, with its front to the lower left."""

import math
import random

from .iso import Pen
from .svg import *

SPINES = (WINE, TEAL, AMBER, MANILA, LEAF, SLATE, RED)


def _legs(pen, w, d, h, colour):
    for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        pen.box(x * (w / 2 - 0.05), y * (d / 2 - 0.05), 0, 0.06, 0.06, h, shade(colour, 0.15))
    return pen


def _drawers(w, h, columns, rows, colour):
    dw, dh = w / columns, h / rows
    return "".join(rect(c * dw + 3, r * dh + 3, dw - 6, dh - 6, tint(colour, 0.1), 2, stroke=shade(colour, 0.5), stroke_width=1.4)
                   + rect((c + 0.5) * dw - 6, (r + 0.5) * dh - 1.5, 12, 3, BRASS, 1.5) for c in range(columns) for r in range(rows))


def table(w=1.4, d=0.8, colour=OAK):
    """Its top is at 0.75, as are those of round_table and desk."""
    return _legs(Pen().shadow(w, d), w, d, 0.69, colour).box(0, 0, 0.69, w, d, 0.06, colour)


def round_table(cloth=PAPER, radius=0.48):
    pen = Pen().add(ellipse(10, 4, radius * 150, radius * 72, INK, opacity=0.24), (radius * 150 + 10, radius * 72 + 4))
    pen.cylinder(0, 0, 0, 0.22, 0.04, SLATE).rod((0, 0, 0.04), (0, 0, 0.5), SLATE, 9)
    return pen.cylinder(0, 0, 0.52, radius + 0.02, 0.23, cloth, top_radius=radius)


def chair(colour=WOOD, seat=WINE, away=False):
    """`away` turns its back to the viewer."""
    pen = _legs(Pen().shadow(0.42, 0.42), 0.44, 0.44, 0.4, colour)
    back = line("M-18 0V-36Q0-60 18-36V0M-7 0V-46M7 0V-46", shade(colour, 0.6), 7) + line("M-18 0V-36Q0-60 18-36V0M-7 0V-46M7 0V-46", colour, 4)
    pen.add("", (-45, -145), (45, -145))
    if away:
        return pen.box(0, 0, 0.39, 0.44, 0.44, 0.07, colour, seat).facing_left(0, 0.2, 0.45, back)
    return pen.facing_left(0, -0.2, 0.45, back).box(0, 0, 0.39, 0.44, 0.44, 0.07, colour, seat)


def stool(seat=RED, h=0.65):
    return Pen().cylinder(0, 0, 0, 0.16, 0.03, SLATE).rod((0, 0, 0.03), (0, 0, h - 0.1), STEEL).cylinder(0, 0, h - 0.09, 0.19, 0.09, seat)


def sofa(w=1.9, colour=TEAL):
    """At w=0.95 it is an armchair."""
    pen = _legs(Pen().shadow(w, 0.85), w, 0.8, 0.14, WOOD).box(0, 0, 0.12, w, 0.85, 0.18, shade(colour, 0.1))
    pen.box(0, -0.32, 0.3, w, 0.2, 0.58, colour)
    pen.facing_left(-w / 2, -0.22, 0.88, "".join(circle(x, 16, 2, shade(colour, 0.5)) for x in range(30, int(w * 100) - 20, 22)))
    pen.box(-w / 2 + 0.09, 0.1, 0.3, 0.18, 0.65, 0.3, colour)
    seats = max(1, round(w / 0.8))
    for i in range(seats):
        pen.box((i + 0.5 - seats / 2) * (w - 0.36) / seats, 0.11, 0.3, (w - 0.36) / seats, 0.65, 0.14, tint(colour, 0.1))
    return pen.box(w / 2 - 0.09, 0.1, 0.3, 0.18, 0.65, 0.3, colour)


def desk(w=1.7, colour=WOOD):
    pen = Pen().shadow(w, 0.8)
    for x in (-w / 2 + 0.27, w / 2 - 0.27):
        pen.box(x, 0, 0, 0.46, 0.72, 0.69, colour).facing_left(x - 0.23, 0.36, 0.68, _drawers(46, 66, 1, 3, colour))
    return pen.box(0, 0, 0.69, w, 0.8, 0.06, colour).facing_up(0, 0, 0.75, rect(-40, -22, 80, 50, TEAL, 3))


def cabinet(w=0.55, h=1.3, colour=SLATE, columns=1, rows=4, d=0.55):
    return Pen().shadow(w, d).box(0, 0, 0, w, d, h, colour).facing_left(-w / 2, d / 2, h - 0.02, _drawers(w * 100, h * 100 - 6, columns, rows, colour))


def counter(w=3, colour=WOOD, top=MANILA):
    """Its top is at 1."""
    panels = "".join(rect(x + 6, 12, 38, 66, shade(colour, 0.18), 3) for x in range(0, int(w * 100) - 40, 50))
    pen = Pen().shadow(w, 0.6).box(0, 0, 0, w, 0.6, 0.93, colour).facing_left(-w / 2, 0.3, 0.93, panels)
    return pen.box(0, 0, 0.93, w + 0.1, 0.72, 0.07, top).rod((-w / 2, 0.4, 0.16), (w / 2, 0.4, 0.16), BRASS, 4)


def shelves(w=1.3, h=1.9, colour=WOOD, holds="books", seed=1):
    """`holds` is books, bottles or tins."""
    chance, front = random.Random(seed), ""
    for y in range(6, int(h * 100) - 38, 44):
        front += rect(5, y, w * 100 - 10, 38, shade(colour, 0.6))
        x = 8
        while x < w * 100 - 22:
            c, tall = chance.choice(SPINES), chance.randint(22, 33)
            if holds == "books":
                wide = chance.randint(6, 10)
                front += rect(x, y + 38 - tall, wide - 1, tall, c) + rect(x, y + 43 - tall, wide - 1, 2, PAPER, opacity=0.6)
            elif holds == "bottles":
                wide = 14
                front += path(f"M{x} {y + 38}v{12 - tall}l3.500-4v-8h3v8l3.500 4V{y + 38}Z", tint(c, 0.15)) + rect(x + 1, y + 26, 8, 7, PAPER)
            else:
                wide = 18
                front += rect(x, y + 48 - tall, 15, tall - 10, c, 2) + rect(x + 3, y + 28, 9, 5, PAPER)
            x += wide + (10 if chance.random() < 0.12 else 0)
    return Pen().shadow(w, 0.38).box(0, 0, 0, w, 0.38, h, colour).facing_left(-w / 2, 0.19, h, front)


def crate(size=0.65, colour=OAK):
    s = size * 100
    boards = line(f"M5 5H{s - 5}V{s - 5}H5ZM5 5L{s - 5} {s - 5}", shade(colour, 0.32), 6)
    pen = Pen().shadow(size, size).box(0, 0, 0, size, size, size, colour)
    return pen.facing_left(-size / 2, size / 2, size, boards).facing_right(size / 2, size / 2, size, place(boards, opacity=0.7))


def trunk(w=1, colour=TEAL):
    straps = rect(14, 0, 7, 50, WOOD) + rect(w * 100 - 21, 0, 7, 50, WOOD) + line(f"M0 15H{w * 100}", INK, 1.5) + rect(w * 50 - 6, 10, 12, 13, BRASS, 2)
    return Pen().shadow(w, 0.55).box(0, 0, 0, w, 0.55, 0.5, colour).facing_left(-w / 2, 0.275, 0.5, straps + circle(34, 34, 7, PAPER))


def barrel(colour=OAK):
    body = cut("M-38-100Q-52-52-38-6Q0 20 38-6Q52-52 38-100Z", colour, 2, 16,
               line("M-20-90Q-26-40-20 10M2-90V14M22-90Q28-40 22 10", shade(colour, 0.4), 1.5) + line("M-48-78Q0-50 48-78M-48-32Q0-4 48-32", SLATE, 7))
    return Pen().upright(0, 0, 0, ellipse(10, 2, 48, 19, INK, opacity=0.24) + body + ellipse(0, -100, 38, 17, tint(colour), 2), 118, 120).add("", (0, 22))


def plant(pot=RED, size=1):
    blade = lambda c: path("M0 0Q-24-60 0-118Q24-60 0 0Z", c, stroke=shade(c, 0.5), stroke_width=2) + line("M0-8V-96", shade(c), 1.5)
    leaves = "".join(place(blade(c), 0, 0, k * size, turn) for turn, k, c in (
        (-52, .75, TEAL), (50, .8, TEAL), (-14, 1.1, shade(LEAF)), (18, 1, shade(LEAF)), (-32, .85, LEAF), (33, .78, LEAF), (2, .8, tint(LEAF))))
    return Pen().cylinder(0, 0, 0, 0.15, 0.36, pot, INK, 0.21).upright(0, 0, 0.33, leaves, 160 * size, 132 * size)


def floor_lamp(colour=AMBER):
    pen = Pen().cylinder(0, 0, 0, 0.17, 0.04, BRASS).rod((0, 0, 0.04), (0, 0, 1.4), BRASS, 4)
    return pen.upright(0, 0, 0.9, glow(0, -80, 90, 84), 180, 166).cylinder(0, 0, 1.35, 0.27, 0.32, tint(colour, 0.4), GLOW, 0.15)


def table_lamp(colour=ROSE):
    pen = Pen().upright(0, 0, 0, glow(0, -34, 46, 42), 92, 78).cylinder(0, 0, 0, 0.06, 0.02, BRASS).rod((0, 0, 0.02), (0, 0, 0.2), BRASS, 3)
    return pen.cylinder(0, 0, 0.18, 0.12, 0.16, tint(colour, 0.3), GLOW, 0.06)


def coat_stand(coat=WINE):
    garment = cut("M-4-200Q-30-186-34-96L2-90Q8-150-4-200Z", coat, 2, 7) + line("M-22-222L0-204 22-222", WOOD, 5) + cut("M6-222Q8-244 24-240T38-214L48-206 0-216Z", SLATE, 2, 4)
    return Pen().cylinder(0, 0, 0, 0.2, 0.04, WOOD).rod((0, 0, 0.04), (0, 0, 1.65), WOOD, 6).upright(0, 0, 0, garment, 100, 246)


def ladder(h=1.9, colour=OAK):
    pen = Pen()
    for x in (-0.24, 0.24):
        pen.rod((x, -0.4, 0), (x, 0, h), shade(colour), 6)
    for step in range(1, 6):
        pen.rod((-0.24, 0.4 - step / 15, h * step / 6), (0.24, 0.4 - step / 15, h * step / 6), tint(colour), 6)
    return pen.rod((-0.24, 0.4, 0), (-0.24, 0, h), colour, 6).rod((0.24, 0.4, 0), (0.24, 0, h), colour, 6)


def safe(colour=TEAL):
    door = rect(7, 8, 61, 78, tint(colour, 0.1), 4, 1.5) + circle(32, 42, 13, BRASS, 1.5) + circle(32, 42, 5, INK) + line("M56 34V56", STEEL, 4)
    return Pen().shadow(0.75, 0.7).box(0, 0, 0, 0.75, 0.7, 0.95, colour).facing_left(-0.375, 0.35, 0.95, door)


def piano(colour="#3b3555"):
    keys = rect(0, 0, 138, 20, WHITE) + line("".join(f"M{x} 0v20" for x in range(6, 138, 6)), SLATE, 0.6)
    keys += line("".join(f"M{x * 6} 0v10" for x in range(1, 23) if x % 7 not in (0, 3)), INK, 3)
    music = rect(8, 8, 134, 38, tint(colour, 0.08), 3) + rect(50, 16, 48, 30, PAPER) + line("M54 23h17M54 30h17M54 37h17M77 23h17M77 30h17", SLATE, 1.2)
    pen = Pen().shadow(1.5, 0.8).box(0, -0.15, 0, 1.5, 0.45, 1.25, colour).facing_left(-0.75, 0.075, 1.25, music)
    pen.box(-0.68, 0.3, 0, 0.08, 0.08, 0.62, colour).box(0.68, 0.3, 0, 0.08, 0.08, 0.62, colour)
    return pen.box(0, 0.23, 0.62, 1.5, 0.3, 0.1, colour).facing_up(-0.69, 0.13, 0.72, keys).box(0, -0.15, 1.25, 1.56, 0.5, 0.04, colour)


def bottle(colour=LEAF):
    return Pen().upright(0, 0, 0, cut("M-8 0V-26L-3-34V-46H3V-34L8-26V0Q0 4-8 0Z", colour, 1.6, 4, rect(-8, -20, 16, 11, PAPER)), 20, 48)


def cocktail(drink=ROSE):
    return Pen().upright(0, 0, 0, line("M0-14V0M-7 0H7", PAPER, 2.5) + path("M-12-28H12L0-13Z", drink, stroke=PAPER, stroke_width=2) + circle(5, -29, 3, LEAF), 28, 34)


def cup(colour=WHITE):
    return Pen(1.2).cylinder(0, 0, 0, 0.09, 0.01, colour).add(line("M8-13q10 2 0 8", colour, 3)).cylinder(0, 0, 0.01, 0.045, 0.09, colour, WOOD, 0.06)


def papers(count=3, seed=1):
    chance = random.Random(seed)
    sheet = rect(-11, -15, 22, 30, PAPER, stroke=MANILA, stroke_width=1) + line("M-7-9h14M-7-4h14M-7 1h14M-7 6h8", SLATE, 1)
    sheets = "".join(place(sheet, chance.uniform(-5, 5) * i, chance.uniform(-5, 5) * i, turn=chance.randint(-50, 50)) for i in range(count))
    return Pen().facing_up(0, 0, 0, sheets).add("", (-24 - 8 * count, -14 - 4 * count), (24 + 8 * count, 14 + 4 * count))


def books(count=3):
    pen = Pen(1.2)
    for i in range(count):
        pen.box(0.02 * (i % 2), 0, i * 0.055, 0.3 - 0.02 * i, 0.22, 0.055, PAPER, SPINES[i % 7])
    return pen


def telephone(colour=RED):
    return Pen().upright(0, 0, 0, cut("M-20 0L-12-22H12L20 0Q0 7-20 0Z", colour, 1.8, 5) + circle(-1, -9, 7, PAPER, 1.5)
                         + tube("M-20-22Q-20-31 0-31T20-22", colour, 7, 1.6), 52, 38)


def typewriter(colour=TEAL):
    keys = "".join(circle(x, y, 1.5, PAPER) for x in range(-15, 16, 5) for y in (4, 9, 14))
    pen = Pen(1.5).facing_left(-0.11, -0.12, 0.36, rect(0, 0, 22, 24, WHITE)).add("", (0, -64))
    return pen.box(0, -0.08, 0, 0.42, 0.16, 0.15, colour).box(0, 0.08, 0, 0.4, 0.2, 0.06, colour, INK).facing_up(0, 0, 0.06, keys)


def bucket(colour=STEEL):
    return Pen().cylinder(0, 0, 0, 0.13, 0.3, colour, SLATE, 0.17).upright(0, 0, 0.3, line("M-24 0Q0 38 24 0", INK, 2), 50, 4)


# Flat things for a wall, in centimetres, hanging from the middle of their top edge.

def window(w=110, h=120, frame=PAPER, moon=False):
    view = gradient(-w / 2, 0, w, h, "#27305f", "#4d7f93") + (circle(w / 5, h / 4, 12, PAPER) if moon else "")
    view += "".join(rect(-w / 2 + i * w / 5, h - tall, w / 5, tall, NIGHT) + rect(-w / 2 + i * w / 5 + 7, h - tall + 8, 5, 6, GLOW)
                    for i, tall in enumerate((28, 44, 22, 36, 26)))
    return view + line(f"M{-w / 2} 0h{w}v{h}h{-w}ZM0 0v{h}M{-w / 2} {h / 2}h{w}", frame, 5) + rect(-w / 2 - 8, h, w + 16, 7, shade(frame, 0.12))


def door(colour=TEAL, frame=PAPER):
    """Hang it at 2.05."""
    panels = "".join(rect(-34, y, 68, h, shade(colour, 0.18), 3) for y, h in ((20, 80), (116, 72)))
    return rect(-53, 0, 106, 205, frame) + rect(-45, 8, 90, 197, colour) + panels + circle(36, 108, 4.5, BRASS, 1)


def picture(w, h, drawing, ground=TEAL, frame=BRASS):
    """`drawing` has its (0, 0) in the middle of the picture."""
    d = f"M{-w / 2} 0h{w}v{h}h{-w}Z"
    return rect(3 - w / 2, 4, w + 3, h + 2, INK, opacity=0.3) + path(d, ground) + clipped(d, place(drawing, 0, h / 2)) + line(d, frame, 4)


def curtain(w, h, colour=WINE):
    folds = "".join(path(f"M{x} 0h9q3 {h / 2} 1 {h}h-12q4 {-h / 2} 2 {-h}Z", shade(colour)) for x in range(-w // 2 + 10, w // 2 - 10, 24))
    valance = "".join(path(f"M{-w / 2 + i * w / (w // 50)} 0h{w / (w // 50)}v14q{-w / (w // 50) / 2} 22 {-w / (w // 50)} 0Z", tint(colour, 0.1),
                           stroke=BRASS, stroke_width=2) for i in range(w // 50))
    return rect(-w / 2, 0, w, h, colour) + folds + valance


def sconce():
    return glow(0, 8, 62, 54) + line("M0 16V32", BRASS, 4) + path("M-15 0H15Q13 19 0 19T-15 0Z", GLOW, stroke=BRASS, stroke_width=2)


def clock_face(radius=20, hour=10, minute=10):
    hand = lambda turns, length: f"M0 0l{math.sin(turns * math.tau) * length:.1f} {-math.cos(turns * math.tau) * length:.1f}"
    ticks = "".join(place(line(f"M0 {-radius * 0.72}v{-radius * 0.1}", INK, radius / 16), turn=30 * i) for i in range(12))
    hands = line(hand((hour + minute / 60) / 12, radius * 0.45) + hand(minute / 60, radius * 0.68), INK, radius / 10)
    return place(circle(0, 0, radius, PAPER, stroke=BRASS, stroke_width=radius / 6) + ticks + hands, 0, radius)
