/*
 * Runs the listed systems' start-up steps in order, a frame apart, then hides the logo and raises
 * OnBootstrapComplete. The first step that fails ends the routine, so the logo stays and the event
 * is never raised.
 */
#include "game/platform/bootstrapper.h"

#include "engine/scene/scene_template.h"
#include "engine/ui/ui_document.h"
#include "game/platform/bootstrap.h"

REGISTER_COMPONENT(Bootstrapper);

namespace {
constexpr float LOGO_FADE_SECONDS = 0.5f;
} // namespace

void Bootstrapper::Read(const Data& data) {
    data.Read("splashScreen", _splashScreen);
    data.Read("systemsToLoad", _systemsToLoad);
    data.Read("OnBootstrapComplete", OnBootstrapComplete);
}

void Bootstrapper::Awake() {
    _logo = _splashScreen->Root()->Find("Logo");
}

void Bootstrapper::Start() {
    RunSteps();
}

Task<> Bootstrapper::RunSteps() {
    co_await NextFrame();
    for (const Ref<SceneObject>& system : _systemsToLoad) {
        const std::string name = system->Name;
        IBootstrap* step = system->FindComponent<IBootstrap>();
        // An entry without a step is skipped with a warning and does not stop start-up.
        if (!step) {
            Log::Warning("Bootstrap component not found on {}", name);
            continue;
        }
        // Failed is the starting value, so a step that throws ends start-up just like one that
        // reports failure. InProgress ends it too.
        BootstrapResult result = BootstrapResult::Failed;
        try {
            co_await step->Bootstrap();
            result = step->Result();
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
        if (result != BootstrapResult::Success) {
            Log::Error("Bootstrap failed for {}", name);
            co_return;
        }
        Log::Info("Bootstrap {} completed", name);
        co_await NextFrame();
    }

    _logo->AddClass("hide-logo");
    co_await Seconds(LOGO_FADE_SECONDS);
    Log::Info("Bootstrap complete");
    OnBootstrapComplete();
}
