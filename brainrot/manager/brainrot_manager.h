#pragma once
// The scene singleton of a brainrot game: its kind table and mutation pool,
// the player's slot count and floor, the bot-base labels, the mutation
// roll, and building brainrots from kind, mutation, level and event type.
//
// Order of use: the manager is created (creation step below), then the game
// calls InitMutations, then InitBases. Games derive their controllers from
// it; InitBases, the creation step (OnSingletonAwake) and RollMutation are
// the overridable steps, in this order.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brainrot/entity/brainrot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/model/brainrot_assets.h"
#include "brainrot/model/brainrot_types.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "frame/economy/money_controller.h"
#include "template/gear/gear_data.h"

namespace brainrot {

class BrainrotManager : public engine::SingletonComponent<BrainrotManager> {
 public:
  static constexpr int kMaxBotBases = 12;
  static constexpr std::string_view kBotBaseFormat = "{}'s Base";

  const Brainrot_DataSO* BrainrotDataSO = nullptr;
  int m_defaultSlots = 10;
  engine::Ref<frame::MoneyController> m_cashMoney;
  std::vector<engine::Ref<Brainrot>> m_activeBrainrots;  // filled by the games
  const Mutation_DataPoolSO* MutationPoolSO = nullptr;
  engine::Ref<engine::ParticleSystem> m_upgradeParticle;
  engine::Ref<engine::ParticleSystem> m_plateParticle;
  const tmpl::GearDataManager_SO* m_gearDataController = nullptr;
  std::vector<engine::Ref<engine::WorldText>> m_botBases;  // at most kMaxBotBases
  static inline int SavedFloor = 0;
  static inline int PlayerSlotCount = 0;
  // Materials mutations can replace, in the order of Mutation_DataSO::Materials.
  std::vector<std::string> m_baseMaterialList;
  std::map<Brainrot_Mutation, const Mutation_DataSO*> m_mutationDict;
  int m_totalMutationWeight = 0;
  int m_mutationRollMin = 1;
  std::array<int, 30> m_pickWork{};
  std::array<int, kMaxBotBases> m_pickResult{};

  // Takes the kind table and pool of a loaded set and keeps it alive.
  void UseAssets(std::shared_ptr<const BrainrotAssets> assets);
  const BrainrotAssets* assets() const { return assets_.get(); }

  // Empty here: the bases fill it.
  virtual void InitBases() {}
  // The creation step: the saved floor and slot count (the default count
  // saved on first start), the total mutation weight, the gear unlocks of
  // the game and a distinct bot name on every bot-base label.
  void OnSingletonAwake() override;
  // The manager's roll: r among 1..total.
  virtual Brainrot_Mutation RollMutation();
  // The zone's roll: r among 0..total.
  static Brainrot_Mutation RollZoneMutation(int total, const Mutation_DataPoolSO& pool);

  // The kind effect pools, the mutation dictionary and the mutation effect pools.
  void InitMutations();
  // A brainrot of the kind from the pool, not interactable, with the
  // mutation, its timer label hidden and the event type applied. nullptr
  // without a pool.
  BrainrotGear* SpawnBrainrot(const TsunamiBrainrot_Data& data, Brainrot_Mutation mutation,
                              int level, Brainrot_EventAdminType eventType);
  // The dictionary's asset for the value; a value without one is logged and
  // leaves the brainrot as it is (a fresh one without a mutation).
  void ApplyMutation(Brainrot& brainrot, Brainrot_Mutation mutation);
  // Nothing when the brainrot has it already; otherwise SetMutation and the
  // mutation's material on the mesh (its own materials when it has none).
  void ApplyMutation(Brainrot& brainrot, const Mutation_DataSO& mutation);

  static void SetPlayerSlotCount(int n);
  static int GetPlayerSlotCount() { return PlayerSlotCount; }
  static void SetReachedFloor(int n);

 private:
  std::shared_ptr<const BrainrotAssets> assets_;
};

}  // namespace brainrot
