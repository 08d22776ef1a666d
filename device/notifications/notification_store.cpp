#include "device/notifications/notification_store.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace device {
namespace {

using nlohmann::json;

std::int64_t ToMillis(WallClock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// A time beyond the clock's range is a fault of the file (converting it
// would overflow).
WallClock::time_point FromMillis(std::int64_t ms) {
  using std::chrono::milliseconds;
  constexpr std::int64_t kMax =
      std::chrono::duration_cast<milliseconds>(WallClock::duration::max()).count();
  constexpr std::int64_t kMin =
      std::chrono::duration_cast<milliseconds>(WallClock::duration::min()).count();
  if (ms > kMax || ms < kMin) {
    throw std::out_of_range("field \"fireTimeMs\" " + std::to_string(ms) +
                            " is beyond the clock's range");
  }
  return WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(milliseconds(ms)));
}

json ToJson(const NotificationChannel& c) {
  json out = json::object();
  out["id"] = c.id;
  out["name"] = c.name;
  out["description"] = c.description;
  out["importance"] = c.importance;
  return out;
}

json ToJson(const ScheduledNotification& s) {
  const Notification& n = s.notification;
  json out = json::object();
  out["id"] = s.id;
  out["channel"] = s.channelId;
  out["title"] = n.title;
  out["text"] = n.text;
  out["smallIcon"] = n.smallIcon;
  out["largeIcon"] = n.largeIcon;
  out["fireTimeMs"] = ToMillis(n.fireTime);
  out["showTimestamp"] = n.showTimestamp;
  return out;
}

json ToJson(const NotificationRecords& r) {
  json out = json::object();
  out["nextId"] = r.nextId;
  if (r.permission) {
    out["permission"] = *r.permission == PermissionStatus::Granted ? "granted" : "denied";
  }
  json channels = json::array();
  for (const auto& entry : r.channels) channels.push_back(ToJson(entry.second));
  out["channels"] = std::move(channels);
  json notifications = json::array();
  for (const auto& entry : r.notifications) notifications.push_back(ToJson(entry.second));
  out["notifications"] = std::move(notifications);
  return out;
}

// Throws nlohmann's exceptions, whose text names the faulty field.
NotificationRecords FromJson(const json& in) {
  NotificationRecords r;
  r.nextId = in.at("nextId").get<int>();
  if (in.contains("permission")) {
    std::string p = in.at("permission").get<std::string>();
    if (p != "granted" && p != "denied") {
      throw std::runtime_error("field \"permission\" must be \"granted\" or \"denied\"");
    }
    r.permission = p == "granted" ? PermissionStatus::Granted : PermissionStatus::Denied;
  }
  for (const json& c : in.at("channels")) {
    NotificationChannel channel{c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                c.at("description").get<std::string>(),
                                c.at("importance").get<int>()};
    r.channels[channel.id] = channel;
  }
  for (const json& n : in.at("notifications")) {
    ScheduledNotification s;
    s.id = n.at("id").get<int>();
    if (s.id == std::numeric_limits<int>::max()) {
      throw std::out_of_range("notification id " + std::to_string(s.id) + " leaves no next id");
    }
    s.channelId = n.at("channel").get<std::string>();
    s.notification = {n.at("title").get<std::string>(),
                      n.at("text").get<std::string>(),
                      n.at("smallIcon").get<std::string>(),
                      n.at("largeIcon").get<std::string>(),
                      FromMillis(n.at("fireTimeMs").get<std::int64_t>()),
                      n.at("showTimestamp").get<bool>()};
    r.notifications[s.id] = s;
    if (s.id >= r.nextId) r.nextId = s.id + 1;  // ids are never handed out twice
  }
  return r;
}

}  // namespace

NotificationRecords NotificationStore::Load() const {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return {};
  try {
    std::ifstream in(path_);
    if (!in) throw std::runtime_error("cannot open the file");
    return FromJson(json::parse(in));
  } catch (const std::exception& e) {
    std::filesystem::path aside = path_;
    aside += ".corrupt";
    std::filesystem::rename(path_, aside, ec);
    engine::Log::Error("Notifications", "{}: {}; starting without notifications (file kept as {})",
                       path_.string(), e.what(), aside.string());
    return {};
  }
}

bool NotificationStore::Save(const NotificationRecords& records) const {
  std::filesystem::path temp = path_;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << ToJson(records).dump(2) << '\n';
    out.flush();
    if (!out) {
      engine::Log::Error("Notifications", "cannot write {}", temp.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path_, ec);
  if (ec) {
    engine::Log::Error("Notifications", "cannot replace {}: {}", path_.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace device
