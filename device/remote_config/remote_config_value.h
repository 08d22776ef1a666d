#pragma once
// One remote-configuration value. The service holds every value as text and
// converts on demand; a text that does not read as the asked type logs a
// warning naming the key and gives that type's zero.

#include <cstdint>
#include <string>

namespace device {

enum class ValueSource { Static, Remote };

class RemoteConfigValue {
 public:
  // A key the service does not know: empty text, source Static.
  RemoteConfigValue() = default;
  RemoteConfigValue(std::string key, std::string text, ValueSource source)
      : key_(std::move(key)), text_(std::move(text)), source_(source) {}

  // "true", "1", "yes", "on" (any case) are true; "false", "0", "no", "off"
  // and the empty text are false.
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsDouble() const;
  const std::string& AsString() const { return text_; }
  ValueSource Source() const { return source_; }

  bool operator==(const RemoteConfigValue&) const = default;

 private:
  std::string key_;
  std::string text_;
  ValueSource source_ = ValueSource::Static;
};

}  // namespace device
