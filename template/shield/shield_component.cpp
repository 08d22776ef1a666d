/*
 * Switches the static shield flag and, when one is assigned, the effect object.
 */
#include "template/shield/shield_component.h"

#include "engine/core/run_statics.h"

namespace tmpl {

namespace {
const engine::RunStaticsReset kRunReset{"ShieldComponent",
                                        [] { ShieldComponent::isShield = false; }};
}  // namespace

void ShieldComponent::SetShield(bool on) {
  isShield = on;
  if (engine::GameObject* effect = shieldEffect.Get()) effect->SetActive(on);
}

void ShieldComponent::OnSingletonAwake() {
  // The flag may have been set before this component awoke, so the effect follows it from the
  // start.
  if (engine::GameObject* effect = shieldEffect.Get()) effect->SetActive(isShield);
}

void ShieldComponent::OnSingletonDestroy() {
  isShield = false;
}

}  // namespace tmpl
