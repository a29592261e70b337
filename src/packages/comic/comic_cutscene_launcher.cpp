/*
 * Creates an instance of a cutscene template, fits it to the screen and ties its end to the
 * caller's callback. Play lays the instance out, preloads pictures and applies overrides before it
 * starts the director. A component added to the instance listens for completion, runs the callback
 * and, if asked, destroys the instance a little later. The listener has to be in place before the
 * director starts.
 */
#include "packages/comic/comic_cutscene_launcher.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "packages/comic/comic_cutscene_safe_area.h"

namespace {

constexpr int SORTING_ORDER = 32767;
constexpr float WIDESCREEN_ASPECT = 1.7777778f;
constexpr auto BACKDROP_NAME = "SafeAreaBackdrop";

/// Holds an instance's template for as long as the instance lives, and hears of its completion once.
class LaunchedCutscene : public Component {
public:
    LaunchedCutscene(Asset<SceneTemplate> source, std::function<void()> onComplete, bool deferDestroy)
        : source(std::move(source)), onComplete(std::move(onComplete)), deferDestroy(deferDestroy) {}

    void OnCompleted() {
        // Unsubscribes first, so that a replay started from the callback cannot run the callback
        // again.
        Get<ComicCutsceneDirector>()->Completed.RemoveAll(this);
        if (onComplete) Guarded(onComplete);
        if (deferDestroy) DestroyAfterDelay();
    }

private:
    // Not a delayed call: the level that opens next kills all tweens, and the overlay would stay for good.
    Task<> DestroyAfterDelay() {
        co_await RealSeconds(ComicCutsceneLauncher::DestroyDelayAfterComplete);
        Object().Destroy();
    }

    Asset<SceneTemplate> source;
    std::function<void()> onComplete;
    bool deferDestroy;
};

void EnsureSafeAreaBackdrop(SceneObject& instance) {
    // Matched by name, so a template that brings its own backdrop keeps it, and a second layout
    // adds no other.
    if (std::ranges::count(instance.Children(), BACKDROP_NAME, &SceneObject::Name) > 0) return;
    const Ref<SceneObject> backdrop = Scene::Create(BACKDROP_NAME, &instance);
    // First among the siblings, so that the black image lies behind the panels and not over them.
    backdrop->SetSiblingIndex(0);
    backdrop->Add<LayoutRect>()->Stretch();
    backdrop->Add<CanvasImage>()->Tint = BLACK;
}

void AdaptScalerToAspect(const SceneObject& instance) {
    const auto scaler = instance.Get<CanvasScaler>();
    const Vec2 screen = Screen::Size();
    // A 1024 by 768 screen gives 1.33 and sets the match to 0, while 2340 by 1080 gives 2.17 and
    // leaves the template's value. The height test avoids a division by zero.
    if (scaler && screen.y > 0 && screen.x / screen.y < WIDESCREEN_ASPECT) scaler->MatchWidthOrHeight = 0;
}

void ApplyInstanceLayout(SceneObject& instance) {
    instance.SetActive(true);
    if (const auto canvas = instance.Get<Canvas>()) canvas->SortingOrder = SORTING_ORDER;
    EnsureSafeAreaBackdrop(instance);
    AdaptScalerToAspect(instance);
    if (const auto rect = instance.Get<LayoutRect>()) {
        instance.LocalScale = Vec3(1);
        rect->Stretch();
    }
    if (const auto stage = instance.Get<ComicCutsceneStage>()) {
        stage->EnsureContentVisible();
        const auto content = stage->ContentRoot();
        // Added only where the template has none, so its own component is kept.
        if (content && !content->Get<ComicCutsceneSafeArea>()) content->Object().Add<ComicCutsceneSafeArea>();
    }
}

} // namespace

Asset<SceneTemplate> ComicCutsceneLauncher::LoadTemplate(std::string_view address) {
    return address.empty() ? nullptr : Assets::Load<SceneTemplate>(address);
}

Ref<ComicCutsceneDirector> ComicCutsceneLauncher::Play(Asset<SceneTemplate> cutsceneTemplate,
                                                       Asset<ComicCutsceneTiming> timing,
                                                       std::function<void()> onComplete, bool deferDestroy,
                                                       Asset<ComicCutsceneAdvanceSettings> advanceSettings) {
    const Ref<SceneObject> instance = cutsceneTemplate ? cutsceneTemplate->Instantiate() : nullptr;
    const auto director = instance ? instance->Get<ComicCutsceneDirector>() : nullptr;
    // Covers a missing template as well as one without a director. The useless instance is
    // removed, and the callback still runs so that the caller's flow goes on.
    if (!director) {
        if (instance) instance->Destroy();
        if (onComplete) onComplete();
        return nullptr;
    }

    ApplyInstanceLayout(*instance);
    // Asks for the pictures up front, so that loading does not begin only when a panel appears.
    for (const auto& image : instance->GetAllInChildren<CanvasImage>()) {
        if (image->Picture) image->Picture.Preload();
    }
    // Must come before director->Play, which reads both. A null leaves what the template set.
    if (timing) director->SetTiming(std::move(timing));
    if (advanceSettings) director->SetAdvanceSettings(std::move(advanceSettings));

    const auto launched =
        instance->Add<LaunchedCutscene>(std::move(cutsceneTemplate), std::move(onComplete), deferDestroy);
    // Subscribed before Play, since the director raises Completed inside Play when timing or stage
    // is missing. Added later, the listener would miss it and the callback would never run.
    director->Completed.Add(launched.Get(), &LaunchedCutscene::OnCompleted);
    director->Play();
    return director;
}
