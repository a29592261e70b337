#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/controls/glyph_pictures.h"

class Button;
class Element;
class PlayerInput;
class UiDocument;

/// Shows, in a document, the control that triggers an action on the device in the player's hands.
/// In data, "action" is the action's id, or "Map/Action".
class InputGlyph : public Component {
public:
    /// Redraws at once.
    void UpdateGlyphs();

    void Read(const Data& data) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    virtual bool HasTarget() const = 0;
    /// `glyphs` is none when there is nothing to show.
    virtual void Show(const Sprite& glyphs) = 0;

    Ref<UiDocument> _targetDocument;

private:
    void ChoosePlayerInput();
    void StopListening();
    void OnControlsChanged(PlayerInput& changed);
    Task<> UpdateGlyphsLater();

    Ref<PlayerInput> _playerInput;
    bool _findsPlayerInput = true;
    std::string _action;
    GlyphsLayoutData _layout;

    Ref<PlayerInput> _lastPlayerInput;
    std::string _lastControlScheme;
    Task<> _pendingUpdate;
};

/// Shows the glyph as an element's background, and hides the element while there is none.
class InputGlyphBackgroundImage : public InputGlyph {
public:
    void Read(const Data& data) override;

private:
    void Awake() override;
    bool HasTarget() const override { return _element; }
    void Show(const Sprite& glyphs) override;

    std::string _backgroundImageName;
    Ref<Element> _element;
};

/// Shows the glyph as a button's icon.
class InputGlyphButtonIcon : public InputGlyph {
public:
    void Read(const Data& data) override;

private:
    void Awake() override;
    bool HasTarget() const override { return _button; }
    void Show(const Sprite& glyphs) override;

    std::string _buttonName;
    /// The name is then that of an element around the button.
    bool _buttonInContainer = false;
    Ref<Button> _button;
};
