#pragma once
// The runtime's tween system: owns every tween in a pool and advances the
// playing ones once per frame, after Update (FramePhase::AfterUpdate), on
// scaled or real time per tween. Game code reaches it through the functions
// of engine/tween/tweens.h; Tween handles name its slots.
//
// Order and timing: tweens advance in creation order. A tween created during
// a frame, before the tween step, advances by that frame's time; one created
// inside a tween callback waits for the next frame. A killed tween's OnKill
// runs at once; its slot is reused after the step.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class TweenManager : public RuntimeService {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A new tween of `duration` seconds (or units per second when speed-based).
  Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
  Sequence CreateSequence();

  // Kills every tween (not nested in a sequence) whose target is `target`.
  // Returns how many.
  int Kill(TweenTarget target, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(TweenTarget target);
  bool IsTweening(TweenTarget target) const;
  // Tweens alive, nested ones included.
  int ActiveCount() const;

  // Advances every playing tween by one frame (the AfterUpdate hook).
  void Tick(float scaledDelta, float unscaledDelta);

  // A per-manager random source (shakes) so that runs repeat.
  std::mt19937& random() { return random_; }

  // The manager with this serial, if it still exists (handles use it).
  static TweenManager* Resolve(TweenManager* manager, std::uint32_t serial);

 private:
  // Calls visit(index, slot) for every live top-level tween (of target, or
  // of any target when target is empty); returns how many visits said true.
  template <typename Visit>
  int ForEachTopLevel(TweenTarget target, Visit&& visit);
  friend class Tween;
  friend class Sequence;
  struct Slot;
  struct SequenceData;

  static constexpr std::uint32_t kNone = 0xffffffffu;

  Slot* Get(const Tween& handle);
  const Slot* Get(const Tween& handle) const;
  Slot& At(std::uint32_t index);
  const Slot& At(std::uint32_t index) const;
  std::uint32_t Allocate();
  Tween HandleOf(std::uint32_t index) const;

  // Moves a tween to `position` seconds since its start (delay included),
  // applying values and raising callbacks. Returns false when the tween was
  // killed on the way.
  bool Goto(std::uint32_t index, double position, bool silentTimeline = false);
  bool Startup(std::uint32_t index);
  void MoveTimeline(std::uint32_t index, double from, double to, bool silent);
  void KillSlot(std::uint32_t index, bool runCallback);
  void CompleteSlot(std::uint32_t index);
  void RestartSlot(std::uint32_t index, bool includeDelay);
  bool TargetGone(const Slot& s) const;
  double Span(const Slot& s) const;
  void Compact();
  void Add(std::uint32_t sequence, double at, const Tween& tween, bool join);
  void AddCallback(std::uint32_t sequence, double at, TweenCallback callback);

  static constexpr std::uint32_t kChunkBits = 8;
  static constexpr std::uint32_t kChunkMask = (1u << kChunkBits) - 1;

  Runtime& runtime_;
  Runtime::HookId hook_ = 0;
  std::uint32_t serial_;
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;    // top-level tweens, creation order
  std::vector<std::uint32_t> pending_;   // created during a step
  std::vector<std::uint32_t> released_;  // killed, freed after the step
  bool ticking_ = false;
  int alive_ = 0;
  std::mt19937 random_{20240601u};
};

}  // namespace engine
