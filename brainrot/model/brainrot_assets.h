#pragma once
// A game's brainrot data read from data/brainrot/: the eleven rarities, the
// ten mutations, a mutation pool and the game's kind table, linked to each
// other. Reading never fails: a missing file or a bad field logs one line
// naming the file and the field and keeps a safe value, so a bad asset
// costs its own entries only.
//
//   auto assets = brainrot::LoadBrainrotAssets("brainrot/tsunami_kinds.json");
//   const brainrot::TsunamiBrainrot_Data& kind = assets->kinds.DataList[0];
//
// Files (paths below the data folder):
//   rarities.json       [{"m_enum": "EPIC", "Rarity": "Epic", "m_rarityColor": "#A040FF"}, ...]
//   mutations.json      [{"MutationEnum": "Gold", "Color": "#FFD700", "MutiationName": "Gold",
//                         "HasParticle": true, "ParticlePrefab": "GoldSparkle",
//                         "HasMaterial": true, "Materials": ["Gold"], "Multiplier": 1.5}, ...]
//   a pool              {"DataList": [{"MutationSO": "Default", "m_weight": 50}, ...]}
//   a kind table        {"DataList": [{"Id": 0, "Name": ..., "BasePrice": 100, "Rarity": "COMMON",
//                         "Icon": ..., "audioClip": ..., "RarityOrder": 0,
//                         "offsetStatus": [0, 2, 0], "HasParticle": false, "m_particle": "",
//                         "m_mesh": ..., "m_mats": [...]}, ...],
//                        "m_rarityWeights": [{"m_weight": 10, "m_rarity": "COMMON",
//                                             "m_ids": [0, 1]}, ...]}
// Checks: each kind's Id equals its index (else it takes its index) and is
// below 100 (later kinds are dropped); a RarityOrder outside the buckets
// reads 0; a bucket id outside the table is dropped; a mutation listed twice
// in a pool keeps its first entry.

#include <array>
#include <memory>
#include <string_view>

#include "brainrot/model/brainrot_types.h"

namespace brainrot {

inline constexpr std::string_view kRaritiesFile = "brainrot/rarities.json";
inline constexpr std::string_view kMutationsFile = "brainrot/mutations.json";
inline constexpr std::string_view kMutationPoolFile = "brainrot/mutation_pool.json";

struct BrainrotAssets {
  BrainrotAssets() = default;
  // The records point into each other.
  BrainrotAssets(const BrainrotAssets&) = delete;
  BrainrotAssets& operator=(const BrainrotAssets&) = delete;

  std::array<CollectibleRarity_SO, kRarityCount> rarities;  // by rarity value
  std::array<Mutation_DataSO, kMutationCount> mutations;    // by mutation value
  Mutation_DataPoolSO mutationPool;
  Brainrot_DataSO kinds;

  const CollectibleRarity_SO& Rarity(CollectibleRarityEnum rarity) const;
  const Mutation_DataSO& Mutation(Brainrot_Mutation mutation) const;
};

// Reads the rarities and mutations, then the pool and the kind table.
std::shared_ptr<const BrainrotAssets> LoadBrainrotAssets(
    std::string_view kindsFile, std::string_view mutationPoolFile = kMutationPoolFile);

// The parts on their own, into an assets set whose rarities and mutations
// are read already (tests and tools).
void ReadRarities(std::string_view file, BrainrotAssets& assets);
void ReadMutations(std::string_view file, BrainrotAssets& assets);
void ReadMutationPool(std::string_view file, const BrainrotAssets& assets,
                      Mutation_DataPoolSO& out);
void ReadKinds(std::string_view file, const BrainrotAssets& assets, Brainrot_DataSO& out);

}  // namespace brainrot
