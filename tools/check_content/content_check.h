#pragma once

#include <string>
#include <vector>

#include "game/puzzle/case_model.h"

/// One check of the shipped content. It runs in an engine of its own, and whatever warning or error it logs,
/// or throws, is a problem found.
struct ContentCheck {
    const char* Name;
    void (*Run)();

    static std::vector<ContentCheck>& All();
};

/// Adds a check, from any file under checks/: CONTENT_CHECK(LevelsHaveOneSolution) { ... }
#define CONTENT_CHECK(Name)                                                                             \
    static void Name();                                                                                 \
    static const bool Name##IsAdded = (ContentCheck::All().push_back(ContentCheck{#Name, Name}), true); \
    static void Name()

struct ShippedLevel {
    /// For messages: "case 1, level 2".
    std::string Name;
    Asset<LevelModel> Model;
};

/// Throws when it cannot be loaded.
Asset<CaseLibrary> ShippedLibrary();
/// The levels of all cases, in play order.
std::vector<ShippedLevel> ShippedLevels();

/// Logs an error for each language that lacks the entry. `user` says who needs it.
void ExpectInEveryLanguage(const LocalizedString& text, const std::string& user);
