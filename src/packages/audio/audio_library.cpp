/*
 * Builds audio libraries from data and keeps a weak list of them in order of creation, so that the
 * list finds a library without keeping it alive.
 */
#include "packages/audio/audio_library.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {
namespace {

std::vector<std::weak_ptr<AudioLibrary>>& Loaded() {
    static std::vector<std::weak_ptr<AudioLibrary>> libraries;
    // Expired entries go on every access, so the front is the oldest library that something else
    // still owns.
    std::erase_if(libraries, [](const auto& library) { return library.expired(); });
    return libraries;
}

} // namespace

void AudioCategory::Read(const Data& data) {
    data.Read("name", name);
    data.Read("events", events);
}

Asset<AudioLibrary> AudioLibrary::Create(const Data& data) {
    auto library = std::make_shared<AudioLibrary>();
    data.Read("provider", library->provider);
    data.Read("buses", library->buses);
    data.Read("events", library->events);
    data.Read("parameters", library->parameters);
    data.Read("states", library->states);
    Loaded().push_back(library);
    return library;
}

Asset<AudioLibrary> AudioLibrary::FirstLoaded() {
    return Loaded().empty() ? nullptr : Loaded().front().lock();
}

} // namespace Brassweir::Plugins::AudioSystem::Runtime
