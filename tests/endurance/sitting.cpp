/*
 * Runs semicolon-separated playtest commands against one game and turns unexpected log entries
 * into exceptions. Do resolves each command and runs it on the sitting itself, so the commands of
 * one script, and of later calls, act on the same game. Quit stops the game before it reads the
 * log, so complaints made during the shutdown count too.
 */
#include "endurance/sitting.h"

#include <iterator>
#include <sstream>

#include "engine/scene/scene.h"
#include "engine/ui/ui_input.h"
#include "game/controls/input_manager.h"
#include "game/level/case_system.h"
#include "game/views/base_view.h"
#include "playtest/command.h"

using namespace Playtest;

Sitting::Sitting(const std::filesystem::path& dataFolder) : Driver(dataFolder, false) {
    GameLog.Allow("UI Scale");
    Machine.FramesPerDrawing = 10;
}

void Sitting::Do(std::string_view commands) {
    std::istringstream lines{std::string(commands)};
    // Blanks and line breaks before a command are skipped, so "enter 1 1; explore 3" gives "enter
    // 1 1" and "explore 3", and blanks after a last semicolon give no empty command.
    for (std::string line; std::getline(lines >> std::ws, line, ';');) {
        std::istringstream words(line);
        const Commands::Call call = Commands::Resolve({.Words = {std::istream_iterator<std::string>(words), {}}});
        try {
            if (call.What->What == Command::Kind::Play) Start();
            call.What->Run(*this, call.With);
        } catch (const Failure& failure) {
            // The command's own text goes in front, which tells which step of a long script
            // failed.
            Fail("{}: {}", line, failure.what());
        }
    }
}

void Sitting::CheckLog() {
    if (const std::string unexpected = GameLog.Unexpected(); !unexpected.empty()) {
        throw std::runtime_error("the game complained" + unexpected);
    }
}

void Sitting::Quit() {
    Stop();
    CheckLog();
}

bool IsInLevel() {
    const Ref<CaseSystem> cases = CaseSystem::Instance();
    return cases && cases->LevelLoaded() && !cases->IsLevelCompleted();
}

std::string Situation() {
    std::string text = IsInLevel() ? "in a level, " : "";
    for (const Ref<BaseView>& view : Scene::FindAll<BaseView>()) {
        if (view->IsOpen()) text += view->Object().Name + ", ";
    }
    if (const Ref<InputManager> input = InputManager::Instance()) {
        // With both maps enabled, only the UI map is named.
        text += input->UI().IsEnabled() ? "UI map, " : input->Gameplay().IsEnabled() ? "Gameplay map, " : "no map, ";
    }
    return text + "focus on " + Describe(UiInput::FocusedElement());
}
