#pragma once
// The saved progress of an idle map game, one manager per idle scene: the
// lucky-spin count with its daily accrual from offline time, the current and
// unlocked maps, the owned wings with their ad-count unlock registry, the
// pet counts per pet and level, the discovered pets and the first-egg
// tutorial flag. Every value is kept per mini-game (the current mini-game of
// the save store) and written through at once.
//
// The manager also holds the data assets the other idle pieces read through
// it (skin list, wing list, pet list, rarity table) and the skin and wing
// ownership controller of its mini-game. Its values are static: they outlive
// a scene load and are loaded again at the next idle scene's start-up.
//
//   auto& m = go.AddComponentWith<IdleProgressManager>([&](IdleProgressManager& p) {
//     ApplyIdleAssets(p, LoadIdleAssets(kClimbAssets));
//   });  // start-up runs when the component is created
//
// A second manager in a scene stays inert; Instance keeps the first.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "frame/settings/shop_data.h"
#include "frame/settings/skin_controller.h"
#include "frame/unlock/unlock_view.h"
#include "idle/records/pet_data.h"

namespace idle {

class IdleProgressManager : public engine::Component {
 public:
  // The live manager, or nullptr.
  static IdleProgressManager* Instance();

  // Designer values; nothing here reads m_id or m_music.
  int m_id = 0;
  std::string m_music;
  // Wing 0 is owned from the start.
  bool UnlockFirstWing = false;

  const frame::SO_ShopData* m_skinData = nullptr;
  const frame::SO_WingShopData* m_wingShopData = nullptr;
  const SO_PetItemDataV2* m_petData = nullptr;
  const SO_Rarity* m_rarityData = nullptr;

  // Skin and wing ownership of the current idle mini-game (created once per
  // run, pointed at the mini-game at each start-up).
  static inline frame::SkinController CubraSkinController;

  // Runs the start-up on this component when no manager is live.
  void EnsureInitialized();

  // Spins.
  static int GetSpinCount() { return spinCount_; }
  static void SetSpinCount(int count);
  // Whole minutes of the last offline computation (at most 7200).
  static int OfflineMinutes() { return offlineMinutes_; }

  // Maps (teleport locations).
  static int GetCurrentMap() { return currentMap_; }
  static void SetCurrentMap(int map);
  static bool IsMapUnlocked(int map);
  static void UnlockMap(int map);

  // Wings. InitWings runs at the end of start-up; the registry it builds
  // owns a completed wing through CubraSkinController.
  void InitWings();
  static bool IsWingOwned(int index);
  bool IsWingItemOwned(const frame::ShopItem* item) const;
  // Marks the wing owned and saves; a negative index is logged and skipped.
  void OwnWing(int index);
  static const std::string& GetOwnedWingFlags() { return ownedWingFlags_; }
  void SetOwnedWingFlags(std::string flags);
  // -1 for an item of no wing here.
  int GetWingIndex(const frame::ShopItem* item) const;
  // Equipping is not saved.
  void EquipWingItem(const frame::ShopItem* item);
  bool IsWingItemEquipped(const frame::ShopItem* item) const;
  static int GetEquippedWing() { return equippedWing_; }  // negative: none
  static void SetEquippedWing(int index) { equippedWing_ = index; }
  // Logged and skipped before InitWings.
  void RegisterWingUnlockView(frame::IUnlockView& view, bool paid);
  frame::WingUnlockRegistry* WingUnlocks() { return m_wingDataHolder.get(); }

  // Pets: ids 0..39, levels 0..2. Outside that grid a count reads 0 and a
  // write is logged and skipped.
  int GetPetCount(int pet, int level) const;
  // By the pet's record in m_petData; an unknown pet is logged.
  void SetPetCount(const PetItem& pet, int level, int count);
  void SetPetCountAt(int pet, int level, int count);
  // The id of the record in m_petData (-1 when it is none of them).
  int PetId(const PetItem& pet) const;
  // The pets in use: the first 40 of m_petData at most (null: none).
  int PetCount() const;
  const PetItem* GetPet(int pet) const;
  // The rarity row of the index, or nullptr.
  const RarityColor* GetRarity(int rarityIndex) const;

  static bool IsPetDiscovered(int pet);
  // Writes only when the flag changes; an id outside 0..39 is logged.
  static void SetPetDiscovered(int pet, bool discovered);
  static const std::string& GetDiscoveredFlags() { return discoveredFlags_; }
  static void SetDiscoveredFlags(std::string flags);

  // First-egg tutorial.
  static bool IsTutorialDone();
  static void SetTutorialDone(int done);

  // Back to the values of program start.
  static void ResetStatics();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartUp();
  // Offline minutes from the saved time; false when none can be read.
  static bool ComputeOfflineMinutes();
  // Step A: the spins of whole offline days (start-up only).
  static void AddOfflineSpins();
  // Step B: the saved time moves to now once a whole day lies between.
  static void UpdateLastSaveTime();
  static void SaveNow();
  void LoadPets();

  static inline int currentMap_ = 0;
  static inline int spinCount_ = 1;
  static inline int offlineMinutes_ = 0;
  static inline int equippedWing_ = -1;
  static inline std::string ownedWingFlags_;
  static inline std::string discoveredFlags_;

  std::unique_ptr<frame::WingUnlockRegistry> m_wingDataHolder;
  std::unordered_map<const frame::ShopItem*, int> wingIndexByItem_;
  std::array<std::array<int, kPetLevels>, kMaxPets> m_petSave{};
  engine::ScopedConnection wingUnlocked_;
};

}  // namespace idle
