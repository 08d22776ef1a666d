/*
 * Waits in a routine for an internet connection, then asks the analytics service to check its
 * dependencies. A positive answer raises two static flags together: the one here, which InitGame
 * polls before fetching its configuration, and the one that lets AnalyticsLogger send events.
 */
#include "frame/boot/analytics_service_initializer.h"

#include "device/device_services.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/analytics/analytics_logger.h"

namespace frame {

void AnalyticsServiceInitializer::ResetStatics() {
  initialized = false;
  AnalyticsLogger::SetServiceInitialized(false);
}

namespace {
const engine::RunStaticsReset kRunReset{"AnalyticsServiceInitializer",
                                        &AnalyticsServiceInitializer::ResetStatics};
}  // namespace

void AnalyticsServiceInitializer::Awake() {
  StartRoutine(StartWhenOnline());
}

engine::Routine AnalyticsServiceInitializer::StartWhenOnline() {
  // A device that is already online skips the wait altogether.
  if (!device::DeviceServices::System().IsInternetReachable()) {
    co_await engine::WaitUntil{
        [] { return device::DeviceServices::System().IsInternetReachable(); }};
  }
  Initialize();
}

void AnalyticsServiceInitializer::Initialize() {
  // Once a check has succeeded, a later instance of the component does not request another.
  if (initialized) return;
  // The callback captures nothing and writes only static state, so it does not depend on this
  // component still existing when the answer arrives.
  device::DeviceServices::Analytics().CheckDependencies([](device::DependencyStatus status) {
    if (status == device::DependencyStatus::Available) {
      initialized = true;
      AnalyticsLogger::SetServiceInitialized(true);
      return;
    }
    engine::Log::Error("AnalyticsServiceInitializer",
                       "Could not resolve all analytics dependencies: {}",
                       device::ToString(status));
  });
}

}  // namespace frame
