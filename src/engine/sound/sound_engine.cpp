/*
 * Plays bank events, and single files beside them, as a list of voices that Update moves forward.
 * PostEvent checks the name, moves a switch if the event asks for it, and hands the action to the
 * Start overload for its type, which adds voices to the list or fades them out. Switches, game
 * parameters and the state are kept apart from the bank, so they outlive a change of bank and are
 * checked again or given defaults when used. UpdateVoices works out the gain of each voice from
 * its event, its bus and the levels, and drops the voices that have ended.
 */
#include "engine/sound/sound_engine.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/sound/babble.h"
#include "engine/sound/sound_bank.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/voice.h"

namespace {

// Streams do not count towards this.
constexpr int MAX_EFFECTS = 16;
// The time in which a bus covers about 63% of the way to the state's shape.
constexpr float STATE_GLIDE_SECONDS = 0.12f;
constexpr float INTERRUPT_SECONDS = 0.03f;

SoundEngine* running = nullptr;

// Loudness grows with about the 0.6th power of amplitude; this undoes that.
float LevelToGain(float level) {
    // Level 50 gives 0.5 to the power 1.67, or about 0.31. Levels outside 0 to 100 are clamped.
    return std::pow(std::clamp(level / 100, 0.0f, 1.0f), 1 / 0.6f);
}

/// An event, switch or game parameter on one object.
struct Key {
    std::string Name;
    SoundObject Object = SoundEngine::GLOBAL;
    auto operator<=>(const Key&) const = default;
};

// Two empty fields tell the kinds apart: no Bus means a file from PlayFile, which bank changes
// leave alone, and no StreamedFile means an effect, which counts towards MAX_EFFECTS.
struct Playing {
    Key Event;
    std::string Bus; // empty for a plain file
    float Gain = 1;
    std::filesystem::path StreamedFile;
    std::unique_ptr<Voice> Sound;
};

} // namespace

struct SoundEngine::Impl {
    // Null when the output is None or could not be opened. Nothing is started then.
    std::unique_ptr<SoundDevice> device;
    std::optional<SoundBank> bank;
    std::string bankFile;
    std::map<std::filesystem::path, Clip> clips;
    std::set<std::string> warnings;

    std::map<Key, float> gameParameters;
    std::map<Key, std::string> switches;
    std::string state;
    // Where each bus is now on its glide, which may lag behind what the state asks for.
    std::map<std::string, BusShape> shapes;

    std::list<Playing> playing; // oldest first
    // The file that each loop was last started with. An entry stays until the loop is stopped, and
    // this is how a repeated post or a switch change knows whether anything differs.
    std::map<Key, std::filesystem::path> loops;
    // Seconds left in which the event is not to play again.
    std::map<Key, float> resting;
    // Its own generator, so that having a sound device or not never changes what the game rolls.
    std::mt19937 random;

    void WarnOnce(const std::string& text) {
        if (warnings.insert(text).second) Log::Warning("{}", text);
    }

    bool Check(bool known, std::string_view kind, std::string_view name) {
        if (!known) WarnOnce(fmt::format("{} has no {} \"{}\"", bankFile, kind, name));
        return known;
    }

    float GameParameter(const std::string& name, SoundObject object) const {
        // The object's own value wins, then the global one, then the bank's default, and 0 if
        // there is none.
        for (const SoundObject scope : {object, GLOBAL})
            if (const auto set = gameParameters.find({name, scope}); set != gameParameters.end()) return set->second;
        return bank && bank->GameParameters.contains(name) ? bank->GameParameters.at(name) : 0;
    }

    // Needs a loaded bank that has the group. A value set earlier that this bank does not list
    // counts as unset.
    const std::string& Switch(const std::string& group, SoundObject object) const {
        const auto set = switches.find({group, object});
        return set != switches.end() && bank->HasSwitch(group, set->second) ? set->second
                                                                            : bank->Switches.at(group).front();
    }

    template <class T>
    const T& Pick(const Switched<T>& switched, SoundObject object) const {
        return switched.Cases.at(switched.Group.empty() ? "" : Switch(switched.Group, object));
    }

    /// Decodes a file on its first use. One that cannot be played is empty.
    const Clip& ClipOf(const std::filesystem::path& file) {
        // A file that failed keeps its empty entry, so it is not tried again until the clips are
        // cleared.
        const auto [entry, isNew] = clips.try_emplace(file);
        try {
            if (isNew) entry->second = SoundFile(file).ReadAll();
        } catch (const std::runtime_error& error) {
            WarnOnce(error.what());
        }
        return entry->second;
    }

    void Start(const Key& key, const SoundEvent& event, const PlayAction& action) {
        const auto& files = Pick(action.Files, key.Object);
        const Clip& clip = ClipOf(files[std::uniform_int_distribution<size_t>(0, files.size() - 1)(random)]);
        // A single pitch of 0 semitones, at full gain.
        StartEffect(key, event, clip, Tune{{0}});
    }

    void Start(const Key& key, const SoundEvent& event, const SpeakAction& action) {
        // A new line cuts off the one that the same event is speaking on this object. Stop also
        // ends the rest, so a line can follow at once.
        Stop(key, INTERRUPT_SECONDS);
        const Tune& tune = Pick(action.Tunes, key.Object);
        const Clip& sheet = ClipOf(Pick(action.Sheet, key.Object));
        StartEffect(key, event, Babble(sheet, action.Cells, Pick(action.Syllables, key.Object), tune.Gap, random),
                    tune);
    }

    /// Starts a loop, or cross-fades it to the file that its switch now picks.
    void Start(const Key& key, const SoundEvent& event, const LoopAction& action) {
        const std::filesystem::path& file = Pick(action.File, key.Object);
        // A new key starts with an empty path, which differs from the file, so the loop begins.
        // The same file again changes nothing.
        if (std::exchange(loops[key], file) == file) return;
        // Must come before the new stream is added, since both have the same key and FadeOut
        // reaches every voice with it.
        FadeOut(key, event.Fade);
        StartStream({key, event.Bus, event.Gain, file, nullptr}, true, event.Fade);
    }

    void Start(const Key& key, const SoundEvent& event, const StopAction& action) {
        // Reaches the other event on this object only, and takes the fade of the stop, not of what
        // is stopped.
        Stop({action.Event, key.Object}, event.Fade);
    }

    void StartEffect(const Key& key, const SoundEvent& event, const Clip& clip, Tune tune) {
        if (clip.Samples.empty() || resting.contains(key)) return;
        // Even a Rest of 0 lasts until the next Update, so two posts of a play event between
        // updates sound once.
        resting[key] = event.Rest;
        const auto isEffect = [](const Playing& sound) { return sound.StreamedFile.empty(); };
        // With 16 effects playing, the oldest is dropped to make room for the new one.
        if (std::ranges::count_if(playing, isEffect) >= MAX_EFFECTS)
            playing.erase(std::ranges::find_if(playing, isEffect));
        // Drawn once and added to every pitch, so that the tune keeps its shape. A Vary of 2
        // shifts it by between -2 and 2 semitones.
        const float detune = event.Vary * std::uniform_real_distribution(-1.0f, 1.0f)(random);
        for (float& semitone : tune.Semitones) semitone += detune;
        playing.push_back(
            {key, event.Bus, event.Gain * tune.Gain, {}, std::make_unique<Voice>(clip, std::move(tune.Semitones))});
    }

    void StartStream(Playing sound, bool looping, float fadeSeconds) {
        try {
            sound.Sound = std::make_unique<Voice>(SoundFile(sound.StreamedFile), looping);
            sound.Sound->FadeIn(fadeSeconds);
            // Reached only if the file opened, so that each listed sound has a voice.
            playing.push_back(std::move(sound));
        } catch (const std::runtime_error& error) {
            WarnOnce(error.what());
        }
    }

    void FadeOut(const Key& key, float seconds) {
        // A fading voice stays in the list until UpdateVoices finds that it has ended.
        for (Playing& sound : playing)
            if (sound.Event == key) sound.Sound->FadeOut(seconds);
    }

    void Stop(const Key& key, float seconds) {
        FadeOut(key, seconds);
        loops.erase(key);
        resting.erase(key);
    }

    void SetSwitch(const Key& key, const std::string& value) {
        switches[key] = value;
        // Starts every loop again, on all objects. Those whose file is unchanged return early, and
        // the rest cross-fade. Start writes only to keys that exist here, so the iteration stays
        // valid.
        for (const auto& [loop, file] : loops) {
            const SoundEvent& event = bank->Events.at(loop.Name);
            Start(loop, event, std::get<LoopAction>(event.Action));
        }
    }

    void StopAllEvents() {
        // Must happen before the bank goes or another one is used, because UpdateVoices looks up
        // each sound's bus in it.
        playing.remove_if([](const Playing& sound) { return !sound.Bus.empty(); });
        loops.clear();
        resting.clear();
        clips.clear();
    }

    void GlideToState(float seconds) {
        if (!bank || !bank->States.contains(state)) return;
        const auto& shaped = bank->States.at(state);
        // The exponential makes the glide independent of frame rate. A frame of 1/60 s covers
        // about 13% of what is left.
        const float step = 1 - std::exp(-seconds / STATE_GLIDE_SECONDS);
        for (const auto& [bus, levels] : bank->Buses) {
            // A bus that the state does not mention glides back to a gain and treble of 1.
            const BusShape target = shaped.contains(bus) ? shaped.at(bus) : BusShape{};
            BusShape& shape = shapes[bus];
            shape = {std::lerp(shape.Gain, target.Gain, step), std::lerp(shape.Treble, target.Treble, step)};
        }
    }

    void UpdateVoices(float seconds) {
        for (Playing& sound : playing) {
            BusShape shape;
            if (!sound.Bus.empty()) {
                // A copy, so that the levels multiplied in below do not pile up in the glide from
                // frame to frame.
                shape = shapes[sound.Bus];
                // Levels multiply: two at 50 give 0.31 * 0.31, or about 0.1.
                for (const std::string& level : bank->Buses.at(sound.Bus))
                    shape.Gain *= LevelToGain(GameParameter(level, sound.Event.Object));
            }
            // Caught for each voice, so that one failing stream does not keep the others from
            // being updated.
            try {
                sound.Sound->Update(seconds, sound.Gain * shape.Gain, shape.Treble);
            } catch (const std::runtime_error& error) {
                WarnOnce(error.what());
                sound.Sound->FadeOut(0);
            }
        }
        playing.remove_if([](const Playing& sound) { return sound.Sound->HasEnded(); });
    }
};

SoundEngine::SoundEngine(SoundOutput output) : impl(std::make_unique<Impl>()), previous(std::exchange(running, this)) {
    if (output == SoundOutput::None) return;
    impl->device = output == SoundOutput::Offline ? SoundDevice::OpenOffline() : SoundDevice::Open();
    if (!impl->device) Log::Warning("No sound device could be opened; the game will be silent.");
}

SoundEngine::~SoundEngine() {
    // Engines must be destroyed in the reverse order of their making, or this would point at one
    // that is gone.
    running = previous;
}

SoundEngine& SoundEngine::Instance() {
    if (!running) throw std::logic_error("No sound engine is running");
    return *running;
}

void SoundEngine::LoadBank(const std::string& file) {
    try {
        // Load throws before the assignment, so a failure leaves the old bank and its sounds as
        // they were.
        impl->bank = SoundBank::Load(file);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return;
    }
    impl->bankFile = file;
    impl->StopAllEvents();
}

void SoundEngine::UnloadBank(const std::string& file) {
    if (file != impl->bankFile) return;
    impl->StopAllEvents();
    impl->bank.reset();
}

void SoundEngine::PostEvent(const std::string& name, SoundObject object) {
    // The name is checked before the device, so an engine without sound still warns of unknown
    // events.
    if (!impl->bank || !impl->Check(impl->bank->Events.contains(name), "event", name) || !impl->device) return;
    const SoundEvent& event = impl->bank->Events.at(name);
    // Done before the action starts, so that the action already picks by the new value.
    if (const auto& move = event.MoveSwitch; move && impl->Switch(move->Group, object) == move->From)
        impl->SetSwitch({move->Group, object}, move->To);
    std::visit([&](const auto& action) { impl->Start({name, object}, event, action); }, event.Action);
    // Gives a new voice its gain and treble now instead of at the next Update, without letting
    // time pass.
    impl->UpdateVoices(0);
}

void SoundEngine::StopEvent(const std::string& event, SoundObject object, float fadeSeconds) {
    impl->Stop({event, object}, fadeSeconds);
    impl->UpdateVoices(0);
}

void SoundEngine::SetSwitch(const std::string& group, const std::string& value, SoundObject object) {
    // Without a bank any value is taken, and Switch checks it against the bank once there is one.
    if (impl->bank && !impl->Check(impl->bank->HasSwitch(group, value), "switch", group + "/" + value)) return;
    impl->SetSwitch({group, object}, value);
}

void SoundEngine::SetState(const std::string& state) {
    if (impl->bank && !impl->Check(impl->bank->States.contains(state), "state", state)) return;
    // Only noted here. The buses glide towards it in the updates that follow.
    impl->state = state;
}

void SoundEngine::SetGameParameter(const std::string& name, float value, SoundObject object) {
    if (impl->bank && !impl->Check(impl->bank->GameParameters.contains(name), "game parameter", name)) return;
    impl->gameParameters[{name, object}] = value;
}

float SoundEngine::GameParameter(const std::string& name, SoundObject object) const {
    return impl->GameParameter(name, object);
}

void SoundEngine::PlayFile(const std::filesystem::path& file, float volume) {
    StopFile();
    if (!impl->device) return;
    impl->StartStream({{}, "", std::clamp(volume, 0.0f, 1.0f), file, nullptr}, false, 0);
    impl->UpdateVoices(0);
}

void SoundEngine::StopFile() {
    impl->playing.remove_if([](const Playing& sound) { return sound.Bus.empty(); });
}

void SoundEngine::Update(float seconds) {
    // Rests run down first, then the buses glide, and the voices come last so that they get this
    // frame's shapes.
    for (auto& [event, secondsLeft] : impl->resting) secondsLeft -= seconds;
    std::erase_if(impl->resting, [](const auto& rest) { return rest.second <= 0; });
    impl->GlideToState(seconds);
    impl->UpdateVoices(seconds);
}

std::vector<float> SoundEngine::Render(float seconds, float frameSeconds) {
    std::vector<float> mix;
    // One second at 1/60 s makes 60 steps of 735 frames each. Without a device the mix is empty.
    for (long step = std::lround(seconds / frameSeconds); impl->device && step > 0; --step) {
        Update(frameSeconds);
        const std::vector<float> piece =
            impl->device->Render(static_cast<int>(std::lround(frameSeconds * SoundDevice::OFFLINE_RATE)));
        mix.insert(mix.end(), piece.begin(), piece.end());
    }
    return mix;
}
