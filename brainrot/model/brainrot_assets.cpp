/*
 * Loads the rarities, the mutations, a mutation pool and a kind table from JSON into one shared
 * asset set. Rarities and mutations are read first, because the pool and the kinds keep pointers
 * to them instead of copies. Bad input does not stop a load: a wrong field is logged and keeps its
 * default, and an entry that cannot be identified is skipped. Those inner pointers refer to the
 * set they were loaded into, so a copy of the set would still point into the original.
 */
#include "brainrot/model/brainrot_assets.h"

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_fields.h"
#include "engine/data/json_read.h"

namespace brainrot {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kLogContext = "BrainrotAssets";

// Reads members of one JSON object; a member that is present but does not
// fit logs the file and the field and leaves the value as it was.
class Fields {
 public:
  // Keeps a view of the file name and a reference to the object, so both must outlive the reader.
  // The path ends in a dot so that a field name can follow it directly, as in DataList[3].Name.
  Fields(std::string_view file, std::string path, const Json& object)
      : file_(file), path_(std::move(path)), object_(object) {}

  const std::string& path() const { return path_; }

  void Error(std::string_view field, std::string_view message) const {
    engine::Log::Error(kLogContext, "{}: {}{}: {}", file_, path_, field, message);
  }

  // An entry that is not an object, such as a bare number in the list, is treated as having no
  // members: required fields are logged as missing and optional ones pass silently. A member set
  // to null does count as found.
  const Json* Find(std::string_view field, bool required) const {
    if (object_.is_object()) {
      const auto it = object_.find(field);
      if (it != object_.end()) return &*it;
    }
    if (required) Error(field, "missing");
    return nullptr;
  }

  // True only when out was written. False covers both a missing member and one of the wrong type,
  // so callers that go on to use the value test the result, while the others rely on the default.
  template <typename T>
  bool Read(std::string_view field, T& out, bool required = false) const {
    const Json* value = Find(field, required);
    if (!value) return false;
    if (const std::optional<T> v = engine::JsonAs<T>(*value)) {
      out = *v;
      return true;
    }
    Error(field, "does not fit: " + engine::JsonPreview(*value));
    return false;
  }

  void ReadColor(std::string_view field, engine::Color& out) const {
    const Json* value = Find(field, false);
    if (!value) return;
    try {
      // Parsed into a temporary first, so an exception halfway through leaves out unchanged.
      engine::Color c;
      engine::from_json(*value, c);
      out = c;
    } catch (const std::exception&) {
      Error(field, "is not a colour: " + engine::JsonPreview(*value));
    }
  }

  void ReadVec3(std::string_view field, engine::Vec3& out) const {
    const Json* value = Find(field, false);
    if (!value) return;
    try {
      // The vector is complete before it is assigned, so a failed conversion leaves out as it was.
      out = value->get<engine::Vec3>();
    } catch (const std::exception&) {
      Error(field, "is not a vector: " + engine::JsonPreview(*value));
    }
  }

  void ReadTexts(std::string_view field, std::vector<std::string>& out) const {
    const Json* value = Find(field, false);
    if (!value) return;
    if (!value->is_array()) {
      Error(field, "expected a list of texts");
      return;
    }
    // A valid list replaces the old one, even when it is empty. Skipped items leave no gap: "a",
    // 5, "b" becomes "a", "b" with "b" at index 1, which matters for Materials, where the position
    // selects the material.
    out.clear();
    for (const Json& item : *value) {
      if (item.is_string()) {
        out.push_back(item.get<std::string>());
      } else {
        Error(field, "skipped a value that is not a text: " + engine::JsonPreview(item));
      }
    }
  }

 private:
  std::string_view file_;
  std::string path_;
  const Json& object_;
};

// The list document or its member; logs and gives nullptr when it is not a list.
const Json* ListOf(std::string_view file, const Json* document, std::string_view member) {
  if (!document) return nullptr;
  const Json* list = document;
  // An empty member name means that the document itself is the list. Otherwise the member is
  // tested first, because indexing a const JSON object with a key it lacks is undefined.
  if (!member.empty()) {
    list = document->is_object() && document->contains(member) ? &(*document)[std::string(member)]
                                                                 : nullptr;
  }
  if (!list || !list->is_array()) {
    engine::Log::Error(kLogContext, "{}: {}: expected a list; nothing read", file,
                       member.empty() ? "(document)" : member);
    return nullptr;
  }
  return list;
}

// Gives "DataList[3]." for a named list and "[3]." when the document is the list.
std::string Entry(std::string_view list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "].";
}

}  // namespace

// A value outside the enum gives element 0, so the reference is valid for any input. ReadKinds
// stores the address of the result, which lies inside this set.
const CollectibleRarity_SO& BrainrotAssets::Rarity(CollectibleRarityEnum rarity) const {
  const int i = static_cast<int>(rarity);
  return rarities[static_cast<std::size_t>(i >= 0 && i < kRarityCount ? i : 0)];
}

// Falls back to element 0 in the same way; the mutation pool keeps the address of the result.
const Mutation_DataSO& BrainrotAssets::Mutation(Brainrot_Mutation mutation) const {
  const int i = static_cast<int>(mutation);
  return mutations[static_cast<std::size_t>(i >= 0 && i < kMutationCount ? i : 0)];
}

void ReadRarities(std::string_view file, BrainrotAssets& assets) {
  // Each rarity gets its enum value and a name before the file is opened, so the table is usable
  // even when the file is missing or describes only some of them.
  for (int i = 0; i < kRarityCount; ++i) {
    auto& rarity = assets.rarities[static_cast<std::size_t>(i)];
    rarity.m_enum = static_cast<CollectibleRarityEnum>(i);
    if (rarity.Rarity.empty()) rarity.Rarity = std::string(ToString(rarity.m_enum));
  }
  const Json* list = ListOf(file, engine::DataAssets::LoadJson(file), "");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Fields f(file, Entry("", i), (*list)[i]);
    std::string name;
    if (!f.Read("m_enum", name, true)) continue;
    const std::optional<CollectibleRarityEnum> value = ParseRarity(name);
    if (!value) {
      f.Error("m_enum", "no rarity is called \"" + name + "\"");
      continue;
    }
    // Nothing tracks repeats here: when a rarity is listed twice, the later entry overwrites just
    // the fields it gives.
    CollectibleRarity_SO& rarity = assets.rarities[static_cast<std::size_t>(*value)];
    f.Read("Rarity", rarity.Rarity);
    f.ReadColor("m_rarityColor", rarity.m_rarityColor);
  }
}

void ReadMutations(std::string_view file, BrainrotAssets& assets) {
  // The value is set for each element up front, because the manager uses MutationEnum as its
  // dictionary key, also for mutations that the file does not describe.
  for (int i = 0; i < kMutationCount; ++i) {
    auto& mutation = assets.mutations[static_cast<std::size_t>(i)];
    mutation.MutationEnum = static_cast<Brainrot_Mutation>(i);
  }
  const Json* list = ListOf(file, engine::DataAssets::LoadJson(file), "");
  if (!list) return;
  std::set<int> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Fields f(file, Entry("", i), (*list)[i]);
    std::string name;
    if (!f.Read("MutationEnum", name, true)) continue;
    const std::optional<Brainrot_Mutation> value = frame::ParseMutation(name);
    if (!value) {
      f.Error("MutationEnum", "no mutation is called \"" + name + "\"");
      continue;
    }
    // Checked before any field is read, so a second entry cannot mix its values into the first.
    if (!seen.insert(static_cast<int>(*value)).second) {
      f.Error("MutationEnum", "\"" + name + "\" is described twice; the first is kept");
      continue;
    }
    Mutation_DataSO& m = assets.mutations[static_cast<std::size_t>(*value)];
    f.ReadColor("Color", m.Color);
    f.Read("MutiationName", m.MutiationName);
    f.Read("HasParticle", m.HasParticle);
    f.Read("ParticlePrefab", m.ParticlePrefab);
    f.Read("HasMaterial", m.HasMaterial);
    f.ReadTexts("Materials", m.Materials);
    f.Read("Multiplier", m.Multiplier);
  }
}

void ReadMutationPool(std::string_view file, const BrainrotAssets& assets,
                      Mutation_DataPoolSO& out) {
  // Cleared before loading, so a file that cannot be read leaves an empty pool and not the
  // previous one.
  out.DataList.clear();
  const Json* list = ListOf(file, engine::DataAssets::LoadJson(file), "DataList");
  if (!list) return;
  std::set<int> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Fields f(file, Entry("DataList", i), (*list)[i]);
    std::string name;
    if (!f.Read("MutationSO", name, true)) continue;
    const std::optional<Brainrot_Mutation> value = frame::ParseMutation(name);
    if (!value) {
      f.Error("MutationSO", "no mutation is called \"" + name + "\"");
      continue;
    }
    if (!seen.insert(static_cast<int>(*value)).second) {
      f.Error("MutationSO", "\"" + name + "\" occurs twice in the pool; the first is kept");
      continue;
    }
    MutationAndChance entry;
    // Points into assets, so out must not outlive it. A mutation without a description still gets
    // an entry here, with default fields.
    entry.MutationSO = &assets.Mutation(*value);
    f.Read("m_weight", entry.m_weight);
    out.DataList.push_back(entry);
  }
}

void ReadKinds(std::string_view file, const BrainrotAssets& assets, Brainrot_DataSO& out) {
  // Resets the buckets as well as the kinds, so a failed load leaves an empty table.
  out = {};
  const Json* document = engine::DataAssets::LoadJson(file);
  if (!document) return;

  // Buckets first: a kind's RarityOrder is checked against their count.
  if (const Json* buckets = ListOf(file, document, "m_rarityWeights")) {
    for (std::size_t i = 0; i < buckets->size(); ++i) {
      const Fields f(file, Entry("m_rarityWeights", i), (*buckets)[i]);
      // The bucket is added even when its fields are bad, since RarityOrder refers to buckets by
      // their position in the file.
      TsunamiBrainrot_RarityWeight bucket;
      RarityWeight& w = bucket.RarityWeight;
      f.Read("m_weight", w.m_weight);
      std::string rarity;
      if (f.Read("m_rarity", rarity)) {
        if (const auto value = ParseRarity(rarity)) {
          w.m_rarity = &assets.Rarity(*value);
        } else {
          f.Error("m_rarity", "no rarity is called \"" + rarity + "\"");
        }
      }
      // Ids are only collected here; the number of kinds is not known yet, so their range is
      // checked at the end.
      if (const Json* ids = f.Find("m_ids", false)) {
        if (!ids->is_array()) {
          f.Error("m_ids", "expected a list of kind ids");
        } else {
          for (const Json& id : *ids) {
            if (const std::optional<int> v = engine::JsonAs<int>(id)) {
              w.m_ids.push_back(*v);
            } else {
              f.Error("m_ids", "skipped an id that is not an integer: " + engine::JsonPreview(id));
            }
          }
        }
      }
      out.m_rarityWeights.push_back(std::move(bucket));
    }
  }

  if (const Json* kinds = ListOf(file, document, "DataList")) {
    for (std::size_t i = 0; i < kinds->size(); ++i) {
      const Fields f(file, Entry("DataList", i), (*kinds)[i]);
      // The limit applies to the index: entries 0 to 99 are kept, and entry 100 ends the loop.
      if (i >= static_cast<std::size_t>(kMaxBrainrotKinds)) {
        f.Error("Id", "a table holds at most 100 kinds; this and later kinds are left out");
        break;
      }
      TsunamiBrainrot_Data kind;
      Brainrot_BaseData& d = kind.Data;
      // The index is the id, because saved ids are used to index DataList. An entry at index 4
      // that says 7 is logged and stays 4. The file's value goes into a local variable, so it
      // never reaches d.Id.
      d.Id = static_cast<int>(i);
      int id = d.Id;
      if (f.Read("Id", id, true) && id != d.Id) {
        f.Error("Id", "is " + std::to_string(id) + " but must equal its index " +
                          std::to_string(d.Id) + "; the index is used");
      }
      f.Read("Name", d.Name, true);
      f.Read("BasePrice", d.BasePrice, true);
      // Set before the field is read, so the pointer is not null when the rarity is missing or
      // unknown.
      d.Rarity = &assets.Rarity(CollectibleRarityEnum::COMMON);
      std::string rarity;
      if (f.Read("Rarity", rarity, true)) {
        if (const auto value = ParseRarity(rarity)) {
          d.Rarity = &assets.Rarity(*value);
        } else {
          f.Error("Rarity", "no rarity is called \"" + rarity + "\"; COMMON is used");
        }
      }
      f.Read("Icon", d.Icon);
      f.Read("audioClip", d.audioClip);
      // The range is checked only when a value was read. With 3 buckets, 0 to 2 pass and 3 becomes
      // 0; with no buckets, even a written 0 is logged.
      if (f.Read("RarityOrder", d.RarityOrder) &&
          (d.RarityOrder < 0 ||
           d.RarityOrder >= static_cast<int>(out.m_rarityWeights.size()))) {
        f.Error("RarityOrder", std::to_string(d.RarityOrder) + " is outside the " +
                                   std::to_string(out.m_rarityWeights.size()) +
                                   " rarity buckets; 0 is used");
        d.RarityOrder = 0;
      }
      f.ReadVec3("offsetStatus", d.offsetStatus);
      f.Read("HasParticle", d.HasParticle);
      f.Read("m_particle", d.m_particle);
      f.Read("m_mesh", kind.m_mesh);
      f.ReadTexts("m_mats", kind.m_mats);
      // Reached for each entry below the limit, whatever fields it lacks. Skipping one would shift
      // the later kinds away from their ids.
      out.DataList.push_back(std::move(kind));
    }
  }

  const int count = static_cast<int>(out.DataList.size());
  for (std::size_t b = 0; b < out.m_rarityWeights.size(); ++b) {
    std::vector<int>& ids = out.m_rarityWeights[b].RarityWeight.m_ids;
    // With 3 kinds, the ids 0, 2, 5 become 0, 2. Repeated ids stay, and a bucket may end up empty.
    std::erase_if(ids, [&](int id) {
      if (id >= 0 && id < count) return false;
      engine::Log::Error(kLogContext, "{}: m_rarityWeights[{}].m_ids: kind {} is not in the table "
                         "of {}; left out", file, b, id, count);
      return true;
    });
  }
}

// The result is never null: files that fail to load leave defaults or empty tables. The last two
// calls read from the set while filling another member of it, so the first two must be finished by
// then.
std::shared_ptr<const BrainrotAssets> LoadBrainrotAssets(std::string_view kindsFile,
                                                         std::string_view mutationPoolFile) {
  auto assets = std::make_shared<BrainrotAssets>();
  ReadRarities(kRaritiesFile, *assets);
  ReadMutations(kMutationsFile, *assets);
  ReadMutationPool(mutationPoolFile, *assets, assets->mutationPool);
  ReadKinds(kindsFile, *assets, assets->kinds);
  return assets;
}

}  // namespace brainrot
