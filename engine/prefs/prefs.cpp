#include "engine/prefs/prefs.h"

namespace engine {
namespace {

PreferenceStore* installed = nullptr;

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
  return installed ? *installed : FallbackStore();
}

}  // namespace engine
