#pragma once

#include <cstdint>

#include "engine/ui/controls/button.h"
#include "game/views/base_view.h"

class PauseView;

enum class ConfirmExitStyle { BackToLevelSelect = 0, BackToMainMenu = 1, QuitApp = 2 };

/// Asks before quitting the game or abandoning a level. Its owner configures it and opens it directly:
/// it is never on the view stack.
class ConfirmExitView : public BaseView {
public:
    LocalizedString _leaveCaseString{"MainStrings", "confirm_exit.leave_case"};
    LocalizedString _quitGameString{"MainStrings", "confirm_exit.quit_game"};

    /// Throws std::out_of_range for an unknown style.
    void Configure(ConfirmExitStyle style);
    /// The cancel button takes the focus, which goes back on closing.
    void OpenView() override;
    void CloseView() override;
    /// During the frame in which it closed, so that the screen beneath can ignore the same press.
    bool JustClosed() const;

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<Button> WireButton(std::string_view name, std::string textKey, void (ConfirmExitView::*action)());
    void OnBack();
    void Cancel();
    void Confirm();
    Task<> SaveAndQuit();

    Ref<PauseView> pauseView;
    Ref<Button> _confirmButton;
    Ref<Button> _cancelButton;
    Ref<Label> _messageLabel;
    Ref<Element> _focusedBefore;
    ConfirmExitStyle _style = ConfirmExitStyle::BackToLevelSelect;
    std::int64_t _closedFrame = -1;
};
