/*
 * Prepares the scene once in Start, then reacts to the player's death and respawn through two
 * connections. Start dresses the bots, copies the stands' present places into the skin points,
 * picks skin ids and hands points and ids to the stand manager. The points must be filled before
 * the stands are placed on them.
 */
#include "games/g67/g67_level_setup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
#include "frame/game_utils/game_utils.h"
#include "gameplay/items/inventory_manager.h"
#include "idle/looks/bot_skin_randomizer.h"
#include "idle/looks/player_skin_assigner.h"

namespace g67 {

void G67_LevelSetup::Start() {
  if (tmpl::Parkour_CheckpointManager* m = cpManager.Get()) {
    died_ = m->OnPlayerDied.Connect([this] { OnPlayerDeath(); });
    respawned_ = m->OnPlayerRespawned.Connect([this] { OnPlayerRespawn(); });
  } else {
    engine::Log::Warning(gameObject().name(), "no checkpoint manager: deaths and respawns go unheard");
  }
  idle::PlayerSkinAssigner* assigner = idle::PlayerSkinAssigner::Instance();
  idle::BotSkinRandomizer botSkin(assigner ? assigner->m_progressBar.Get() : nullptr, m_skinList);
  botSkin.FindBots(gameObject().runtime());
  botSkin.Randomize();
  // The bots are done by now; the rest needs a stand manager.
  if (!m_skinsManager) return;
  const std::vector<engine::Ref<idle::SkinUnlockZone>>& zones = m_skinsManager->m_skinZones;
  // As far as both lists reach; a difference is written once, by PlaceZones.
  const std::size_t n = std::min(zones.size(), m_skinPos.size());
  // Points take the stands' places before PlaceSkinZones moves the stands to the points, so stand
  // i stays where the scene put it.
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* point = m_skinPos[i].Get();
    const idle::SkinUnlockZone* zone = zones[i].Get();
    if (point && zone) point->transform().SetPosition(zone->transform().position());
  }
  m_skinIds = frame::GameUtils::PickRandomUnownedSkins(static_cast<int>(m_skinPos.size()));
  // With no id picked there is nothing to offer, and the stands are left as they are.
  if (!m_skinIds.empty()) PlaceSkinZones();
}

void G67_LevelSetup::PlaceSkinZones() {
  idle::SkinZoneManager* manager = m_skinsManager.Get();
  if (!manager) return;
  std::vector<engine::Transform*> points;
  // An unset point goes in as null, so index i still means the same entry in both lists.
  for (const auto& point : m_skinPos) points.push_back(point ? &point->transform() : nullptr);
  manager->PlaceZones(points);
  manager->AssignSkins(m_skinIds);
}

void G67_LevelSetup::MoveToCheckpoint(int index) {
  tmpl::Parkour_CheckpointManager* m = cpManager.Get();
  // With 3 checkpoints, 0 to 2 pass; -1 and 3 do nothing.
  if (!m || index < 0 || index >= static_cast<int>(m->Checkpoints.size())) return;
  m->MovePlayerToCheckpoint(index);
}

void G67_LevelSetup::OnPlayerDeath() {
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayDeadSound();
  if (engine::OnScreenJoystick* stick = joystick.Get()) stick->Reset();
  if (gameplay::G4_InventoryManager* inventory = gameplay::G4_InventoryManager::Instance()) {
    inventory->ResetOnRespawn();
  }
}

void G67_LevelSetup::OnPlayerRespawn() {
  if (engine::GameObject* deep = G67_EscapeHudSlot::uiDeep()) deep->SetActive(true);
}

}  // namespace g67
