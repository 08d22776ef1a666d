/*
 * Walks the whole table of saved keys through saved_keys::ForEach and checks every entry by the
 * same steps, so a row added to the table is covered without a test of its own. ForEachEntry fills
 * the ids in and hands the test a key, a getter and a setter; DefaultValue, SampleValue and
 * ExpectStoredAs choose what to expect from the entry's kind at compile time. The tests share the
 * preferences as state, so the order of clearing, reading and writing matters. The last test
 * checks how keys are formatted, apart from the table.
 */
#include "frame/save/saved_keys.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/prefs/prefs.h"
#include "frame/util/text_numbers.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using SavedKeysTest = testing::FrameFixture;

// Ids given to the entries' holes, in order: a plain id, home's mini-game
// index, another id.
constexpr int kIds[] = {2, -1, 7};

// Turns the default as the table spells it into the type the getter returns, so that the two can
// be compared directly.
template <typename Kind>
typename Kind::Value DefaultValue(typename Kind::Fallback fallback) {
  if constexpr (std::is_same_v<Kind, SavedText>) {
    return std::string(fallback);
  } else if constexpr (std::is_same_v<Kind, SavedDouble>) {
    // A default text that is not wholly a number becomes -12345, so it shows up as a mismatch
    // instead of passing for 0.
    return ParseWholeText<double>(fallback).value_or(-12345.0);
  } else if constexpr (std::is_same_v<Kind, SavedFlags>) {
    // For flags the default is a count, not a text: 4 gives "0000".
    return std::string(static_cast<std::size_t>(fallback), '0');
  } else {
    return fallback;
  }
}

// A value of entry number i's own, never its default.
template <typename Kind>
typename Kind::Value SampleValue(typename Kind::Fallback fallback, int i) {
  // A bool has just one value that differs from its default, so i plays no part here.
  if constexpr (std::is_same_v<Kind, SavedBool> || std::is_same_v<Kind, SavedNonZeroBool>) {
    return !fallback;
  } else if constexpr (std::is_same_v<Kind, SavedInt>) {
    return 1000 + i;
  } else if constexpr (std::is_same_v<Kind, SavedFloat>) {
    return 0.5f + static_cast<float>(i);
  } else if constexpr (std::is_same_v<Kind, SavedDouble>) {
    // For i = 3 this is 60000000000.125, which a double holds exactly and a float would round.
    return 1.5e10 * (i + 1) + 0.125;
  } else if constexpr (std::is_same_v<Kind, SavedFlags>) {
    // The ones at both ends keep the text apart from an all-zero default. For i = 3 it is "10001";
    // lengths repeat every seven entries.
    return fmt::format("1{}1", std::string(static_cast<std::size_t>(i % 7), '0'));
  } else {
    return fmt::format("text {}", i);
  }
}

// The stored row under key, in the form the kind writes.
template <typename Kind>
void ExpectStoredAs(const std::string& key, const typename Kind::Value& value,
                    std::string_view name) {
  // A failure here leaves this helper but not the calling test, which goes on to the next entry.
  ASSERT_TRUE(engine::Prefs::HasKey(key)) << name;
  if constexpr (std::is_same_v<Kind, SavedBool> || std::is_same_v<Kind, SavedNonZeroBool>) {
    // -7 is neither 0 nor 1, so getting the fallback back cannot pass for a stored bool.
    EXPECT_EQ(engine::Prefs::GetInt(key, -7), value ? 1 : 0) << name;
  } else if constexpr (std::is_same_v<Kind, SavedInt>) {
    EXPECT_EQ(engine::Prefs::GetInt(key, -7), value) << name;
  } else if constexpr (std::is_same_v<Kind, SavedFloat>) {
    EXPECT_EQ(engine::Prefs::GetFloat(key, -7.0f), value) << name;
  } else if constexpr (std::is_same_v<Kind, SavedDouble>) {
    // Doubles are kept as text, in the shortest form that reads back to the same number.
    EXPECT_EQ(engine::Prefs::GetString(key, "?"), fmt::format("{}", value)) << name;
  } else {
    EXPECT_EQ(engine::Prefs::GetString(key, "?"), value) << name;
  }
}

// Ids serves just to count the holes: an entry with two takes the first two of kIds, 2 and -1.
template <typename Fn, typename Kind, typename... Ids, std::size_t... I>
void VisitWithIds(Fn& fn, std::string_view name, const SavedKey<Kind, Ids...>& key,
                  std::index_sequence<I...>) {
  // The getter and setter hold references to key, so fn must use them before it returns.
  fn(
      name, Kind{}, key.fallback, key.Key(kIds[I]...), [&] { return key.Get(kIds[I]...); },
      [&](typename Kind::Param value) { key.Set(kIds[I]..., value); });
}

// Calls fn(name, kind tag, default, key, get, set) for every entry, with the
// ids of kIds filled in.
template <typename Fn>
void ForEachEntry(Fn&& fn) {
  saved_keys::ForEach([&]<typename Kind, typename... Ids>(std::string_view name,
                                                          const SavedKey<Kind, Ids...>& key) {
    VisitWithIds(fn, name, key, std::index_sequence_for<Ids...>{});
  });
}

TEST_F(SavedKeysTest, EveryEntryReadsItsDefaultThenRoundTripsInItsStoredForm) {
  ForEachEntry([&](std::string_view name, auto kind, auto fallback, const std::string& key,
                   auto get, auto set) {
    using Kind = decltype(kind);
    // Clearing for each entry makes the first read a true default, whatever the entry before it
    // wrote.
    engine::Prefs::DeleteAll();
    EXPECT_EQ(get(), DefaultValue<Kind>(fallback)) << name;
    if constexpr (std::is_same_v<Kind, SavedFlags>) {
      EXPECT_EQ(engine::Prefs::GetString(key, "?"), get()) << name << ": created when read";
    } else {
      EXPECT_FALSE(engine::Prefs::HasKey(key)) << name << ": reading writes nothing";
    }
    const auto value = SampleValue<Kind>(fallback, 3);
    set(value);
    EXPECT_EQ(get(), value) << name;
    ExpectStoredAs<Kind>(key, value, name);
    if constexpr (std::is_same_v<Kind, SavedBool>) {
      // 2 tells the two bool kinds apart: both read 0 and 1 alike.
      engine::Prefs::SetInt(key, 2);
      EXPECT_FALSE(get()) << name << ": only a stored 1 is true";
    } else if constexpr (std::is_same_v<Kind, SavedNonZeroBool>) {
      engine::Prefs::SetInt(key, 2);
      EXPECT_TRUE(get()) << name << ": any non-zero integer is true";
    }
  });
}

TEST_F(SavedKeysTest, NoTwoEntriesShareAKey) {
  std::set<std::string> keys;
  int i = 0;
  ForEachEntry([&](std::string_view name, auto kind, auto fallback, const std::string& key,
                   auto /*get*/, auto set) {
    // A repeated key is reported and the walk still goes on, so one run names all the clashes.
    EXPECT_TRUE(keys.insert(key).second) << name << " uses " << key << " again";
    set(SampleValue<decltype(kind)>(fallback, i++));
  });
  // Without these two checks a walk that visited nothing would pass the test.
  EXPECT_TRUE(keys.contains("music_on"));      // the first row
  EXPECT_TRUE(keys.contains("skin_owned@2"));  // the last row
  // Written all together, each still reads its own value.
  i = 0;
  // Counting from 0 again gives each entry the sample it was set to, which relies on both walks
  // taking the same order.
  ForEachEntry(
      [&](std::string_view name, auto kind, auto fallback, const std::string& /*key*/, auto get,
          auto /*set*/) { EXPECT_EQ(get(), SampleValue<decltype(kind)>(fallback, i++)) << name; });
}

TEST_F(SavedKeysTest, KeyFormatsFillTheirHolesInOrder) {
  struct Case {
    std::string_view format;
    std::initializer_list<int> ids;
    std::string_view key;
  };
  const Case cases[] = {
      {"music_on", {}, "music_on"},
      {"tutorial_step@{}", {-1}, "tutorial_step@-1"},
      {"dig_food_count#{}", {11}, "dig_food_count#11"},
      {"teleport_unlocked{}@{}", {2, 30}, "teleport_unlocked2@30"},
      {"pet_count#{}#{}@{}", {1, 2, -1}, "pet_count#1#2@-1"},
      {"brainrot_base_slot#{}@{}",
       {-2147483647 - 1, 2147483647},
       "brainrot_base_slot#-2147483648@2147483647"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSavedKey(c.format, c.ids), c.key) << c.format;

  // Formats are checked when the table compiles.
  static_assert(SavedKeyHoles("music_on") == 0);
  static_assert(SavedKeyHoles("pet_count#{}#{}@{}") == 3);
  // -1 marks a malformed format, such as an unclosed hole, a named hole or a stray closing brace.
  static_assert(SavedKeyHoles("coins@{") == -1);
  static_assert(SavedKeyHoles("coins@{m}") == -1);
  static_assert(SavedKeyHoles("coins}") == -1);
}

}  // namespace
}  // namespace frame
