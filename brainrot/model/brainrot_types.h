#pragma once
// The records and enumerations that describe brainrots: rarities, kinds,
// rarity buckets, mutations and the mutation pool. Designer data, read-only
// at run time. This header needs nothing else of the collection, so that a
// game that only shows rarities (or walks rarity buckets) can use it alone.
//
// References between assets are pointers into the loaded set that owns them
// (brainrot/model/brainrot_assets.h); meshes, materials, sprites, sounds and
// effect templates are named.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "frame/hooks/brainrot_enums.h"

namespace brainrot {

using frame::Brainrot_EventAdminType;
using frame::Brainrot_Mutation;

enum class CollectibleRarityEnum : int {
  COMMON = 0,
  UNCOMMON = 1,
  RARE = 2,
  EPIC = 3,
  LEGENDARY = 4,
  MYTHIC = 5,
  COSMIC = 6,
  CELESTIAL = 7,
  BRAINROT_GOD = 8,
  SECRET = 9,
  OG = 10,
};
inline constexpr int kRarityCount = 11;
inline constexpr int kMutationCount = 10;
// Bases count owned brainrots in a table of this many entries, by kind id.
inline constexpr int kMaxBrainrotKinds = 100;

std::string_view ToString(CollectibleRarityEnum rarity);
// From the value name ("EPIC") or its number ("3").
std::optional<CollectibleRarityEnum> ParseRarity(std::string_view text);

struct CollectibleRarity_SO {
  CollectibleRarityEnum m_enum = CollectibleRarityEnum::COMMON;
  std::string Rarity;  // display text
  engine::Color m_rarityColor = engine::Color::White();
};

struct Brainrot_BaseData {
  Brainrot_BaseData() = default;
  Brainrot_BaseData(std::string name, std::int64_t price, const CollectibleRarity_SO* rarity,
                    std::string icon)
      : Name(std::move(name)), BasePrice(price), Rarity(rarity), Icon(std::move(icon)) {}

  std::string Name;
  std::int64_t BasePrice = 0;
  const CollectibleRarity_SO* Rarity = nullptr;
  std::string Icon;       // sprite name
  std::string audioClip;  // clip name
  int RarityOrder = 0;    // rank of the rarity tier in its game (0 = commonest)
  int Id = 0;             // index in Brainrot_DataSO::DataList, below kMaxBrainrotKinds
  engine::Vec3 offsetStatus{0.0f};  // stat panel position above the mesh
  bool HasParticle = false;
  std::string m_particle;  // effect template name
};

struct TsunamiBrainrot_Data {
  Brainrot_BaseData Data;
  std::string m_mesh;                // mesh name
  std::vector<std::string> m_mats;   // material names, one per mesh slot
};

struct RarityWeight {
  int m_weight = 0;
  const CollectibleRarity_SO* m_rarity = nullptr;
  std::vector<int> m_ids;
};

struct TsunamiBrainrot_RarityWeight {
  struct RarityWeight RarityWeight;
};

struct Brainrot_DataSO {
  std::vector<TsunamiBrainrot_Data> DataList;                 // indexed by id
  std::vector<TsunamiBrainrot_RarityWeight> m_rarityWeights;  // indexed by rarity order
};

struct Mutation_DataSO {
  Brainrot_Mutation MutationEnum = Brainrot_Mutation::Default;
  engine::Color Color = engine::Color::White();
  std::string MutiationName;  // label text
  bool HasParticle = false;
  std::string ParticlePrefab;  // effect template name
  bool HasMaterial = false;
  // One per entry of the manager's base-material list, in its order.
  std::vector<std::string> Materials;
  float Multiplier = 1.0f;
};

struct MutationAndChance {
  const Mutation_DataSO* MutationSO = nullptr;
  int m_weight = 0;
};

struct Mutation_DataPoolSO {
  std::vector<MutationAndChance> DataList;  // each mutation at most once; first = fallback
};

// The brainrot event asset of the lucky block game. The collection reads
// only its type, which is saved with each brainrot.
struct Brainrot_EventAdminData_SO {
  Brainrot_EventAdminType eventAdminType = Brainrot_EventAdminType::None;
  std::string icon;
  float multi = 1.0f;
  std::string materialSky;
  float luck = 0.0f;

  // The asset every brainrot carries until a game gives it another.
  static const Brainrot_EventAdminData_SO& None();
};

}  // namespace brainrot
