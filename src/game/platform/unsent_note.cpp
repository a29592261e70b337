#include "game/platform/unsent_note.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view HELD_BACK = "held back";

// Whether a snapshot holds a text that this device wrote is all that a digest tells, and nobody gains by a
// collision: a stable 64-bit hash (FNV-1a) does, with no library state on the file worker that computes it.
std::string DigestOf(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

} // namespace

UnsentNote UnsentNote::Read(const std::string& mark) {
    UnsentNote note;
    for (std::size_t start = 0; start < mark.size();) {
        const std::size_t end = std::min(mark.find('\n', start), mark.size());
        const std::string line = mark.substr(start, end - start);
        if (line == HELD_BACK) {
            note.HeldBack = true;
        } else if (!line.empty()) {
            note.digests.push_back(line);
        }
        start = end + 1;
    }
    return note;
}

UnsentNote UnsentNote::Since(const std::optional<std::string>& before) {
    UnsentNote note;
    if (before && !before->empty()) note.Add(*before);
    return note;
}

std::string UnsentNote::Text() const {
    std::string mark;
    for (const std::string& digest : digests) mark += digest + "\n";
    if (HeldBack) mark += std::string(HELD_BACK) + "\n";
    return mark;
}

void UnsentNote::Add(const std::string& text) {
    digests.push_back(DigestOf(text));
    // The first stays: it is the text that the snapshot held, unless this device changed it.
    const auto most = static_cast<std::ptrdiff_t>(MostTexts);
    if (std::ssize(digests) > most) digests.erase(digests.begin() + 1, digests.end() - (most - 1));
}

bool UnsentNote::Lists(const std::string& text) const {
    return std::ranges::find(digests, DigestOf(text)) != digests.end();
}
