/*
 * Runs a one-time guide on two subscriptions: the end of a watched state shows the line, and
 * entering the first egg stand after that finishes the guide. The state may arrive before or after
 * Start, as a field or through SetState, so started_ and shown_ decide when listening begins. The
 * link component only passes its state pointer on.
 */
#include "idle/zones/first_egg_guide.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

void FirstEggGuide::SetState(IStateChangeNotifier* state) {
  m_state = state;
  Record();
  if (started_ && !shown_) Listen();
}

// Notes whether the state is also a component, because the raw pointer cannot tell that a
// component is gone while the Ref can. A pointer already recorded is not cast again, since its
// object may no longer exist by then.
void FirstEggGuide::Record() {
  if (m_state == recorded_) return;
  recorded_ = m_state;
  auto* component = dynamic_cast<engine::Component*>(m_state);
  stateIsComponent_ = component != nullptr;
  stateComponent_ = engine::Ref<engine::Component>(component);
}

void FirstEggGuide::Start() {
  if (IdleProgressManager::IsTutorialDone()) {
    gameObject().runtime().Destroy(gameObject());
    return;
  }
  started_ = true;
  Listen();
  if (EggZone* egg = m_firstEgg.Get()) {
    eggEntered_ = egg->OnUnlockDone.Connect([this](int) { OnFirstEgg(); });
  } else {
    engine::Log::Warning(gameObject().name(), "no first egg stand: the guide never ends");
  }
}

void FirstEggGuide::Listen() {
  // Dropped first, so the previous state is no longer heard even when the new one is refused
  // below.
  stateChanged_.Disconnect();
  Record();  // m_state may have been set as a field
  // A component state whose Ref is empty has been destroyed, so m_state must not be dereferenced.
  if (!m_state || (stateIsComponent_ && !stateComponent_)) {
    engine::Log::Warning(gameObject().name(), "no state to watch: the guide line never shows");
    return;
  }
  stateChanged_ = m_state->OnStateChanged().Connect([this](bool started) { OnStateChanged(started); });
}

void FirstEggGuide::OnStateChanged(bool started) {
  if (started) return;
  const frame::MoneyController* coins = m_coins.Get();
  // Ending a climb with 199 coins keeps the connection, so a later end with 200 still shows the
  // line.
  if (!coins || coins->m_totalMoney < kCoinsNeeded) return;
  gameplay::GuideLine* line = m_guideLine.Get();
  engine::GameObject* from = m_target1.Get();
  engine::GameObject* to = m_target2.Get();
  if (!line || !from || !to) {
    engine::Log::Warning(gameObject().name(), "the guide line or its ends are missing: nothing shown");
    return;
  }
  shown_ = true;
  line->SetEnds(from->transform(), to->transform(), false);
  line->gameObject().SetActive(true);
  stateChanged_.Disconnect();
}

void FirstEggGuide::OnFirstEgg() {
  // A visit before the line was shown does not count: the connection stays and a later visit can
  // end the guide.
  if (!shown_) return;
  if (gameplay::GuideLine* line = m_guideLine.Get()) line->gameObject().SetActive(false);
  eggEntered_.Disconnect();
  IdleProgressManager::SetTutorialDone(1);
  gameObject().runtime().Destroy(gameObject());
}

void FirstEggGuideStateLink::Awake() {
  FirstEggGuide* guide = gameObject().GetComponent<FirstEggGuide>();
  if (!guide) {
    engine::Log::Warning(gameObject().name(), "no FirstEggGuide on this object: the state is not handed over");
    return;
  }
  guide->SetState(m_slideState);
}

}  // namespace idle
