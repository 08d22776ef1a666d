/*
 * A stand that raises its actions with itself as the argument, and hides or switches its ring when
 * told to; the counting is left to whoever listens.
 */
#include "frame/zone/unlock_zone.h"

#include "engine/core/log.h"

namespace frame {
namespace {
constexpr const char* kContext = "UnlockZone";
}  // namespace

// The actions and ringTier_ are left out, so they start at their defaults: no listeners and tier
// -1.
UnlockZone::UnlockZone(const UnlockZone& other)
    : PlayerTriggerZone(other), IUnlockView(other), UnlockZoneSettings(other) {}

void UnlockZone::Refresh(int current, int required) {
  if (current >= required) Hide();
}

void UnlockZone::Hide() {
  gameObject().SetActive(false);
}

void UnlockZone::SetRingTier(int tier) {
  if (tier == ringTier_) return;
  const auto ring = [this](int index) -> engine::GameObject* {
    if (index < 0 || index >= static_cast<int>(m_ringParticles.size())) return nullptr;
    return m_ringParticles[static_cast<std::size_t>(index)].Get();
  };
  if (engine::GameObject* shown = ring(ringTier_)) shown->SetActive(false);
  if (engine::GameObject* next = ring(tier)) {
    next->SetActive(true);
  } else if (tier >= 0) {
    engine::Log::Warning(kContext, "{}: no ring for tier {} ({} rings)", name(), tier,
                         m_ringParticles.size());
  }
  // Recorded even when no ring was found, so asking for that tier again returns early without a
  // second warning.
  ringTier_ = tier;
}

void UnlockZone::TryUnlock() {
  tryUnlock_.Raise(*this);
}

void UnlockZone::OnDestroy() {
  removed_.Raise(*this);
}

}  // namespace frame
