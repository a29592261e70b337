/*
 * Places a picture in the world and lets tweens change its look. Pictures have their own units
 * with y pointing down, while the world's units are 100 times as large and its y points up.
 * LocalBounds and Draw each make that conversion, so a change to one needs the same in the other.
 */
#include "engine/scene/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SortingGroup);

float SpriteRenderer::GetFloat(std::string_view name) const {
    const auto property = floats.find(name);
    return property == floats.end() ? 0 : property->second;
}

void SpriteRenderer::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

Rect SpriteRenderer::LocalBounds() const {
    if (!Picture) return {};
    const Vec2 size = Picture.Size() / SVG_UNITS_PER_WORLD_UNIT;
    const Vec2 pivot = Picture.Pivot();
    // The pivot is a fraction from the picture's top left. A picture 200 wide with pivot.x 0.25 is
    // 2 units wide and starts at -0.5, or at -1.5 when flipped.
    return {-(FlipX ? 1 - pivot.x : pivot.x) * size.x, -(1 - pivot.y) * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!Picture) return;
    SpriteLook look;
    look.Tint = Tint;
    if (const float shine = GetFloat(SHINE_LOCATION); shine > 0 && shine < 1) look.Shine = shine;

    const Vec2 size = Picture.Size();
    const Vec2 topLeft = -Picture.Pivot() * size;
    // The pivot lies at the origin here, so a scale of -1 mirrors the picture about it.
    list.Push(Affine::Scaling(Vec2(FlipX ? -1 : 1, -1) / SVG_UNITS_PER_WORLD_UNIT));
    list.DrawSprite(Picture, Rect::FromCorners(topLeft, topLeft + size), look);
    list.Pop();
}

void SpriteRenderer::Read(const Data& data) {
    data.Read("sprite", Picture);
    data.Read("tint", Tint);
    data.Read("order", Order);
    data.Read("flipX", FlipX);
    data.Read("sortOffset", SortOffset);
}

void SpriteRenderer::Awake() {
    if (Picture) Picture.Preload();
}

void SortingGroup::Read(const Data& data) {
    data.Read("order", Order);
    data.Read("sortOffset", SortOffset);
}

Tween FadeTo(Ref<SpriteRenderer> renderer, float alpha, float duration, Ease ease) {
    if (!renderer) return {};
    return Tween::To<float>(
        renderer, [=] { return renderer->Tint.A; }, [=](float value) { renderer->Tint.A = value; }, alpha, duration,
        ease);
}

Tween FloatTo(Ref<SpriteRenderer> renderer, std::string_view name, float end, float duration, Ease ease) {
    if (!renderer) return {};
    // The lambdas run after this returns and need their own copy, as the text behind the view may
    // be gone by then.
    const std::string property(name);
    return Tween::To<float>(
        renderer, [=] { return renderer->GetFloat(property); },
        [=](float value) { renderer->SetFloat(property, value); }, end, duration, ease);
}
