#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Tells a cutscene that the player wants to go on, however the game reads its devices.
class IComicCutsceneAdvanceInput {
public:
    virtual ~IComicCutsceneAdvanceInput() = default;

    virtual Event<>& AdvancePerformed() = 0;
    virtual void SetListening(bool enabled) = 0;
};

/// An advance input on a cutscene's root object. Where a template has none, the player adds the component
/// that the game has registered as "ComicCutsceneGameInputBridge".
class ComicCutsceneAdvanceInputBase : public Component, public IComicCutsceneAdvanceInput {
public:
    /// False while the game's input does not exist: the cutscene then plays by itself.
    virtual bool IsGameInputAvailable() const { return true; }
};
