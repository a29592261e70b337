/*
 * Gives each test an engine whose data and content overlay live in a temporary folder, and
 * advances it frame by frame.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/content.h"
#include "engine/core/files.h"
#include "engine/scene/scene_template.h"

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the final path is known only after the call.
    std::string pattern = std::filesystem::temp_directory_path() / "marlowind-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() {
    host.DataFolder = folder.Path() / "data";
    Content::SetOverlay(folder.Path() / "content");
}

EngineTest::~EngineTest() {
    // The overlay is shared by the whole process and would otherwise reach into the next test.
    Content::SetOverlay({});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame();
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds, because a quotient just below a whole number would lose a frame if it were cut off.
    Step(static_cast<int>(std::lround(seconds / host.FrameSeconds)));
}

void EngineTest::WriteContent(std::string_view name, std::string_view text) {
    Files::Write(folder.Path() / "content" / name, text);
}

Ref<SceneObject> EngineTest::Instantiate(std::string_view json) {
    return Data::Parse(json, "test.json").As<SceneTemplate>().Instantiate();
}
