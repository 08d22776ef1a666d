#pragma once
// The gear worn on a character's body while it carries a stack of brainrots
// on its back: the stacked brainrot gears, bottom first, each parented to
// the stack's graphic at angles (-90, 0, 0), 1.6 above the one below. A drop
// lays every one on the ground at height yDrop (x and z kept, a random yaw),
// makes it interactable again with its timer shown (its taken flag stays)
// and raises OnDropBrainrot.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/gear/gear.h"

namespace brainrot {

class BrainrotCarrier;
class BrainrotGear;

class BrainrotStackGear : public tmpl::Gear {
 public:
  static constexpr float kSpacing = 1.6f;
  static constexpr float kStackPitch = -90.0f;

  BrainrotStackGear() { EquipSlot = tmpl::CubraSlotType::BODY; }

  std::vector<engine::Ref<BrainrotGear>> m_brainrots;  // bottom first
  int m_capacity = 3;     // scene value
  float yDrop = -0.5f;    // world height of dropped brainrots
  engine::Ref<BrainrotCarrier> m_owningUser;  // not read
  engine::Event<> OnDropBrainrot;

  void OnAdded() override { tmpl::Gear::OnAdded(); }

  // False (nothing changes) when the stack already holds m_capacity.
  bool Add(BrainrotGear& gear);
  void Remove(BrainrotGear& gear);
  void DropAll();

  int Count() const { return static_cast<int>(m_brainrots.size()); }
  bool Empty() const { return m_brainrots.empty(); }
  bool Full() const { return Count() >= m_capacity; }
  // The object the stacked brainrots hang under: the graphic, else this.
  engine::GameObject& Graphic() const;
};

}  // namespace brainrot
