#pragma once
// Counts rewarded advertisements per item and unlocks an item when its
// requirement is met (or at once when it is bought). Counts live only for
// the run; the handler of the unlock saves the resulting ownership.
//
//   registry.AddProgress({0, item.m_itemAdAmount});   // one per item, in order
//   registry.Register(zone, /*paid=*/false);          // zone's try-unlock counts an ad
//   registry.Unlocked.Subscribe([](int id) { ... });
//
// The unlock of an item is raised exactly once: by the advertisement that
// reaches the requirement (the first one for an item that needs none), by a
// purchase, or by Complete, however many views show the item. Views that
// were destroyed without raising their removed action are skipped.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "frame/unlock/unlock_view.h"

namespace frame {

struct UnlockProgress {
  int current = 0;   // advertisements counted so far
  int required = 0;  // advertisements needed
  std::vector<IUnlockView*> views;
  bool unlocked = false;  // the unlock has been raised or marked
};

class UnlockRegistry {
 public:
  UnlockRegistry() = default;
  virtual ~UnlockRegistry() = default;
  UnlockRegistry(const UnlockRegistry&) = delete;
  UnlockRegistry& operator=(const UnlockRegistry&) = delete;

  // Raised with the item id when an item is unlocked.
  engine::Event<int> Unlocked;

  // Appends the record of the next item (its position is the item id).
  void AddProgress(UnlockProgress progress);

  // Adds the view to its item: its try-unlock action then buys the item at
  // once (paid) or counts one advertisement; its removed action unregisters
  // it. Refreshes the view.
  void Register(IUnlockView& view, bool paid);
  void Unregister(IUnlockView& view);

  // The record of the view's item; nullptr for an unknown id.
  UnlockProgress* GetProgress(const IUnlockView& view);
  const UnlockProgress* GetProgress(int id) const;
  int Count() const { return static_cast<int>(progress_.size()); }

  // Counts one advertisement for the view's item.
  virtual void CountAd(IUnlockView& view);
  // Raises the unlock of the view's item (once per item).
  void RaiseUnlocked(IUnlockView& view);
  // Every item can be offered.
  virtual bool IsAvailable(int id) const;
  // Unlocks the view's item at once (a purchase).
  virtual void UnlockNow(IUnlockView& view);
  // Sets the count to the requirement, raises the unlock (once) and
  // refreshes every view of the item.
  void Complete(int id);

 protected:
  // Runs once per item when it is unlocked; raises Unlocked. Registries of a
  // kind record the ownership first.
  virtual void OnItemUnlocked(int id);

  UnlockProgress* Find(int id, const char* operation);
  void Unlock(int id);
  void RefreshViews(int id);

 private:
  struct Subscription {
    engine::ScopedConnection tryUnlock;
    engine::ScopedConnection removed;
  };
  bool IsLive(IUnlockView* view) const;

  std::vector<UnlockProgress> progress_;
  std::unordered_map<IUnlockView*, Subscription> subscriptions_;
};

}  // namespace frame
