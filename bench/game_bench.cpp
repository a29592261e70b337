/*
 * Plays real levels through PlayedGame and reports what their frames cost. Exploring and Table
 * bring the game into position, start recording and hand the recorded frames to ReportWork.
 * LevelLoad instead lets the game's own load event start the recording and adds up the frames'
 * clock time itself.
 */
#include <algorithm>

#include "game/flow/game_manager.h"
#include "played_game.h"

namespace {

void ReportWork(benchmark::State& state, std::vector<PlayedGame::Frame> frames) {
    std::ranges::sort(frames, {}, &PlayedGame::Frame::WorkMs);
    // There must be at least one frame. With 200 frames the median is entry 100 and the 99th
    // percentile entry 198 of the sorted copy, counted from 0.
    state.counters["frames"] = double(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2].WorkMs;
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100].WorkMs;
    state.counters["worst_ms"] = frames.back().WorkMs;
    std::ranges::sort(frames, {}, &PlayedGame::Frame::FrameMs);
    state.counters["frame_median_ms"] = frames[frames.size() / 2].FrameMs;
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100].FrameMs;
    state.counters["draw_calls"] = std::ranges::max(frames, {}, &PlayedGame::Frame::DrawCalls).DrawCalls;
}

/// Walking, talking and finding things, with the camera's zooms.
void Exploring(benchmark::State& state) {
    PlayedGame game;
    game.Enter(state);
    game.StartRecording();
    for (auto _ : state) game.Play({"explore", "5"});
    ReportWork(state, game.Recorded());
}

/// Filling the table through its dropdowns, with every clue uncovered.
void Table(benchmark::State& state) {
    PlayedGame game;
    game.Enter(state);
    game.Play({"explore"});
    game.Play({"table"});
    game.Play({"wait", "2"});
    game.StartRecording();
    for (auto _ : state) {
        game.Play({"solve"});
        game.Play({"wait", "2"});
    }
    ReportWork(state, game.Recorded());
}

/// From the press on the case select screen until the level's first frame has been shown.
void LevelLoad(benchmark::State& state) {
    PlayedGame game;
    game.Play({"wait", "5"});
    GameManager* manager = GameManager::Instance();
    manager->OnCaseLoadStart.Add(manager, [&game](const LevelModel&) { game.StartRecording(); });
    for (auto _ : state) {
        game.Enter(state);
        double milliseconds = 0;
        for (const PlayedGame::Frame& frame : game.Recorded()) {
            milliseconds += frame.WallMs;
            // The frame in which the level is first loaded still counts, since its time is added
            // before the check.
            if (frame.IsLevelLoaded) break;
        }
        state.SetIterationTime(milliseconds / 1000);
    }
}

void PlayedOnce(benchmark::internal::Benchmark* benchmark) {
    // A PlayedGame never stops recording or drops its frames, so a second pass of LevelLoad would
    // add up the first one's frames again.
    benchmark->ArgNames({"case", "level"})->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Exploring)->Apply(PlayedOnce)->ArgsProduct({{1, 2, 3}, {5}});
BENCHMARK(Table)->Apply(PlayedOnce)->Args({3, 5});
BENCHMARK(LevelLoad)->Apply(PlayedOnce)->ArgsProduct({{1, 2, 3}, {1, 5}})->UseManualTime();

} // namespace
