/*
 * Turns addresses into parsed data and data into shared objects. Find keeps each file it has
 * parsed and steps down to the named value; Follow does the same for a field that holds an
 * address. Share then looks the value up by its place in memory and runs create only if no live
 * object of that type is known for it.
 */
#include "engine/core/assets.h"

#include <map>
#include <set>
#include <typeindex>

#include "engine/core/background.h"
#include "engine/core/content.h"

namespace {

/// A value is one node of one parsed file, so its address in memory identifies it.
using AssetKey = std::pair<const void*, std::type_index>;

struct LoadedAsset {
    Data source; // keeps the node's address from being used again
    std::weak_ptr<void> asset;
};

std::map<std::string, Data, std::less<>> parsedFiles;
std::map<AssetKey, LoadedAsset> loadedAssets;
std::set<AssetKey> beingRead;

Data ParsedFile(std::string_view name) {
    auto file = parsedFiles.find(name);
    if (file == parsedFiles.end()) file = parsedFiles.emplace(name, Content::ReadData(name)).first;
    return file->second;
}

// For "drummer/voice" this takes value["drummer"], then "voice" in that. An empty way gives the
// value itself.
Data Descend(Data value, std::string_view way) {
    while (!way.empty()) {
        const std::size_t slash = way.find('/');
        value = value[way.substr(0, slash)];
        way = slash == std::string_view::npos ? "" : way.substr(slash + 1);
    }
    if (!value.Exists()) value.Fail("there is nothing here");
    return value;
}

} // namespace

Data Assets::Find(std::string_view address) {
    const std::size_t hash = address.find('#');
    return Descend(ParsedFile(address.substr(0, hash)), hash == std::string_view::npos ? "" : address.substr(hash + 1));
}

Data Assets::Follow(const Data& field) {
    if (!field.IsString()) return field;
    const auto address = field.As<std::string>();
    try {
        // In "cases/one/case.json", "./scene.json" becomes "cases/one/scene.json". If the file
        // name has no slash, rfind gives npos, and npos + 1 is 0, so the folder part is empty.
        if (address.starts_with("./"))
            return Find(field.File().substr(0, field.File().rfind('/') + 1) + address.substr(2));
        return address.starts_with('#') ? Descend(field.Root(), address.substr(1)) : Find(address);
    } catch (const DataError& failure) {
        field.Fail(failure.what());
    }
}

void Assets::Reset() {
    parsedFiles.clear();
    loadedAssets.clear();
}

std::shared_ptr<void> Assets::Share(const Data& data, const std::type_info& type,
                                    const std::function<std::shared_ptr<void>()>& create) {
    const AssetKey key(&data.Json(), type);
    if (const auto loaded = loadedAssets.find(key); loaded != loadedAssets.end()) {
        if (auto asset = loaded->second.asset.lock()) return asset;
    }

    if (!beingRead.insert(key).second) data.Fail("this asset refers to itself");
    // The deleter runs even for a null pointer and when create throws, so the key never stays
    // behind as being read.
    const std::shared_ptr<void> readingEnds(nullptr, [&key](void*) { beingRead.erase(key); });
    auto asset = create();
    loadedAssets[key] = {data, asset};
    return asset;
}

std::vector<std::string> Assets::FilesOf(std::string_view folder) {
    return Content::List(folder, ".json");
}

Task<Data> Assets::ReadInBackground(std::string file) {
    const Task<Data> reading = Background::Compute<Data>([file] { return Content::ReadData(file); });
    const Data data = co_await reading;
    // The file may have been parsed by another load during the wait. emplace then keeps the
    // earlier copy, so that assets already shared under its nodes are still found.
    co_return parsedFiles.emplace(file, data).first->second;
}
