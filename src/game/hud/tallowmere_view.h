#pragma once

#include "engine/ui/label.h"
#include "game/menus/transition_watch.h"
#include "game/views/base_view.h"

class CaseModel;

/// The front page of the Tallowmere Gazette, on the morning after a case is solved.
class TallowmereView : public BaseView {
public:
    /// When the page has been dismissed and has gone.
    static inline Event<> OnTallowmereClosed;

    void ShowView(const CaseModel& caseModel) { Show(caseModel); }
    /// The case must have a culprit.
    void Show(const CaseModel& caseModel);

protected:
    void Awake() override;

private:
    void OnAppeared();
    void Dismiss();
    void OnHidden();

    Ref<Element> newspaper;
    Ref<Label> headline;
    Ref<Element> firstPortrait;
    Ref<Element> secondPortrait;
    Ref<Element> murderWeapon;
    TransitionWatch transition;
};
