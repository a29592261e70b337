#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"

namespace {

constexpr int MOST_STEPS = 32;

/// The directions from the x axis to the y axis, in that many equal steps.
const std::array<Vec2, MOST_STEPS + 1>& QuarterCircle(int steps) {
    static const auto ALL = [] {
        std::array<std::array<Vec2, MOST_STEPS + 1>, MOST_STEPS + 1> all{};
        for (int count = 0; count <= MOST_STEPS; ++count) {
            for (int step = 0; step <= count; ++step) {
                const float angle = float(step) / float(std::max(count, 1)) * std::numbers::pi_v<float> / 2;
                all[count][step] = {std::cos(angle), std::sin(angle)};
            }
        }
        return all;
    }();
    return ALL[steps];
}

Insets Widened(const Insets& insets, Vec2 by) {
    return {insets.Left + by.x, insets.Top + by.y, insets.Right + by.x, insets.Bottom + by.y};
}

std::array<float, 4> SidesOf(const Insets& insets) {
    return {insets.Left, insets.Top, insets.Right, insets.Bottom};
}

/// Shrinks all radii alike until no two overlap along a side.
CornerRadii Fitted(CornerRadii radii, Vec2 size) {
    float factor = 1;
    for (float& radius : radii) radius = std::max(radius, 0.0f);
    for (int i = 0; i < 4; ++i) {
        const float sum = radii[i] + radii[(i + 1) % 4];
        if (sum > 0) factor = std::min(factor, size[i % 2] / sum);
    }
    for (float& radius : radii) radius *= factor;
    return radii;
}

} // namespace

/// The way round a rounded box, clockwise. Every ring of it has the same number of corners, so that rings at
/// different depths make the rows of a grid; an edge is smoothed by a ring of no colour one pixel further on.
class DrawList::Outline {
public:
    /// With `sidesDiffer`, the point where two sides meet is there twice, once for each side's colour.
    Outline(const Rect& area, const CornerRadii& radii, float pixelsPerUnit, bool sidesDiffer)
        : area(area), radii(radii) {
        for (int corner = 0; corner < 4; ++corner) {
            // Enough for the chords to stay within a fifth of a pixel of the arc.
            const float wanted = std::ceil(1.24f * std::sqrt(radii[corner] * pixelsPerUnit));
            int steps = static_cast<int>(std::min(wanted, float(MOST_STEPS)));
            if (sidesDiffer) steps += steps % 2;
            const int half = steps / 2;
            for (int step = 0; step <= steps; ++step) {
                const Vec2 along = QuarterCircle(steps)[step];
                const Vec2 direction = (corner % 2 ? Vec2(-along.y, along.x) : along) * (corner < 2 ? -1.0f : 1.0f);
                if (step <= half) points[count++] = {direction, corner, corner};
                if (step > half || (step == half && sidesDiffer))
                    points[count++] = {direction, corner, (corner + 1) % 4};
            }
        }
        points[count++] = points[0];
    }

    int Columns() const { return count; }

    /// `colors` are premultiplied: left, top, right, bottom.
    void AddRing(std::vector<Corner>& grid, const Insets& depth, const std::array<Color, 4>& colors) const {
        static constexpr std::array<Vec2, 4> INWARDS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const Rect shrunk = {area.X + depth.Left, area.Y + depth.Top, area.Width - depth.Left - depth.Right,
                             area.Height - depth.Top - depth.Bottom};
        const Vec2 min = glm::min(shrunk.Min(), shrunk.Center()), max = glm::max(shrunk.Max(), shrunk.Center());

        std::array<Vec2, 4> centers, reaches;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 inwards = INWARDS[corner];
            const bool left = inwards.x > 0, top = inwards.y > 0;
            const Vec2 sunk{left ? depth.Left : depth.Right, top ? depth.Top : depth.Bottom};
            reaches[corner] = radii[corner] > 0 ? glm::clamp(radii[corner] - sunk, Vec2(0), max - min) : Vec2(0);
            centers[corner] = Vec2(left ? min.x : max.x, top ? min.y : max.y) + inwards * reaches[corner];
        }
        grid.resize(grid.size() + count);
        auto next = grid.end() - count;
        for (const Point& point : std::span(points.data(), count)) {
            next->position = centers[point.corner] + point.direction * reaches[point.corner];
            next++->tint = colors[point.side];
        }
    }
    void AddRing(std::vector<Corner>& grid, const Insets& depth, Color color) const {
        AddRing(grid, depth, {color, color, color, color});
    }

private:
    struct Point {
        Vec2 direction;
        int corner;
        int side;
    };

    Rect area;
    CornerRadii radii;
    std::array<Point, 4 * (MOST_STEPS + 2) + 1> points;
    int count = 0;
};

void DrawList::DrawBox(const Rect& area, const BoxLook& look) {
    if (!IsVisible(area)) return;
    Rect box = area;
    BoxLook fitted = look;

    // An upright box lies on whole pixels: its lines are crisp, and neighbours meet without a seam.
    if (IsUpright()) {
        const Vec2 scale{state.transform.XAxis.x, state.transform.YAxis.y}, origin = state.transform.Origin;
        const Vec2 pixel = 1.0f / glm::abs(scale);
        const auto snap = [&](Vec2 point) { return (glm::round(point * scale + origin) - origin) / scale; };
        const Vec2 min = snap(area.Min());
        box = Rect::FromCorners(min, glm::max(snap(area.Max()), min + pixel));

        const auto whole = [](float width, float unit) {
            return width > 0 ? std::max(std::round(width / unit), 1.0f) * unit : 0;
        };
        const Insets& widths = look.BorderWidths;
        fitted.BorderWidths = {whole(widths.Left, pixel.x), whole(widths.Top, pixel.y), whole(widths.Right, pixel.x),
                               whole(widths.Bottom, pixel.y)};
    }
    fitted.Radii = Fitted(look.Radii, box.Size());

    if (look.Fill.A > 0) DrawFill(box, fitted);
    if (look.BorderWidths != Insets{}) DrawBorder(box, fitted);
}

void DrawList::DrawFill(const Rect& area, const BoxLook& look) {
    const Color fill = Premultiplied(look.Fill);
    if (look.Radii == CornerRadii{} && IsUpright()) {
        if (fill.A * state.opacity >= 1) DropHiddenBy(area);
        return AddRectangle({}, area, fill);
    }

    const Vec2 scale = PixelsPerUnit(), halfPixel = 0.5f / scale;
    // Under a solid border the fill stops short, or it would show through the border's smoothed rim.
    const auto tuck = [&](float width, int side) {
        return look.BorderColors[side].A >= 1 ? std::clamp(width, 0.0f, 2 * halfPixel[side % 2]) : 0;
    };
    const Insets& widths = look.BorderWidths;
    const Insets edge{tuck(widths.Left, 0), tuck(widths.Top, 1), tuck(widths.Right, 2), tuck(widths.Bottom, 3)};

    const Outline outline(area, look.Radii, std::max(scale.x, scale.y), false);
    grid.clear();
    outline.AddRing(grid, Widened(edge, -halfPixel), CLEAR);
    outline.AddRing(grid, Widened(edge, halfPixel), fill);
    grid.insert(grid.end(), outline.Columns(), {area.Center(), {0, 0}, fill});
    AddGrid({}, grid, outline.Columns());
}

void DrawList::DrawBorder(const Rect& area, const BoxLook& look) {
    const Vec2 scale = PixelsPerUnit(), halfPixel = 0.5f / scale;
    std::array<float, 4> widths = SidesOf(look.BorderWidths);
    std::array<Color, 4> colors;
    for (int side = 0; side < 4; ++side) {
        // A line thinner than a pixel is drawn a pixel wide, and fainter.
        const float coverage = std::clamp(widths[side] * scale[side % 2], 0.0f, 1.0f);
        colors[side] = Premultiplied(look.BorderColors[side]) * coverage;
        widths[side] = std::max(widths[side], 2 * halfPixel[side % 2]);
    }
    if (std::ranges::count(colors, CLEAR) == 4) return;
    const Insets inside{widths[0], widths[1], widths[2], widths[3]};

    const Outline outline(area, look.Radii, std::max(scale.x, scale.y), std::ranges::count(colors, colors[0]) < 4);
    grid.clear();
    outline.AddRing(grid, Widened({}, -halfPixel), CLEAR);
    outline.AddRing(grid, Widened({}, halfPixel), colors);
    outline.AddRing(grid, Widened(inside, -halfPixel), colors);
    outline.AddRing(grid, Widened(inside, halfPixel), CLEAR);
    AddGrid({}, grid, outline.Columns());
}
