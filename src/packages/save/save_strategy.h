#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace Brassweir::SaveSystem::Runtime {

/// A stored JSON text; none when nothing is stored under the name.
using SavedText = std::optional<std::string>;

/// Stores one JSON text for each plain file name. Operations on one file take effect in the order asked.
class ISaveStrategy {
public:
    virtual ~ISaveStrategy() = default;

    virtual void Save(std::string fileName, std::string jsonData) = 0;
    virtual SavedText Load(std::string fileName) = 0;
    virtual Task<> SaveAsync(std::string fileName, std::string jsonData) = 0;
    virtual Task<SavedText> LoadAsync(std::string fileName) = 0;
    /// Answers whether something was there.
    virtual bool Delete(std::string fileName) = 0;

    /// Keeps what is stored as NAME.corrupt, out of reach of the next save.
    virtual void SetAside(std::string fileName) {
        if (const SavedText text = Load(fileName)) Save(fileName + CORRUPT_SUFFIX, *text);
    }

protected:
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
};

class ICloudSaveStrategy : public ISaveStrategy {
public:
    /// Whether the remote store can be reached.
    virtual bool IsAvailable() = 0;
};

} // namespace Brassweir::SaveSystem::Runtime
