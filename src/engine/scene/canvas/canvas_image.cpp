/*
 * Draws a picture, a frame or a plain box in the filled part of its area. The picture is laid out
 * in the whole area and clipped to that part, so filling uncovers it without squeezing it. Frames
 * and boxes shrink to the part instead.
 */
#include "engine/scene/canvas/canvas_image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(CanvasImage);

void CanvasImage::Read(const Data& data) {
    CanvasGraphic::Read(data);
    data.Read("sprite", Picture);
    data.Read("fit", Fit);
    data.Read("mirrored", Mirrored);
    data.Read("frameWidth", FrameWidth);
    data.Read("fill", Fill);
    data.Read("fillOrigin", FillOrigin);
    data.Read("fillAmount", FillAmount);
}

void CanvasImage::Draw(DrawList& list, const Rect& area) {
    const Rect shown = FilledPart(area);
    if (shown.IsEmpty()) return;
    if (!Picture && FrameWidth > 0) {
        return list.DrawBox(shown, {.BorderWidths = {FrameWidth, FrameWidth, FrameWidth, FrameWidth},
                                    .BorderColors = {Tint, Tint, Tint, Tint}});
    }
    if (!Picture) return list.DrawBox(shown, {.Fill = Tint});

    const bool clipped = shown != area || Fit == ImageFit::Cover;
    if (clipped) list.PushClip(shown);
    DrawPicture(list, area);
    if (clipped) list.Pop();
}

Rect CanvasImage::FilledPart(const Rect& area) const {
    if (!IsFilled() || FillAmount >= 1) return area;
    // At 0.25, a width of 200 hides 150. Origin 0 takes that from the right, and leaves the 50 at
    // the left.
    const Vec2 hidden = area.Size() * (1 - FillAmount);
    Insets insets;
    if (Fill == FillMethod::Horizontal) {
        (FillOrigin == 0 ? insets.Right : insets.Left) = hidden.x;
    } else {
        (FillOrigin == 0 ? insets.Top : insets.Bottom) = hidden.y;
    }
    return area.Shrunk(insets);
}

void CanvasImage::DrawPicture(DrawList& list, const Rect& area) const {
    Vec2 size = area.Size();
    if (Fit != ImageFit::Stretch) {
        const Vec2 ratio = size / Picture.Size();
        // A picture of 100 by 50 in a square of 200 has ratios 2 and 4: Contain draws it 200 by
        // 100, Cover 400 by 200.
        size = Picture.Size() * (Fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    }
    // With the origin at the centre, mirroring turns the picture about its own middle and leaves
    // it in place.
    list.Push(Affine::Translation(area.Center()) * Affine::Scaling({Mirrored ? -1 : 1, 1}));
    list.DrawSprite(Picture, Rect::FromCorners(-size / 2.0f, size / 2.0f), {.Tint = Tint});
    list.Pop();
}
