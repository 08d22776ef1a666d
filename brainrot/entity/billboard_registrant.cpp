/*
 * Ties registration to the enabled state: enabling adds the component's transform and disabling
 * removes the same one.
 */
#include "brainrot/entity/billboard_registrant.h"

#include "gameplay/indicators/billboard_registry.h"

namespace brainrot {

void BillboardRegistrant::OnEnable() { gameplay::BillboardRegistry::RegisterLabel(transform()); }

void BillboardRegistrant::OnDisable() {
  gameplay::BillboardRegistry::UnregisterLabel(transform());
}

}  // namespace brainrot
