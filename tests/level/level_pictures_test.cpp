/*
 * Loads a shipped level, preloads its pictures and checks that the name of each picture in its
 * instantiated scene is among those asked for.
 */
#include "game/level/level_pictures.h"

#include "engine/scene/sprite_renderer.h"
#include "game/puzzle/level_model.h"
#include "support/engine_test.h"

using LevelPicturesTest = EngineTest;

TEST_F(LevelPicturesTest, EveryPictureOfTheSceneIsAskedForAhead) {
    const auto level = Assets::Load<LevelModel>("cases/case_1/level_1/level.json");
    PreloadPictures(*level);
    std::vector<std::string> preloaded;
    for (const auto& picture : Sprite::TakePreloads()) preloaded.push_back(picture->Name);

    const auto renderers = level->LevelScene()->InstantiateAsleep()->GetAllInChildren<SpriteRenderer>();
    // Without any renderers the loop below would pass having checked nothing.
    ASSERT_FALSE(renderers.empty());
    for (const SpriteRenderer* renderer : renderers) {
        if (!renderer->Picture) continue;
        EXPECT_THAT(preloaded, testing::Contains(renderer->Picture.Name()));
    }
}
