#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/sound/audio_bindings.h"

/// Voices the lines that the cutscene player types.
class GibberishGateway : public Tracked {
public:
    void Initialize();
    void Dispose();

private:
    void OnTextPop(int characterId, int emotionType, int gibberishType);
};

/// Makes characters babble: one sound event, shaped by who speaks, in what mood and for how long.
class GibberishSystem : public Singleton<GibberishSystem> {
public:
    // The cutscene player names these by number.
    // clang-format off
    enum class CharacterId {
        Actress, Apprentice, Clockworker, Detective, Director, Drummer, Fan, Gaffer,
        Manager, Musician, Paparazzi, Police, Producer, Sergeant, Technician, Watchguard
    };
    // clang-format on
    enum class EmotionType { Neutral, Happy, Intrigued, Scared, Surprised, Shy, Victory };
    enum class GibberishType { Short, Long };

    struct ActorData {
        CharacterId characterId{};
        Asset<BaseAudioParameter> parameter;

        void Read(const Data& data);
    };
    struct EmotionData {
        EmotionType emotionType{};
        Asset<BaseAudioParameter> parameter;

        void Read(const Data& data);
    };
    struct GibberishTypeData {
        GibberishType gibberishType{};
        Asset<BaseAudioParameter> parameter;

        void Read(const Data& data);
    };

    /// Silent when the player has switched voices off, or when one of the three has no entry.
    void PlayGibberish(CharacterId character, EmotionType emotion, GibberishType length);

    void Read(const Data& data) override;

private:
    void Awake() override;
    void OnDisable() override;

    std::vector<ActorData> actors;
    std::vector<EmotionData> emotions;
    std::vector<GibberishTypeData> gibberishTypes;
    std::map<CharacterId, ActorData> actorDataMap;
    std::map<EmotionType, EmotionData> emotionDataMap;
    std::map<GibberishType, GibberishTypeData> gibberishTypeDataMap;
    std::unique_ptr<GibberishGateway> _gateway;
};

DATA_ENUM(GibberishSystem::CharacterId, Actress, Apprentice, Clockworker, Detective, Director, Drummer, Fan, Gaffer,
          Manager, Musician, Paparazzi, Police, Producer, Sergeant, Technician, Watchguard)
DATA_ENUM(GibberishSystem::EmotionType, Neutral, Happy, Intrigued, Scared, Surprised, Shy, Victory)
DATA_ENUM(GibberishSystem::GibberishType, Short, Long)
