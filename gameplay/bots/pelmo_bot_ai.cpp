/*
 * Ties the state set-up's death event to the virtual OnDeath, so a subclass override is what runs.
 */
#include "gameplay/bots/pelmo_bot_ai.h"

#include "engine/core/log.h"

namespace gameplay {

void Pelmo_BotAI::Start() {
  tmpl::CharacterStateSetup* setup = stateMachine.Get();
  if (!setup) {
    engine::Log::Warning(gameObject().name(), "racing bot without a state set-up: its deaths go unheard");
    return;
  }
  // The connection is kept in a member because the lambda captures this.
  death_ = setup->OnDeathAction.Connect([this] { OnDeath(); });
}

}  // namespace gameplay
