/*
 * Tests the instant-death tag first, so that hit returns true before the shield is consulted.
 */
#include "template/shield/deadly_contact.h"

#include "template/shield/shield_component.h"

namespace tmpl {

bool IsDeadlyContact(const engine::GameObject& other, std::string_view killTag) {
  if (other.CompareTag(kInstantDeathTag)) return true;
  return other.CompareTag(killTag) && !ShieldComponent::IsOn();
}

}  // namespace tmpl
