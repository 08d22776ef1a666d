#pragma once
// The preference store of a runtime, made on first use (Prefs::Current()
// while the runtime is current, or RuntimePreferences::Of) from the
// runtime's options: the file in the user's data folder, another file, or
// ":memory:". Its Persist hook commits the store at the end of every frame,
// when the application pauses and last in Shutdown, so a crash loses at most
// the changes of one frame. Destroyed with the runtime's services, without a
// further commit.

#include <memory>

#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"

namespace engine {

class RuntimePreferences final : public RuntimeService {
 public:
  explicit RuntimePreferences(Runtime& runtime);
  ~RuntimePreferences() override;

  // The store of `runtime` (opened now when it is not yet).
  static PreferenceStore& Of(Runtime& runtime);

  PreferenceStore& store() { return *store_; }

 private:
  Runtime& runtime_;
  std::unique_ptr<PreferenceStore> store_;
  Runtime::HookId hook_ = 0;
};

}  // namespace engine
