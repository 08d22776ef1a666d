#pragma once
// A player's or bot's base: pedestals (slots) in floors of ten and a profit
// multiplier. The first m_currentSlots slots are usable; floor k (slots 10k
// to 10k + 9) is shown once the count exceeds 10k. The active list always
// equals the filled slots and the owned table counts them per kind id.
// Every frame the filled slots (only those) are ticked with the frame time.
//
// A count above the slot objects held (an older save of a longer layout, a
// bot base's draw) is clamped to them with a log line.

#include <array>
#include <string_view>
#include <vector>

#include "brainrot/base/brainrot_base_slot.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"
#include "gameplay/indicators/billboard_registry.h"

namespace brainrot {

class Brainrot_BaseManager : public engine::Component {
 public:
  static constexpr int kSlotsPerFloor = 10;
  static constexpr int kKindCount = 100;  // size of the owned table

  std::vector<engine::Ref<Brainrot_BaseSlot>> m_owningSlots;  // slot i has id i
  std::vector<engine::Ref<Brainrot_BaseSlot>> m_activeSlots;
  std::array<int, kKindCount> m_brainrotOwnedAmount{};
  engine::Ref<gameplay::BillboardRegistry> m_lookAt;  // none: the registry's instance
  int m_currentSlots = 0;
  int m_maxSlots = 0;  // kept; nothing reads it
  std::vector<engine::Ref<engine::GameObject>> m_floors;
  int m_currentFloor = 0;
  engine::Ref<engine::WorldText> m_multiplierText;
  std::vector<engine::Ref<Brainrot_BaseSlot>> m_clearBuffer;
  engine::Event<Brainrot_BaseSlot&> OnSlotActivated;
  engine::Event<Brainrot_BaseSlot&> OnSlotDeactivated;
  std::string_view multiString = "x{}";
  float ProfitMultiplier = 1.0f;

  // Activates the usable slots, marks every slot empty with its id, shows
  // the floors the count reaches and registers the multiplier label.
  virtual void InitSlots();
  void ActivateSlot(int i);
  // The count becomes count; the newest slot is activated and the next
  // floor shown when the count passes it.
  void AddSlot(int count);
  void OnSlotGained(Brainrot_BaseSlot& slot);
  void OnSlotLost(Brainrot_BaseSlot& slot);
  void SetProfitMultiplier(float m);
  // Every placed brainrot back to the pool, its slot cleared.
  void ClearBrainrots();

  void Update() override;

  int slotCount() const { return static_cast<int>(m_owningSlots.size()); }
  bool IsFull() const { return m_currentSlots >= slotCount(); }
  Brainrot_BaseSlot* Slot(int i) const;
  int OwnedOf(int kindId) const;

 private:
  // count clamped to 0..slot objects, logged when it was above.
  int Usable(int count, std::string_view what) const;
  void ShowFloor(int floor);
  void RegisterPanel(Brainrot_BaseSlot& slot, bool add);
  void Count(const Brainrot_BaseSlot& slot, int delta);

  struct SlotLinks {
    engine::ScopedConnection gained;
    engine::ScopedConnection lost;
  };
  std::vector<SlotLinks> links_;
};

}  // namespace brainrot
