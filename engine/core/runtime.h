#pragma once
// The engine's main loop and the owner of scenes, frame dispatch, routines
// and time. One Runtime is current at a time (Runtime::Current()).
//
// One frame (Tick):
//   1. clock read; frame time, time scale and frame count updated
//   2. PreFrame hooks (device services, input)
//   3. main-thread dispatcher: work posted by other threads
//   (while the application is paused, the frame ends here)
//   4. asynchronous scene loads advance / activate
//   5. pending Start calls
//   6. fixed steps (0.02 s each, at most maxFixedSteps per frame): FixedUpdate,
//      then FixedStep hooks (the physics step with its trigger and collision
//      events), then routines waiting for the physics step
//   7. pending Start calls; Update
//   8. routines, then delayed calls
//   9. AfterUpdate hooks (tweens); LateUpdate; AfterLateUpdate hooks (cameras)
//  10. end of frame: pending synchronous scene load, deferred destruction,
//      EndOfFrame hooks, then Persist hooks (the preference commit)
// Persist hooks also run when the application pauses (focus loss), after the
// pause hooks, and last in Shutdown: whatever they make durable is at most
// one frame old when the process dies.
//
// A run starts when a Runtime is constructed while no other is current: the
// constructor first runs RunStatics::ResetAll (engine/core/run_statics.h),
// then resets Time and installs the clock.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

enum class FramePhase {
  PreFrame,
  FixedStep,
  AfterUpdate,
  AfterLateUpdate,
  EndOfFrame,
  Persist,
  Pause,
};

// Engine-wide systems (the tween manager, the audio mixer, input, the
// preferences...) hang on the runtime through this base, created on first use
// with Runtime&. They are destroyed after every scene object, one at a time,
// so a service's destructor may still look another one up (it reads as
// absent once destroyed).
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
};

// A template object: a builder that fills a fresh object. Instantiate runs it
// inside a build so that every Awake sees the finished object.
using Prefab = std::function<void(GameObject&)>;

struct RuntimeOptions {
  Clock* clock = nullptr;            // nullptr: the runtime's own steady clock
  const WallClock* wallClock = nullptr;  // nullptr: the system clock
  float fixedDeltaTime = 0.02f;
  int maxFixedStepsPerFrame = 8;
  float maximumDeltaTime = 1.0f / 3.0f;
  // The device's preferences (engine/prefs, opened on first use): empty for
  // the file in the user's data folder, ":memory:" for a store that is never
  // written to disk.
  std::string preferencesPath;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The runtime game code runs in; nullptr when none exists.
  static Runtime* Current();

  void Tick();
  bool IsInFrame() const { return inFrame_; }
  // Calls OnApplicationQuit, runs EndOfFrame hooks, destroys every object,
  // then runs Persist hooks (commits preferences). Also done by the
  // destructor.
  void Shutdown();

  const RuntimeOptions& options() const { return options_; }

  Scene& activeScene() const { return *activeScene_; }
  Scene& persistentScene() const { return *persistentScene_; }
  SceneManager& sceneManager() { return sceneManager_; }
  RoutineScheduler& routines() { return routines_; }
  Clock& clock() const { return *clock_; }

  // Creates an object in the active scene (or under parent).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                          std::string name = "Object");
  // Deep copy of an object and its children; components are copied with
  // their copy constructors (their references to other objects are kept
  // as they are, not remapped).
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  // Deferred to the end of the frame (at once outside a frame when immediate).
  void Destroy(GameObject& go);
  void Destroy(Component& component);
  void Destroy(GameObject& go, float delaySeconds);
  void DestroyImmediate(GameObject& go);
  void DestroyImmediate(Component& component);

  // Runs fn inside a build: components added meanwhile awake only when the
  // outermost build ends, in creation order.
  void Build(const std::function<void()>& fn);
  bool IsBuilding() const { return buildDepth_ > 0; }

  using HookId = std::uint64_t;
  // Pause hooks receive the pause state through PauseHook.
  HookId AddHook(FramePhase phase, std::function<void()> hook);
  HookId AddPauseHook(std::function<void(bool paused)> hook);
  void RemoveHook(HookId id);

  template <typename T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      it = services_.emplace(std::type_index(typeid(T)), std::make_unique<T>(*this)).first;
    }
    return static_cast<T&>(*it->second);
  }
  template <typename T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Lookups over the active and the persistent scene.
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    auto out = activeScene_->FindObjectsOfType<T>(includeInactive);
    auto kept = persistentScene_->FindObjectsOfType<T>(includeInactive);
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
  }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (T* c = activeScene_->FindObjectOfType<T>(includeInactive)) return c;
    return persistentScene_->FindObjectOfType<T>(includeInactive);
  }
  GameObject* Find(std::string_view name) const;

  // Called by GameObject and Component; not for game code.
  void OnComponentAttached(Component& c, const std::function<void(Component&)>* init);
  void OnActiveChanged(GameObject& root);
  void OnComponentEnabledChanged(Component& c);
  void ReplaceActiveScene(const SceneInfo& info);
  void MoveToPersistent(GameObject& go);

 private:
  // One component of a dispatch list: its address with the runnable bit
  // (enabled, active and started) in the lowest bit, so that the loop reads
  // whether to call from the list itself and touches the component only to
  // call it. An empty entry (a component removed during a loop, until the
  // list is compacted) is 0, which reads as not runnable.
  struct DispatchEntry {
    std::uintptr_t bits = 0;
    Component* component() const { return reinterpret_cast<Component*>(bits & ~kRunnableBit); }
    bool runnable() const { return (bits & kRunnableBit) != 0; }
  };
  static constexpr std::uintptr_t kRunnableBit = 1;
  struct DispatchList {
    std::map<int, std::vector<DispatchEntry>> buckets;
    std::size_t holes = 0;
  };

  void EnterEnabledState(Component& c);
  void LeaveEnabledState(Component& c);
  void AwakeAndEnable(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  template <int Hook>
  void Dispatch();
  void Compact(DispatchList& list, int hook);
  void SetRunnable(Component& c, bool runnable);
  void RunStarts();
  void RunHooks(FramePhase phase);
  void SetPaused(bool paused);
  void FlushDestroyed();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void TearDownScene(Scene& scene);
  void ForEachComponent(const std::function<void(Component&)>& fn);
  void CloneInto(const GameObject& original, GameObject& copy);

  RuntimeOptions options_;
  std::unique_ptr<SteadyClock> ownClock_;
  Clock* clock_;
  double lastClock_ = 0.0;
  double startClock_ = 0.0;
  double fixedAccumulator_ = 0.0;
  bool inFrame_ = false;
  bool shutDown_ = false;
  int buildDepth_ = 0;
  std::uint64_t nextSeq_ = 1;
  Runtime* previous_ = nullptr;

  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  SceneManager sceneManager_;
  RoutineScheduler routines_;

  DispatchList lists_[3];  // FixedUpdate, Update, LateUpdate
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;

  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
    std::function<void(bool)> pauseFn;
  };
  std::vector<Hook> hooks_;
  std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> services_;
  HookId nextHookId_ = 1;
  int pauseListener_ = 0;
};

}  // namespace engine
