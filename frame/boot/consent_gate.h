#pragma once
// The consent gate of the boot scene: runs the consent flow when it starts
// and freezes the game (time and audio) while a consent form waits for the
// user. Initialized turns true when the flow ends, whatever its outcome;
// the ads facade, the boot's app-open rule and the notification permission
// wait for it.

#include "engine/core/component.h"

namespace frame {

class ConsentGate : public engine::Component {
 public:
  // The SDK requires the privacy-options entry (read by the settings popup).
  static inline bool RequireCmp = false;
  // The consent flow has ended.
  static inline bool Initialized = false;
  // A form is about to wait for the user, or none is needed.
  static inline bool Pause = false;

  static void ResetStatics();

  void Start() override;
  void OnDestroy() override;
  void OnConsentValidated(bool succeeded);

  bool validated() const { return validated_; }

 private:
  engine::Routine PauseRoutine();
  void Unfreeze();

  bool validated_ = false;
  bool frozen_ = false;
};

}  // namespace frame
