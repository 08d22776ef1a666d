#pragma once
// The 67 player's health: the hurt window after a hit, death with the
// rewarded revive offer and the respawn at the map's checkpoint.
//
// ChangeHealth(delta): a negative delta changes nothing with the shield on
// (no event). Otherwise health := min(max, health + delta); a negative
// delta outside the hurt window starts it (the blood effect for 2 s; touches
// ignored until the window's 2 s have run down). At 0 or below the player
// dies: health 0, one player_dead event with "checkpoint_index", the body
// hidden, the motor off, the revive popup open; 10 s later, unless revived,
// the player comes back at checkpoint current map - 1 (0 without a map
// switch) with full health.
//
// From death until the revive or respawn, negative changes (a tsunami
// repeating -10000 every frame) are ignored, so one death runs one death
// routine, logs once and opens the popup once. ReviveHere and RevivalNoADS
// stop that routine, so a second death soon after a revive is not cut short
// by the first one's wait.

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "engine/motor/character_motor.h"
#include "games/g67/g67_revice_popup.h"
#include "games/g67/g67_tuning.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace g67 {

class G67_CharacterHeal : public engine::SingletonComponent<G67_CharacterHeal> {
 public:
  // The analytics event of a revive by advertisement ("minigame_index").
  static constexpr std::string_view kReviveEvent = "revive_game_67";
  static constexpr std::string_view kCheckpointParam = "checkpoint_index";

  // (current health, max health).
  static inline engine::Event<int, int> HealthChanged;
  static void ResetStatics() { HealthChanged.Clear(); }
  static engine::EventHandle AddHealthChangedListener(std::function<void(int, int)> listener) {
    return HealthChanged.Subscribe(std::move(listener));
  }
  static void RemoveHealthChangedListener(engine::EventHandle handle) { HealthChanged.Unsubscribe(handle); }

  // Scene data.
  engine::Ref<tmpl::Parkour_CheckpointManager> _checkpointManager;
  engine::Ref<engine::GameObject> _graphic;
  engine::Ref<engine::GameObject> _bloodPartical;
  engine::Ref<G67_RevicePopup> _revicePopup;
  engine::Ref<tmpl::CheckpointParticipant> _data;

  int currentHealth = 100;
  int maxHealth = 100;
  int baseMaxHealth = 100;
  float hurtTimer = 2.0f;
  bool isHurt = false;
  bool revived = false;

  void ChangeHealth(int delta);
  int GetHealth() const { return currentHealth; }
  bool IsHurt() const { return isHurt; }
  // From death until the revive or the respawn.
  bool IsDead() const { return dead_; }
  void AddMaxHealth(int n);
  void ResetHealthToBase();
  void RestoreFullHealth();
  void ReviceAds();
  void ReviveHere();
  void RevivalNoADS();
  void OnMapChanged();
  bool deathRoutineRunning() const { return deathRoutine_.IsRunning(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void OnSingletonAwake() override;

 private:
  engine::Routine HurtRoutine();
  engine::Routine DeathRoutine();
  // Checkpoint current map - 1, or 0 without a map switch.
  int RespawnIndex() const;
  void ShowBody(bool shown);
  void MoveToMapCheckpoint();

  G67_HealthSettings settings_;
  engine::Ref<engine::CharacterMotor> motor_;
  engine::RoutineHandle deathRoutine_;
  engine::ScopedConnection mapChanged_;
  engine::ScopedConnection rewardClick_;
  bool dead_ = false;
};

}  // namespace g67
