#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "game/menus/transition_watch.h"
#include "game/views/base_view.h"
#include "game/views/focus_loop_navigation.h"
#include "game/views/scrollable_viewport.h"
#include "game/views/step_selector.h"

/// The settings screen. It owns no setting: each row raises an event for the system that does. It shows the
/// stored values whenever it opens, and has them written whenever it closes.
class OptionsView : public BaseView {
public:
    /// 0 to 100.
    Event<float> OnMusicVolumeChanged;
    Event<float> OnEffectsVolumeChanged;
    /// A position in the list that was set up.
    Event<int> OnResolutionChanged;
    /// 0 full screen, 1 windowed.
    Event<int> OnWindowModeChanged;
    /// A position in the list that was set up.
    Event<int> OnLanguageChanged;
    /// 0 on, 1 off.
    Event<int> OnSwapOptionChanged;
    /// 0 small, 1 medium, 2 large.
    Event<int> OnInterfaceSizeOptionChanged;
    /// 0 on, 1 off.
    Event<int> OnCutscenesOptionChanged;
    /// 0 on, 1 off.
    Event<int> OnGibberishOptionChanged;

    /// Whether a locale's code is that of a language in beta. Answered by whoever sets up the languages.
    std::function<bool(const std::string&)> IsLanguageBeta;

    void SetupResolution(std::vector<std::string> resolutionOptions, int resolutionIndex);
    void SetupLanguage(std::vector<std::string> languageOptions, int languageIndex);

    void OpenView() override;
    /// Saves the settings, fades out and leaves the view stack.
    Task<> CloseOptions();
    void UpdateBetaTag(const std::string& locale);
    void ToggleInactive() { ToggleView(); }

    // The scene binds the rows' controls to these.
    void OnMusicSliderChange(float value) { OnMusicVolumeChanged(value); }
    void OnEffectsSliderChange(float value) { OnEffectsVolumeChanged(value); }
    void OnResolutionChange(int index) { OnResolutionChanged(index); }
    void OnWindowModeChange(int index) { OnWindowModeChanged(index); }
    void OnLanguageChange(int index) { OnLanguageChanged(index); }
    void OnSwapOptionChange(int index) { OnSwapOptionChanged(index); }
    void OnInterfaceSizeOptionChange(int index) { OnInterfaceSizeOptionChanged(index); }
    void OnCutscenesOptionChange(int index) { OnCutscenesOptionChanged(index); }
    void OnGibberishOptionChange(int index) { OnGibberishOptionChanged(index); }

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void RemoveDesktopRows();
    void SetUpScrolling();
    Task<> OpenRoutine();
    void ShowStoredSettings();
    void FinishClosing();
    void OnCancelPerformed();

    Ref<StepSelector> _resolutionSelector;
    Ref<StepSelector> _languageSelector;
    Ref<StepSelector> _windowModeSelector;
    Ref<StepSelector> _swapOptionSelector;
    Ref<StepSelector> _interfaceSizeOptionSelector;
    Ref<StepSelector> _cutscenesOptionSelector;
    Ref<StepSelector> _gibberishOptionSelector;
    Sprite _touchScrollIcon;
    Ref<Element> _backButton;
    Ref<Slider> _musicSlider;
    Ref<Slider> _effectsSlider;
    Ref<Label> _titleLabel;
    Ref<Label> _betaTag;
    std::optional<ScrollableViewport> _scrollableViewport;
    std::optional<FocusLoopNavigation> _focusLoopNavigation;
    Task<> _openRoutine;
    TransitionWatch _closeTransition;
    bool _isClosing = false;
};
