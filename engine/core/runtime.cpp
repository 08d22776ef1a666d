/*
 * Drives a game from start to quit: it steps frames, calls component callbacks in a fixed order
 * and destroys objects at points where no loop is still using them. Tick reads the clock, then
 * runs starts, fixed steps, updates, routines, hooks and deferred destruction. Components reach it
 * by being attached; AwakeAndEnable enters them in the dispatch lists, and RunStarts later marks
 * them runnable. The flags on each component (awoken, enabled state, started, destroyed) are the
 * shared state that decides which callback may come next. Callbacks may re-enter almost any method
 * here, so flags are set before the call and work is walked from swapped or copied lists.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/run_statics.h"

namespace engine {
namespace {
// The innermost living runtime. Each one remembers its predecessor in previous_ and puts it back
// on destruction, so nested runtimes must end in the reverse order of their construction.
Runtime* g_current = nullptr;
constexpr int kFixed = 0;
constexpr int kUpdate = 1;
constexpr int kLate = 2;
// Indexed by the three constants above, which also index lists_ and a component's dispatchIndex_;
// the orders must stay the same.
constexpr std::uint8_t kHookBit[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
}  // namespace

Runtime* Runtime::Current() { return g_current; }

Runtime::Runtime(RuntimeOptions options)
    : options_(options), sceneManager_(*this) {
  // A runtime made while none is current starts a run: every registered
  // static of the previous run goes back to its start value before this
  // runtime installs anything. A runtime made inside another one joins its run.
  if (!g_current) RunStatics::ResetAll();
  if (options_.clock) {
    clock_ = options_.clock;
  } else {
    ownClock_ = std::make_unique<SteadyClock>();
    clock_ = ownClock_.get();
  }
  if (options_.wallClock) WallClock::SetCurrent(options_.wallClock);
  previous_ = g_current;
  g_current = this;

  TimeState& t = Time::State();
  t = TimeState{};
  t.fixedDeltaTime = options_.fixedDeltaTime;
  t.maximumDeltaTime = options_.maximumDeltaTime;
  // Both start equal, so the first Tick measures its frame from construction and not from the
  // clock's own zero.
  startClock_ = lastClock_ = clock_->NowSeconds();

  persistentScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  activeScene_ = std::make_unique<Scene>(*this, "Untitled", -1);
  pauseListener_ = Application::AddPauseListener([this](bool paused) { SetPaused(paused); });
}

Runtime::~Runtime() {
  Shutdown();
  Application::RemovePauseListener(pauseListener_);
  activeScene_.reset();
  persistentScene_.reset();
  // One at a time: a destructor may look up (or even make) another service.
  while (!services_.empty()) {
    // Taken out of the map before it is destroyed, so a lookup from the destructor no longer finds
    // it. A service made meanwhile lands in the map and is handled by a later pass of the loop.
    auto node = services_.extract(services_.begin());
    node.mapped().reset();
  }
  hooks_.clear();
  if (options_.wallClock) WallClock::SetCurrent(nullptr);
  g_current = previous_;
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  // Set before any callback runs: a nested Shutdown, Tick or SetPaused returns at once.
  shutDown_ = true;
  ForEachComponent([](Component& c) {
    if (c.awoken_) c.OnApplicationQuit();
  });
  RunHooks(FramePhase::EndOfFrame);
  TearDownScene(*activeScene_);
  TearDownScene(*persistentScene_);
  // Routines and calls of destroyed components are gone by now; this ends the ones without an
  // owner.
  routines_.StopEverything();
  RunHooks(FramePhase::Persist);
}

// ---------------------------------------------------------------------------
// Frame

void Runtime::Tick() {
  if (shutDown_) return;
  inFrame_ = true;
  TimeState& t = Time::State();
  double now = clock_->NowSeconds();
  // A clock that steps backwards gives a frame of zero length, never a negative one.
  double raw = std::max(0.0, now - lastClock_);
  // Moved on before the pause check below, so paused ticks use up their time and the first frame
  // after a pause measures from the last tick alone.
  lastClock_ = now;
  t.realtimeSinceStartup = now - startClock_;

  // These hooks and the posted work also run while paused. They still see the previous frame's
  // deltaTime, since only realtimeSinceStartup has been updated so far.
  RunHooks(FramePhase::PreFrame);
  MainThreadDispatcher::RunPending();
  if (Application::IsPaused()) {
    // A paused phone runs no game frame; the paused time is dropped.
    inFrame_ = false;
    return;
  }

  // Caps a long hitch: with a maximum of 1/3 s, a 2 s stall counts as 1/3 s. unscaledTime adds up
  // the capped values and so can fall behind realtimeSinceStartup.
  float udt = static_cast<float>(std::min<double>(raw, t.maximumDeltaTime));
  t.unscaledDeltaTime = udt;
  t.deltaTime = udt * t.timeScale;
  t.unscaledTime += udt;
  t.time += t.deltaTime;
  t.frameCount += 1;

  sceneManager_.AdvanceAsyncLoads();
  RunStarts();

  // Scaled time is paid out in whole fixed steps and the rest is carried over: 0.05 s at a step of
  // 0.02 s gives two steps and leaves 0.01 s for the next frame.
  fixedAccumulator_ += t.deltaTime;
  const double fixed = t.fixedDeltaTime;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum a hair under a full step.
  while (fixedAccumulator_ + 1e-9 >= fixed && steps < options_.maxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixed;
    ++steps;
    t.fixedTime += fixed;
    t.inFixedTimeStep = true;
    Dispatch<kFixed>();
    RunHooks(FramePhase::FixedStep);
    routines_.ResumeFixedStep();
    t.inFixedTimeStep = false;
  }
  // At the step limit the backlog is cut to just under one step, so game time slows down instead
  // of piling up further steps. A 1/3 s frame runs 8 steps of 0.02 s, and the 0.173 s left over
  // becomes 0.01998 s.
  if (steps == options_.maxFixedStepsPerFrame) {
    fixedAccumulator_ = std::min(fixedAccumulator_, fixed * 0.999);
  }

  // Catches components enabled during the fixed steps, so that their Start comes before this
  // frame's Update.
  RunStarts();
  Dispatch<kUpdate>();
  routines_.ResumeFrame();
  RunHooks(FramePhase::AfterUpdate);
  Dispatch<kLate>();
  RunHooks(FramePhase::AfterLateUpdate);

  sceneManager_.ApplyPendingLoad();
  FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
  RunHooks(FramePhase::Persist);
  inFrame_ = false;
}

// One loop per hook. Entries appended during the loop (components awoken by
// an Update) are not runnable before their Start, so the loop stops at the
// size it started with; entries emptied during the loop read as not runnable.
template <int Hook>
void Runtime::Dispatch() {
  // The map keeps buckets sorted, so lower order values are called first. A bucket inserted during
  // the loop leaves the references to the others valid.
  DispatchList& list = lists_[Hook];
  for (auto& [order, bucket] : list.buckets) {
    const std::size_t n = bucket.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Read by index and copied at its turn: a callback may append to the bucket and move its
      // storage, and a component disabled earlier in the pass must already read as not runnable.
      const DispatchEntry entry = bucket[i];
      if (!entry.runnable()) continue;
      Component* c = entry.component();
      if constexpr (Hook == kFixed) {
        c->FixedUpdate();
      } else if constexpr (Hook == kUpdate) {
        c->Update();
      } else {
        c->LateUpdate();
      }
    }
  }
  // Holes are closed after the loop, because moving entries during it would make the index skip
  // some.
  if (list.holes) Compact(list, Hook);
}

// Slides the live entries down in their old order and updates each component's stored index. A
// bucket of A, hole, C becomes A, C, and C's index goes from 2 to 1. The whole word is copied, so
// the runnable bit moves along.
void Runtime::Compact(DispatchList& list, int hook) {
  for (auto& [order, bucket] : list.buckets) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < bucket.size(); ++r) {
      if (!bucket[r].bits) continue;
      bucket[w] = bucket[r];
      bucket[w].component()->dispatchIndex_[hook] = static_cast<int>(w);
      ++w;
    }
    bucket.resize(w);
  }
  list.holes = 0;
}

void Runtime::Register(Component& c) {
  static_assert(alignof(Component) > kRunnableBit, "the runnable bit needs a free address bit");
  for (int hook = 0; hook < 3; ++hook) {
    // Skips hooks the component does not use and those it is already listed for, so registering
    // twice adds no second entry.
    if (!(c.hookMask_ & kHookBit[hook]) || c.dispatchIndex_[hook] >= 0) continue;
    auto& bucket = lists_[hook].buckets[c.order_];
    c.dispatchIndex_[hook] = static_cast<int>(bucket.size());
    DispatchEntry entry;
    entry.bits = reinterpret_cast<std::uintptr_t>(&c) | (c.runnable_ ? kRunnableBit : 0);
    bucket.push_back(entry);
  }
}

// Blanks the slots instead of erasing them, which keeps a running loop and the other components'
// indices valid. The bucket is found through order_, so that value must not change while the
// component is registered.
void Runtime::Unregister(Component& c) {
  for (int hook = 0; hook < 3; ++hook) {
    int index = c.dispatchIndex_[hook];
    if (index < 0) continue;
    lists_[hook].buckets[c.order_][static_cast<std::size_t>(index)].bits = 0;
    lists_[hook].holes++;
    c.dispatchIndex_[hook] = -1;
  }
}

// The component's flag and its entries in the dispatch lists change together.
void Runtime::SetRunnable(Component& c, bool runnable) {
  if (c.runnable_ == runnable) return;
  c.runnable_ = runnable;
  for (int hook = 0; hook < 3; ++hook) {
    int index = c.dispatchIndex_[hook];
    if (index < 0) continue;
    DispatchEntry& entry = lists_[hook].buckets[c.order_][static_cast<std::size_t>(index)];
    entry.bits = reinterpret_cast<std::uintptr_t>(&c) | (runnable ? kRunnableBit : 0);
  }
}

void Runtime::RunStarts() {
  // Start may enable further components. These go into the fresh queue and get their Start in the
  // next round, up to 16 rounds; what is left then waits for the next call, so an endless chain
  // cannot hang the frame.
  for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    batch.swap(startQueue_);
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared even when the component is skipped below, so one disabled before its Start can be
      // queued again on its next enable.
      c->startQueued_ = false;
      if (!c->inEnabledState_ || c->started_ || c->destroyed_ || c->IsDestroyPending()) continue;
      // Set before the call: a component switched off and on inside its own Start then becomes
      // runnable again instead of being queued for a second Start.
      c->started_ = true;
      c->Start();
      if (c->inEnabledState_ && !c->destroyed_) SetRunnable(*c, true);
    }
  }
}

// ---------------------------------------------------------------------------
// Lifecycle

void Runtime::OnComponentAttached(Component& c, const std::function<void(Component&)>* init) {
  c.seq_ = nextSeq_++;
  // The initialiser runs before any Awake, so Awake sees the values it sets.
  if (init) (*init)(c);
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  // On an inactive object the component stays unawoken until OnActiveChanged finds the object
  // active.
  if (c.gameObject_->activeInHierarchy()) AwakeAndEnable(c);
}

void Runtime::AwakeAndEnable(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before Awake, so an activity change from inside it cannot lead to a second Awake.
    c.awoken_ = true;
    Register(c);
    c.Awake();
    if (c.destroyed_ || c.IsDestroyPending()) return;
  }
  // Tested afresh because Awake may have switched the component off or already brought it into the
  // enabled state. A disabled component on an active object therefore gets Awake but no OnEnable.
  if (c.enabled_ && c.gameObject_->activeInHierarchy() && !c.inEnabledState_) EnterEnabledState(c);
}

void Runtime::EnterEnabledState(Component& c) {
  c.inEnabledState_ = true;
  c.OnEnable();
  // OnEnable may have switched the component off again; it must then neither run nor be queued.
  if (!c.inEnabledState_ || c.destroyed_) return;
  if (c.started_) {
    SetRunnable(c, true);
  } else if (!c.startQueued_) {
    // Keeps a component toggled several times before its Start from being queued more than once.
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
}

void Runtime::LeaveEnabledState(Component& c) {
  // started_ is left alone, so enabling again resumes the updates without another Start.
  c.inEnabledState_ = false;
  SetRunnable(c, false);
  c.OnDisable();
}

void Runtime::OnComponentEnabledChanged(Component& c) {
  // Nothing to do before Awake; AwakeAndEnable reads enabled_ when its time comes.
  if (!c.awoken_) return;
  bool want = c.enabled_ && c.gameObject_->activeInHierarchy();
  if (want && !c.inEnabledState_) {
    EnterEnabledState(c);
  } else if (!want && c.inEnabledState_) {
    LeaveEnabledState(c);
  }
}

void Runtime::OnActiveChanged(GameObject& root) {
  // The flags are updated for the whole tree first and callbacks run afterwards, so a callback
  // sees a consistent hierarchy and may change it.
  std::vector<Ref<GameObject>> activated;
  std::vector<Ref<GameObject>> deactivated;
  root.transform().ForEachInHierarchy([&](Transform& t) {
    GameObject& go = t.gameObject();
    // Uses the parent's stored flag, which needs the walk to visit parents before their children.
    bool parentActive = t.parent() ? t.parent()->gameObject().activeInHierarchy_ : true;
    bool now = go.activeSelf_ && parentActive;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    (now ? activated : deactivated).emplace_back(&go);
  });
  for (auto& ref : deactivated) {
    GameObject* go = ref.Get();
    if (!go) continue;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (c.inEnabledState_) LeaveEnabledState(c);
      // Done for disabled components too, whose routines keep running until the object is
      // deactivated.
      c.StopAllRoutines();
      routines_.CancelInvokes(&c);
    }
  }
  for (auto& ref : activated) {
    GameObject* go = ref.Get();
    // An earlier callback may have deactivated or destroyed this object again.
    if (!go || !go->activeInHierarchy_) continue;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (!c.awoken_) {
        // Inside a build the awake waits for the build's end. The component
        // may come from an earlier build that skipped it while its object was
        // inactive, so queue it again (the build's end skips awoken ones).
        if (buildDepth_ == 0) {
          AwakeAndEnable(c);
        } else {
          pendingAwake_.emplace_back(&c);
        }
      } else if (c.enabled_ && !c.inEnabledState_ && !c.destroyed_) {
        EnterEnabledState(c);
      }
    }
  }
}

void Runtime::Build(const std::function<void()>& fn) {
  ++buildDepth_;
  fn();
  --buildDepth_;
  // Only the outermost build awakes components. An Instantiate inside a prefab's builder leaves
  // its components in the queue for the outer build.
  if (buildDepth_ > 0) return;
  // Awake everything created by the build, in creation order. Components
  // added by these Awake calls awake at once (the build is over).
  std::vector<Ref<Component>> pending;
  pending.swap(pendingAwake_);
  for (auto& ref : pending) {
    Component* c = ref.Get();
    // Components on inactive objects are dropped from the queue here; OnActiveChanged awakes them
    // later.
    if (c && !c->awoken_ && c->gameObject_->activeInHierarchy()) AwakeAndEnable(*c);
  }
}

GameObject& Runtime::CreateGameObject(std::string name, Transform* parent) {
  return activeScene_->CreateGameObject(std::move(name), parent);
}

GameObject& Runtime::Instantiate(const Prefab& prefab, Transform* parent, std::string name) {
  GameObject* go = nullptr;
  Build([&] {
    go = &CreateGameObject(std::move(name), parent);
    if (prefab) prefab(*go);
  });
  return *go;
}

GameObject& Runtime::Instantiate(const GameObject& original, Transform* parent) {
  GameObject* go = nullptr;
  Build([&] {
    go = &CreateGameObject(original.name() + "(Clone)", parent);
    CloneInto(original, *go);
  });
  return *go;
}

void Runtime::CloneInto(const GameObject& original, GameObject& copy) {
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.transform_.localPosition_ = original.transform_.localPosition_;
  copy.transform_.localRotation_ = original.transform_.localRotation_;
  copy.transform_.localScale_ = original.transform_.localScale_;
  // The local values were written directly to the fields, so the transform has to be told that
  // they changed.
  copy.transform_.MarkDirty();
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    if (!c->cloner_) {
      Log::Warning(original.name(), "a component that cannot be copied was left out of the copy");
      continue;
    }
    copy.Attach(std::unique_ptr<Component>(c->cloner_(*c)), nullptr);
  }
  for (Transform* child : original.transform_.children()) {
    GameObject& childCopy = copy.scene().CreateGameObject(child->gameObject().name(), &copy.transform());
    CloneInto(child->gameObject(), childCopy);
  }
  // Still inside the build, so the components of an inactive copy are not awoken when the build
  // ends.
  if (!original.activeSelf_) copy.SetActive(false);
}

// ---------------------------------------------------------------------------
// Destruction

void Runtime::Destroy(GameObject& go) {
  if (!go.IsAlive() || go.destroyPending_) return;
  // Marks the descendants as well, so a later Destroy on a child returns early. The objects stay
  // alive and keep getting their updates until FlushDestroyed.
  go.transform().ForEachInHierarchy([](Transform& t) { t.gameObject().destroyPending_ = true; });
  destroyQueue_.emplace_back(&go);
}

void Runtime::Destroy(Component& c) {
  if (!c.IsAlive() || c.destroyPending_) return;
  c.destroyPending_ = true;
  destroyComponentQueue_.emplace_back(&c);
}

void Runtime::Destroy(GameObject& go, float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    Destroy(go);
    return;
  }
  Ref<GameObject> ref(&go);
  // Has no owner, so deactivating the object does not cancel its destruction. The reference reads
  // as null if the object is gone by then.
  routines_.Invoke(nullptr, [this, ref] {
    if (GameObject* target = ref.Get()) Destroy(*target);
  }, delaySeconds);
}

void Runtime::DestroyImmediate(GameObject& go) {
  if (go.IsAlive()) DestroyNow(go);
}

void Runtime::DestroyImmediate(Component& c) {
  if (c.IsAlive()) DestroyComponentNow(c);
}

void Runtime::FlushDestroyed() {
  // Callbacks may request more destruction; that is handled in further rounds of the same flush,
  // and anything beyond 16 rounds waits for the next one.
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty());
       ++round) {
    std::vector<Ref<Component>> components;
    components.swap(destroyComponentQueue_);
    for (auto& ref : components) {
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& ref : objects) {
      if (GameObject* go = ref.Get()) DestroyNow(*go);
    }
  }
}

// Works in passes over a list taken up front: OnDisable for the whole subtree, then OnDestroy,
// then release. An OnDestroy can thus still reach the other objects of the subtree.
void Runtime::DestroyNow(GameObject& root) {
  std::vector<Ref<GameObject>> subtree;
  root.transform().ForEachInHierarchy([&](Transform& t) {
    t.gameObject().destroyPending_ = true;
    subtree.emplace_back(&t.gameObject());
  });
  // OnDisable for everything still enabled, then OnDestroy.
  for (auto& ref : subtree) {
    GameObject* go = ref.Get();
    if (!go) continue;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (c.inEnabledState_) LeaveEnabledState(c);
    }
  }
  for (auto& ref : subtree) {
    GameObject* go = ref.Get();
    if (!go) continue;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (c.destroyed_) continue;
      routines_.StopAll(&c);
      routines_.CancelInvokes(&c);
      // Set before OnDestroy, so a nested destroy of the same component does not call it twice.
      c.destroyed_ = true;
      if (c.awoken_) c.OnDestroy();
      Unregister(c);
      c.MarkDead();
    }
  }
  if (!root.IsAlive()) return;  // an OnDestroy destroyed it already
  root.transform().DetachFromParentList();
  root.transform().parent_ = nullptr;
  // Collects ownership of the whole subtree first, so that no object is freed while the loop is
  // still taking others out of their scene.
  std::vector<std::unique_ptr<GameObject>> owned;
  for (auto& ref : subtree) {
    GameObject* go = ref.Get();
    if (!go) continue;
    go->MarkDead();
    owned.push_back(go->scene().Take(*go));
  }
  owned.clear();
}

void Runtime::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (c.inEnabledState_) LeaveEnabledState(c);
  routines_.StopAll(&c);
  routines_.CancelInvokes(&c);
  c.destroyed_ = true;
  if (c.awoken_) c.OnDestroy();
  Unregister(c);
  c.MarkDead();
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  // Frees the component; c must not be used after this line.
  if (it != list.end()) list.erase(it);
}

void Runtime::TearDownScene(Scene& scene) {
  for (int round = 0; round < 16 && !scene.roots_.empty(); ++round) {
    // A copy, because destroying a root changes the scene's own list. Further rounds catch roots
    // created by the OnDestroy calls.
    std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    for (auto& ref : roots) {
      if (GameObject* go = ref.Get()) DestroyNow(*go);
    }
  }
}

// ---------------------------------------------------------------------------
// Scenes

void Runtime::ReplaceActiveScene(const SceneInfo& info) {
  // The old scene is still the active one here, so objects created by its OnDestroy calls land in
  // it and are torn down too.
  TearDownScene(*activeScene_);
  activeScene_ = std::make_unique<Scene>(*this, info.name, info.buildIndex);
  // Awake calls wait until the builder has filled the scene. Unless an outer build is open, they
  // come before the activation event; Start calls follow in RunStarts.
  Build([&] { info.builder(*activeScene_); });
  sceneManager_.onSceneActivated().Raise(*activeScene_);
}

void Runtime::MoveToPersistent(GameObject& go) {
  if (&go.scene() == persistentScene_.get()) return;
  if (go.transform().parent()) {
    Log::Warning(go.name(), "only a root object can be kept across scene loads");
    return;
  }
  Scene& from = go.scene();
  from.RemoveRoot(go);
  // Hands over ownership object by object; the objects themselves stay where they are in memory,
  // so pointers to them hold.
  go.transform().ForEachInHierarchy(
      [&](Transform& t) { persistentScene_->Adopt(from.Take(t.gameObject())); });
  persistentScene_->AddRoot(go);
}

GameObject* Runtime::Find(std::string_view name) const {
  if (GameObject* go = activeScene_->Find(name)) return go;
  return persistentScene_->Find(name);
}

// ---------------------------------------------------------------------------
// Hooks and pause

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
  HookId id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook), nullptr});
  return id;
}

Runtime::HookId Runtime::AddPauseHook(std::function<void(bool)> hook) {
  HookId id = nextHookId_++;
  hooks_.push_back({id, FramePhase::Pause, nullptr, std::move(hook)});
  return id;
}

void Runtime::RemoveHook(HookId id) {
  for (auto& h : hooks_) {
    if (h.id == id) {
      h.fn = nullptr;
      h.pauseFn = nullptr;
    }
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn && !h.pauseFn; });
}

void Runtime::RunHooks(FramePhase phase) {
  // The size is read on each pass, so a hook added for the same phase during the loop still runs
  // in it.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // the hook may add or remove hooks
    fn();
  }
}

void Runtime::SetPaused(bool paused) {
  if (shutDown_) return;
  ForEachComponent([paused](Component& c) {
    if (!c.awoken_) return;
    // Focus goes before the pause and returns after it. Disabled components are told as well, as
    // long as they have been awoken.
    if (paused) {
      c.OnApplicationFocus(false);
      c.OnApplicationPause(true);
    } else {
      c.OnApplicationPause(false);
      c.OnApplicationFocus(true);
    }
  });
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != FramePhase::Pause || !hooks_[i].pauseFn) continue;
    auto fn = hooks_[i].pauseFn;
    fn(paused);
  }
  // A paused app may be killed without another frame.
  if (paused) RunHooks(FramePhase::Persist);
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& fn) {
  // Gathers references from both scenes before calling anything: components destroyed by an
  // earlier call are skipped, and ones created meanwhile are not visited.
  std::vector<Ref<Component>> all;
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    scene->ForEachObject([&](GameObject& go) {
      for (auto& c : go.components_) all.emplace_back(c.get());
    });
  }
  for (auto& ref : all) {
    if (Component* c = ref.Get()) fn(*c);
  }
}

}  // namespace engine
