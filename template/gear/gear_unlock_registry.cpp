/*
 * Keeps one unlock record per catalogue position and mirrors them to the save as JSON text. Load
 * merges two sources: the catalogue gives the default, and a saved entry with the same id
 * overrides it. Unlock changes one record and rewrites the whole text. ResetSaveContainer has to
 * come before Load, because the container's vs is written with every save and Load does not take
 * it from the saved text.
 */
#include "template/gear/gear_unlock_registry.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/data/json_read.h"
#include "frame/save/save_store.h"
#include "frame/save/saved_keys.h"

namespace tmpl {

namespace {
const engine::RunStaticsReset kRunReset{"GearUnlockRegistry", &GearUnlockRegistry::Clear};
constexpr const char* kLog = "GearUnlockRegistry";

bool IsInt(const nlohmann::json& value) {
  return engine::JsonAs<int>(value).has_value();
}
}  // namespace

void GearUnlockRegistry::ResetSaveContainer() {
  container_ = GearSaveContainer{};
  container_.vs = frame::SaveStore::CurrentMinigame;
}

void GearUnlockRegistry::Clear() {
  records_.clear();
  container_ = GearSaveContainer{};
}

// Built by hand to keep the key order fixed: nlohmann's default object sorts its keys and would
// put gears before vs.
std::string GearUnlockRegistry::ToJson(const GearSaveContainer& container) {
  std::string out = fmt::format("{{\"vs\":{},\"gears\":[", container.vs);
  for (std::size_t i = 0; i < container.gears.size(); ++i) {
    if (i > 0) out += ',';
    out += fmt::format("{{\"id\":{},\"unlock\":{}}}", container.gears[i].id,
                       container.gears[i].unlock);
  }
  out += "]}";
  return out;
}

std::optional<GearSaveContainer> GearUnlockRegistry::Parse(std::string_view text,
                                                           std::string_view source) {
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::ParseJson(text, error);
  if (!parsed) {
    engine::Log::Warning(kLog, "{}: not JSON: {}", source, error);
    return std::nullopt;
  }
  const nlohmann::json& root = *parsed;
  // Valid JSON that is not an object, such as [1], counts as unparsable, and Load then overwrites
  // it with the defaults.
  if (!root.is_object()) return std::nullopt;
  GearSaveContainer container;
  if (const auto vs = root.find("vs"); vs != root.end()) {
    if (IsInt(*vs)) {
      container.vs = vs->get<int>();
    } else {
      engine::Log::Warning(kLog, "{}: field vs is not an integer; using 1", source);
    }
  }
  const auto gears = root.find("gears");
  // Without a gears list the result is still a container, only an empty one: Load keeps every
  // default and writes nothing.
  if (gears == root.end()) return container;
  if (!gears->is_array()) {
    engine::Log::Warning(kLog,
                         "{}: field gears (the saved gear list) is not an array; every gear "
                         "keeps its default",
                         source);
    return container;
  }
  for (std::size_t i = 0; i < gears->size(); ++i) {
    const nlohmann::json& element = (*gears)[i];
    // The contains tests must precede the lookups: on a const json, operator[] with a missing key
    // is undefined.
    const bool wellFormed = element.is_object() && element.contains("id") &&
                            element.contains("unlock") && IsInt(element["id"]) &&
                            IsInt(element["unlock"]);
    if (!wellFormed) {
      engine::Log::Warning(kLog, "{}: field gears[{}] ({}) skipped: not an object of integers",
                           source, i, engine::JsonPreview(element));
      continue;
    }
    container.gears.push_back({element["id"].get<int>(), element["unlock"].get<int>()});
  }
  return container;
}

void GearUnlockRegistry::Load(const GearDataManager_SO* catalogue) {
  if (!catalogue) {
    engine::Log::Error(kLog, "no gear catalogue to load the gear unlocks from");
    return;
  }
  records_.clear();
  const std::string text = frame::SaveStore::GetGearSaveJson();
  std::optional<GearSaveContainer> saved;
  if (!text.empty()) {
    const std::string key = frame::saved_keys::kGearSaveJson.Key(frame::SaveStore::CurrentMinigame);
    saved = Parse(text, key);
    if (!saved) {
      engine::Log::Warning(kLog, "{}: saved gear text does not parse; writing the defaults: {}",
                           key, engine::JsonPreview(nlohmann::json(text)));
    }
  }
  const int count = static_cast<int>(catalogue->gearsData.size());
  for (int i = 0; i < count; ++i) {
    const auto& entry = catalogue->gearsData[i];
    const bool byDefault = entry && entry->gearsData.Unlocked;
    bool unlocked = byDefault;
    if (saved) {
      // The first entry with a matching id wins, and only the value 1 unlocks. With defaults 1,0,0
      // and one saved entry of id 1 with unlock 1, the records become 1,1,0.
      for (const auto& gear : saved->gears) {
        if (gear.id == i) {
          unlocked = gear.unlock == 1;
          break;
        }
      }
    }
    // A null catalogue entry still gets a record, locked unless the save says otherwise, so ids
    // stay equal to positions.
    records_[i] = GearUnlockRecord{unlocked, entry};
  }
  if (!saved) RebuildAndSave();
}

GearUnlockRecord* GearUnlockRegistry::GetRecord(int id) {
  const auto it = records_.find(id);
  return it == records_.end() ? nullptr : &it->second;
}

void GearUnlockRegistry::Unlock(int id) {
  GearUnlockRecord* record = GetRecord(id);
  if (!record || record->unlocked) return;
  record->unlocked = true;
  RebuildAndSave();
}

void GearUnlockRegistry::RebuildAndSave() {
  // Rebuilt from records_ alone, so saved entries whose id lies outside the catalogue vanish at
  // the next save; the map yields ids in ascending order.
  container_.gears.clear();
  for (const auto& [id, record] : records_) {
    container_.gears.push_back({id, record.unlocked ? 1 : 0});
  }
  frame::SaveStore::SetGearSaveJson(ToJson(container_));
}

}  // namespace tmpl
