#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/views/base_view.h"

/// The detective's plain text box.
class DialogBoxView : public BaseView {
public:
    std::function<void()> OnDialogueEnded;

    /// After `duration` a click on the box closes it.
    void ShowDialog(std::string text, float duration);
    void UnlockDialog();
    /// Reports the end once, however many ways it is closed.
    void HideDialog();

private:
    void Awake() override;
    void Lock();

    Ref<Element> dialogContainer;
    Ref<Label> dialogContent;
    Tween unlockTween;
};
