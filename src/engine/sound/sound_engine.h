#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// Whatever events are posted on and switches and game parameters are kept for. Any number will do.
using SoundObject = std::uint64_t;

enum class SoundOutput {
    Speakers, ///< Falls back to None, with one warning, if there is no sound device.
    Offline,  ///< Mixes only what Render asks for.
    None,     ///< Keeps switches and values and checks names, but decodes and plays nothing.
};

/// Plays the events of a sound bank. A name that the bank lacks, or a file that cannot be played, is
/// one warning; without a bank, events are silent and values wait for it.
class SoundEngine {
public:
    /// The value that a game parameter has on this object holds for objects without one of their own.
    static constexpr SoundObject GLOBAL = 0;

    explicit SoundEngine(SoundOutput output);
    ~SoundEngine();
    /// The newest engine alive. Throws if there is none.
    static SoundEngine& Instance();

    /// Replaces the loaded bank with a content file. A bad bank is logged as an error and changes nothing.
    void LoadBank(const std::string& file);
    /// Stops every event, if `file` is the loaded bank.
    void UnloadBank(const std::string& file);

    /// A loop that is already playing on the object plays on, undisturbed.
    void PostEvent(const std::string& event, SoundObject object);
    void StopEvent(const std::string& event, SoundObject object, float fadeSeconds = 0);
    void SetSwitch(const std::string& group, const std::string& value, SoundObject object);
    void SetState(const std::string& state);
    /// Levels run from 0 to 100, and half the number sounds half as loud.
    void SetGameParameter(const std::string& name, float value, SoundObject object = GLOBAL);
    float GameParameter(const std::string& name, SoundObject object = GLOBAL) const;

    /// Streams a file once, past the bank and its buses, at a volume from 0 to 1. Replaces the last one.
    void PlayFile(const std::filesystem::path& file, float volume);
    void StopFile();

    /// Advances fades and feeds streams. Call it every frame, with real time.
    void Update(float seconds);
    /// Offline only: updates through `seconds` and returns their mix, interleaved stereo at 44,100 Hz.
    std::vector<float> Render(float seconds, float frameSeconds = 1.0f / 60);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    SoundEngine* previous;
};
