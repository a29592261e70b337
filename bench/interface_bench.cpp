/*
 * Measures what styling and layout cost on a crowded screen. BusyScreen builds the elements on a
 * running engine and lets one frame pass, so that building them stays out of the timings. The
 * benchmarks then repeat the style and layout pass, on an unchanged screen or after a class
 * change, or run a whole engine frame.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/host/engine.h"
#include "engine/host/stepped_host.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_frame.h"

namespace {

/// 500 elements in the game's theme: 20 rows of 8 buttons, each with an icon and a label.
struct BusyScreen {
    BusyScreen() {
        Root = Scene::Create("Screen")->Add<UiDocument>()->Root();
        Root->GetPanel()->AddStyleSheet(StyleSheet::Load("ui/theme.css"));
        for (int y = 0; y < 20; ++y) {
            const Ref<Element> row = Root->Add("row");
            for (int x = 0; x < 8; ++x) {
                const Ref<Element> button = row->Add("btn");
                button->Add("icon");
                button->Add<Label>()->SetText(fmt::format("Clue {}", y * 8 + x));
            }
        }
        Game.Frame();
    }

    // Declared before Game, which is constructed with it.
    SteppedHost Machine;
    Engine Game{Machine};
    Ref<Element> Root;
};

void InterfaceStill(benchmark::State& state) {
    const BusyScreen screen;
    for (auto _ : state) {
        const UiFrame::Work work = UiFrame::StyleAndLayOut();
        // These add up over all iterations: 3 elements in each of 1000 passes would show as 3000.
        state.counters["styled"] += work.Styled;
        state.counters["laid_out"] += work.LaidOut;
    }
}
BENCHMARK(InterfaceStill)->Unit(benchmark::kMicrosecond);

/// Toggles a class on the first element that `query` finds.
void InterfaceClassChange(benchmark::State& state, const char* query, const char* className) {
    const BusyScreen screen;
    const Ref<Element> element = screen.Root->Find(query);
    for (auto _ : state) {
        // The class goes on in one pass and off in the next, so every pass has a change to work on
        // and the mean covers both directions.
        element->SetClass(className, !element->HasClass(className));
        UiFrame::StyleAndLayOut();
    }
}
BENCHMARK_CAPTURE(InterfaceClassChange, ButtonSize, ".btn", "btn--round")->Unit(benchmark::kMicrosecond);
// Beneath a row are 24 elements, 8 each of buttons, icons and labels, against a button's 2.
BENCHMARK_CAPTURE(InterfaceClassChange, RowHidden, ".row", "hidden")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InterfaceClassChange, RootLayout, "", "centered")->Unit(benchmark::kMicrosecond);

void InterfaceWholeFrame(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.Game.Frame();
}
BENCHMARK(InterfaceWholeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
