#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Something that a switch picks. Without a group there is one case, under the empty name.
template <class T>
struct Switched {
    std::string Group;
    std::map<std::string, T> Cases;
};

/// Plays one of its files once.
struct PlayAction {
    Switched<std::vector<std::filesystem::path>> Files;
};

/// Streams a file without end, and cross-fades when its switch picks another.
struct LoopAction {
    Switched<std::filesystem::path> File;
};

/// How an emotion sounds: the pitch along the line, the silence between syllables, the loudness.
struct Tune {
    std::vector<float> Semitones;
    float Gap = 0;
    float Gain = 1;
};

/// Babbles a line from a sheet: a file of equal cells, with a syllable at the start of each.
struct SpeakAction {
    Switched<std::filesystem::path> Sheet;
    int Cells = 1;
    Switched<int> Syllables;
    Switched<Tune> Tunes;
};

/// Fades out another event.
struct StopAction {
    std::string Event;
};

/// Moves a switch when an event is posted, if the switch stands at `From`.
struct SwitchMove {
    std::string Group, From, To;
};

struct SoundEvent {
    std::variant<PlayAction, LoopAction, SpeakAction, StopAction> Action;
    std::string Bus;
    float Gain = 1;
    float Vary = 0; ///< Semitones by which each playing may be sharp or flat.
    float Rest = 0; ///< Seconds after a playing in which the event does not play again.
    float Fade = 0; ///< Seconds that a loop takes to come in or change over, or a stop to finish.
    std::optional<SwitchMove> MoveSwitch;
};

/// What a state does to a bus.
struct BusShape {
    float Gain = 1;
    float Treble = 1;
};

/// Everything that can be heard, as authored in a JSON file. Sounds are Ogg files beside it, named
/// without their extension.
struct SoundBank {
    /// Reads a content file. Throws DataError if anything is malformed or refers to nothing.
    static SoundBank Load(std::string_view name);

    bool HasSwitch(const std::string& group, const std::string& value) const;

    /// The values before anything sets them, from 0 to 100.
    std::map<std::string, float> GameParameters;
    /// For each bus, the game parameters that give its level.
    std::map<std::string, std::vector<std::string>> Buses;
    /// The values of each switch group. A switch stands at the first until it is set.
    std::map<std::string, std::vector<std::string>> Switches;
    /// For each state, the buses that it shapes.
    std::map<std::string, std::map<std::string, BusShape>> States;
    std::map<std::string, SoundEvent> Events;
};
