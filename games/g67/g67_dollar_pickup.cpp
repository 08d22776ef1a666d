/*
 * Switches a pickup between shown and hidden: a touch by the player or a bot hides it, and Update
 * counts the hidden time until it comes back. The component itself is not disabled, since its
 * Update has to end the wait.
 */
#include "games/g67/g67_dollar_pickup.h"

#include <cstdint>
#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "games/g67/g67_dollar_wallet.h"
#include "games/g67/g67_dollars_manager.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/g67_tags.h"

namespace g67 {

void G67_DollarPickup::Start() {
  if (!_spriteRenderer) _spriteRenderer = engine::Ref<engine::SpriteRenderer>(gameObject().GetComponent<engine::SpriteRenderer>());
  if (!_boxCollider) _boxCollider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
}

void G67_DollarPickup::SetShown(bool shown) {
  if (engine::Collider* c = _boxCollider.Get()) c->SetEnabled(shown);
  if (engine::SpriteRenderer* s = _spriteRenderer.Get()) s->SetEnabled(shown);
  if (engine::GameObject* p = partical.Get()) p->SetActive(shown);
  hidden_ = !shown;
  // Reset in both directions, so a new hiding counts from zero.
  hiddenTime_ = 0.0f;
}

void G67_DollarPickup::OnTriggerEnter(engine::Collider& other) {
  // Tested besides switching the collider off, so a second touch reported in the same step is not
  // paid again.
  if (hidden_) return;
  const engine::GameObject& who = other.gameObject();
  if (who.CompareTag(kPlayerTag)) {
    // Without a wallet the player still uses the pickup up, but gets no pay and no notice.
    if (G67_DollarWallet* wallet = G67_DollarWallet::Current()) {
      // The pickup multiplier is the upgrades' (G67_DollarsManager).
      const G67_DollarsManager* upgrades = G67_DollarsManager::Instance();
      // Without the upgrades manager the plain reward is paid. The wallet may cut the sum at its
      // cap, yet the notice shows this full amount.
      const std::int64_t amount = upgrades ? upgrades->PickupPay(_dollarReward) : _dollarReward;
      wallet->AddDollars(amount);
      if (G67_NotifyManager* notify = G67_NotifyManager::Instance()) {
        notify->ShowTop(fmt::format(fmt::runtime(G67_DollarsManager::kPickupFormat), amount),
                        G67_NotifyManager::kGreen, G67_DollarsManager::kPickupNoticeSeconds);
      }
    }
    SetShown(false);
  } else if (who.CompareTag(kBotTag)) {
    SetShown(false);
  }
}

void G67_DollarPickup::Update() {
  if (!hidden_) return;
  hiddenTime_ += engine::Time::deltaTime();
  if (hiddenTime_ > _timeToRespawn) SetShown(true);
}

}  // namespace g67
