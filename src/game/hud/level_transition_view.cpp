/*
 * Opening shows the card and sets a 2.5 s timer that calls CloseView. That only starts the fade,
 * whose end raises OnClose and, 0.3 s later, closes the view itself.
 */
#include "game/hud/level_transition_view.h"

#include "engine/scene/component_registry.h"
#include "engine/tween/tween.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(LevelTransitionView);

void LevelTransitionView::Awake() {
    BaseView::Awake();
    _root->AddClass("inactive");
    currentCaseLabel = _root->Find<Label>("CurrentCase");
    currentStageLabel = _root->Find<Label>("CurrentStage");
}

void LevelTransitionView::SetCurrentCase(const LocalizedString& caseName) {
    currentCaseLabel->Bind(caseName);
}

void LevelTransitionView::SetCurrentStage(const LocalizedString& stageName) {
    currentStageLabel->Bind(stageName);
}

void LevelTransitionView::OpenView() {
    BaseView::OpenView();
    PlaySound(AudioBindings::UI::screenTransitionEvent());
    _root->RemoveClass("inactive");
    Tween::DelayedCall(this, 2.5f, [this] { CloseView(); }).SetRealTime(false);
}

void LevelTransitionView::CloseView() {
    // With no fade to come, the wait would be ended by the next opening.
    if (_root->HasClass("inactive")) return;
    transition.Once(*_root, [this] { OnFaded(); });
    _root->AddClass("inactive");
}

void LevelTransitionView::OnFaded() {
    OnClose();
    // The base version is named because the override returns at once while the root is "inactive",
    // and the view would stay open.
    Tween::DelayedCall(this, 0.3f, [this] { BaseView::CloseView(); });
}
