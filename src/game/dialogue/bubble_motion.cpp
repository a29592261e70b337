/*
 * Places speech bubbles over points of the world and animates their coming and going.
 */
#include "game/dialogue/bubble_motion.h"

#include "engine/scene/camera.h"
#include "engine/ui/element_tweens.h"
#include "game/views/vector3_extensions.h"

Vec2 BubbleAnchor(Vec3 worldPosition, const Panel& panel) {
    return Vec2(Vector3Extensions::ToScreenSpace(Vec3(Camera::Main()->WorldToScreen(worldPosition), 0), panel));
}

Tween RiseIn(Ref<Element> bubble, Vec2 anchor, float rise) {
    bubble->AddClass("visible");
    // The starting state is set at once, before the tween runs, so nothing left from ShrinkAway
    // shows. With an anchor at 300 and a rise of 40, the bubble climbs from 260 to 300.
    bubble->SetStyle(Style::Left, Px(anchor.x));
    bubble->SetStyle(Style::Bottom, Px(anchor.y - rise));
    bubble->SetOpacity(0);
    bubble->SetScale(Vec2(0.5f));
    bubble->SetRotation(0);
    return Sequence()
        .Append(StyleTo(bubble, Style::Bottom, anchor.y, 0.4f, Ease::OutQuart))
        .Join(FadeTo(bubble, 1, 0.3f))
        .Join(ScaleTo(bubble, 1, 0.4f, Ease::OutBack))
        .SetLink(bubble);
}

Tween ShrinkAway(Ref<Element> bubble) {
    return Sequence()
        .Append(ScaleTo(bubble, 0, 0.2f, Ease::InBack))
        .Join(FadeTo(bubble, 0, 0.2f))
        .AppendCallback([bubble] { bubble->RemoveClass("visible"); })
        .SetLink(bubble);
}
