/*
 * Presents the outcome of a case as a newspaper that moves in, waits for a click or the Yes
 * action, and moves out again. The steps run from Show through OnAppeared and Dismiss to OnHidden,
 * with a transition before OnAppeared and another before OnHidden.
 */
#include "game/hud/tallowmere_view.h"

#include "engine/scene/component_registry.h"
#include "game/controls/input_manager.h"
#include "game/puzzle/case_model.h"

REGISTER_COMPONENT(TallowmereView);

void TallowmereView::Awake() {
    BaseView::Awake();
    newspaper = _root->Find("Newspaper");
    headline = _root->Find<Label>("Headline");
    firstPortrait = _root->Find("FirstPortrait");
    secondPortrait = _root->Find("SecondPortrait");
    murderWeapon = _root->Find("MurderWeaponImage");
    newspaper->SetFocusable(true);
}

void TallowmereView::Show(const CaseModel& caseModel) {
    headline->Bind(caseModel.headline);
    // A case needs at least one culprit, since at(0) throws on an empty list. The second portrait
    // is set only for a pair, the weapon only for a single culprit.
    firstPortrait->SetBackgroundImage(caseModel.culprits.at(0));

    const bool isPair = caseModel.culprits.size() > 1;
    newspaper->SetClass("single", !isPair);
    newspaper->SetClass("double", isPair);
    if (isPair) {
        secondPortrait->SetBackgroundImage(caseModel.culprits[1]);
    } else {
        murderWeapon->SetBackgroundImage(caseModel.murderWeapon);
    }

    OpenView();
    // Registered before the class change that starts the transition.
    transition.Once(*newspaper, [this] { OnAppeared(); });
    newspaper->RemoveClass("hidden");
}

void TallowmereView::OnAppeared() {
    // Input is accepted only once the newspaper has appeared.
    newspaper->On<ClickEvent>().Add(this, &TallowmereView::Dismiss);
    InputManager::Instance()->UI().Yes().Performed.Add(this, &TallowmereView::Dismiss);
}

void TallowmereView::Dismiss() {
    // Detached first, so another press cannot start the closing twice.
    newspaper->On<ClickEvent>().RemoveAll(this);
    InputManager::Instance()->UI().Yes().Performed.RemoveAll(this);
    transition.Once(*newspaper, [this] { OnHidden(); });
    newspaper->AddClass("hidden");
}

void TallowmereView::OnHidden() {
    CloseView();
    OnTallowmereClosed();
}
