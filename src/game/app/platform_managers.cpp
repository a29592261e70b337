/*
 * Holds the start-up step of each platform. Bootstrap is a coroutine that chooses where saves go
 * and then registers the platform together with its web service. On Android it first waits for the
 * sign-in, whose outcome decides between the service's saves and local ones.
 */
#include "game/app/platform_managers.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "game/menus/bug_report_system.h"
#include "game/platform/google_play_save_strategy.h"
#include "game/platform/web_service.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(StandalonePlatformManager);
REGISTER_COMPONENT(AndroidPlatformManager);
REGISTER_COMPONENT(IOSPlatformManager);
REGISTER_COMPONENT(WebPlatformManager);

namespace {

std::shared_ptr<ISaveStrategy> LocalSaves(const std::string& basePath) {
    using namespace Brassweir::SaveSystem::Runtime;
    return std::make_shared<Strategies::FileSaveStrategy>(std::make_shared<Serializer::RawSerializer>(), basePath);
}

// Called once the save strategy is set, so whoever asks the current platform for it does not get
// null.
void RegisterPlatform(IPlatform& platform, const std::shared_ptr<IWebService>& webService) {
    PlatformManager::Instance()->SetCurrent(&platform);
    WebServiceProvider::Register(webService);
    BugReportSystem::RegisterWebService(webService);
}

} // namespace

Task<> StandalonePlatformManager::Bootstrap() {
    co_await NextFrame();
    _saveStrategy = LocalSaves("save/Standalone");
    RegisterPlatform(*this, std::make_shared<WindowsWebService>());
}

Task<> AndroidPlatformManager::Bootstrap() {
    // Shared with the callback, so the place for the answer stays valid for as long as either side
    // needs it. Empty means that no answer has come yet.
    const auto answer = std::make_shared<std::optional<ServiceStatus>>();
    Service().Activate();
    Service().Authenticate([answer](ServiceStatus status) { *answer = status; });
    while (!*answer) co_await NextFrame();
    _isAuthenticated = *answer == ServiceStatus::Success;

    if (_isAuthenticated) {
        // The strategy receives the save manager's functions for judging and completing records
        // instead of calling the manager by itself.
        _saveStrategy = std::make_shared<GooglePlaySaveStrategy>(
            &Service().SavedGames(), SavedRecords{SaveManager::FilesLoadedAtStart(), &SaveManager::JudgeRecord,
                                                  &SaveManager::CompleteRecord, &SaveManager::AwaitSetAside});
        // Created only after a successful sign-in, since its constructor asks the service for the
        // achievements straight away. Without a table it stays empty, and the calls below do
        // nothing.
        if (achievementsTable) _achievements.emplace(achievementsTable, Service());
    } else {
        Log::Info("[Android] Google Play auth failed, using local-only save");
        // Not the "save/Android" of a signed-in player. Stored files rely on both spellings.
        _saveStrategy = LocalSaves("save/android");
    }
    RegisterPlatform(*this, std::make_shared<AndroidWebService>());
    // Set last: until then Result reports InProgress, and by now the platform is registered,
    // signed in or not.
    result = BootstrapResult::Success;
}

std::string AndroidPlatformManager::GetUserId() const {
    return _isAuthenticated ? Service().UserId() : "Android_Offline";
}

void AndroidPlatformManager::ShowAchievementsUI() {
    if (_achievements) _achievements->ShowAchievementsUI();
}

void AndroidPlatformManager::OnDestroy() {
    // The achievement events are static and outlive this object, so its handlers have to be
    // removed.
    if (_achievements) _achievements->Dispose();
}

// Looks the component up at each call and throws if the object has none, so callers need no null
// check.
IGameService& AndroidPlatformManager::Service() const {
    IGameService* service = Object().FindComponent<IGameService>();
    if (!service) throw std::logic_error(Object().Name + " has no game service component.");
    return *service;
}

Task<> IOSPlatformManager::Bootstrap() {
    co_await NextFrame();
    result = BootstrapResult::Success;
}

Task<> WebPlatformManager::Bootstrap() {
    co_await NextFrame();
}
