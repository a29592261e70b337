/*
 * Keeps track of the running platform across scenes, lets start-up wait for one to register, and
 * answers save and user queries from it.
 */
#include "game/platform/platform_manager.h"

#include "engine/scene/component_registry.h"
#include "game/platform/web_service.h"

REGISTER_COMPONENT(PlatformManager);

void PlatformManager::Awake() {
    if (ClaimInstance()) Object().KeepAcrossScenes();
}

void PlatformManager::OnDestroy() {
    // An instance that is not the claimed one leaves the web service registered when it goes.
    if (Instance() == this) WebServiceProvider::Register(nullptr);
}

Task<> PlatformManager::Bootstrap() {
    const Task<bool> registered = UntilOrTimeout([this] { return current != nullptr; }, BootstrapTimeoutSeconds);
    const bool inTime = co_await registered;
    // A platform that registers after the timeout still becomes current, but this result stays
    // Failed.
    result = inTime ? BootstrapResult::Success : BootstrapResult::Failed;
}

std::shared_ptr<ISaveStrategy> PlatformManager::GetSaveStrategy() const {
    return current ? current->GetSaveStrategy() : nullptr;
}

std::optional<std::string> PlatformManager::GetUserId() const {
    return current ? std::optional(current->GetUserId()) : std::nullopt;
}
