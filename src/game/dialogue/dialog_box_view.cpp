/*
 * Shows a text in a box that ignores clicks on itself until a delay has passed. ShowDialog locks
 * the box and schedules the unlock; HideDialog locks it again, hides it and reports the end.
 */
#include "game/dialogue/dialog_box_view.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(DialogBoxView);

void DialogBoxView::Awake() {
    BaseView::Awake();
    dialogContainer = _root->Find("Container");
    dialogContent = dialogContainer->Find<Label>("DialogContent");
}

void DialogBoxView::ShowDialog(std::string text, float duration) {
    // Drops the pending unlock of an earlier call, which would otherwise cut the new duration
    // short.
    Lock();
    OpenView();
    dialogContainer->SetDisplayed(true);
    dialogContent->SetText(std::move(text));
    unlockTween = Tween::DelayedCall(this, duration, [this] { UnlockDialog(); }).SetRealTime(false);
}

void DialogBoxView::UnlockDialog() {
    dialogContainer->On<ClickEvent>().Add(this, &DialogBoxView::HideDialog);
}

void DialogBoxView::Lock() {
    unlockTween.Kill();
    dialogContainer->On<ClickEvent>().Remove(this, &DialogBoxView::HideDialog);
}

void DialogBoxView::HideDialog() {
    if (!dialogContainer->IsShown()) return;
    Lock();
    dialogContainer->SetDisplayed(false);
    // A copy, because the handler may show the box again.
    if (const auto onEnded = OnDialogueEnded) onEnded();
}
