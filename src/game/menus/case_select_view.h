#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/ui/label.h"
#include "game/menus/level_strip.h"
#include "game/menus/transition_watch.h"
#include "game/views/base_modal.h"
#include "game/views/base_view.h"

/// Asks before a completed level is played again.
class CaseSelectConfirmationModal : public BaseModal {
public:
    CaseSelectConfirmationModal(Ref<Element> root, Callback onConfirm, Callback onCancel);
};

/// The screen through which every level of a case is entered. Its owner tells it which case to show.
class CaseSelectView : public BaseView {
public:
    /// A level is to start (case index, level index). The screen has faded out.
    Event<int, int> OnConfirm;
    /// The player asks for another case; the owner answers with LoadCase.
    Event<int> OnCaseSelected;

    /// Once, with the library's cases.
    void CreateCaseTitles(std::vector<Asset<CaseModel>> cases);
    void LoadCase(int caseIndex, const Asset<CaseModel>& caseModel);
    /// Before the screen is reopened after play: animates what has opened since the level was started.
    void UpdateProgress();
    void OpenView() override;
    /// Calls `onHidden` when the screen has faded out.
    void HideView(std::function<void()> onHidden);

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    CaseProgress Progress(int levelCount) const;
    Task<> SelectAfterLayout();
    void OnLevelSelected(const LocalizedString& displayName);

    void MarkCurrentTab();
    void AskForCase(int caseIndex);
    void OnTabClick(ClickEvent& event);
    void OnTab(const CallbackContext& context);

    void OnSubmit();
    void ConfirmSelection();
    void StartLevel();
    void OnRepeatConfirmed();
    void OnRepeatCanceled();
    void OnCancel();
    void CloseCaseSelect();

    /// Where the screen stands, and so which presses it takes. Only the opening sequence moves it on from
    /// Opening and ShowingProgress; a press moves it to Asking or Hidden.
    enum class Phase { Hidden, Opening, ShowingProgress, Browsing, Asking };

    /// From OpenView until the input is heard: fades in, tells the progress if there is any, listens.
    Task<> OpenRoutine();
    Task<> ProgressRoutine();
    Task<> ShowCompleted(int level);
    Task<> ShowUnlocked(int level);
    Task<> RevealCaseImage();
    Task<> ResumeInput();
    void SubscribeInput();
    void UnsubscribeInput();
    void UpdateStartButton();

    UiTemplate levelItemTemplate;
    float levelSelectStartPosition = 458;
    std::optional<CaseSelectConfirmationModal> _caseSelectConfirmationModal;
    const LocalizedString levelSelectStartString{"MainStrings", "level_select.start"};
    std::vector<Ref<Element>> caseTitles;
    std::optional<LevelStrip> levels;
    std::vector<Asset<CaseModel>> _cases;
    int currentCaseIndex = 0;
    /// Progress is to be told at the next opening.
    bool hasProgressUpdate = false;
    Phase phase = Phase::Hidden;

    Ref<Element> backButton;
    Ref<Element> confirmButton;
    Ref<Element> caseResultImage;
    Ref<Element> coveredImage;
    Task<> openRoutine;
    TransitionWatch hideTransition;
};
