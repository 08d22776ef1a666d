/*
 * Forwards to the single host instance; without one, Run logs an error and returns an empty
 * handle, while Stop silently does nothing.
 */
#include "frame/util/routine_host.h"

#include "engine/core/log.h"

namespace frame {

engine::RoutineHandle RoutineHost::Run(engine::Routine routine) {
  RoutineHost* host = Instance();
  if (!host) {
    engine::Log::Error("RoutineHost", "no routine host exists; the routine was not started");
    return {};
  }
  return host->StartRoutine(std::move(routine));
}

void RoutineHost::Stop(const engine::RoutineHandle& handle) {
  if (RoutineHost* host = Instance()) host->StopRoutine(handle);
}

}  // namespace frame
