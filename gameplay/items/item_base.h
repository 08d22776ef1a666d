#pragma once
// The object of one item. Hand items (isHolderItem) show in the player's
// hand while equipped; buffs change the player's movement while equipped
// and are never parented to the hand; a key is spent by Use.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "template/states/normal_movement_state.h"

namespace gameplay {

class G4_ItemBase : public engine::Component {
 public:
  // The object whose transform holds the item while equipped (the hand).
  engine::Ref<engine::GameObject> handParent;
  engine::Vec3 localPos{0.0f};
  engine::Vec3 localRot{0.0f};  // Euler degrees
  bool isHolderItem = true;

  // Shows the item (a holder item) and parents it to the hand at its local
  // pose.
  virtual void Equip();
  // Hides the item.
  virtual void Unequip();
  virtual void Use() = 0;
};

// A buff on one number of the player's NormalMovementState: Equip saves it
// and multiplies it, Unequip puts the saved value back. The state is found
// below the player holder when not set; without one the buff logs and
// changes nothing, and its Unequip restores nothing.
class G4_ItemMovementBuff : public G4_ItemBase {
 public:
  engine::Ref<tmpl::NormalMovementState> normalMovement;

  void Equip() override;
  void Unequip() override;
  void Use() override {}
  bool applied() const { return applied_; }

 protected:
  virtual float& Value(tmpl::NormalMovementState& state) const = 0;
  virtual float Multiplier() const = 0;

 private:
  bool applied_ = false;
  float saved_ = 0.0f;
  engine::Ref<tmpl::NormalMovementState> appliedTo_;
};

class G4_ItemJumpHigh : public G4_ItemMovementBuff {
 public:
  float highMultiplier = 1.5f;  // times JumpUpSpeed

 protected:
  float& Value(tmpl::NormalMovementState& state) const override { return state.JumpUpSpeed; }
  float Multiplier() const override { return highMultiplier; }
};

class G4_ItemSpeed : public G4_ItemMovementBuff {
 public:
  float speedMultiplier = 1.5f;  // times MaxStableMoveSpeed

 protected:
  float& Value(tmpl::NormalMovementState& state) const override {
    return state.MaxStableMoveSpeed;
  }
  float Multiplier() const override { return speedMultiplier; }
};

// A carried key: a door it touches spends it.
class G4_ItemKey : public G4_ItemBase {
 public:
  void Use() override;
};

}  // namespace gameplay
