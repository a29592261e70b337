#pragma once

#include <string>
#include <vector>

#include "packages/audio/audio_objects.h"

namespace Brassweir::Plugins::AudioSystem::Runtime {

struct AudioCategory {
    void Read(const Data& data);

    std::string name;
    std::vector<Asset<BaseAudioEvent>> events;
};

/// A game's audio objects, and the back end that plays them.
struct AudioLibrary {
    static Asset<AudioLibrary> Create(const Data& data);
    /// The oldest library that is still loaded, if any.
    static Asset<AudioLibrary> FirstLoaded();

    Asset<BaseAudioProvider> provider;
    std::vector<Asset<BaseAudioBus>> buses;
    std::vector<AudioCategory> events;
    std::vector<Asset<BaseAudioParameter>> parameters;
    std::vector<Asset<BaseAudioState>> states;
};

} // namespace Brassweir::Plugins::AudioSystem::Runtime
