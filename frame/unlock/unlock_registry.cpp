/*
 * Keeps one progress record per item, indexed by id, and a table of connections keyed by view
 * address. Register ties a view's try-unlock action to UnlockNow or CountAd; both update the
 * count, call Unlock once the requirement is met, and then refresh the item's views. Unlock
 * handlers and refreshes can call back into the registry, so ids are carried across such calls
 * rather than record pointers.
 */
#include "frame/unlock/unlock_registry.h"

#include <algorithm>

#include "engine/core/log.h"

namespace frame {
namespace {
constexpr const char* kContext = "UnlockRegistry";
}  // namespace

// Growing the list may move the records, so a pointer from Find or GetProgress must not be kept
// past this call.
void UnlockRegistry::AddProgress(UnlockProgress progress) {
  if (progress.required < 0) {
    engine::Log::Warning(kContext, "item {} needs {} advertisements; taken as 0", progress_.size(),
                         progress.required);
    progress.required = 0;
  }
  progress_.push_back(std::move(progress));
}

UnlockProgress* UnlockRegistry::Find(int id, const char* operation) {
  if (id < 0 || id >= Count()) {
    engine::Log::Error(kContext, "{}: no item {} (the registry holds {})", operation, id, Count());
    return nullptr;
  }
  return &progress_[static_cast<std::size_t>(id)];
}

const UnlockProgress* UnlockRegistry::GetProgress(int id) const {
  if (id < 0 || id >= Count()) return nullptr;
  return &progress_[static_cast<std::size_t>(id)];
}

UnlockProgress* UnlockRegistry::GetProgress(const IUnlockView& view) {
  return Find(view.Id(), "GetProgress");
}

void UnlockRegistry::Register(IUnlockView& view, bool paid) {
  UnlockProgress* progress = Find(view.Id(), "Register");
  if (!progress) return;
  IUnlockView* key = &view;
  Subscription subscription;
  if (paid) {
    subscription.tryUnlock =
        view.TryUnlockAction().Connect([this](IUnlockView& v) { UnlockNow(v); });
  } else {
    subscription.tryUnlock = view.TryUnlockAction().Connect([this](IUnlockView& v) { CountAd(v); });
  }
  subscription.removed = view.RemovedAction().Connect([this](IUnlockView& v) { Unregister(v); });
  // Assigning over an existing entry replaces the connections of a view registered before, and the
  // search below keeps it from being listed twice.
  subscriptions_[key] = std::move(subscription);
  if (std::find(progress->views.begin(), progress->views.end(), key) == progress->views.end()) {
    progress->views.push_back(key);
  }
  view.Refresh(progress->current, progress->required);
}

void UnlockRegistry::Unregister(IUnlockView& view) {
  IUnlockView* key = &view;
  // Every record is searched, not just the one at view.Id(), so a view whose id changed since
  // Register is still removed.
  for (UnlockProgress& progress : progress_) std::erase(progress.views, key);
  // Disconnecting while the view raises its removed action is safe.
  subscriptions_.erase(key);
}

// The pointer serves only as a key and is not dereferenced, so the address of a destroyed view may
// be passed.
bool UnlockRegistry::IsLive(IUnlockView* view) const {
  const auto it = subscriptions_.find(view);
  return it != subscriptions_.end() && it->second.removed.Connected();
}

void UnlockRegistry::RefreshViews(int id) {
  UnlockProgress* progress = Find(id, "Refresh");
  if (!progress) return;
  // Forget views destroyed without saying so.
  std::erase_if(progress->views, [this](IUnlockView* v) {
    if (IsLive(v)) return false;
    subscriptions_.erase(v);
    return true;
  });
  // A refresh may unregister or destroy views: walk a copy and re-check.
  // The record is looked up again each time since the list may grow.
  const std::vector<IUnlockView*> views = progress->views;
  const auto index = static_cast<std::size_t>(id);
  for (IUnlockView* view : views) {
    const UnlockProgress& record = progress_[index];
    if (!IsLive(view) ||
        std::find(record.views.begin(), record.views.end(), view) == record.views.end()) {
      continue;
    }
    view->Refresh(record.current, record.required);
  }
}

void UnlockRegistry::CountAd(IUnlockView& view) {
  const int id = view.Id();
  UnlockProgress* progress = Find(id, "CountAd");
  if (!progress || progress->unlocked) return;
  // With required 3, the third ad takes current from 2 to 3 and unlocks; with required 0, the
  // first gives min(1, 0) = 0, and 0 >= 0 unlocks.
  progress->current = std::min(progress->current + 1, progress->required);
  if (progress->current >= progress->required) Unlock(id);
  RefreshViews(id);
}

void UnlockRegistry::RaiseUnlocked(IUnlockView& view) {
  if (Find(view.Id(), "RaiseUnlocked")) Unlock(view.Id());
}

bool UnlockRegistry::IsAvailable(int /*id*/) const {
  return true;
}

void UnlockRegistry::UnlockNow(IUnlockView& view) {
  const int id = view.Id();
  UnlockProgress* progress = Find(id, "UnlockNow");
  if (!progress || progress->unlocked) return;
  progress->current = progress->required;
  Unlock(id);
  RefreshViews(id);
}

// Unlike UnlockNow, this carries on when the item is already unlocked, so an item unlocked by
// RaiseUnlocked, which leaves the count alone, still gets its full count and a refresh.
void UnlockRegistry::Complete(int id) {
  UnlockProgress* progress = Find(id, "Complete");
  if (!progress) return;
  progress->current = progress->required;
  Unlock(id);
  RefreshViews(id);
}

void UnlockRegistry::Unlock(int id) {
  UnlockProgress& progress = progress_[static_cast<std::size_t>(id)];
  if (progress.unlocked) return;
  // Set before the handler runs, so a handler that calls back for the same item does not raise it
  // again.
  progress.unlocked = true;
  OnItemUnlocked(id);
}

void UnlockRegistry::OnItemUnlocked(int id) {
  Unlocked.Raise(id);
}

}  // namespace frame
