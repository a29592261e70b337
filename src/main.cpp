/*
 * Builds the SDL host, runs the game from its first scene, and turns a standard exception into a
 * logged message and EXIT_FAILURE.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/host/sdl_host.h"
#include "game/app/game.h"

int main(int argc, char** argv) {
    try {
        SdlHost host({.Company = "Brassweir", .Product = "Marlowind", .Icon = "ui/icon"});
        StartGame(host, {argv + 1, argv + argc}, MARLOWIND_FIRST_SCENE)->Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
