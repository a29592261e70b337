#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string_view>

#include "engine/host/engine.h"
#include "engine/host/stepped_host.h"
#include "engine/scene/scene.h"
#include "support/test_log.h"

/// A fresh folder that is removed again.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// An engine on the stepped host, with an empty scene and an empty data folder.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    /// Adds a content file, or hides a shipped one, for this test.
    void WriteContent(std::string_view name, std::string_view text);
    /// Instantiates a scene template.
    Ref<SceneObject> Instantiate(std::string_view json);

    TemporaryFolder folder;
    SteppedHost host;
    Engine engine{host};
};
