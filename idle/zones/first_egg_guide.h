#pragma once
// The one-time pointer to the first egg stand. A new player who ends a climb
// or a slide (the watched state reports its end) with at least 200 coins
// sees the guide line from m_target1 to m_target2; walking into the first
// egg stand then hides the line, saves the first-egg flag and removes the
// guide's object. With the flag saved the guide removes its object before
// its first frame.
//
// The watched state is any IStateChangeNotifier (a character state that
// announces its start with true and its end with false). A state on the
// character is handed over by a FirstEggGuideStateLink on the guide's
// object, or with SetState:
//
//   guideObject.AddComponentWith<FirstEggGuide>([&](FirstEggGuide& g) { ... });
//   guideObject.AddComponentWith<FirstEggGuideStateLink>(
//       [&](FirstEggGuideStateLink& l) { l.m_slideState = &slideState; });

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "frame/economy/money_controller.h"
#include "gameplay/steps/tutorial_guide.h"
#include "idle/states/state_change_notifier.h"
#include "idle/zones/egg_zone.h"

namespace idle {

class FirstEggGuide : public engine::Component {
 public:
  static constexpr double kCoinsNeeded = 200.0;

  engine::Ref<frame::MoneyController> m_coins;
  IStateChangeNotifier* m_state = nullptr;
  engine::Ref<EggZone> m_firstEgg;
  engine::Ref<gameplay::GuideLine> m_guideLine;
  engine::Ref<engine::GameObject> m_target1;
  engine::Ref<engine::GameObject> m_target2;

  // Watches state from now on (a state that is a component is watched only
  // while it exists). Before the first frame it only records the state.
  void SetState(IStateChangeNotifier* state);

  void Start() override;

  bool shown() const { return shown_; }

 private:
  void Record();
  void Listen();
  void OnStateChanged(bool started);
  void OnFirstEgg();

  bool shown_ = false;
  bool started_ = false;
  const IStateChangeNotifier* recorded_ = nullptr;
  bool stateIsComponent_ = false;
  engine::Ref<engine::Component> stateComponent_;
  engine::ScopedConnection stateChanged_;
  engine::ScopedConnection eggEntered_;
};

// Hands its state to the FirstEggGuide on the same object when created.
class FirstEggGuideStateLink : public engine::Component {
 public:
  IStateChangeNotifier* m_slideState = nullptr;

  void Awake() override;
};

}  // namespace idle
