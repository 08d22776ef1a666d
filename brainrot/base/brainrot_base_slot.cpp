/*
 * Runs a slot's cycle of filling, earning and emptying. Restore and Place both go through Take,
 * which stores the gear, raises the activation and works out the income; Tick adds that income to
 * m_earned, and Clear raises the deactivation and lets the gear go. Interact links the slot to a
 * user, either placing what is in hand or passing the slot's brainrot over through HandToUser.
 * isEmpty gates these steps, so it has to change together with the stored gear.
 */
#include "brainrot/base/brainrot_base_slot.h"

#include <limits>
#include <string>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_user.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "frame/trace/game_trace.h"
#include "brainrot/model/brainrot_money.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "frame/game_utils/game_utils.h"

namespace brainrot {

Brainrot* Brainrot_BaseSlot::brainrot() const {
  BrainrotGear* g = gear();
  return g ? g->brainrot() : nullptr;
}

void Brainrot_BaseSlot::Restore(int id, BrainrotGear* gear) {
  slotID = id;
  if (!gear) {
    Clear();
    // Clear returns at once on a slot that is already empty, so the stat panel has to be hidden
    // here too.
    isEmpty = true;
    SetStatsVisible(false);
    return;
  }
  Take(*gear);
}

void Brainrot_BaseSlot::Place(BrainrotGear& gear) {
  m_secondTimer = 0.0f;
  if (Brainrot* b = gear.brainrot()) b->SetTimerObjectActive(false);
  if (engine::WorldText* text = offlineProfitText.Get()) text->gameObject().SetActive(false);
  Take(gear);
  // Reset only after Take, so when a standing brainrot is replaced its deactivation listeners can
  // still read the old sum.
  m_earned = 0;
  if (Brainrot* b = gear.brainrot()) OnBrainrotPlaced(*b);
}

void Brainrot_BaseSlot::Take(BrainrotGear& gear) {
  // A brainrot standing here already leaves first, so every activation
  // raised has its deactivation and the base's counts stay paired.
  if (!isEmpty) Clear();
  isEmpty = false;
  SetStatsVisible(true);
  AttachGraphic(gear.gameObject());
  gear.gameObject().SetActive(true);
  BrainrotInteractComponent = engine::Ref<BrainrotGear>(&gear);
  // Listeners can already ask for the id and rarity here, but _profit keeps its earlier value
  // until RefreshProfit runs below.
  OnSlotActivated.Raise(*this);
  RefreshProfit();
}

void Brainrot_BaseSlot::AttachGraphic(engine::GameObject& graphic) {
  engine::Transform& stand = pedestal ? pedestal->transform() : transform();
  graphic.transform().SetParent(&transform(), true);
  graphic.transform().SetPosition(stand.position() + engine::Vec3(0.0f, kGraphicLift, 0.0f));
  graphic.transform().SetLocalRotation(engine::Euler(angle));
  graphic.SetActive(true);
}

void Brainrot_BaseSlot::Clear() {
  if (isEmpty) return;
  // Set before the raise, so a listener that calls Clear again returns at once.
  isEmpty = true;
  OnSlotDeactivated.Raise(*this);
  BrainrotInteractComponent.Reset();
  SetStatsVisible(false);
}

void Brainrot_BaseSlot::HandToUser(int userId) {
  if (isEmpty) return;
  IBrainrotUser* user = BrainrotUserDirectory::Find(userId);
  // Fetched before Clear, which resets the stored reference; a failed check leaves the slot
  // untouched.
  BrainrotGear* held = gear();
  if (!user || !held) {
    engine::Log::Warning("Brainrot_BaseSlot", "slot {}: no brainrot user {}; the brainrot stays", slotID,
                         userId);
    return;
  }
  Clear();
  // Hops and spins end at once, so the brainrot leaves at rest.
  engine::tween::Kill(&held->transform(), true);
  if (Brainrot* b = held->brainrot()) {
    if (BrainrotMeshView* view = b->m_meshComponent.Get()) {
      if (engine::MeshRenderer* renderer = view->m_renderer.Get()) {
        engine::tween::Kill(&renderer->transform(), true);
      }
    }
  }
  user->TakeIntoHotBar(*held);
}

void Brainrot_BaseSlot::Interact(int userId) {
  IBrainrotUser* user = BrainrotUserDirectory::Find(userId);
  // Non-null only for a known user at an empty slot, which is why user is used below without
  // another check.
  BrainrotGear* inHand = user && isEmpty ? user->GetEquipped() : nullptr;
  if (!inHand) {
    HandToUser(userId);
    return;
  }
  user->RemoveEquippedBrainrot();
  Place(*inHand);
  frame::GameTrace::WriteFormat("brainrot_placed", "user={} slot={}", userId, slotID);
}

void Brainrot_BaseSlot::SetMultiplier(float m) {
  Multiplier = m;
  if (!isEmpty) RefreshProfit();
}

void Brainrot_BaseSlot::RefreshProfit() {
  const Brainrot* b = brainrot();
  _profit = b ? BrainrotMoney::SlotIncome(Multiplier, b->Profit) : 0;
}

void Brainrot_BaseSlot::Tick(float dt) {
  m_secondTimer += dt;
  // Pays at most once per call: a timer of 0.98 plus a frame of 0.05 gives 1.03, and a frame of 5
  // s also brings a single payment.
  if (!(m_secondTimer > 1.0f)) return;
  m_secondTimer = 0.0f;
  // Saturates instead of overflowing at the 64-bit limit.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Compares before adding, since signed overflow is undefined: with m_earned at kMax - 5 and a
  // profit of 10, kMax - 5 exceeds kMax - 10, so kMax is stored. The _profit > 0 test keeps the
  // subtraction itself from overflowing.
  m_earned = (_profit > 0 && m_earned > kMax - _profit) ? kMax : m_earned + _profit;
  if (IsReportedVisible()) ShowEarned();
}

bool Brainrot_BaseSlot::IsReportedVisible() const {
  const gameplay::VisibilityEvents* events = onVisibleCallBack.Get();
  // A slot with no visibility component counts as visible.
  return !events || !events->isInvisible;
}

void Brainrot_BaseSlot::ShowEarned() {
  engine::WorldText* text = earnMoneyText.Get();
  if (!text) return;
  std::string label;
  frame::GameUtils::SetAbbreviatedText(m_earned, label, frame::TypeTextDisplayBrainRot::Price,
                                       false);
  text->SetText(std::move(label));
}

// Read from the stored gear, so a deactivation listener (raised while the
// gear is still stored) sees which brainrot left.
int Brainrot_BaseSlot::GetBrainrotId() const {
  const Brainrot* b = brainrot();
  return b ? b->BrainrotId : -1;
}

const CollectibleRarity_SO* Brainrot_BaseSlot::GetRarity() const {
  const Brainrot* b = brainrot();
  return b ? b->Rarity : nullptr;
}

void Brainrot_BaseSlot::SetStatsVisible(bool flag) {
  if (engine::GameObject* panel = statGroup.Get()) panel->SetActive(flag);
}

}  // namespace brainrot
