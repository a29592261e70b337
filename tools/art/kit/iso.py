"""The one projection. Lengths are metres: x runs to the lower right, y to the lower left, z up."""

from .svg import *

ACROSS, DOWN, UP = 104, 52, 136
FIGURE_SCALE = 0.62  # of a figure standing in a room


def project(x, y, z=0):
    return (x - y) * ACROSS, (x + y) * DOWN - z * UP


class Pen:
    """Draws solids back to front, and knows how large its drawing has become. Calls can be chained."""

    def __init__(self, ink=2):
        self.drawing, self.points, self.ink = "", [(0, 0)], ink

    def add(self, drawing, *extent):
        self.drawing += drawing
        self.points += extent
        return self

    def face(self, corners, colour, **more):
        points = [project(*corner) for corner in corners]
        edge = {"stroke": shade(colour, 0.6), "stroke_width": self.ink} if self.ink and not more else more
        return self.add(path(outline(points), colour, **edge), *points)

    def shadow(self, w, d):
        """On the floor, under something w by d."""
        x, y = w / 2, d / 2
        return self.face([(-x, -y), (x + 0.2, -y), (x + 0.2, y + 0.06), (-x, y + 0.06)], INK, opacity=0.24)

    def box(self, x, y, z, w, d, h, colour, top=None):
        """(x, y, z) is the middle of its underside."""
        x0, x1, y0, y1, z1 = x - w / 2, x + w / 2, y - d / 2, y + d / 2, z + h
        self.face([(x0, y1, z), (x1, y1, z), (x1, y1, z1), (x0, y1, z1)], colour)
        self.face([(x1, y1, z), (x1, y0, z), (x1, y0, z1), (x1, y1, z1)], shade(colour))
        return self.face([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], top or tint(colour))

    def cylinder(self, x, y, z, radius, h, colour, top=None, top_radius=None):
        cx, cy = project(x, y, z)
        r0, r1 = (r * ACROSS * 1.414 for r in (radius, radius if top_radius is None else top_radius))
        ty = cy - h * UP
        d = f"M{cx - r1:.1f} {ty:.1f}L{cx - r0:.1f} {cy:.1f}A{r0:.1f} {r0 / 2:.1f} 0 0 0 {cx + r0:.1f} {cy:.1f}L{cx + r1:.1f} {ty:.1f}Z"
        dark = path(outline([(cx + r1 * 0.4, ty), (cx + r0 * 0.4, cy + r0), (cx + r0 + r1, cy + r0), (cx + r0 + r1, ty)]), shade(colour))
        edge = {"stroke": shade(colour, 0.6), "stroke_width": self.ink}
        wide = max(r0, r1)
        return self.add(path(d, colour) + clipped(d, dark) + path(d, "none", **edge) + ellipse(cx, ty, r1, r1 / 2, top or tint(colour), **edge),
                        (cx - wide, ty - r1 / 2), (cx + wide, cy + r0 / 2))

    def rod(self, start, end, colour, width=5):
        a, b = project(*start), project(*end)
        d = f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}"
        return self.add(line(d, shade(colour, 0.6), width + 2 * self.ink) + line(d, colour, width), a, b)

    def _plane(self, at, across, down, drawing):
        matrix = " ".join(f"{v / 100:g}" for v in (*across, *down)) + " {:.1f} {:.1f}".format(*project(*at))
        return self.add(tag("g", drawing, transform=f"matrix({matrix})"))

    # A flat drawing in centimetres, y down, with its (0, 0) at the given point, on a surface that faces...
    def facing_left(self, x, y, z, drawing):
        return self._plane((x, y, z), (ACROSS, DOWN), (0, UP), drawing)

    def facing_right(self, x, y, z, drawing):
        return self._plane((x, y, z), (ACROSS, -DOWN), (0, UP), drawing)

    def facing_up(self, x, y, z, drawing):
        return self._plane((x, y, z), (ACROSS, DOWN), (-ACROSS, DOWN), drawing)

    def upright(self, x, y, z, drawing, w, h):
        """A drawing that faces the viewer, standing on its (0, 0), w wide and h high."""
        px, py = project(x, y, z)
        return self.add(place(drawing, px, py), (px - w / 2, py - h), (px + w / 2, py + 6))

    def put(self, other, x, y, z=0, flip=False, scale=1):
        """Another pen's drawing. Flipping swaps its x and y axes."""
        px, py = project(x, y, z)
        extent = [(px + (-a if flip else a) * scale, py + b * scale) for a, b in other.points]
        return self.add(place(other.drawing, px, py, scale, flip=flip), *extent)

    def bounds(self, margin=0):
        xs, ys = zip(*self.points)
        left, top = round(min(xs)) - margin, round(min(ys)) - margin
        return left, top, round(max(xs)) + margin - left, round(max(ys)) + margin - top

    def save(self, name, touchable=False):
        """As a picture of its own, pivoted on its origin. What can be touched gets the ink outline."""
        left, top, w, h = self.bounds(12)
        drawing = self.drawing
        if touchable:
            ring = ('<feMorphology in="SourceAlpha" operator="dilate" radius="2"/><feComponentTransfer result="ring">'
                    '<feFuncA type="discrete" tableValues="0 1"/></feComponentTransfer>'
                    f'<feFlood flood-color="{INK}"/><feComposite in2="ring" operator="in"/>'
                    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
            drawing = tag("filter", ring, id="ink", filterUnits="userSpaceOnUse", x=left, y=top, width=w, height=h)
            drawing += tag("g", self.drawing, filter="url(#ink)")
        save(name, drawing, w, h, origin=(-left, -top), pivot=(-left, -top))
