"""A room as an isometric cut-away, floating over the town at night."""

import random

from .iso import ACROSS, DOWN, Pen, project
from .svg import *

WIDTH, HEIGHT = 2400, 1350
WALL_HEIGHT = 2.5


# A material is a function of a surface's size in centimetres.

def planks(colour=OAK, width=30):
    def draw(w, h):
        chance, boards = random.Random(3), ""
        for y in range(0, h, width):
            x = -chance.randrange(200)
            while x < w:
                length = chance.randrange(160, 300)
                boards += rect(x, y, length, width, shade(colour, chance.choice((0, 0.05, 0.11))), stroke=shade(colour, 0.32), stroke_width=1.2)
                x += length
        return boards
    return draw


def checker(light=PAPER, dark=SLATE, size=50):
    return lambda w, h: rect(0, 0, w, h, light) + path("".join(
        f"M{x} {y}h{size}v{size}h{-size}Z" for x in range(0, w, size) for y in range(0, h, size) if (x + y) // size % 2), dark)


def masonry(colour="#9a5546", length=44, course=18):
    """Bricks; with larger pieces, stone blocks, flags or cobbles."""
    def draw(w, h):
        chance, tones = random.Random(5), {0: "", 0.07: "", 0.15: ""}
        for y in range(0, h, course):
            for x in range(-(y // course % 2) * length // 2, w, length):
                tones[chance.choice(list(tones))] += f"M{x + 2} {y + 2}h{length - 4}v{course - 4}h{4 - length}Z"
        return rect(0, 0, w, h, shade(colour, 0.3)) + "".join(
            path(d, shade(colour, tone), stroke=shade(colour, tone), stroke_width=2) for tone, d in tones.items())
    return draw


def wallpaper(colour=TEAL, motif="stripes", wainscot=WOOD):
    """`motif` is stripes, diamonds, fans or plain."""
    def draw(w, h):
        spots = [(x + y // 36 % 2 * 20, y) for y in range(22, h, 36) for x in range(0, w, 40)]
        pattern = {"stripes": "".join(f"M{x} 0h14v{h}h-14Z" for x in range(8, w, 36)),
                   "diamonds": "".join(f"M{x} {y - 8}l5 8-5 8-5-8Z" for x, y in spots),
                   "fans": "".join(f"M{x} {y + 7}l-11-10q11-11 22 0Z" for x, y in spots), "plain": ""}[motif]
        drawing = rect(0, 0, w, h, colour) + path(pattern, tint(colour, 0.1)) + rect(0, 0, w, 9, tint(colour, 0.3))
        if wainscot:
            drawing += rect(0, h - 80, w, 80, wainscot) + rect(0, h - 84, w, 7, tint(wainscot))
            drawing += "".join(rect(x, h - 67, 44, 46, shade(wainscot, 0.18), 2) for x in range(8, w, 58))
        return drawing + rect(0, h - 11, w, 11, shade(wainscot or colour, 0.35))
    return draw


def town_at_night(top=INK, bottom="#35406b"):
    chance = random.Random(11)
    drawing = gradient(0, 0, WIDTH, HEIGHT, top, bottom)
    drawing += "".join(circle(chance.randrange(WIDTH), chance.randrange(760), chance.choice((1.5, 2, 3)), PAPER, opacity=0.5) for _ in range(110))
    for base, colour in ((1010, mix(bottom, top, 0.35)), (1190, mix(bottom, top, 0.7))):
        x = -30
        while x < WIDTH:
            w, y = chance.randrange(90, 170), base - chance.randrange(130)
            drawing += path(f"M{x} {HEIGHT}V{y}l{w / 2} {-chance.choice((0, 40, 60))}L{x + w} {y}V{HEIGHT}ZM{x + 16} {y}v-52h16v52Z", colour)
            drawing += "".join(rect(x + dx, y + dy, 13, 20, AMBER, 2, opacity=0.55)
                               for dx in range(22, w - 24, 36) for dy in (26, 76) if chance.random() < 0.25)
            x += w - 2
    return drawing


class Room(Pen):
    """Floor and two walls, `w` along x and `d` along y (together at most 18 m). Draw on it back to front:
    what hangs on the walls, rugs and light, then furniture."""

    def __init__(self, floor, walls, w=9, d=9, backdrop=None):
        super().__init__()
        self.origin = (WIDTH / 2 - (w - d) * ACROSS / 2, 368 + (18 - w - d) * DOWN / 2)
        self.backdrop = backdrop or town_at_night()
        self.size = (round(w * 100), round(d * 100))
        high = round(WALL_HEIGHT * 100)
        surface = lambda material, a, b: clipped(f"M0 0H{a}V{b}H0Z", material(a, b))

        self.box(w / 2 - 0.09, d / 2 - 0.09, -0.22, w + 0.18, d + 0.18, 0.22, SLATE)
        self.box(w / 2 - 0.09, -0.09, 0, w + 0.18, 0.18, WALL_HEIGHT, SLATE, PAPER).box(-0.09, d / 2, 0, 0.18, d, WALL_HEIGHT, SLATE, PAPER)
        self.facing_up(0, 0, 0, surface(floor, *self.size) + path(f"M0 0H{w * 100}V26H44V{d * 100}H0Z", INK, opacity=0.2))
        self.facing_left(0, 0, WALL_HEIGHT, surface(walls, self.size[0], high))
        self.facing_right(0, d, WALL_HEIGHT, surface(walls, self.size[1], high) + rect(0, 0, self.size[1], high, "#2a1a4a", opacity=0.26))

    def on_right_wall(self, x, z, drawing):
        return self.facing_left(x, 0, z, drawing)

    def on_left_wall(self, y, z, drawing):
        return self.facing_right(0, y, z, drawing)

    def on_floor(self, x, y, drawing):
        """In centimetres; nothing spills over the floor's edge."""
        return self.facing_up(0, 0, 0, clipped("M0 0H{}V{}H0Z".format(*self.size), place(drawing, x * 100, y * 100)))

    def rug(self, x, y, w, d, colour=WINE, trim=AMBER):
        a, b = w * 50, d * 50
        return self.on_floor(x, y, rect(-a, -b, 2 * a, 2 * b, colour, 6) + line(f"M{12 - a} {12 - b}H{a - 12}V{b - 12}H{12 - a}Z", trim, 5)
                             + rect(32 - a, 32 - b, 2 * a - 64, 2 * b - 64, shade(colour, 0.18), stroke=trim, stroke_width=2, stroke_dasharray="8 8"))

    def light(self, x, y, radius, colour=GLOW):
        return self.on_floor(x, y, glow(0, 0, radius * 100, radius * 100, colour))

    def dim(self, strength, *lights):
        """Darkens all that is drawn so far, except in rings about the lights: each is (x, y, z, radius)."""
        (w, d), top = (side / 100 for side in self.size), WALL_HEIGHT
        shape = outline([project(*corner) for corner in ((0, 0, top), (w, 0, top), (w, 0, 0), (w, d, 0), (0, d, 0), (0, d, top))])
        holes = "".join(glow(*project(x, y, z), radius * 147, radius * (74 if z < 0.5 else 120), "#000000", 0.45) for x, y, z, radius in lights)
        return self.add(tag("mask", path(shape, "#ffffff") + holes, id="dim") + path(shape, "#1c1440", opacity=strength, mask="url(#dim)"))

    def pixel(self, x, y, z=0):
        """Where a point lies in the picture."""
        px, py = project(x, y, z)
        return self.origin[0] + px, self.origin[1] + py

    def world(self, x, y, z=0):
        """Where a point lies in the game's world, whose origin is the middle of the picture."""
        px, py = self.pixel(x, y, z)
        return [round((px - WIDTH / 2) / 100, 2), round((HEIGHT / 2 - py) / 100, 2)]

    def picture(self):
        return self.backdrop + place(self.drawing, *self.origin) + grain(WIDTH, HEIGHT)

    def save(self, name):
        save(name, self.picture(), WIDTH, HEIGHT, scale=1.2)
