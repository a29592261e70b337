#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/engine.h"

/// The whole game on that host, about to run a start-up scene.
std::unique_ptr<Engine> StartGame(Host& host, std::vector<std::string> arguments = {},
                                  std::string firstScene = "startup");
