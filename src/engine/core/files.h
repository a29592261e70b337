#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files at a time. A failure throws std::system_error, naming the file.
class Files {
public:
    /// Refuses at once what is not a regular file, such as a folder or a pipe.
    static std::string Read(const std::filesystem::path& file);

    /// Replaces the file in one step, making its folder if need be: after a crash or on a full
    /// disk it is the old file or the new one, whole. Each write has a temporary file of its own beside it,
    /// NAME.tmp.XXXXXX, made anew, locked while it is written and of the mode that a plain create gives, so that
    /// two programs writing one file at once each publish a whole text of their own. Nothing at a temporary name
    /// is waited on nor written through. What earlier writes of the file left behind goes first: a leftover at
    /// NAME.tmp, unless it is a folder, and each temporary file whose writer is gone.
    static void Write(const std::filesystem::path& file, std::string_view bytes);

    /// Removes from the folder every temporary file of a write whose writer is gone, never another's that runs.
    static void RemoveLeftovers(const std::filesystem::path& folder);

    /// Whether `name`, joined to a folder, is an entry of that very folder.
    static bool IsPlainName(std::string_view name);

    /// The folder of the running program, whatever the working directory.
    static std::filesystem::path ProgramFolder();
};
