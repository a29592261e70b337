#pragma once

#include "engine/ui/label.h"
#include "game/views/base_modal.h"

/// A dialog of the gameplay screen, whose buttons are found by name. `cancelButton` may be empty.
class GameplayModal : public BaseModal {
protected:
    GameplayModal(Ref<Element> root, Callback onConfirm, Callback onCancel, std::string_view okButton,
                  std::string_view cancelButton);
};

/// Asks before the table is emptied.
class RestartTableModal : public GameplayModal {
public:
    RestartTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel);
};

/// Says how many cells are wrong.
class ErrorTableModal : public GameplayModal {
public:
    ErrorTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel);

    void SetIncorrectAnswers(int incorrectCount);

private:
    Ref<Label> _incorrectAnswersText;
};

/// Offers the table once the last clue is found.
class CluesCollectedModal : public GameplayModal {
public:
    CluesCollectedModal(Ref<Element> root, Callback onConfirm, Callback onCancel);

    /// It comes up while exploring, so it asks for the UI map too.
    Task<> Show() override;
};
