/*
 * Stores tweens in generation-checked slots and advances them once per frame, and implements the
 * Tween and Sequence handles on top. Each frame Tick passes a new position to Goto, which starts
 * the tween if needed, works out cycle and fraction, then writes through the driver or moves a
 * sequence's timeline, which calls Goto again for the children. Callbacks may kill or create
 * tweens at nearly any point, so code re-checks alive and generation after running them. For the
 * same reason killed slots are kept intact until Compact recycles them, and tweens created during
 * a tick wait in a pending list.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Entries stay in the order they were added until Startup sorts them by start time.
struct TweenManager::SequenceData {
  struct Entry {
    double start = 0.0;
    std::uint32_t child = kNone;  // kNone: a callback
    // Compared with the child slot's generation before use, so an entry cannot reach a different
    // tween that later takes the same slot.
    std::uint32_t childGeneration = 0;
    TweenCallback callback;
  };
  std::vector<Entry> entries;
  double end = 0.0;        // where the next Append goes
  double lastStart = 0.0;  // where a Join goes
};

struct TweenManager::Slot {
  // Starts at 1 while a default Tween carries 0, so a default handle never matches a slot.
  std::uint32_t generation = 1;
  std::uint32_t parent = kNone;  // the sequence this tween is nested in
  bool alive = false;
  bool started = false;
  bool completed = false;
  bool paused = false;
  bool autoKill = true;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;
  LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  EaseParams ease;
  float delay = 0.0f;
  // Goto treats zero as complete on the first step, even for an endless tween.
  double duration = 0.0;  // one cycle (a speed until start when speed-based)
  double position = 0.0;  // seconds since creation, delay included
  // Sequences: the cycle and timeline time reached by the last step
  // (-1: nothing played yet, so callbacks at 0 still fire).
  int lastCycle = 0;
  double lastTimelineTime = -1.0;
  TweenTarget target = nullptr;
  // Separate from linkLife, so a tween can watch its target and a linked object at once; either
  // one dying ends it.
  std::shared_ptr<detail::LifeToken> guard;
  std::shared_ptr<detail::LifeToken> linkLife;
  const GameObject* linkObject = nullptr;
  TweenCallback onStart, onUpdate, onComplete, onKill;
  std::unique_ptr<TweenDriver> driver;
  std::unique_ptr<SequenceData> sequence;
};

namespace {

constexpr const char* kLog = "Tween";
// Most cycles of a sequence replayed in one step (a long hitch on a short loop).
constexpr int kMaxCyclesPerStep = 64;

// Lets a handle find out whether its manager still exists without dereferencing the pointer.
struct LiveManager {
  TweenManager* manager;
  std::uint32_t serial;
};
std::vector<LiveManager>& LiveManagers() {
  static std::vector<LiveManager> live;
  return live;
}
std::uint32_t g_nextSerial = 1;

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime), serial_(g_nextSerial++) {
  LiveManagers().push_back({this, serial_});
  hook_ = runtime_.AddHook(FramePhase::AfterUpdate,
                           [this] { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
  // The hook captures this, so it must go first. Leaving the live list before the members are
  // destroyed means handles used by destructors of captured objects already resolve to nothing.
  runtime_.RemoveHook(hook_);
  auto& live = LiveManagers();
  std::erase_if(live, [this](const LiveManager& m) { return m.manager == this; });
}

// The pointer is only compared, never followed, because it may dangle. The serial tells apart a
// new manager that was constructed at the address of an old one.
TweenManager* TweenManager::Resolve(TweenManager* manager, std::uint32_t serial) {
  if (!manager) return nullptr;
  for (const LiveManager& m : LiveManagers()) {
    if (m.manager == manager && m.serial == serial) return manager;
  }
  return nullptr;
}

// The high bits pick the chunk and the low bits the slot within it. If kChunkBits were 8 with a
// mask of 255, index 300 would be slot 44 of chunk 1.
TweenManager::Slot& TweenManager::At(std::uint32_t index) {
  return chunks_[index >> kChunkBits][index & kChunkMask];
}
const TweenManager::Slot& TweenManager::At(std::uint32_t index) const {
  return chunks_[index >> kChunkBits][index & kChunkMask];
}

// Expects a handle whose manager has been resolved; here only index, alive flag and generation are
// checked.
TweenManager::Slot* TweenManager::Get(const Tween& handle) {
  if (handle.index_ >= slotCount_) return nullptr;
  Slot& s = At(handle.index_);
  return (s.alive && s.generation == handle.generation_) ? &s : nullptr;
}
const TweenManager::Slot* TweenManager::Get(const Tween& handle) const {
  return const_cast<TweenManager*>(this)->Get(handle);
}

std::uint32_t TweenManager::Allocate() {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    if ((slotCount_ >> kChunkBits) >= chunks_.size()) {
      // Slots live in separately allocated arrays, so growing the chunk list never moves a slot.
      // Slot references held across callbacks that create tweens depend on this.
      chunks_.push_back(std::make_unique<Slot[]>(kChunkMask + 1));
    }
    index = slotCount_++;
  }
  At(index).alive = true;
  ++alive_;
  return index;
}

Tween TweenManager::HandleOf(std::uint32_t index) const {
  return Tween(const_cast<TweenManager*>(this), serial_, index, At(index).generation);
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
  std::uint32_t index = Allocate();
  Slot& s = At(index);
  s.driver = std::move(driver);
  // A negative duration becomes 0, which completes on the first step.
  s.duration = std::max(0.0f, duration);
  (ticking_ ? pending_ : active_).push_back(index);
  // A tween created while ticking went to pending_, so active_ is not reallocated under Tick's
  // loop and the new tween gets its first step in the next tick.
  return HandleOf(index);
}

Sequence TweenManager::CreateSequence() {
  std::uint32_t index = Allocate();
  Slot& s = At(index);
  s.sequence = std::make_unique<SequenceData>();
  s.ease.ease = Ease::Linear;
  (ticking_ ? pending_ : active_).push_back(index);
  return Sequence(this, serial_, index, s.generation);
}

// ---------------------------------------------------------------------------
// Stepping

namespace {

// Calls a callback stored in a slot. The callback may replace itself, kill
// the tween or create tweens, so it is swapped out while it runs.
template <typename SlotT>
void Fire(SlotT& s, TweenCallback SlotT::*member) {
  if (!(s.*member)) return;
  const std::uint32_t generation = s.generation;
  TweenCallback callback;
  callback.swap(s.*member);
  callback();
  if (s.alive && s.generation == generation && !(s.*member)) (s.*member).swap(callback);
}

}  // namespace

// A tween with neither a guard nor a link is never considered gone.
bool TweenManager::TargetGone(const Slot& s) const {
  return (s.guard && !s.guard->alive) || (s.linkLife && !s.linkLife->alive);
}

// Full length on the parent's clock: delay 1, duration 2 and 3 loops give 7 seconds. The delay is
// counted once, not per cycle. For a speed-based tween the result is meaningful only after Startup
// has replaced the speed.
double TweenManager::Span(const Slot& s) const {
  if (s.loops < 0) return INFINITY;
  return s.delay + s.duration * s.loops;
}

// Steps top-level tweens only; nested ones are moved by their sequence, so their own pause flag
// and clock choice are not consulted.
void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
  ticking_ = true;
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = active_[i];
    Slot& s = At(index);
    if (!s.alive || s.parent != kNone) continue;
    // Tested before the link check because linkObject is a raw pointer that may only be read while
    // its life token is alive. Being ahead of the pause test, it also ends paused and completed
    // tweens.
    if (TargetGone(s)) {
      KillSlot(index, false);
      continue;
    }
    if (s.linkObject && s.linkBehaviour == LinkBehaviour::KillOnDisable &&
        !s.linkObject->activeInHierarchy()) {
      KillSlot(index, true);
      continue;
    }
    if (s.paused || s.completed) continue;
    const float dt = s.unscaled ? unscaledDelta : scaledDelta;
    // A tween that has not started is let through with a zero delta, so one without delay starts
    // and writes its first value even while time stands still.
    if (dt <= 0.0f && s.started) continue;
    Goto(index, s.position + std::max(0.0f, dt));
  }
  ticking_ = false;
  Compact();
}

// The order matters: dead indices leave active_ before their slots are freed. Otherwise a reused
// slot would be listed twice and stepped twice per frame.
void TweenManager::Compact() {
  std::erase_if(active_, [this](std::uint32_t i) {
    const Slot& s = At(i);
    return !s.alive || s.parent != kNone;
  });
  for (std::uint32_t i : pending_) {
    const Slot& s = At(i);
    if (s.alive && s.parent == kNone) active_.push_back(i);
  }
  pending_.clear();
  for (std::uint32_t i : released_) {
    Slot& s = At(i);
    const std::uint32_t generation = s.generation;
    s = Slot{};
    // The generation survives the reset, so handles to the previous occupant still fail to match.
    s.generation = generation;
    free_.push_back(i);
  }
  released_.clear();
}

bool TweenManager::Startup(std::uint32_t index) {
  Slot& s = At(index);
  const std::uint32_t generation = s.generation;
  // Set before the driver and OnStart run, so setters that are closed after the start already
  // refuse changes made from those callbacks.
  s.started = true;
  if (s.sequence) {
    auto& entries = s.sequence->entries;
    // Stable, so entries with equal start times keep the order in which they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    // The end is worked out again because a child's delay or loops can still change after it was
    // added. A child at 2 with a span of 3 stretches an end of 4 to 5.
    double end = s.sequence->end;
    for (const auto& e : entries) {
      if (e.child != kNone) end = std::max(end, e.start + Span(At(e.child)));
    }
    s.duration = end;
  } else if (s.driver) {
    s.driver->Startup(s.relative);
    if (s.speedBased) {
      const double speed = s.duration;
      // A distance of 6 at speed 3 gives 2 seconds. The driver must have started first, since the
      // distance comes from the start value it reads. A speed of zero gives duration 0, which
      // completes at once.
      s.duration = speed > 0.0 ? s.driver->Distance() / speed : 0.0;
    }
  }
  Fire(s, &Slot::onStart);
  return s.alive && s.generation == generation;
}

// Moves a tween to an absolute position, delay included, forwards or backwards. Returns false once
// the tween has been killed, after which the caller must not go on with it. silentTimeline mutes
// only callback entries of sequences; OnStart, OnUpdate and OnComplete still fire.
bool TweenManager::Goto(std::uint32_t index, double position, bool silentTimeline) {
  Slot& s = At(index);
  const std::uint32_t generation = s.generation;
  auto alive = [&] { return s.alive && s.generation == generation; };
  s.position = position;
  if (!s.started) {
    if (position < s.delay) return true;
    if (!Startup(index)) return false;
  }
  if (TargetGone(s)) {
    // Never touch a destroyed target; a nested tween waits for its sequence.
    if (s.parent == kNone) KillSlot(index, false);
    return alive();
  }

  // With delay 1, duration 2 and 3 loops, position 6 gives t = 5, cycle 2 and fraction 0.5. From
  // position 7 the tween is complete and stays in cycle 2 at fraction 1, not in a fourth cycle at
  // 0.
  const double t = std::max(0.0, position - s.delay);
  const double duration = s.duration;
  int cycle = 0;
  double fraction = 1.0;
  bool complete = false;
  if (duration <= 0.0) {
    cycle = std::max(0, s.loops - 1);
    complete = true;
  } else if (s.loops >= 0 && t >= duration * s.loops) {
    cycle = std::max(0, s.loops - 1);
    complete = true;
  } else {
    double cycles = std::floor(t / duration);
    // The cap keeps the conversion within int range for endless tweens with tiny durations.
    cycle = static_cast<int>(std::min(cycles, 1e9));
    fraction = (t - cycles * duration) / duration;
  }
  // Cycles count from 0, so a Yoyo tween with 2 loops finishes in backward cycle 1 and ends on its
  // start value.
  const bool backward = s.loopType == LoopType::Yoyo && (cycle % 2 == 1);

  if (s.sequence) {
    const double time = (backward ? 1.0 - fraction : fraction) * duration;
    if (cycle == s.lastCycle) {
      MoveTimeline(index, s.lastTimelineTime, time, silentTimeline);
    } else if (cycle > s.lastCycle) {
      double from = s.lastTimelineTime;
      // Beyond this limit the cycles in between are not played through, so their callbacks are
      // skipped; the loop still keeps direction and rewinds in step.
      const int last = std::min(cycle, s.lastCycle + kMaxCyclesPerStep);
      for (int c = s.lastCycle; c < cycle && alive(); ++c) {
        const bool wasBackward = s.loopType == LoopType::Yoyo && (c % 2 == 1);
        if (c < last) MoveTimeline(index, from, wasBackward ? 0.0 : duration, silentTimeline);
        if (s.loopType == LoopType::Yoyo) {
          // The turning point becomes the new origin. With duration 2, going from 1.5 in cycle 0
          // to fraction 0.25 of cycle 1 plays 1.5 to 2 and then 2 back to 1.5.
          from = wasBackward ? 0.0 : duration;
        } else {
          MoveTimeline(index, duration, 0.0, true);  // rewind for the next cycle
          // Just below zero again, so callbacks at time 0 fire in each replayed cycle.
          from = -1.0;
        }
      }
      if (alive()) MoveTimeline(index, from, time, silentTimeline);
    } else {
      // Jumping to an earlier cycle, as a restart does, moves straight to the new time without
      // replaying the cycles between.
      MoveTimeline(index, s.lastTimelineTime, time, silentTimeline);
    }
    if (!alive()) return false;
    s.lastCycle = cycle;
    s.lastTimelineTime = time;
  } else if (s.driver) {
    const float u = static_cast<float>(backward ? 1.0 - fraction : fraction);
    const float e = EvaluateEase(s.ease, u);
    // Only Incremental passes the real cycle, since a driver adds one full change per cycle: going
    // from 0 to 10, cycle 2 at eased progress 0.5 writes 25.
    s.driver->Apply(e, s.loopType == LoopType::Incremental ? cycle : 0);
  }

  Fire(s, &Slot::onUpdate);
  if (!alive()) return false;
  if (complete && !s.completed) {
    s.completed = true;
    Fire(s, &Slot::onComplete);
    if (!alive()) return false;
    // A nested tween is kept after completing, because its sequence may rewind or replay it.
    if (s.autoKill && s.parent == kNone) {
      KillSlot(index, true);
      return false;
    }
  } else if (!complete) {
    // A completed tween moved back before its end can complete, and report it, again.
    s.completed = false;
  }
  return true;
}

// Plays entries between two timeline times. Children are given an absolute position, while
// callbacks fire only when crossed. Adding to a started sequence is refused, so the entries do not
// change while callbacks run here.
void TweenManager::MoveTimeline(std::uint32_t index, double from, double to, bool silent) {
  Slot& s = At(index);
  const std::uint32_t generation = s.generation;
  auto& entries = s.sequence->entries;
  const std::size_t n = entries.size();
  auto step = [&](SequenceData::Entry& e) {
    if (e.child == kNone) {
      // The time being left is excluded and the time reached is included. A Yoyo callback exactly
      // at the turning point therefore fires once, on arrival, and not again on the way back.
      const bool crossed =
          to >= from ? (e.start > from && e.start <= to) : (e.start >= to && e.start < from);
      if (crossed && !silent && e.callback) e.callback();
      return;
    }
    Slot& c = At(e.child);
    if (!c.alive || c.generation != e.childGeneration) return;
    // A child starting at 2 with a span of 3 is at position 1 when the timeline is at 3, and stays
    // at 5 - 2 = 3 from time 5 on.
    const double p = std::clamp(to - e.start, 0.0, Span(c));
    if (p != c.position || !c.started) {
      // Moving backwards never starts a child that was not reached going forwards; it would read
      // its start value at the wrong moment.
      if (to >= from || c.started) Goto(e.child, p, silent);
    }
  };
  if (to >= from) {
    for (std::size_t i = 0; i < n && s.alive && s.generation == generation; ++i) {
      // Entries are sorted by start, so everything after this one lies in the future too.
      if (entries[i].start > to) break;
      step(entries[i]);
    }
  } else {
    // In reverse order, so that when several children animate the same property the earliest one
    // writes last and its start value is what remains after a rewind.
    for (std::size_t i = n; i-- > 0 && s.alive && s.generation == generation;) {
      if (entries[i].start > from) continue;
      step(entries[i]);
    }
  }
}

// ---------------------------------------------------------------------------
// Control

void TweenManager::KillSlot(std::uint32_t index, bool runCallback) {
  Slot& s = At(index);
  if (!s.alive) return;
  // Marked dead with a new generation before any callback runs, so OnKill sees an inactive handle
  // and killing again from inside it does nothing.
  s.alive = false;
  ++s.generation;
  --alive_;
  if (s.sequence) {
    for (const auto& e : s.sequence->entries) {
      // Children end with the sequence, but their own OnKill callbacks do not run.
      if (e.child != kNone && At(e.child).generation == e.childGeneration) KillSlot(e.child, false);
    }
  }
  if (runCallback && s.onKill) {
    TweenCallback callback;
    callback.swap(s.onKill);
    callback();
  }
  // Only queued here: callers further up the stack may still hold a reference to this slot, so its
  // contents stay until Compact.
  released_.push_back(index);
}

void TweenManager::CompleteSlot(std::uint32_t index) {
  Slot& s = At(index);
  if (!s.alive) return;
  const std::uint32_t generation = s.generation;
  // The change is permanent: an endless tween completed this way has a single cycle if it is
  // restarted later.
  if (s.loops < 0) s.loops = 1;
  // The start has to happen first, because the duration of a speed-based tween or a sequence is
  // settled there and Span below depends on it.
  if (!s.started && !Goto(index, s.delay)) return;
  if (!s.alive || s.generation != generation) return;
  Goto(index, Span(s));
}

void TweenManager::RestartSlot(std::uint32_t index, bool includeDelay) {
  Slot& s = At(index);
  if (!s.alive) return;
  const std::uint32_t generation = s.generation;
  // Rewinds with timeline callbacks muted to put the first values back. started stays set, so the
  // start value is not read again and OnStart does not fire a second time.
  if (s.started && !Goto(index, s.delay, true)) return;
  if (!s.alive || s.generation != generation) return;
  s.position = includeDelay ? 0.0 : s.delay;
  s.completed = false;
  s.paused = false;
  s.lastCycle = 0;
  s.lastTimelineTime = -1.0;
}

// Visits by index and re-reads the size, because a visitor can run callbacks that append to these
// lists. A null target matches every top-level tween; the return value counts the visits that
// returned true.
template <typename Visit>
int TweenManager::ForEachTopLevel(TweenTarget target, Visit&& visit) {
  int count = 0;
  for (const std::vector<std::uint32_t>* list : {&active_, &pending_}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::uint32_t index = (*list)[i];
      Slot& s = At(index);
      if (!s.alive || s.parent != kNone || (target && s.target != target)) continue;
      if (visit(index, s)) ++count;
    }
  }
  return count;
}

int TweenManager::Kill(TweenTarget target, bool complete) {
  // Without this check a null target would match all tweens in ForEachTopLevel.
  if (!target) return 0;
  return ForEachTopLevel(target, [&](std::uint32_t index, Slot&) {
    if (complete) CompleteSlot(index);
    // Does nothing if completing already killed the tween; the slot cannot have been reused yet,
    // as that takes a Compact.
    KillSlot(index, true);
    return true;
  });
}

int TweenManager::KillAll(bool complete) {
  return ForEachTopLevel(TweenTarget{}, [&](std::uint32_t index, Slot&) {
    if (complete) CompleteSlot(index);
    KillSlot(index, true);
    return true;
  });
}

int TweenManager::Complete(TweenTarget target) {
  if (!target) return 0;
  return ForEachTopLevel(target, [&](std::uint32_t index, Slot& s) {
    if (s.completed) return false;
    CompleteSlot(index);
    return true;
  });
}

bool TweenManager::IsTweening(TweenTarget target) const {
  if (!target) return false;
  auto has = [&](const std::vector<std::uint32_t>& list) {
    for (std::uint32_t index : list) {
      const Slot& s = At(index);
      // Paused tweens count; completed ones kept alive with auto-kill off do not.
      if (s.alive && s.parent == kNone && s.target == target && !s.completed) return true;
    }
    return false;
  };
  return has(active_) || has(pending_);
}

// Includes nested tweens as well as paused and completed ones that have not been killed.
int TweenManager::ActiveCount() const {
  return alive_;
}

// ---------------------------------------------------------------------------
// Sequences

void TweenManager::Add(std::uint32_t sequence, double at, const Tween& tween, bool join) {
  Slot& q = At(sequence);
  if (q.started) {
    Log::Warning(kLog, "a sequence cannot change once it has started; tween not added");
    return;
  }
  Slot* c = Get(tween);
  if (!c || tween.index_ == sequence) {
    Log::Warning(kLog, "only a live tween can be added to a sequence");
    return;
  }
  if (c->parent != kNone || c->started) {
    Log::Warning(kLog, "a tween already started or nested cannot be added to a sequence");
    return;
  }
  if (c->loops < 0) {
    Log::Warning(kLog, "an endless tween inside a sequence runs one cycle");
    c->loops = 1;
  }
  if (c->speedBased) {
    Log::Warning(kLog, "a speed-based tween inside a sequence uses its speed as duration");
    c->speedBased = false;
  }
  // From here on Tick skips the child, and Compact drops it from the top-level list.
  c->parent = sequence;
  SequenceData& data = *q.sequence;
  // A negative time means append. Append 1 s, append 2 s, then join 5 s: the starts are 0, 1 and
  // 1, and the next Append goes to 6.
  const double start = join ? data.lastStart : (at >= 0.0 ? at : data.end);
  data.lastStart = start;
  data.end = std::max(data.end, start + Span(*c));
  data.entries.push_back({start, tween.index_, tween.generation_, nullptr});
  q.duration = data.end;
}

void TweenManager::AddCallback(std::uint32_t sequence, double at, TweenCallback callback) {
  Slot& q = At(sequence);
  if (q.started) {
    Log::Warning(kLog, "a sequence cannot change once it has started; callback not added");
    return;
  }
  SequenceData& data = *q.sequence;
  const double start = at >= 0.0 ? at : data.end;
  // A Join after a callback therefore starts at the callback's time. A callback inserted past the
  // end also lengthens the sequence up to that time.
  data.lastStart = start;
  data.end = std::max(data.end, start);
  data.entries.push_back({start, kNone, 0, std::move(callback)});
  q.duration = data.end;
}

// ---------------------------------------------------------------------------
// Handles

TweenManager* Tween::Manager() const {
  return TweenManager::Resolve(manager_, serial_);
}

// Declares m and s for the method body and returns ret when the manager is gone or the tween was
// killed, which is what makes calls on stale handles harmless no-ops.
#define TWEEN_SLOT(ret)                                \
  TweenManager* m = Manager();                         \
  TweenManager::Slot* s = m ? m->Get(*this) : nullptr; \
  if (!s) return ret

// Not closed after the start: Goto evaluates the ease at each step, so a change shows from the
// next one.
Tween& Tween::SetEase(Ease ease) {
  TWEEN_SLOT(*this);
  s->ease = EaseParams{ease};
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  TWEEN_SLOT(*this);
  s->ease = EaseParams{ease, overshoot, period};
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TWEEN_SLOT(*this);
  if (s->started) return *this;
  if (loops < 0) {
    // A nested tween needs a finite span for its sequence to have an end, so endless becomes one
    // cycle. Any other negative count is stored as -1.
    loops = s->parent != TweenManager::kNone ? 1 : -1;
  } else if (loops == 0) {
    loops = 1;
  }
  s->loops = loops;
  s->loopType = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TWEEN_SLOT(*this);
  // Fixed after the start because position includes the delay; changing it would make the running
  // tween jump.
  if (!s->started) s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  TWEEN_SLOT(*this);
  if (s->started || s->sequence) return *this;
  if (s->parent != TweenManager::kNone && speedBased) {
    Log::Warning("Tween", "a speed-based tween inside a sequence uses its speed as duration");
    return *this;
  }
  s->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TWEEN_SLOT(*this);
  if (!s->started) s->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  TWEEN_SLOT(*this);
  s->unscaled = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
  TWEEN_SLOT(*this);
  s->target = target;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  TWEEN_SLOT(*this);
  s->target = &target;
  s->guard = target.LifeToken();
  return *this;
}

Tween& Tween::SetTarget(const Transform& target) {
  TWEEN_SLOT(*this);
  s->target = &target;
  // The life token comes from the game object, while the identity used by Kill(target) is the
  // transform's address.
  s->guard = target.gameObject().LifeToken();
  return *this;
}

Tween& Tween::SetLink(const GameObject& object, LinkBehaviour behaviour) {
  TWEEN_SLOT(*this);
  s->linkLife = object.LifeToken();
  s->linkObject = &object;
  s->linkBehaviour = behaviour;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  TWEEN_SLOT(*this);
  s->autoKill = autoKill;
  return *this;
}

Tween& Tween::From() {
  TWEEN_SLOT(*this);
  // A sequence has no driver, so From has no effect on it.
  if (!s->started && s->driver) s->driver->SetFromCurrent();
  return *this;
}

bool Tween::SetFromValue(const void* value, const std::type_info& type) {
  TWEEN_SLOT(false);
  if (s->started || !s->driver) return false;
  // On success the driver writes the value to the target at once. From(value) ignores the result,
  // so a type mismatch shows only in the log.
  if (!s->driver->SetStartValue(value, type)) {
    Log::Warning("Tween", "From(value) of type {} does not match the tween's value", type.name());
    return false;
  }
  return true;
}

Tween& Tween::OnStart(TweenCallback callback) {
  TWEEN_SLOT(*this);
  s->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
  TWEEN_SLOT(*this);
  s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
  TWEEN_SLOT(*this);
  s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
  TWEEN_SLOT(*this);
  s->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  TWEEN_SLOT();
  if (s->parent != TweenManager::kNone) return;  // the sequence owns it
  if (complete) m->CompleteSlot(index_);
  m->KillSlot(index_, true);
}

void Tween::Complete() {
  TWEEN_SLOT();
  if (s->parent != TweenManager::kNone || s->completed) return;
  m->CompleteSlot(index_);
}

void Tween::Pause() {
  TWEEN_SLOT();
  // Read by Tick for top-level tweens only; on a nested tween it changes what IsPlaying returns
  // but not the motion.
  s->paused = true;
}

void Tween::Play() {
  TWEEN_SLOT();
  s->paused = false;
}

void Tween::Restart(bool includeDelay) {
  TWEEN_SLOT();
  if (s->parent != TweenManager::kNone) return;
  m->RestartSlot(index_, includeDelay);
}

bool Tween::IsActive() const {
  TWEEN_SLOT(false);
  return true;
}

bool Tween::IsPlaying() const {
  TWEEN_SLOT(false);
  return !s->paused && !s->completed;
}

bool Tween::IsComplete() const {
  TWEEN_SLOT(false);
  return s->completed;
}

float Tween::Duration(bool includeLoops) const {
  TWEEN_SLOT(0.0f);
  // Until the start this field still holds the speed, not seconds.
  if (s->speedBased && !s->started) return 0.0f;
  if (!includeLoops) return static_cast<float>(s->duration);
  if (s->loops < 0) return -1.0f;
  return static_cast<float>(s->duration * s->loops);
}

float Tween::Elapsed(bool includeLoops) const {
  TWEEN_SLOT(0.0f);
  double t = std::max(0.0, s->position - s->delay);
  if (s->loops >= 0) t = std::min(t, s->duration * s->loops);
  if (!includeLoops && s->duration > 0.0) {
    t = std::fmod(t, s->duration);
    // At the very end the remainder is 0: with duration 2 and 3 loops, 6 mod 2. The full 2 is
    // reported instead, while at 5 seconds the result is 1.
    if (s->completed) t = s->duration;
  }
  return static_cast<float>(t);
}

TweenTarget Tween::target() const {
  TWEEN_SLOT(nullptr);
  return s->target;
}

Sequence& Sequence::Append(const Tween& tween) {
  TWEEN_SLOT(*this);
  if (s->sequence) m->Add(index_, -1.0, tween, false);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  TWEEN_SLOT(*this);
  if (s->sequence) m->Add(index_, -1.0, tween, true);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  TWEEN_SLOT(*this);
  if (s->sequence) m->Add(index_, std::max(0.0f, atSeconds), tween, false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TWEEN_SLOT(*this);
  if (!s->sequence || s->started) return *this;
  // A Join after an interval starts together with the interval, not after it.
  s->sequence->lastStart = s->sequence->end;
  s->sequence->end += std::max(0.0f, seconds);
  s->duration = s->sequence->end;
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  TWEEN_SLOT(*this);
  if (s->sequence) m->AddCallback(index_, -1.0, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
  TWEEN_SLOT(*this);
  if (s->sequence) m->AddCallback(index_, std::max(0.0f, atSeconds), std::move(callback));
  return *this;
}

#undef TWEEN_SLOT

}  // namespace engine
