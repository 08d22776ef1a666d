#pragma once
// The auto-climb button of the climb HUD, shown only while the player
// climbs. Its first press hides the advertisement mark and switches
// auto-climb on; every later press toggles it. Leaving the climb (and
// entering it) switches auto-climb off. AutoClimbButtonLink, on the player,
// hands the button the climb state as both the switch target and the state
// it follows (set m_button and m_autoState before the link awakes, and
// before the button's first frame).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "idle/climb/stamina_climb_state.h"
#include "idle/states/stamina_climb.h"
#include "idle/states/state_change_notifier.h"

namespace idle {

class AutoClimbButton : public engine::Component {
 public:
  engine::Ref<engine::Button> m_autoClimbButton;
  engine::Ref<engine::GameObject> m_hasNotClimbed;  // shown while off
  engine::Ref<engine::GameObject> m_climbed;        // shown while on
  engine::Ref<engine::GameObject> m_adIcon;

  // The climb state as the followed state and as the switch target (the
  // component owning both, so that a state that is gone is not called).
  void SetClimbState(engine::Component& owner, IStateChangeNotifier& state, IStaminaClimb& climb);

  void Start() override;

  void OnFirstPress();
  void Toggle();
  void SetAuto(bool on);
  void OnClimbStateChanged(bool climbing);

  bool on() const { return on_; }

 private:
  IStaminaClimb* AutoState() const;

  engine::Ref<engine::Component> owner_;
  IStateChangeNotifier* m_state = nullptr;
  IStaminaClimb* m_autoState = nullptr;
  bool on_ = false;
  engine::ScopedConnection stateChanged_;
  engine::ScopedConnection click_;
};

class AutoClimbButtonLink : public engine::Component {
 public:
  engine::Ref<AutoClimbButton> m_button;
  engine::Ref<StaminaClimbState> m_autoState;

  void Awake() override;
};

}  // namespace idle
