/*
 * Sets up the bases of a scene and turns save records into pooled brainrots and back. Loading and
 * random filling share one path: take an object from the pool, give it its kind and level, then
 * its mutation, then its event type, and hand its gear to a slot or to the hot-bar. Saving reads
 * the same four values back from the live object. The mutation dictionary has to be filled before
 * anything is placed, since mutations are looked up there by value. The slot count and the floor
 * are static and are written to the store whenever their setters run.
 */
#include "brainrot/manager/brainrot_manager.h"

#include <algorithm>
#include <fmt/format.h>

#include "brainrot/base/base_slot_interaction.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/model/mutation_roll.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/material_library.h"
#include "frame/constants/game_constants.h"
#include "frame/game_utils/game_utils.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "template/gear/gear_unlock_registry.h"

namespace brainrot {
namespace {

constexpr std::string_view kLog = "BrainrotManager";

}  // namespace

// Both table pointers point into the shared set and copy nothing; assets_ is what keeps them
// valid. Call it before the creation step, which sums the weights of MutationPoolSO.
void BrainrotManager::UseAssets(std::shared_ptr<const BrainrotAssets> assets) {
  assets_ = std::move(assets);
  if (!assets_) return;
  BrainrotDataSO = &assets_->kinds;
  MutationPoolSO = &assets_->mutationPool;
}

void BrainrotManager::OnSingletonAwake() {
  frame::GameSettings::LoadBestTotalMoney();
  SavedFloor = frame::SaveStore::GetBaseFloor();
  PlayerSlotCount = frame::SaveStore::GetBaseSlotCount();
  // A negative count means none has been saved yet. The default is written back at once, so the
  // next start reads a real count.
  if (PlayerSlotCount < 0) {
    frame::SaveStore::SetBaseSlotCount(m_defaultSlots);
    PlayerSlotCount = m_defaultSlots;
  }
  if (Brainrot_BaseManager* base = m_playerBase.Get()) base->m_currentSlots = PlayerSlotCount;
  BaseSlotInteraction::ResetPitch();
  BaseSlotHost::Install(this);
  HeldSaveHost::Install(this);
  // Summed only here. RollMutation uses this stored total, so changing the pool or its weights
  // later means summing again.
  m_totalMutationWeight = MutationPoolSO ? MutationRoll::TotalWeight(*MutationPoolSO) : 0;
  tmpl::GearUnlockRegistry::ResetSaveContainer();
  if (m_gearDataController) tmpl::GearUnlockRegistry::Load(m_gearDataController);

  // m_pickResult has room for 12 picks, so with 15 labels only the first 12 get a name and the
  // rest keep their text.
  const int count = static_cast<int>(std::min<std::size_t>(m_botBases.size(), kMaxBotBases));
  constexpr int names = static_cast<int>(frame::GameConstants::BotNames.size());
  frame::GameUtils::PickRandomUnique(m_pickWork, m_pickResult, count, names);
  for (int i = 0; i < count; ++i) {
    engine::WorldText* label = m_botBases[static_cast<std::size_t>(i)].Get();
    if (!label) continue;
    const std::string_view name =
        frame::GameConstants::BotNames[static_cast<std::size_t>(m_pickResult[static_cast<std::size_t>(i)])];
    label->SetText(fmt::format(fmt::runtime(kBotBaseFormat), name));
  }
}

void BrainrotManager::OnSingletonDestroy() {
  BaseSlotHost::Uninstall(this);
  HeldSaveHost::Uninstall(this);
}

void BrainrotManager::InitBases() {
  for (const engine::Ref<Brainrot_BaseManager>& ref : m_allBases) {
    Brainrot_BaseManager* base = ref.Get();
    if (!base) continue;
    // The upper bound of the draw is exclusive, hence the + 1. With a default of 10, a draw of -3
    // gives 10 slots and a draw of 17 gives 17. The count must be set before InitSlots.
    base->m_currentSlots =
        std::max(m_defaultSlots, engine::Random::Range(kBotSlotMin, kBotSlotMax + 1));
    base->InitSlots();
    // Whole numbers are drawn and then halved to get the steps: a draw of 7 gives a multiplier of
    // 3.5.
    base->SetProfitMultiplier(
        static_cast<float>(engine::Random::Range(kBotMultiplierMin, kBotMultiplierMax + 1)) * 0.5f);
  }
  if (Brainrot_BaseManager* base = m_playerBase.Get()) {
    // Set again although the creation step did so, because SetPlayerSlotCount may have run in
    // between. Restoring follows InitSlots, since it places brainrots on the slots.
    base->m_currentSlots = PlayerSlotCount;
    base->InitSlots();
    RestorePlayerBase();
  }
  FillBotBases();
}

// kind is used as an index into DataList without a check, so the caller must have tested it
// against the table size, as RestorePlayerBase and FillBotBases do.
void BrainrotManager::PlaceSilently(Brainrot_BaseSlot& slot, int kind, int level,
                                    Brainrot_Mutation mutation,
                                    Brainrot_EventAdminType eventType) {
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  BrainrotMeshView* view = pool ? pool->Take() : nullptr;
  if (!view || !view->brainrot() || !BrainrotDataSO) {
    engine::Log::Error(kLog, "no brainrot pool to place kind {} on slot {}", kind, slot.slotID);
    return;
  }
  // The kind goes on before the mutation, because ApplyMutation picks the material from the view's
  // Data.
  view->Setup(BrainrotDataSO->DataList[static_cast<std::size_t>(kind)], level);
  Brainrot& brainrot = *view->brainrot();
  BrainrotGear* gear = brainrot.m_interactComponent.Get();
  if (!gear) {
    engine::Log::Error(kLog, "brainrot {} has no gear; slot {} stays empty",
                       brainrot.gameObject().name(), slot.slotID);
    // Without a gear the slot has nothing to hold, so the object goes back to the pool and does
    // not stay active in the scene.
    pool->Return(*view);
    return;
  }
  gear->SetInteractable(false);
  slot.Restore(slot.slotID, gear);
  ApplyMutation(brainrot, mutation);
  brainrot.SetTimerVisible(false);
  brainrot.ApplyEventType(eventType);
  // The mutation and event change the income after the slot took it.
  slot.RefreshProfit();
}

void BrainrotManager::RestorePlayerBase() {
  Brainrot_BaseManager* base = m_playerBase.Get();
  if (!base) return;
  for (BaseSlotInteraction* interaction :
       base->gameObject().GetComponentsInChildren<BaseSlotInteraction>(true)) {
    interaction->m_cash = m_cashMoney;
  }
  // With no table this is 0, so a record with an id of 0 or more fails the range check below and
  // DataList is never reached through a null pointer.
  const int kinds = BrainrotDataSO ? static_cast<int>(BrainrotDataSO->DataList.size()) : 0;
  // Only usable slots take a brainrot: an inactive slot is not watched by its base.
  for (int i = 0; i < base->m_currentSlots; ++i) {
    Brainrot_BaseSlot* slot = base->Slot(i);
    if (!slot) continue;
    const frame::BrainrotRecord record = frame::SaveStore::LoadBaseSlotRecord(i);
    if (record.Empty()) continue;
    // Ids count from 0, so with 20 kinds the last valid one is 19. This branch only skips the
    // record and writes nothing to the store.
    if (record.id >= kinds) {
      engine::Log::Warning(kLog, "saved slot {} holds kind {} but the table has {}; it stays empty",
                           i, record.id, kinds);
      continue;
    }
    int level = record.level;
    if (level < 0) {
      engine::Log::Warning(kLog, "saved slot {} holds level {}; read as 0", i, level);
      level = 0;
    }
    PlaceSilently(*slot, record.id, level, static_cast<Brainrot_Mutation>(record.mutation),
                  static_cast<Brainrot_EventAdminType>(record.eventType));
  }
  RestoreHotBar(kinds);
}

void BrainrotManager::RestoreHotBar(int kinds) {
  // Read once, before the first take. SaveHeldAt overwrites the stored count with the number held
  // so far, so a bound read again inside the loop would end it early.
  const int count = frame::SaveStore::GetHeldBrainrotCount();
  if (count <= 0) return;
  BrainrotCarrier* player = BrainrotUsers::Player();
  if (!player) {
    engine::Log::Warning(kLog, "no player carrier; the {} saved hot-bar brainrots stay in the store", count);
    return;
  }
  // Each restored brainrot is saved again at its new index, never past the
  // one being read, so reading and rewriting in one pass loses nothing.
  for (int i = 0; i < count; ++i) {
    const frame::BrainrotRecord record = frame::SaveStore::LoadHeldBrainrotRecord(i);
    if (record.Empty()) continue;
    // A skipped record closes the gap: if record 1 of 0, 1 and 2 is skipped, record 2 lands at
    // hot-bar index 1.
    if (record.id >= kinds) {
      engine::Log::Warning(kLog, "saved hot-bar brainrot {} is kind {} but the table has {}; skipped", i,
                           record.id, kinds);
      continue;
    }
    int level = record.level;
    if (level < 0) {
      engine::Log::Warning(kLog, "saved hot-bar brainrot {} holds level {}; read as 0", i, level);
      level = 0;
    }
    BrainrotGear* gear =
        SpawnBrainrot(BrainrotDataSO->DataList[static_cast<std::size_t>(record.id)],
                      static_cast<Brainrot_Mutation>(record.mutation), level,
                      static_cast<Brainrot_EventAdminType>(record.eventType));
    if (gear) player->TakeIntoHotBar(*gear);
  }
}

// The count is stored before the index is checked, so a call with an index past the end still
// brings the count up to date and writes no record.
void BrainrotManager::SaveHeldAt(int index) {
  const BrainrotCarrier* player = BrainrotUsers::Player();
  if (!player) return;
  const auto& held = player->m_currentHoldingBrainrots;
  frame::SaveStore::SetHeldBrainrotCount(static_cast<int>(held.size()));
  if (index < 0 || index >= static_cast<int>(held.size())) return;
  const BrainrotGear* gear = held[static_cast<std::size_t>(index)].Get();
  const Brainrot* b = gear ? gear->brainrot() : nullptr;
  // An entry whose object is gone is stored with id -1, which keeps the entries after it at their
  // own indices.
  if (!b) {
    frame::SaveStore::SaveHeldBrainrotRecord(index, -1, 0, 0, 0);
    return;
  }
  const Brainrot_EventAdminType event =
      b->CurDataEvent ? b->CurDataEvent->eventAdminType : Brainrot_EventAdminType::None;
  frame::SaveStore::SaveHeldBrainrotRecord(index, b->BrainrotId, static_cast<int>(b->MutationValue()),
                                           b->Level, static_cast<int>(event));
}

void BrainrotManager::SaveAllHeld() {
  const BrainrotCarrier* player = BrainrotUsers::Player();
  if (!player) return;
  const int count = static_cast<int>(player->m_currentHoldingBrainrots.size());
  // SaveHeldAt stores the count too, but with an empty hot-bar the loop makes no call, and without
  // this line the old count would remain.
  frame::SaveStore::SetHeldBrainrotCount(count);
  for (int i = 0; i < count; ++i) SaveHeldAt(i);
}

void BrainrotManager::FillBotBases() {
  const int kinds = BrainrotDataSO ? static_cast<int>(BrainrotDataSO->DataList.size()) : 0;
  for (const engine::Ref<Brainrot_BaseManager>& ref : m_allBases) {
    Brainrot_BaseManager* base = ref.Get();
    if (!base) continue;
    // Gives 0 to 4. The draw comes before the check below, so a base that is then skipped has
    // still used one random number.
    const int count = engine::Random::Range(0, kBotFillMax + 1);
    const int domain = std::min(kBotFillSlots, base->m_currentSlots);
    if (kinds <= 0 || domain <= 0) continue;
    // Distinct slots cannot outnumber the domain: a draw of 4 on a base with 3 slots places 3.
    const int placed = std::min(count, domain);
    frame::GameUtils::PickRandomUnique(m_pickWork, m_pickResult, placed, domain);
    for (int k = 0; k < placed; ++k) {
      Brainrot_BaseSlot* slot = base->Slot(m_pickResult[static_cast<std::size_t>(k)]);
      if (!slot) continue;
      const int kind = engine::Random::Range(0, kinds);
      PlaceSilently(*slot, kind, 0, RollMutation(), Brainrot_EventAdminType::None);
    }
  }
}

// The record is keyed by slotID, and RestorePlayerBase reads it back by slot index, so the two
// must agree.
void BrainrotManager::SaveSlot(const Brainrot_BaseSlot& slot) {
  const Brainrot* b = slot.isEmpty ? nullptr : slot.brainrot();
  if (!b) {
    frame::SaveStore::SaveBaseSlotRecord(slot.slotID, -1, 0, 0, 0);
    return;
  }
  const Brainrot_EventAdminType event =
      b->CurDataEvent ? b->CurDataEvent->eventAdminType : Brainrot_EventAdminType::None;
  frame::SaveStore::SaveBaseSlotRecord(slot.slotID, b->BrainrotId,
                                       static_cast<int>(b->MutationValue()), b->Level,
                                       static_cast<int>(event));
}

// The new count is saved first and then passed on: from 10 slots, 11 is stored and AddSlot
// receives 11. The floor is compared only afterwards, because adding the slot may have opened a
// new one, and the saved floor is only ever raised here.
void BrainrotManager::UnlockNextPlayerSlot() {
  Brainrot_BaseManager* base = m_playerBase.Get();
  if (!base) {
    engine::Log::Warning(kLog, "no player base to grow");
    return;
  }
  if (base->IsFull()) {
    engine::Log::Warning(kLog, "the player base is full ({} slots); nothing unlocked",
                         base->m_currentSlots);
    return;
  }
  SetPlayerSlotCount(PlayerSlotCount + 1);
  base->AddSlot(PlayerSlotCount);
  if (base->m_currentFloor > SavedFloor) SetReachedFloor(base->m_currentFloor);
}

// Without a pool the result is Default, with no roll made.
Brainrot_Mutation BrainrotManager::RollMutation() {
  if (!MutationPoolSO) return Brainrot_Mutation::Default;
  return MutationRoll::ValueOf(
      MutationRoll::Roll(*MutationPoolSO, m_mutationRollMin, m_totalMutationWeight));
}

// total has to be the weight sum of the pool passed in; it is not computed here. The lower bound
// of 0 adds one outcome to the manager's roll: a total of 4 gives five values, not four.
Brainrot_Mutation BrainrotManager::RollZoneMutation(int total, const Mutation_DataPoolSO& pool) {
  return MutationRoll::ValueOf(MutationRoll::Roll(pool, 0, total));
}

void BrainrotManager::InitMutations() {
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  if (pool && BrainrotDataSO) pool->CreateBrainrotParticlePools(*BrainrotDataSO);
  if (!MutationPoolSO) return;
  // The dictionary keeps bare pointers to the mutation assets, so they must outlive it. Skipping a
  // duplicate also avoids making a second effect pool for the same mutation.
  for (const MutationAndChance& entry : MutationPoolSO->DataList) {
    const Mutation_DataSO* mutation = entry.MutationSO;
    if (!mutation) continue;
    if (!m_mutationDict.emplace(mutation->MutationEnum, mutation).second) {
      engine::Log::Error(kLog, "mutation {} occurs twice in the pool; the first is kept",
                         frame::ToString(mutation->MutationEnum));
      continue;
    }
    if (mutation->HasParticle && pool) pool->CreateMutationEffectPool(*mutation);
  }
}

// Takes the same steps as PlaceSilently but uses no slot: the caller gets the gear and decides
// where it goes, as RestoreHotBar does with the player's hot-bar.
BrainrotGear* BrainrotManager::SpawnBrainrot(const TsunamiBrainrot_Data& data,
                                             Brainrot_Mutation mutation, int level,
                                             Brainrot_EventAdminType eventType) {
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  BrainrotMeshView* view = pool ? pool->Take() : nullptr;
  if (!view || !view->brainrot()) {
    engine::Log::Error(kLog, "no brainrot pool to spawn {} from", data.Data.Name);
    return nullptr;
  }
  view->Setup(data, level);
  Brainrot& brainrot = *view->brainrot();
  BrainrotGear* gear = brainrot.m_interactComponent.Get();
  if (gear) gear->SetInteractable(false);
  ApplyMutation(brainrot, mutation);
  brainrot.SetTimerVisible(false);
  brainrot.ApplyEventType(eventType);
  return gear;
}

void BrainrotManager::ApplyMutation(Brainrot& brainrot, Brainrot_Mutation mutation) {
  // Only mutations listed in the pool are in the dictionary, and Default is looked up like the
  // others. A saved value that has since left the pool therefore ends in the error branch.
  const auto it = m_mutationDict.find(mutation);
  if (it == m_mutationDict.end() || !it->second) {
    engine::Log::Error(kLog, "no mutation asset for value {}; {} keeps no mutation",
                       static_cast<int>(mutation), brainrot.gameObject().name());
    return;
  }
  ApplyMutation(brainrot, *it->second);
}

void BrainrotManager::ApplyMutation(Brainrot& brainrot, const Mutation_DataSO& mutation) {
  // Compares addresses, not values, which works because a loaded set holds one asset per mutation
  // value.
  if (brainrot.Mutation == &mutation) return;
  brainrot.SetMutation(mutation);
  BrainrotMeshView* view = brainrot.m_meshComponent.Get();
  if (!view) return;
  if (!mutation.HasMaterial) {
    // Needed when a brainrot changes from a mutation with a material to one without, as the old
    // material would otherwise stay on the mesh.
    view->RestoreMaterials();
    return;
  }
  if (!view->Data || view->Data->m_mats.empty()) return;
  const std::string& own = view->Data->m_mats.front();
  // The position of the kind's first material in the base list selects the replacement: if it is
  // third in the list, Materials[2] is used. A material that is not in the list cannot be
  // replaced, and the mesh keeps what it shows.
  const auto found = std::find(m_baseMaterialList.begin(), m_baseMaterialList.end(), own);
  if (found == m_baseMaterialList.end()) return;
  const auto i = static_cast<std::size_t>(found - m_baseMaterialList.begin());
  if (i >= mutation.Materials.size()) {
    engine::Log::Error(kLog, "mutation {} has no material for base material {} (index {} of {})",
                       frame::ToString(mutation.MutationEnum), own, i, mutation.Materials.size());
    return;
  }
  view->SetMaterial(
      gameObject().runtime().Service<engine::MaterialLibrary>().Get(mutation.Materials[i]));
}

// Changes the live value and the store together; assigning PlayerSlotCount directly would lose the
// change at the next start.
void BrainrotManager::SetPlayerSlotCount(int n) {
  PlayerSlotCount = n;
  frame::SaveStore::SetBaseSlotCount(n);
}

void BrainrotManager::SetReachedFloor(int n) {
  SavedFloor = n;
  frame::SaveStore::SetBaseFloor(n);
}

}  // namespace brainrot
