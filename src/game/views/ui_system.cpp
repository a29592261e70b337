#include "game/views/ui_system.h"

#include <algorithm>

#include "engine/scene/scene_template.h"
#include "game/saving/save_manager.h"

REGISTER_COMPONENT(UISystem);
REGISTER_METHOD(UISystem, OnInterfaceScaleChanged);
REGISTER_METHOD(UISystem, SetUiSmall);
REGISTER_METHOD(UISystem, SetUiMedium);
REGISTER_METHOD(UISystem, SetUiLarge);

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
        if (entry.view && entry.viewSlot == ViewSlot::MainMenu) _views.push_back(entry.view);
    }
}

void UISystem::OpenView(ViewSlot slot) {
    const ViewData entry = GetView(slot);
    if (!entry.view) return;

    if (!IsOnTop(entry.view)) {
        if (entry.viewMode == ViewMode::Main) {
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
    return view && Top() && view->Object().Name == Top()->Object().Name;
}

Task<> UISystem::OpenMainViewRoutine(Ref<BaseView> view) {
    view->OpenView();
    co_await NextFrame();

    for (const Ref<BaseView>& stacked : std::vector(_views.rbegin(), _views.rend())) {
        stacked->RestoreFocusables();
        if (stacked.Get() != view.Get()) stacked->CloseView();
    }
    _views = {view};
}

void UISystem::ApplyFontScaleToDocumentRoot(int index) {
    std::vector<Element*> hosts;
    for (const ViewData& entry : viewData) {
        if (!entry.view) continue;
        const Ref<Element> root = entry.view->Root();
        Element* host = root->Parent() ? root->Parent() : root;
        if (std::ranges::count(hosts, host) == 0) hosts.push_back(host);
    }

    const auto& classes = BaseView::FONT_SCALE_CLASSES;
    for (Element* host : hosts) {
        Log::Warning("UI Scale - Applying font scale to host: {}", host->Name());
        for (const std::string_view name : classes) host->SetClass(name, name == classes[std::clamp(index, 0, 2)]);
    }
}
