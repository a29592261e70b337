/*
 * Turns a bank's JSON into a SoundBank whose names have been checked against each other, so that
 * playback can look them up without testing again. Load reads the sections in order of dependence:
 * game parameters before the buses that use them, buses before states, and events last, since they
 * refer to buses, switches and other events. ReadEvent picks an event's action by the key that is
 * present, and ReadSwitched wraps each part that may depend on a switch.
 */
#include "engine/sound/sound_bank.h"

#include <algorithm>

#include "engine/core/content.h"

namespace {

// Long enough to merge an event posted twice for one press, too short to swallow a second press.
constexpr float DEFAULT_REST = 0.04f;

// Hands the name back once it is found, so that a reference can be checked in the expression that
// stores it.
template <class Map>
std::string Known(const Map& names, std::string name, const Data& place, const std::string& kind) {
    if (!names.contains(name)) place.Fail("there is no " + kind + " \"" + name + "\"");
    return name;
}

// The name is relative to the bank's folder: "step" in a bank at sounds/bank.json becomes
// sounds/step.ogg.
std::filesystem::path ReadFile(const Data& data) {
    const auto folder = std::filesystem::path(data.File()).parent_path();
    return Content::Path((folder / (data.As<std::string>() + ".ogg")).string());
}

// A single name counts as a list of one. An empty list is refused because playback draws an index
// from 0 to size - 1.
std::vector<std::filesystem::path> ReadFiles(const Data& data) {
    if (!data.IsArray()) return {ReadFile(data)};
    std::vector<std::filesystem::path> files;
    for (const Data& name : data.Items()) files.push_back(ReadFile(name));
    if (files.empty()) data.Fail("expected at least one file");
    return files;
}

// Cells and syllables both come through here. Babble divides by the cell count, so 0 must not get
// past.
int ReadCount(const Data& data) {
    if (data.As<int>() < 1) data.Fail("expected 1 or more");
    return data.As<int>();
}

Tune ReadTune(const Data& data) {
    Tune tune;
    data.Read("semitones", tune.Semitones);
    data.Read("gap", tune.Gap);
    data.Read("gain", tune.Gain);
    if (tune.Semitones.empty() || tune.Gap < 0) data.Fail("expected semitones, and a gap of 0 or more");
    return tune;
}

// Data without a "switch" key is read whole as the single case, and Pick finds it under the empty
// name.
template <class T>
Switched<T> ReadSwitched(const Data& data, const SoundBank& bank, T (*read)(const Data&)) {
    if (!data.IsObject() || !data["switch"].Exists()) return {"", {{"", read(data)}}};
    Switched<T> switched{Known(bank.Switches, data["switch"].As<std::string>(), data, "switch")};
    // Goes by the group's values rather than the authored cases, so each value that the switch can
    // take has an entry for Pick. Cases under other names are not read.
    for (const std::string& value : bank.Switches.at(switched.Group))
        switched.Cases[value] = read(data["cases"][value]);
    return switched;
}

SwitchMove ReadMove(const Data& data, const SoundBank& bank) {
    SwitchMove move{data["switch"].As<std::string>(), data["from"].As<std::string>(), data["to"].As<std::string>()};
    if (!bank.HasSwitch(move.Group, move.From) || !bank.HasSwitch(move.Group, move.To))
        data.Fail("there is no such switch");
    return move;
}

SoundEvent ReadEvent(const Data& data, const SoundBank& bank) {
    SoundEvent event{.Rest = DEFAULT_REST};
    data.Read("gain", event.Gain);
    data.Read("vary", event.Vary);
    data.Read("rest", event.Rest);
    data.Read("fade", event.Fade);
    if (data["moveSwitch"].Exists()) event.MoveSwitch = ReadMove(data["moveSwitch"], bank);
    // The first key found decides, in the order stop, loop, speak, play. A stop makes no sound of
    // its own, so it returns before a bus is asked for.
    if (data["stop"].Exists()) {
        event.Action = StopAction{Known(bank.Events, data["stop"].As<std::string>(), data, "event")};
        return event;
    }
    event.Bus = Known(bank.Buses, data["bus"].As<std::string>(), data, "bus");
    if (data["loop"].Exists()) {
        event.Action = LoopAction{ReadSwitched(data["loop"], bank, ReadFile)};
    } else if (data["speak"].Exists()) {
        SpeakAction speak;
        speak.Sheet = ReadSwitched(data["speak"], bank, ReadFile);
        speak.Cells = ReadCount(data["cells"]);
        speak.Syllables = ReadSwitched(data["syllables"], bank, ReadCount);
        speak.Tunes = ReadSwitched(data["tune"], bank, ReadTune);
        event.Action = std::move(speak);
    } else {
        event.Action = PlayAction{ReadSwitched(data["play"], bank, ReadFiles)};
    }
    return event;
}

} // namespace

SoundBank SoundBank::Load(std::string_view name) {
    const Data data = Content::ReadData(name);
    SoundBank bank;
    data.Read("gameParameters", bank.GameParameters);
    for (const auto& [bus, levels] : data["buses"].Members()) {
        bank.Buses[bus] = levels.As<std::vector<std::string>>();
        for (const std::string& level : bank.Buses[bus]) Known(bank.GameParameters, level, levels, "game parameter");
    }
    for (const auto& [group, values] : data["switches"].Members()) {
        bank.Switches[group] = values.As<std::vector<std::string>>();
        // A switch that is not set falls back to the first value, so there must be one.
        if (bank.Switches[group].empty()) values.Fail("expected at least one value");
    }
    for (const auto& [state, buses] : data["states"].Members()) {
        auto& shapes = bank.States[state];
        for (const auto& [bus, authored] : buses.Members()) {
            BusShape& shape = shapes[Known(bank.Buses, bus, authored, "bus")];
            authored.Read("gain", shape.Gain);
            authored.Read("treble", shape.Treble);
        }
    }
    // All names first, since an event may stop one that is written after it.
    for (const auto& [event, authored] : data["events"].Members()) bank.Events.try_emplace(event);
    // Only values are assigned here. The keys are complete, so a reference to an event that is
    // still unread passes the check.
    for (auto& [event, read] : bank.Events) read = ReadEvent(data["events"][event], bank);
    return bank;
}

// An unknown group gives false, just as an unknown value does.
bool SoundBank::HasSwitch(const std::string& group, const std::string& value) const {
    const auto values = Switches.find(group);
    return values != Switches.end() && std::ranges::count(values->second, value) > 0;
}
