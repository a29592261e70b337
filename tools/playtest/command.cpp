/*
 * Keeps the table of script commands and turns a line of words into a command with its arguments.
 * The usage text is more than help: the command's name and the number of words it accepts are both
 * read from it.
 */
#include "playtest/command.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/parse_number.h"

namespace Playtest {
namespace {

// Created at the first call, so Commands objects in other source files can register during static
// initialization, in whatever order that runs.
std::map<std::string, Command>& ByName() {
    static std::map<std::string, Command> commands;
    return commands;
}

// The name ends before the space in front of the first capital or bracket: "key KEY [SECONDS]"
// gives "key". A usage must therefore begin with a name.
std::string NameIn(const std::string& usage) {
    const auto arguments = std::ranges::find_if(usage, [](char c) { return c == '[' || (c >= 'A' && c <= 'Z'); });
    return arguments == usage.end() ? usage : std::string(usage.begin(), arguments - 1);
}

// Each parameter has a space before it, so spaces count words: " KEY [SECONDS]" takes 1 or 2, and
// " WORD..." takes 1 or more.
bool Takes(std::string_view parameters, std::size_t count) {
    const auto wordsIn = [](std::string_view text) { return static_cast<std::size_t>(std::ranges::count(text, ' ')); };
    const std::size_t fewest = wordsIn(parameters.substr(0, parameters.find(" [")));
    return count >= fewest && (count <= wordsIn(parameters) || parameters.find("...") != parameters.npos);
}

template <class T>
T Parse(const std::string& word, std::string_view kind) {
    T value{};
    if (!ParseNumber(word, value)) Fail("\"{}\" is not a {}", word, kind);
    return value;
}

} // namespace

float Arguments::Number(std::size_t index) const {
    return Parse<float>(Words.at(index), "number");
}

int Arguments::Integer(std::size_t index) const {
    return Parse<int>(Words.at(index), "whole number");
}

std::filesystem::path Arguments::Path(std::size_t index) const {
    const std::filesystem::path path = absolute(ScriptFolder / Words.at(index));
    if (!exists(path)) Fail("there is no {}", path.string());
    return path;
}

std::size_t Arguments::Choice(std::size_t index, std::initializer_list<std::string_view> choices) const {
    const auto choice = std::ranges::find(choices, Words.at(index));
    if (choice == choices.end()) Fail("\"{}\" is none of {}", Words[index], fmt::join(choices, ", "));
    return choice - choices.begin();
}

Commands::Commands(std::initializer_list<Command> commands) {
    // For a name that is already there, emplace keeps the earlier command.
    for (const Command& command : commands) ByName().emplace(NameIn(command.Usage), command);
}

// Tries the longest name first, so "expect text" is found before a plain "expect" could take
// "text" as its argument. The first name found decides: a wrong number of words fails without
// trying a shorter one.
Commands::Call Commands::Resolve(const Line& line) {
    for (auto nameEnd = line.Words.end(); nameEnd != line.Words.begin(); --nameEnd) {
        const auto entry = ByName().find(fmt::to_string(fmt::join(line.Words.begin(), nameEnd, " ")));
        if (entry == ByName().end()) continue;

        const auto& [name, command] = *entry;
        Arguments arguments{{nameEnd, line.Words.end()}, line.File.parent_path()};
        if (!Takes(command.Usage.substr(name.size()), arguments.Words.size())) {
            Fail("{}: expected: {}", line.Place, command.Usage);
        }
        return {&command, name, std::move(arguments)};
    }
    Fail("{}: unknown command \"{}\"", line.Place, fmt::join(line.Words, " "));
}

std::string Commands::Help() {
    std::string help;
    for (const auto& [name, command] : ByName()) help += fmt::format("  {:<36} {}\n", command.Usage, command.Help);
    return help;
}

} // namespace Playtest
