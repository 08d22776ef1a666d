/*
 * Runs the consent flow alongside a routine that freezes time and audio. The consent service
 * raises Pause, which wakes the routine, and later calls back to set validated_, which ends the
 * freeze.
 */
#include "frame/boot/consent_gate.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/run_statics.h"
#include "frame/boot/consent_service.h"
#include "frame/util/time_freeze.h"

namespace frame {

void ConsentGate::ResetStatics() {
  RequireCmp = false;
  Initialized = false;
  Pause = false;
  ConsentService::ResetStatics();
}

namespace {
const engine::RunStaticsReset kRunReset{"ConsentGate", &ConsentGate::ResetStatics};
}  // namespace

void ConsentGate::Start() {
  StartRoutine(PauseRoutine());
  // The answer may come after the gate is destroyed. The Ref then yields null, and Initialized is
  // still set so that code waiting for it can go on.
  engine::Ref<ConsentGate> self(this);
  ConsentService::ShowConsentForm([self](bool succeeded) {
    if (ConsentGate* gate = self.Get()) {
      gate->OnConsentValidated(succeeded);
    } else {
      Initialized = true;
    }
  });
}

void ConsentGate::OnConsentValidated(bool /*succeeded*/) {
  validated_ = true;
  Initialized = true;
}

engine::Routine ConsentGate::PauseRoutine() {
  co_await engine::WaitUntil{[] { return Pause; }};
  // When no form is needed, the service raises Pause and finishes in the same step, so validated_
  // is already true here and nothing is frozen.
  if (validated_) co_return;
  frozen_ = true;
  TimeFreeze::Freeze(FreezeReason::ConsentForm);
  engine::AudioListener::SetPause(true);
  engine::WaitUntil dismissed{[this] { return validated_; }};
  co_await dismissed;
  Unfreeze();
}

void ConsentGate::Unfreeze() {
  // Both PauseRoutine and OnDestroy come here; the flag matches one Release to one Freeze.
  if (!frozen_) return;
  frozen_ = false;
  TimeFreeze::Release(FreezeReason::ConsentForm);
  engine::AudioListener::SetPause(false);
}

// A gate destroyed while the form waits must not leave the game frozen.
void ConsentGate::OnDestroy() {
  Unfreeze();
}

}  // namespace frame
