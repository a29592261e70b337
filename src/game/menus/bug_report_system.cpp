/*
 * Decides which way a bug report takes. The view raises a request, which is answered with the web
 * confirmation if a web service is registered and with the code window otherwise. Once the player
 * confirms, a second event from the view opens the form through that service. The menus' calls to
 * show, hide or go back do nothing until Start has found the view.
 */
#include "game/menus/bug_report_system.h"

#include "engine/scene/component_registry.h"
#include "game/menus/bug_report_view.h"
#include "game/platform/web_addresses.h"
#include "game/platform/web_service.h"

REGISTER_COMPONENT(BugReportSystem);

void BugReportSystem::Read(const Data& data) {
    data.Read("bugReportUrl", bugReportUrl);
}

void BugReportSystem::Start() {
    _bugReportView = Get<BugReportView>();
    _bugReportView->BugReportClickCallback.Add(this, &BugReportSystem::RequestBugReport);
    _bugReportView->BugReportConfirmCallback.Add(this, &BugReportSystem::OpenBugReportForm);
    Object().KeepAcrossScenes();
}

void BugReportSystem::OnDestroy() {
    // The service is shared by all instances, so a duplicate that is destroyed must not withdraw
    // it from the one in use.
    if (Instance() == this) RegisterWebService(nullptr);
}

void BugReportSystem::Show() {
    if (_bugReportView) _bugReportView->OpenView();
}

void BugReportSystem::Hide() {
    if (_bugReportView) _bugReportView->CloseView();
}

bool BugReportSystem::TryHandleBack() {
    return _bugReportView && _bugReportView->TryCloseActiveReport();
}

bool BugReportSystem::IsCodeWindowOpen() const {
    return _bugReportView && _bugReportView->IsCodeWindowOpen();
}

void BugReportSystem::RequestBugReport() {
    if (_webService) {
        _bugReportView->ShowWebBugReportModal();
    } else {
        _bugReportView->ShowCodeBugReportWindow();
    }
}

void BugReportSystem::OpenBugReportForm() {
    if (_webService) _webService->Open(bugReportUrl.empty() ? WebAddresses::BugReport() : bugReportUrl);
}
