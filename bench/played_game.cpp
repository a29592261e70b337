/*
 * Runs the game without a visible window and measures its frames. The constructor redirects the
 * driver's frames to RunFrame, writes the saves and only then starts the game; Play passes further
 * commands to the driver. Until recording starts, RunFrame runs frames without waiting and draws
 * few of them; afterwards it paces and records each one.
 */
#include "played_game.h"

#include <unistd.h>

#include <ctime>
#include <thread>

#include "engine/core/clock.h"
#include "game/level/case_system.h"
#include "playtest/command.h"

namespace {

constexpr glm::ivec2 SCREEN{1280, 720};
/// On the way to what is measured: often enough to leave the caches as a player would.
constexpr int DRAW_EVERY = 20;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

// The process number in the folder's name keeps benches that run at the same time apart; the
// destructor removes the folder.
PlayedGame::PlayedGame()
    : window(SdlWindow::Kind::Offscreen, "", SCREEN),
      driver(std::filesystem::temp_directory_path() / fmt::format("marlowind-bench-{}", getpid()), false) {
    setenv("ALSOFT_DRIVERS", "null", 1); // mixes in real time, for no speakers
    driver.Machine.Output = SoundOutput::Speakers;
    driver.RunFrame = [this](Engine& engine) { RunFrame(engine); };
    Play({"screen", std::to_string(SCREEN.x), std::to_string(SCREEN.y)});
    Play({"save", "save/Standalone/user.json", R"({"MaxCase": 2, "MaxLevel": 5})"});
    Play({"save", "save/Standalone/settings.json", R"({"CutscenesEnabled": false})"});
    driver.Start();
}

PlayedGame::~PlayedGame() {
    driver.Stop();
    std::filesystem::remove_all(driver.Machine.DataFolder);
}

void PlayedGame::Play(std::vector<std::string> words) {
    const auto call = Playtest::Commands::Resolve({.Words = std::move(words)});
    call.What->Run(driver, call.With);
}

void PlayedGame::Enter(const benchmark::State& caseAndLevel) {
    Play({"enter", std::to_string(caseAndLevel.range(0)), std::to_string(caseAndLevel.range(1))});
}

void PlayedGame::RunFrame(Engine& engine) {
    // Taken before the sleep, so that WallMs includes the wait, which the processor clock below
    // does not count.
    const double wallStart = Milliseconds(CLOCK_MONOTONIC);
    pacer.NoteActivity();
    if (isRecording) std::this_thread::sleep_until(pacer.NextFrame(FramePacer::Clock::now(), 0));

    const double workStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    engine.Frame();
    const double frameWork = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - workStart;
    Renderer& renderer = window.GetRenderer();
    for (const auto& picture : driver.Machine.Preloads) renderer.Preload(picture, Time::RealNow());
    // While recording, frameCount stands still because || skips the increment. Otherwise Prepare
    // is called in frames 20, 40 and so on and skipped in the rest.
    const bool draws = (isRecording || ++frameCount % DRAW_EVERY == 0) &&
                       renderer.Prepare(driver.Machine.Drawn(), SCREEN, Time::RealNow());
    const double work = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - workStart;

    // Presenting comes after work is read, so of the three times it counts towards WallMs alone.
    if (draws) renderer.Present();
    if (!isRecording) return;
    const Ref<CaseSystem> level = CaseSystem::Instance();
    frames.push_back({work, frameWork, Milliseconds(CLOCK_MONOTONIC) - wallStart, renderer.DrawCalls(),
                      level && level->LevelLoaded()});
}
