/*
 * Puts an address that could not be opened on the clipboard and on a label, then shows the box by
 * a class until a timer takes it off again.
 */
#include "game/views/page_address_view.h"

#include "engine/core/application.h"
#include "engine/scene/component_registry.h"
#include "game/platform/web_service.h"

REGISTER_COMPONENT(PageAddressView);

namespace {
constexpr std::string_view VISIBLE_CLASS = "page-address--visible";
} // namespace

void PageAddressView::Awake() {
    BaseView::Awake();
    box = _root->Find("PageAddress");
    address = _root->Find<Label>("PageAddressLabel");
    BrowserWebService::OnNotOpened.Add(this, &PageAddressView::ShowAddress);
}

void PageAddressView::ShowAddress(std::string url) {
    Application::Host().SetClipboard(url);
    address->SetText(std::move(url));
    OpenView();
    // The timer of an earlier address has to stop first, or it would close the box too soon on the
    // new one.
    closing.Stop();
    closing = CloseLater();
}

void PageAddressView::OpenView() {
    box->AddClass(VISIBLE_CLASS);
}

void PageAddressView::CloseView() {
    box->RemoveClass(VISIBLE_CLASS);
}

Task<> PageAddressView::CloseLater() {
    co_await Seconds(SecondsShown);
    CloseView();
}
