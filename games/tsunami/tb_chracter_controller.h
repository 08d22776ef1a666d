#pragma once
// What a wave does to the player of the tsunami run, through the 67
// player's health (G67_CharacterHeal): a collider whose object carries the
// wave tag entering the player's trigger plays the death sound and takes
// 10000 health, which kills from any health (the revive offer, else the
// respawn at the map's checkpoint). In the hurt window, and while dead,
// a wave does nothing. With the shield on the sound still plays; the
// health turns the loss away itself.
//
// Session trace: `game wave_hit character=Player` per wave that hits.

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "games/g67/g67_character_heal.h"

namespace tsunami {

class TB_ChracterController : public engine::SingletonComponent<TB_ChracterController> {
 public:
  static constexpr int kWaveDamage = 10000;
  static constexpr std::string_view kTraceName = "Player";

  // Scene data: the player's health (its instance at the start when unset).
  engine::Ref<g67::G67_CharacterHeal> m_characterHeal;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tsunami
