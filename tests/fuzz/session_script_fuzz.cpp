// Session scripts: any text parses to a script or to an error naming a line.
#include <cstdlib>
#include <string>

#include "frame/session/session_script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hub_fuzz::QuietLogs(), true);
  (void)quiet;
  std::string error;
  const std::optional<frame::SessionScript> script =
      frame::SessionScript::Parse(hub_fuzz::AsText(data, size), "fuzz.txt", error);
  // A rejected script says why; an accepted one has its commands in time order.
  if (!script && error.empty()) std::abort();
  if (script) {
    const auto& commands = script->commands();
    for (std::size_t i = 1; i < commands.size(); ++i) {
      if (commands[i].at < commands[i - 1].at) std::abort();
    }
  }
  return 0;
}
