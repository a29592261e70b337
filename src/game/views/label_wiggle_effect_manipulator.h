/*
 * Declares a hover effect whose handlers and tween both work on the element given to the
 * constructor.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/element.h"

/// Wiggles a title under the pointer: `title->AddManipulator<LabelWiggleEffectManipulator>(title)`.
class LabelWiggleEffectManipulator : public Manipulator {
public:
    explicit LabelWiggleEffectManipulator(Ref<Element> targetElement) : targetElement(targetElement) {}

protected:
    void Attach(Element& target) override;
    void Detach(Element& target) override;

private:
    void StartWiggle();
    void Settle();

    Ref<Element> targetElement;
    // Holds either the endless wiggle or the short return to rest.
    Tween _titleWiggleTween;
};
