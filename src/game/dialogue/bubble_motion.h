#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_document.h"

/// Where a point of the world appears, in panel units from the bottom left.
Vec2 BubbleAnchor(Vec3 worldPosition, const Panel& panel);

/// Gives the bubble the class "visible", and lets it grow and fade in while it rises to the anchor.
Tween RiseIn(Ref<Element> bubble, Vec2 anchor, float rise);
/// Shrinks and fades the bubble, then takes "visible" away.
Tween ShrinkAway(Ref<Element> bubble);
