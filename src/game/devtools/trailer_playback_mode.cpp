/*
 * Sets up the trailer's scene once in Start, then waits in Update for the input that loads the
 * main menu. The blinking prompt runs beside this as a task of its own.
 */
#include "game/devtools/trailer_playback_mode.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/input/devices.h"
#include "engine/scene/canvas/video_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_template.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(TrailerPlaybackMode);

namespace {

constexpr float WIDESCREEN = 16.0f / 9;
constexpr float FULL_VOLUME = 100;

// Takes the first source there is: the music bus of the audio system, then the saved setting, then
// full volume. The result is on a scale up to 100.
float MusicVolume() {
    const Ref<AudioSystem> audio = AudioSystem::Instance();
    if (audio && AudioBindings::Bus::musicBus()) return AudioBindings::Bus::musicBus()->GetValue(audio->Object());
    if (const Ref<SaveManager> saves = SaveManager::Instance()) return saves->Settings().MusicVolume;
    return FULL_VOLUME;
}

} // namespace

void TrailerPlaybackMode::Read(const Data& data) {
    data.Read("pressButtonToContinueText", pressButtonToContinueText);
    data.Read("canvasScaler", canvasScaler);
    data.Read("videoPlayer", videoPlayer);
    data.Read("mainMenuSceneName", mainMenuSceneName);
    data.Read("timeShowingText", timeShowingText);
    data.Read("timeWaitingText", timeWaitingText);
}

void TrailerPlaybackMode::Start() {
    // 1920x1080 is exactly 16:9 and gives 1, as do wider screens; 1024x768 is about 1.33 and gives
    // 0.
    canvasScaler->MatchWidthOrHeight = Screen::Size().x / Screen::Size().y >= WIDESCREEN ? 1 : 0;
    Blink();
    // The player's volume runs from 0 to 1, so a music volume of 80 becomes 0.8.
    if (videoPlayer) videoPlayer->Volume = std::clamp(MusicVolume() / FULL_VOLUME, 0.0f, 1.0f);

    // The audio system outlives the game's scene, and its loops would play on under the trailer's own music.
    StopSound(AudioBindings::Music::mainEvent());
    StopSound(AudioBindings::Music::ambienceEvent());
}

void TrailerPlaybackMode::Update() {
    if (Devices::WasAnyPressedThisFrame(DeviceKind::Keyboard) || Devices::WasPressedThisFrame("<Mouse>/leftButton") ||
        Devices::WasPressedThisFrame("<Mouse>/rightButton")) {
        Scene::Load(mainMenuSceneName);
    }
}

Task<> TrailerPlaybackMode::Blink() {
    // Flips the present state instead of setting one, so the state in which the prompt starts
    // decides which of the two waits shows it.
    const auto toggle = [this] { pressButtonToContinueText->SetActive(!pressButtonToContinueText->IsActive()); };
    while (true) {
        // With 1 second of waiting and 2 of showing, a hidden prompt appears at 1, vanishes at 3
        // and appears again at 4.
        co_await Seconds(timeWaitingText);
        toggle();
        co_await Seconds(timeShowingText);
        toggle();
    }
}
