/*
 * Presses developer keys in a running engine and checks what they change: the time scale, log
 * lines, scenes and picture files. Press and Load both run frames, since reported input and
 * requested scenes take effect as the engine steps. Where a key belongs to debug builds, the
 * expected value is worked out from Application::IsDebugBuild, so the same checks hold in either
 * kind of build.
 */
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/input/devices.h"
#include "engine/localization/localization.h"
#include "engine/render/png.h"
#include "game/devtools/cheat_system.h"
#include "game/devtools/load_scene.h"
#include "game/devtools/localization_dump.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

class DeveloperKeys : public EngineTest {
protected:
    // All the keys go down before a single frame runs, so a chord such as leftShift with t is seen
    // held together. The second pass releases them in a frame of its own, which makes the next
    // Press a fresh one.
    void Press(const std::vector<std::string>& keys) {
        for (const bool down : {true, false}) {
            for (const std::string& key : keys) Devices::ReportKey(key, down);
            Step();
        }
    }

    void Load(const std::string& name) {
        Scene::Load(name);
        Step();
    }
};

TEST_F(DeveloperKeys, CheatsNeedTheExactSwitch) {
    for (const std::string argument : {"--cheats", "--Cheats", "--cheats=1", "cheats"}) {
        Application::Attach(&host, {"other", argument});
        CheatSystem::Initialize();
        EXPECT_EQ(CheatSystem::IsEnabled(), argument == "--cheats") << argument;
    }
    EXPECT_EQ(TestLog::Take("Cheats enabled"), 1);
}

TEST_F(DeveloperKeys, DebugKeysActOnceAndOnlyInADebugBuild) {
    const bool live = Application::IsDebugBuild();
    WriteContent("scenes/both.json",
                 R"({"name": "Both", "components": {"BasicDebugOptions": {}, "DebugController": {}}})");
    Load("both");

    // In a debug build t alone changes nothing, the two chords take the scale from 1 to 2 to 4,
    // and leftShift with s halves it to 2. Both components sit on one object: if each acted on the
    // same press, two chords would already give 16.
    Press({"t"});
    Press({"leftShift", "t"});
    Press({"leftShift", "t"});
    EXPECT_EQ(Time::Scale(), live ? 4 : 1);
    Press({"leftShift", "s"});
    EXPECT_EQ(Time::Scale(), live ? 2 : 1);

    Press({"numpadMultiply", "f9", "f10"});
    for (const char* line :
         {"NO CURRENTLY selected UI element!", "[F9] TableProvider=", "[F10] Persistent variables"}) {
        // The bool compares as 1 or 0, so a line must appear exactly once or not at all.
        EXPECT_EQ(TestLog::Take(line), live) << line;
    }

    // The name is found before and after a reload, so only this older reference can tell that the
    // object was replaced.
    const Ref<SceneObject> before = Scene::Find("Both");
    Press({"f5"});
    EXPECT_EQ(before.IsExpired(), live);
    EXPECT_TRUE(Scene::Find("Both"));
}

TEST_F(DeveloperKeys, TheDumpsListTheProvidedTableAndTheVariables) {
    EXPECT_EQ(DumpProvidedTable(),
              "[F9] TableProvider=null | Locale=en\nTable=SecretFilesLevelStrings\n(tabela vazia ou inexistente)");

    struct Provider : ITableProvider {
        std::shared_ptr<const StringTable> ProvideTableAsync(std::string_view, std::string_view) override {
            return std::make_shared<StringTable>(StringTable{.Entries = {{"a", {"Pie"}}, {"b", {}}}});
        }
    };
    Localization::SetTableProvider(std::make_shared<Provider>());
    // Only the ending is compared, which leaves open how the type name before ::Provider is
    // spelled.
    EXPECT_THAT(DumpProvidedTable(),
                testing::EndsWith("::Provider | Locale=en\nTable=SecretFilesLevelStrings\na = Pie\nb = <empty>"));

    Localization::SetTableProvider(nullptr);
    // One variable has no reference and prints as <empty>; the other names a table entry and
    // prints that entry's text.
    Localization::Variables("case") = {{"none", {}}, {"prompt", {"MainStrings", "trailer.prompt"}}};
    EXPECT_EQ(DumpVariables(), "[F10] Persistent variables\ncase.none = <empty>\ncase.prompt = Press any key to play");
}

TEST_F(DeveloperKeys, TheScreenshotKeyOutlivesItsSceneAndWritesAPicture) {
    const fs::path shots = folder.Path() / "shots";
    host.Size = {64, 48};
    // Doubled braces are fmt's escape for literal ones. The folder is expressed relative to the
    // content root.
    Instantiate(fmt::format(R"({{"components": {{"ScreenshotTaker": {{"screenshotFolder": "/{}"}}}}}})",
                            fs::relative(shots, Content::Root()).string()));
    WriteContent("scenes/empty.json", "{}");
    // The object was made before this load, so the key press below works only if it survives the
    // change of scene.
    Load("empty");
    Press({"t"});
    Step(3);

    EXPECT_EQ(TestLog::Take("Screenshot saved to: "), 1);
    const fs::path file = *fs::directory_iterator(shots);
    EXPECT_THAT(file.filename(), testing::MatchesRegex("screenshot_[0-9]{8}_[0-9]{6}\\.png"));
    EXPECT_EQ(Png::Read(file).Size, host.Size);
}

TEST_F(DeveloperKeys, OnlyADebugBuildHasTheScreenshotKey) {
    Load("startup/screenshots");
    EXPECT_EQ(Scene::Find("ScreenshotTaker") != nullptr, Application::IsDebugBuild());
}

TEST_F(DeveloperKeys, LoadSceneAddsToTheOpenSceneOrReplacesIt) {
    WriteContent("scenes/extra.json", R"({"name": "Extra", "components": {"LoadScene": {"sceneName": "empty"}}})");
    WriteContent("scenes/empty.json", "{}");
    const auto first =
        Instantiate(R"({"components": {"LoadScene": {"sceneName": "extra", "loadSceneMode": "Additive"}}})");
    first->Get<LoadScene>()->Load();
    Step();
    EXPECT_TRUE(first);
    // Extra gives no loadSceneMode, and the default replaces what is open, including the object
    // that the additive load had kept.
    Scene::Find("Extra")->Get<LoadScene>()->Load();
    Step();
    EXPECT_FALSE(first || Scene::Find("Extra"));
}

} // namespace
