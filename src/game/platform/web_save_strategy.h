#pragma once

#include "engine/core/preferences.h"
#include "game/platform/platform_manager.h"

/// Saves among the engine's preferences, with the file name as the key. Its tasks end at once.
class WebSaveStrategy : public ISaveStrategy {
public:
    void Save(std::string fileName, std::string jsonData) override { Preferences::Set(fileName, jsonData); }
    SavedText Load(std::string fileName) override { return Preferences::Get(fileName); }

    Task<> SaveAsync(std::string fileName, std::string jsonData) override { co_return Save(fileName, jsonData); }
    Task<SavedText> LoadAsync(std::string fileName) override { co_return Load(fileName); }

    bool Delete(std::string fileName) override {
        Preferences::Remove(fileName);
        return true;
    }
};
