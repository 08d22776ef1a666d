/*
 * Resolves the current store afresh on each call, so installing a store or changing the runtime
 * takes effect at the next access.
 */
#include "engine/prefs/prefs.h"

#include "engine/core/runtime.h"
#include "engine/prefs/runtime_preferences.h"

namespace engine {
namespace {

PreferenceStore* installed = nullptr;

// Built on first use and shared afterwards, so values set without a runtime survive between calls.
PreferenceStore& FallbackStore() {
  static PreferenceStore store;
  return store;
}

}  // namespace

void Prefs::Install(PreferenceStore* store) {
  installed = store;
}

void Prefs::Uninstall() {
  installed = nullptr;
}

PreferenceStore& Prefs::Current() {
  if (installed) return *installed;
  if (Runtime* runtime = Runtime::Current()) return RuntimePreferences::Of(*runtime);
  return FallbackStore();
}

}  // namespace engine
