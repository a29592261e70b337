/*
 * Runs the screen on which a case and one of its levels are chosen. The phase governs what is
 * allowed: Opening becomes Browsing once the input is handed over, ShowingProgress plays what has
 * changed since the last start, Asking waits for an answer about repeating a level, and Hidden
 * follows leaving. A single routine drives the opening, and it is stopped before another replaces
 * it or the view hides. CreateCaseTitles makes the tabs, LoadCase fills the screen for one case,
 * and both starting a level and going back leave through HideView.
 */
#include "game/menus/case_select_view.h"

#include <utility>

#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element_tweens.h"
#include "game/controls/input_manager.h"
#include "game/puzzle/gameplay_state.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"
#include "game/views/label_wiggle_effect_manipulator.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(CaseSelectView);

namespace {
const UserState& User() {
    return SaveManager::Instance()->UserState();
}

void PlayHover() {
    PlaySound(AudioBindings::UI::hoverEvent());
}
} // namespace

CaseSelectConfirmationModal::CaseSelectConfirmationModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : BaseModal(root, std::move(onConfirm), std::move(onCancel)) {
    visibilityClassName = "hidden";
    WireButtons(root->Find("OkBtn"), root->Find("CancelBtn"));
}

void CaseSelectView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("levelItemTemplate", levelItemTemplate);
    data.Read("levelSelectStartPosition", levelSelectStartPosition);
}

void CaseSelectView::Awake() {
    BaseView::Awake();
    _root->AddClass("inactive");
    const Ref<Element> title = _root->Find("TitleFrameLabel");
    title->AddManipulator<LabelWiggleEffectManipulator>(title);
    caseResultImage = _root->Find("CaseResultImage");
    coveredImage = _root->Find("CoveredImage");

    backButton = _root->Find("BackBtn");
    OnActivate(*backButton, this, &CaseSelectView::CloseCaseSelect);
    confirmButton = _root->Find("ConfirmBtn");
    confirmButton->On<ClickEvent>().Add(this, [this] {
        PlaySound(AudioBindings::LevelSelect::clickPlayEvent());
        ConfirmSelection();
    });
    for (Element* button : {backButton, confirmButton}) button->On<PointerEnterEvent>().Add(this, PlayHover);

    levels.emplace(*_root, levelItemTemplate, levelSelectStartPosition);
    levels->OnStart.Add(this, &CaseSelectView::ConfirmSelection);
    levels->OnSelected.Add(this, &CaseSelectView::OnLevelSelected);
    _caseSelectConfirmationModal.emplace(
        _root->Find("RepeatCaseConfirmation"), [this] { OnRepeatConfirmed(); }, [this] { OnRepeatCanceled(); });
}

void CaseSelectView::Start() {
    const auto actions = InputManager::Instance()->UI();
    actions.Tab().Performed.Add(this, &CaseSelectView::OnTab);
    actions.Cancel().Performed.Add(this, &CaseSelectView::OnCancel);
}

// Showing a case

void CaseSelectView::CreateCaseTitles(std::vector<Asset<CaseModel>> cases) {
    _cases = std::move(cases);
    caseTitles.clear();
    const Ref<Element> container = _root->Find("CaseTitleContainer");
    for (int i = 0; i < std::ssize(_cases); ++i) {
        const Ref<Element> tab = container->Find(fmt::format("CaseTitle_{}", i));
        // Tabs are later looked up by case index, so the elements must be numbered from 0 without
        // gaps. Cases beyond the last element simply have no tab.
        if (!tab) continue;
        // OnTabClick reads this back with any_cast, which throws unless the stored type is exactly
        // int.
        tab->UserData = i;
        tab->On<ClickEvent>().Add(this, &CaseSelectView::OnTabClick);
        tab->On<PointerEnterEvent>().Add(this, PlayHover);
        caseTitles.push_back(tab);
    }
    MarkCurrentTab();
}

void CaseSelectView::LoadCase(int caseIndex, const Asset<CaseModel>& caseModel) {
    // Set before anything else, because Progress and MarkCurrentTab read it.
    currentCaseIndex = caseIndex;
    // A case that could not be read says so, and offers nothing to start.
    static const CaseModel unreadable;
    const CaseModel& shown = caseModel ? *caseModel : unreadable;
    _root->Find<Label>("BriefingContent")
        ->Bind(caseModel ? shown.Briefing() : LocalizedString("MainStrings", "level_select.unreadable_case"));
    _root->Find<Label>("BriefingTitleLabel")
        ->Bind(caseModel ? shown.Title() : LocalizedString("MainStrings", "level_select.unreadable"));
    confirmButton->SetDisplayed(caseModel != nullptr);

    const CaseProgress progress = Progress(static_cast<int>(shown.levels.size()));
    const bool isSolved = caseModel && progress.IsSolved();
    caseResultImage->SetBackgroundImage(shown.CaseImage());
    caseResultImage->SetDisplayed(isSolved);
    coveredImage->SetDisplayed(!isSolved);
    // RevealCaseImage may still be fading the images of the case shown before. Its tween has to be
    // killed before the opacities are cleared, or it would go on writing them.
    Tweens::KillOf(caseResultImage);
    for (Element* image : {caseResultImage, coveredImage}) image->ClearStyle(Style::Opacity);

    levels->Build(shown, progress);
    SetupUiScale(StoredUiScale());
    levels->SetCurrent(progress.StartLevel());
    MarkCurrentTab();
    SelectAfterLayout();
}

CaseProgress CaseSelectView::Progress(int levelCount) const {
    return {User(), currentCaseIndex, levelCount};
}

Task<> CaseSelectView::SelectAfterLayout() {
    co_await NextFrame();
    // The current level is read after the wait, so a choice made during that frame is kept.
    levels->Select(levels->Current(), true);
    UpdateStartButton();
}

void CaseSelectView::OnLevelSelected(const LocalizedString& displayName) {
    _root->Find<Label>("ConfirmBtnLabel")
        ->Bind(levels->IsReadable(levels->Current()) ? levelSelectStartString.With("current_stage", displayName)
                                                     : LocalizedString("MainStrings", "level_select.unreadable_level"));
    UpdateStartButton();
}

// The count is tested before the current level, so an empty strip is not asked about one. A locked
// level does not disable the button here; ConfirmSelection turns it down.
void CaseSelectView::UpdateStartButton() {
    // While the progress is told, the strip does not yet show what a start would act on.
    confirmButton->SetEnabled(phase != Phase::ShowingProgress && levels->Count() > 0 &&
                              levels->IsReadable(levels->Current()) && Progress(levels->Count()).IsReached());
}

// Browsing cases

void CaseSelectView::MarkCurrentTab() {
    for (Element* tab : caseTitles) {
        tab->RemoveClass("selected");
        // Sending the tabs back one after another leaves earlier ones in front of later ones. With
        // three tabs and case 1 current, the order from front to back is 1, 0, 2. A case without a
        // tab leaves none marked.
        tab->SendToBack();
    }
    if (currentCaseIndex >= std::ssize(caseTitles)) return;
    caseTitles[currentCaseIndex]->AddClass("selected");
    caseTitles[currentCaseIndex]->BringToFront();
}

void CaseSelectView::AskForCase(int caseIndex) {
    // The animation would go on to mark the levels of whichever case is shown.
    if (phase == Phase::ShowingProgress) {
        openRoutine.Stop();
        // ResumeInput subscribes the input only in this phase. It is enough by itself here, since
        // the view has already appeared.
        phase = Phase::Opening;
        openRoutine = ResumeInput();
    }
    caseTitles.at(caseIndex)->BringToFront();
    OnCaseSelected(caseIndex);
}

void CaseSelectView::OnTabClick(ClickEvent& event) {
    PlaySound(AudioBindings::LevelSelect::clickSelectEvent());
    const int caseIndex = std::any_cast<int>(event.CurrentTarget->UserData);
    if (caseIndex != currentCaseIndex) AskForCase(caseIndex);
}

void CaseSelectView::OnTab(const CallbackContext& context) {
    if (!IsOpen() || context.Axis() == 0) return;
    const int caseIndex = currentCaseIndex + (context.Axis() > 0 ? 1 : -1);
    // The tabs do not wrap around: a step before the first or past the last is ignored.
    if (caseIndex < 0 || caseIndex >= std::ssize(caseTitles)) return;
    PlaySound(AudioBindings::LevelSelect::clickSelectEvent());
    // Moved ahead of the request, so that another press steps on from the new case even if that
    // has not been loaded yet.
    currentCaseIndex = caseIndex;
    AskForCase(caseIndex);
}

// Leaving

void CaseSelectView::OnSubmit() {
    // With the focus on the back button, a submit is meant for that button and must not start a
    // level too.
    if (!backButton->HasFocus()) ConfirmSelection();
}

void CaseSelectView::ConfirmSelection() {
    // A start is accepted while the view is still opening. Once a level has been started the phase
    // is Hidden, so a second press does nothing.
    if (phase != Phase::Opening && phase != Phase::Browsing) return;
    if (levels->Count() == 0 || levels->IsLocked(levels->Current()) || !levels->IsReadable(levels->Current())) return;
    // Only a level that is already complete asks first; any other starts at once.
    if (!levels->IsComplete(levels->Current())) return StartLevel();

    PlaySound(AudioBindings::LevelSelect::levelPopupEvent());
    // Otherwise a submit or cancel meant for the question would also reach this view.
    UnsubscribeInput();
    phase = Phase::Asking;
    _caseSelectConfirmationModal->Show();
}

void CaseSelectView::StartLevel() {
    // Case and level are captured by value now, because the callback may run only after the hide
    // transition.
    HideView([this, caseIndex = currentCaseIndex, level = levels->Current()] { OnConfirm(caseIndex, level); });
}

void CaseSelectView::OnRepeatConfirmed() {
    PlaySound(AudioBindings::LevelSelect::clickPlayEvent());
    StartLevel();
}

void CaseSelectView::OnRepeatCanceled() {
    PlaySound(AudioBindings::LevelSelect::clickBackEvent());
    // Asked while still opening: the opening sequence goes on to listen by itself.
    phase = openRoutine.IsRunning() ? Phase::Opening : Phase::Browsing;
    SubscribeInput();
}

void CaseSelectView::OnCancel() {
    const Ref<UISystem> views = UISystem::Instance();
    if (!IsOpen() || (views && !views->IsViewOpen(ViewSlot::CaseSelect))) return;
    // The press that has just closed the question must not close the whole screen as well.
    if (!_caseSelectConfirmationModal->JustClosed()) CloseCaseSelect();
}

void CaseSelectView::CloseCaseSelect() {
    if (phase == Phase::Hidden || phase == Phase::Asking) return;
    PlaySound(AudioBindings::LevelSelect::clickBackEvent());
    HideView([] { UISystem::Instance()->CloseView(); });
}

void CaseSelectView::HideView(std::function<void()> onHidden) {
    // It would subscribe the input again, and ask for its action map, in the middle of a level.
    openRoutine.Stop();
    phase = Phase::Hidden;

    UnsubscribeInput();
    // Left before it began to appear, it has no transition to wait for.
    const bool hasAppeared = _root->Opacity() > 0;
    // Registered before the class below sets off the transition that it waits for.
    if (hasAppeared) hideTransition.Once(*_root, onHidden);
    _root->AddClass("inactive");
    PlaySound(AudioBindings::UI::changeScreenEvent());
    if (!hasAppeared) onHidden();
}

// Opening

void CaseSelectView::OpenView() {
    BaseView::OpenView();
    // Opened again while it tells the progress: the story goes on from where it is.
    if (phase == Phase::ShowingProgress) return;
    openRoutine.Stop();
    // The flag is consumed here, so each update of the progress is played once. The phase has to
    // be set before UpdateStartButton, which reads it.
    phase = std::exchange(hasProgressUpdate, false) ? Phase::ShowingProgress : Phase::Opening;
    UpdateStartButton();
    openRoutine = OpenRoutine();
}

Task<> CaseSelectView::OpenRoutine() {
    co_await NextFrame();
    _root->RemoveClass("inactive");
    if (phase == Phase::ShowingProgress) {
        co_await ProgressRoutine();
        // ResumeInput would return without subscribing in any other phase, and the start button
        // stays disabled until the playing is over.
        phase = Phase::Opening;
        UpdateStartButton();
    } else {
        co_await NextFrame();
        // FurthestLevel stays within the strip: with MaxLevel 5 and 4 levels it gives min(5, 3) =
        // 3, the last one.
        levels->Select(Progress(levels->Count()).FurthestLevel(), true);
        co_await Seconds(0.5f);
    }
    co_await ResumeInput();
}

// The common end of both ways of opening, also started alone when a change of case breaks off the
// progress.
Task<> CaseSelectView::ResumeInput() {
    co_await InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    co_await Seconds(0.2f);
    // A question asked meanwhile subscribes the input when it is answered.
    if (phase != Phase::Opening) co_return;
    phase = Phase::Browsing;
    SubscribeInput();
}

void CaseSelectView::SubscribeInput() {
    const auto actions = InputManager::Instance()->UI();
    actions.Tab().Performed.Add(this, &CaseSelectView::OnTab);
    actions.Submit().Performed.Add(this, &CaseSelectView::OnSubmit);
    actions.Cancel().Performed.Add(this, &CaseSelectView::OnCancel);
    levels->Listen();
    // While the items were deaf, the focus may have strayed from the level that a submit would start.
    levels->FocusCurrent();
}

void CaseSelectView::UnsubscribeInput() {
    const auto actions = InputManager::Instance()->UI();
    for (InputAction* action : {&actions.Tab(), &actions.Submit(), &actions.Cancel()})
        action->Performed.RemoveAll(this);
    levels->StopListening();
}

// Progress after playing

void CaseSelectView::UpdateProgress() {
    levels->RefreshCats(Progress(levels->Count()));
    // Any difference between the starting position and the record counts as progress. A start at
    // case 1, level 2 with the record now at case 1, level 3 sets the flag, and OpenView acts on
    // it.
    hasProgressUpdate =
        GameplayState::startingCase != User().MaxCase || GameplayState::StartingLevel != User().MaxLevel;
}

Task<> CaseSelectView::ProgressRoutine() {
    co_await Seconds(1);
    const bool hasOpenedCase = GameplayState::startingCase < User().MaxCase;
    // MaxLevel belongs to the furthest case, so once a new case has opened, the end of this strip
    // is the target instead. From level 2 to MaxLevel 3 in the same case, 2 is marked complete and
    // 3 unlocked. From level 3 of 4 into a new case, 3 is marked complete and the loop ends with
    // nothing to unlock.
    const int target = hasOpenedCase ? levels->Count() : User().MaxLevel;
    for (int level = GameplayState::StartingLevel; level <= target && level < levels->Count(); ++level) {
        if (level < target) {
            co_await ShowCompleted(level);
        } else {
            co_await ShowUnlocked(level);
        }
        co_await Seconds(0.3f);
    }

    if (User().MaxLevel >= levels->Count()) co_await RevealCaseImage();
    // Raised last, because the steps above mark the levels of the case still shown. It does not go
    // through AskForCase, which would stop the very routine that is running here.
    if (hasOpenedCase) OnCaseSelected(User().MaxCase);
}

Task<> CaseSelectView::ShowCompleted(int level) {
    levels->Select(level, true);
    // When several levels were passed, the later ones are still locked in the strip. From level 1
    // to target 3, level 2 is unlocked here before it is marked.
    if (levels->IsLocked(level)) {
        levels->Unlock(level);
        co_await Seconds(0.5f);
    }
    levels->MarkComplete(level);
    co_await Seconds(0.7f);
}

Task<> CaseSelectView::ShowUnlocked(int level) {
    levels->Select(level, false);
    co_await Seconds(0.3f);
    levels->Unlock(level);
    co_await Seconds(0.5f);
}

Task<> CaseSelectView::RevealCaseImage() {
    // LoadCase hides this image for an unsolved case, so it is displayed again, but fully
    // transparent for the fade to start from. Both fades run together for half a second, and the
    // shared target lets LoadCase kill them with one call.
    caseResultImage->SetDisplayed(true);
    caseResultImage->SetOpacity(0);
    const Tween reveal = Sequence().Append(FadeTo(caseResultImage, 1, 0.5f)).Join(FadeTo(coveredImage, 0, 0.5f));
    co_await reveal.SetTarget(caseResultImage).Finished();
}
