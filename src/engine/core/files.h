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
    /// disk it is the old file or the new one, whole. Whatever lies at the temporary name beside it, such as a
    /// pipe or a link, is never waited on nor written through.
    static void Write(const std::filesystem::path& file, std::string_view bytes);

    /// Whether `name`, joined to a folder, is an entry of that very folder.
    static bool IsPlainName(std::string_view name);

    /// The folder of the running program, whatever the working directory.
    static std::filesystem::path ProgramFolder();
};
