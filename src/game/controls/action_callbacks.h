/*
 * Declares one interface for each of three action maps, with one method per action. A class that
 * handles a map derives from its interface and must implement all of its methods, even those it
 * has no use for, because they are pure virtual. A new action therefore stops every handler of
 * that map from compiling until it is added there. Since a method is called for several phases of
 * one press, a handler that should act once has to tell them apart by the context.
 */
#pragma once

#include "engine/input/input_action.h"

// Handlers for a whole action map. Each hears its action's start, performance and cancellation.

class IGeneralActions {
public:
    // Lets a handler be destroyed through a pointer to the interface.
    virtual ~IGeneralActions() = default;

    virtual void OnPoint(const CallbackContext& context) = 0;
    virtual void OnClick(const CallbackContext& context) = 0;
    virtual void OnMove(const CallbackContext& context) = 0;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;

    virtual void OnNavigate(const CallbackContext& context) = 0;
    virtual void OnSubmit(const CallbackContext& context) = 0;
    virtual void OnCancel(const CallbackContext& context) = 0;
    virtual void OnScrollWheel(const CallbackContext& context) = 0;
    virtual void OnTab(const CallbackContext& context) = 0;
    virtual void OnCloseTable(const CallbackContext& context) = 0;
    virtual void OnPause(const CallbackContext& context) = 0;
    virtual void OnValidate(const CallbackContext& context) = 0;
    virtual void OnHint(const CallbackContext& context) = 0;
    virtual void OnPrevious(const CallbackContext& context) = 0;
    virtual void OnNext(const CallbackContext& context) = 0;
    virtual void OnRestart(const CallbackContext& context) = 0;
    virtual void OnYes(const CallbackContext& context) = 0;
    virtual void OnNo(const CallbackContext& context) = 0;
    virtual void OnSkip(const CallbackContext& context) = 0;
    virtual void OnSecretFilesGallery(const CallbackContext& context) = 0;
    virtual void OnSecretFilesInput(const CallbackContext& context) = 0;
    virtual void OnCreditsScroll(const CallbackContext& context) = 0;
    virtual void OnToggleAutoSort(const CallbackContext& context) = 0;
};

// OnPrevious, OnNext and OnPause have the same signature in IUIActions. A class that derived from
// both would answer both maps with a single override and could not tell by the method which one
// called.
class IGameplayActions {
public:
    virtual ~IGameplayActions() = default;

    virtual void OnOpenTable(const CallbackContext& context) = 0;
    virtual void OnInteract(const CallbackContext& context) = 0;
    virtual void OnPrevious(const CallbackContext& context) = 0;
    virtual void OnNext(const CallbackContext& context) = 0;
    virtual void OnPause(const CallbackContext& context) = 0;
};
