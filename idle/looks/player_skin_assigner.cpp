/*
 * Dresses the player in a fixed order: mesh, race icon, listeners, then the separate wings. One
 * live instance holds the slot; its Start applies the equipped skin, and ApplySkin can be called
 * again for another one. PlayerIconSkinAssigner has a shorter version with just the mesh and one
 * icon, raising no event and leaving the wings alone.
 */
#include "idle/looks/player_skin_assigner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "idle/looks/equipped_looks.h"
#include "idle/looks/player_wing_assigner.h"
#include "idle/looks/skin_applier.h"

namespace idle {
namespace {
using Slot = engine::InstanceSlot<PlayerSkinAssigner>;
}

PlayerSkinAssigner* PlayerSkinAssigner::Instance() { return Slot::Get(); }

void PlayerSkinAssigner::Awake() {
  if (!Slot::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second player skin assigner was removed");
    gameObject().runtime().Destroy(gameObject());
    return;
  }
  live_ = true;
  // Looked up only after the slot is won; in a scene without a race bar the reference stays empty
  // and ApplySkin skips the icon.
  m_progressBar = engine::Ref<gameplay::RaceIconPanel>(
      gameObject().runtime().FindObjectOfType<gameplay::RaceIconPanel>());
}

void PlayerSkinAssigner::Start() {
  // A duplicate that lost the claim must not dress the player, should Start still reach it.
  if (!live_) return;
  if (const frame::SkinShopData* skin = EquippedSkinOf(controller_)) ApplySkin(*skin);
}

void PlayerSkinAssigner::OnDestroy() {
  if (live_) Slot::Release(this);
}

void PlayerSkinAssigner::ApplySkin(const frame::SkinShopData& skin) {
  SkinApplier::ApplySkin(skin, m_playerMesh.Get());
  if (gameplay::RaceIconPanel* panel = m_progressBar.Get()) {
    if (engine::Image* image = panel->m_playerRaceImage.Get()) image->SetSprite(skin.m_raceIcon);
  }
  m_onSkinAssigned.Raise(skin);
  if (PlayerWingAssigner* wings = PlayerWingAssigner::Instance()) {
    // This reads the controller's equipped skin, not the skin passed in, so the equipped index has
    // to be updated before ApplySkin is called or the wings follow the previous skin.
    wings->SetWingsShown(!EquippedSkinCarriesWings(controller_));
  }
}

void PlayerIconSkinAssigner::ApplySkin(const frame::SkinShopData& skin) {
  SkinApplier::ApplySkin(skin, m_playerMesh.Get());
  if (engine::Image* icon = m_playerIcon.Get()) icon->SetSprite(skin.m_raceIcon);
}

}  // namespace idle
