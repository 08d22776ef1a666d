/*
 * Ties a preference store to a runtime's life: the constructor opens it and hooks its commit into
 * the Persist phase, and the destructor unhooks it.
 */
#include "engine/prefs/runtime_preferences.h"

#include <string>

namespace engine {
namespace {

std::unique_ptr<PreferenceStore> OpenStore(const std::string& path) {
  if (path == ":memory:") return std::make_unique<PreferenceStore>();
  // An empty path selects the default file.
  return std::make_unique<PreferenceStore>(path.empty() ? PreferenceStore::DefaultPath() : path);
}

}  // namespace

RuntimePreferences::RuntimePreferences(Runtime& runtime)
    : runtime_(runtime), store_(OpenStore(runtime.options().preferencesPath)) {
  hook_ = runtime_.AddHook(FramePhase::Persist, [this] { store_->Commit(); });
}

RuntimePreferences::~RuntimePreferences() {
  // The hook captures this, so it must not outlive the object.
  runtime_.RemoveHook(hook_);
}

PreferenceStore& RuntimePreferences::Of(Runtime& runtime) {
  return runtime.Service<RuntimePreferences>().store();
}

}  // namespace engine
