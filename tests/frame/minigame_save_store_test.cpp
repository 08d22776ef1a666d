/*
 * Checks the values saved per mini-game: doubles kept as text, flag strings with one character per
 * item, and plain integers. Setters write to the prefs and getters read back, mostly under the
 * mini-game named by the static SaveStore::CurrentMinigame, which the tests switch to show what is
 * separate and what is shared. Skins and the equipped wing go by an explicit slot instead, where
 * -1 is a slot of its own. Some tests read or write engine::Prefs directly, to see the stored form
 * or to plant values the typed setters can't produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/prefs.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using engine::LogLevel;
using MinigameSaveStoreTest = testing::FrameFixture;

// Must match the length the store gives a missing flag string. The parentheses matter: with braces
// this would be a string of two characters, not 65.
const std::string kNoFlags(65, '0');

TEST_F(MinigameSaveStoreTest, DoublesReadBackExactly) {
  // These are values that a short or fixed format would spoil: 1/3 needs 17 significant digits,
  // and max and denorm_min are the ends of the range. 9007199254740993 is 2^53 + 1, which a double
  // can't hold, so the literal is already rounded to ...992 before it is stored.
  const double values[] = {0.0,
                           -0.0,
                           0.1,
                           1.0 / 3.0,
                           123456789.123456789,
                           -2.5e-300,
                           1e21,
                           9007199254740993.0,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min()};
  for (const double v : values) {
    MinigameSaveStore::SetDouble("money", 1, v);
    const double back = MinigameSaveStore::GetDouble("money", 1, "0");
    EXPECT_EQ(back, v) << MinigameSaveStore::GetString("money", 1, "");
    // -0.0 == 0.0 is true, so the comparison above can't notice a lost sign.
    EXPECT_EQ(std::signbit(back), std::signbit(v));
  }
  // The text is plain and uses '.', whatever the locale.
  MinigameSaveStore::SetDouble("money", 1, 1234.5);
  EXPECT_EQ(MinigameSaveStore::GetString("money", 1, ""), "1234.5");
}

TEST_F(MinigameSaveStoreTest, DoubleTextsThatDoNotParseReadAsZero) {
  struct Case {
    const char* stored;  // nullptr: absent
    const char* fallback;
    double expected;
    bool logged;
  };
  // The fallback is text too and goes through the same parser: "250" gives 250, while "lots" gives
  // 0 with a warning. The whole text has to be a number, so "12.5x" reads as 0 and not as 12.5.
  const Case cases[] = {
      {nullptr, "250", 250.0, false}, {nullptr, "0", 0.0, false}, {nullptr, "lots", 0.0, true},
      {"12.5", "0", 12.5, false},     {"12,5", "0", 0.0, true},   {"", "7", 0.0, true},
      {"1e3", "0", 1000.0, false},    {"12.5x", "0", 0.0, true},
  };
  for (const Case& c : cases) {
    // Clearing the prefs makes the nullptr cases truly absent, and clearing the log keeps an
    // earlier case's warning from counting for this one.
    engine::Prefs::DeleteAll();
    logs_.Clear();
    // Goes through SetString because SetCoins takes a double and could not store a malformed text.
    // Index 0 is the mini-game that GetCoins reads here.
    if (c.stored) MinigameSaveStore::SetString(MinigameSaveStore::CoinName, 0, c.stored);
    EXPECT_EQ(MinigameSaveStore::GetCoins(c.fallback), c.expected)
        << (c.stored ? c.stored : "(absent)") << " / " << c.fallback;
    EXPECT_EQ(logs_.Contains(LogLevel::Warning, "not a number"), c.logged);
  }
}

TEST_F(MinigameSaveStoreTest, CurrencyDoublesArePerMinigame) {
  SaveStore::CurrentMinigame = 3;
  MinigameSaveStore::SetCoins(150.25);
  MinigameSaveStore::SetGems(4);
  MinigameSaveStore::SetCups(9);
  MinigameSaveStore::SetBestTotalMoney(1e12);
  SaveStore::CurrentMinigame = 4;
  // Nothing is saved for mini-game 4, so coins come from the caller's fallback while the other
  // three read 0. Going back to 3 afterwards shows that its values were not disturbed.
  EXPECT_EQ(MinigameSaveStore::GetCoins("10"), 10.0);
  EXPECT_EQ(MinigameSaveStore::GetGems(), 0.0);
  EXPECT_EQ(MinigameSaveStore::GetCups(), 0.0);
  EXPECT_EQ(MinigameSaveStore::GetBestTotalMoney(), 0.0);
  SaveStore::CurrentMinigame = 3;
  EXPECT_EQ(MinigameSaveStore::GetCoins("10"), 150.25);
  EXPECT_EQ(MinigameSaveStore::GetGems(), 4.0);
  EXPECT_EQ(MinigameSaveStore::GetCups(), 9.0);
  EXPECT_EQ(MinigameSaveStore::GetBestTotalMoney(), 1e12);
}

// ReplaceAt cuts count characters at index and puts the replacement there, whatever its length.
// "0000" with index 2 and count 5 keeps "00", drops the rest and gives "001", so the result can be
// shorter than the input. A rejected call logs an error and returns the text unchanged.
TEST_F(MinigameSaveStoreTest, ReplaceAtPadsWithZerosAndRejectsBadPositions) {
  struct Case {
    const char* text;
    int index;
    int count;
    const char* replacement;
    const char* expected;
    bool logged;
  };
  const Case cases[] = {
      {"0000", 1, 1, "1", "0100", false},
      {"1010", 6, 1, "1", "1010001", false},  // two '0' then the '1'
      {"1010", 4, 1, "1", "10101", false},
      {"", 0, 1, "1", "1", false},
      {"0000", 3, 1, "1", "0001", false},
      {"0000", 1, 2, "11", "0110", false},
      {"0000", 2, 5, "1", "001", false},    // count past the end
      {"0000", 1, 0, "1", "01000", false},  // insert
      {"0101", -1, 1, "1", "0101", true},
      {"0101", MinigameSaveStore::kMaxFlagIndex + 1, 1, "1", "0101", true},
      {"0101", 1, -1, "1", "0101", true},
  };
  for (const Case& c : cases) {
    logs_.Clear();
    EXPECT_EQ(MinigameSaveStore::ReplaceAt(c.text, c.index, c.count, c.replacement), c.expected)
        << c.text << " @" << c.index;
    EXPECT_EQ(logs_.Contains(LogLevel::Error, "ReplaceAt"), c.logged) << c.index;
  }
  // The highest index still accepted: zeros fill the positions before it and the '1' takes the
  // last one, hence a size of index + 1.
  EXPECT_EQ(MinigameSaveStore::ReplaceAt("", MinigameSaveStore::kMaxFlagIndex, 1, "1").size(),
            static_cast<std::size_t>(MinigameSaveStore::kMaxFlagIndex + 1));
}

TEST_F(MinigameSaveStoreTest, MissingFlagStringsAreCreatedAndSaved) {
  EXPECT_EQ(MinigameSaveStore::GetSkinOwnedFlags(-1), kNoFlags);
  // Reading has a side effect: the getter has just written the default string under this key.
  // GetFlagString does the same for a key and length chosen by the caller.
  EXPECT_EQ(engine::Prefs::GetString(MinigameSaveStore::Key("skin_owned", -1), ""), kNoFlags);
  EXPECT_EQ(MinigameSaveStore::GetPlaytimeRewardStates(), kNoFlags);
  EXPECT_EQ(MinigameSaveStore::GetPetDiscoveredFlags(), kNoFlags);
  EXPECT_EQ(MinigameSaveStore::GetFlagString("custom_flags", 3), "000");
  EXPECT_EQ(engine::Prefs::GetString("custom_flags", ""), "000");
  // A saved string is returned as it is, whatever its length.
  MinigameSaveStore::SetPetDiscoveredFlags("101");
  EXPECT_EQ(MinigameSaveStore::GetPetDiscoveredFlags(), "101");
}

TEST_F(MinigameSaveStoreTest, OwnedWingsBelongToTheMinigameEquippedWingToTheSlot) {
  SaveStore::CurrentMinigame = 3;
  MinigameSaveStore::SetWingOwnedFlags("11", -1);
  MinigameSaveStore::SetEquippedWing(1, -1);
  MinigameSaveStore::SetEquippedSkin(2, -1);
  MinigameSaveStore::SetSkinOwnedFlags("111", -1);

  SaveStore::CurrentMinigame = 5;
  // The slot is the same -1 used for writing, but the current mini-game is now 5, so a fresh
  // string is created. The equipped wing and the skins are found again because their keys depend
  // on the slot alone.
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(-1), kNoFlags);
  EXPECT_EQ(MinigameSaveStore::GetEquippedWing(-1), 1);
  EXPECT_EQ(MinigameSaveStore::GetEquippedSkin(-1), 2);
  EXPECT_EQ(MinigameSaveStore::GetSkinOwnedFlags(-1), "111");
  // Slot 5 is separate from slot -1, even while mini-game 5 is the current one.
  EXPECT_EQ(MinigameSaveStore::GetEquippedSkin(5), 0);
  EXPECT_EQ(MinigameSaveStore::GetSkinOwnedFlags(5), kNoFlags);

  SaveStore::CurrentMinigame = 3;
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(7), "11");  // the slot plays no part
}

TEST_F(MinigameSaveStoreTest, IdleValuesRoundTripWithTheirDefaults) {
  EXPECT_EQ(MinigameSaveStore::GetPlaytimeRewardTimeLeft(), 3600);
  EXPECT_FALSE(MinigameSaveStore::GetFirstEggUnlocked());
  EXPECT_EQ(MinigameSaveStore::GetLuckySpinCount(), 1);
  EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), "");
  EXPECT_FALSE(MinigameSaveStore::IsTeleportLocationUnlocked(2));
  EXPECT_EQ(MinigameSaveStore::GetTeleportLocationIndex(), 0);
  EXPECT_EQ(MinigameSaveStore::GetPetCount(1, 2), 0);

  MinigameSaveStore::SetPlaytimeRewardTimeLeft(120);
  MinigameSaveStore::SetFirstEggUnlocked(true);
  MinigameSaveStore::SetLuckySpinCount(3);
  MinigameSaveStore::SetLastSaveTime("2026-01-01 10:00:00");
  MinigameSaveStore::SetTeleportLocationUnlocked(2, true);
  MinigameSaveStore::SetTeleportLocationIndex(2);
  MinigameSaveStore::SetPetCount(1, 2, 5);
  // Swapped arguments with a different count show that (1, 2) and (2, 1) are stored apart.
  MinigameSaveStore::SetPetCount(2, 1, 8);

  EXPECT_EQ(MinigameSaveStore::GetPlaytimeRewardTimeLeft(), 120);
  EXPECT_TRUE(MinigameSaveStore::GetFirstEggUnlocked());
  EXPECT_EQ(MinigameSaveStore::GetLuckySpinCount(), 3);
  EXPECT_EQ(MinigameSaveStore::GetLastSaveTime(), "2026-01-01 10:00:00");
  EXPECT_TRUE(MinigameSaveStore::IsTeleportLocationUnlocked(2));
  EXPECT_FALSE(MinigameSaveStore::IsTeleportLocationUnlocked(1));
  EXPECT_EQ(MinigameSaveStore::GetTeleportLocationIndex(), 2);
  EXPECT_EQ(MinigameSaveStore::GetPetCount(1, 2), 5);
  EXPECT_EQ(MinigameSaveStore::GetPetCount(2, 1), 8);

  // Teleport flags read true for any non-zero integer; the egg flag only for 1.
  engine::Prefs::SetInt(MinigameSaveStore::Key("teleport_unlocked3", 0), 2);
  EXPECT_TRUE(MinigameSaveStore::IsTeleportLocationUnlocked(3));
  engine::Prefs::SetInt(MinigameSaveStore::Key("first_egg_unlocked", 0), 2);
  EXPECT_FALSE(MinigameSaveStore::GetFirstEggUnlocked());

  // Another mini-game sees the defaults again, so the spin and pet counts are not shared.
  SaveStore::CurrentMinigame = 1;
  EXPECT_EQ(MinigameSaveStore::GetLuckySpinCount(), 1);
  EXPECT_EQ(MinigameSaveStore::GetPetCount(1, 2), 0);
}

}  // namespace
}  // namespace frame
