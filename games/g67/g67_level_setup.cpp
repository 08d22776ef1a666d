#include "games/g67/g67_level_setup.h"

#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"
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
}

void G67_LevelSetup::MoveToCheckpoint(int index) {
  tmpl::Parkour_CheckpointManager* m = cpManager.Get();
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
