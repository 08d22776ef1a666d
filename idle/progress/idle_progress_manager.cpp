/*
 * Keeps a game's progress in static members and passes each saved change on to the mini-game save
 * store. Awake or EnsureInitialized leads to StartUp, where one component claims the instance slot
 * and then loads spins, maps, skins, pets and wings in a fixed order. Wing ownership lives in the
 * store, in this class and in the skin controller, and travels two ways: OwnWing saves and then
 * makes the controller reload, while a completed unlock is saved by the controller and copied back
 * here. Disabling or pausing may move the saved time from which the next start counts its offline
 * spins.
 */
#include "idle/progress/idle_progress_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/singleton.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "idle/progress/offline_time.h"

namespace idle {
namespace {

constexpr const char* kContext = "IdleProgressManager";
using Store = frame::MinigameSaveStore;
using Slot = engine::InstanceSlot<IdleProgressManager>;

// Static members survive a scene load, so putting them back to their first values needs this hook.
const engine::RunStaticsReset kRunReset{"IdleProgressManager", &IdleProgressManager::ResetStatics};

// Guards the indexing of m_petSave, whose operator[] does no bounds check of its own.
bool InGrid(int pet, int level) {
  return pet >= 0 && pet < kMaxPets && level >= 0 && level < kPetLevels;
}

// Flags are a text with one character per item, and an index past its end reads as false. In "01"
// index 1 is set and index 5 is not, so an empty or short text needs no padding before reading.
bool FlagAt(const std::string& flags, int index) {
  return index >= 0 && index < static_cast<int>(flags.size()) &&
         flags[static_cast<std::size_t>(index)] == '1';
}

}  // namespace

IdleProgressManager* IdleProgressManager::Instance() { return Slot::Get(); }

// Assigns the members directly and not through the setters, which would write these start values
// into the save.
void IdleProgressManager::ResetStatics() {
  currentMap_ = 0;
  spinCount_ = 1;
  offlineMinutes_ = 0;
  equippedWing_ = -1;
  ownedWingFlags_.clear();
  discoveredFlags_.clear();
  CubraSkinController.Reset();
}

void IdleProgressManager::Awake() { StartUp(); }

void IdleProgressManager::EnsureInitialized() {
  if (!Instance()) StartUp();
}

void IdleProgressManager::StartUp() {
  // The claim comes before any loading. A second manager leaves here, so it cannot add the offline
  // spins again or point the shared controller at its own lists.
  if (!Slot::Claim(this)) {
    engine::Log::Info(kContext, "a second manager stays inert");
    return;
  }
  frame::GameSettings::LoadBestTotalMoney();
  spinCount_ = Store::GetLuckySpinCount();
  // Needs the stored count from the line above, because the offline spins are added to it and the
  // sum is saved.
  AddOfflineSpins();
  // Done at each start, so even a new save has one open map.
  UnlockMap(0);
  // Slots and lists are set before InitSkins, as the controller is shared by all idle games and
  // may still point at the previous one.
  CubraSkinController.skinSlot = frame::SaveStore::CurrentMinigame;
  CubraSkinController.wingSlot = frame::SaveStore::CurrentMinigame;
  CubraSkinController.skinData = m_skinData;
  CubraSkinController.wingData = m_wingShopData;
  CubraSkinController.InitSkins();
  LoadPets();
  currentMap_ = Store::GetTeleportLocationIndex();
  // Before any wing zone refreshes.
  InitWings();
}

void IdleProgressManager::OnDisable() {
  if (Instance() == this) UpdateLastSaveTime();
}

// Ignores its argument, so pausing and resuming are handled alike.
void IdleProgressManager::OnApplicationPause(bool /*paused*/) {
  if (Instance() == this) UpdateLastSaveTime();
}

void IdleProgressManager::OnDestroy() {
  // A second, inert manager must not release the slot that the first one still holds.
  if (Instance() == this) Slot::Release(this);
}

// --- Offline spins ---

bool IdleProgressManager::ComputeOfflineMinutes() {
  const std::string saved = Store::GetLastSaveTime();
  // No time was saved yet. This is a normal case and is not logged, unlike a text that cannot be
  // read.
  if (saved.empty()) return false;
  const std::optional<std::int64_t> seconds = ParseLocalTime(saved);
  if (!seconds) {
    engine::Log::Error(kContext, "last save time '{}' does not read as a time; taken as absent",
                       saved);
    return false;
  }
  const std::int64_t now = LocalSeconds(engine::WallClock::Current().Local());
  // Written only on success. On the false paths the old value stays, which is why AddOfflineSpins
  // sets it to 0 itself.
  offlineMinutes_ = OfflineMinutesBetween(*seconds, now);
  return true;
}

void IdleProgressManager::SaveNow() {
  Store::SetLastSaveTime(FormatLocalTime(engine::WallClock::Current().Local()));
}

// Gives one spin for each whole day away: 3000 minutes / 1440 gives 2, and the limit of 7200
// minutes gives 5 at most. A usable saved time is not moved here; that is left to
// UpdateLastSaveTime.
void IdleProgressManager::AddOfflineSpins() {
  if (!ComputeOfflineMinutes()) {
    // No usable time: the daily accrual starts from now.
    offlineMinutes_ = 0;
    SaveNow();
  }
  // A time in the future (a clock set back) takes no spins away.
  SetSpinCount(spinCount_ + std::max(0, offlineMinutes_ / kMinutesPerDay));
}

void IdleProgressManager::UpdateLastSaveTime() {
  if (!ComputeOfflineMinutes()) return;
  // Below one day the old time is kept, so parts of a day add up over several sessions: 1439
  // minutes changes nothing, 1440 saves. A saved time a day or more in the future gives a negative
  // quotient and is also replaced by now.
  if (offlineMinutes_ / kMinutesPerDay != 0) SaveNow();
}

void IdleProgressManager::SetSpinCount(int count) {
  spinCount_ = count;
  Store::SetLuckySpinCount(count);
}

// --- Maps ---

void IdleProgressManager::SetCurrentMap(int map) {
  currentMap_ = map;
  Store::SetTeleportLocationIndex(map);
}

bool IdleProgressManager::IsMapUnlocked(int map) { return Store::IsTeleportLocationUnlocked(map); }

void IdleProgressManager::UnlockMap(int map) { Store::SetTeleportLocationUnlocked(map, true); }

// --- Wings ---

void IdleProgressManager::InitWings() {
  ownedWingFlags_ = Store::GetWingOwnedFlags(frame::SaveStore::CurrentMinigame);
  // Brings the controller to the stored flags before the registry is built on it.
  CubraSkinController.ReloadOwnedWingFlags();
  m_wingDataHolder = std::make_unique<frame::WingUnlockRegistry>(CubraSkinController);
  wingIndexByItem_.clear();
  if (m_wingShopData) {
    const auto& wings = m_wingShopData->m_wingShopItemData;
    for (std::size_t i = 0; i < wings.size(); ++i) {
      // Entries are added in list order, so an entry's position in the registry is the wing's
      // index.
      m_wingDataHolder->AddProgress(frame::UnlockProgress{0, wings[i].m_itemAdAmount});
      // The key is the record's address inside the list, so the list must not be changed or moved
      // while this map is in use.
      wingIndexByItem_[&wings[i]] = static_cast<int>(i);
    }
  }
  // The controller has saved the wing as owned; read the same text.
  wingUnlocked_ = m_wingDataHolder->Unlocked.Connect(
      [](int) { ownedWingFlags_ = CubraSkinController.OwnedWingFlags(); });
  if (UnlockFirstWing) {
    OwnWing(0);
    // Turns -1 (none) into wing 0 but keeps a higher choice: a wing 3 equipped before a scene load
    // stays equipped.
    equippedWing_ = std::max(equippedWing_, 0);
  }
}

bool IdleProgressManager::IsWingOwned(int index) { return FlagAt(ownedWingFlags_, index); }

bool IdleProgressManager::IsWingItemOwned(const frame::ShopItem* item) const {
  // An item that is not in the list becomes index -1, which reads as not owned.
  return IsWingOwned(GetWingIndex(item));
}

void IdleProgressManager::OwnWing(int index) {
  if (index < 0) {
    engine::Log::Error(kContext, "OwnWing: no wing {}", index);
    return;
  }
  SetOwnedWingFlags(Store::ReplaceAt(ownedWingFlags_, index, 1, "1"));
}

void IdleProgressManager::SetOwnedWingFlags(std::string flags) {
  ownedWingFlags_ = std::move(flags);
  // The save goes before the reload, since the controller is given no text and has to find the new
  // flags in the store.
  Store::SetWingOwnedFlags(ownedWingFlags_, frame::SaveStore::CurrentMinigame);
  CubraSkinController.ReloadOwnedWingFlags();
}

int IdleProgressManager::GetWingIndex(const frame::ShopItem* item) const {
  const auto it = wingIndexByItem_.find(item);
  return it == wingIndexByItem_.end() ? -1 : it->second;
}

void IdleProgressManager::EquipWingItem(const frame::ShopItem* item) {
  const int index = GetWingIndex(item);
  if (index < 0) {
    engine::Log::Error(kContext, "EquipWingItem: the item is no wing of this game");
    return;
  }
  equippedWing_ = index;
}

bool IdleProgressManager::IsWingItemEquipped(const frame::ShopItem* item) const {
  // The equipped index is static and can come from a scene with a longer wing list, so it is
  // checked against this list before use.
  if (equippedWing_ < 0 || !m_wingShopData || item == nullptr) return false;
  const auto& wings = m_wingShopData->m_wingShopItemData;
  return equippedWing_ < static_cast<int>(wings.size()) &&
         &wings[static_cast<std::size_t>(equippedWing_)] == item;
}

void IdleProgressManager::RegisterWingUnlockView(frame::IUnlockView& view, bool paid) {
  if (!m_wingDataHolder) {
    engine::Log::Error(kContext, "RegisterWingUnlockView before InitWings");
    return;
  }
  m_wingDataHolder->Register(view, paid);
}

// --- Pets ---

void IdleProgressManager::LoadPets() {
  if (m_petData && static_cast<int>(m_petData->m_petItems.size()) > kMaxPets) {
    engine::Log::Error(kContext, "the pet list holds {} pets; the first {} are used",
                       m_petData->m_petItems.size(), kMaxPets);
  }
  // Reads the whole grid whatever the length of the pet list, so a count is loaded even for an id
  // that has no record.
  for (int p = 0; p < kMaxPets; ++p) {
    for (int l = 0; l < kPetLevels; ++l) {
      m_petSave[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)] = Store::GetPetCount(p, l);
    }
  }
  discoveredFlags_ = Store::GetPetDiscoveredFlags();
}

int IdleProgressManager::GetPetCount(int pet, int level) const {
  if (!InGrid(pet, level)) return 0;
  return m_petSave[static_cast<std::size_t>(pet)][static_cast<std::size_t>(level)];
}

void IdleProgressManager::SetPetCount(const PetItem& pet, int level, int count) {
  const int id = PetId(pet);
  if (id < 0) {
    engine::Log::Error(kContext, "SetPetCount: '{}' is no pet of this game", pet.m_itemName);
    return;
  }
  SetPetCountAt(id, level, count);
}

void IdleProgressManager::SetPetCountAt(int pet, int level, int count) {
  if (!InGrid(pet, level)) {
    engine::Log::Error(kContext, "SetPetCountAt: pet {} level {} is outside {} x {}; not saved", pet,
                       level, kMaxPets, kPetLevels);
    return;
  }
  m_petSave[static_cast<std::size_t>(pet)][static_cast<std::size_t>(level)] = count;
  Store::SetPetCount(pet, level, count);
}

int IdleProgressManager::PetId(const PetItem& pet) const {
  if (!m_petData) return -1;
  const auto& pets = m_petData->m_petItems;
  for (int i = 0; i < PetCount(); ++i) {
    // Compares addresses, not contents: a copy of a record is not found and gives -1.
    if (&pets[static_cast<std::size_t>(i)] == &pet) return i;
  }
  return -1;
}

int IdleProgressManager::PetCount() const {
  if (!m_petData) return 0;
  // A list of 45 records counts as 40, which keeps each id from PetId and GetPet inside the save
  // grid.
  return std::min(static_cast<int>(m_petData->m_petItems.size()), kMaxPets);
}

const PetItem* IdleProgressManager::GetPet(int pet) const {
  if (pet < 0 || pet >= PetCount()) return nullptr;
  return &m_petData->m_petItems[static_cast<std::size_t>(pet)];
}

const RarityColor* IdleProgressManager::GetRarity(int rarityIndex) const {
  if (!m_rarityData || rarityIndex < 0 ||
      rarityIndex >= static_cast<int>(m_rarityData->m_rarityColors.size())) {
    return nullptr;
  }
  return &m_rarityData->m_rarityColors[static_cast<std::size_t>(rarityIndex)];
}

bool IdleProgressManager::IsPetDiscovered(int pet) { return FlagAt(discoveredFlags_, pet); }

void IdleProgressManager::SetPetDiscovered(int pet, bool discovered) {
  if (pet < 0 || pet >= kMaxPets) {
    engine::Log::Error(kContext, "SetPetDiscovered: no pet {}", pet);
    return;
  }
  // Skips a needless write. An id past the end of the text already reads as undiscovered, so
  // clearing it leaves the text as it is.
  if (IsPetDiscovered(pet) == discovered) return;
  SetDiscoveredFlags(Store::ReplaceAt(discoveredFlags_, pet, 1, discovered ? "1" : "0"));
}

void IdleProgressManager::SetDiscoveredFlags(std::string flags) {
  discoveredFlags_ = std::move(flags);
  Store::SetPetDiscoveredFlags(discoveredFlags_);
}

// --- Tutorial ---

bool IdleProgressManager::IsTutorialDone() { return Store::GetFirstEggUnlocked(); }

// Only the value 1 sets the flag; any other number, 2 included, clears it.
void IdleProgressManager::SetTutorialDone(int done) { Store::SetFirstEggUnlocked(done == 1); }

}  // namespace idle
