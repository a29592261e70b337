#include <set>

#include "check_content/content_check.h"
#include "game/secret_files/secret_files_collection.h"

// Codes open a file, its level's name is that of its save, and its texts' name is its key in the gallery's table.
CONTENT_CHECK(SecretFilesAreToldApart) {
    SecretFilesCollection collection;
    collection.InitializeSecretFilesCollection();
    std::set<std::pair<std::string_view, std::string>> taken;
    for (const Asset<SecretFileModel>& file : collection.Entries()) {
        const auto claim = [&](std::string_view what, const std::string& value) {
            if (!value.empty() && !taken.emplace(what, value).second)
                Log::Error("{}: another secret file has the same {}", file->name, what);
        };
        claim("code", file->unlockKeyHashed);
        claim("code in any letter case", file->unlockKeyHashedCaseInsensitive);
        claim("level file name", file->levelFile ? file->GetFileName() : "");
        claim("text file name", file->GetLocalizationNamespace());
        if (!file->icon) Log::Error("{}: it has no icon", file->name);
        if (file->difficulty < 1 || file->difficulty > 5) Log::Error("{}: its difficulty is not 1 to 5", file->name);
    }
}
