#include "frame/save/saved_key.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "frame/util/text_numbers.h"

namespace frame {

bool SavedBool::Read(std::string_view key, bool fallback) {
  return engine::Prefs::GetInt(key, fallback ? 1 : 0) == 1;
}
void SavedBool::Write(std::string_view key, bool value) {
  engine::Prefs::SetInt(key, value ? 1 : 0);
}

bool SavedNonZeroBool::Read(std::string_view key, bool fallback) {
  return engine::Prefs::GetInt(key, fallback ? 1 : 0) != 0;
}
void SavedNonZeroBool::Write(std::string_view key, bool value) {
  engine::Prefs::SetInt(key, value ? 1 : 0);
}

int SavedInt::Read(std::string_view key, int fallback) {
  return engine::Prefs::GetInt(key, fallback);
}
void SavedInt::Write(std::string_view key, int value) {
  engine::Prefs::SetInt(key, value);
}

float SavedFloat::Read(std::string_view key, float fallback) {
  const float value = engine::Prefs::GetFloat(key, fallback);
  if (std::isfinite(value)) return value;
  engine::Log::Warning("SaveStore", "{} holds {}, which is not a finite number; read as {}", key,
                       value, fallback);
  return fallback;
}
void SavedFloat::Write(std::string_view key, float value) {
  engine::Prefs::SetFloat(key, value);
}

std::string SavedText::Read(std::string_view key, std::string_view fallback) {
  return engine::Prefs::GetString(key, fallback);
}
void SavedText::Write(std::string_view key, std::string_view value) {
  engine::Prefs::SetString(key, value);
}

double SavedDouble::Read(std::string_view key, std::string_view fallback) {
  const std::string text = engine::Prefs::GetString(key, fallback);
  if (const std::optional<double> value = ParseWholeText<double>(text)) {
    if (std::isfinite(*value)) return *value;
    const double byDefault = ParseWholeText<double>(fallback).value_or(0.0);
    const double used = std::isfinite(byDefault) ? byDefault : 0.0;
    engine::Log::Warning("MinigameSaveStore",
                         "{} holds \"{}\", which is not a finite number; read as {}", key, text,
                         used);
    return used;
  }
  engine::Log::Warning("MinigameSaveStore", "{} holds \"{}\", which is not a number; read as 0",
                       key, text);
  return 0.0;
}
void SavedDouble::Write(std::string_view key, double value) {
  // fmt writes the shortest text that reads back as the same double, with
  // '.' whatever the locale.
  engine::Prefs::SetString(key, fmt::format("{}", value));
}

std::string SavedFlags::Read(std::string_view key, int length) {
  std::string flags = engine::Prefs::GetString(key, "");
  if (flags.empty()) {
    flags.assign(static_cast<std::size_t>(std::max(length, 0)), '0');
    engine::Prefs::SetString(key, flags);
  }
  return flags;
}
void SavedFlags::Write(std::string_view key, std::string_view flags) {
  engine::Prefs::SetString(key, flags);
}

std::string FormatSavedKey(std::string_view format, std::initializer_list<int> ids) {
  std::string key;
  key.reserve(format.size() + 4 * ids.size());
  const int* id = ids.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}' && id != ids.end()) {
      fmt::format_to(std::back_inserter(key), "{}", *id++);
      ++i;
    } else {
      key.push_back(format[i]);
    }
  }
  return key;
}

}  // namespace frame
