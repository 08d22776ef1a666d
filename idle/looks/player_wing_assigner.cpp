/*
 * Keeps the player's separate wings in step with the equipped wing and skin of the bound
 * controller. Awake settles which instance is live, Start does the first refresh, and Refresh
 * feeds the equipped wing to ApplyWing, which leaves the choice between showing and hiding to
 * ApplyWingRule. The controller has to be set before Start, or that first refresh does nothing.
 */
#include "idle/looks/player_wing_assigner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "idle/looks/equipped_looks.h"
#include "idle/looks/skin_applier.h"

namespace idle {
namespace {
using Slot = engine::InstanceSlot<PlayerWingAssigner>;
}

PlayerWingAssigner* PlayerWingAssigner::Instance() { return Slot::Get(); }

void PlayerWingAssigner::Awake() {
  // The instance that fails the claim returns before live_ is set, so its Start and OnDestroy
  // leave the shared slot and the wings alone.
  if (!Slot::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second player wing assigner was removed");
    gameObject().runtime().Destroy(gameObject());
    return;
  }
  live_ = true;
  for (auto* bot : gameObject().runtime().FindObjectsOfType<gameplay::BaseAICharacter>()) {
    m_wanderers.emplace_back(bot);
  }
}

void PlayerWingAssigner::Start() {
  if (live_) Refresh();
}

void PlayerWingAssigner::OnDestroy() {
  if (live_) Slot::Release(this);
}

void PlayerWingAssigner::Refresh() {
  if (controller_ && controller_->wingData) ApplyWing(EquippedWingOf(controller_));
}

void PlayerWingAssigner::SetWingsShown(bool shown) {
  WingHolder* holder = m_playerWings.Get();
  if (!holder || holder->m_wingsRenderers.empty() || !holder->m_wingsRenderers.front()) return;
  // A refresh rather than a direct switch: asking for wings while the equipped skin carries its
  // own still leaves them hidden.
  if (holder->m_wingsRenderers.front()->enabled() != shown) Refresh();
}

void PlayerWingAssigner::ApplyWing(const frame::WingDisplayData* wing) {
  if (WingHolder* holder = m_playerWings.Get()) {
    ApplyWingRule(*holder, wing, EquippedSkinCarriesWings(controller_));
    // Raised after a hide as well as after a show.
    m_onWingAssigned.Raise();
  }
}

void PlayerWingAssigner::ApplyWingSkin(const frame::WingSkinShopData* wingSkin) {
  WingHolder* holder = m_playerWings.Get();
  if (!holder) return;
  if (!wingSkin) {
    holder->SetRenderersEnabled(false);
    return;
  }
  for (auto& f : holder->m_filters) SkinApplier::SetMesh(f.Get(), wingSkin->m_mesh);
  for (auto& r : holder->m_wingsRenderers) {
    if (!r) continue;
    r->SetEnabled(true);
    SkinApplier::SetMaterials(r.Get(), wingSkin->m_materials);
  }
}

void PlayerWingAssigner::ApplyToHolder(WingHolder& holder, const frame::WingDisplayData* wing) {
  if (!wing) {
    holder.SetRenderersEnabled(false);
    return;
  }
  holder.ShowWing(*wing);
  holder.OnWingAssigned.Raise();
}

}  // namespace idle
