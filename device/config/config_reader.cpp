#include "device/config/config_reader.h"

#include <limits>
#include <utility>

#include "device/core/secret.h"
#include "engine/core/log.h"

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
                     FieldPath(key), rule, got.dump(), keptDefault);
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
                       source_, FieldPath(key), v->type_name(), MaskSecret(v->dump()));
  } else {
    Reject(key, "must be a text", *v, "\"" + out + "\"");
  }
}

void ConfigReader::Read(std::string_view key, double& out, double min, double max) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_number() && v->get<double>() >= min && v->get<double>() <= max) {
    out = v->get<double>();
    return;
  }
  std::string rule = max == std::numeric_limits<double>::max()
                         ? fmt::format("must be a number of at least {}", min)
                         : fmt::format("must be a number from {} to {}", min, max);
  Reject(key, rule, *v, fmt::format("{}", out));
}

void ConfigReader::Read(std::string_view key, int& out) {
  std::int64_t wide = out;
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_number_integer() && v->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
      v->get<std::int64_t>() <= std::numeric_limits<int>::max()) {
    out = v->get<int>();
  } else {
    Reject(key, "must be a whole number", *v, fmt::format("{}", wide));
  }
}

void ConfigReader::Read(std::string_view key, std::int64_t& out, std::int64_t min) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_number_integer() &&
      !(v->is_number_unsigned() &&
        v->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) &&
      v->get<std::int64_t>() >= min) {
    out = v->get<std::int64_t>();
  } else {
    Reject(key, fmt::format("must be a whole number of at least {}", min), *v,
           fmt::format("{}", out));
  }
}

void ConfigReader::Read(std::string_view key, std::uint32_t& out) {
  const nlohmann::json* v = Find(key);
  if (!v) return;
  if (v->is_number_unsigned() &&
      v->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
    out = v->get<std::uint32_t>();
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
