/*
 * Brings the game from wherever it stands to the main menu or through a level, by glancing at the
 * screen and pressing whatever leads on. Settle calls DismissOne again and again until nothing
 * more turns up and either the level or the main menu stays in reach. FinishLevel and GoToMainMenu
 * give their commands through the Sitting and use Settle to clear what comes between. GoToMainMenu
 * settles first, whereas FinishLevel starts at once and expects the level to be ready for its
 * commands.
 */
#include "endurance/careful_player.h"

#include "engine/scene/scene.h"
#include "game/dialogue/conversation_view.h"
#include "game/hud/gameplay_view.h"
#include "game/level/case_system.h"
#include "game/views/ui_system.h"
#include "packages/comic/comic_cutscene_director.h"

using namespace Playtest;

namespace {

constexpr double GLANCE_SECONDS = 0.4;
/// Choosing again while the stage-complete screen fades begins the fade anew.
constexpr double FADE_SECONDS = 1.2;
// Five glances in a row, 0.4 seconds apart, must find nothing to dismiss, so a dialog that comes
// up late starts the count again.
constexpr int QUIET_GLANCES = 5;
constexpr int MOST_GLANCES = 200;

struct WayOut {
    const char* Element;
    const char* GamepadButton;
};

// Tried from the top, and the first one that can be aimed at is pressed, so the order decides when
// several show. With ConfirmExitView open over PauseView, the question is cancelled first and a
// later glance resumes the game.
constexpr WayOut WAYS_OUT[] = {
    {"WebBugReportPopup/CancelBtn", "buttonEast"},
    {"ConfirmExitView/CancelBtn", "buttonEast"},
    {"RepeatCaseConfirmation/CancelBtn", "buttonEast"},
    {"RedirectCancelBtn", "buttonEast"},
    {"InfoOkBtn", "buttonEast"},
    {"CloseBtnHitArea", "buttonEast"},
    {"CloseBtn", "buttonEast"},
    {"BackBtn", "buttonEast"},
    {"PauseView/ResumeButton", "buttonEast"},
    {".dropdown-menu__item--current", "buttonEast"},
    {".dropdown-menu__item", "buttonEast"},
    {"ErrorOkBtn", "buttonSouth"},
    {"RestartCancelBtn", "buttonEast"},
    {"CluesCollected/NoBtn", "buttonEast"},
    {"NewEvidenceView/ConfirmBtn", "buttonSouth"},
    {"LevelStartView/ConfirmBtn", "buttonSouth"},
    {"Newspaper", "buttonSouth"},
    {"LevelCompleteView/ContinueButton", "buttonSouth"},
};

bool IsTelling() {
    const Ref<ConversationView> conversation = Scene::FindFirst<ConversationView>();
    return Scene::FindFirst<ComicCutsceneDirector>() || (conversation && conversation->IsOpen());
}

/// A secret file is already loaded while its start card is being typed.
bool IsAtWork() {
    return IsInLevel() && UISystem::Instance()->IsViewOpen(ViewSlot::Gameplay);
}

} // namespace

bool CarefulPlayer::DismissOne() {
    if (IsTelling()) {
        game.Do("tap");
        return true;
    }
    for (const WayOut& way : WAYS_OUT) {
        const Aim aim = AimAt(Target(way.Element));
        if (!aim.Point) continue;
        game.Hands->IsGamepad() ? game.Hands->PressButton(way.GamepadButton) : game.Hands->Tap(*aim.Point);
        game.StepSeconds(FADE_SECONDS);
        return true;
    }
    return false;
}

void CarefulPlayer::Settle() {
    const Target play("SelectPuzzleBtn/BtnMenu");
    for (int glances = 0, quiet = 0; quiet < QUIET_GLANCES; ++glances) {
        if (glances == MOST_GLANCES) Fail("there is no way to the main menu or into the level");
        // DismissOne stands first because it has to run at every glance, even when the level or
        // the menu already seems in reach.
        quiet = !DismissOne() && (IsAtWork() || AimAt(play).Point) ? quiet + 1 : 0;
        game.StepSeconds(GLANCE_SECONDS);
    }
}

void CarefulPlayer::CloseTable() {
    const Ref<GameplayView> view = Scene::FindFirst<GameplayView>();
    if (view->IsTableOpen()) game.Do(game.Hands->IsGamepad() ? "press north" : "click SolutionTableBtn");
    game.WaitUntil([&] { return !view->IsTableOpen(); }, "the table does not close");
}

void CarefulPlayer::FinishLevel() {
    // New evidence makes it two rounds.
    for (int round = 0; round < 2; ++round) {
        // A secret file is solved without the table and without exploring.
        if (!CaseSystem::Instance()->IsSecretFile()) {
            CloseTable();
            game.Do("explore");
        }
        game.Do("solve; confirm");
        if (!IsInLevel()) return;
        // Clears away what the answer brought up, so that the second round can begin.
        Settle();
    }
    Fail("the right answers do not finish the level");
}

void CarefulPlayer::GoToMainMenu() {
    Settle();
    if (IsInLevel()) {
        CloseTable();
        if (!CaseSystem::Instance()->IsSecretFile()) game.Do("explore 0");
        game.Do(game.Hands->IsGamepad() ? "press start; wait 1" : "click PauseButton");
        game.Do("click PauseView/MainMenuButton; click ConfirmExitView/ConfirmBtn");
    }
    // Checked on both paths, so returning means that the menu was reached and nothing of the level
    // still shows.
    game.Do("expect clickable SelectPuzzleBtn/BtnMenu; expect hidden PauseButton; expect hidden Player");
}
