/*
 * Connects a button's click to the player speed's slow-mode toggle, then shows the resulting state
 * on an on/off view.
 */
#include "games/tsunami/tb_slow_mode_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace tsunami {

void TB_SlowModeButton::Awake() {
  if (!m_button.Get()) m_button = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
  if (engine::Button* b = m_button.Get()) click_ = b->onClick().Connect([this] { Toggle(); });
}

void TB_SlowModeButton::Toggle() {
  g67::G67_CharacterSpeed* speed = m_speed.Get();
  if (!speed) {
    engine::Log::Error(gameObject().name(), "no player speed to switch to slow mode");
    return;
  }
  speed->ToggleSlowMode();
  // The flag is read back after the toggle, so the view shows the speed component's own state.
  if (idle::OnOffSwitcher* view = m_toggler.Get()) view->Set(speed->IsSlowMode);
}

}  // namespace tsunami
