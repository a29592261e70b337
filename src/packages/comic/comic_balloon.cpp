/*
 * Sizes a balloon to the texts stacked in it and draws its body and tail. LateUpdate calls
 * FitToText when the joined texts have changed; that places the lines, sets the size and shifts
 * the balloon into its panel. Layout measures y upwards, drawing downwards.
 */
#include "packages/comic/comic_balloon.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/canvas/canvas_text.h"
#include "engine/scene/canvas/layout_rect.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(ComicBalloon);

namespace {

constexpr float PANEL_MARGIN = 20;
constexpr float TAIL_LENGTH = 58;
constexpr float TAIL_HALF_WIDTH = 19;
/// How far inside the balloon the tail begins.
constexpr float TAIL_ROOT = 14;

/// The text's size at about the least width that takes no more lines, which evens the lines out.
Vec2 BalancedSize(CanvasText& text, float maxWidth) {
    constexpr float NARROWING = 12;
    Vec2 size = text.Layout(maxWidth).Size();
    // From 500 by 80, widths of 488, 476 and so on are tried until the text comes out taller than
    // 80.
    for (float width = size.x - NARROWING; width > NARROWING; width -= NARROWING) {
        const Vec2 narrower = text.Layout(width).Size();
        if (narrower.y > size.y) break;
        size = narrower;
    }
    return size;
}

} // namespace

void ComicBalloon::Read(const Data& data) {
    CanvasGraphic::Read(data);
    data.Read("maxWidth", maxWidth);
    data.Read("padding", padding);
    data.Read("radius", radius);
    data.Read("outline", outline);
    data.Read("ink", ink);
    data.Read("pointsTo", pointsTo);
}

void ComicBalloon::LateUpdate() {
    std::string text;
    for (const auto& line : Object().GetAllInChildren<CanvasText>()) text += line->Text();
    // fittedText starts without a value, which equals no string, so even empty text is fitted
    // once.
    if (text == fittedText) return;
    fittedText = std::move(text);
    FitToText();
}

void ComicBalloon::FitToText() {
    const auto rect = Get<LayoutRect>();
    if (!rect) return;
    const float room = rect->Parent() ? std::min(maxWidth, rect->Parent()->Width() - 2 * PANEL_MARGIN) : maxWidth;

    Vec2 content{0, 0};
    for (const SceneObject* child : Object().Children()) {
        const auto text = child->Get<CanvasText>();
        const auto line = child->Get<LayoutRect>();
        if (!text || !line) continue;
        // Hung from the top edge, each line goes below the height gathered so far. With padding
        // {34, 22}, lines of 200 by 40 and 300 by 30 land at y -22 and -62 and make a balloon of
        // 368 by 114.
        line->AnchorMin = line->AnchorMax = line->Pivot = {text->Style.Align == TextAlign::Left ? 0 : 0.5f, 1};
        line->AnchoredPosition = {line->Pivot.x == 0 ? padding.x : 0, -padding.y - content.y};
        line->SizeDelta = BalancedSize(*text, room - 2 * padding.x);
        content = {std::max(content.x, line->SizeDelta.x), content.y + line->SizeDelta.y};
    }
    rect->SizeDelta = content + 2.0f * padding;
    KeepInsidePanel();
}

void ComicBalloon::KeepInsidePanel() {
    const auto rect = Get<LayoutRect>();
    if (!rect->Parent()) return;
    // Kept once, so that every fit starts from it and shifts do not add up.
    if (!authoredPosition) authoredPosition = rect->AnchoredPosition;
    rect->AnchoredPosition = *authoredPosition;

    const Rect panel = rect->Parent()->LocalRect();
    const Vec2 corner = rect->LocalToParent().Origin + rect->LocalRect().Min();
    // In a panel from 0 to 500, a balloon 200 wide at 350 moves to 280. The lower bound is applied
    // last, so one too large for the panel keeps its margin at the minimum edges.
    const Vec2 inside =
        glm::max(glm::min(corner, panel.Max() - PANEL_MARGIN - rect->SizeDelta), panel.Min() + PANEL_MARGIN);
    rect->AnchoredPosition += inside - corner;
}

void ComicBalloon::Draw(DrawList& list, const Rect& area) {
    // All the ink first, so that no line parts the tail from the balloon.
    for (const auto& [inset, color] : {std::pair(0.0f, ink), std::pair(outline, Tint)}) {
        // A height of 60 limits a radius of 44 to 30, and an inset of 4 leaves 26.
        const float corner = std::max(std::min(radius, area.Height / 2) - inset, 0.0f);
        list.DrawBox(area.Shrunk({inset, inset, inset, inset}),
                     {.Fill = color, .Radii = {corner, corner, corner, corner}});
        DrawTail(list, area, inset, color);
    }
}

void ComicBalloon::DrawTail(DrawList& list, const Rect& area, float inset, Color color) const {
    const auto rect = Get<LayoutRect>();
    if (!pointsTo || !rect->Parent()) return;
    const Rect panel = rect->Parent()->LocalRect();
    const Vec2 pivot = rect->LocalToParent().Origin;
    // Measured from the balloon's pivot instead of the panel's corner: with panel X 0, its top at
    // 600 and the pivot at {200, 450}, a pointsTo of {260, 300} becomes {60, 150}.
    const Vec2 speaker = *pointsTo - Vec2(pivot.x - panel.X, panel.YMax() - pivot.y);

    // The tail leaves from the point of the rounded outline that is nearest to the speaker.
    const float corner = std::min({radius, area.Height / 2, area.Width / 2});
    const Vec2 core = glm::clamp(speaker, area.Min() + corner, area.Max() - corner);
    // A speaker inside the outline gets no tail, and normalize never meets a zero vector.
    if (Distance(speaker, core) <= corner) return;
    const Vec2 along = glm::normalize(speaker - core);
    const Vec2 across{-along.y, along.x};

    // It is one half of a rhombus, whose other half lies hidden in the balloon.
    const float thinning = 1 - inset * std::hypot(TAIL_LENGTH, TAIL_HALF_WIDTH) / (TAIL_LENGTH * TAIL_HALF_WIDTH);
    // An inset of 4 makes thinning about 0.78, so the length falls from 58 to about 45 and each
    // slanted side moves in by just 4.
    const float length = TAIL_LENGTH * thinning;
    const Vec2 tip = core + along * (corner - TAIL_ROOT + length);
    const Vec2 spread = across * (TAIL_HALF_WIDTH / TAIL_LENGTH);
    list.Push({-along + spread, -along - spread, tip});
    list.DrawBox({0, 0, length, length}, {.Fill = color});
    list.Pop();
}
