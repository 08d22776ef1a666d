#pragma once
// The racing bot of the race-style games, on the wandering-bot base: a
// template character whose state set-up (`stateMachine`) drives it. At its
// start it hooks OnDeath to the set-up's OnDeathAction (the death state's
// time is up); a game's racer places itself at RespawnPoint there. Restart
// and StartBehaviour do nothing: the set-up and the subclass drive the bot.

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/bots/base_ai_character.h"
#include "template/states/character_state_setup.h"

namespace gameplay {

class Pelmo_BotAI : public BaseAICharacter {
 public:
  void Restart() override {}
  void StartBehaviour() override {}
  // Subscribes OnDeath; subclasses that override it call the base.
  void Start() override;
  virtual void OnDeath() {}

  engine::Ref<tmpl::CharacterStateSetup> stateMachine;
  engine::Ref<engine::GameObject> RespawnPoint;

 private:
  engine::ScopedConnection death_;
};

}  // namespace gameplay
