/*
 * Builds the list of window sizes from the display's mode and a table of common sizes, shows it in
 * the options, and applies what the player picks. The settings hold a width and a height, not an
 * index, so the choice is looked up again in whatever list the present display yields. Size and
 * window mode change separately, but each handler passes both to the host.
 */
#include "game/settings/screen_system.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene_template.h"
#include "game/menus/options_view.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(ScreenSystem);

namespace {
using Size = std::pair<int, int>;

// clang-format off
constexpr std::array<Size, 15> c_CommonResolutions{{
    {1024, 768},  {1280, 800},  {1280, 720},  {1366, 768},  {1440, 900},
    {1600, 900},  {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1080},
    {2560, 1440}, {2560, 1600}, {3440, 1440}, {3840, 1600}, {3840, 2160},
}};
// clang-format on

Size SizeOf(const DisplayMode& mode) {
    // The projection for both searching and sorting, so the refresh rate plays no part in either.
    return {mode.Width, mode.Height};
}

Size StoredSize() {
    const SettingsData& settings = SaveManager::Instance()->Settings();
    return {settings.ResolutionWidth, settings.ResolutionHeight};
}

/// The last, which is the display's own size, when no size is stored or the stored one is not among them.
int IndexOfStoredSize(const std::vector<DisplayMode>& modes) {
    const auto found = std::ranges::find(modes, StoredSize(), SizeOf);
    // For an empty list this gives 0 - 1 = -1, which must not be used as an index.
    return static_cast<int>(found == modes.end() ? std::ssize(modes) - 1 : found - modes.begin());
}
} // namespace

void ScreenSystem::Read(const Data& data) {
    data.Read("optionsView", optionsView);
}

void ScreenSystem::Start() {
    optionsView->OnResolutionChanged.Add(this, &ScreenSystem::OnResolutionChanged);
    optionsView->OnWindowModeChanged.Add(this, &ScreenSystem::OnWindowModeChanged);
    // Must come before the next line, which reads this list twice: for the texts and for the
    // selected index.
    resolutions = GenerateResolutions();
    if (!Application::Host().IsHandheld()) optionsView->SetupResolution(GetResolutions(), FindResolutionIndex());
}

std::vector<DisplayMode> ScreenSystem::GenerateResolutions() {
    const DisplayMode display = Application::Host().CurrentDisplayMode();
    std::vector<DisplayMode> modes{display};
    for (const auto& [width, height] : c_CommonResolutions) {
        // A size must fit in both directions. A 1920x1080 display turns down 1920x1200 for its
        // height, and skips 1920x1080 because the list already starts with it.
        const bool fits = width <= display.Width && height <= display.Height;
        if (fits && Size(width, height) != SizeOf(display)) modes.push_back({width, height, display.RefreshRate});
    }
    // Every other size is at most as wide and as high as the display, so this order puts the
    // display's own last. IndexOfStoredSize relies on that for its fallback.
    std::ranges::sort(modes, {}, SizeOf);
    return modes;
}

DisplayMode ScreenSystem::StoredResolution() {
    const std::vector<DisplayMode> modes = GenerateResolutions();
    // The index is valid because the list holds at least the display's own mode.
    return modes[IndexOfStoredSize(modes)];
}

std::vector<std::string> ScreenSystem::GetResolutions() const {
    std::vector<std::string> texts;
    for (const DisplayMode& mode : resolutions) texts.push_back(fmt::format("{}x{}", mode.Width, mode.Height));
    return texts;
}

int ScreenSystem::FindResolutionIndex() const {
    return IndexOfStoredSize(resolutions);
}

void ScreenSystem::OnResolutionChanged(int index) {
    if (index < 0 || index >= std::ssize(resolutions)) return;
    const DisplayMode& chosen = resolutions[index];
    // Picking the stored size again leaves the window untouched.
    if (SizeOf(chosen) == StoredSize()) return;

    SettingsData& settings = SaveManager::Instance()->Settings();
    settings.ResolutionWidth = chosen.Width;
    settings.ResolutionHeight = chosen.Height;
    Application::Host().SetResolution(chosen.Width, chosen.Height, settings.Fullscreen);
}

void ScreenSystem::OnWindowModeChanged(int index) {
    SettingsData& settings = SaveManager::Instance()->Settings();
    // The first row of the selector is fullscreen; any other index means windowed.
    const bool fullscreen = index == 0;
    if (fullscreen == settings.Fullscreen) return;
    settings.Fullscreen = fullscreen;

    // The stored size may not fit this display, so it goes through the list again and falls back
    // to the display's own.
    const DisplayMode size = StoredResolution();
    Application::Host().SetResolution(size.Width, size.Height, fullscreen);
}
