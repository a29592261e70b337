#pragma once

#include "engine/ui/label.h"
#include "game/views/base_modal.h"

/// Asks before the table is emptied.
class RestartTableModal : public BaseModal {
public:
    RestartTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel);
};

/// Says how many cells are wrong.
class ErrorTableModal : public BaseModal {
public:
    ErrorTableModal(Ref<Element> root, Callback onConfirm, Callback onCancel);

    void SetIncorrectAnswers(int incorrectCount);

private:
    Ref<Label> _incorrectAnswersText;
};

/// Offers the table once the last clue is found.
class CluesCollectedModal : public BaseModal {
public:
    CluesCollectedModal(Ref<Element> root, Callback onConfirm, Callback onCancel);

    /// It comes up while exploring, so it asks for the UI map too.
    Task<> Show() override;
};
