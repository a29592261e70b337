#pragma once

enum class GameplayMode { Normal, SecretFile };

/// How far the player had come when the current level was started; case select animates what has opened since.
struct GameplayState {
    static inline int startingCase = 0;
    static inline int StartingLevel = 1;

    static void Reset() {
        startingCase = 0;
        StartingLevel = 1;
    }
};
