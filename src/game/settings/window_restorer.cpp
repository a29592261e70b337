#include "engine/core/application.h"
#include "engine/scene/component_registry.h"
#include "game/platform/bootstrap.h"
#include "game/saving/save_manager.h"
#include "game/settings/screen_system.h"

/// The start-up step that gives the window its stored size and mode. It follows SaveManager.
class WindowRestorer : public Component, public IBootstrap {
public:
    BootstrapResult Result() const override { return BootstrapResult::Success; }

    Task<> Bootstrap() override {
        HostServices& host = Application::Host();
        if (host.IsHandheld()) co_return;

        const DisplayMode size = ScreenSystem::StoredResolution();
        host.SetResolution(size.Width, size.Height, SaveManager::Instance()->Settings().Fullscreen);
    }
};

REGISTER_COMPONENT(WindowRestorer);
