#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/geometry.h"

/// A handle to a picture: content/art/NAME.svg, as the build baked it. Handles are cheap. The pixels are
/// decoded off the main thread when they are first wanted, and freed when they have long gone undrawn.
class Sprite {
public:
    /// No picture; drawing it draws nothing.
    Sprite() = default;
    /// By name, such as "props/piano". A missing picture is logged and yields none.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// Pictures of one height side by side, as a single picture. Its name joins theirs with "+".
    static Sprite Row(std::vector<Sprite> parts);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The SVG's own width and height, whatever the resolution of the bake. Known without decoding.
    Vec2 Size() const;
    /// The point that stands on a scene object's position, as a fraction of the size from the top left:
    /// the SVG root's data-pivot="x y" (in its own units), or else the middle.
    Vec2 Pivot() const;

    /// Starts decoding ahead of the first draw.
    void Preload() const;

    struct Picture;
    /// For the back end: the pictures asked for by Preload since the last call.
    static std::vector<std::shared_ptr<const Picture>> TakePreloads();

private:
    friend class DrawList;
    std::shared_ptr<const Picture> picture;
};

struct Sprite::Picture {
    std::string Name;
    Vec2 Size{0, 0};
    Vec2 Pivot{0.5f, 0.5f};
    /// Baked pixels to one of its units.
    float Scale = 1;
    /// Of a row, which has no pixels of its own.
    std::vector<Sprite> Parts;
};

/// A picture's name.
void FromData(const Data& data, Sprite& sprite);
