/*
 * Flattens the scene tree into a list of enabled sprites, sorts it back to front and draws it over
 * the main camera's background. Collect walks the tree from the root and gives each sprite a
 * Depth, and DrawWorld draws the sorted result, each sprite under its own transform. Nothing is
 * kept between calls, so every call walks and sorts anew.
 */
#include "engine/scene/world_drawing.h"

#include <algorithm>
#include <optional>

#include "engine/core/application.h"
#include "engine/render/draw_list.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"

namespace {

/// The lesser is drawn first.
struct Depth {
    int order = 0;
    float nearness = 0;
    /// Keeps a group's members together when something else stands level with it.
    std::size_t firstInTree = 0;
    int orderInGroup = 0;

    auto operator<=>(const Depth&) const = default;
};

struct SortedSprite {
    Depth depth;
    const SpriteRenderer* renderer;
};

void Collect(const SceneObject& object, std::optional<Depth> group, std::vector<SortedSprite>& sprites) {
    if (!object.IsActive()) return;
    const auto depthOf = [&](const auto& sorted) {
        // What stands higher is farther back: y 3 gives -3 and is drawn before y 1, which gives
        // -1.
        return Depth{sorted.Order, -(object.Position().y + sorted.SortOffset), sprites.size()};
    };

    // Only the outermost group counts. Sprites of a group nested in it sort by their own Order
    // within the outer one.
    if (const auto* own = group ? nullptr : object.FindComponent<SortingGroup>()) group = depthOf(*own);
    if (const auto* renderer = object.FindComponent<SpriteRenderer>(); renderer && renderer->IsEnabled()) {
        Depth depth = group ? *group : depthOf(*renderer);
        depth.orderInGroup = renderer->Order;
        sprites.push_back({depth, renderer});
    }
    for (const SceneObject* child : object.Children()) Collect(*child, group, sprites);
}

} // namespace

std::vector<const SpriteRenderer*> SpritesInDrawingOrder() {
    std::vector<SortedSprite> sprites;
    Collect(Scene::Root(), std::nullopt, sprites);
    // Stable, so that group members of equal Order keep tree order, a parent before its children.
    std::ranges::stable_sort(sprites, {}, &SortedSprite::depth);

    std::vector<const SpriteRenderer*> renderers;
    for (const SortedSprite& sprite : sprites) renderers.push_back(sprite.renderer);
    return renderers;
}

void DrawWorld(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    BoxLook background;
    background.Fill = camera->Background;
    list.DrawBox(Rect::FromCorners({0, 0}, Screen::Size()), background);

    // Turns y over: at a screen height of 1080, y 0 becomes 1080 and y 1080 becomes 0.
    const Affine screenToList = Affine::Translation({0, Screen::Height()}) * Affine::Scaling({1, -1});
    const Affine worldToList = screenToList * camera->WorldToScreenTransform();
    for (const SpriteRenderer* renderer : SpritesInDrawingOrder()) {
        list.Push(worldToList * renderer->Object().LocalToWorld());
        renderer->Draw(list);
        list.Pop();
    }
}
