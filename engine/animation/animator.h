#pragma once
// Plays an animator controller on its object: per layer a current state, its
// time, and cross-fades to the next; parameters that transitions test; timed
// clip events delivered to AnimationEventReceiver components of the same
// object. Headless: the animator keeps the state that a renderer would pose
// the model from.
//
// Each frame (in Update, after the game's own components) it advances by the
// frame time x speed (scaled, or real time with UpdateMode::UnscaledTime):
//   1. every layer's current state (and the state being faded to) advances
//      at its own speed; clip events whose time passed are collected;
//   2. a fade that reached its duration makes the next state current; a layer
//      that is not fading checks its transitions (any-state ones first, then
//      the current state's, in order) and takes the first whose conditions
//      hold and whose exit time has come; triggers it tested are consumed;
//   3. the collected events are delivered in order. An event whose layer was
//      replayed (Play, CrossFade) by an earlier handler is dropped.
// Evaluate(dt) runs the same step by hand (Evaluate(0) delivers events that
// sit at the current time of a state just played).

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  int nameHash = 0;  // 0: no state
  std::string name;
  // Time / clip length; keeps growing past 1 (and over loops).
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds, overrides applied
  float speed = 0.0f;   // the state's speed x the animator's
  bool loop = false;
  bool IsName(std::string_view stateName) const { return AnimatorHash(stateName) == nameHash; }
};

class Animator : public Component {
 public:
  static constexpr int kExecutionOrder = 100;
  // Play's default: keep the time when the state already plays, else start it.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  struct Settings {
    std::shared_ptr<RuntimeAnimatorController> controller;
    float speed = 1.0f;  // x the states' own speeds, >= 0
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // false: deactivating the object resets the animator (Rebind) the next
    // time it is enabled.
    bool keepAnimatorStateOnDisable = false;
    bool operator==(const Settings&) const = default;
  };

  Animator() = default;
  // Copies the settings; the copy starts its controller afresh.
  Animator(const Animator& other);

  // No mutable access: a new controller goes through its setter.
  const Settings& settings() const { return settings_; }

  // Installing another controller starts it afresh (default states and
  // parameter values); installing the current one changes nothing.
  const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
    return settings_.controller;
  }
  void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

  float speed() const { return settings_.speed; }
  void SetSpeed(float speed);  // clamped to >= 0
  AnimatorUpdateMode updateMode() const { return settings_.updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { settings_.updateMode = mode; }
  bool keepAnimatorStateOnDisable() const { return settings_.keepAnimatorStateOnDisable; }
  void SetKeepAnimatorStateOnDisable(bool keep) { settings_.keepAnimatorStateOnDisable = keep; }

  // layer -1: the first layer that has the state. normalizedTime: where to
  // start (0 restarts; kKeepTime keeps a state that already plays).
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  // Fades from the current state to stateName over a duration given as a
  // fraction of the current state's length; offset: normalised start time.
  // Fading to the state being faded to changes nothing; fading to the current
  // state restarts it with a fade.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedOffset = 0.0f);
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                 float normalizedOffset = 0.0f);
  // The same with the duration and offset in seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float offsetSeconds = 0.0f);
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1,
                            float offsetSeconds = 0.0f);

  // Parameters by name or by hash (StringToHash). An unknown name or a type
  // mismatch is reported once and ignored (getters give 0 / false).
  void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value); }
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(AnimatorHash(name)); }
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(AnimatorHash(name), value); }
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(AnimatorHash(name)); }
  int GetInteger(int hash) const;
  void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name)); }
  bool GetBool(int hash) const;
  // Set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
  void ResetTrigger(int hash);
  bool HasParameter(int hash) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;  // -1 when absent
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // clamped to 0..1

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being faded to (nameHash 0 when not fading).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateHash) const;

  // Back to the controller's default states and parameter values.
  void Rebind();
  void Evaluate(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0.0f;  // seconds into the state's clip
    bool fresh = true;  // events at `time` itself are still due
  };
  struct LayerRuntime {
    Playing current;
    Playing next;
    bool fading = false;
    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
    float weight = 1.0f;
    unsigned version = 0;  // bumped by Play, CrossFade and Rebind
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct PendingEvent {
    int layer;
    unsigned version;
    int state;
    AnimationClipRef clip;
    std::size_t event;
  };

  const AnimatorControllerData* Data() const;
  AnimatorStateInfo Info(int layer, const Playing& playing) const;
  AnimationClipRef ClipOf(int layer, int state) const;
  float LengthOf(int layer, int state) const;
  // Layer and state of a hash for Play/CrossFade; false (with a warning) when absent.
  bool Resolve(int stateHash, int& layer, int& state) const;
  void StartFade(int layer, int state, float seconds, float offsetSeconds);
  void Advance(int layer, Playing& playing, float step);
  void CheckTransitions(int layer, float before, float after);
  bool Holds(const AnimatorTransition& t, int layer, float before, float after) const;
  void Take(int layer, const AnimatorTransition& t);
  void Deliver(const PendingEvent& pending);
  ParameterValue* Parameter(int hash, AnimatorParameterType type, const char* what) const;
  void WarnOnce(int key, const std::string& message) const;

  Settings settings_;
  bool rebindOnEnable_ = false;
  unsigned controllerVersion_ = 0;

  std::vector<LayerRuntime> layers_;
  mutable std::vector<ParameterValue> parameters_;
  std::vector<PendingEvent> pending_;
  mutable std::unordered_set<int> warned_;
};

}  // namespace engine
