/*
 * Tracks which skins and wings are owned and equipped, in memory and in the mini-game save under a
 * slot number. InitSkins and InitWings need the lists and slots set beforehand; they load the
 * saved state and build an unlock registry and a map from item address to list index. When a
 * registry reports a finished unlock, it calls back into the controller, which marks the item as
 * owned and saves it. Equipping goes through the same maps when it starts from an item.
 */
#include "frame/settings/skin_controller.h"

#include "engine/core/log.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/saved_keys.h"
#include "frame/settings/confetti_slot.h"
#include "frame/util/checked_values.h"

namespace frame {
namespace {

constexpr const char* kContext = "SkinController";

// An index outside the text counts as not owned, so the flags may be shorter than the list: with
// "101", items 0 and 2 are owned, 1 and 3 are not.
bool IsOwned(const std::string& flags, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
         flags[static_cast<std::size_t>(index)] == '1';
}

// The lookup is by address, not by name, so a copy of an item is not found. An unknown or null
// item is logged and gives -1, which IsOwned treats as not owned.
int IndexOf(const std::unordered_map<const ShopItem*, int>& indexByItem, const ShopItem* item,
            const char* kind) {
  const auto it = indexByItem.find(item);
  if (it == indexByItem.end()) {
    engine::Log::Warning(kContext, "{} \"{}\" is not in the {} list", kind,
                         item ? item->m_itemName : std::string("(none)"), kind);
    return -1;
  }
  return it->second;
}

template <typename List>
const ShopItem* ItemAt(const List* list, int index) {
  // A missing list and an index out of range both give nullptr, so callers need no check of their
  // own.
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<std::size_t>(index)];
}

}  // namespace

namespace {
void PlayUnlockConfetti() {
  if (ConfettiSlot::Play) ConfettiSlot::Play();
}
}  // namespace

// Ownership is saved first, then the celebration, then the event.
void SkinUnlockRegistry::OnItemUnlocked(int id) {
  // With ownership stored first, a listener that calls IsSkinOwned during the event already gets
  // true.
  controller_.UnlockSkin(id);
  PlayUnlockConfetti();
  UnlockRegistry::OnItemUnlocked(id);
}

void WingUnlockRegistry::OnItemUnlocked(int id) {
  controller_.UnlockWing(id);
  PlayUnlockConfetti();
  UnlockRegistry::OnItemUnlocked(id);
}

void WingUnlockRegistry::MarkComplete(int id) {
  // Brings the progress up to its requirement and refreshes the views. Ownership is not written in
  // this method; that is the work of UnlockWing. An unknown id changes nothing.
  UnlockProgress* progress = Find(id, "MarkComplete");
  if (!progress) return;
  progress->current = progress->required;
  progress->unlocked = true;
  RefreshViews(id);
}

// Clears the memory without writing to the save. Afterwards views are refused until InitSkins and
// InitWings have run again.
void SkinController::Reset() {
  skinData = nullptr;
  skinSlot = -1;
  wingData = nullptr;
  wingSlot = -1;
  skinUnlocks.reset();
  skinIndexByItem.clear();
  equippedSkin = 0;
  ownedSkins.clear();
  wingUnlocks.reset();
  wingIndexByItem.clear();
  equippedWing = 0;
  ownedWings.clear();
}

void SkinController::InitSkins() {
  equippedSkin = MinigameSaveStore::GetEquippedSkin(skinSlot);
  ownedSkins = MinigameSaveStore::GetSkinOwnedFlags(skinSlot);
  // The registry calls back into this controller, so the controller must outlive it and stay at
  // the same address. Replacing it discards the earlier progress, and views have to register with
  // the new one.
  skinUnlocks = std::make_unique<SkinUnlockRegistry>(*this);
  skinIndexByItem.clear();
  if (skinData) {
    for (std::size_t i = 0; i < skinData->m_shopItemData.size(); ++i) {
      const SkinShopData& skin = skinData->m_shopItemData[i];
      // Progress entries are added in list order, so a registry id equals the list index;
      // OnItemUnlocked relies on this when it passes its id to UnlockSkin.
      skinUnlocks->AddProgress(UnlockProgress{0, skin.m_itemAdAmount});
      // The key is the address of the list element, so the list must not be reallocated or
      // replaced while this map is in use.
      skinIndexByItem[&skin] = static_cast<int>(i);
    }
  }
  // The first skin is owned from the start. This runs even without a list, and it writes the flags
  // back to the save.
  UnlockSkin(0);
  if (SkinCount() > 0) {
    // The saved index may come from a list of another length, so it is checked against the present
    // one, with the key's fallback at hand. The result stays in memory and is not saved here.
    // Without a list there is no range, and the saved index is kept.
    equippedSkin = IndexOr(equippedSkin, SkinCount(), saved_keys::kEquippedSkin.fallback,
                           saved_keys::kEquippedSkin.Key(skinSlot));
  }
}

void SkinController::InitWings() {
  equippedWing = MinigameSaveStore::GetEquippedWing(wingSlot);
  ownedWings = MinigameSaveStore::GetWingOwnedFlags(wingSlot);
  wingUnlocks = std::make_unique<WingUnlockRegistry>(*this);
  wingIndexByItem.clear();
  if (wingData) {
    for (std::size_t i = 0; i < wingData->m_wingShopItemData.size(); ++i) {
      const WingDisplayData& wing = wingData->m_wingShopItemData[i];
      wingUnlocks->AddProgress(UnlockProgress{0, wing.m_itemAdAmount});
      wingIndexByItem[&wing] = static_cast<int>(i);
    }
  }
  // As with skins, the first wing is owned from the start, and the flags are saved even when there
  // is no list.
  UnlockWing(0);
  if (WingCount() > 0) {
    equippedWing = IndexOr(equippedWing, WingCount(), saved_keys::kEquippedWing.fallback,
                           saved_keys::kEquippedWing.Key(wingSlot));
  }
}

bool SkinController::IsSkinOwned(int index) const {
  return IsOwned(ownedSkins, index);
}
bool SkinController::IsWingOwned(int index) const {
  return IsOwned(ownedWings, index);
}

bool SkinController::IsSkinItemOwned(const ShopItem* item) const {
  // An item outside the list becomes index -1, so the answer is false and a warning is logged.
  return IsSkinOwned(IndexOf(skinIndexByItem, item, "skin"));
}

bool SkinController::IsWingItemOwned(const ShopItem* item) const {
  return IsWingOwned(IndexOf(wingIndexByItem, item, "wing"));
}

bool SkinController::IsSkinItemEquipped(const ShopItem* item) const {
  const ShopItem* equipped = ItemAt(skinData ? &skinData->m_shopItemData : nullptr, equippedSkin);
  // Items are compared by address. The test for a null item matters because the equipped lookup
  // can also give nullptr, and two nulls would otherwise count as equipped.
  return item && equipped == item;
}

bool SkinController::IsWingItemEquipped(const ShopItem* item) const {
  const ShopItem* equipped =
      ItemAt(wingData ? &wingData->m_wingShopItemData : nullptr, equippedWing);
  return item && equipped == item;
}

void SkinController::UnlockSkin(int index) {
  if (index < 0) {
    engine::Log::Error(kContext, "UnlockSkin: no skin {}", index);
    return;
  }
  // Replaces one character at the index: "100" with index 2 becomes "101".
  SetOwnedSkinFlags(MinigameSaveStore::ReplaceAt(ownedSkins, index, 1, "1"));
}

void SkinController::UnlockWing(int index) {
  if (index < 0) {
    engine::Log::Error(kContext, "UnlockWing: no wing {}", index);
    return;
  }
  ownedWings = MinigameSaveStore::ReplaceAt(ownedWings, index, 1, "1");
  MinigameSaveStore::SetWingOwnedFlags(ownedWings, wingSlot);
}

void SkinController::SetOwnedSkinFlags(std::string flags) {
  // Memory and save change together here, so the saved text matches what IsSkinOwned reads.
  ownedSkins = std::move(flags);
  MinigameSaveStore::SetSkinOwnedFlags(ownedSkins, skinSlot);
}

void SkinController::ReloadOwnedWingFlags() {
  // Picks up flags that were changed in the save without going through this controller. The
  // progress in the wing registry is left as it is.
  ownedWings = MinigameSaveStore::GetWingOwnedFlags(wingSlot);
}

void SkinController::SetEquippedSkin(int index) {
  // Neither ownership nor range is checked, so that is up to the caller; EquipSkinItem gets a
  // valid index by looking up the item.
  equippedSkin = index;
  MinigameSaveStore::SetEquippedSkin(index, skinSlot);
}

void SkinController::SetEquippedWing(int index) {
  equippedWing = index;
  MinigameSaveStore::SetEquippedWing(index, wingSlot);
}

void SkinController::EquipSkinItem(const ShopItem* item) {
  if (const int index = IndexOf(skinIndexByItem, item, "skin"); index >= 0) {
    SetEquippedSkin(index);
  }
}

void SkinController::EquipWingItem(const ShopItem* item) {
  // An unknown item leaves the equipped wing and the save unchanged.
  if (const int index = IndexOf(wingIndexByItem, item, "wing"); index >= 0) {
    SetEquippedWing(index);
  }
}

int SkinController::SkinCount() const {
  // The count is 0 without a list, which makes InitSkins skip its range check.
  return skinData ? static_cast<int>(skinData->m_shopItemData.size()) : 0;
}

int SkinController::WingCount() const {
  return wingData ? static_cast<int>(wingData->m_wingShopItemData.size()) : 0;
}

void SkinController::RegisterSkinUnlockView(IUnlockView& view, bool paid) {
  // The registry exists from InitSkins until Reset; a view registered outside that time is logged
  // and ignored.
  if (!skinUnlocks) {
    engine::Log::Error(kContext, "skin view \"{}\" registered before the skins were loaded",
                       view.Name());
    return;
  }
  skinUnlocks->Register(view, paid);
}

void SkinController::RegisterWingUnlockView(IUnlockView& view, bool paid) {
  if (!wingUnlocks) {
    engine::Log::Error(kContext, "wing view \"{}\" registered before the wings were loaded",
                       view.Name());
    return;
  }
  wingUnlocks->Register(view, paid);
}

}  // namespace frame
