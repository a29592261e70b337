#pragma once

#include "engine/ui/controls/button.h"
#include "game/menus/confirm_exit_view.h"
#include "game/views/base_view.h"

/// The menu over a running level. Every way out of the level goes through the exit confirmation.
class PauseView : public BaseView {
public:
    /// After the menu has closed itself.
    Event<> OnResume;
    /// These two are raised by the exit confirmation.
    Event<> OnMainMenu;
    Event<> OnLevelSelect;
    Event<> OnOptions;

    void ShowLevelSelectButton();
    void HideLevelSelectButton();
    void OpenView() override;
    void CloseView() override;

    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    /// Its action follows the click sound.
    Ref<Button> WireButton(std::string_view name, std::function<void()> action);
    Task<> OpenRoutine();
    void ListenToInput();
    void IgnoreInput();
    void OnResumeInputPerformed();
    void OnInputChanged(bool isGamepad);
    bool IsConfirmingExit() const;
    void Resume();
    void AskToLeave(ConfirmExitStyle style);

    Ref<ConfirmExitView> _confirmExitView;
    Ref<Button> _resumeButton;
    Ref<Button> _mainMenuButton;
    Ref<Button> _levelSelectButton;
    Ref<Button> _optionsButton;
    Ref<Button> _quitButton;
    Task<> _openRoutine;
};
