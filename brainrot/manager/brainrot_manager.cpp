#include "brainrot/manager/brainrot_manager.h"

#include <algorithm>
#include <fmt/format.h>

#include "brainrot/entity/brainrot_mesh_view.h"
#include "brainrot/entity/brainrot_pool.h"
#include "brainrot/model/mutation_roll.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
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
  if (PlayerSlotCount < 0) {
    frame::SaveStore::SetBaseSlotCount(m_defaultSlots);
    PlayerSlotCount = m_defaultSlots;
  }
  m_totalMutationWeight = MutationPoolSO ? MutationRoll::TotalWeight(*MutationPoolSO) : 0;
  tmpl::GearUnlockRegistry::ResetSaveContainer();
  if (m_gearDataController) tmpl::GearUnlockRegistry::Load(m_gearDataController);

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

Brainrot_Mutation BrainrotManager::RollMutation() {
  if (!MutationPoolSO) return Brainrot_Mutation::Default;
  return MutationRoll::ValueOf(
      MutationRoll::Roll(*MutationPoolSO, m_mutationRollMin, m_totalMutationWeight));
}

Brainrot_Mutation BrainrotManager::RollZoneMutation(int total, const Mutation_DataPoolSO& pool) {
  return MutationRoll::ValueOf(MutationRoll::Roll(pool, 0, total));
}

void BrainrotManager::InitMutations() {
  Brainrot_Pool* pool = Brainrot_Pool::Instance();
  if (pool && BrainrotDataSO) pool->CreateBrainrotParticlePools(*BrainrotDataSO);
  if (!MutationPoolSO) return;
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
  const auto it = m_mutationDict.find(mutation);
  if (it == m_mutationDict.end() || !it->second) {
    engine::Log::Error(kLog, "no mutation asset for value {}; {} keeps no mutation",
                       static_cast<int>(mutation), brainrot.gameObject().name());
    return;
  }
  ApplyMutation(brainrot, *it->second);
}

void BrainrotManager::ApplyMutation(Brainrot& brainrot, const Mutation_DataSO& mutation) {
  if (brainrot.Mutation == &mutation) return;
  brainrot.SetMutation(mutation);
  BrainrotMeshView* view = brainrot.m_meshComponent.Get();
  if (!view) return;
  if (!mutation.HasMaterial) {
    view->RestoreMaterials();
    return;
  }
  if (!view->Data || view->Data->m_mats.empty()) return;
  const std::string& own = view->Data->m_mats.front();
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

void BrainrotManager::SetPlayerSlotCount(int n) {
  PlayerSlotCount = n;
  frame::SaveStore::SetBaseSlotCount(n);
}

void BrainrotManager::SetReachedFloor(int n) {
  SavedFloor = n;
  frame::SaveStore::SetBaseFloor(n);
}

}  // namespace brainrot
