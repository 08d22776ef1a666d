#pragma once
// The cup at the top of a tower: paid once per climb. A touch by the player
// (its collider's object tagged "Player") logs "take_cup_game_<game>" with
// the current map index, advances the Win and Type1 quests by 1, plays the
// confetti, adds m_cupMultiplier cups through the cup's fly effect and takes
// the cup away (collider, renderer and first child off). Collect does the
// same without the tag test and without quest progress. Both do nothing
// while the cup is taken; SetAvailable(true) brings it back (the climb
// fall's landing does, through CupResetOnLanding).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/economy/money_fly_effect.h"

namespace idle {

class ClimbCup : public engine::Component {
 public:
  // The parameter of the cup event: the current map index as text.
  static constexpr const char* kMapParam = "map_index";

  engine::Ref<frame::MoneyFlyEffect> m_cupAnimator;
  int m_cupMultiplier = 1;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetAvailable(bool on);
  void Collect();
  void SetCupMultiplier(int multiplier) { m_cupMultiplier = multiplier; }

  bool available() const { return available_; }

 private:
  bool Collectable() const;
  void Pay();

  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::MeshRenderer> renderer_;
  bool available_ = true;
};

}  // namespace idle
