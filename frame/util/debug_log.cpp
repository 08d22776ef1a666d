/*
 * Writes log lines tagged with the caller's class name, taken from its run-time type, while the
 * shared flag is on.
 */
#include "frame/util/debug_log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/run_statics.h"

namespace frame {

namespace {
const engine::RunStaticsReset kRunReset{"DebugLog", [] { DebugLog::SetEnabled(false); }};
}  // namespace

std::string DebugLog::TypeName(const engine::Component& component) {
  return TypeName(typeid(component));
}

std::string DebugLog::TypeName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  // The demangler allocates with malloc, hence std::free; when it fails, the mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Drop template arguments, then namespaces.
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  // Searched after the template cut, since a :: inside the arguments would otherwise be the last
  // one: frame::Pool<engine::Item> becomes frame::Pool, then Pool.
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) {
    name.erase(0, colon + 2);
  }
  return name;
}

void DebugLog::Log(const engine::Component& caller, std::string_view message) {
  // Tested first, so a disabled log never demangles a name.
  if (!enabled_) return;
  engine::Log::Info(caller.gameObject().name(), "[{}] {}", TypeName(caller), message);
}

void DebugLog::LogError(const engine::Component& caller, std::string_view message) {
  if (!enabled_) return;
  engine::Log::Error(caller.gameObject().name(), "[{}] {}", TypeName(caller), message);
}

}  // namespace frame
