#pragma once
// The carrying half of the test yard: the player's carrier (a stack on its
// back, the hot-bar in hand), the receive zone at the player's base, two
// slappable bots that slap the player when it comes near, the drop panel
// and the shield button on the HUD, and a kill box that knocks the player
// out for two seconds (it loses its stack) before it stands up at the
// start again.

#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/slap/shield_button.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "template/course/template_character.h"

namespace engine {
class Canvas;
class Runtime;
}  // namespace engine

namespace brainrot {

class Brainrot_BaseManager;
class SlapGear;

// A bot's slap: while the player is within reach and not knocked out, the
// bot turns to it and swings every `interval` seconds.
class YardSlapper : public engine::Component {
 public:
  engine::Ref<SlapGear> m_gear;
  engine::Ref<engine::GameObject> m_target;
  float reach = 2.2f;
  float interval = 2.0f;

  void Update() override;

 private:
  float timer_ = 0.0f;
};

// Stands a knocked-out character up at its start after `seconds`.
class YardRespawn : public engine::Component {
 public:
  engine::Ref<tmpl::DeathToggler> m_toggler;
  engine::Ref<engine::CharacterMotor> m_motor;
  engine::Vec3 start{0.0f};
  float seconds = 2.0f;

  void Update() override;

 private:
  float dead_ = 0.0f;
};

struct YardCarryPlaces {
  engine::Vec3 playerStart{0.0f};
  engine::Vec3 receiveZone{0.0f};  // centre of the zone before the player's base
  engine::Vec3 receiveSize{12.0f, 2.0f, 2.0f};
  std::vector<engine::Vec3> bots;  // two
  engine::Vec3 killBox{0.0f};
};

struct YardCarry {
  tmpl::TemplateCharacter player;
  BrainrotCarrier* carrier = nullptr;
  std::vector<BrainrotCarrier*> bots;
  ShieldButton* shield = nullptr;
};

// The player (the template character wired for slaps, with its carrier).
// Built before the bases; the rest (BuildYardCarryWorld) once they stand.
YardCarry BuildYardPlayer(engine::Runtime& runtime, const YardCarryPlaces& places, engine::GameObject* camera);
// Bots, zone, kill box, HUD pieces and the users registry (player first).
void BuildYardCarryWorld(engine::Runtime& runtime, YardCarry& carry, const YardCarryPlaces& places,
                         Brainrot_BaseManager& playerBase, Brainrot_BaseManager& botBase, engine::Canvas& hud);

}  // namespace brainrot
