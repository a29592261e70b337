/*
 * Divides the safe area's corners by the screen size to get stretch bounds, so 100 of 2000 becomes
 * 0.05.
 */
#include "packages/comic/comic_cutscene_safe_area.h"

#include "engine/core/application.h"
#include "engine/scene/canvas/layout_rect.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(ComicCutsceneSafeArea);

void ComicCutsceneSafeArea::Apply() {
    const Rect area = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    if (area == _lastSafeArea && screen == _lastResolution) return;

    const auto rect = Get<LayoutRect>();
    if (!rect || screen.x <= 0 || screen.y <= 0) return;
    rect->Stretch(area.Min() / screen, area.Max() / screen);
    // Stored only after the stretch, so a missing rect is tried again.
    _lastSafeArea = area;
    _lastResolution = screen;
}
