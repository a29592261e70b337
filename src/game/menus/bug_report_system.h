#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class BugReportView;
class IWebService;

/// The way to report a bug from the main and pause menus: the web form where pages can be opened, else a
/// window that says what to do. It outlives scene loads.
class BugReportSystem : public Singleton<BugReportSystem> {
public:
    static void RegisterWebService(std::shared_ptr<IWebService> webService) { _webService = std::move(webService); }

    /// The report button, and its shortcut.
    void Show();
    void Hide();
    /// For a menu's back handler to ask first: true when a report is under way and has taken the press.
    bool TryHandleBack();
    bool IsCodeWindowOpen() const;

    void RequestBugReport();
    void OpenBugReportForm();

    void Read(const Data& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline std::shared_ptr<IWebService> _webService;

    /// Empty for the game's own page.
    std::string bugReportUrl;
    Ref<BugReportView> _bugReportView;
};
