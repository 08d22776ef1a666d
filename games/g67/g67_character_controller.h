#pragma once
// What an enemy's touch does to the 67 player: the death sound, a camera
// shake, a knock-back and the enemy's damage. Ignored outside the enemy
// tag, in the hurt window, with the shield on and while the player is dead.
//
// The knock-back direction is player - enemy normalised first and then
// flattened, so an enemy straight above pushes up only; the motor leaves
// the ground for 0.1 s and gains direction x 5 + up x 3 on its base velocity.
//
// Session trace: `game hit <damage> health=<health after>`.

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/motor/character_motor.h"
#include "games/g67/g67_tuning.h"

namespace g67 {

class G67_CharacterHeal;

class G67_CharacterController : public engine::SingletonComponent<G67_CharacterController> {
 public:
  float _knockbackForce = 5.0f;
  float _knockbackUpForce = 3.0f;

  // The knock-back for a player at `player` touched by an enemy at `enemy`.
  glm::vec3 Knockback(const glm::vec3& player, const glm::vec3& enemy) const;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnSingletonAwake() override;

 private:
  G67_TouchSettings settings_;
  engine::Ref<G67_CharacterHeal> heal_;
  engine::Ref<engine::CharacterMotor> motor_;
};

}  // namespace g67
