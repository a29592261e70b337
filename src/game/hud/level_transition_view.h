#pragma once

#include "engine/ui/label.h"
#include "game/menus/transition_watch.h"
#include "game/views/base_view.h"

/// The title card between two levels of a case. It goes away by itself.
class LevelTransitionView : public BaseView {
public:
    /// When its fade has ended; the card closes a moment later.
    Event<> OnClose;

    void SetCurrentCase(const LocalizedString& caseName);
    void SetCurrentStage(const LocalizedString& stageName);
    void OpenView() override;
    /// Begins the fade.
    void CloseView() override;

protected:
    void Awake() override;

private:
    void OnFaded();

    Ref<Label> currentCaseLabel;
    Ref<Label> currentStageLabel;
    TransitionWatch transition;
};
