#pragma once
// One saved value: its key format, how it is stored and its default, with
// typed access to the device preferences (engine::Prefs), read and written
// through at every call. frame/save/saved_keys.h lists every key.
//
// A key format is the stored key with one "{}" per id, filled in order with
// the ids' decimal text: "music_on", "tutorial_step@{}" (the mini-game
// index), "dig_food_count#{}" (an item id), "pet_count#{}#{}@{}". A format
// with another number of holes than ids, or any other brace, does not
// compile.
//
// Kinds (how a value is kept):
//   SavedBool        integer 1 or 0; reads true only for a stored 1
//   SavedNonZeroBool integer 1 or 0; reads true for any non-zero integer
//   SavedInt         32-bit integer
//   SavedFloat       single-precision float; a stored NaN or infinity reads
//                    as the default (logged)
//   SavedText        text
//   SavedDouble      text, the shortest form that reads back as the same
//                    double with '.' whatever the locale ("1234.5",
//                    "1e+21"); the default is a text too. A text that is not
//                    one whole number reads 0, one that is not finite
//                    ("nan", "inf") reads the default (both logged).
//   SavedFlags       text of '0' and '1' characters; the default is a length:
//                    an absent or empty text is created as that many '0'
//                    characters and written at once.
//
// Main thread only.

#include <initializer_list>
#include <string>
#include <string_view>

namespace frame {

// The types of a kind: what a get returns, what a set takes, what the table
// gives as the default.
template <typename V, typename P = V, typename F = V>
struct SavedKindTypes {
  using Value = V;
  using Param = P;
  using Fallback = F;
};

struct SavedBool : SavedKindTypes<bool> {
  static bool Read(std::string_view key, bool fallback);
  static void Write(std::string_view key, bool value);
};

struct SavedNonZeroBool : SavedKindTypes<bool> {
  static bool Read(std::string_view key, bool fallback);
  static void Write(std::string_view key, bool value);
};

struct SavedInt : SavedKindTypes<int> {
  static int Read(std::string_view key, int fallback);
  static void Write(std::string_view key, int value);
};

struct SavedFloat : SavedKindTypes<float> {
  static float Read(std::string_view key, float fallback);
  static void Write(std::string_view key, float value);
};

struct SavedText : SavedKindTypes<std::string, std::string_view, std::string_view> {
  static std::string Read(std::string_view key, std::string_view fallback);
  static void Write(std::string_view key, std::string_view value);
};

// The default is the text read while none is saved.
struct SavedDouble : SavedKindTypes<double, double, std::string_view> {
  static double Read(std::string_view key, std::string_view fallback);
  static void Write(std::string_view key, double value);
};

// The default is the length of the string created when none is saved.
struct SavedFlags : SavedKindTypes<std::string, std::string_view, int> {
  static std::string Read(std::string_view key, int length);
  static void Write(std::string_view key, std::string_view flags);
};

// format with each "{}" replaced by the next id's decimal text.
std::string FormatSavedKey(std::string_view format, std::initializer_list<int> ids);

// Number of "{}" holes in format; -1 when it holds any other brace.
consteval int SavedKeyHoles(std::string_view format) {
  int holes = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}') {
      ++holes;
      ++i;
    } else if (format[i] == '{' || format[i] == '}') {
      return -1;
    }
  }
  return holes;
}

// Ids are the types of the values filling the format's holes, in order.
template <typename Kind, typename... Ids>
struct SavedKey {
  using Value = typename Kind::Value;
  using Param = typename Kind::Param;
  using Fallback = typename Kind::Fallback;

  std::string_view format;
  Fallback fallback;

  consteval SavedKey(std::string_view keyFormat, Fallback defaultValue)
      : format(keyFormat), fallback(defaultValue) {
    if (SavedKeyHoles(keyFormat) != static_cast<int>(sizeof...(Ids))) {
      throw "the key format needs one {} per id and no other brace";
    }
  }

  std::string Key(Ids... ids) const { return FormatSavedKey(format, {ids...}); }
  Value Get(Ids... ids) const { return GetOr(fallback, ids...); }
  // With a default decided at run time in place of the listed one.
  Value GetOr(Fallback otherFallback, Ids... ids) const {
    if constexpr (sizeof...(Ids) == 0) {
      return Kind::Read(format, otherFallback);
    } else {
      return Kind::Read(Key(ids...), otherFallback);
    }
  }
  void Set(Ids... ids, Param value) const {
    if constexpr (sizeof...(Ids) == 0) {
      Kind::Write(format, value);
    } else {
      Kind::Write(Key(ids...), value);
    }
  }
};

}  // namespace frame
