/*
 * Sets up a running exploration scene and gives tests the means to load a level, press things in
 * it and wait for the outcome. The constructor brings up saving before the scene and subscribes to
 * the level's events; LoadLevel then builds a level from Record(), and Press, Use and Find work on
 * that level. Call LoadLevel before any of those three, since they search `scene`.
 */
#pragma once

#include <functional>

#include "engine/input/devices.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "game/controls/input_manager.h"
#include "game/dialogue/conversation_view.h"
#include "game/exploration/interaction_state_manager.h"
#include "game/exploration/level_events.h"
#include "game/exploration/player_controlled.h"
#include "game/puzzle/level_model.h"
#include "support/engine_test.h"
#include "support/start_save_manager.h"

/// The shipped rig, controls and dialogue, under the least of level controllers: one that completes each
/// interaction as it ends, and notes what is found.
class ExplorationTest : public EngineTest, public Tracked {
protected:
    ExplorationTest() {
        StartSaveManager(engine);
        Instantiate(
            R"({"children": [{"template": "scenes/main/controls.json"}, {"template": "scenes/main/exploration.json"},
                                     {"template": "scenes/main/dialogue.json"}]})");
        // Ending an interaction reaches the saved record through this listener, so tests need not
        // complete it themselves.
        InteractionController::OnInteractionEnd.Add(
            this, [this](Asset<InteractionConfig> config) { Progress().ProcessInteractionCompletion(config); });
        LevelEvents::OnClueFound.Add(this, [this](int index) { clues.push_back(index); });
        LevelEvents::OnHintsFound.Add(this, [this](int amount) { hints += amount; });
        Step(2);
    }

    static InteractionStateManager& Progress() { return *InteractionStateManager::Instance(); }
    // Looked up on each call, because LoadLevel replaces the level and the player in it; don't
    // keep the reference across a load.
    static PlayerControlled& Player() { return *Scene::FindWithTag("Player")->Get<PlayerControlled>(); }
    static LevelInteractionState& Record() { return SaveManager::Instance()->SaveState().LevelInteractionState; }

    /// The first level of the game, resumed from the record as it stands.
    void LoadLevel() {
        if (scene) scene->Destroy();
        Tweens::KillAll();
        // Lets a frame pass between tearing down the old level and building the new one.
        Step();
        level = Assets::Load<LevelModel>("cases/case_1/level_1/level.json");
        scene = level->LevelScene()->Instantiate();
        Step();
        // The requirements go in before the record that is read against them.
        Progress().InitializeLevel(level->InteractionRequirements().Get());
        Progress().LoadInteractionState(Record());
        Step();
        LevelEvents::OnLevelLoaded();
        Player().UnlockPlayer();
        InputManager::Instance()->RequestInput(CurrentActionMap::Gameplay);
        StepSeconds(1);
    }

    /// In the middle of its collider.
    void Press(std::string_view name) { PressAt(Find(name)->Get<Collider>()->Bounds().Center()); }

    void PressAt(Vec2 worldPoint) {
        const Vec2 point = Camera::Main()->WorldToScreen({worldPoint, 0});
        for (const auto kind : {PointerSample::Kind::Move, PointerSample::Kind::Down, PointerSample::Kind::Up}) {
            Devices::ReportPointer({.What = kind, .Position = point});
            Step(2);
        }
    }

    /// Presses it, and sits through whatever follows.
    void Use(std::string_view name) {
        Press(name);
        // Waits at most 1800 frames, 30 s at 60 a second. While a conversation is open, each round
        // presses the world's origin to move it on.
        for (int frame = 0; frame < 1800 && Player().IsInteracting(); ++frame) {
            Scene::FindFirst<ConversationView>()->IsOpen() ? PressAt({0, 0}) : Step();
        }
        // A failure here returns from Use alone; the calling test carries on.
        ASSERT_FALSE(Player().IsInteracting()) << name;
        StepSeconds(3);
    }

    /// "Name" or "Name/Child".
    Ref<SceneObject> Find(std::string_view path) const {
        const std::size_t slash = path.find('/');
        const Ref<SceneObject> object = scene->Find(path.substr(0, slash));
        return slash == path.npos ? object : object->Find(path.substr(slash + 1));
    }

    Asset<LevelModel> level;
    Ref<SceneObject> scene;
    // Clues and hints add up across loads, so a result given twice shows.
    std::vector<int> clues;
    int hints = 0;
};
