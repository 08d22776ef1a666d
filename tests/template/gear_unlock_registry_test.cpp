/*
 * Checks how a gear's unlocked state is worked out from the catalogue's defaults, the JSON text
 * saved for the current mini-game and unlocks made at run time. A test builds a four-gear
 * catalogue, usually puts text in the save store, calls Load and then looks at the records, the
 * stored text or both, since Load may write as well as read. The registry and the store are
 * reached through static calls, so their state is shared and the fixture's SetUp has to run first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/save/save_store.h"
#include "template/gear/gear_unlock_registry.h"
#include "tests/support/runtime_fixture.h"

namespace tmpl::testing {
namespace {

using frame::SaveStore;

class GearUnlockRegistryTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Saved text is kept per mini-game, so the index is pinned before any Load; it also turns up
    // as "vs":3 once the save container has been reset.
    SaveStore::CurrentMinigame = 3;
  }
  // Four gears, each locked by default unless listed.
  static GearDataManager_SO Catalogue(std::initializer_list<int> unlockedByDefault = {}) {
    GearDataManager_SO catalogue;
    for (int i = 0; i < 4; ++i) {
      auto entry = std::make_shared<GearData_SO>();
      entry->id = i;
      entry->gearsData.m_name = "Gear" + std::to_string(i);
      // Comes out true when any listed id equals i, which relies on the flag starting false. With
      // {1, 3}, gears 1 and 3 are unlocked; an id outside 0 to 3 matches nothing.
      for (int u : unlockedByDefault) entry->gearsData.Unlocked |= u == i;
      catalogue.gearsData.push_back(entry);
    }
    return catalogue;
  }
  // Dereferences the record directly, so the id must be in the loaded catalogue: an unknown id
  // gives null.
  static bool Unlocked(int id) { return GearUnlockRegistry::GetRecord(id)->unlocked; }
};

TEST_F(GearUnlockRegistryTest, NoSavedTextWritesTheDefaultsInTheExactShape) {
  const auto catalogue = Catalogue({1});
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_EQ(SaveStore::GetGearSaveJson(),
            R"({"vs":1,"gears":[{"id":0,"unlock":0},{"id":1,"unlock":1},)"
            R"({"id":2,"unlock":0},{"id":3,"unlock":0}]})");
  EXPECT_TRUE(Unlocked(1));
  EXPECT_FALSE(Unlocked(0));
  EXPECT_EQ(GearUnlockRegistry::GetRecord(4), nullptr);
  EXPECT_EQ(GearUnlockRegistry::GetRecord(2)->data, catalogue.gearsData[2]);
}

TEST_F(GearUnlockRegistryTest, SavedGearsOverrideDefaultsAndAnUnlockSavesEveryGear) {
  SaveStore::SetGearSaveJson(R"({"vs":1,"gears":[{"id":2,"unlock":1}]})");
  const auto catalogue = Catalogue();
  GearUnlockRegistry::ResetSaveContainer();  // vs = the mini-game index
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_FALSE(Unlocked(0));
  EXPECT_FALSE(Unlocked(1));
  EXPECT_TRUE(Unlocked(2));
  EXPECT_FALSE(Unlocked(3));
  // Text that loads is left as it was, even though it lists one gear of four.
  EXPECT_EQ(SaveStore::GetGearSaveJson(), R"({"vs":1,"gears":[{"id":2,"unlock":1}]})");

  GearUnlockRegistry::Unlock(0);
  EXPECT_EQ(SaveStore::GetGearSaveJson(),
            R"({"vs":3,"gears":[{"id":0,"unlock":1},{"id":1,"unlock":0},)"
            R"({"id":2,"unlock":1},{"id":3,"unlock":0}]})");

  // Saved per mini-game: another mini-game starts from its defaults.
  SaveStore::CurrentMinigame = 4;
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_FALSE(Unlocked(0));
  // The text that Unlock wrote under index 3 is found again, so the load under 4 used a different
  // slot.
  SaveStore::CurrentMinigame = 3;
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_TRUE(Unlocked(0));
}

TEST_F(GearUnlockRegistryTest, SavedUnlockIsOneOnlyAndMissingIdsKeepTheirDefault) {
  SaveStore::SetGearSaveJson(R"({"vs":1,"gears":[{"id":0,"unlock":2},{"id":1,"unlock":0}]})");
  const auto catalogue = Catalogue({1, 3});
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_FALSE(Unlocked(0));  // 2 is not unlocked
  EXPECT_FALSE(Unlocked(1));  // saved locked beats the default
  EXPECT_TRUE(Unlocked(3));   // not saved: the default
}

TEST_F(GearUnlockRegistryTest, UnlockOfAnUnknownOrUnlockedGearSavesNothing) {
  const auto catalogue = Catalogue({1});
  GearUnlockRegistry::Load(&catalogue);
  // Any write by Unlock would replace this marker. Gear 1 is already unlocked; 9 and -1 are not in
  // the catalogue.
  SaveStore::SetGearSaveJson("marker");
  GearUnlockRegistry::Unlock(1);
  GearUnlockRegistry::Unlock(9);
  GearUnlockRegistry::Unlock(-1);
  EXPECT_EQ(SaveStore::GetGearSaveJson(), "marker");
}

TEST_F(GearUnlockRegistryTest, TextThatDoesNotParseIsReplacedByTheDefaultsWithALogLine) {
  // The brackets balance, so only the depth of nesting makes this text unacceptable; a parser that
  // recursed per level without a limit could exhaust the stack.
  const std::string deep =
      R"({"vs":1,"gears":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& text :
       {std::string("{\"vs\":1,\"gears\":[{\"id\":0,"), std::string("not json"),
        std::string("[1,2]"), std::string("42"),
        std::string(R"({"vs":1,"gears":[{"id":2,"unlock":1e999}]})"), deep}) {
    SCOPED_TRACE(text.substr(0, 60));
    SaveStore::SetGearSaveJson(text);
    // Gear 0 is unlocked only by default and gear 2 only by the 1e999 text, so the two checks show
    // that nothing from a rejected text is kept.
    const auto catalogue = Catalogue({0});
    GearUnlockRegistry::Load(&catalogue);
    EXPECT_TRUE(Unlocked(0));
    EXPECT_FALSE(Unlocked(2));
    EXPECT_EQ(SaveStore::GetGearSaveJson(),
              R"({"vs":1,"gears":[{"id":0,"unlock":1},{"id":1,"unlock":0},)"
              R"({"id":2,"unlock":0},{"id":3,"unlock":0}]})");
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "does not parse"));
  }
}

TEST_F(GearUnlockRegistryTest, EntriesOfTheWrongShapeAreSkippedAndTheRestIsKept) {
  SaveStore::SetGearSaveJson(
      R"({"vs":"x","gears":[{"id":"0","unlock":1},{"id":1,"unlock":true},7,)"
      R"({"id":2,"unlock":1},{"id":5000000000,"unlock":1},{"id":3,"unlock":null},)"
      R"({"id":3,"unlock":1e300},{"id":3.5,"unlock":1}]})");
  const auto catalogue = Catalogue();
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_FALSE(Unlocked(0));
  EXPECT_FALSE(Unlocked(1));
  EXPECT_TRUE(Unlocked(2));  // the well-formed entry survives
  EXPECT_FALSE(Unlocked(3));
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "skipped"));

  // Gear 2 was unlocked by the load before this one, so finding it locked shows that Load starts
  // again from the defaults.
  SaveStore::SetGearSaveJson(R"({"vs":1,"gears":{"id":2}})");
  GearUnlockRegistry::Load(&catalogue);
  EXPECT_FALSE(Unlocked(2));
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "not an array"));
}

TEST_F(GearUnlockRegistryTest, NoCatalogueLogsAnErrorAndKeepsTheRegistry) {
  const auto catalogue = Catalogue({2});
  GearUnlockRegistry::Load(&catalogue);
  GearUnlockRegistry::Load(nullptr);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "no gear catalogue"));
  // Stops the test on null, because Unlocked would dereference it.
  ASSERT_NE(GearUnlockRegistry::GetRecord(2), nullptr);
  EXPECT_TRUE(Unlocked(2));
}

}  // namespace
}  // namespace tmpl::testing
