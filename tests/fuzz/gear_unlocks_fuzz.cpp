// The saved gear unlocks: any text parses or is refused, and a parsed
// container's own text parses back to the same container.
#include <cstdlib>

#include "template/gear/gear_unlock_registry.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool Same(const tmpl::GearSaveContainer& a, const tmpl::GearSaveContainer& b) {
  if (a.vs != b.vs || a.gears.size() != b.gears.size()) return false;
  for (std::size_t i = 0; i < a.gears.size(); ++i) {
    if (a.gears[i].id != b.gears[i].id || a.gears[i].unlock != b.gears[i].unlock) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hub_fuzz::QuietLogs(), true);
  (void)quiet;
  const auto parsed = tmpl::GearUnlockRegistry::Parse(hub_fuzz::AsText(data, size));
  if (!parsed) return 0;
  const auto again = tmpl::GearUnlockRegistry::Parse(tmpl::GearUnlockRegistry::ToJson(*parsed));
  if (!again || !Same(*parsed, *again)) std::abort();
  return 0;
}
