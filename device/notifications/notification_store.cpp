/*
 * Converts the notification records to a JSON document and back, and moves that document to and
 * from disk. Reading is all or nothing: FromJson builds the records through the checked helpers
 * Field, Id and List, the first value that does not fit throws, and Load turns the exception into
 * a log line and empty records. Writing goes through the ToJson overloads, whose keys must stay
 * the same as those FromJson asks for.
 */
#include "device/notifications/notification_store.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/data/json_read.h"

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
  // The limits are the clock's own, expressed in milliseconds. With 64-bit nanosecond ticks the
  // largest is 9223372036854 ms; multiplying anything greater back into ticks would overflow.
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
  // The key is written only once there is an answer, so its absence in the file means the user has
  // not been asked yet.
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

// The largest id and time the file may hold: an id above it could not be
// followed by a next one, a time beyond it does not fit the clock.
constexpr int kMaxId = std::numeric_limits<int>::max() - 1;
// Used for both signs, this bound lies one millisecond inside the limits of FromMillis, so a time
// that passes it also converts.
constexpr std::int64_t kMaxMillis =
    std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::duration::max()).count() - 1;

// The member key of object, converted; throws a runtime_error naming the
// field (where.key) when it is missing or does not fit.
template <typename T>
T Field(const json& object, std::string_view key, const std::string& where) {
  // Without this check, find on a number or a list would yield end(), and the error would call the
  // field missing instead of naming the wrong type.
  if (!object.is_object())
    throw std::runtime_error(
        fmt::format("{} must be an object", where.empty() ? "the file" : where));
  const auto it = object.find(key);
  if (it == object.end()) {
    throw std::runtime_error(fmt::format("field \"{}{}\" is missing", where, key));
  }
  std::optional<T> value = engine::JsonAs<T>(*it);
  if (!value) {
    throw std::runtime_error(fmt::format("field \"{}{}\" has a value that does not fit: {}", where,
                                         key, engine::JsonPreview(*it)));
  }
  // The optional is local, so its content is moved out, which spares a copy of long strings.
  return std::move(*value);
}

int Id(const json& object, std::string_view key, const std::string& where) {
  const int id = Field<int>(object, key, where);
  if (id < 0 || id > kMaxId) {
    throw std::runtime_error(
        fmt::format("field \"{}{}\" must be from 0 to {}, got {}", where, key, kMaxId, id));
  }
  return id;
}

// The result refers into object, so the document has to outlive its use; Load holds it for the
// whole call of FromJson.
const json& List(const json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) {
    throw std::runtime_error(fmt::format("field \"{}\" must be a list", key));
  }
  return *it;
}

NotificationRecords FromJson(const json& in) {
  NotificationRecords r;
  // A stored value below 1 is raised to 1, so that 0 stays free as the service's failure result.
  r.nextId = std::max(1, Field<int>(in, "nextId", ""));
  if (in.contains("permission")) {
    const std::string p = Field<std::string>(in, "permission", "");
    if (p != "granted" && p != "denied") {
      throw std::runtime_error("field \"permission\" must be \"granted\" or \"denied\"");
    }
    r.permission = p == "granted" ? PermissionStatus::Granted : PermissionStatus::Denied;
  }
  const json& channels = List(in, "channels");
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const json& c = channels[i];
    const std::string at = fmt::format("channels[{}].", i);
    NotificationChannel channel{Field<std::string>(c, "id", at), Field<std::string>(c, "name", at),
                                Field<std::string>(c, "description", at),
                                Field<int>(c, "importance", at)};
    // If two entries share an id, the later one wins; the notifications below follow the same
    // rule.
    r.channels[channel.id] = channel;
  }
  const json& notifications = List(in, "notifications");
  for (std::size_t i = 0; i < notifications.size(); ++i) {
    const json& n = notifications[i];
    const std::string at = fmt::format("notifications[{}].", i);
    ScheduledNotification s;
    s.id = Id(n, "id", at);
    s.channelId = Field<std::string>(n, "channel", at);
    const std::int64_t fireMs = Field<std::int64_t>(n, "fireTimeMs", at);
    // Checked ahead of FromMillis so that the message can name the entry, as in
    // notifications[2].fireTimeMs.
    if (fireMs < -kMaxMillis || fireMs > kMaxMillis) {
      throw std::runtime_error(fmt::format("field \"{}fireTimeMs\" is out of range", at));
    }
    s.notification = {Field<std::string>(n, "title", at),
                      Field<std::string>(n, "text", at),
                      Field<std::string>(n, "smallIcon", at),
                      Field<std::string>(n, "largeIcon", at),
                      FromMillis(fireMs),
                      Field<bool>(n, "showTimestamp", at)};
    r.notifications[s.id] = s;
    // With nextId 3 in the file and a notification 7, the next id becomes 8. The largest id
    // accepted, 2147483646, gives 2147483647, which still fits an int and at which
    // SendNotification stops handing out ids.
    if (s.id >= r.nextId) r.nextId = s.id + 1;  // ids are never handed out twice
  }
  return r;
}

}  // namespace

NotificationRecords NotificationStore::Load() const {
  // A path refused here, or one that cannot be read below, is left where it is; only a file whose
  // content is rejected gets renamed.
  if (std::string why = engine::NotARegularFile(path_); !why.empty()) {
    engine::Log::Error("Notifications", "{} {}; starting without notifications", path_.string(),
                       why);
    return {};
  }
  std::error_code ec;
  // The overload with an error code does not throw; if the check itself fails, the file is treated
  // as missing.
  if (!std::filesystem::exists(path_, ec)) return {};
  std::string error;
  std::optional<std::string> text = engine::ReadRegularFile(path_, error);
  if (!text) {
    engine::Log::Error("Notifications", "{}: {}; starting without notifications", path_.string(),
                       error);
    return {};
  }
  try {
    std::optional<json> document = engine::ParseJson(*text, error);
    // Rethrown as an exception so that broken JSON and a wrong field take the same way out through
    // the handler below.
    if (!document) throw std::runtime_error(error);
    return FromJson(*document);
  } catch (const std::exception& e) {
    // Moving the file away keeps the next Save from replacing it, so its content can still be
    // examined. The suffix is appended to the full name: a.json becomes a.json.corrupt.
    std::filesystem::path aside = path_;
    aside += ".corrupt";
    std::filesystem::rename(path_, aside, ec);
    engine::Log::Error("Notifications", "{}: {}; starting without notifications (file kept as {})",
                       path_.string(), e.what(), aside.string());
    return {};
  }
}

bool NotificationStore::Save(const NotificationRecords& records) const {
  // The temporary file lies in the same folder as the target, so the rename at the end does not
  // have to cross file systems.
  std::filesystem::path temp = path_;
  temp += ".tmp";
  if (std::string why = engine::NotARegularFile(path_); !why.empty()) {
    engine::Log::Error("Notifications", "cannot write {}: it {}", path_.string(), why);
    return false;
  }
  std::string error;
  std::FILE* out = engine::OpenRegularFile(temp, "wb", error);
  if (!out) {
    engine::Log::Error("Notifications", "cannot write {}: {}", temp.string(), error);
    return false;
  }
  const std::string text = ToJson(records).dump(2) + '\n';
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Closing is a step of its own, so the file is closed even after a short write. Its result
  // counts too: buffered bytes may reach the disk only here, and a full disk may show up no
  // earlier.
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    engine::Log::Error("Notifications", "cannot write {}", temp.string());
    return false;
  }
  std::error_code ec;
  // Until this call the old file is untouched, so each failure above leaves the previous records
  // in place.
  std::filesystem::rename(temp, path_, ec);
  if (ec) {
    engine::Log::Error("Notifications", "cannot replace {}: {}", path_.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace device
