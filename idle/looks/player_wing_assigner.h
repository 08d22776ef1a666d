#pragma once
// Puts the equipped wing on the player's wing holder (one live assigner; a
// second removes its object). The separate wings stay off while the
// equipped skin carries its own.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/bots/base_ai_character.h"
#include "idle/looks/skin_controller_user.h"
#include "idle/looks/wing_holder.h"

namespace idle {

class PlayerWingAssigner : public engine::Component, public ISkinControllerUser {
 public:
  static PlayerWingAssigner* Instance();

  engine::Ref<WingHolder> m_playerWings;
  // The scene's wandering characters, collected when created.
  std::vector<engine::Ref<gameplay::BaseAICharacter>> m_wanderers;
  engine::Event<> m_onWingAssigned;

  frame::SkinController* GetSkinController() const override { return controller_; }
  void SetSkinController(frame::SkinController* controller) override { controller_ = controller; }

  // None hides the wings; otherwise the wing skin's mesh and materials.
  virtual void ApplyWingSkin(const frame::WingSkinShopData* wingSkin);
  // The wing unless there is none or the equipped skin carries wings.
  virtual void ApplyWing(const frame::WingDisplayData* wing);
  // None hides the holder's wings; otherwise shows the wing and raises the
  // holder's OnWingAssigned.
  void ApplyToHolder(WingHolder& holder, const frame::WingDisplayData* wing);
  // The equipped wing again.
  void Refresh();
  // Refreshes when shown differs from the first wing renderer's state.
  void SetWingsShown(bool shown);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  frame::SkinController* controller_ = nullptr;
  bool live_ = false;
};

}  // namespace idle
