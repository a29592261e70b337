/*
 * Draws one sprite scaled evenly to fit its content box. A new picture marks the layout dirty,
 * because MeasureContent takes the natural size from it.
 */
#include "engine/ui/controls/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(Image);

void Image::SetPicture(const Sprite& sprite) {
    if (picture == sprite) return;
    picture = sprite;
    MarkLayoutDirty();
}

bool Image::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "picture") return Element::SetAttribute(name, value);
    if (!Sprite::Exists(value)) return false;
    SetPicture(Sprite::Load(value));
    return true;
}

std::optional<Vec2> Image::MeasureContent(float availableWidth) {
    if (!picture) return Vec2(0);
    // A 200x100 picture with 50 available scales by 0.25 to 50x25; the cap of 1 keeps it from
    // growing.
    return picture.Size() * std::clamp(availableWidth / picture.Size().x, 0.0f, 1.0f);
}

void Image::DrawContent(DrawList& list) {
    if (!picture) return;
    const Rect box = ContentRect();
    // The smaller ratio wins: 200x100 in a 100x100 box gets 0.5, so it is drawn 100x50, centred.
    const Vec2 fit = box.Size() / picture.Size();
    const Vec2 half = picture.Size() * std::min(fit.x, fit.y) / 2.0f;

    SpriteLook look;
    look.Tint = ResolvedColor(Style::BackgroundTint);
    list.DrawSprite(picture, Rect::FromCorners(box.Center() - half, box.Center() + half), look);
}
