/*
 * Turns an interaction into a pickup. TryTake decides whether the user may take and whether an
 * advertisement comes first; Take does the stacking and is reached straight away or from the
 * reward callback. Users are looked up by id through BrainrotUserDirectory at each step, so no
 * user pointer is held across the advertisement. Pausing comes in through the brainrot's
 * RequestPause event and switches the interactable off until it is resumed.
 */
#include "brainrot/entity/brainrot_gear.h"

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_user.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/ad_requests/ad_placement.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"

namespace brainrot {
namespace {

constexpr std::string_view kLog = "BrainrotGear";

}  // namespace

void BrainrotGear::Awake() {
  if (gameplay::EventInteract* interact = m_interact.Get()) {
    // The action holds a Ref rather than this, so an interaction that arrives after the gear is
    // gone does nothing.
    const engine::Ref<BrainrotGear> self(this);
    interact->SetInteractAction([self] {
      if (BrainrotGear* gear = self.Get()) gear->TryTake(0);
    });
  }
  if (Brainrot* b = m_brainrot.Get()) {
    b->m_interactComponent = engine::Ref<BrainrotGear>(this);
    pause_ = b->RequestPause.Connect([this](Brainrot&, bool paused) { SetInteractable(!paused); });
  }
}

void BrainrotGear::SetInteractable(bool flag) {
  gameplay::EventInteract* interact = m_interact.Get();
  if (!interact) return;
  if (flag) {
    interact->AddDistance();
  } else {
    interact->RemoveDistance();
  }
  interact->SetCanInteract(flag);
  interact->SetEnabled(flag);
}

void BrainrotGear::TryTake(int userId) {
  IBrainrotUser* user = BrainrotUserDirectory::Find(userId);
  if (!user) {
    engine::Log::Warning(kLog, "{}: no brainrot user {}; nothing taken", gameObject().name(), userId);
    return;
  }
  if (!user->CanTake() || user->IsStackFull()) return;
  const gameplay::EventInteract* interact = m_interact.Get();
  // Without an interactable there is no ads flag to read, so the pickup counts as a plain one.
  if (userId != 0 || !interact || !interact->hasAds()) {
    Take(userId);
    return;
  }
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  const engine::Ref<BrainrotGear> self(this);
  // The world can change while the advertisement plays, so the reward callback checks everything
  // anew: a player who died or filled the stack meanwhile gets nothing, and the event is logged
  // only after Take succeeds.
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        BrainrotGear* gear = self.Get();
        IBrainrotUser* player = BrainrotUserDirectory::Find(0);
        if (!gear || !player || !player->CanTake() || !gear->Take(0)) return;
        frame::AnalyticsLogger::LogEvent(
            kPaidTakeEvent, {{std::string(frame::GameConstants::MinigameIndexParam),
                              frame::MiniGameRegistry::CurrentLogName()}});
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); },
      frame::AdPlacement::rw_lucky_take_brainrot_map);
}

// Checks for room but not CanTake; a caller that must refuse a dead user checks it first, as
// TryTake does.
bool BrainrotGear::Take(int userId) {
  IBrainrotUser* user = BrainrotUserDirectory::Find(userId);
  Brainrot* b = m_brainrot.Get();
  // No room: the brainrot stays where it is, interactable. (A dropped
  // brainrot keeps its taken flag and can be taken again.)
  if (!user || !b || user->IsStackFull()) return false;
  user->Stack(*this);
  b->SetTaken(true);
  if (gameplay::EventInteract* interact = m_interact.Get()) interact->RemoveDistance();
  frame::GameTrace::WriteFormat("brainrot_taken", "user={} kind={} rarity={}", userId, b->BrainrotId,
                                b->Rarity ? b->Rarity->Rarity : std::string("none"));
  OnBrainrotTaken.Raise(*b);
  return true;
}

}  // namespace brainrot
