#pragma once
// The resets of run state kept in statics. A class whose statics hold state
// of one run (flags set during boot, counters, registries, static events)
// registers a reset here from the .cpp that defines its statics:
//
//   namespace {
//   const engine::RunStaticsReset kRunReset{"InitGame", &InitGame::ResetStatics};
//   }
//
// and the runtime runs every registered reset when a run starts (see
// Runtime), so a second run in the same process starts as the first did.
// Process configuration that the host sets before the run (data folders, log
// sinks, the random seed, installed device services) is not registered.
//
// Resets run in registration order, which across files is the unspecified
// order of static initialisation: a reset touches only its own class. The
// registrar must sit in a .cpp the program links anyway (the one with the
// class's out-of-line functions); a static library drops an object file
// nothing refers to, and its registrar with it.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class RunStatics {
 public:
  using ResetFn = void (*)();

  // Adds a reset for the rest of the process. A null function is logged and
  // ignored.
  static void Register(std::string name, ResetFn reset);
  // Runs every registered reset, in registration order.
  static void ResetAll();
  // The names of the registered resets, in registration order.
  static std::vector<std::string> Names();
};

// Registers a reset when constructed; meant for a namespace-scope constant.
struct RunStaticsReset {
  RunStaticsReset(std::string name, RunStatics::ResetFn reset) {
    RunStatics::Register(std::move(name), reset);
  }
};

}  // namespace engine
