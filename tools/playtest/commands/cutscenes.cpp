/*
 * Plays a comic cutscene for a script and lets the script wait for a given page or for the end.
 * The play command asks for the UI input and starts the preview, and the two waiting commands
 * share nothing with it but the scene, in which they look for the stage or the director. A page
 * counts as shown once its panels are fully drawn, so that a picture taken next does not catch a
 * half-faded panel.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "game/controls/input_manager.h"
#include "packages/comic/comic_cutscene_launcher.h"
#include "packages/comic/comic_cutscene_preview_runner.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace Playtest {
namespace {

// A panel without groups, images or texts passes the check for that kind, because all_of holds for
// an empty range. An active panel with one picture and no text is thus judged by its alpha and
// fill alone.
bool IsRevealed(const SceneObject& panel) {
    const auto isOpaque = [](const auto& group) { return group->Alpha >= 1; };
    const auto isFilled = [](const auto& image) { return image->FillAmount >= 1; };
    const auto isTyped = [](const auto& text) { return text->VisibleCharacters == CanvasText::ALL_CHARACTERS; };
    return panel.IsActive() && std::ranges::all_of(panel.GetAllInChildren<CanvasGroup>(), isOpaque) &&
           std::ranges::all_of(panel.GetAllInChildren<CanvasImage>(), isFilled) &&
           std::ranges::all_of(panel.GetAllInChildren<CanvasText>(), isTyped);
}

void Preview(Driver& driver, const Arguments& arguments) {
    // The input manager is used below without another test, so this wait must come first.
    driver.WaitUntil([] { return InputManager::Instance() != nullptr; }, "the main scene has not loaded");
    const auto cutscene = ComicCutsceneLauncher::LoadTemplate(fmt::format("cutscenes/{}.json", arguments[0]));
    if (!cutscene) Fail("there is no such cutscene");
    // As in the menus, from which a cutscene is otherwise opened.
    InputManager::Instance()->RequestInput(CurrentActionMap::UI);
    ComicCutscenePreviewRunner::PlaySingle(cutscene, 1, nullptr);
    // Without this frame, a page command that follows at once could find the stage of the earlier
    // preview.
    driver.Step(); // an earlier preview goes at the end of the frame
}

void WaitForPage(Driver& driver, const Arguments& arguments) {
    driver.WaitUntil([] { return Scene::FindFirst<ComicCutsceneStage>() != nullptr; }, "no cutscene is playing");
    const auto panels = Scene::FindFirst<ComicCutsceneStage>()->Panels();
    // One entry for each panel, with pages counted from 0, hence the + 1 wherever an entry is
    // compared with the script's number.
    const std::vector<int> pages = ComicCutsceneStage::BuildPageIndices(panels);

    bool found = false;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const auto& panel = panels[i];
        if (!panel || pages[i] + 1 > arguments.Integer(0) || panel->IsBlackTransitionOnly()) continue;
        // With panels on pages 0, 0, 1, 1, 2 and NUMBER 2, the first two are waited for with found
        // false, the next two set it, and the last is skipped because 3 > 2. NUMBER 4 waits for
        // all five and then fails.
        found = pages[i] + 1 == arguments.Integer(0);
        // Panel by panel, because a whole comic takes longer than one wait may.
        const auto isPassed = [&] {
            // A later panel on show proves that the comic has moved on. That is enough for a panel
            // of an earlier page, which may have gone before it was seen complete, but a panel of
            // the requested page must itself be seen revealed.
            return std::any_of(panels.begin() + std::ptrdiff_t(i) + 1, panels.end(), [](const auto& later) {
                return later && later->Object().IsActive() && !later->IsBlackTransitionOnly();
            });
        };
        driver.WaitUntil([&] { return panel && (IsRevealed(panel->Object()) || (!found && isPassed())); },
                         "the page has not been shown");
    }
    if (!found) Fail("the cutscene has no such page");
}

void WaitForEnd(Driver& driver, const Arguments&) {
    // This holds at once if no cutscene has begun, so it proves an end only after a command that
    // has seen one playing.
    driver.WaitUntil([] { return !Scene::FindFirst<ComicCutsceneDirector>(); }, "the cutscene is still playing");
}

const Commands COMMANDS{
    {"cutscene play NAME", "previews content/cutscenes/NAME.json", Preview},
    {"cutscene page NUMBER", "waits until that page of the playing cutscene stands complete", WaitForPage},
    {"cutscene end", "waits until the cutscene has gone", WaitForEnd}};

} // namespace
} // namespace Playtest
