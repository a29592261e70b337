#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

/// Shows web pages to the player.
class IWebService {
public:
    virtual ~IWebService() = default;
    virtual void Open(const std::string& url) = 0;
};

/// Hands the address to the system's browser, which is what every platform does.
class BrowserWebService : public IWebService {
public:
    /// The address of a page that the browser could not open, for the player to open elsewhere.
    static inline Event<std::string> OnNotOpened;

    /// Also for the pages that the game opens without a web service.
    static void OpenInBrowser(std::string url);

    void Open(const std::string& url) override { OpenInBrowser(url); }
};

class AndroidWebService : public BrowserWebService {};
class IOSWebService : public BrowserWebService {};
class WindowsWebService : public BrowserWebService {};

class WebServiceProvider {
public:
    /// None until a platform has registered one.
    static const std::shared_ptr<IWebService>& Current() { return current; }
    static void Register(std::shared_ptr<IWebService> webService) { current = std::move(webService); }

private:
    static inline std::shared_ptr<IWebService> current;
};
