#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "packages/save/save_strategy.h"
#include "packages/save/serializers.h"

namespace Brassweir::SaveSystem::Runtime::Strategies {

/// Keeps each text as a file in one folder. A file is replaced in one step, and a name that would leave
/// the folder is refused.
class FileSaveStrategy : public ISaveStrategy {
public:
    /// No serializer means a RawSerializer. `basePath` lies below the persistent data folder.
    FileSaveStrategy(std::shared_ptr<const Serializer::ISaveSerializer> serializer, const std::string& basePath);

    void Save(std::string fileName, std::string jsonData) override;
    SavedText Load(std::string fileName) override;
    Task<> SaveAsync(std::string fileName, std::string jsonData) override;
    Task<SavedText> LoadAsync(std::string fileName) override;
    bool Delete(std::string fileName) override;
    /// Keeps the file as NAME.corrupt, or NAME.corrupt.2 and on, and leaves it in place for what replaces it:
    /// under a second name of the same file, or else as a copy. A file already so kept is not kept again. What
    /// cannot be read as a file, such as a folder or a pipe, is moved there instead. Throws where the file cannot
    /// be kept, such as on a full disk that has no second names.
    void SetAside(std::string fileName) override;

    /// Keeps the text as SetAside keeps a file, where no file holds it, unless it is kept already.
    void KeepAside(const std::string& fileName, const std::string& text);

    /// The earliest time there is for a file that does not exist. Throws when the path cannot be examined.
    std::chrono::system_clock::time_point LastWriteTime(const std::string& fileName) const;

    /// A mark is a small file beside a saved one, NAME.MARK, that outlives the program: a note about the file, such
    /// as that it has changed since it last reached a copy elsewhere. A marked write first rewrites the mark, in the
    /// same job, with what `remark` makes of the mark as it was (none when there was none) and of the file's text
    /// before the write, so that a text so written is never there unmarked.
    using Remark = std::function<std::string(const std::optional<std::string>& mark, const SavedText& before)>;
    Task<> SaveMarkedAsync(std::string fileName, std::string jsonData, std::string mark, Remark remark);
    void SaveMarked(std::string fileName, std::string jsonData, const std::string& mark, const Remark& remark);
    /// What the mark says; none when there is no mark, or none that can be read.
    std::optional<std::string> ReadMark(const std::string& fileName, const std::string& mark) const;
    /// Behind the jobs asked before it. A mark that cannot be removed stays.
    Task<> Unmark(std::string fileName, std::string mark);

private:
    std::filesystem::path PathOf(const std::string& fileName) const;
    std::filesystem::path MarkOf(const std::string& fileName, const std::string& mark) const;
    void EnsureDirectoryExists() const;
    /// The first of NAME.corrupt, NAME.corrupt.2 and on that is free.
    std::filesystem::path AsideName(const std::string& fileName) const;
    /// Without a mark, marks nothing.
    void Write(const std::string& fileName, const std::string& jsonData, const std::string& mark = {},
               const Remark& remark = {}) const;
    SavedText Read(const std::string& fileName) const;
    /// Keeps a file that reads, whose text is `bytes`, at `target`: unless a copy aside before it, NAME.corrupt,
    /// NAME.corrupt.2 and on, keeps that text already, as a start cut off before it replaced the file leaves. A
    /// second name for the file needs no room on the disk, and once the file is replaced, the text is there alone.
    /// Where it cannot have one, it is copied.
    static void KeepAs(const std::filesystem::path& file, const std::filesystem::path& target,
                       const std::string& bytes);
    /// Whether NAME.corrupt, NAME.corrupt.2 or one after them holds `bytes` already, or, `asTheFile`, is the file.
    static bool IsKeptAside(const std::filesystem::path& file, const std::string& bytes, bool asTheFile);

    std::filesystem::path _basePath;
    std::shared_ptr<const Serializer::ISaveSerializer> _serializer;
};

} // namespace Brassweir::SaveSystem::Runtime::Strategies
