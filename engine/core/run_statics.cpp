#include "engine/core/run_statics.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Entry {
  std::string name;
  RunStatics::ResetFn reset;
};

// Function-local, so that registrars running during static initialisation
// of other files find it constructed.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void RunStatics::Register(std::string name, ResetFn reset) {
  if (!reset) {
    Log::Error("RunStatics", "no reset given for {}; nothing registered", name);
    return;
  }
  Entries().push_back({std::move(name), reset});
}

void RunStatics::ResetAll() {
  for (const Entry& e : Entries()) e.reset();
}

std::vector<std::string> RunStatics::Names() {
  std::vector<std::string> names;
  for (const Entry& e : Entries()) names.push_back(e.name);
  return names;
}

}  // namespace engine
