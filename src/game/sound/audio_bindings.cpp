/*
 * Finds audio objects by name in the audio library. Each finder first asks Library for the loaded
 * library, then scans the matching list in order; a missing library, category or object gives an
 * empty result instead of an error.
 */
#include "game/sound/audio_bindings.h"

#include <algorithm>

#include "engine/core/content.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {
namespace {

constexpr std::string_view LIBRARY_FILE = "audio/library.json";

template <class T>
Asset<T> FindNamed(const std::vector<Asset<T>>& objects, std::string_view name) {
    // Empty slots in the list are skipped, and the first object with exactly this name wins.
    const auto found =
        std::ranges::find_if(objects, [name](const Asset<T>& object) { return object && object->Name == name; });
    return found == objects.end() ? nullptr : *found;
}

} // namespace

Asset<AudioLibrary> AudioBindings::Library() {
    // The audio system keeps the library loaded; this only remembers it.
    static std::weak_ptr<AudioLibrary> remembered;
    // The weak pointer does not keep the library alive. Once it has expired, the file is loaded
    // again if it exists; otherwise any library already loaded serves.
    Asset<AudioLibrary> library = remembered.lock();
    if (!library && Content::Exists(LIBRARY_FILE)) library = Assets::Load<AudioLibrary>(LIBRARY_FILE);
    if (!library) library = AudioLibrary::FirstLoaded();
    remembered = library;
    return library;
}

Asset<BaseAudioEvent> AudioBindings::FindEvent(std::string_view category, std::string_view name) {
    const auto library = Library();
    if (!library) return nullptr;
    // An event needs two matches, the category and then the name within it.
    const auto found = std::ranges::find(library->events, category, &AudioCategory::name);
    return found == library->events.end() ? nullptr : FindNamed(found->events, name);
}

Asset<BaseAudioBus> AudioBindings::FindBus(std::string_view name) {
    const auto library = Library();
    return library ? FindNamed(library->buses, name) : nullptr;
}

Asset<BaseAudioParameter> AudioBindings::FindParameter(std::string_view name) {
    const auto library = Library();
    return library ? FindNamed(library->parameters, name) : nullptr;
}

Asset<BaseAudioState> AudioBindings::FindState(std::string_view name) {
    const auto library = Library();
    return library ? FindNamed(library->states, name) : nullptr;
}

} // namespace Brassweir::Plugins::AudioSystem::Runtime
