/*
 * Checks the translations against each other: a key found in one language must exist in all of
 * them with the same placeholders, and the two lists of languages must agree in content and order.
 */
#include <set>

#include "check_content/content_check.h"
#include "engine/localization/localization.h"

namespace {

/// "{0:plural:a cat|{} {kind} cats}" names 0 and kind.
std::set<std::string> PlaceholderNames(std::string_view text) {
    std::set<std::string> names;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        // Skips only the brace, not the whole placeholder, so that the next search also finds
        // those nested within it.
        text.remove_prefix(open + 1);
        names.emplace(text.substr(0, text.find_first_of(":}")));
    }
    names.erase("");
    return names;
}

} // namespace

CONTENT_CHECK(LanguagesHaveTheSameKeysAndPlaceholders) {
    for (const std::string& name : Localization::TableNames()) {
        // Gathers the distinct sets of names per key. If one language uses {0} and {kind} and
        // another just {0}, the key has two variants. A language without the key adds none and is
        // reported by ExpectInEveryLanguage instead.
        std::map<std::string, std::set<std::set<std::string>>> placeholdersByKey;
        for (const std::string& locale : Localization::AvailableLocales()) {
            const auto table = Localization::GetTable(name, locale);
            if (!table) continue;
            for (const auto& [key, entry] : table->Entries) placeholdersByKey[key].insert(PlaceholderNames(entry.Text));
        }
        for (const auto& [key, variants] : placeholdersByKey) {
            ExpectInEveryLanguage({name, key}, "translation");
            if (variants.size() > 1) Log::Error("{}/{}: the languages differ in their placeholders", name, key);
        }
    }
}

// The settings store a position, which must mean the same language in both lists.
CONTENT_CHECK(LanguagesAreListedAlike) {
    std::vector<std::string> listed;
    for (const Data& language : Assets::Find("languages.json#languages").Items())
        listed.push_back(language["locale"].As<std::string>());
    if (listed != Localization::AvailableLocales())
        Log::Error("languages.json and strings/locales.json must list the same locales in the same order.");
}
