/*
 * Paints a subtree depth first, parents before children and siblings in order, so later ones cover
 * earlier ones. PaintElement sets up transform, opacity and clip around each element, PaintBox
 * layers its shadow, fill, picture and border, and PaintPicture fits the image into its area.
 */
#include "engine/ui/element_painter.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/ui/element.h"

namespace {

void PaintPicture(const ComputedStyle& style, Rect area, Color tint, DrawList& list) {
    const Sprite& sprite = style.Get<Sprite>(Style::BackgroundImage);
    SpriteLook look;
    look.Tint = tint;
    look.Slice = style.Get<Insets>(Style::BackgroundSlice);
    look.SliceScale = style.Get<float>(Style::BackgroundSliceScale);

    if (look.Slice == Insets{} && !style.Is(Style::BackgroundSize, Keyword::Stretch)) {
        const Vec2 ratios = area.Size() / sprite.Size();
        const bool covers = style.Is(Style::BackgroundSize, Keyword::Cover);
        // A 100x50 sprite in a 100x100 area has ratios 1 and 2: cover takes 2 and gives 200x100,
        // otherwise 1 gives 100x50.
        const Vec2 size = sprite.Size() * (covers ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y));
        // Percentages share out the space left over, which is negative under cover: 50% of -100
        // starts the picture at -50 and centres it.
        const Vec2 corner = area.Min() + style.Get<LengthPair>(Style::BackgroundPosition).Of(area.Size() - size);
        area = area.Intersection(Rect::FromCorners(corner, corner + size));
        // The visible part as fractions of the sprite. In that cover example it runs from 50/200
        // to 150/200, so 0.25 to 0.75 across.
        look.Source = Rect::FromCorners((area.Min() - corner) / size, (area.Max() - corner) / size);
    }
    list.DrawSprite(sprite, area, look);
}

void PaintBox(const ComputedStyle& style, Vec2 size, DrawList& list) {
    const Rect area = Rect::FromCorners({0, 0}, size);
    const bool hasPicture = static_cast<bool>(style.Get<Sprite>(Style::BackgroundImage));
    BoxLook box;
    box.Fill = style.Get<Color>(Style::BackgroundColor);
    box.BorderWidths = style.Sides(Style::BorderLeftWidth, 0);
    for (int i = 0; i < 4; ++i) {
        // Relies on the four corners, like the four border colours below, being consecutive in
        // Style. Percentages count against the shorter side.
        box.Radii[i] = style.Get<Length>(Style::TopLeftRadius + i).Of(std::min(size.x, size.y));
        box.BorderColors[i] = style.Get<Color>(Style::BorderLeftColor + i);
    }

    if (const Shadow& shadow = style.Get<Shadow>(Style::BoxShadow); shadow.Tint.A > 0) {
        const Rect behind = Rect::FromCorners(shadow.Offset, shadow.Offset + size);
        // With no fill behind it, the picture itself is drawn in the shadow's colour, so the
        // shadow follows its shape instead of the box.
        if (hasPicture && box.Fill.A == 0) {
            PaintPicture(style, behind, shadow.Tint, list);
        } else {
            list.DrawBox(behind, {shadow.Tint, box.Radii, {}});
        }
    }
    if (hasPicture) { // it lies between the fill and the border
        // Draws the fill now and clears it, so the last DrawBox adds only the border and does not
        // cover the picture.
        if (box.Fill.A > 0) list.DrawBox(area, {std::exchange(box.Fill, CLEAR), box.Radii, {}});
        PaintPicture(style, area, style.Get<Color>(Style::BackgroundTint), list);
    }
    if (box.Fill.A > 0 || box.BorderWidths != Insets{}) list.DrawBox(area, box);
}

} // namespace

void PaintElement(Element& element, DrawList& list) {
    if (!element.HasLayout()) return;
    const ComputedStyle& style = element.ResolvedStyle();
    const float opacity = std::min(style.Get<float>(Style::Opacity), 1.0f);
    // Returns before the children, so each of these hides the whole subtree, whatever a child's
    // own visibility says.
    if (opacity <= 0 || style.Is(Style::Display, Keyword::None) || style.Is(Style::Visibility, Keyword::Hidden)) return;

    list.Push(element.LocalToParent(), opacity);
    // An empty box skips only its own background; its content and children are still drawn.
    if (!element.Layout().IsEmpty()) PaintBox(style, element.Layout().Size(), list);
    const std::optional<Rect> clip = element.ClipRect();
    if (clip) list.PushClip(*clip);
    element.DrawContent(list);
    for (Element* child : element.Children()) PaintElement(*child, list);
    // Every push needs its pop, the clip before the transform.
    if (clip) list.Pop();
    list.Pop();
}
