/*
 * Lets a HUD button switch auto-climb while following the climb state. The link hands the state
 * over in Awake, Start connects to its change signal, and presses and state changes alike end in
 * SetAuto, which keeps the flag, the climb and the two marks in step. Start connects once, so the
 * state must be linked before it runs.
 */
#include "idle/climb/auto_climb_button.h"

#include "engine/core/log.h"

namespace idle {

void AutoClimbButton::SetClimbState(engine::Component& owner, IStateChangeNotifier& state,
                                    IStaminaClimb& climb) {
  owner_ = engine::Ref<engine::Component>(&owner);
  m_state = &state;
  m_autoState = &climb;
}

// The interface pointer cannot tell whether its object still exists, so owner_ is tested in its
// place; with the owner gone, SetAuto updates just the flag and the marks.
IStaminaClimb* AutoClimbButton::AutoState() const { return owner_ ? m_autoState : nullptr; }

void AutoClimbButton::Start() {
  if (owner_ && m_state) {
    stateChanged_ = m_state->OnStateChanged().Connect([this](bool climbing) { OnClimbStateChanged(climbing); });
  } else {
    engine::Log::Warning("AutoClimbButton", "no climb state linked: the button follows no climb");
  }
  if (engine::Button* button = m_autoClimbButton.Get()) {
    click_ = button->onClick().Connect([this] { OnFirstPress(); });
    // Shown only while climbing.
    button->gameObject().SetActive(false);
  }
}

void AutoClimbButton::OnFirstPress() {
  if (engine::GameObject* ad = m_adIcon.Get()) ad->SetActive(false);
  Toggle();
  if (engine::Button* button = m_autoClimbButton.Get()) {
    // Assigning to click_ replaces the first-press handler, so later presses toggle without
    // touching the icon.
    click_ = button->onClick().Connect([this] { Toggle(); });
  }
}

void AutoClimbButton::Toggle() { SetAuto(!on_); }

void AutoClimbButton::SetAuto(bool on) {
  on_ = on;
  if (IStaminaClimb* climb = AutoState()) climb->SetAutoClimb(on ? 1 : 0);
  if (engine::GameObject* off = m_hasNotClimbed.Get()) off->SetActive(!on);
  if (engine::GameObject* onMark = m_climbed.Get()) onMark->SetActive(on);
}

void AutoClimbButton::OnClimbStateChanged(bool climbing) {
  if (engine::Button* button = m_autoClimbButton.Get()) button->gameObject().SetActive(climbing);
  SetAuto(false);
}

void AutoClimbButtonLink::Awake() {
  AutoClimbButton* button = m_button.Get();
  StaminaClimbState* state = m_autoState.Get();
  if (!button || !state) {
    engine::Log::Warning("AutoClimbButtonLink", "needs the button and the climb state");
    return;
  }
  button->SetClimbState(*state, *state, *state);
}

}  // namespace idle
