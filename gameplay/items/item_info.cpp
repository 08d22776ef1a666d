/*
 * Indexes the item records by name and answers lookups from that index.
 */
#include "gameplay/items/item_info.h"

#include "engine/core/log.h"

namespace gameplay {

G4_ItemDatabase::G4_ItemDatabase(std::vector<G3_ItemInfo> items) : items_(std::move(items)) {
  // The pointers lead into items_, so adding to or reordering that vector would break them.
  for (const G3_ItemInfo& record : items_) lookup_.try_emplace(record.itemName, &record);
}

const G3_ItemInfo* G4_ItemDatabase::Lookup(std::string_view name) const {
  const auto it = lookup_.find(std::string(name));
  if (it == lookup_.end()) {
    engine::Log::Warning("ItemDatabase", "no item named '{}'", name);
    return nullptr;
  }
  return it->second;
}

}  // namespace gameplay
