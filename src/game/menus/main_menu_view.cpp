/*
 * Runs the main menu from its entrance to the choice of an entry. Awake gathers the layers and
 * buttons, Start runs the first opening after a short wait, and later openings come through
 * OpenView; both paths lead to OpenRoutine. The "inactive" class on the container is the shared
 * state: removing it shows the menu, adding it starts the fade-out, and while it is set the
 * entries ignore activation. HideView undoes what an opening set up and runs its callback once the
 * fade has ended.
 */
#include "game/menus/main_menu_view.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element_tweens.h"
#include "game/controls/input_manager.h"
#include "game/menus/bug_report_system.h"
#include "game/menus/confirm_exit_view.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(MainMenuView);

namespace {
constexpr int LAYER_COUNT = 12;
constexpr float HOVER_SCALE = 1.02f;
constexpr float ENTRY_DROP = 50;
constexpr float CODE_NAME_CHANCE = 0.1f;
} // namespace

void MainMenuView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("confirmExitView", _confirmExitView);
    data.Read("onPlay", OnPlay);
    data.Read("onSecretFiles", OnSecretFiles);
}

void MainMenuView::Awake() {
    BaseView::Awake();
    mainMenuContainer = _root->Find("Background");
    _gameVersion = _root->Find<Label>("GameVersion");
    // front() needs at least one child. Without the container or a child, `logoElement` stays
    // none.
    if (const Ref<Element> title = _root->Find("TitleContainer"); title && !title->Children().empty()) {
        logoElement = title->Children().front();
    }
    // Layers are numbered from 1. A missing number is skipped and leaves no gap in the vector, so
    // the entrance stagger stays even.
    for (int number = 1; number <= LAYER_COUNT; ++number) {
        if (const Ref<Element> layer = _root->Find(fmt::format("Layer{}", number))) backgroundLayers.push_back(layer);
    }

    const auto opens = [this](ViewSlot slot) {
        // `slot` is copied into both closures because they run long after this call has returned.
        return [this, slot] { HideAndOpen([slot] { UISystem::Instance()->OpenView(slot); }); };
    };
    // Play and the two view entries close the menu before going on. The secret files entry only
    // hides it, and quitting leaves it in place beneath the dialog.
    _playButton = AddEntry("SelectPuzzleBtn", "main_menu.play", [this] { HideAndOpen([this] { OnPlay(); }); });
    AddEntry("SecretFilesBtn", "main_menu.secret_files", [this] { HideView([this] { OnSecretFiles(); }); });
    AddEntry("OptionsBtn", "main_menu.options", opens(ViewSlot::Options));
    AddEntry("CreditsBtn", "main_menu.credits", opens(ViewSlot::Credits));
    AddEntry("QuitBtn", "main_menu.quit", [this] { AskToQuit(); });

    if (!IsOpen()) mainMenuContainer->AddClass("inactive");
    // Or the finished picture would be seen for a moment before its entrance.
    PrepareEntrance();

    // Stopped first so that music still playing is not doubled by a second instance.
    StopSound(AudioBindings::Music::mainEvent());
    PlaySound(AudioBindings::Music::mainEvent());
    SetAudioState(AudioBindings::States::mainState());
    SetAudioParameter(AudioBindings::Parameters::mainParameter(), 1);
}

void MainMenuView::Start() {
    FirstOpening();
}

void MainMenuView::OnDestroy() {
    // The flag is static and would otherwise outlast this view and affect the next menu.
    FromSecretFiles = false;
    // The report button outlives the scene, and would stand over the next one.
    if (const Ref<BugReportSystem> reports = BugReportSystem::Instance()) reports->Hide();
}

std::string MainMenuView::GetGameVersion() {
    // Drawn anew on each call, so about one call in ten adds the suffix and two calls can differ.
    // The menu asks once, in FirstOpening, and keeps that text when it is reopened.
    const bool withCodeName = Random::Range(0.0f, 1.0f) < CODE_NAME_CHANCE;
    return fmt::format("V {}{}", Application::Version(), withCodeName ? " - VOLTERMANE" : "");
}

// An entry is wired only if both its element and the button inside it exist; a missing label is
// tolerated. The order of calls is the order in `menuButtons`, and so the order in which the
// entries arrive.
Ref<Element> MainMenuView::AddEntry(std::string_view name, std::string textKey, std::function<void()> action) {
    const Ref<Element> entry = _root->Find(name);
    Element* button = entry ? entry->Find("BtnMenu").Get() : nullptr;
    if (!button) return nullptr;

    if (const Ref<Label> label = button->Find<Label>("BtnLabel")) label->Bind({"MainStrings", std::move(textKey)});
    button->On<PointerEnterEvent>().Add(this, [this, button] {
        PlaySound(AudioBindings::Menu::hoverEvent());
        ScaleEntry(button, HOVER_SCALE);
    });
    button->On<PointerLeaveEvent>().Add(this, [this, button] { ScaleEntry(button, 1); });
    OnActivate(*button, this, [this, action = std::move(action)] {
        if (IsInactive()) return; // another entry has been chosen already
        PlaySound(AudioBindings::Menu::clickEvent());
        action();
    });
    menuButtons.push_back(button);
    return button;
}

void MainMenuView::ScaleEntry(Element* button, float scale) {
    // The first hover creates the map entry. Later the running tween is killed first, so that
    // entering and leaving quickly does not leave two tweens pulling at one scale.
    Tween& hover = buttonHoverTweens[button];
    hover.Kill();
    hover = ScaleTo(button, scale, 0.2f);
}

bool MainMenuView::IsInactive() const {
    return mainMenuContainer->HasClass("inactive");
}

void MainMenuView::OpenView() {
    BaseView::OpenView();
    OpenRoutine();
}

Task<> MainMenuView::FirstOpening() {
    co_await Seconds(0.3f);
    if (_gameVersion) _gameVersion->SetText(GetGameVersion());
    co_await OpenRoutine();
}

Task<> MainMenuView::OpenRoutine() {
    if (const Ref<InputManager> input = InputManager::Instance()) {
        // Paired with the removal in HideView, so Cancel reaches this menu only between opening
        // and hiding.
        input->UI().Cancel().Performed.Add(this, &MainMenuView::OnBack);
        input->RequestInput(CurrentActionMap::UI);
    }
    PrepareEntrance();
    const bool revealsSecret =
        std::exchange(FromSecretFiles, false) && !SaveManager::Instance()->UserState().CompletedLevels.empty();
    mainMenuContainer->SetClass("reveal-secret", revealsSecret);

    // The waits give the hidden starting state, and then the class change, a frame to take effect
    // before the next step.
    co_await NextFrame();
    mainMenuContainer->RemoveClass("inactive");
    co_await NextFrame();
    const Tween entrance = PlayEntrance();
    co_await entrance.Finished();
}

// Sets fixed values, so running it again does no harm. Entries cannot be picked until
// OnEntryArrived, which keeps them from being clicked while they move.
void MainMenuView::PrepareEntrance() {
    for (Element* layer : backgroundLayers) layer->SetOpacity(0);
    if (logoElement) {
        logoElement->SetOpacity(0);
        logoElement->SetScale(Vec2(0.5f));
    }
    for (Element* button : menuButtons) {
        button->SetOpacity(0);
        button->SetTranslate({0, ENTRY_DROP});
        button->SetScale(Vec2(1));
        button->SetPickable(false);
    }
    if (_gameVersion) _gameVersion->SetOpacity(0);
}

Tween MainMenuView::PlayEntrance() {
    PrepareEntrance();
    _entranceSequence.Kill();

    const Sequence entrance;
    for (std::size_t k = 0; k < backgroundLayers.size(); ++k) {
        // Each deeper index starts later and fades longer. Layer 0 runs from 0 to 0.8 s; with all
        // twelve, the last starts at 0.55 s, takes 1.9 s and ends at 2.45 s.
        entrance.Insert(0.05f * float(k), FadeTo(backgroundLayers[k], 1, 0.8f + 0.1f * float(k)));
    }
    // The logo grows from 0.5 past its size to 1.1 by 0.8 s, then settles at 1 by 1.1 s.
    entrance.Insert(0.3f, ScaleTo(logoElement, 1.1f, 0.5f, Ease::OutBack))
        .Insert(0.3f, FadeTo(logoElement, 1, 0.4f))
        .Insert(0.8f, ScaleTo(logoElement, 1.0f, 0.3f));
    for (std::size_t k = 0; k < menuButtons.size(); ++k) {
        const Ref<Element> button = menuButtons[k];
        // With all five entries present, they arrive 0.05 s apart, from 0.5 s to 0.7 s.
        const float start = 0.3f + 0.05f * float(k);
        entrance.Insert(start, FadeTo(button, 1, 0.2f))
            .Insert(start, TranslateTo(button, {0, 0}, 0.2f))
            .InsertCallback(start + 0.2f, [this, button] { OnEntryArrived(*button); });
    }
    entrance.InsertCallback(0.5f, [this] {
        // Both conditions are checked when the callback runs, half a second in, not when the
        // sequence is built.
        if (const Ref<BugReportSystem> reports = BugReportSystem::Instance(); reports && !IsInactive()) reports->Show();
    });
    entrance.Insert(0.5f, FadeTo(_gameVersion, 0.7f, 0.5f));

    // The callbacks capture `this`, so the sequence is linked to the view and does not outlive it.
    _entranceSequence = entrance.SetLink(this);
    return _entranceSequence;
}

// Runs once for each entry, so the focus is put on Play again until the last one has arrived. An
// open quit dialog keeps the focus.
void MainMenuView::OnEntryArrived(Element& button) {
    button.SetPickable(true);
    const bool isAskingToQuit = _confirmExitView && _confirmExitView->IsOpen();
    if (_playButton && !isAskingToQuit) _playButton->Focus();
}

void MainMenuView::HideView(std::function<void()> onHidden) {
    PlaySound(AudioBindings::UI::changeScreenEvent());
    // Killed before the fade, or its remaining callbacks could still make entries pickable and
    // move the focus.
    _entranceSequence.Kill();
    if (const Ref<BugReportSystem> reports = BugReportSystem::Instance()) reports->Hide();
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->UI().Cancel().Performed.Remove(this, &MainMenuView::OnBack);
    }
    // Registered before the class is added, so the watch is in place when the transition begins.
    _hideTransition.Once(*mainMenuContainer, std::move(onHidden));
    mainMenuContainer->AddClass("inactive");
}

void MainMenuView::HideAndOpen(std::function<void()> open) {
    // The menu closes itself before `open` runs, so the next view is opened after this one has
    // gone.
    HideView([this, open = std::move(open)] {
        CloseView();
        open();
    });
}

void MainMenuView::OnBack() {
    // The bug report gets the first chance to use the press, and the menu does nothing more if it
    // did.
    if (const Ref<BugReportSystem> reports = BugReportSystem::Instance(); reports && reports->TryHandleBack()) return;
    // JustClosed covers the press that has just dismissed the dialog; without it, that same press
    // could open the dialog again.
    if (!IsOpen() || !_confirmExitView || _confirmExitView->IsOpen() || _confirmExitView->JustClosed()) return;
    if (const Ref<UISystem> views = UISystem::Instance(); views && views->IsViewOpen(ViewSlot::MainMenu)) AskToQuit();
}

void MainMenuView::AskToQuit() {
    if (!_confirmExitView) return;
    // Configured before it is shown, so the dialog appears in its quitting style.
    _confirmExitView->Configure(ConfirmExitStyle::QuitApp);
    _confirmExitView->OpenView();
}
