/*
 * Checks how LoadBrainrotAssets treats good and bad data. One test loads the shipped table from
 * the normal data root; the others write small JSON files into a temporary folder that the fixture
 * makes the root. They check both sides of a repair: the value left in the loaded tables and the
 * error logged with file, entry and field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "brainrot/model/brainrot_assets.h"
#include "engine/data/data_assets.h"
#include "tests/support/runtime_fixture.h"

namespace brainrot {
namespace {

using engine::LogLevel;

// A plain TEST without the fixture below, so the path is resolved against the data root already in
// force.
TEST(BrainrotShippedDataTest, TsunamiKindsLoadWithoutErrors) {
  engine::testing::LogCapture logs;
  const auto assets = LoadBrainrotAssets("brainrot/tsunami_kinds.json");
  EXPECT_EQ(logs.Count(LogLevel::Error), 0);
  EXPECT_EQ(assets->kinds.m_rarityWeights.size(), 9u);
  // An empty list would let the loop below pass without checking a single kind.
  ASSERT_FALSE(assets->kinds.DataList.empty());
  for (std::size_t i = 0; i < assets->kinds.DataList.size(); ++i) {
    const Brainrot_BaseData& d = assets->kinds.DataList[i].Data;
    // Ids must equal positions, which lets a kind id serve as an index into the list.
    EXPECT_EQ(d.Id, static_cast<int>(i));
    ASSERT_NE(d.Rarity, nullptr);
    // Compares addresses: a kind and the weight row its RarityOrder points to must share one
    // rarity object, not hold equal copies.
    EXPECT_EQ(d.Rarity, assets->kinds.m_rarityWeights[static_cast<std::size_t>(d.RarityOrder)]
                            .RarityWeight.m_rarity);
  }
  ASSERT_EQ(assets->mutationPool.DataList.size(), 10u);
  EXPECT_EQ(assets->mutationPool.DataList.front().MutationSO->MutationEnum,
            Brainrot_Mutation::Default);
  EXPECT_EQ(assets->Rarity(CollectibleRarityEnum::OG).m_enum, CollectibleRarityEnum::OG);
}

class BrainrotAssetsTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The old root has to be read before it is replaced, or TearDown would have nothing to go back
    // to.
    previousRoot_ = engine::DataAssets::Root();
    engine::DataAssets::SetRoot(dataDir_.path());
    // An ofstream does not create folders, so without this Write would silently produce no file.
    std::filesystem::create_directories(dataDir_.File("brainrot"));
  }
  void TearDown() override {
    // The root is static and outlives the test; left as it is, later tests in the same process
    // would look for their data in this temporary folder.
    engine::DataAssets::SetRoot(previousRoot_);
    RuntimeFixture::TearDown();
  }
  // The name is relative to the brainrot folder, while the loader takes paths relative to the
  // root: "kinds.json" here is "brainrot/kinds.json" there.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dataDir_.File("brainrot/" + name)) << text;
  }
  bool Logged(std::string_view text) const { return logs_.Contains(LogLevel::Error, text); }

  std::string previousRoot_;
};

// Two weight rows and three kinds hold one fault after another. RarityOrder 4 lies outside rows 0
// to 1 and becomes 0, Id 5 at index 1 becomes 1, the price 1.5 is no whole number and becomes 0,
// and the unknown rarity "GLOWING" becomes COMMON.
TEST_F(BrainrotAssetsTest, BadKindTableEntriesAreLoggedWithFileAndFieldAndKeepSafeValues) {
  Write("kinds.json", R"({
    "m_rarityWeights": [{"m_weight": 1, "m_rarity": "COMMON", "m_ids": [0, 1, 7, -1]},
                        {"m_weight": 1, "m_rarity": "SHINY", "m_ids": [2]}],
    "DataList": [
      {"Id": 0, "Name": "A", "BasePrice": 10, "Rarity": "COMMON", "RarityOrder": 0},
      {"Id": 5, "Name": "B", "BasePrice": 20, "Rarity": "RARE", "RarityOrder": 4},
      {"Id": 2, "Name": "C", "BasePrice": 1.5, "Rarity": "GLOWING", "offsetStatus": "up"}
    ]})");
  const auto assets = LoadBrainrotAssets("brainrot/kinds.json");
  const auto& kinds = assets->kinds.DataList;
  // Faulty kinds are repaired in place and not dropped, so the indices used below still match the
  // JSON.
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[1].Data.Id, 1);
  EXPECT_TRUE(Logged("brainrot/kinds.json: DataList[1].Id: is 5 but must equal its index 1"));
  EXPECT_EQ(kinds[1].Data.RarityOrder, 0);
  EXPECT_TRUE(Logged("brainrot/kinds.json: DataList[1].RarityOrder: 4 is outside the 2"));
  EXPECT_EQ(kinds[2].Data.BasePrice, 0);
  EXPECT_TRUE(Logged("DataList[2].BasePrice: does not fit"));
  EXPECT_EQ(kinds[2].Data.Rarity, &assets->Rarity(CollectibleRarityEnum::COMMON));
  EXPECT_TRUE(Logged("DataList[2].Rarity: no rarity is called \"GLOWING\""));
  EXPECT_TRUE(Logged("DataList[2].offsetStatus: is not a vector"));
  // Of the ids 0, 1, 7 and -1, the two that fall outside the table of three are removed and the
  // rest keep their order.
  EXPECT_EQ(assets->kinds.m_rarityWeights[0].RarityWeight.m_ids, (std::vector<int>{0, 1}));
  EXPECT_TRUE(Logged("m_rarityWeights[0].m_ids: kind 7 is not in the table of 3"));
  EXPECT_TRUE(Logged("m_rarityWeights[0].m_ids: kind -1"));
  EXPECT_TRUE(Logged("m_rarityWeights[1].m_rarity: no rarity is called \"SHINY\""));
  // Missing rarity and mutation files: every rarity and mutation still exists.
  EXPECT_TRUE(Logged("brainrot/rarities.json"));
  EXPECT_EQ(assets->Rarity(CollectibleRarityEnum::EPIC).Rarity, "EPIC");
  // A mutation without a description multiplies by 1, so it leaves prices and incomes as they are.
  EXPECT_EQ(assets->Mutation(Brainrot_Mutation::Gold).Multiplier, 1.0f);
  // No pool path is passed, and the default one names no file in this folder.
  EXPECT_TRUE(assets->mutationPool.DataList.empty());
}

TEST_F(BrainrotAssetsTest, TableOfMoreThanAHundredKindsKeepsTheFirstHundred) {
  std::string list;
  // Ids run from 0 to 100, so each entry matches its index and the last one is the first beyond
  // the limit.
  for (int i = 0; i < 101; ++i) {
    if (i) list += ",";
    list += R"({"Id": )" + std::to_string(i) + R"(, "Name": "K", "BasePrice": 1, "Rarity": "COMMON"})";
  }
  Write("many.json", R"({"m_rarityWeights": [], "DataList": [)" + list + "]}");
  const auto assets = LoadBrainrotAssets("brainrot/many.json");
  EXPECT_EQ(assets->kinds.DataList.size(), 100u);
  EXPECT_TRUE(Logged("brainrot/many.json: DataList[100].Id: a table holds at most 100 kinds"));
}

TEST_F(BrainrotAssetsTest, MutationTwiceInAPoolKeepsTheFirstEntry) {
  // The loader is not given this file's name; it finds mutations.json by itself, so the name must
  // stay as it is.
  Write("mutations.json", R"([{"MutationEnum": "Gold", "Multiplier": 1.5, "MutiationName": "Gold"},
                             {"MutationEnum": "Gold", "Multiplier": 9},
                             {"MutationEnum": "Sparkle"}])");
  // Of five entries three survive: Default, Gold with weight 3 and Diamond. The second Gold and
  // the unknown "Shiny" are dropped, while Diamond stays with weight 0 because its weight is text.
  Write("pool.json", R"({"DataList": [{"MutationSO": "Default", "m_weight": 5},
                                      {"MutationSO": "Gold", "m_weight": 3},
                                      {"MutationSO": "Gold", "m_weight": 8},
                                      {"MutationSO": "Shiny", "m_weight": 1},
                                      {"MutationSO": "Diamond", "m_weight": "many"}]})");
  Write("kinds.json", R"({"m_rarityWeights": [], "DataList": []})");
  const auto assets = LoadBrainrotAssets("brainrot/kinds.json", "brainrot/pool.json");
  EXPECT_EQ(assets->Mutation(Brainrot_Mutation::Gold).Multiplier, 1.5f);
  EXPECT_TRUE(Logged("brainrot/mutations.json: [1].MutationEnum: \"Gold\" is described twice"));
  EXPECT_TRUE(Logged("brainrot/mutations.json: [2].MutationEnum: no mutation is called"));
  const auto& pool = assets->mutationPool.DataList;
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool[1].MutationSO, &assets->Mutation(Brainrot_Mutation::Gold));
  EXPECT_EQ(pool[1].m_weight, 3);
  EXPECT_TRUE(Logged("brainrot/pool.json: DataList[2].MutationSO: \"Gold\" occurs twice"));
  EXPECT_TRUE(Logged("brainrot/pool.json: DataList[3].MutationSO: no mutation is called \"Shiny\""));
  EXPECT_EQ(pool[2].m_weight, 0);
  // Messages count positions in the JSON, not in the result: the entry at DataList[4] ends up as
  // pool[2].
  EXPECT_TRUE(Logged("brainrot/pool.json: DataList[4].m_weight: does not fit"));
}

TEST_F(BrainrotAssetsTest, DocumentThatIsNotJsonLeavesAnEmptyTable) {
  Write("kinds.json", "{\"DataList\": [");
  // The text breaks off inside the array. Loading still returns an assets object, so callers get
  // an empty table and a logged error instead of a null pointer.
  const auto assets = LoadBrainrotAssets("brainrot/kinds.json");
  EXPECT_TRUE(assets->kinds.DataList.empty());
  EXPECT_TRUE(Logged("kinds.json"));
}

}  // namespace
}  // namespace brainrot
