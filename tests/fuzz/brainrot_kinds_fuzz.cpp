// A brainrot kind table: any bytes load as a table whose ids are the kinds'
// positions (fewer than 100), whose rarity orders index its buckets and whose
// bucket ids index its kinds.
#include <cstdlib>
#include <string>

#include "brainrot/model/brainrot_assets.h"
#include "engine/data/data_assets.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& root = hub_fuzz::ScratchDataRoot();
  hub_fuzz::WriteFile(root / "brainrot/kinds.json", data, size);
  engine::DataAssets::ClearCache();
  brainrot::BrainrotAssets assets;
  brainrot::Brainrot_DataSO kinds;
  brainrot::ReadKinds("brainrot/kinds.json", assets, kinds);
  const int count = static_cast<int>(kinds.DataList.size());
  const int buckets = static_cast<int>(kinds.m_rarityWeights.size());
  if (count > brainrot::kMaxBrainrotKinds) std::abort();
  for (int i = 0; i < count; ++i) {
    const brainrot::Brainrot_BaseData& d = kinds.DataList[static_cast<std::size_t>(i)].Data;
    if (d.Id != i || d.Rarity == nullptr) std::abort();
    if (d.RarityOrder != 0 && (d.RarityOrder < 0 || d.RarityOrder >= buckets)) std::abort();
  }
  for (const auto& bucket : kinds.m_rarityWeights) {
    for (int id : bucket.RarityWeight.m_ids) {
      if (id < 0 || id >= count) std::abort();
    }
  }
  return 0;
}
