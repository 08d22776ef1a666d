#pragma once
// A handle over several tweens (motions, sequences, timers) that cancels all
// of them at once: a bot's walk, its turn and its bob, or every motion a
// screen started, stopped by one call when the owner is done with them.
//
//   CompositeTween motions;
//   motions.Add(tween::Move(t, target, 1.0f));
//   motions.Add(MotionUtils::MoveAlongPath(...));
//   motions.Kill();  // every member still alive
//
// Members are plain handles: one that ended on its own (completed, killed
// elsewhere, its target destroyed) reads as inactive and is skipped, so a
// composite is always safe to kill. Inactive members are dropped whenever
// one is added, so a composite refilled for a long time stays small. An
// inactive handle (an empty motion) is not added.

#include <cstddef>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class CompositeTween {
 public:
  CompositeTween() = default;

  // Adds a member; an inactive handle is ignored. Returns *this for chaining.
  CompositeTween& Add(const Tween& tween);

  // Kills every member still alive (complete: each jumps to its end first,
  // running its OnComplete) and forgets them all.
  void Kill(bool complete = false);
  // Forgets the members without touching them.
  void Clear() { members_.clear(); }

  // Some member is alive.
  bool IsActive() const;
  // Members still alive.
  int ActiveCount() const;
  bool Contains(const Tween& tween) const;

 private:
  std::vector<Tween> members_;
};

}  // namespace engine
