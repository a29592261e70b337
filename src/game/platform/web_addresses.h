#pragma once

#include <string>

/// The pages that the game opens, as set in content/web.json. A setting is a full address, or the path of a
/// page installed with the game, which becomes a file: address. They throw DataError for a missing setting.
class WebAddresses {
public:
    static std::string BugReport();
    static std::string Codes();
    static std::string Feedback();
};
