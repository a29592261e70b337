/*
 * Drives the secret files screen: the code field, the gallery of tiles, the result window with
 * Play, and the dialogs. It judges nothing itself but raises events for a code, Play and closing,
 * and the system answers through the methods that lock, unlock and complete tiles or show a
 * result. Element callbacks last from Awake on, while keyboard and gamepad callbacks are attached
 * only after the opening transition and taken off for dialogs, hiding and closing. Whether the
 * gallery has a current item decides where focus goes and what a key press means.
 */
#include "game/secret_files/secret_files_view.h"

#include "engine/core/unicode.h"
#include "engine/ui/controls/button.h"
#include "game/controls/input_manager.h"
#include "game/menus/main_menu_view.h"
#include "game/secret_files/secret_files_system.h"
#include "game/sound/audio_bindings.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(SecretFilesView);

namespace {
// One length for three waits: before input is listened to, before HideView calls back, and before
// a closing counts as over.
constexpr float TRANSITION_SECONDS = 0.5f;

/// What a code copied from elsewhere leaves in the field, by the Paste button and by Ctrl+V alike. The unseen marks go
/// first, or a blank that they hide from the trimming would stay.
std::string PastedCode(std::string_view text) {
    // A copied " 123" with a line break after it becomes "123".
    return Unicode::Trim(Unicode::Typeable(text));
}
} // namespace

void SecretFilesView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("collectionItemTemplate", _collectionItemTemplate);
    data.Read("collectionItemsPerRow", _collectionItemsPerRow);
}

void SecretFilesView::Awake() {
    BaseView::Awake();
    _root->AddClass("closed");
    _root->AddClass("inactive");

    _closeBtn = _root->Find("CloseBtn");
    _closeBtnHitArea = _root->Find("CloseBtnHitArea");
    _firstCode = _root->Find("FirstCode");
    _codeInput = _root->Find<TextField>("CodeInput");
    _confirmBtn = _root->Find("ConfirmBtn");
    _infoGlyphContainer = _root->Find("SecretFilesInfoGlyphContainer");
    const Ref<Element> sidebar = _root->Find("SidebarContent");
    _secretFilesCounter = sidebar->Find<Label>("SecretFilesCounter");
    // The gallery needs the template and row length from Read. The result window and the dialogs
    // must also exist before RegisterElementCallbacks, which attaches to both.
    gallery.emplace(sidebar->Find<ScrollView>(), _collectionItemTemplate, _collectionItemsPerRow);
    resultWindow.emplace(*_root);
    dialogs.emplace(*_root);

    BleedIntoSafeArea();
    _confirmBtn->SetEnabled(false);
    RegisterElementCallbacks();
}

// Stretches backgrounds into the margins around the safe area by giving them negative offsets: a
// left margin 40 wide sets the sidebar background's left to -40. The helpers are captured by value
// because the handlers run long after this method has returned.
void SecretFilesView::BleedIntoSafeArea() {
    const auto bleed = [this](std::string_view name, Style side, float margin) {
        _root->Find(name)->SetStyle(side, Px(-margin));
    };
    const auto whenResized = [this](Element* margin, std::function<void(Rect)> follow) {
        margin->On<GeometryChangedEvent>().Add(this, [follow](GeometryChangedEvent& event) { follow(event.NewRect); });
    };
    // The first match is taken as the left side and the last as the right, so the document must
    // list them in that order and have at least one.
    const std::vector<Ref<Element>> sides = _root->FindAll(".safe-area-side");

    whenResized(sides.front(), [bleed](Rect left) { bleed("SidebarBackground", Style::Left, left.Width); });
    whenResized(_root->Find("SafeAreaBottom"),
                [bleed](Rect bottom) { bleed("SidebarBackground", Style::Bottom, bottom.Height); });
    whenResized(sides.back(), [this, bleed](Rect right) {
        for (const char* name : {"CloseBtnBg", "InstructionsLabelBg", "FirstCodeBg"})
            bleed(name, Style::Right, right.Width);
        // The clickable area grows with the margin: a button 60 wide beside a margin of 40 gets an
        // area of 100.
        _closeBtnHitArea->SetStyle(Style::Width, Px(_closeBtn->Layout().Width + right.Width));
    });
    whenResized(_root->Find("SafeAreaTop"), [this, bleed](Rect top) {
        bleed("CloseBtnBg", Style::Top, top.Height);
        _closeBtnHitArea->SetStyle(Style::Height, Px(_closeBtn->Layout().Height + top.Height));
    });
}

void SecretFilesView::RegisterElementCallbacks() {
    _closeBtn->On<ClickEvent>().Add(this, &SecretFilesView::Close);
    _closeBtnHitArea->On<ClickEvent>().Add(this, &SecretFilesView::Close);
    // The hit area takes the pointer, so it passes the hover look on to the button.
    _closeBtnHitArea->On<PointerEnterEvent>().Add(this, [this] { _closeBtn->AddClass("hovered"); });
    _closeBtnHitArea->On<PointerLeaveEvent>().Add(this, [this] { _closeBtn->RemoveClass("hovered"); });

    const auto playHover = [] { PlaySound(AudioBindings::UI::hoverEvent()); };
    const auto wire = [&](Element& button, void (SecretFilesView::*handler)()) {
        OnActivate(button, this, handler);
        // Stops the submit event at the button, so that no element above handles the same press.
        button.On<NavigationSubmitEvent>().Add(this, [](UiEvent& event) { event.StopPropagation(); });
        button.On<PointerEnterEvent>().Add(this, playHover);
    };
    wire(*_root->Find("PasteBtn"), &SecretFilesView::OnPasteButtonClicked);
    wire(*_confirmBtn, &SecretFilesView::OnConfirmButtonClicked);
    wire(resultWindow->PlayButton(), &SecretFilesView::OnPlayButtonClicked);
    const Ref<Element> infoButton = _root->Find("InfoBtn");
    infoButton->On<ClickEvent>().Add(this, &SecretFilesView::OpenInfo);
    infoButton->On<PointerEnterEvent>().Add(this, playHover);

    _codeInput->SetPasteFilter(PastedCode);
    _codeInput->On<ChangeEvent<std::string>>().Add(this, &SecretFilesView::OnCodeChanged);
    _codeInput->OnKeyboardDone.Add(this, &SecretFilesView::OnConfirmButtonClicked);
    // Directions pressed in the field end here, before they can reach the handler on the root.
    _codeInput->On<NavigationMoveEvent>().Add(this, [](UiEvent& event) {
        event.PreventDefault();
        event.StopPropagation();
    });

    // Gives back what OpenInfo took away: the focus and the input callbacks.
    dialogs->OnFinished.Add(this, [this] {
        FocusCurrent();
        RegisterInputCallbacks();
    });
}

// Opening and closing

void SecretFilesView::OpenView() {
    BaseView::OpenView();
    gallery->Leave();
    resultWindow->Close();
    _codeInput->SetValue("");
    _root->RemoveClass("inactive");
    _closeBtnHitArea->SetPickable(true);
    // An earlier wait that is still running would attach the input callbacks a second time.
    opening.Stop();
    opening = ListenAfterOpening();
}

// Callbacks are attached only after the transition and once the UI input is granted. HideView and
// Close stop this task, or it would attach them to a view that is already leaving.
Task<> SecretFilesView::ListenAfterOpening() {
    co_await RealSeconds(TRANSITION_SECONDS);
    co_await InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    UpdateInputSchemeVisuals(IsGamepadActive());
    // A quick pointer may have opened a dialog by now, whose end does the rest.
    if (dialogs->IsOpen()) co_return;
    FocusCurrent();
    RegisterInputCallbacks();
}

// Hides the screen without raising OnClose, so the system's gallery session goes on. The callback
// is taken by value because the coroutine needs it after the wait, when the caller's own may be
// gone. It may be empty.
Task<> SecretFilesView::HideView(std::function<void()> onClose) {
    opening.Stop();
    gallery->Leave();
    RemoveInputCallbacks();
    // Keeps the close button from being clicked while the view fades; OpenView makes it pickable
    // again.
    _closeBtnHitArea->SetPickable(false);
    dialogs->Hide();
    _root->AddClass("inactive");
    resultWindow->HideCase();
    _codeInput->DropKeyboard();
    _codeInput->SetValue("");
    co_await RealSeconds(TRANSITION_SECONDS);
    if (onClose) onClose();
}

Task<> SecretFilesView::Close() {
    PlaySound(AudioBindings::UI::clickBackEvent());
    // Until the wait below is over, this keeps the cancel and info shortcuts from acting on the
    // leaving view.
    _isClosing = true;
    opening.Stop();
    _codeInput->DropKeyboard();
    resultWindow->HideCase();
    RemoveInputCallbacks();
    // Set before the main menu is opened, so that the menu can already see where the player comes
    // from.
    MainMenuView::FromSecretFiles = true;
    CloseView();
    UISystem::Instance()->OpenView(ViewSlot::MainMenu);
    OnClose();
    co_await Seconds(TRANSITION_SECONDS);
    _isClosing = false;
}

void SecretFilesView::OnApplicationFocus(bool focused) {
    if (!focused) _codeInput->DropKeyboard();
}

// What the controller shows

void SecretFilesView::LockSecretFile(const std::string& key) {
    // A key without a tile is passed over, so a saved key that the gallery does not know does no
    // harm.
    if (SecretFilesItemView* item = gallery->Find(key)) item->SetLocked();
}

void SecretFilesView::UnlockSecretFile(const std::string& key, bool animate) {
    SecretFilesItemView* item = gallery->Find(key);
    // Complete outranks unlocked: entering the code of a solved file again neither changes its
    // tile nor animates it.
    if (!item || item->IsComplete()) return;
    item->SetUnlocked();
    if (animate) item->PlayUnlockAnimation();
}

void SecretFilesView::CompleteSecretFile(const std::string& key, bool delayed) {
    if (SecretFilesItemView* item = gallery->Find(key)) item->SetComplete(delayed);
}

void SecretFilesView::UpdateSecretFilesCounter(int completedCount, int totalCount) {
    _secretFilesCounter->SetText(fmt::format("{0}/{1}", completedCount, totalCount));
}

void SecretFilesView::ShowCodeResult(const LocalizedString& result, const LocalizedString& caseName, int difficulty,
                                     bool isValid) {
    resultWindow->Show(result, caseName, difficulty, isValid);
}

// Keyboard and gamepad

void SecretFilesView::RegisterInputCallbacks() {
    const Ref<InputManager> input = InputManager::Instance();
    const auto actions = input->UI();
    _root->On<NavigationMoveEvent>().Add(this, &SecretFilesView::OnNavigationMove);
    actions.Submit().Performed.Add(this, &SecretFilesView::OnSubmit);
    actions.Cancel().Performed.Add(this, &SecretFilesView::OnCancel);
    actions.SecretFilesGallery().Performed.Add(this, &SecretFilesView::OnGalleryShortcut);
    actions.SecretFilesInput().Performed.Add(this, &SecretFilesView::OnInputShortcut);
    actions.CloseTable().Performed.Add(this, &SecretFilesView::OnInfoShortcut);
    input->OnInputChanged.Add(this, &SecretFilesView::OnInputChanged);
}

void SecretFilesView::RemoveInputCallbacks() {
    const Ref<InputManager> input = InputManager::Instance();
    const auto actions = input->UI();
    // Only the root's handler goes; the one that holds directions back in the code field stays.
    _root->On<NavigationMoveEvent>().RemoveAll(this);
    for (InputAction* action : {&actions.Submit(), &actions.Cancel(), &actions.SecretFilesGallery(),
                                &actions.SecretFilesInput(), &actions.CloseTable()})
        action->Performed.RemoveAll(this);
    input->OnInputChanged.RemoveAll(this);
}

void SecretFilesView::UpdateInputSchemeVisuals(bool isGamepad) {
    _root->SetClass("input-gamepad", isGamepad);
    if (_infoGlyphContainer) _infoGlyphContainer->SetDisplayed(isGamepad);
}

void SecretFilesView::OnInputChanged(bool isGamepad) {
    UpdateInputSchemeVisuals(isGamepad);
    // Whoever has typed a code and then picks up the gamepad finds Play still under the thumb.
    if (IsOpen() && isGamepad && !resultWindow->PlayButton().HasFocus()) FocusCurrent();
}

void SecretFilesView::FocusCurrent() {
    if (gallery->HasCurrentItem()) {
        gallery->FocusCurrentItem();
    } else {
        _codeInput->Focus();
    }
}

void SecretFilesView::OnSubmit() {
    // A current tile handles its own submit, so the code must not be confirmed by the same press.
    if (!IsOpen() || gallery->HasCurrentItem()) return;
    // These two get the same press as an interface event.
    if (resultWindow->PlayButton().HasFocus() || _confirmBtn->HasFocus()) return;
    if (_codeInput->Value().empty()) {
        _codeInput->Focus();
    } else {
        OnConfirmButtonClicked();
    }
}

// Goes back one step at a time. After an accepted code the first press hides the case, the second
// clears the field and the third closes the screen. With a current tile, typed text is left alone
// and the screen closes.
void SecretFilesView::OnCancel() {
    if (!IsOpen() || _isClosing) return;
    if (resultWindow->IsPlayArmed()) {
        resultWindow->HideCase();
        FocusCurrent();
    } else if (!_codeInput->Value().empty() && !gallery->HasCurrentItem()) {
        _codeInput->DropKeyboard();
        _codeInput->SetValue("");
        _codeInput->Focus();
    } else {
        Close();
    }
}

void SecretFilesView::OnGalleryShortcut() {
    if (!IsOpen() || gallery->IsEmpty()) return;
    resultWindow->HideCase();
    gallery->Enter();
}

// The mirror of the gallery shortcut: the gallery gives up its current item first, or FocusCurrent
// would later return to the tile instead of the field.
void SecretFilesView::OnInputShortcut() {
    if (!IsOpen()) return;
    resultWindow->HideCase();
    gallery->Leave();
    _codeInput->Focus();
}

void SecretFilesView::OnInfoShortcut() {
    if (IsOpen() && !_isClosing && IsGamepadActive() && !dialogs->IsOpen()) OpenInfo();
}

// Without a current tile the event keeps its default effect. With one, the gallery moves instead,
// and the case shown for the tile being left is hidden.
void SecretFilesView::OnNavigationMove(NavigationMoveEvent& event) {
    if (!IsOpen() || !gallery->HasCurrentItem()) return;
    event.PreventDefault();
    resultWindow->HideCase();
    gallery->Move(event.Direction);
}

// The field and the buttons

void SecretFilesView::OnCodeChanged() {
    // The result on show belongs to the former text, so any change of the code takes it away.
    resultWindow->Close();
    _confirmBtn->SetEnabled(!_codeInput->Value().empty());
}

void SecretFilesView::OnConfirmButtonClicked() {
    PlaySound(AudioBindings::UI::clickEvent());
    // The system judges the code and answers through UnlockSecretFile and ShowCodeResult, or
    // through the latter alone if the code is unknown.
    OnValidateCode(_codeInput->Value());
}

void SecretFilesView::OnPasteButtonClicked() {
    PlaySound(AudioBindings::UI::clickEvent());
    const std::string text = Application::Host().Clipboard();
    // An empty clipboard leaves the field as it is, but one holding only blanks empties it, since
    // the filter runs after this check.
    if (!text.empty()) _codeInput->SetValue(PastedCode(text));
}

void SecretFilesView::OnPlayButtonClicked() {
    PlaySound(AudioBindings::UI::clickEvent());
    if (const Ref<SecretFilesSystem> system = SecretFilesSystem::Instance())
        system->ApplyCurrentSecretFileTableProvider();
    HideView([this] { OnPlayLevel(); });
}

void SecretFilesView::OpenInfo() {
    PlaySound(AudioBindings::UI::clickEvent());
    // Refreshed here because a change of device goes unnoticed while the input callbacks are off,
    // as during the opening.
    UpdateInputSchemeVisuals(IsGamepadActive());
    // Keys must not work the screen behind the dialog. The dialogs' OnFinished handler attaches
    // the callbacks again.
    RemoveInputCallbacks();
    _codeInput->Blur();
    dialogs->OpenInfo();
}
