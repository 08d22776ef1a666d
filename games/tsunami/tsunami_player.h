#pragma once
// The round's player: a block character (a checkpoint racer without the
// standard wiring) made slappable by the 67 player's slap wiring (the
// ragdoll, the death detector of falls and deadly contacts), with its speed
// component, its shield, its gear set and bar (the slap gear), its carrier of
// brainrots with the stack gear on its back (dropped when it is slapped or
// dies). Built inside a Runtime::Build, after the HUD's canvas.
//
// The slap wiring's death state is the plain one; the scene's TB_DeathRespawn
// brings the player back (revive popup: in place or at the base), and its
// died and respawned events reach the round and the carrier (TB_PlayerDeathLink).

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_player_slap.h"
#include "games/tsunami/tb_death_respawn.h"
#include "games/tsunami/tb_round_controller.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_tool_bar.h"
#include "template/course/template_character.h"

namespace tsunami {

// A death drops the carried stack and blocks takes until the respawn; both
// go to the round (its music returns to the calm clip on the respawn).
class TB_PlayerDeathLink : public engine::Component {
 public:
  engine::Ref<TB_DeathRespawn> m_respawn;
  engine::Ref<brainrot::BrainrotCarrier> m_carrier;
  engine::Ref<TB_RoundController> m_round;

  void Start() override;
  void OnDeadChanged(bool dead);

 private:
  engine::ScopedConnection died_;
  engine::ScopedConnection respawned_;
};

struct TsunamiPlayer {
  tmpl::TemplateCharacter character;
  g67::G67_PlayerSlap slap;
  g67::G67_CharacterSpeed* speed = nullptr;
  TsunamiGears gears;
  brainrot::BrainrotStackGear* stack = nullptr;
  brainrot::BrainrotCarrier* carrier = nullptr;
  TB_PlayerDeathLink* deathLink = nullptr;
};

// The character itself (outside a Build: it builds its own).
tmpl::TemplateCharacter SpawnTsunamiCharacter(engine::Runtime& runtime, const TsunamiLayout& layout,
                                              engine::GameObject& camera);
// Everything on it (inside a Build).
TsunamiPlayer WireTsunamiPlayer(engine::Runtime& runtime, const tmpl::TemplateCharacter& character,
                                const TsunamiLayout& layout, engine::Canvas& hud,
                                brainrot::Brainrot_BaseManager& base);

}  // namespace tsunami
