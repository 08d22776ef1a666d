#pragma once
// Which skins and wings a player owns and wears. Ownership is a '0'/'1'
// flag string per kind (character i is '1' when item i is owned) saved in
// the per-mini-game store; every change is saved at once. The controller
// also builds the unlock registries through which skins and wings are
// unlocked by advertisements or purchases.
//
// The settings profile owns the global controller (slots -1); an idle game
// owns one for its own skins (slot = its mini-game index).

#include <memory>
#include <string>
#include <unordered_map>

#include "frame/settings/shop_data.h"
#include "frame/unlock/unlock_registry.h"

namespace frame {

class SkinController;

// Unlocking a skin marks it owned (and saved) before the unlock is raised.
class SkinUnlockRegistry : public UnlockRegistry {
 public:
  explicit SkinUnlockRegistry(SkinController& controller) : controller_(controller) {}

 protected:
  void OnItemUnlocked(int id) override;

 private:
  SkinController& controller_;
};

class WingUnlockRegistry : public UnlockRegistry {
 public:
  explicit WingUnlockRegistry(SkinController& controller) : controller_(controller) {}

  // Sets the count to the requirement and refreshes every view, without
  // raising the unlock.
  void MarkComplete(int id);

 protected:
  void OnItemUnlocked(int id) override;

 private:
  SkinController& controller_;
};

class SkinController {
 public:
  SkinController() = default;
  SkinController(const SkinController&) = delete;
  SkinController& operator=(const SkinController&) = delete;

  // Set by the owner before InitSkins / InitWings.
  const SO_ShopData* skinData = nullptr;
  int skinSlot = -1;
  const SO_WingShopData* wingData = nullptr;
  int wingSlot = -1;

  // Load the saved ownership and equipped item, build a new registry with
  // one record per list item, and own the first item (saved).
  void InitSkins();
  void InitWings();
  // Back to a controller that was never initialised (no lists, no
  // registries, nothing owned or equipped).
  void Reset();

  // Character index is '1'; an index outside the string reads as not owned.
  bool IsSkinOwned(int index) const;
  bool IsWingOwned(int index) const;
  // By list item; an item of no list here is logged and reads as not owned.
  bool IsSkinItemOwned(const ShopItem* item) const;
  bool IsWingItemOwned(const ShopItem* item) const;
  // The item is the list entry at the equipped index (the same object).
  bool IsSkinItemEquipped(const ShopItem* item) const;
  bool IsWingItemEquipped(const ShopItem* item) const;

  // Mark owned and save; a string shorter than index is padded with '0'.
  // A negative index is logged and changes nothing.
  void UnlockSkin(int index);
  void UnlockWing(int index);
  void SetOwnedSkinFlags(std::string flags);
  // Reads the owned-wings string of the current mini-game again, writing
  // nothing (an owner that keeps the same flags has changed them).
  void ReloadOwnedWingFlags();

  void SetEquippedSkin(int index);
  void SetEquippedWing(int index);
  // By list item; an unknown item is logged and changes nothing.
  void EquipSkinItem(const ShopItem* item);
  void EquipWingItem(const ShopItem* item);

  int EquippedSkin() const { return equippedSkin; }
  int EquippedWing() const { return equippedWing; }
  const std::string& OwnedSkinFlags() const { return ownedSkins; }
  const std::string& OwnedWingFlags() const { return ownedWings; }
  int SkinCount() const;
  int WingCount() const;

  // Registers a view of a skin (wing) with its registry; paid items unlock
  // on the first try. Logged and skipped before InitSkins (InitWings).
  void RegisterSkinUnlockView(IUnlockView& view, bool paid);
  void RegisterWingUnlockView(IUnlockView& view, bool paid);
  // Null before InitSkins / InitWings.
  SkinUnlockRegistry* SkinUnlocks() { return skinUnlocks.get(); }
  WingUnlockRegistry* WingUnlocks() { return wingUnlocks.get(); }

 private:
  std::unique_ptr<SkinUnlockRegistry> skinUnlocks;
  std::unordered_map<const ShopItem*, int> skinIndexByItem;
  int equippedSkin = 0;
  std::string ownedSkins;
  std::unique_ptr<WingUnlockRegistry> wingUnlocks;
  std::unordered_map<const ShopItem*, int> wingIndexByItem;
  int equippedWing = 0;
  std::string ownedWings;
};

}  // namespace frame
