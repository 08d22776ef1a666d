/*
 * Runs the gate from trigger contacts, a timed routine and an advertisement's reward, which meet
 * in two flags, playerInside and armed. Entering closes an armed gate, the reward opens and
 * disarms it, and leaving starts the wait that can arm it again. Whether the gate is closed is not
 * stored: it is read back from the block collider.
 */
#include "games/g67/g67_entry_vip_zone.h"

#include "engine/core/game_object.h"
#include "frame/ads/ads_manager.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/g67_tags.h"

namespace g67 {

void G67_EntryVipZone::Start() {
  engine::BoxCollider* block = blockCollider.Get();
  engine::GameObject& gate = block ? block->gameObject() : gameObject();
  // References set in the scene are kept; the search fills just the unset ones, and without a
  // block collider it starts from this object.
  if (!gateMesh) gateMesh = engine::Ref<engine::MeshRenderer>(gate.GetComponentInChildren<engine::MeshRenderer>());
  if (!gateSprite) gateSprite = engine::Ref<engine::SpriteRenderer>(gate.GetComponentInChildren<engine::SpriteRenderer>());
}

bool G67_EntryVipZone::gateClosed() const {
  const engine::BoxCollider* block = blockCollider.Get();
  return block && block->enabled();
}

void G67_EntryVipZone::SetGate(bool closed) {
  if (engine::BoxCollider* block = blockCollider.Get()) block->SetEnabled(closed);
  if (engine::MeshRenderer* mesh = gateMesh.Get()) mesh->SetEnabled(closed);
  if (engine::SpriteRenderer* sprite = gateSprite.Get()) sprite->SetEnabled(closed);
}

void G67_EntryVipZone::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag) return;
  // Noted before the armed test, because RearmAfterExit relies on it after a disarmed entry too.
  playerInside = true;
  if (!armed) return;
  SetGate(true);
  G67_EnemyManager::SetEnemiesMoving(false);
  if (frame::BaseUI* popup = _ADsPopup.Get()) popup->Show();
  frame::GameTrace::Write("vip", "closed");
}

void G67_EntryVipZone::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag) return;
  playerInside = false;
  // A new exit replaces a wait still running, so the 0.5 s count from the latest exit.
  StopRoutine(rearm_);
  rearm_ = StartRoutine(RearmAfterExit());
}

engine::Routine G67_EntryVipZone::RearmAfterExit() {
  co_await engine::WaitForSeconds{kRearmSeconds};
  // Tested after the wait: out at 0 s and back at 0.3 s leaves the gate open at 0.5 s.
  if (playerInside || gateClosed()) co_return;
  SetGate(true);
  armed = true;
  frame::GameTrace::Write("vip", "armed");
}

void G67_EntryVipZone::OpenGate() {
  SetGate(false);
  armed = false;
  frame::GameTrace::Write("vip", "open");
}

void G67_EntryVipZone::RequestUnlock() {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The reward may come after the zone is gone; the callback then finds an empty reference and
  // does nothing.
  const engine::Ref<G67_EntryVipZone> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        G67_EntryVipZone* zone = self.Get();
        if (!zone) return;
        zone->OpenGate();
        if (frame::BaseUI* popup = zone->_ADsPopup.Get()) popup->Hide();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_unlocked_vip_zone);
}

}  // namespace g67
