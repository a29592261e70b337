#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data.h"

/// Every language of the game, in the order of the locales, and which of them the options offer.
/// The settings store a position in the full list; the selector counts the available ones only.
class LanguageModel {
public:
    struct LanguageItemModel {
        bool isAvailable = false;
        bool isBeta = false;
        /// In the language itself.
        std::string name;
        std::string locale;

        bool operator==(const LanguageItemModel&) const = default;
        void Read(const Data& data);
    };

    std::vector<LanguageItemModel> GetAvailableLanguages() const;
    std::vector<std::string> GetAvailableLanguageNames() const;
    /// From the available list to the item and its place in the full list; an empty item and -1 for none.
    std::pair<LanguageItemModel, int> GetSelectedLanguage(int selectedLanguageIndex) const;
    /// From the full list to the available list; -1 for none.
    int GetAvailableLanguageIndex(int selectedLanguageIndex) const;
    bool IsBeta(std::string_view locale) const;

    void Read(const Data& data);

private:
    std::vector<LanguageItemModel> languages;
};
