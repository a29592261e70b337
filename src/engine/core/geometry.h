/*
 * Small value types for rectangles, colours and 2D transforms, with the vectors taken from glm. A
 * Rect stores one corner and a size and works out its far corner on demand; an Affine maps points,
 * other transforms and, through BoundsOf, whole rects. The operations return new values and leave
 * their operands alone. Sizes and channels are not checked on construction, so a width may be
 * negative and a channel may leave its range.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);

// `t` is not clamped: from 10 to 20, a `t` of 1.5 gives 25. It suits a type that has +, - and * by
// a float, such as Vec2 or Color.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const Insets&) const = default;
};

struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    // The far edges lie outside, so a point on the edge shared by two rects side by side belongs
    // to one of them only. An empty rect contains nothing.
    bool Contains(Vec2 point) const { return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax(); }
    Rect Intersection(const Rect& other) const;
    /// `insets.Top` comes off the side where y is least.
    Rect Shrunk(const Insets& insets) const;

    bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than &, and bits above the lowest 24 are dropped. 0xFF8000 gives R
        // 1, G 128 / 255 (about 0.5) and B 0.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// From "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // The arithmetic treats alpha like the other channels, so `* 0.5f` also halves the opacity;
    // WithAlpha changes alpha alone.
    Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// A 2D transform. `a * b` applies b first.
struct Affine {
    // Where (1, 0) and (0, 1) point after the transform, and where (0, 0) lands. The defaults
    // leave every point in place.
    Vec2 XAxis{1, 0}, YAxis{0, 1}, Origin{0, 0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
    /// Turns the x axis towards the y axis.
    static Affine Rotation(float degrees);

    Vec2 operator*(Vec2 point) const { return XAxis * point.x + YAxis * point.y + Origin; }
    Affine operator*(const Affine& inner) const;
    /// None when the transform flattens the plane.
    std::optional<Affine> Inverse() const;
    /// The upright rectangle around the transformed one.
    Rect BoundsOf(const Rect& rect) const;

    bool operator==(const Affine&) const = default;
};
