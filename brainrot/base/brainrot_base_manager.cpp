/*
 * Keeps the active list and the owned table of a base in step with its slots. InitSlots and
 * AddSlot activate slots, and ActivateSlot links each one's events to OnSlotGained and OnSlotLost,
 * which update the list, the stat panel and the table and pass the event on to the base's own
 * listeners. Update then ticks what the list holds. Slots must be activated here before they are
 * filled, or the base does not hear of it.
 */
#include "brainrot/base/brainrot_base_manager.h"

#include <algorithm>
#include <fmt/format.h>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace brainrot {
namespace {

constexpr std::string_view kLog = "Brainrot_BaseManager";

}  // namespace

Brainrot_BaseSlot* Brainrot_BaseManager::Slot(int i) const {
  if (i < 0 || i >= slotCount()) return nullptr;
  return m_owningSlots[static_cast<std::size_t>(i)].Get();
}

int Brainrot_BaseManager::OwnedOf(int kindId) const {
  if (kindId < 0 || kindId >= kKindCount) return 0;
  return m_brainrotOwnedAmount[static_cast<std::size_t>(kindId)];
}

// A negative count gives 0 without a log line. The argument what only names the caller's request
// in the warning.
int Brainrot_BaseManager::Usable(int count, std::string_view what) const {
  if (count > slotCount()) {
    engine::Log::Warning(kLog, "{}: {} asks for {} slots but holds {}; {} are usable",
                         gameObject().name(), what, count, slotCount(), slotCount());
    return slotCount();
  }
  return std::max(count, 0);
}

void Brainrot_BaseManager::InitSlots() {
  m_currentSlots = Usable(m_currentSlots, "the slot count");
  for (int i = 0; i < m_currentSlots; ++i) ActivateSlot(i);
  // Runs over every slot object, including those past the usable count, so ids and empty flags
  // hold for slots that are added later.
  for (int i = 0; i < slotCount(); ++i) {
    if (Brainrot_BaseSlot* slot = Slot(i)) {
      slot->isEmpty = slot->gear() == nullptr;
      slot->slotID = i;
    }
  }
  while ((m_currentFloor + 1) * kSlotsPerFloor < m_currentSlots) ShowFloor(++m_currentFloor);
  if (engine::WorldText* label = m_multiplierText.Get()) {
    if (gameplay::BillboardRegistry* registry = m_lookAt.Get()) {
      registry->Register(label->transform());
    } else {
      gameplay::BillboardRegistry::RegisterLabel(label->transform());
    }
  }
}

void Brainrot_BaseManager::ActivateSlot(int i) {
  Brainrot_BaseSlot* slot = Slot(i);
  if (!slot) {
    engine::Log::Warning(kLog, "{}: no slot object {} to activate", gameObject().name(), i);
    return;
  }
  slot->gameObject().SetActive(true);
  // On the first activation this runs before the links below exist, so no event raised by it
  // reaches this base.
  slot->Restore(i, nullptr);
  if (links_.size() < m_owningSlots.size()) links_.resize(m_owningSlots.size());
  // The index is valid: Slot(i) returned an object, so i lies within m_owningSlots, and links_ is
  // at least that long.
  SlotLinks& links = links_[static_cast<std::size_t>(i)];
  // A second subscription would count every placed brainrot twice.
  if (links.gained.Connected()) return;  // once per set-up
  links.gained = slot->OnSlotActivated.Connect([this](Brainrot_BaseSlot& s) { OnSlotGained(s); });
  links.lost = slot->OnSlotDeactivated.Connect([this](Brainrot_BaseSlot& s) { OnSlotLost(s); });
}

// The argument is the new total, not an increase. Only slot count - 1 is activated and at most one
// floor shown, so the total is expected to rise by one per call: going from 10 to 11 activates
// slot 10 and shows floor 1.
void Brainrot_BaseManager::AddSlot(int count) {
  if (count > slotCount()) {
    // Called for its log line alone; the current count stays as it was.
    Usable(count, "growing");
    return;
  }
  m_currentSlots = std::max(count, 0);
  if (count <= 0) return;
  ActivateSlot(count - 1);
  if ((m_currentFloor + 1) * kSlotsPerFloor < count) ShowFloor(++m_currentFloor);
}

void Brainrot_BaseManager::ShowFloor(int floor) {
  if (floor < 0 || floor >= static_cast<int>(m_floors.size())) return;
  if (engine::GameObject* object = m_floors[static_cast<std::size_t>(floor)].Get()) {
    object->SetActive(true);
  }
}

void Brainrot_BaseManager::RegisterPanel(Brainrot_BaseSlot& slot, bool add) {
  engine::GameObject* panel = slot.statGroup.Get();
  if (!panel) return;
  // Adding and removing must meet the same registry, so m_lookAt should not change while panels
  // are registered.
  gameplay::BillboardRegistry* registry = m_lookAt.Get();
  if (add) {
    if (registry) registry->Register(panel->transform());
    else gameplay::BillboardRegistry::RegisterLabel(panel->transform());
  } else {
    if (registry) registry->Unregister(panel->transform());
    else gameplay::BillboardRegistry::UnregisterLabel(panel->transform());
  }
}

void Brainrot_BaseManager::Count(const Brainrot_BaseSlot& slot, int delta) {
  const int id = slot.GetBrainrotId();
  // A negative id means there is no kind to count.
  if (id < 0) return;
  if (id >= kKindCount) {
    engine::Log::Warning(kLog, "{}: kind id {} is past the owned table ({}); not counted",
                         gameObject().name(), id, kKindCount);
    return;
  }
  m_brainrotOwnedAmount[static_cast<std::size_t>(id)] += delta;
}

void Brainrot_BaseManager::OnSlotGained(Brainrot_BaseSlot& slot) {
  const engine::Ref<Brainrot_BaseSlot> ref(&slot);
  if (std::find(m_activeSlots.begin(), m_activeSlots.end(), ref) == m_activeSlots.end()) {
    m_activeSlots.push_back(ref);
  }
  RegisterPanel(slot, true);
  // Raised before Count, so a listener that reads OwnedOf sees the total without this slot. On a
  // loss the total still includes it.
  OnSlotActivated.Raise(slot);
  Count(slot, 1);
}

void Brainrot_BaseManager::OnSlotLost(Brainrot_BaseSlot& slot) {
  const engine::Ref<Brainrot_BaseSlot> ref(&slot);
  m_activeSlots.erase(std::remove(m_activeSlots.begin(), m_activeSlots.end(), ref),
                      m_activeSlots.end());
  RegisterPanel(slot, false);
  OnSlotDeactivated.Raise(slot);
  // Needs the slot to report its kind id still while it announces the loss; with a negative id the
  // table would keep the old count.
  Count(slot, -1);
}

void Brainrot_BaseManager::SetProfitMultiplier(float m) {
  ProfitMultiplier = m;
  // Goes to all slots, filled or not, so a brainrot placed later finds the multiplier already set.
  for (const engine::Ref<Brainrot_BaseSlot>& ref : m_owningSlots) {
    if (Brainrot_BaseSlot* slot = ref.Get()) slot->SetMultiplier(m);
  }
  if (engine::WorldText* label = m_multiplierText.Get()) {
    // The pattern is a member that can change at run time, hence fmt::runtime; with "x{}" a
    // multiplier of 1.5 reads "x1.5".
    label->SetText(fmt::format(fmt::runtime(multiString), m));
  }
}

void Brainrot_BaseManager::ClearBrainrots() {
  // Works on a copy because clearing a slot can lead to OnSlotLost, which erases from
  // m_activeSlots and would break a loop over it.
  m_clearBuffer = m_activeSlots;
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  for (const engine::Ref<Brainrot_BaseSlot>& ref : m_clearBuffer) {
    Brainrot_BaseSlot* slot = ref.Get();
    if (!slot || slot->isEmpty) continue;
    Brainrot* b = slot->brainrot();
    BrainrotMeshView* view = b ? b->m_meshComponent.Get() : nullptr;
    // The view goes back before Clear; without a pool the slot is emptied all the same.
    if (pool && view) pool->Return(*view);
    slot->Clear();
  }
  m_clearBuffer.clear();
}

void Brainrot_BaseManager::Update() {
  if (m_activeSlots.empty()) return;
  const float dt = engine::Time::deltaTime();
  // Indexed, with the size read again each round, so a slot that joins or leaves the list during
  // Tick leaves no invalid iterator.
  for (std::size_t i = 0; i < m_activeSlots.size(); ++i) {
    if (Brainrot_BaseSlot* slot = m_activeSlots[i].Get()) slot->Tick(dt);
  }
}

}  // namespace brainrot
