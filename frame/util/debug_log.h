#pragma once
// Diagnostics that appear only when switched on (the boot object switches
// them on in debug builds). A line names the calling component's type and
// has the component's object as its context:
//
//   DebugLog::Log(*this, "config fetched");   // "[InitGame] config fetched"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/log.h"

namespace engine {
class Component;
}

namespace frame {

class DebugLog {
 public:
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled) { enabled_ = enabled; }

  static void Log(const engine::Component& caller, std::string_view message);
  static void LogError(const engine::Component& caller, std::string_view message);
  template <typename T>
  static void LogPlain(const T& value) {
    if (enabled_) engine::Log::Info("", "{}", value);
  }

  // The unqualified class name of the component ("InitGame").
  static std::string TypeName(const engine::Component& component);
  // The same for any type ("UIController" for typeid(frame::UIController)).
  static std::string TypeName(const std::type_info& type);

 private:
  static inline bool enabled_ = false;
};

}  // namespace frame
