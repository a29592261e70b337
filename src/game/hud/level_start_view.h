#pragma once

#include <optional>

#include "game/views/base_view.h"
#include "game/views/type_writer.h"

/// Introduces a secret file: its name, its difficulty and the detective's notes, typed out.
/// Authored: "typingSpeed", "initialTypingDelay".
class LevelStartView : public BaseView {
public:
    /// When the card has closed after a start.
    Event<> OnStart;

    /// Opens it empty, for while the file loads.
    void OpenView() override;
    void CloseView() override;
    /// Fills the card and reveals it.
    void LoadSecretFile(const LocalizedString& caseName, int difficulty, const LocalizedString& mentalNotes);
    void SetLevelMentalNotes(const LocalizedString& mentalNotes);
    /// An empty string hides them.
    void SetLevelInstructions(const LocalizedString& instructions);

    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    void SkipTyping();
    void DisarmSkip();
    void OnNotesComplete();
    void RegisterStartHandlers();
    void RemoveStartHandlers();
    void FocusStartButton();
    void OnStartPressed();
    Task<> StartLevel();
    void OnWarningIconEntered();

    Ref<Element> _stageInstructionsContainer;
    Ref<Element> _difficultyImagesContainer;
    Ref<Element> _startButton;
    Ref<Label> _levelInstructionsLabel;
    Ref<Element> _warningIcon;
    Ref<Label> _stageInstructionsTitleLabel;
    std::optional<TypeWriter> _typeWriter;
    float typingSpeed = 0.03f;
    float initialTypingDelay = 1;
    Task<> scheduledStart;
};
