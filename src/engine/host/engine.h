#pragma once

#include <string>
#include <vector>

#include "engine/host/host.h"

/// Runs the frames. There is one at a time; all of the engine's state begins and ends with it.
class Engine {
public:
    explicit Engine(Host& host, std::vector<std::string> arguments = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs frames until the game is asked to quit, then shuts down.
    void Run();
    void Frame();
    /// Raises the quit notification and waits for the work that it starts.
    void Shutdown();

private:
    void Draw();

    Host& host;
    SoundEngine sound{host.Sound()};
};
