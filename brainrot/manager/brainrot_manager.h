#pragma once
// The scene singleton of a brainrot game: its kind table and mutation pool,
// the player's slot count and floor, the bot-base labels, the mutation
// roll, and building brainrots from kind, mutation, level and event type.
//
// Order of use: the manager is created (creation step below), then the game
// calls InitMutations, then InitBases. Games derive their controllers from
// it; InitBases, the creation step (OnSingletonAwake) and RollMutation are
// the overridable steps, in this order.
//
// The bases: InitBases draws each bot base's slot count (10 to 29, 10 with
// probability 26/45) and profit multiplier (1.0 to 7.0 in steps of 0.5),
// sets up the player's base with the saved slot count, restores its saved
// slots and fills the bot bases at random (0 to 4 brainrots on distinct
// slots among the first 10). Only the player's base is saved, slot by slot
// (SaveSlot); bot bases are rebuilt on every start. While it lives the
// manager is the slots' host (brainrot/base/base_slot_host.h).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brainrot/base/base_slot_host.h"
#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/base/brainrot_base_slot.h"
#include "brainrot/carry/held_save_host.h"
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

class BrainrotManager : public engine::SingletonComponent<BrainrotManager>,
                        public IBaseSlotHost,
                        public IHeldSaveHost {
 public:
  static constexpr int kBotSlotMin = -15;    // draws at or below 10 give 10
  static constexpr int kBotSlotMax = 29;
  static constexpr int kBotMultiplierMin = 2;   // times 0.5
  static constexpr int kBotMultiplierMax = 14;
  static constexpr int kBotFillMax = 4;
  static constexpr int kBotFillSlots = 10;  // bot brainrots stand among the first ten
  static constexpr int kMaxBotBases = 12;
  static constexpr std::string_view kBotBaseFormat = "{}'s Base";

  const Brainrot_DataSO* BrainrotDataSO = nullptr;
  engine::Ref<Brainrot_BaseManager> m_playerBase;
  std::vector<engine::Ref<Brainrot_BaseManager>> m_allBases;  // the bot bases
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

  // The bot bases drawn and set up, the player's base set up and restored,
  // the bot bases filled.
  virtual void InitBases();
  // The creation step: the saved floor and slot count (the default count
  // saved on first start) given to the player's base, the plate pitch back
  // to 1, the total mutation weight, the gear unlocks of the game and a
  // distinct bot name on every bot-base label.
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;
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

  // The wallet to every slot interaction of the player's base, then each
  // usable slot's saved record placed silently. An unknown kind id leaves
  // the slot empty (logged); a negative level reads as 0 (logged). Then the
  // saved hot-bar onto the player's (user 0) hot-bar, in order: a record of
  // id -1 or of a kind outside the table (logged) is skipped, so the
  // hot-bar is saved back without gaps; records past the saved count stay
  // in the store unread.
  void RestorePlayerBase();
  // The player's held count and the record at that index.
  void SaveHeldAt(int index) override;
  // The player's held count and every record from index 0.
  void SaveAllHeld() override;
  // 0 to 4 random kinds at level 0 with rolled mutations on distinct slots
  // among the first ten of each bot base.
  void FillBotBases();
  // The slot's record: (id, -1, 0, 0, 0) when empty.
  void SaveSlot(const Brainrot_BaseSlot& slot) override;
  // One more slot on the player's base (count and reached floor saved);
  // nothing on a full base (logged).
  void UnlockNextPlayerSlot();

  engine::ParticleSystem* PlateParticle() const override { return m_plateParticle.Get(); }
  engine::ParticleSystem* UpgradeParticle() const override { return m_upgradeParticle.Get(); }

  static void SetPlayerSlotCount(int n);
  static int GetPlayerSlotCount() { return PlayerSlotCount; }
  static void SetReachedFloor(int n);

 private:
  // A brainrot of the kind from the pool, set up at the level, not
  // interactable, placed silently on the slot with the mutation.
  void RestoreHotBar(int kinds);
  void PlaceSilently(Brainrot_BaseSlot& slot, int kind, int level, Brainrot_Mutation mutation,
                     Brainrot_EventAdminType eventType);

  std::shared_ptr<const BrainrotAssets> assets_;
};

}  // namespace brainrot
