#pragma once

/// The testers' keys, dead unless the game was started with --cheats. docs/devtools.md lists them.
class CheatSystem {
public:
    /// Reads the command line, as the game starts.
    static void Initialize();
    static bool IsEnabled() { return _enabled; }
    /// Once a frame, in the game's scene.
    static void Tick();

private:
    static void TryUnlockAllSecretFilesViaTimedSecretInput();

    static inline bool _enabled = false;
};
