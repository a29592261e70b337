#include "engine/localization/localization.h"
#include "engine/scene/component_registry.h"
#include "game/platform/bootstrap.h"

/// The start-up step that gets the texts ready. It follows SaveManager, which may have chosen the language.
class EngineSystemsManager : public Component, public IBootstrap {
public:
    BootstrapResult Result() const override {
        return _initialized ? BootstrapResult::Success : BootstrapResult::Failed;
    }

    Task<> Bootstrap() override {
        co_await NextFrame();
        co_await Localization::Initialize();
        co_await NextFrame();
        _initialized = true;
    }

private:
    bool _initialized = false;
};

REGISTER_COMPONENT(EngineSystemsManager);
