"""The palette, and SVG shapes in the cut-paper manner. Every shape is a string; a drawing is their sum."""

import hashlib
import random
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[3] / "content"

INK, NIGHT, TEAL, PAPER = "#1d1a2b", "#2b2d52", "#2f6f73", "#f4ead5"
MANILA, AMBER, ROSE, LEAF = "#dcc08a", "#de9737", "#f05496", "#5aa469"
WOOD, OAK, WINE, RED = "#7d4a35", "#b97f4c", "#8c2f4b", "#cf4a45"
BRASS, STEEL, SLATE, GLOW, WHITE = "#e6b84f", "#a9b4c2", "#565b78", "#ffdc8f", "#fffaf0"


def mix(a, b, amount):
    channels = [int(a[i:i + 2], 16) * (1 - amount) + int(b[i:i + 2], 16) * amount for i in (1, 3, 5)]
    return "#" + "".join(f"{round(c):02x}" for c in channels)


def shade(colour, amount=0.26):
    """The one hard shadow tone: everything darkens towards the same violet."""
    return mix(colour, "#2a1a4a", amount)


def tint(colour, amount=0.2):
    return mix(colour, "#fff3d6", amount)


def tag(name, content=None, **attributes):
    def value(v):
        return f"{round(v, 3):g}" if isinstance(v, float) else v
    text = "".join(f' {k.replace("_", "-")}="{value(v)}"' for k, v in attributes.items() if v is not None)
    return f"<{name}{text}/>" if content is None else f"<{name}{text}>{content}</{name}>"


def inked(width):
    return {"stroke": INK, "stroke_width": width} if width else {}


def path(d, fill, ink=0, **more):
    return tag("path", d=d, fill=fill, **inked(ink), **more)


def line(d, colour=INK, width=3, **more):
    return tag("path", d=d, fill="none", stroke=colour, stroke_width=width, **more)


def rect(x, y, w, h, fill, radius=None, ink=0, **more):
    return tag("rect", x=x, y=y, width=w, height=h, rx=radius, fill=fill, **inked(ink), **more)


def ellipse(x, y, rx, ry, fill, ink=0, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **inked(ink), **more)


def circle(x, y, r, fill, ink=0, **more):
    return ellipse(x, y, r, r, fill, ink, **more)


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def oval(x, y, rx, ry):
    """An ellipse as path data, for cut()."""
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def text(x, y, words, size, fill, font="League Spartan", weight=700, **more):
    """Only for names and signs that read the same in every language."""
    return tag("text", words, x=x, y=y, font_family=font, font_size=size, font_weight=weight, fill=fill,
               text_anchor="middle", **more)


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False, opacity=None):
    transform = f"translate({x:.1f} {y:.1f})"
    transform += f" rotate({turn:g})" if turn else ""
    transform += f" scale({-scale if flip else scale:g} {scale:g})" if flip or scale != 1 else ""
    return tag("g", drawing, transform=transform, opacity=opacity)


def _name(*parts):
    return "k" + hashlib.sha1(repr(parts).encode()).hexdigest()[:7]


def clipped(d, drawing):
    return tag("clipPath", tag("path", d=d), id=_name(d)) + tag("g", drawing, clip_path=f"url(#{_name(d)})")


def cut(d, fill, ink=4, depth=8, inside=""):
    """A piece of cut paper, lit from the upper left: its shadow, `inside` (a pattern, say) and its outline."""
    lit = path(d, fill, transform=f"translate({-depth} {-depth * 0.4:.1f})")
    return path(d, shade(fill)) + clipped(d, lit + inside) + (line(d, INK, ink) if ink else "")


def tube(d, fill, width, ink=4):
    """An outlined stroke: a limb, a pipe, a cable."""
    return line(d, INK, width + 2 * ink) + line(d, fill, width)


def glow(x, y, rx, ry, colour=GLOW, strength=0.1):
    """A pool of light, in flat rings."""
    return "".join(ellipse(x, y, rx * k, ry * k, colour, opacity=strength) for k in (1, 0.74, 0.48))


def gradient(x, y, w, h, top, bottom):
    stops = tag("stop", offset=0, stop_color=top) + tag("stop", offset=1, stop_color=bottom)
    name = _name(top, bottom)
    return tag("linearGradient", stops, id=name, x2=0, y2=1) + rect(x, y, w, h, f"url(#{name})")


def grain(w, h):
    """Paper grain, to lay over a whole picture."""
    chance = random.Random(7)
    specks = "".join(
        line("".join(f"M{chance.randrange(240)} {chance.randrange(240)}l{chance.randint(-3, 3)} 1" for _ in range(130)),
             colour, 1.4, opacity=0.07) for colour in (INK, PAPER))
    pattern = tag("pattern", specks, id="grain", width=240, height=240, patternUnits="userSpaceOnUse")
    return pattern + rect(0, 0, w, h, "url(#grain)")


def document(drawing, width, height, origin=(0, 0), pivot=None, scale=None):
    """`origin` is where the drawing's (0, 0) lies in the picture; `scale` the pixels per unit of the bake."""
    defined = set()

    def once(definition):
        repeated = definition[2] in defined
        defined.add(definition[2])
        return "" if repeated else definition[0]

    drawing = re.sub(r'<(clipPath|linearGradient|pattern) id="(\w+)".*?</\1>', once, drawing)
    drawing = re.sub(r"(\d\.\d{3})\d+", r"\1", drawing)
    return tag("svg", place(drawing, *origin), xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=f"0 0 {width} {height}", data_pivot=pivot and f"{pivot[0]:g} {pivot[1]:g}", data_scale=scale,
               stroke_linecap="round", stroke_linejoin="round") + "\n"


def save(name, drawing, width, height, **options):
    """Writes content/art/NAME.svg."""
    write(CONTENT / "art" / f"{name}.svg", document(drawing, width, height, **options))


def write(file, contents):
    """Leaves an unchanged file alone, so that the build does not bake it again."""
    if not file.exists() or file.read_text() != contents:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(contents)
