#include "engine/core/application.h"
#include "engine/scene/scene_template.h"

/// In a debug build, adds the template "place" to the scene as an object without a parent.
class DebugBuildOnly : public Component {
public:
    void Read(const Data& data) override { data.Read("place", place); }

private:
    void Start() override {
        if (Application::IsDebugBuild() && place) place->Instantiate();
    }

    Asset<SceneTemplate> place;
};

REGISTER_COMPONENT(DebugBuildOnly);
