/*
 * Drives the game one frame at a time: it advances the clock, takes input, runs scenes, tasks and
 * tweens, then lays out, draws and cleans up. The order matters, since each step works on what the
 * earlier ones left behind. On quitting, a smaller loop keeps the clock and the routines going
 * until the work started by the quit notification is done or time runs out.
 */
#include "engine/host/engine.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/input/input_system.h"
#include "engine/localization/localization.h"
#include "engine/scene/overlay.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_drawing.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_input.h"

namespace {
constexpr double LONGEST_QUIT_SECONDS = 30;
} // namespace

// The host is kept by reference and must outlive the engine.
Engine::Engine(Host& host, std::vector<std::string> arguments) : host(host) {
    Application::Attach(&host, std::move(arguments));
    Random::Seed(host.RandomSeed());
    Time::Reset();
    InputSystem::Reset(host.IsHandheld());
}

// The host is detached last, so the resets before it still run with it attached. The sound member
// is destroyed after this body.
Engine::~Engine() {
    Scene::Reset();
    Element::DestroyRemoved();
    Background::Drain();
    Scheduler::Reset();
    Tweens::Reset();
    Assets::Reset();
    Localization::Reset();
    UiInput::Reset();
    Application::Attach(nullptr, {});
}

void Engine::Frame() {
    Time::Advance(host.WaitForNextFrame());
    Scene::LoadRequestedScene();

    host.PollDevices();
    InputSystem::Update({UiInput::BeginReport, UiInput::TakeKey, UiInput::EndReport});
    UiInput::Update();

    Scene::RunStart();
    Scene::RunUpdate();
    Scheduler::Run(TaskPhase::Routines);
    Tweens::Update();
    Scene::RunStart(); // what a routine has just made is ready before it is first drawn
    Scene::RunLateUpdate();

    Guarded(UiFrame::StyleAndLayOut);
    // A waiting screenshot also makes the host want drawing, so an unwatched frame is still drawn
    // before TakeScreenshots.
    if (host.WantsDrawing()) Draw();
    Scheduler::Run(TaskPhase::EndOfFrame);
    host.TakeScreenshots();
    sound.Update(Time::RealDelta());

    // Removal waits until here, after drawing and the end-of-frame tasks.
    Element::DestroyRemoved();
    Scene::DestroyDoomed();
    Scheduler::Sweep();
}

void Engine::Run() {
    while (!host.IsQuitRequested()) Frame();
    Shutdown();
}

void Engine::Draw() {
    DrawList& list = host.BeginDrawing();
    Guarded([&] { DrawWorld(list); });

    for (const Ref<Overlay>& overlay : Overlay::BackToFront()) {
        list.PopAll(); // one that failed halfway must not shift or clip the next
        Guarded([&] { overlay->Draw(list); });
    }
    host.EndDrawing();
}

void Engine::Shutdown() {
    const auto firstTask = Scheduler::NextId();
    Scene::NotifyQuit();
    // Numbers taken before and after the notification enclose the tasks it started: with 41 and
    // 43, tasks 41 and 42 are waited for. Tasks that these start later have higher numbers and are
    // not.
    const auto endTask = Scheduler::NextId();

    const double deadline = std::min(Time::RealNow() + LONGEST_QUIT_SECONDS, Application::QuitWaitLimit());
    while (Scheduler::IsAnyRunning(firstTask, endTask) && Time::RealNow() < deadline) {
        Time::Advance(host.WaitForNextFrame());
        Scheduler::Run(TaskPhase::Routines);
        Scheduler::Sweep();
    }
}
