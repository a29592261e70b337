/*
 * Drives the settings screen from opening to closing. Read takes the selectors from the scene
 * data, and Awake and Start find the other controls and register the handlers, so they must have
 * run before OpenView. Opening is a coroutine that reveals the view, fills the rows from
 * SaveManager's settings and settles scrolling and focus. Closing stops that coroutine, saves, and
 * leaves the view stack once the fade has ended. The _isClosing flag spans the whole of closing,
 * because the back button and the cancel input can both ask for it.
 */
#include "game/menus/options_view.h"

#include "engine/core/application.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"
#include "game/views/label_wiggle_effect_manipulator.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(OptionsView);
REGISTER_METHOD(OptionsView, ToggleInactive);
REGISTER_METHOD(OptionsView, OnMusicSliderChange);
REGISTER_METHOD(OptionsView, OnEffectsSliderChange);
REGISTER_METHOD(OptionsView, OnResolutionChange);
REGISTER_METHOD(OptionsView, OnWindowModeChange);
REGISTER_METHOD(OptionsView, OnLanguageChange);
REGISTER_METHOD(OptionsView, OnSwapOptionChange);
REGISTER_METHOD(OptionsView, OnInterfaceSizeOptionChange);
REGISTER_METHOD(OptionsView, OnCutscenesOptionChange);
REGISTER_METHOD(OptionsView, OnGibberishOptionChange);

namespace {
constexpr float SETTLE_SECONDS = 0.5f;

// Climbs from the pressed element through its parents, so a press on a label inside a button
// counts as a press on the button. It gives false only after the topmost element has been checked
// too.
bool IsInteractiveTarget(Element& pressed) {
    for (Ref<Element> element = &pressed; element; element = element->Parent()) {
        if (element.As<Slider>() || element.As<Button>() || element->HasClass("step-selector")) return true;
    }
    return false;
}

// The on/off selectors list "on" first: true becomes position 0 and false position 1, the same
// numbers that the change events carry.
int SwitchIndex(bool isOn) {
    return isOn ? 0 : 1;
}
} // namespace

void OptionsView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("resolutionSelector", _resolutionSelector);
    data.Read("languageSelector", _languageSelector);
    data.Read("windowModeSelector", _windowModeSelector);
    data.Read("swapOptionSelector", _swapOptionSelector);
    data.Read("interfaceSizeOptionSelector", _interfaceSizeOptionSelector);
    data.Read("cutscenesOptionSelector", _cutscenesOptionSelector);
    data.Read("gibberishOptionSelector", _gibberishOptionSelector);
    data.Read("touchScrollIcon", _touchScrollIcon);
}

void OptionsView::Awake() {
    BaseView::Awake();
    _root->AddClass("inactive");
    _betaTag = _root->Find<Label>("BetaTag");

    _backButton = _root->Find("BackBtn");
    _backButton->On<ClickEvent>().Add(this, [this] { CloseOptions(); });
    _backButton->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });

    _titleLabel = _root->Find<Label>("TitleFrameLabel");
    _titleLabel->AddManipulator<LabelWiggleEffectManipulator>(_titleLabel);

    Localization::OnSelectedLocaleChanged.Add(this, &OptionsView::UpdateBetaTag);
    // The rows go before scrolling is set up, so the viewport and the focus loop are built over
    // the content that stays.
    if (Application::Host().IsHandheld()) RemoveDesktopRows();
    SetUpScrolling();
}

void OptionsView::RemoveDesktopRows() {
    for (const std::string_view name : {"ResolutionOptionContainer", "WindowModeOptionContainer"}) {
        // A layout without one of these rows is left as it is.
        if (const Ref<Element> row = _root->Find(name)) row->Remove();
    }
}

void OptionsView::SetUpScrolling() {
    const Ref<Element> content = _root->Find("OptionsContent");
    // Built here because its parts come from the element tree. Start calls into it, so this must
    // have happened by then.
    _scrollableViewport.emplace(ScrollableViewport::Parts{
        .Viewport = _root->Find("OptionsViewport"),
        .Content = content,
        .ScrollIndicator = _root->Find("OptionsScrollIndicator"),
        .ScrollIndicatorThumb = _root->Find("OptionsScrollIndicatorThumb"),
        .ScrollHint = _root->Find("ScrollHint"),
        .ScrollIcon = _root->Find<Image>("ScrollIcon"),
        .TouchScrollIcon = _touchScrollIcon,
        .DraggingClass = "options-viewport--dragging",
        .IsInteractiveTarget = IsInteractiveTarget,
    });
    _focusLoopNavigation.emplace(content);
}

void OptionsView::Start() {
    _musicSlider = _root->Find<Slider>("MusicVolume");
    _effectsSlider = _root->Find<Slider>("EffectsVolume");
    InputManager::Instance()->UI().Cancel().Performed.Add(this, &OptionsView::OnCancelPerformed);
    _scrollableViewport->Start();
}

void OptionsView::SetupResolution(std::vector<std::string> resolutionOptions, int resolutionIndex) {
    _resolutionSelector->SetRawData(std::move(resolutionOptions), resolutionIndex);
}

void OptionsView::SetupLanguage(std::vector<std::string> languageOptions, int languageIndex) {
    _languageSelector->SetRawData(std::move(languageOptions), languageIndex);
}

void OptionsView::UpdateBetaTag(const std::string& locale) {
    // An empty std::function throws when called, so the tag stays hidden until someone has
    // supplied the test.
    _betaTag->SetDisplayed(IsLanguageBeta && IsLanguageBeta(locale));
}

void OptionsView::OpenView() {
    BaseView::OpenView();
    // Reopening within the settling time would otherwise leave two routines running, and the older
    // one could still move the focus.
    _openRoutine.Stop();
    _openRoutine = OpenRoutine();
}

Task<> OptionsView::OpenRoutine() {
    co_await NextFrame();
    UpdateBetaTag(Localization::SelectedLocale());
    _root->RemoveClass("inactive");
    ShowStoredSettings();
    _scrollableViewport->ResetAndUpdateBounds();

    co_await Seconds(SETTLE_SECONDS);
    // The bounds are taken again after half a second, to catch a layout that has changed since the
    // view appeared.
    _scrollableViewport->UpdateScrollBounds();
    // A quick player may be on another row already.
    if (!_root->Contains(UiInput::FocusedElement())) _musicSlider->Focus();
}

// Resolution and language are not among these: their positions come in through SetupResolution and
// SetupLanguage. ButtonScale is used as a position directly, while the booleans go through
// SwitchIndex, so Fullscreen == true selects position 0.
void OptionsView::ShowStoredSettings() {
    const SettingsData& settings = SaveManager::Instance()->Settings();
    _musicSlider->SetValue(settings.MusicVolume);
    _effectsSlider->SetValue(settings.EffectsVolume);
    _swapOptionSelector->SetCurrentValue(SwitchIndex(settings.SwapOptionValues), true);
    _windowModeSelector->SetCurrentValue(SwitchIndex(settings.Fullscreen), true);
    _interfaceSizeOptionSelector->SetCurrentValue(settings.ButtonScale, true);
    _cutscenesOptionSelector->SetCurrentValue(SwitchIndex(settings.CutscenesEnabled), true);
    _gibberishOptionSelector->SetCurrentValue(SwitchIndex(settings.GibberishEnabled), true);
}

void OptionsView::OnCancelPerformed() {
    // The handler is registered from Start on, not just while the view is open, so a cancel press
    // meant for another screen has to be ignored here.
    if (IsOpen()) CloseOptions();
}

Task<> OptionsView::CloseOptions() {
    // A second request during the save or the fade ends here, so the sounds, the save and
    // CloseView happen once per closing.
    if (_isClosing) co_return;
    _isClosing = true;
    // Left running, it could take the "inactive" class off again or pull the focus back to the
    // slider during the fade.
    _openRoutine.Stop();
    PlaySound(AudioBindings::Menu::clickBackEvent());
    PlaySound(AudioBindings::UI::changeScreenEvent());

    try {
        // The fade waits for the save. A save that fails is logged, and the view closes all the
        // same.
        co_await SaveManager::Instance()->SaveSettingsAsync();
    } catch (const std::exception& failure) {
        Log::Error("The settings could not be saved: {}", failure.what());
    }

    // Closed before it began to appear, it has no transition to wait for.
    const bool hasAppeared = _root->Opacity() > 0;
    // The watch is set before the class that starts the fade, so the end of the transition cannot
    // come unnoticed.
    if (hasAppeared) _closeTransition.Once(*_root, [this] { FinishClosing(); });
    _root->AddClass("inactive");
    // No transition end would arrive in this case, and _isClosing would stay true and block every
    // later closing.
    if (!hasAppeared) FinishClosing();
}

void OptionsView::FinishClosing() {
    _isClosing = false;
    UISystem::Instance()->CloseView();
}
