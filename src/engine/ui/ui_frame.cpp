#include "engine/ui/ui_frame.h"

#include "engine/core/application.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/ui/flex_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/style_resolver.h"
#include "engine/ui/ui_document.h"

namespace {

/// Handlers of geometry events may change the layout again. What they still change after this waits a frame.
constexpr int MOST_LAYOUT_ROUNDS = 8;

std::vector<Ref<Panel>> AllPanels() {
    std::vector<Ref<Panel>> panels;
    for (const Ref<UiDocument>& document : Scene::FindAll<UiDocument>()) panels.push_back(document->GetPanel());
    return panels;
}

/// Answers whether there was anything to do.
bool LayOut(Panel& panel) {
    const Vec2 size = Screen::Size() / panel.PixelsPerPoint();
    if (!panel.IsLive() || (!FlexLayout::IsDirty(panel) && panel.Layout().Size() == size)) return false;

    for (const auto& [element, oldRect] : FlexLayout::Run(panel, size)) {
        GeometryChangedEvent event;
        event.OldRect = oldRect;
        event.NewRect = element->Layout();
        element->Send(event);
    }
    return true;
}

} // namespace

UiFrame::Work UiFrame::StyleAndLayOut() {
    Work work;
    std::vector<Ref<Panel>> panels = AllPanels();
    for (const Ref<Panel>& panel : panels) work.Styled += StyleResolver::Update(*panel);
    if (StyleResolver::AdvanceTransitions()) panels = AllPanels(); // a handler may have opened another screen

    for (int round = 0; round < MOST_LAYOUT_ROUNDS; ++round) {
        const int before = work.LaidOut;
        for (const Ref<Panel>& panel : panels) {
            if (std::exchange(panel->textRevision, Localization::Revision()) != Localization::Revision()) {
                for (const Ref<Label>& label : panel->FindAll<Label>()) {
                    // A hidden one catches up when it is next measured: its table may be away until then.
                    label->MarkLayoutDirty();
                    if (label->IsShown()) label->RefreshBinding();
                }
            }
            work.Styled += StyleResolver::Update(*panel);
            work.LaidOut += LayOut(*panel);
        }
        if (work.LaidOut == before) break;
    }
    return work;
}
