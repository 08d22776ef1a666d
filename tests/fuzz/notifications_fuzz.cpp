// The notification store's file: any bytes load as records (or as none),
// and records saved and loaded again come back unchanged.
#include <cstdlib>

#include "device/notifications/notification_store.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Compares the records field by field. Equal map sizes, together with every key of the first found
// in the second, mean that the two key sets are the same, so one pass over each map is enough.
bool Same(const device::NotificationRecords& a, const device::NotificationRecords& b) {
  if (a.nextId != b.nextId || a.permission != b.permission) return false;
  if (a.channels.size() != b.channels.size() || a.notifications.size() != b.notifications.size()) {
    return false;
  }
  for (const auto& [id, c] : a.channels) {
    const auto it = b.channels.find(id);
    if (it == b.channels.end()) return false;
    const device::NotificationChannel& d = it->second;
    if (c.id != d.id || c.name != d.name || c.description != d.description ||
        c.importance != d.importance) {
      return false;
    }
  }
  for (const auto& [id, s] : a.notifications) {
    const auto it = b.notifications.find(id);
    if (it == b.notifications.end()) return false;
    const device::ScheduledNotification& t = it->second;
    const device::Notification& n = s.notification;
    const device::Notification& m = t.notification;
    if (s.id != t.id || s.channelId != t.channelId || n.title != m.title || n.text != m.text ||
        n.smallIcon != m.smallIcon || n.largeIcon != m.largeIcon || n.fireTime != m.fireTime ||
        n.showTimestamp != m.showTimestamp) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hub_fuzz::QuietLogs(), true);
  (void)quiet;
  // Built once, since the path is the same for every input; what changes between runs is the
  // file's contents.
  static const device::NotificationStore store(hub_fuzz::ScratchDir() / "notifications.json");
  hub_fuzz::WriteFile(store.Path(), data, size);
  const device::NotificationRecords loaded = store.Load();
  // Whatever Load made of the bytes, even no records, must be something Save accepts.
  if (!store.Save(loaded)) std::abort();
  // The second load is compared with the first and not with the input, because the input may be
  // malformed and need not match what was loaded from it.
  if (!Same(loaded, store.Load())) std::abort();
  return 0;
}
