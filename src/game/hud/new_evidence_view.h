#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/views/base_view.h"

/// Announces the evidence that unlocks a level's locked rows. Keys and gamepads confirm it while the UI map is on.
class NewEvidenceView : public BaseView {
public:
    /// When the card has been confirmed and has closed.
    Event<> OnClose;

    void Show(const LocalizedString& evidence);

protected:
    void Awake() override;

private:
    Task<> PlayShowSequence();
    void Wiggle();
    void OnConfirm();

    Ref<Label> evidenceText;
    Ref<Element> confirmButton;
    Ref<Element> container;
    Ref<Element> background;
    Tween showTween;
};
