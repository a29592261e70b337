/*
 * Does the geometry that needs more than a one-line formula. Rects are worked on as pairs of
 * corners or as centre and half size, and go back through Rect::FromCorners. The Affine methods
 * treat a transform as two axis vectors plus an origin, and only points feel the origin, not
 * directions.
 */
#include "engine/core/geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <charconv>
#include <cmath>

float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

Rect Rect::Intersection(const Rect& other) const {
    // Where the two do not overlap, the far corner is held at the near one, so the size is zero
    // and never negative: spans 0 to 10 and 20 to 30 give x 20, width 0.
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Shrunk(const Insets& insets) const {
    return {X + insets.Left, Y + insets.Top, Width - insets.Left - insets.Right, Height - insets.Top - insets.Bottom};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // The short forms have one digit per channel, divided by 15 so that "f" is a full 1, just as
    // "ff" is 255 / 255. Alpha stays 1 when the text leaves it out.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Stopping short of the channel's last digit means a character that is not hexadecimal, as
        // in "#1g0000".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::Rotation(float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {{cosine, sine}, {-sine, cosine}, {0, 0}};
}

Affine Affine::operator*(const Affine& inner) const {
    const auto direction = [this](Vec2 v) { return XAxis * v.x + YAxis * v.y; };
    return {direction(inner.XAxis), direction(inner.YAxis), *this * inner.Origin};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = XAxis.x * YAxis.y - XAxis.y * YAxis.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Affine inverse{Vec2(YAxis.y, -XAxis.y) / determinant, Vec2(-YAxis.x, XAxis.x) / determinant, {0, 0}};
    // The origin is still zero here, so this product applies the inverted axes alone. Scaling by 2
    // with origin (6, 0) inverts to scaling by 0.5 with origin (-3, 0).
    inverse.Origin = -(inverse * Origin);
    return inverse;
}

Rect Affine::BoundsOf(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Absolute axes add up the farthest reach in x and y whatever the signs: a 4 by 2 rect turned
    // by 90 degrees has half size (1, 2), so it becomes 2 wide and 4 high.
    const Vec2 half = (glm::abs(XAxis) * rect.Width + glm::abs(YAxis) * rect.Height) / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}
