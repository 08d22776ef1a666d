#include "device/config/config_reader.h"

#include <limits>
#include <optional>
#include <utility>

#include "device/core/secret.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"

namespace device {
namespace {

const nlohmann::json& EmptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

}  // namespace

ConfigReader::ConfigReader(const nlohmann::json& object, std::string path, std::string source)
    : object_(object.is_object() ? object : EmptyObject()),
      path_(std::move(path)),
      source_(std::move(source)) {}

ConfigReader::~ConfigReader() {
  for (const auto& [key, value] : object_.items()) {
    if (!seen_.contains(key)) {
      engine::Log::Warning("DeviceConfig", "{}: unknown field \"{}\" ignored", source_,
                           FieldPath(key));
    }
  }
}

const nlohmann::json* ConfigReader::Find(std::string_view key) {
  seen_.emplace(key);
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

std::string ConfigReader::FieldPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ConfigReader::Reject(std::string_view key, std::string_view rule, const nlohmann::json& got,
                          const std::string& keptDefault) {
  engine::Log::Error("DeviceConfig", "{}: field \"{}\" {}, got {}; using the default {}", source_,
                     FieldPath(key), rule, engine::JsonPreview(got), keptDefault);
}

void ConfigReader::Read(std::string_view key, bool& out) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_boolean()) {
    out = v->get<bool>();
  } else {
    Reject(key, "must be true or false", *v, out ? "true" : "false");
  }
}

void ConfigReader::Read(std::string_view key, std::string& out) {
  ReadText(key, out, false);
}

void ConfigReader::ReadFileName(std::string_view key, std::string& out) {
  std::string name = out;
  ReadText(key, name, false);
  if (name == out) return;
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
  if (plain) {
    out = std::move(name);
  } else {
    Reject(key, "must be a plain file name inside the profile folder", nlohmann::json(name),
           "\"" + out + "\"");
  }
}

void ConfigReader::ReadSecret(std::string_view key, std::string& out) {
  ReadText(key, out, true);
}

void ConfigReader::ReadText(std::string_view key, std::string& out, bool secret) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_string()) {
    out = v->get<std::string>();
  } else if (secret) {
    engine::Log::Error("DeviceConfig",
                       "{}: field \"{}\" must be a text, got a {} ({}); using the "
                       "default",
                       source_, FieldPath(key), v->type_name(),
                       MaskSecret(engine::JsonPreview(*v)));
  } else {
    Reject(key, "must be a text", *v, "\"" + out + "\"");
  }
}

void ConfigReader::Read(std::string_view key, double& out, double min, double max) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (const std::optional<double> d = engine::JsonAs<double>(*v); d && *d >= min && *d <= max) {
    out = *d;
    return;
  }
  std::string rule = max == std::numeric_limits<double>::max()
                         ? fmt::format("must be a number of at least {}", min)
                         : fmt::format("must be a number from {} to {}", min, max);
  Reject(key, rule, *v, fmt::format("{}", out));
}

void ConfigReader::Read(std::string_view key, int& out) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (const std::optional<int> n = engine::JsonAs<int>(*v)) {
    out = *n;
  } else {
    Reject(key, "must be a whole number", *v, fmt::format("{}", out));
  }
}

void ConfigReader::Read(std::string_view key, std::int64_t& out, std::int64_t min) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (const std::optional<std::int64_t> n = engine::JsonAs<std::int64_t>(*v); n && *n >= min) {
    out = *n;
  } else {
    Reject(key, fmt::format("must be a whole number of at least {}", min), *v,
           fmt::format("{}", out));
  }
}

void ConfigReader::Read(std::string_view key, std::uint32_t& out) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (const std::optional<std::uint32_t> n = engine::JsonAs<std::uint32_t>(*v)) {
    out = *n;
  } else {
    Reject(key, "must be a whole number from 0 to 4294967295", *v, fmt::format("{}", out));
  }
}

ConfigReader ConfigReader::Child(std::string_view key) {
  const nlohmann::json* v = Find(key);
  if (v && !v->is_object()) {
    Reject(key, "must be an object", *v, "values of every field inside");
    v = nullptr;
  }
  return ConfigReader(v ? *v : EmptyObject(), FieldPath(key), source_);
}

}  // namespace device
