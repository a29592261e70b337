#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/engine.h"
#include "engine/host/stepped_host.h"
#include "playtest/log_watch.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace Playtest {

/// Why something is not so yet; none once it is.
using Obstacle = std::optional<std::string>;

/// The real game on the stepped host, from its start to its end, as the commands see it.
class Driver {
public:
    Driver(std::filesystem::path saveFolder, bool echoLog);

    LogWatch GameLog;
    SteppedHost Machine;
    std::vector<std::string> GameArguments;
    std::string FirstScene = "startup";
    /// Whose hands are on the controls.
    std::unique_ptr<Player> Hands;
    /// How long any wait may take, in the game's seconds.
    float Timeout = 20;
    /// May be empty.
    std::function<void()> BeforeFrame;
    /// Runs each frame. The benchmark puts its stopwatch here.
    std::function<void(Engine&)> RunFrame = &Engine::Frame;

    bool IsRunning() const { return engine != nullptr; }
    void Start();
    /// Ends the game as closing its window does.
    void Stop();

    /// Does nothing once the game has quit.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until `obstacle` answers none. At the time-out it fails with the last answer.
    void WaitWhile(const std::function<Obstacle()>& obstacle);
    void WaitUntil(const std::function<bool()>& condition, std::string_view otherwise);
    /// Runs `actions` with no frame between what they report, and then the one frame that takes it all.
    /// Meanwhile a wait can only find that there is nothing to wait for.
    void InOneFrame(const std::function<void()>& actions);

    void Shot(const std::filesystem::path& file);

private:
    std::unique_ptr<Engine> engine;
    bool holdsFrames = false;
};

} // namespace Playtest
