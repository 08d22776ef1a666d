#pragma once
// Static access to the preferences of the running app: every call forwards to
// the current store. That is a store installed by hand when there is one,
// else the current runtime's store (RuntimePreferences: the file in the
// user's data folder, opened on first use), else (tools, tests without a
// runtime) a process-wide in-memory store.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace engine {

class Prefs {
 public:
  // The store is not owned and must stay alive while installed. Installing
  // nullptr is the same as Uninstall().
  static void Install(PreferenceStore* store);
  // Back to the runtime's store, or the in-memory one.
  static void Uninstall();
  static PreferenceStore& Current();

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
    return Current().GetInt(key, defaultValue);
  }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
    return Current().GetFloat(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Current().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) {
    Current().SetString(key, value);
  }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  // Commits the current store; see PreferenceStore::Commit.
  static bool Save() { return Current().Commit(); }
};

}  // namespace engine
