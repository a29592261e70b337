#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// What the mark of a file that may not be in its snapshot says, one line each: a digest of every text that the
/// snapshot may hold by this device's doing, the one that it held when the mark was made coming first; and whether
/// the file is held back, as one that stands in for a record that could not be read while its snapshot could not be
/// seen.
class UnsentNote {
public:
    /// The most texts that a note lists. An upload older than the last of them has long been overtaken.
    static constexpr std::size_t MostTexts = 32;

    /// A mark that an older game left empty lists nothing.
    static UnsentNote Read(const std::string& mark);
    /// The note of the first write since the file was last known to be in its snapshot, which then held `before`.
    static UnsentNote Since(const std::optional<std::string>& before);
    std::string Text() const;

    /// Lists the text as one that this device may put in the snapshot.
    void Add(const std::string& text);
    bool Lists(const std::string& text) const;

    bool HeldBack = false;

private:
    std::vector<std::string> digests;
};
