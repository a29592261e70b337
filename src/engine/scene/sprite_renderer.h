#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class DrawList;

/// Shows a picture in the world, with the picture's pivot on its object. Pictures are drawn by rising order, and
/// within one order from the top of the world down, so that what stands nearer the viewer hides what stands behind.
class SpriteRenderer : public Component {
public:
    static constexpr float SVG_UNITS_PER_WORLD_UNIT = 100;
    /// A band of light crosses the picture as this goes from 0 to 1.
    static constexpr std::string_view SHINE_LOCATION = "_ShineLocation";

    Sprite Picture;
    Color Tint = WHITE;
    int Order = 0;
    /// Mirrors the picture about its pivot.
    bool FlipX = false;
    /// Added to the object's y when sorting: a cup on a table is sorted as if it stood on the floor.
    float SortOffset = 0;

    /// The named properties of this renderer's material. One that was never set is 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// In the object's own space.
    Rect LocalBounds() const;
    /// The list's present units are the object's own.
    void Draw(DrawList& list) const;

    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    std::map<std::string, float, std::less<>> floats;
};

/// Sorts the pictures on and below its object as one, by its own order and place. Among themselves they go by
/// their order, then as the tree lists them.
class SortingGroup : public Component {
public:
    int Order = 0;
    float SortOffset = 0;

    void Read(const Data& data) override;
};

Tween FadeTo(Ref<SpriteRenderer> renderer, float alpha, float duration, Ease ease = DEFAULT_EASE);
/// One of the material's named properties.
Tween FloatTo(Ref<SpriteRenderer> renderer, std::string_view name, float end, float duration, Ease ease = DEFAULT_EASE);
