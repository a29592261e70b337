#include "engine/core/application.h"
#include "engine/scene/component_registry.h"
#include "game/platform/bootstrap.h"
#include "game/saving/save_manager.h"

/// The start-up step that gives the window its stored size and mode. It follows SaveManager.
class WindowRestorer : public Component, public IBootstrap {
public:
    BootstrapResult Result() const override { return BootstrapResult::Success; }

    Task<> Bootstrap() override {
        HostServices& host = Application::Host();
        if (host.IsHandheld()) co_return;

        const SettingsData& settings = SaveManager::Instance()->Settings();
        const DisplayMode display = host.CurrentDisplayMode();
        const bool isChosen = settings.ResolutionWidth != -1 && settings.ResolutionHeight != -1;
        host.SetResolution(isChosen ? settings.ResolutionWidth : display.Width,
                           isChosen ? settings.ResolutionHeight : display.Height, settings.Fullscreen);
    }
};

REGISTER_COMPONENT(WindowRestorer);
