/*
 * Turns a remote-configuration text into a bool, whole number or double when it is asked for. The
 * converters share one pattern: the empty text gives the type's zero silently, and a text that
 * cannot be read gives the same zero after a warning.
 */
#include "device/remote_config/remote_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/log.h"

namespace device {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Succeeds only when the number fills the whole text: "12" passes, while "12abc" stops at the "a"
// and fails. Leading spaces, a leading plus sign and values out of T's range fail too.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

bool RemoteConfigValue::AsBool() const {
  std::string t = Lower(text_);
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t.empty() || t == "false" || t == "0" || t == "no" || t == "off") return false;
  engine::Log::Warning("RemoteConfig", "value of \"{}\" is not a boolean: \"{}\"; reading false",
                       key_, text_);
  return false;
}

std::int64_t RemoteConfigValue::AsInt() const {
  if (text_.empty()) return 0;
  std::int64_t value = 0;
  if (ParseWhole(text_, value)) return value;
  engine::Log::Warning("RemoteConfig", "value of \"{}\" is not a whole number: \"{}\"; reading 0",
                       key_, text_);
  return 0;
}

double RemoteConfigValue::AsDouble() const {
  if (text_.empty()) return 0;
  double value = 0;
  if (ParseWhole(text_, value)) return value;
  engine::Log::Warning("RemoteConfig", "value of \"{}\" is not a number: \"{}\"; reading 0", key_,
                       text_);
  return 0;
}

}  // namespace device
