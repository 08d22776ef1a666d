#pragma once
// A gear a character wears or holds on a body slot. The gear controller calls
// the virtual operations; overrides call the base first.
//
// Gear objects lie under the object of the character's gear controller, so
// the gear's grandparent is the character (Character()).

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "template/gear/cubra_slot_type.h"
#include "template/gear/equip_graphics.h"

namespace tmpl {

struct OverrideAnimInfo {
  std::string ClipName;
  engine::AnimationClipRef OverrideClip;
};

class Gear : public engine::Component {
 public:
  // Catalogue id, set when the gear comes from the catalogue.
  int id = -1;
  CubraSlotType EquipSlot = CubraSlotType::HAND_RIGHT;
  std::string m_equipBodypart;
  engine::Ref<engine::GameObject> m_equipGraphic;
  bool HasOverrideAnim = false;
  int m_overrideMaskIndex = 1;
  std::vector<OverrideAnimInfo> m_overrideAnims;
  bool UseLocalPos = false;
  engine::Vec3 m_localPos{0.0f};
  engine::Vec3 m_localRot{0.0f};  // Euler angles in degrees
  // The gear uses the action button.
  bool hasActionClick = false;

  engine::Event<bool> OnEquipState;  // worn / taken off
  engine::Event<bool> OnAddedState;  // added to / removed from a hot-bar

  bool IsEquipped() const { return isEquipped_; }
  // The animator remembered when the graphic was shown with overrides.
  engine::Animator* animator() const { return animator_.Get(); }

  virtual void OnUnequip();
  virtual void Use() {}
  virtual void OnEquip();
  virtual void Tick(float /*deltaTime*/) {}
  virtual void ShowGraphics(EquipGraphics& graphics);
  virtual void HideGraphics(EquipGraphics& graphics);
  virtual void OnAdded() {}

  // Parents the graphic to its body part and hides it.
  void Attach(EquipGraphics& graphics);

  // The character holding the gear: the grandparent of the gear's object
  // (its parent when it has no grandparent; nullptr at the root).
  engine::GameObject* Character() const;

 protected:
  Gear() = default;

 private:
  void SetGraphicActive(bool active);

  bool isEquipped_ = false;
  engine::Ref<engine::Animator> animator_;
};

// Gear kinds with nothing added to the base.
class ToolGear : public Gear {};
class BoostGear : public Gear {};
class ItemGear : public Gear {};

}  // namespace tmpl
