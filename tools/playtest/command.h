#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "playtest/script.h"

namespace Playtest {

class Driver;

/// The words after a command's name.
struct Arguments {
    std::vector<std::string> Words;
    std::filesystem::path ScriptFolder;

    bool Has(std::size_t index) const { return index < Words.size(); }
    const std::string& operator[](std::size_t index) const { return Words.at(index); }
    float Number(std::size_t index) const;
    int Integer(std::size_t index) const;
    /// A file or folder that exists, named from the script's own folder.
    std::filesystem::path Path(std::size_t index) const;
    /// The word's position among `choices`.
    std::size_t Choice(std::size_t index, std::initializer_list<std::string_view> choices) const;
};

struct Command {
    enum class Kind {
        /// Starts the game if it is not running yet.
        Play,
        /// Does not start the game.
        Preparation,
        /// Does not start the game, and still holds after a restart.
        Setting
    };

    /// The name in lower case, then the arguments: "expect text TARGET TEXT", "key KEY [SECONDS]", "arguments WORD...".
    std::string Usage;
    std::string Help;
    std::function<void(Driver&, const Arguments&)> Run;
    Kind What = Kind::Play;
};

/// Adds commands to the program: `const Commands commands{{"solve", "fills the table", Solve}};` in any source file.
class Commands {
public:
    Commands(std::initializer_list<Command> commands);

    struct Call {
        const Command* What = nullptr;
        std::string Name;
        Arguments With;
    };
    /// Throws Failure for an unknown command or a wrong number of arguments.
    static Call Resolve(const Line& line);
    static std::string Help();
};

} // namespace Playtest
