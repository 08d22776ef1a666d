#pragma once
// The state and the scan shared by the two proximity services: registered
// items (no duplicates), the running flag, the actor (a weak reference) and
// the routine on the routine host that scans every fifth frame.
//
// A scan walks a snapshot of the list, because enter and exit actions may
// switch interactables on and off (adding and removing them) while it runs;
// an item removed during the scan is skipped from then on.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "frame/util/routine_host.h"

namespace gameplay::detail {

// Item: the interface watched; Horizontal: distances ignore height (and the
// item has no CanEnter).
template <typename Item, bool Horizontal>
class DistanceScan {
 public:
  // Scans run on frames 0, 5, 10... counted from the start.
  static constexpr int kScanEveryFrames = 5;

  // Sets the actor; starts the routine only when none runs.
  static void Start(engine::Transform& actor) {
    actor_ = engine::Ref<engine::GameObject>(&actor.gameObject());
    running_ = true;
    if (!routine_.IsRunning()) routine_ = frame::RoutineHost::Run(ScanLoop());
  }
  static void Stop() {
    if (routine_.IsRunning()) frame::RoutineHost::Stop(routine_);
    Clear();
  }
  static void Add(Item* item) {
    if (!item) return;
    if (scanning_) std::erase(removedDuringScan_, item);
    if (IsRegistered(item)) return;
    items_.push_back(item);
  }
  static void Remove(Item* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    if (scanning_) removedDuringScan_.push_back(item);
  }
  static bool IsRegistered(const Item* item) {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }
  static std::size_t Count() { return items_.size(); }
  static bool IsRunning() { return running_; }
  static engine::GameObject* Actor() { return actor_.Get(); }
  static const engine::RoutineHandle& Routine() { return routine_; }

  // One scan now: nothing while stopped or without an actor.
  static void Scan() {
    engine::GameObject* actor = actor_.Get();
    if (!running_ || !actor || scanning_) return;
    const engine::Vec3 from = actor->transform().position();
    snapshot_.assign(items_.begin(), items_.end());
    removedDuringScan_.clear();
    scanning_ = true;
    for (Item* item : snapshot_) {
      if (!removedDuringScan_.empty() &&
          std::find(removedDuringScan_.begin(), removedDuringScan_.end(), item) !=
              removedDuringScan_.end()) {
        continue;
      }
      if (!item->IsEnabled()) continue;
      const bool inside = item->IsInside();
      engine::Vec3 d = item->Position() - from;
      if constexpr (Horizontal) d.y = 0.0f;
      const float r = item->Radius();
      const bool within = r >= 0.0f && glm::dot(d, d) <= r * r;
      bool canEnter = true;
      if constexpr (!Horizontal) canEnter = item->CanEnter();
      if (!inside && within && canEnter) {
        item->OnEnter();
      } else if (inside && (!canEnter || !within)) {
        item->OnExit();
      }
    }
    scanning_ = false;
    removedDuringScan_.clear();
  }

  // Back to the start of a run (the routine host went with its runtime).
  static void Clear() {
    running_ = false;
    items_.clear();
    snapshot_.clear();
    removedDuringScan_.clear();
    routine_ = {};
    actor_.Reset();
    scanning_ = false;
  }

 private:
  static engine::Routine ScanLoop() {
    for (;;) {
      Scan();
      co_await engine::WaitFrames{kScanEveryFrames};
    }
  }

  static inline std::vector<Item*> items_;
  static inline std::vector<Item*> snapshot_;
  static inline std::vector<Item*> removedDuringScan_;
  static inline bool running_ = false;
  static inline bool scanning_ = false;
  static inline engine::Ref<engine::GameObject> actor_;
  static inline engine::RoutineHandle routine_;
};

}  // namespace gameplay::detail
