/*
 * Declares a component that reads the ripple's scales and duration from data and holds its running
 * tween.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"

/// Draws a ripple wherever the player taps or clicks.
class TouchEffectView : public Component {
public:
    // Used to centre the ripple on the point; the element's own size is not set from it.
    static constexpr float RippleSize = 140;

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void PlayAt(Vec2 screenPosition);

    float scaleStart = 0.6f;
    float scaleEnd = 1.3f;
    float duration = 0.4f;
    Ref<Element> _root;
    Ref<Element> _ripple;
    Tween _rippleAnimation;
};
