#pragma once

#include <optional>
#include <string>

#include "game/puzzle/gameplay_state.h"
#include "game/views/base_view.h"
#include "game/views/type_writer.h"

/// The screen over a solved level: the stage, the clue that it yielded, and the two ways on.
class LevelCompleteView : public BaseView {
public:
    static constexpr float TypingSpeed = 0.015f;
    static constexpr float TypeWriterInitialDelay = 0.3f;

    /// Each comes a second after its choice. The screen stays open, with all input off, until it is closed.
    Event<> OnContinue;
    Event<> OnLevelSelect;

    void UpdateDiscoveredClue(const LocalizedString& clue);
    /// A case's stage, named within a sentence.
    void SetStage(const LocalizedString& stage);
    /// A secret file's name, as it stands.
    void SetStageLabel(const LocalizedString& content);
    /// Whether the newspaper is to lie over this screen. Submit and Cancel then wait until it has gone.
    void SetHasTallowmere(bool hasTallowmere);
    void SetGameplayMode(GameplayMode gameplayMode);

    void OpenView() override;
    void CloseView() override;

protected:
    void Awake() override;

private:
    Task<> OpeningRoutine();
    void ArmInputs();
    void DisarmInputs();
    void OnSubmit();
    void OnCancel();
    void OnTallowmereViewClosed();
    void OnScreenClicked();
    void ChooseContinue();
    void ChooseLevelSelect();
    void Leave(const Event<>& notification);

    Ref<Element> _levelSelectButton;
    Ref<Label> _stageLabel;
    Ref<Label> _discoveredClueLabel;
    std::optional<TypeWriter> _typeWriter;
    std::string _discoveredClueText;
    GameplayMode _gameplayMode = GameplayMode::Normal;
    bool _hasTallowmere = false;
    Task<> opening;
    Tween pendingChoice;
    bool hasReportedChoice = false;
};
