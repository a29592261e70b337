#pragma once

#include <benchmark/benchmark.h>

#include "engine/host/frame_pacer.h"
#include "engine/host/sdl_window.h"
#include "playtest/driver.h"

/// The real game with every level unlocked, played by playtest commands in an offscreen 1280x720 window, with sound.
class PlayedGame {
public:
    struct Frame {
        /// The main thread's processor time, from the devices to the queued draw calls.
        double WorkMs = 0;
        /// The part of it in the engine's frame, before the draw calls are handed to the graphics driver.
        double FrameMs = 0;
        /// By the clock, with the wait for its turn, for pictures and for the graphics driver.
        double WallMs = 0;
        int DrawCalls = 0;
        bool IsLevelLoaded = false;
    };

    PlayedGame();
    ~PlayedGame();

    /// Runs one line of a playtest script, given as its words.
    void Play(std::vector<std::string> words);
    void Enter(const benchmark::State& caseAndLevel);

    /// From the present frame on, the game runs at its real pace and every frame is drawn and recorded.
    void StartRecording() { isRecording = true; }
    const std::vector<Frame>& Recorded() const { return frames; }

private:
    void RunFrame(Engine& engine);

    SdlWindow window;
    FramePacer pacer;
    Playtest::Driver driver;
    bool isRecording = false;
    int frameCount = 0;
    std::vector<Frame> frames;
};
