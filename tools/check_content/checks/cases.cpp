/*
 * Goes through the shipped content and logs an error for each thing that is absent. One check
 * walks the cases and levels as loaded objects; the other searches the text of the JSON files for
 * sound names and looks them up in the bank. Neither stops at the first error, so one run lists
 * them all.
 */
#include <regex>

#include "check_content/content_check.h"
#include "engine/core/content.h"
#include "engine/sound/sound_bank.h"
#include "packages/comic/comic_cutscene_registry.h"

namespace {

void Require(bool isThere, const std::string& owner, std::string_view what) {
    if (!isThere) Log::Error("{} has no {}", owner, what);
}

bool HasSound(const SoundBank& bank, const std::string& kind, const std::string& name) {
    if (kind == "event") return bank.Events.contains(name);
    if (kind == "state") return bank.States.contains(name);
    // What is neither an event nor a state is taken as a switch, written as group and value: "a/b"
    // is looked up as "a" and "b". Without a slash it counts as absent.
    const std::size_t slash = name.find('/');
    return slash != name.npos && bank.HasSwitch(name.substr(0, slash), name.substr(slash + 1));
}

} // namespace

// A picture that is named but does not exist is reported as it is read. These are the ones left unnamed.
CONTENT_CHECK(CasesAndLevelsLackNothing) {
    const auto library = ShippedLibrary();
    const auto comics = Assets::Load<ComicCutsceneRegistry>("cutscenes/registry.json");
    for (int i = 0; i < std::ssize(library->cases); ++i) {
        const CaseModel& mystery = *library->cases[i];
        const std::string name = fmt::format("case {}", i + 1);
        // A case without levels gives -1, which the next line reports.
        const int lastLevel = int(mystery.levels.size()) - 1;
        Require(lastLevel >= 0, name, "levels");
        Require(bool(mystery.CaseImage()), name, "caseImage");
        Require(bool(mystery.murderWeapon), name, "murderWeapon");
        Require(!mystery.culprits.empty(), name, "culprits");
        Require(mystery.audioSwitch != nullptr, name, "audioSwitch");
        // The registry counts cases and levels from 0, while the name in the message counts from
        // 1.
        Require(comics->TryResolve(i, 0, ComicCutsceneTrigger::LevelStart), name, "opening comic");
        Require(comics->TryResolve(i, lastLevel, ComicCutsceneTrigger::LevelEnd), name, "closing comic");
    }
    for (const auto& [name, level] : ShippedLevels()) {
        Require(bool(level->LevelImage()), name, "levelImage");
        Require(bool(level->LevelImageLocked()), name, "levelImageLocked");
        for (std::size_t i = 0; i < level->Columns().size(); ++i) {
            // Suspects belong to columns by position. The index is tested first, so a list shorter
            // than the columns is reported and not read past its end.
            Require(i < level->Suspects().size() && level->Suspects()[i].portrait, name,
                    "portrait for " + level->Columns()[i]);
        }
    }
}

// The game looks a sound up only when it is to be heard.
CONTENT_CHECK(NamedSoundsAreInTheBank) {
    const SoundBank bank = SoundBank::Load("audio/bank.json");
    // Names with a "$" in them are not matched, and neither are empty ones.
    const std::regex mention(R"re("(switch|event|state)Value"\s*:\s*"([^"$]+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Root())) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().lexically_relative(Content::Root());
        // Has to be a variable of its own, since the matches point into it.
        const std::string text = Content::ReadText(file);
        for (std::sregex_iterator match(text.begin(), text.end(), mention), end; match != end; ++match) {
            const std::string kind = (*match)[1], name = (*match)[2];
            if (!HasSound(bank, kind, name)) Log::Error("{}: the sound bank has no {} \"{}\"", file, kind, name);
        }
    }
}
