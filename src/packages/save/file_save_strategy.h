#pragma once

#include <chrono>
#include <filesystem>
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
    void SetAside(std::string fileName) override;

    /// The earliest time there is for a file that does not exist.
    std::chrono::system_clock::time_point LastWriteTime(const std::string& fileName) const;

private:
    std::filesystem::path PathOf(const std::string& fileName) const;
    void EnsureDirectoryExists() const;
    void Write(const std::string& fileName, const std::string& jsonData) const;
    SavedText Read(const std::string& fileName) const;

    std::filesystem::path _basePath;
    std::shared_ptr<const Serializer::ISaveSerializer> _serializer;
};

} // namespace Brassweir::SaveSystem::Runtime::Strategies
