/*
 * Creates the gears in Awake and hands them to the controller in Start; instances_ links the two
 * steps, and a gear that is gone by then is skipped.
 */
#include "template/gear/gear_injector.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace tmpl {

void GearInjector::Awake() {
  std::unordered_set<const engine::Prefab*> seen;
  for (const GearTemplate& tmpl : m_gearTemplates) {
    // A template is known by its address, so for the list A, A, B the second A is dropped and B
    // gets index 1 in instances_, not 2.
    if (!tmpl || !seen.insert(tmpl.get()).second) continue;
    engine::GameObject& go = gameObject().runtime().Instantiate(*tmpl, &transform(), "Gear");
    if (Gear* gear = go.GetComponent<Gear>()) {
      instances_.emplace_back(gear);
    } else {
      engine::Log::Warning("GearInjector", "template object {} has no gear", go.name());
    }
  }
}

void GearInjector::Start() {
  GearController* controller = m_controller.Get();
  if (!controller) {
    engine::Log::Warning("GearInjector", "no gear controller to equip {} gears", instances_.size());
    return;
  }
  for (int i = 0; i < static_cast<int>(instances_.size()); ++i) {
    Gear* gear = instances_[i].Get();
    if (!gear) continue;
    lastEquippedIndex_ = i;
    engine::Log::Info("GearInjector", "equipping gear {} ({})", i, gear->name());
    controller->UnequipSlot(gear->EquipSlot);
    controller->Equip(*gear);
  }
}

}  // namespace tmpl
