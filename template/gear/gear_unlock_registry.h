#pragma once
// Which catalogue gears are unlocked, saved per mini-game as one JSON text
// (SaveStore::GetGearSaveJson / SetGearSaveJson), for example
//
//   {"vs":1,"gears":[{"id":0,"unlock":1},{"id":1,"unlock":0}]}
//
// written without spaces, "vs" first, each gear "id" then "unlock". The
// registry is static: it survives scene changes until the next reset and load.
//
//   GearUnlockRegistry::ResetSaveContainer();
//   GearUnlockRegistry::Load(catalogue);
//   GearUnlockRegistry::Unlock(2);   // saves every catalogue gear
//
// A saved text that does not parse is replaced by the catalogue's defaults
// (logged); a gear entry of the wrong shape is skipped with a warning and the
// gear keeps its default.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "template/gear/gear_data.h"

namespace tmpl {

struct GearUnlockRecord {
  bool unlocked = false;
  std::shared_ptr<GearData_SO> data;
};

struct GearSaveEntry {
  int id = 0;
  int unlock = 0;  // 1 unlocked, 0 locked
};

struct GearSaveContainer {
  int vs = 1;
  std::vector<GearSaveEntry> gears;
};

class GearUnlockRegistry {
 public:
  // New container with vs = the current mini-game index and no gears.
  static void ResetSaveContainer();
  // Fills the registry from the catalogue and the current mini-game's saved
  // text. Without a catalogue it logs an error and leaves the registry as it was.
  static void Load(const GearDataManager_SO* catalogue);
  static GearUnlockRecord* GetRecord(int id);
  // Unknown or already unlocked: nothing. Else marks it and saves.
  static void Unlock(int id);

  // Records by id (catalogue position), in catalogue order.
  static const std::map<int, GearUnlockRecord>& Records() { return records_; }
  static const GearSaveContainer& Container() { return container_; }

  // The saved form, and its reading (nullopt for a text that does not parse).
  static std::string ToJson(const GearSaveContainer& container);
  // source names the saved text (its key) in the log lines.
  static std::optional<GearSaveContainer> Parse(std::string_view text,
                                                std::string_view source = "saved gear text");

  // Forgets the records and the container (a fresh run).
  static void Clear();

 private:
  static void RebuildAndSave();

  static inline std::map<int, GearUnlockRecord> records_;
  static inline GearSaveContainer container_;
};

}  // namespace tmpl
