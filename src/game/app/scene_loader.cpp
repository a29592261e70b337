#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

/// Loads a scene when an event of the present one asks for it.
class SceneLoader : public Component {
public:
    void Read(const Data& data) override { data.Read("scene", scene); }
    void Load() { Scene::Load(scene); }

private:
    std::string scene;
};

REGISTER_COMPONENT(SceneLoader);
REGISTER_METHOD(SceneLoader, Load);
