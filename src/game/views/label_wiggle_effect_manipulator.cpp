/*
 * Swings an element to and fro while the pointer is over it, then eases it back upright. Wiggling
 * and settling share one tween handle, and each kills the running tween first, so the two do not
 * fight over the rotation.
 */
#include "game/views/label_wiggle_effect_manipulator.h"

#include "engine/ui/element_tweens.h"

namespace {
constexpr float SWING_SECONDS = 0.15f;
} // namespace

void LabelWiggleEffectManipulator::Attach(Element&) {
    targetElement->On<PointerEnterEvent>().Add(this, &LabelWiggleEffectManipulator::StartWiggle);
    targetElement->On<PointerLeaveEvent>().Add(this, &LabelWiggleEffectManipulator::Settle);
}

void LabelWiggleEffectManipulator::Detach(Element&) {
    _titleWiggleTween.Kill();
}

void LabelWiggleEffectManipulator::StartWiggle() {
    _titleWiggleTween.Kill();
    // One round takes 0.6 seconds, four swings of 0.15. It ends at 0 degrees, where the next
    // begins, so the loop has no jump.
    _titleWiggleTween = Sequence()
                            .Append(RotateTo(targetElement, -3, SWING_SECONDS, Ease::OutQuad))
                            .Append(RotateTo(targetElement, 3, SWING_SECONDS, Ease::InOutQuad))
                            .Append(RotateTo(targetElement, -2, SWING_SECONDS, Ease::InOutQuad))
                            .Append(RotateTo(targetElement, 0, SWING_SECONDS, Ease::InQuad))
                            .SetLoops(FOREVER)
                            .SetLink(this);
}

void LabelWiggleEffectManipulator::Settle() {
    _titleWiggleTween.Kill();
    // Starts from whatever angle the wiggle had reached.
    _titleWiggleTween = RotateTo(targetElement, 0, SWING_SECONDS, Ease::OutQuad);
}
