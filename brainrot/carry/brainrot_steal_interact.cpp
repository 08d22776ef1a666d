/*
 * Lets the player take a slot's brainrot in return for a rewarded advertisement. Awake ties the
 * interactable to RequestSteal and has the slot's events add and remove its distance, while Start
 * applies the state the slot begins with. RequestSteal shows the advertisement, and its reward
 * leads to OnStealRewarded, which moves the brainrot through the slot's HandToUser.
 */
#include "brainrot/carry/brainrot_steal_interact.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/ad_requests/ad_placement.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"

namespace brainrot {

void BrainrotStealInteract::Awake() {
  gameplay::EventInteract* interact = m_interact.Get();
  Brainrot_BaseSlot* slot = m_slot.Get();
  if (!interact || !slot) {
    engine::Log::Warning("BrainrotStealInteract", "{}: no slot or interactable; nothing can be stolen",
                         gameObject().name());
    return;
  }
  interact->SetHasAds(true);
  // The action is kept by the interactable, which may outlive this component, so it captures a
  // reference it can check and not a bare this.
  const engine::Ref<BrainrotStealInteract> self(this);
  interact->SetInteractAction([self] {
    if (BrainrotStealInteract* steal = self.Get()) steal->RequestSteal();
  });
  activated_ = slot->OnSlotActivated.Connect([this](Brainrot_BaseSlot&) {
    if (gameplay::EventInteract* i = m_interact.Get()) i->AddDistance();
  });
  deactivated_ = slot->OnSlotDeactivated.Connect([this](Brainrot_BaseSlot&) {
    if (gameplay::EventInteract* i = m_interact.Get()) i->RemoveDistance();
  });
}

void BrainrotStealInteract::Start() {
  gameplay::EventInteract* interact = m_interact.Get();
  const Brainrot_BaseSlot* slot = m_slot.Get();
  if (!interact || !slot) return;
  // A slot filled before Awake connected raised its activation unheard, so the present state is
  // applied here.
  if (slot->isEmpty) {
    interact->RemoveDistance();
  } else {
    interact->AddDistance();
  }
}

void BrainrotStealInteract::RequestSteal() {
  const Brainrot_BaseSlot* slot = m_slot.Get();
  // Refused before the advertisement, so nobody watches one for an empty slot.
  if (!slot || slot->isEmpty) return;
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  const engine::Ref<BrainrotStealInteract> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        if (BrainrotStealInteract* steal = self.Get()) steal->OnStealRewarded();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_steal_brainrot);
}

void BrainrotStealInteract::OnStealRewarded() {
  Brainrot_BaseSlot* slot = m_slot.Get();
  // Emptied while the advertisement ran: nothing to hand over.
  if (!slot || slot->isEmpty) return;
  frame::AnalyticsLogger::LogEvent(kStealEvent, {{std::string(frame::GameConstants::MinigameIndexParam),
                                                  frame::MiniGameRegistry::CurrentLogName()}});
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  const int slotId = slot->slotID;
  // Read before the hand-over, which clears the slot; afterwards GetBrainrotId would give -1.
  const int kind = slot->GetBrainrotId();
  slot->HandToUser(0);
  frame::GameTrace::WriteFormat("brainrot_stolen", "slot={} kind={}", slotId, kind);
}

}  // namespace brainrot
