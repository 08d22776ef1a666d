/*
 * Looks scenes up in a process-wide registry and replaces the runtime's active scene with the one
 * asked for. A synchronous load happens at once outside a frame; inside one it waits in
 * pendingSync_ for ApplyPendingLoad. Asynchronous loads queue in loading_ and move forward in
 * AdvanceAsyncLoads. Loads that wait hold their own copy of the SceneInfo, so later registry
 * changes do not reach them.
 */
#include "engine/core/scene_manager.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// The function-local static is built on first use, so registration may run during static
// initialization. Appending to a deque leaves its elements in place, so a pointer from Find
// survives later additions; Clear ends it.
std::deque<SceneInfo>& Entries() {
  static std::deque<SceneInfo> entries;
  return entries;
}

}  // namespace

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder) {
  auto& entries = Entries();
  for (auto& e : entries) {
    if (e.name == name || e.buildIndex == buildIndex) {
      // Scenes register from every game's own folder: two that picked the
      // same index would otherwise lose one of them without a word.
      if (e.name != name) {
        Log::Warning("SceneRegistry",
                     "scene \"{}\" takes build index {} from \"{}\", which is no longer "
                     "registered",
                     name, buildIndex, e.name);
      }
      e = SceneInfo{std::move(name), buildIndex, std::move(builder)};
      return;
    }
  }
  entries.push_back(SceneInfo{std::move(name), buildIndex, std::move(builder)});
}

const SceneInfo* SceneRegistry::Find(std::string_view name) {
  for (auto& e : Entries()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const SceneInfo* SceneRegistry::Find(int buildIndex) {
  for (auto& e : Entries()) {
    if (e.buildIndex == buildIndex) return &e;
  }
  return nullptr;
}

std::vector<SceneInfo> SceneRegistry::All() {
  return {Entries().begin(), Entries().end()};
}
void SceneRegistry::Clear() {
  Entries().clear();
}

Scene& SceneManager::activeScene() const {
  return runtime_.activeScene();
}
Scene& SceneManager::persistentScene() const {
  return runtime_.persistentScene();
}

bool SceneManager::Sync(const SceneInfo* info, std::string_view what) {
  if (!info) {
    Log::Error("SceneManager", "cannot load scene {}: no such scene is registered", what);
    return false;
  }
  // Listeners run while the old scene is still the active one.
  loadStarted_.Raise(info->name);
  if (runtime_.IsInFrame()) {
    // A second request in the same frame overwrites the first, so the last one wins, although both
    // have raised loadStarted_.
    pendingSync_ = *info;
  } else {
    runtime_.ReplaceActiveScene(*info);
  }
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  return Sync(SceneRegistry::Find(name), name);
}

bool SceneManager::LoadScene(int buildIndex) {
  return Sync(SceneRegistry::Find(buildIndex), fmt::format("#{}", buildIndex));
}

std::shared_ptr<SceneLoadOperation> SceneManager::StartAsync(const SceneInfo* info,
                                                             std::string_view what) {
  if (!info) {
    Log::Error("SceneManager", "cannot load scene {}: no such scene is registered", what);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName_ = info->name;
  op->info_ = *info;
  loading_.push_back(op);
  loadStarted_.Raise(info->name);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return StartAsync(SceneRegistry::Find(name), name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return StartAsync(SceneRegistry::Find(buildIndex), fmt::format("#{}", buildIndex));
}

void SceneManager::AdvanceAsyncLoads() {
  if (loading_.empty()) return;
  // Scene building is code, so loading itself takes one frame; the load then
  // waits at 0.9 until activation is allowed. One activation per frame.
  auto ops = loading_;
  // Loops over a copy, because the erase below, or a load started during the swap, changes
  // loading_ and would invalidate the iterators.
  for (auto& op : ops) {
    if (op->framesLoading_ == 0) {
      // The first call takes a load from 0 to 0.9, so it activates on the second call at the
      // earliest. A load held at 0.9 is skipped and does not block those queued behind it.
      op->framesLoading_ = 1;
      op->SetProgress(0.9f);
      continue;
    }
    if (!op->allowSceneActivation) continue;
    std::erase(loading_, op);
    runtime_.ReplaceActiveScene(op->info_);
    op->Complete();
    break;
  }
}

void SceneManager::ApplyPendingLoad() {
  if (!pendingSync_) return;
  SceneInfo info = std::move(*pendingSync_);
  // Emptied before the swap, so that a load requested during the swap stays pending and is not
  // wiped by this reset.
  pendingSync_.reset();
  runtime_.ReplaceActiveScene(info);
}

}  // namespace engine
