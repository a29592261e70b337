/*
 * Finds a screen point where a press would reach a target, or says in words why there is none.
 * Elements are tried before scene objects, and the first match that can be reached wins. For each
 * match, sample points are tried from its middle outwards against whatever lies on top at that
 * point, so a partly covered target can still be hit.
 */
#include "playtest/aim.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_input.h"

namespace Playtest {
namespace {

// Compared with the total opacity of an element; anything fainter counts as hidden.
constexpr float FAINTEST_CLICKABLE = 0.3f;

/// A grid over the area, from its middle outwards.
std::vector<Vec2> PointsIn(const Rect& area, int perSide) {
    // Takes the middle of each tile, so no point lies on the edge: with 3 to a side they are at
    // 1/6, 1/2 and 5/6 of the width and height.
    std::vector<Vec2> points;
    for (int y = 0; y < perSide; ++y) {
        for (int x = 0; x < perSide; ++x)
            points.push_back(area.Min() + area.Size() * (Vec2(x, y) + 0.5f) / float(perSide));
    }
    std::ranges::stable_sort(points, {}, [&area](Vec2 point) { return Distance(point, area.Center()); });
    return points;
}

bool IsOnScreen(Vec2 point) {
    return Rect::FromCorners({0, 0}, Screen::Size()).Contains(point);
}

// Goes up through the parents and returns the nearest scroll view whose top or bottom edge the
// element's middle lies beyond. Only the vertical position counts.
Ref<Element> ScrollViewHiding(Element& element) {
    for (Element* above = element.Parent(); above; above = above->Parent()) {
        if (!dynamic_cast<ScrollView*>(above)) continue;
        const float y = element.WorldBound().Center().y;
        if (y < above->WorldBound().Y || y > above->WorldBound().YMax()) return above;
    }
    return nullptr;
}

// The order of the checks decides which problem is reported. Being scrolled away comes before
// being off the screen, because its answer also names the view to scroll.
Aim AimAtElement(Element& element) {
    const auto problem = [&element](std::string text) { return Aim{std::nullopt, std::move(text), &element}; };
    if (!element.GetPanel() || !element.IsShown() || !element.HasLayout() ||
        TotalOpacity(element) < FAINTEST_CLICKABLE) {
        return problem("is hidden");
    }
    if (!element.IsEnabledInHierarchy()) return problem("is disabled");
    if (const Ref<Element> view = ScrollViewHiding(element)) return {std::nullopt, "is scrolled away", &element, view};

    const Rect bounds = ScreenBounds(element);
    if (!IsOnScreen(bounds.Center())) return problem("is off the screen");
    for (const Vec2 point : PointsIn(bounds, 3)) {
        const Ref<Element> hit = UiInput::ElementAt(point);
        // A caption lets the press through to its button.
        const bool reaches = hit && (element.Contains(hit) || (!element.IsPickable() && hit->Contains(&element)));
        if (reaches && IsOnScreen(point)) return {point, "", &element};
    }
    // No sample point worked; the middle is looked up once more just to name what lies there.
    const Ref<Element> cover = UiInput::ElementAt(bounds.Center());
    return problem(cover ? "is covered by " + Describe(cover) : "is not reached by the pointer");
}

bool IsUnderOverlay(Vec2 point) {
    return std::ranges::any_of(Scene::FindAll<Overlay>(), [point](const Ref<Overlay>& overlay) {
        return overlay->IsActiveAndEnabled() && overlay->BlocksPointer(point);
    });
}

// Needs a point that is inside the collider and on the screen, with no other collider in front in
// its layer and no overlay above it.
Aim AimAtObject(const SceneObject& object) {
    const Ref<Collider> collider = object.GetInChildren<Collider>();
    if (!collider || !collider->IsActiveAndEnabled()) return {.Problem = "has no collider that is switched on"};
    if (!Camera::Main()) return {.Problem = "is seen by no camera"};

    std::string problem;
    for (const Vec2 worldPoint : PointsIn(collider->Bounds(), 9)) {
        if (!collider->Contains(worldPoint)) continue;
        const Vec2 point = Camera::Main()->WorldToScreen({worldPoint, 0});
        const Ref<Collider> front = Collider::At(worldPoint, collider->Object().Layer);
        if (IsOnScreen(point) && front == collider && !IsUnderOverlay(point)) return {point};

        // Keeps the problem of the first point tried, the one nearest to the middle, while the
        // other points still get their chance.
        if (!problem.empty()) continue;
        problem = !IsOnScreen(point)  ? "is off the screen"
                  : front != collider ? "is behind " + front->Object().Name
                                      : "is covered by " + Describe(UiInput::ElementAt(point));
    }
    return {.Problem = problem};
}

} // namespace

Aim AimAt(const Target& target) {
    std::vector<Aim> misses;
    for (const auto& element : target.Elements()) {
        if (misses.emplace_back(AimAtElement(*element)).Point) return misses.back();
    }
    for (const auto& object : target.Objects()) {
        if (misses.emplace_back(AimAtObject(*object)).Point) return misses.back();
    }

    // When every match fails, the first one's problem is reported, with the target's name put
    // before it.
    Aim miss = misses.empty() ? Aim{.Problem = "does not exist"} : misses.front();
    miss.Problem = fmt::format("{} {}", target.Name(), miss.Problem);
    return miss;
}

} // namespace Playtest
