/*
 * Loads the secret files, sorts them and indexes the available ones by digest. A typed code is
 * never compared as text: it is hashed and looked up, first as typed and then in lower case.
 * InitializeSecretFilesCollection has to run before any lookup can find something.
 */
#include "game/secret_files/secret_files_collection.h"

#include <algorithm>
#include <limits>

#include "engine/core/parse_number.h"
#include "engine/core/unicode.h"
#include "game/secret_files/string_hash_utility.h"

namespace {

/// The number after the first underscore of its name. A file without one goes last.
int OrderOf(const Asset<SecretFileModel>& file) {
    // "SecretFile_07_extra" gives the piece "07" and so 7; "SecretFile_x" does not parse and goes
    // last.
    constexpr int LAST = std::numeric_limits<int>::max();
    const std::size_t underscore = file->name.find('_');
    if (underscore == std::string::npos) return LAST;
    const std::string rest = file->name.substr(underscore + 1);
    std::string piece = Unicode::Trim(rest.substr(0, rest.find('_')));
    if (piece.starts_with('+')) piece.erase(0, 1);

    int number = 0;
    return ParseNumber(piece, number) ? number : LAST;
}

std::string DigestOf(std::string_view code) {
    return StringHashUtility::Hash(code, StringHashUtility::HashAlgorithmType::SHA256);
}

} // namespace

void SecretFilesCollection::InitializeSecretFilesCollection() {
    entries = Assets::LoadAll<SecretFileModel>("secret_files");
    // Stable, so files with equal numbers, and all those without one, keep the order in which they
    // were loaded.
    std::ranges::stable_sort(entries, {}, OrderOf);
    BuildLookup();
}

void SecretFilesCollection::BuildLookup() {
    _lookup.clear();
    _lookupCaseInsensitive.clear();
    for (const Asset<SecretFileModel>& file : entries) {
        // An unavailable file stays in the entries, but no code or key finds it. If two available
        // files share a digest, the later one takes the place.
        if (!file->isAvailable) continue;
        if (!file->unlockKeyHashed.empty()) _lookup[Unicode::ToLower(file->unlockKeyHashed)] = file;
        if (!file->unlockKeyHashedCaseInsensitive.empty())
            _lookupCaseInsensitive[Unicode::ToLower(file->unlockKeyHashedCaseInsensitive)] = file;
    }
}

int SecretFilesCollection::GetCount() const {
    return static_cast<int>(std::ranges::count(entries, true, &SecretFileModel::isAvailable));
}

Asset<SecretFileModel> SecretFilesCollection::TryGetSecretFileByCode(std::string_view code) const {
    if (code.empty()) return nullptr;
    // The exact match goes first, so a file that takes the code as typed wins over one that
    // accepts any letter case.
    if (auto exact = GetSecretFile(DigestOf(code))) return exact;
    const auto anyCase = _lookupCaseInsensitive.find(DigestOf(Unicode::ToLower(code)));
    return anyCase == _lookupCaseInsensitive.end() ? nullptr : anyCase->second;
}

Asset<SecretFileModel> SecretFilesCollection::GetSecretFile(std::string_view key) const {
    // Lowered like the keys in BuildLookup, so the letter case of a digest does not matter. A file
    // without an exact digest is not in this lookup, so its keyless key finds nothing.
    const auto found = _lookup.find(Unicode::ToLower(key));
    return found == _lookup.end() ? nullptr : found->second;
}

bool SecretFilesCollection::TryGetSecretFile(std::string_view key, Asset<SecretFileModel>& model) const {
    model = GetSecretFile(key);
    return model != nullptr;
}
