/*
 * Reads a script into a flat list of commands, putting the lines of included files where the
 * include stands. Each line carries its place, with those of the includes that led to it, so that
 * a failure can be traced.
 */
#include "playtest/script.h"

#include <fstream>

namespace Playtest {
namespace {

constexpr int DEEPEST_INCLUDE = 16;

/// Splits as a shell would: at blanks outside quotes of either kind, up to a word that begins with #.
std::vector<std::string> SplitWords(std::string_view text, std::string_view place) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (const char letter : text) {
        if (!quote && (letter == ' ' || letter == '\t' || letter == '\r')) {
            inWord = false;
            continue;
        }
        // Only between words: a#b stays one word, and so does a quoted #.
        if (!inWord && letter == '#') break;
        // The word exists before its quote is read, so "" gives an empty argument, and "a b"c
        // becomes the single word a bc.
        if (!inWord) words.emplace_back();
        inWord = true;

        if (quote ? letter == quote : letter == '"' || letter == '\'') {
            quote = quote ? '\0' : letter;
        } else {
            words.back() += letter;
        }
    }
    if (quote) Fail("{}: the quote is not closed", place);
    return words;
}

void Append(std::vector<Line>& lines, const std::filesystem::path& file, const std::string& outerPlace, int depth) {
    std::ifstream stream(file);
    // Opening a folder can succeed on Linux, hence the second test.
    if (!stream || !is_regular_file(file)) Fail("{}cannot read {}", outerPlace, file.string());
    // Stops a circle of includes, which would otherwise recurse without end.
    if (depth > DEEPEST_INCLUDE) Fail("{}the script includes itself", outerPlace);

    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        Line line{file, fmt::format("{}{}:{}", outerPlace, file.filename().string(), ++number)};
        line.Words = SplitWords(text, line.Place);
        if (line.Words.size() == 2 && line.Words[0] == "include") {
            Append(lines, file.parent_path() / line.Words[1], line.Place + ": ", depth + 1);
        } else if (!line.Words.empty()) {
            lines.push_back(std::move(line));
        }
    }
}

} // namespace

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    Append(lines, file, "", 0);
    return lines;
}

} // namespace Playtest
