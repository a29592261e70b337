/*
 * Shows a short text and hides it again after a delay. NotificationSystem passes requests to its
 * authored view, which binds the text, shows the box and starts the timer.
 */
#include "game/views/notification_system.h"

#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(NotificationView);
REGISTER_COMPONENT(NotificationSystem);

namespace {
constexpr std::string_view VISIBLE_CLASS = "notification-box-visible";
constexpr float SECONDS_SHOWN = 2;
} // namespace

void NotificationView::Awake() {
    // Must come first, because it sets the `_root` that is searched below.
    BaseView::Awake();
    notificationContainer = _root->Find("Notification");
    notificationText = _root->Find<Label>("NotificationLabel");
}

void NotificationView::ShowNotification(LocalizedString notification) {
    notificationText->Bind(std::move(notification));
    OpenView();
    // Not awaited, so the caller does not wait out the two seconds.
    CloseLater();
}

void NotificationView::OpenView() {
    // Shows the inner box by its own class and leaves the root's "closed" class alone.
    notificationContainer->AddClass(VISIBLE_CLASS);
}

void NotificationView::CloseView() {
    notificationContainer->RemoveClass(VISIBLE_CLASS);
}

Task<> NotificationView::CloseLater() {
    co_await Seconds(SECONDS_SHOWN);
    CloseView();
}

void NotificationSystem::Read(const Data& data) {
    data.Read("notificationView", notificationView);
}

void NotificationSystem::ShowNotification(LocalizedString notification) {
    notificationView->ShowNotification(std::move(notification));
}

void NotificationSystem::TestNotification() {
    ShowNotification({"MainStrings", "gameplay.hint_notification"});
}
