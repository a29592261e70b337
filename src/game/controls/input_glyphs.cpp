/*
 * Keeps a picture in a UI document in step with the control scheme in use. Update watches which
 * PlayerInput is set and subscribes to it, drawing at once; later scheme changes redraw after a
 * short delay. UpdateGlyphs gathers paths and devices and hands the finished sprite to Show, which
 * each subclass applies to the element it found in Awake.
 */
#include "game/controls/input_glyphs.h"

#include "engine/scene/player_input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_document.h"

REGISTER_COMPONENT(InputGlyphBackgroundImage);
REGISTER_COMPONENT(InputGlyphButtonIcon);

namespace {
// In real seconds. Each new scheme change restarts the wait, so a quick run of changes ends in one
// redraw.
constexpr float REDRAW_DELAY = 0.25f;
} // namespace

void InputGlyph::Read(const Data& data) {
    data.Read("targetDocument", _targetDocument);
    data.Read("playerInput", _playerInput);
    data.Read("findsPlayerInput", _findsPlayerInput);
    data.Read("action", _action);
    _layout.Read(data);
}

void InputGlyph::Start() {
    ChoosePlayerInput();
    if (!_playerInput) Log::Warning("PlayerInput is not set.");
}

void InputGlyph::Update() {
    ChoosePlayerInput();
    // Also true while both are null, so a missing PlayerInput is not reported as an error on every
    // frame.
    if (_playerInput == _lastPlayerInput) return;

    StopListening();
    _lastPlayerInput = _playerInput;
    if (!_playerInput) return Log::Error("PlayerInput is not set.");
    _playerInput->OnControlsChanged.Add(this, &InputGlyph::OnControlsChanged);
    UpdateGlyphs();
}

void InputGlyph::OnDisable() {
    _pendingUpdate.Stop();
    // This also clears _lastPlayerInput, so the first Update after enabling again sees a
    // difference, subscribes and redraws.
    StopListening();
}

void InputGlyph::ChoosePlayerInput() {
    // An input that is already set is kept; the scene is searched only while there is none.
    if (!_playerInput && _findsPlayerInput) _playerInput = Scene::FindFirst<PlayerInput>();
}

void InputGlyph::StopListening() {
    if (_lastPlayerInput) _lastPlayerInput->OnControlsChanged.RemoveAll(this);
    _lastPlayerInput = nullptr;
}

void InputGlyph::OnControlsChanged(PlayerInput& changed) {
    // A redraw that is under way is left to finish: nothing else would take the old scheme's glyph away.
    if (changed.CurrentControlScheme() == _lastControlScheme) return;
    _lastControlScheme = changed.CurrentControlScheme();
    _pendingUpdate.Stop();
    _pendingUpdate = UpdateGlyphsLater();
}

Task<> InputGlyph::UpdateGlyphsLater() {
    co_await RealSeconds(REDRAW_DELAY);
    UpdateGlyphs();
}

void InputGlyph::UpdateGlyphs() {
    // Each early return leaves the present picture as it is, without calling Show.
    if (!_playerInput || !_playerInput->IsActiveAndEnabled() || !HasTarget()) return;
    const Ref<InputActionSet> actions = _playerInput->Actions();
    if (!actions || _playerInput->PairedDevices().empty() || _action.empty()) return;

    // Remembered here as well, so a later change event that names the same scheme causes no
    // redraw.
    _lastControlScheme = _playerInput->CurrentControlScheme();
    const ControlScheme& scheme =
        actions->ControlSchemes()[actions->FindControlSchemeIndex(_lastControlScheme).value()];
    const auto paths = GlyphPictures::BindingPaths(*actions->FindAction(_action, true), scheme.BindingGroup);
    Show(GlyphPictures::Compose(_playerInput->PairedDevices(), paths, _layout));
}

void InputGlyphBackgroundImage::Read(const Data& data) {
    InputGlyph::Read(data);
    data.Read("backgroundImageName", _backgroundImageName);
}

void InputGlyphBackgroundImage::Awake() {
    _element = _targetDocument->Root()->Find(_backgroundImageName);
    if (!_element) return Log::Warning("BackgroundImage: {} is not found.", _backgroundImageName);
    // Hidden until the first glyph is shown.
    _element->SetDisplayed(false);
}

void InputGlyphBackgroundImage::Show(const Sprite& glyphs) {
    // With no glyph the old image stays set, but the next line hides the element.
    if (glyphs) _element->SetBackgroundImage(glyphs);
    _element->SetDisplayed(static_cast<bool>(glyphs));
}

void InputGlyphButtonIcon::Read(const Data& data) {
    InputGlyph::Read(data);
    data.Read("buttonName", _buttonName);
    data.Read("buttonInContainer", _buttonInContainer);
}

void InputGlyphButtonIcon::Awake() {
    const Ref<Element> root = _targetDocument->Root();
    // Either the name is the button's own, or it names a container whose button is taken. If
    // neither is found, HasTarget stays false and Show is not reached.
    if (!_buttonInContainer) {
        _button = root->Find<Button>(_buttonName);
    } else if (const Ref<Element> container = root->Find(_buttonName)) {
        _button = container->Find<Button>();
    }
    if (!_button) Log::Error("Button {} not found.", _buttonName);
}

void InputGlyphButtonIcon::Show(const Sprite& glyphs) {
    _button->SetIcon(glyphs);
}
