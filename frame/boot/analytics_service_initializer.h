#pragma once
// Starts the analytics and remote-configuration service: once the device
// is online (checked every frame until it is), the service's dependency
// check runs; when it reports the service available, `initialized` turns
// true and the analytics facade starts logging. Any other answer is an
// error line naming the status, and the service stays off for the run.

#include "engine/core/component.h"

namespace frame {

class AnalyticsServiceInitializer : public engine::Component {
 public:
  static inline bool initialized = false;

  // Back to the value of program start.
  static void ResetStatics();

  void Awake() override;

 private:
  engine::Routine StartWhenOnline();
  void Initialize();
};

}  // namespace frame
