/*
 * Plays a growing and fading ripple at the pointer when the click action is pressed, with one
 * element and one tween that are used again for the next press.
 */
#include "game/views/touch_effect_view.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/element_tweens.h"
#include "engine/ui/ui_document.h"
#include "game/controls/input_manager.h"

REGISTER_COMPONENT(TouchEffectView);

void TouchEffectView::Read(const Data& data) {
    data.Read("scaleStart", scaleStart);
    data.Read("scaleEnd", scaleEnd);
    data.Read("duration", duration);
}

void TouchEffectView::Start() {
    _root = Get<UiDocument>()->Root();
    _ripple = _root->Find("Ripple");
    _ripple->SetOpacity(0);
    InputManager::Instance()->General().Click().Performed.Add(this, [this](const CallbackContext& context) {
        if (context.IsPressed()) PlayAt(InputManager::Instance()->CurrentPosition());
    });
}

void TouchEffectView::PlayAt(Vec2 screenPosition) {
    const Ref<Panel> panel = _root->GetPanel();
    if (!panel) return;
    // Half the size is taken off to put the middle of the ripple on the point: for (300, 200) the
    // corner is (230, 130).
    const Vec2 corner = panel->ScreenToPanel(screenPosition) - RippleSize / 2;
    _ripple->SetStyle(Style::Left, Px(corner.x));
    _ripple->SetStyle(Style::Top, Px(corner.y));

    // Has to come before the opacity is set to 1, since killing a tween that still runs calls its
    // OnKill, which sets the opacity to 0.
    _rippleAnimation.Kill();
    _ripple->SetScale(Vec2(scaleStart));
    _ripple->SetOpacity(1);
    _rippleAnimation = Sequence()
                           .Append(ScaleTo(_ripple, scaleEnd, duration, Ease::OutQuad))
                           .Join(FadeTo(_ripple, 0, duration, Ease::OutQuad))
                           .SetLink(this);
    // Entering or leaving a level kills all tweens, which would leave the ripple standing on the screen.
    _rippleAnimation.OnKill([this] { _ripple->SetOpacity(0); });
}
