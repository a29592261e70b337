#pragma once

#include <string>
#include <vector>

#include "engine/localization/localized_string.h"

enum class CreditsSectionType { Standard = 0, TextBlock = 1 };
DATA_ENUM(CreditsSectionType, Standard, TextBlock)

/// A titled group of names, or a titled text.
struct CreditsCategoryEntry {
    CreditsSectionType sectionType = CreditsSectionType::Standard;
    LocalizedString categoryTitle;
    /// Shown over the names; may be unset.
    LocalizedString categoryQuote;
    std::vector<std::string> memberNames;
    /// In a group, it stands in for missing names.
    LocalizedString bodyText;

    void Read(const Data& data) {
        data.Read("sectionType", sectionType);
        data.Read("categoryTitle", categoryTitle);
        data.Read("categoryQuote", categoryQuote);
        data.Read("memberNames", memberNames);
        data.Read("bodyText", bodyText);
    }
};

/// What the credits screen lists: content/credits.json.
class CreditsModel {
public:
    const std::vector<CreditsCategoryEntry>& Categories() const { return categories; }
    void Read(const Data& data) { data.Read("categories", categories); }

private:
    std::vector<CreditsCategoryEntry> categories;
};
