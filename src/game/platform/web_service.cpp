#include "game/platform/web_service.h"

#include "engine/core/application.h"
#include "engine/core/task.h"

namespace {

// Whether the page opened, the machine may tell only in a later frame. Not Until with a lambda that holds the
// opening: built by g++ 12, that freed the opening while it was still read, when the answer had come at once.
Task<> TellWhenNotOpened(std::shared_ptr<const PageOpening> opening, std::string url) {
    while (opening->State == PageOpening::Status::Opening) co_await NextFrame();
    if (opening->State == PageOpening::Status::Failed) BrowserWebService::OnNotOpened(url);
}

} // namespace

void BrowserWebService::OpenInBrowser(std::string url) {
    std::shared_ptr<const PageOpening> opening = Application::Host().OpenUrl(url);
    TellWhenNotOpened(std::move(opening), std::move(url));
}
