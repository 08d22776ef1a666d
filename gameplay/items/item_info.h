#pragma once
// The item catalogue of the escape games: one record per item, looked up
// by name. Entry 0 is always the key.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"

namespace gameplay {

enum class G4_ItemType { HandItem = 0, Buff = 1, Key = 2 };

struct G3_ItemInfo {
  std::string itemName;  // the lookup key
  std::string describe;
  std::string icon;      // sprite name
  // Fills a fresh object with the item (a G4_ItemBase component and its
  // look); the inventory makes one copy per item.
  engine::Prefab itemTemplate;
  bool canRoll = false;
  G4_ItemType itemType = G4_ItemType::HandItem;
};

// Records are identified by their address, which stays fixed for the
// database's life.
class G4_ItemDatabase {
 public:
  // Builds the lookup; a repeated name keeps its first record.
  explicit G4_ItemDatabase(std::vector<G3_ItemInfo> items);

  const std::vector<G3_ItemInfo>& items() const { return items_; }
  // The record of that name; none (with a warning) when it is not listed.
  const G3_ItemInfo* Lookup(std::string_view name) const;

 private:
  std::vector<G3_ItemInfo> items_;
  std::unordered_map<std::string, const G3_ItemInfo*> lookup_;
};

}  // namespace gameplay
