/*
 * Instantiates the cutscenes of the registry and measures their speech bubbles in each available
 * language, since a longer translation can make a bubble outgrow its panel or run into its
 * neighbour. One instance serves all languages: selecting a locale and then refitting the balloons
 * is what changes their size.
 */
#include "check_content/content_check.h"
#include "engine/localization/localization.h"
#include "engine/scene/canvas/layout_rect.h"
#include "packages/comic/comic_balloon.h"
#include "packages/comic/comic_cutscene_launcher.h"
#include "packages/comic/comic_cutscene_registry.h"

namespace {

void CheckBalloons(const SceneObject& panel, const std::string& where) {
    std::vector<Rect> taken;
    for (const auto& balloon : panel.GetAllInChildren<ComicBalloon>()) {
        // The rectangle read below fits the selected locale only once the balloon has been
        // refitted.
        balloon->FitToText();
        const auto rect = balloon->Get<LayoutRect>();
        // Brings the rectangle into the parent's space, where the parent's own bounds and the
        // areas in `taken` are. Comparing two bubbles thus relies on their sharing a parent.
        const Rect area = rect->LocalToParent().BoundsOf(rect->LocalRect());
        if (area.Y < rect->Parent()->LocalRect().Y || area.YMax() > rect->Parent()->LocalRect().YMax()) {
            Log::Error("{}: a bubble is taller than the panel.", where);
        }
        for (const Rect& other : taken) {
            if (!area.Intersection(other).IsEmpty()) Log::Error("{}: two bubbles overlap.", where);
        }
        taken.push_back(area);
    }
}

} // namespace

CONTENT_CHECK(CutscenesLoadAndTheirBubblesFit) {
    const auto registry = Assets::From<ComicCutsceneRegistry>(Assets::Find("cutscenes/registry.json"));
    for (const auto& entry : registry->entries) {
        const auto source = ComicCutsceneLauncher::LoadTemplate(entry.cutsceneTemplate);
        const auto comic = source ? source->Instantiate() : nullptr;
        if (!comic || !comic->Get<ComicCutsceneDirector>()) {
            Log::Error("The cutscene \"{}\" cannot be played.", entry.cutsceneTemplate);
            continue;
        }
        for (const std::string& locale : Localization::AvailableLocales()) {
            Localization::SelectLocale(locale);
            for (const auto& panel : comic->GetAllInChildren<ComicPanelSequence>()) {
                CheckBalloons(panel->Object(),
                              fmt::format("{}, panel {} ({})", entry.cutsceneTemplate, panel->Object().Name, locale));
            }
        }
    }
}
