#pragma once
// Reads the fields of one JSON object of the device configuration. A field of
// the wrong type or out of range logs one error line naming the field and
// keeps the default already in `out`; a missing field keeps it silently; an
// unknown field logs a warning (it is most likely a misspelling).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "device/config/device_settings.h"

namespace device {

class ConfigReader {
 public:
  // `path` is the object's dotted position ("" for the root); `source` names
  // the file in messages.
  ConfigReader(const nlohmann::json& object, std::string path, std::string source);
  ~ConfigReader();
  ConfigReader(const ConfigReader&) = delete;
  ConfigReader& operator=(const ConfigReader&) = delete;

  void Read(std::string_view key, bool& out);
  void Read(std::string_view key, std::string& out);
  // The name of a file inside the profile folder: a plain name, without a
  // folder part ("a/b", "../b", "/tmp/b") and not "." or "..".
  void ReadFileName(std::string_view key, std::string& out);
  // A text that is a secret: a rejected value shows only masked.
  void ReadSecret(std::string_view key, std::string& out);
  void Read(std::string_view key, double& out, double min, double max);
  void Read(std::string_view key, int& out);
  void Read(std::string_view key, std::int64_t& out, std::int64_t min);
  void Read(std::string_view key, std::uint32_t& out);

  template <typename E>
  void ReadEnum(std::string_view key, E& out, std::initializer_list<E> values) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_string()) {
      for (E e : values) {
        if (v->get_ref<const std::string&>() == ToString(e)) {
          out = e;
          return;
        }
      }
    }
    std::string allowed;
    for (E e : values) allowed += (allowed.empty() ? "" : ", ") + std::string(ToString(e));
    Reject(key, "must be one of " + allowed, *v, std::string(ToString(out)));
  }

  // The reader of a nested object; a missing field gives an empty object, a
  // field that is not an object is reported and read as empty.
  ConfigReader Child(std::string_view key);

 private:
  const nlohmann::json* Find(std::string_view key);
  void ReadText(std::string_view key, std::string& out, bool secret);
  std::string FieldPath(std::string_view key) const;
  void Reject(std::string_view key, std::string_view rule, const nlohmann::json& got,
              const std::string& keptDefault);

  const nlohmann::json& object_;
  std::string path_;
  std::string source_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace device
