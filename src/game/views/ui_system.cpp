/*
 * Keeps a stack of views and opens and closes them by slot. OpenView follows the mode listed for
 * the slot, and a main view replaces the whole stack a frame later. CloseView takes the top off
 * and opens the view beneath again. The same list of views serves to pass on the interface size,
 * both to the views and to the panels that hold them.
 */
#include "game/views/ui_system.h"

#include <algorithm>

#include "engine/scene/scene_template.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(UISystem);
REGISTER_METHOD(UISystem, OnInterfaceScaleChanged);
REGISTER_METHOD(UISystem, SetUiSmall);
REGISTER_METHOD(UISystem, SetUiMedium);
REGISTER_METHOD(UISystem, SetUiLarge);

namespace {
void SetHostScale(Element& host, int index) {
    const auto& classes = BaseView::FONT_SCALE_CLASSES;
    // Leaves just the class of the index on the host. An index outside 0 to 2 is clamped, so 5
    // counts as 2.
    for (const std::string_view name : classes) host.SetClass(name, name == classes[std::clamp(index, 0, 2)]);
}
} // namespace

void UISystem::ViewData::Read(const Data& data) {
    data.Read("view", view);
    data.Read("viewSlot", viewSlot);
    data.Read("viewMode", viewMode);
}

void UISystem::Read(const Data& data) {
    data.Read("viewData", viewData);
}

void UISystem::Awake() {
    if (ClaimInstance()) Initialize();
}

void UISystem::Initialize() {
    for (const ViewData& entry : viewData) {
        // Only put on the stack here, not opened.
        if (entry.view && entry.viewSlot == ViewSlot::MainMenu) _views.push_back(entry.view);
    }
}

void UISystem::Start() {
    // The panels carry the stored size from the start, for what lies outside every view, such as a dropdown's list.
    for (Element* host : ViewHosts()) SetHostScale(*host, BaseView::StoredUiScale());
}

void UISystem::OpenView(ViewSlot slot) {
    const ViewData entry = GetView(slot);
    if (!entry.view) return;

    if (!IsOnTop(entry.view)) {
        if (entry.viewMode == ViewMode::Main) {
            // The routine sets the stack itself, so the view is not pushed here.
            OpenMainViewRoutine(entry.view);
            return;
        }
        if (entry.viewMode == ViewMode::Normal && Top()) Top()->CloseView();
        _views.push_back(entry.view);
    }
    entry.view->OpenView();
}

void UISystem::OpenAsModal(ViewSlot slot) {
    const Ref<BaseView> view = GetView(slot).view;
    if (!view) return;

    if (!IsOnTop(view)) {
        // Has to come before the push, after which Top() is the new view. CloseView gives the
        // focus back.
        if (Top()) Top()->SuppressFocusables();
        _views.push_back(view);
    }
    view->OpenView();
}

void UISystem::CloseView() {
    if (_views.empty()) return;
    const Ref<BaseView> closing = Top();
    _views.pop_back();
    closing->CloseView();

    if (const Ref<BaseView> beneath = Top()) {
        beneath->RestoreFocusables();
        beneath->OpenView();
    }
}

bool UISystem::IsViewOpen(ViewSlot slot) const {
    return IsOnTop(GetView(slot).view);
}

bool UISystem::IsViewActive(ViewSlot slot) const {
    const Ref<BaseView> view = GetView(slot).view;
    return view && view->IsOpen();
}

void UISystem::OnInterfaceScaleChanged(int index) {
    if (const Ref<SaveManager> saves = SaveManager::Instance()) saves->Settings().ButtonScale = index;
    for (const ViewData& entry : viewData) {
        if (entry.view) entry.view->SetupUiScale(index);
    }
    ApplyFontScaleToDocumentRoot(index);
}

UISystem::ViewData UISystem::GetView(ViewSlot slot) const {
    const auto entry = std::ranges::find(viewData, slot, &ViewData::viewSlot);
    return entry == viewData.end() ? ViewData() : *entry;
}

Ref<BaseView> UISystem::Top() const {
    return _views.empty() ? nullptr : _views.back();
}

bool UISystem::IsOnTop(const BaseView* view) const {
    // Views are compared by the names of their objects, so two that share a name count as the same
    // one.
    return view && Top() && view->Object().Name == Top()->Object().Name;
}

Task<> UISystem::OpenMainViewRoutine(Ref<BaseView> view) {
    view->OpenView();
    co_await NextFrame();

    // Runs over a copy, from the top down, so that the loop does not depend on the stack staying
    // unchanged. The new view may be on the stack already, with its focus suppressed by a modal,
    // so its focus is restored too, but it is not closed.
    for (const Ref<BaseView>& stacked : std::vector(_views.rbegin(), _views.rend())) {
        stacked->RestoreFocusables();
        if (stacked.Get() != view.Get()) stacked->CloseView();
    }
    _views = {view};
}

std::vector<Element*> UISystem::ViewHosts() const {
    std::vector<Element*> hosts;
    for (const ViewData& entry : viewData) {
        const Ref<Element> root = entry.view ? entry.view->Root() : nullptr;
        if (!root) continue;
        Element* host = root->Parent() ? root->Parent() : root;
        if (std::ranges::count(hosts, host) == 0) hosts.push_back(host);
    }
    return hosts;
}

void UISystem::ApplyFontScaleToDocumentRoot(int index) {
    for (Element* host : ViewHosts()) {
        Log::Warning("UI Scale - Applying font scale to host: {}", host->Name());
        SetHostScale(*host, index);
    }
}
