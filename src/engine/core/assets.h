#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

/// A loaded data asset. It stays loaded, and is the same object to everyone, while anyone holds it.
template <class T>
using Asset = std::shared_ptr<T>;

/// Loads data assets. An address is a content file, "cases/library.json", or a value inside one,
/// "characters.json#drummer". In data, an Asset field takes an address ("#drummer" means the same
/// file, "./scene.json" a file beside it) or the object itself, written in place.
///
/// T is default-constructed and given `Read(const Data&)`, unless it has a
/// `static Asset<T> Create(const Data&)`, which lets a base class choose the subclass.
class Assets {
public:
    /// Logs the error and answers none when the asset is missing or malformed.
    template <class T>
    static Asset<T> Load(std::string_view address) {
        Asset<T> asset;
        Guarded([&] { asset = From<T>(Find(address)); });
        return asset;
    }

    /// Every good asset among the folder's JSON files, by file name.
    template <class T>
    static std::vector<Asset<T>> LoadAll(std::string_view folder) {
        std::vector<Asset<T>> assets;
        for (const std::string& name : FilesOf(folder)) {
            if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// Like Load, but reads and parses the file off the main thread.
    template <class T>
    static Task<Asset<T>> LoadAsync(std::string file) {
        Asset<T> asset;
        try {
            asset = From<T>(co_await ReadInBackground(file));
        } catch (const DataError& failure) {
            Log::Error("{}", failure.what());
        }
        co_return asset;
    }

    /// The asset that `data` describes. Throws DataError.
    template <class T>
    static Asset<T> From(const Data& data) {
        return std::static_pointer_cast<T>(Share(data, typeid(T), [&]() -> std::shared_ptr<void> {
            if constexpr (requires { T::Create(data); }) {
                return Asset<T>(T::Create(data));
            } else {
                auto asset = std::make_shared<T>();
                FromData(data, *asset);
                return asset;
            }
        }));
    }

    /// The value at an address. Throws DataError.
    static Data Find(std::string_view address);
    /// What `field` refers to when it is an address, else `field` itself. Throws DataError.
    static Data Follow(const Data& field);

    /// Forgets the parsed files and which assets are loaded.
    static void Reset();

private:
    static std::shared_ptr<void> Share(const Data& data, const std::type_info& type,
                                       const std::function<std::shared_ptr<void>()>& create);
    static std::vector<std::string> FilesOf(std::string_view folder);
    static Task<Data> ReadInBackground(std::string file);
};

template <class T>
void FromData(const Data& data, Asset<T>& asset) {
    asset = data.Exists() ? Assets::From<T>(Assets::Follow(data)) : nullptr;
}
