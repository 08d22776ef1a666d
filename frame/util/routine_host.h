#pragma once
// Runs routines for code that has no scene object of its own. One host is
// placed in the boot scene and survives scene loads; a later copy destroys
// its own object.
//
//   RoutineHandle h = RoutineHost::Run(FlashPrompt(prompt));
//   RoutineHost::Stop(h);

#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace frame {

class RoutineHost
    : public engine::SingletonComponent<RoutineHost, engine::DuplicatePolicy::DestroyObject, true> {
 public:
  // Starts the routine on the host. Without a host the routine is logged and
  // dropped, and the handle reads as not running.
  static engine::RoutineHandle Run(engine::Routine routine);
  // Stops the routine when the host exists.
  static void Stop(const engine::RoutineHandle& handle);
};

}  // namespace frame
