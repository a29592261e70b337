/*
 * Builds the stage that the dialogue tests share and gives them ways to act on it and look at it.
 * The constructor writes the strings, creates audio, camera, controls and the dialogue scene,
 * swaps the library's sounds for ones that record their names, and then runs localization to its
 * end. After that a test parses its own data, clicks, steps, and reads elements through In and
 * sounds through Heard.
 */
#pragma once

#include "engine/input/devices.h"
#include "engine/localization/localization.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "game/dialogue/character_data.h"
#include "support/engine_test.h"

/// The shipped dialogue scene, with a camera, controls and sounds that write down their names.
class DialogueTest : public EngineTest {
protected:
    // A derived fixture can pass other scene JSON here. The members have been initialised before
    // this body runs, so the library is already loaded when its events are swapped.
    explicit DialogueTest(std::string_view scene = R"({"template": "scenes/main/dialogue.json"})") {
        WriteContent("strings/en/Test.json", R"({"hello": "Good evening.", "bye": "Good night.",
            "long": "Whoever had the brandy never left the balcony, and I should know: I was holding the ladder."})");
        WriteContent("strings/es/Test.json", R"({"hello": "Buenas tardes.", "bye": "Buenas noches."})");
        Instantiate(R"({"template": "scenes/startup/audio.json"})");
        Instantiate(R"({"components": {"Camera": {"orthographicSize": 5.4}}})");
        Instantiate(R"({"template": "scenes/main/controls.json"})");
        Instantiate(scene);
        for (auto& category : library->events) {
            // Each replacement keeps the name of the event it displaces, so lookups by name still
            // find one.
            for (auto& event : category.events) event = std::make_shared<NotedSound>(event->Name, sounds);
        }
        // The task may need frames to finish, so the engine is stepped until it has; only then are
        // the strings ready for the tests.
        for (const Task<> start = Localization::Initialize(); start.IsRunning();) Step();
        Step(2);
    }

    template <class T>
    static Asset<T> Parse(std::string_view json) {
        // The name is made from a hash of the text, so different JSON parsed in one test gets
        // different asset names.
        return Assets::From<T>(Data::Parse(json, fmt::format("test_{}.json", std::hash<std::string_view>{}(json))));
    }

    /// An element of the view's document; its root without a name.
    template <class View, class T = Element>
    static Ref<T> In(std::string_view name = {}) {
        // Takes the first such view, so the scene must hold at least one.
        return Scene::FindAll<View>().front()->template Get<UiDocument>()->Root()->template Find<T>(name);
    }

    /// The world point that shows that many panel units from the bottom left.
    static Vec3 At(float x, float y) { return Camera::Main()->ScreenToWorld({x, y}); }

    // Move, press and release each get a frame of their own. The default position is the middle of
    // a 1920 by 1080 screen.
    void Click(Vec2 screenPosition = {960, 540}) {
        for (const auto what : {PointerSample::Kind::Move, PointerSample::Kind::Down, PointerSample::Kind::Up}) {
            Devices::ReportPointer({.What = what, .Position = screenPosition});
            Step();
        }
    }

    /// The sounds played since the last call.
    std::vector<std::string> Heard() { return std::exchange(sounds, {}); }

    Asset<CharacterData> drummer = Assets::Load<CharacterData>("characters.json#drummer");
    // Owner under which tests register lambdas as event handlers, since a lambda has no tracked
    // object of its own.
    Tracked listener;
    int ended = 0;

private:
    struct NotedSound : BaseAudioEvent {
        NotedSound(std::string name, std::vector<std::string>& sounds) : sounds(sounds) { Name = std::move(name); }
        void Play(SceneObject&) override { sounds.push_back(Name); }
        // Stopping leaves no note, so "GibberishStop" in a list is an event of that name being
        // played.
        void Stop(SceneObject&) override {}

        // Refers to the fixture's own list, so a noted sound must not be played after the fixture
        // is gone.
        std::vector<std::string>& sounds;
    };

    using AudioLibrary = Brassweir::Plugins::AudioSystem::Runtime::AudioLibrary;
    Asset<AudioLibrary> library = Assets::Load<AudioLibrary>("audio/library.json");
    std::vector<std::string> sounds;
};
