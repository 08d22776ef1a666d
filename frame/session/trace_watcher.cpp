/*
 * Turns changes in the game's state into session trace lines. Scene lines are written straight
 * from the scene manager's callbacks; the rest is found in Poll, which compares the present state
 * with what the previous call remembered and writes the differences. The constructor fills in the
 * time scale, the analytics position and the notification list beforehand, so what existed before
 * the watcher is not reported. Popups start out marked as changed, so the first Poll scans them.
 */
#include "frame/session/trace_watcher.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <variant>

#include "device/analytics/local_analytics_service.h"
#include "device/device_services.h"
#include "device/notifications/local_notification_service.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "frame/popup/base_popup.h"
#include "frame/rate/rate_manager.h"
#include "frame/trace/session_trace.h"
#include "frame/toast/ui_notify.h"
#include "frame/util/debug_log.h"

namespace frame {

TraceWatcher::TraceWatcher(engine::Runtime& runtime)
    : runtime_(runtime), timeScale_(engine::Time::timeScale()) {
  engine::SceneManager& scenes = runtime.sceneManager();
  loadStarted_ = scenes.onLoadStarted().Connect(
      [](const std::string& name) { SessionTrace::Write("scene", name + " loading"); });
  activated_ = scenes.onSceneActivated().Connect(
      [](engine::Scene& scene) { SessionTrace::Write("scene", scene.name() + " active"); });
  // The callback just sets a flag. Several changes between two polls cost one scan, and a popup
  // shown and hidden again in between leaves no line.
  popupChanged_ = BasePopup::OnVisibilityChanged.Connect([this] { popupsDirty_ = true; });
  if (device::LocalAnalyticsService* analytics = device::DeviceServices::LocalAnalytics()) {
    // Starting at the current count skips events logged before the watcher existed.
    analytics_ = analytics->Events().size();
  }
  // Notifications kept from an earlier run are not news.
  if (device::LocalNotificationService* service = device::DeviceServices::LocalNotifications()) {
    for (const device::ScheduledNotification& n : service->List()) {
      notifications_.emplace(n.id, n.notification.title);
    }
    // Remembering the service together with its stamp lets PollNotifications return early until
    // the list changes.
    notificationService_ = service;
    notificationStamp_ = service->ListStamp();
  }
}

void TraceWatcher::Poll() {
  // This order is also the order of the lines when several things change in one frame.
  PollTimeScale();
  PollPopups();
  PollToasts();
  PollAnalytics();
  PollNotifications();
}

void TraceWatcher::PollTimeScale() {
  const float scale = engine::Time::timeScale();
  if (scale == timeScale_) return;
  timeScale_ = scale;
  SessionTrace::Write("timescale", fmt::format("{}", scale));
}

void TraceWatcher::PollPopups() {
  if (popupsDirty_) PollPopupObjects();
  // This popup is followed through a static flag and not through the visibility event, so it is
  // compared on every call, outside the dirty check.
  if (RateManager::PopupShowing != ratePopup_) {
    ratePopup_ = RateManager::PopupShowing;
    SessionTrace::Write("popup", ratePopup_ ? "G_RatePopup shown" : "G_RatePopup hidden");
  }
}

void TraceWatcher::PollPopupObjects() {
  // Cleared before the scan, so a change signalled while scanning is kept for the next poll.
  popupsDirty_ = false;
  for (BasePopup* popup : runtime_.FindObjectsOfType<BasePopup>(true)) {
    // A popup not seen before is entered as hidden: one found shown gets a line at once, one found
    // hidden gets none.
    auto [it, added] = popups_.try_emplace(popup->InstanceId(), false);
    if (it->second == popup->isShow) continue;
    it->second = popup->isShow;
    SessionTrace::Write("popup",
                        DebugLog::TypeName(*popup) + (popup->isShow ? " shown" : " hidden"));
  }
}

void TraceWatcher::PollToasts() {
  UINotify* toasts = UINotify::Instance();
  if (!toasts) return;
  // Another toast object brings its own slots. Forgetting the old states means a toast already
  // visible in the new object is still reported.
  if (toasts->InstanceId() != toastOwner_) {
    toastOwner_ = toasts->InstanceId();
    toastSlots_.assign(toasts->notifies.size(), false);
  }
  // Both sizes are checked because the remembered slots were sized when this object was first
  // seen.
  for (std::size_t i = 0; i < toasts->notifies.size() && i < toastSlots_.size(); ++i) {
    engine::GameObject* slot = toasts->notifies[i].Get();
    const bool showing = slot && slot->activeSelf();
    // A line is written when a slot goes from hidden to showing, not on each poll while it stays
    // up.
    if (showing && !toastSlots_[i]) {
      // The label list may be shorter than the slot list; a slot without a label is written as
      // empty quotes.
      const engine::Text* label =
          i < toasts->txtNotifies.size() ? toasts->txtNotifies[i].Get() : nullptr;
      SessionTrace::Write("toast", fmt::format("\"{}\"", label ? label->text() : ""));
    }
    toastSlots_[i] = showing;
  }
}

void TraceWatcher::PollAnalytics() {
  device::LocalAnalyticsService* analytics = device::DeviceServices::LocalAnalytics();
  if (!analytics) return;
  const auto& events = analytics->Events();
  // If 12 events were written and the list now holds 3, reading restarts at 0 and all 3 are
  // written.
  if (events.size() < analytics_) analytics_ = 0;  // cleared
  for (; analytics_ < events.size(); ++analytics_) {
    const device::LoggedAnalyticsEvent& e = events[analytics_];
    // Created as an object so that an event without parameters prints {}; a default json value
    // would print null.
    nlohmann::json params = nlohmann::json::object();
    if (e.parameters) {
      for (const device::AnalyticsParameter& p : *e.parameters) {
        // The visitor assigns the value in its own type, so a number stays a number in the JSON. A
        // repeated name keeps its last value.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
      }
    }
    SessionTrace::Write("analytics", e.name + " " + params.dump());
  }
}

void TraceWatcher::PollNotifications() {
  device::LocalNotificationService* service = device::DeviceServices::LocalNotifications();
  if (!service) return;
  // The stamp is compared for the same service only, since equal stamps of two services say
  // nothing about their lists.
  if (service == notificationService_ && service->ListStamp() == notificationStamp_) return;
  notificationService_ = service;
  notificationStamp_ = service->ListStamp();
  // The two snapshots are compared by id: with 1 and 2 before and 2 and 3 now, the lines are
  // "cancelled 1" and then "scheduled 3", each with its title. An id present in both writes
  // nothing, even if its title changed.
  std::map<int, std::string> now;
  for (const device::ScheduledNotification& n : service->List()) {
    now.emplace(n.id, n.notification.title);
  }
  for (const auto& [id, title] : notifications_) {
    if (!now.contains(id)) {
      SessionTrace::Write("notification", fmt::format("cancelled {} \"{}\"", id, title));
    }
  }
  for (const auto& [id, title] : now) {
    if (!notifications_.contains(id)) {
      SessionTrace::Write("notification", fmt::format("scheduled {} \"{}\"", id, title));
    }
  }
  notifications_ = std::move(now);
}

}  // namespace frame
