#pragma once

#include "engine/ui/label.h"
#include "game/views/base_view.h"

/// The toast box. It comes and goes by a class of its own; the view's root stays as it is.
class NotificationView : public BaseView {
public:
    void ShowNotification(LocalizedString notification);
    void OpenView() override;
    void CloseView() override;

protected:
    void Awake() override;

private:
    Task<> CloseLater();

    Ref<Element> notificationContainer;
    Ref<Label> notificationText;
};

/// Shows a short text for two seconds.
class NotificationSystem : public Singleton<NotificationSystem> {
public:
    void ShowNotification(LocalizedString notification);
    void TestNotification();

    void Read(const Data& data) override;

private:
    Ref<NotificationView> notificationView;
};
