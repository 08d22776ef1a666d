#pragma once
// Animator controllers as data: parameters, clips (name, length, loop, timed
// events) and layers of states joined by transitions. An Animator plays a
// controller; an override controller plays the same states with some clips
// replaced by name. Controllers are shared (std::shared_ptr) and compared by
// identity, so "is this the animator's current controller" is a pointer test.
//
// Data asset format (JSON):
//   {
//     "name": "Player",
//     "parameters": [{"name": "Speed", "type": "float", "default": 0},
//                    {"name": "Grounded", "type": "bool", "default": true},
//                    {"name": "Jump", "type": "trigger"}],
//     "clips": [{"name": "idle", "length": 1.0, "loop": true},
//               {"name": "punch", "length": 0.8,
//                "events": [{"time": 0.3, "function": "PunchImpact"}]}],
//     "layers": [{
//       "name": "Base", "weight": 1, "defaultState": "Idle",
//       "states": [
//         {"name": "Idle", "clip": "idle",
//          "transitions": [{"to": "Punch", "conditions": [{"parameter": "Jump", "mode": "if"}],
//                           "duration": 0.1, "fixedDuration": true}]},
//         {"name": "Punch", "clip": "punch", "speed": 1.5,
//          "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0.25}]},
//         {"name": "Wave", "length": 2.0, "loop": false,
//          "events": [{"time": 1.0, "function": "Hello", "string": "hi"}]}],
//       "anyStateTransitions": []}]
//   }
// A state's clip is either the name of an entry of "clips" or given inline
// ("length", "loop", "events": a clip named after the state); a state with
// neither is empty (length 0). Condition modes: "if", "ifNot" (bool or
// trigger), "greater", "less" (float, int), "equals", "notEqual" (int).
// A transition has conditions, an optional "exitTime" (normalised time of the
// source state), "duration" (normalised to the source state's length unless
// "fixedDuration" is true, then seconds) and "offset" (normalised start time
// in the destination). Mistakes are logged with the asset and the entry; the
// faulty entry is skipped.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Stable id of a state or parameter name (32-bit FNV-1a).
int AnimatorHash(std::string_view name);

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;  // sorted by time
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

AnimationClipRef MakeAnimationClip(std::string name, float length, bool loop = false,
                                   std::vector<AnimationEvent> events = {});

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = -1;  // state index in the same layer
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalised time of the source state
  float duration = 0.0f;
  bool fixedDuration = false;  // duration in seconds instead of normalised
  float offset = 0.0f;         // normalised start time in the destination
};

struct AnimatorState {
  std::string name;
  int hash = 0;
  AnimationClipRef clip;  // nullptr: an empty state
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1.0f;
  int defaultState = 0;  // -1 when the layer has no states
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  std::unordered_map<int, int> stateByHash;

  int FindState(int hash) const;
};

struct AnimatorControllerData {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::vector<AnimationClipRef> clips;  // every clip the states use

  int FindParameter(int hash) const;
  // Fills the lookup tables (call after building the data by hand).
  void Index();

 private:
  std::unordered_map<int, int> parameterByHash_;
};

// What an Animator plays: the structure and, per state, the clip.
class RuntimeAnimatorController {
 public:
  virtual ~RuntimeAnimatorController() = default;
  virtual const std::string& name() const = 0;
  virtual const AnimatorControllerData& data() const = 0;
  // The clip the state plays (after overrides); nullptr for an empty state.
  virtual AnimationClipRef ClipFor(const AnimatorState& state) const = 0;
  // The clips in play, overrides applied.
  std::vector<AnimationClipRef> animationClips() const;
};

class AnimatorController : public RuntimeAnimatorController {
 public:
  explicit AnimatorController(AnimatorControllerData data);

  // nullptr (with an error naming the source) when the data has no usable layer.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                      std::string_view source);
  // From a data asset (see DataAssets); every call builds a new controller,
  // so load once and share the pointer. nullptr when the file is missing or
  // unusable.
  static std::shared_ptr<AnimatorController> Load(std::string_view relativePath);

  const std::string& name() const override { return data_.name; }
  const AnimatorControllerData& data() const override { return data_; }
  AnimationClipRef ClipFor(const AnimatorState& state) const override { return state.clip; }

 private:
  AnimatorControllerData data_;
};

// Plays its base controller's states with clips replaced by name: every state
// whose own clip is named `originalName` plays the replacement instead.
// Changes apply at once, also while an animator plays it.
class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base);

  const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
    return base_;
  }
  // nullptr restores the original.
  void SetClip(std::string_view originalName, AnimationClipRef clip);
  // The replacement, or the base's clip of that name, or nullptr.
  AnimationClipRef GetClip(std::string_view originalName) const;
  int overridesCount() const { return static_cast<int>(overrides_.size()); }

  const std::string& name() const override;
  const AnimatorControllerData& data() const override;
  AnimationClipRef ClipFor(const AnimatorState& state) const override;

 private:
  std::shared_ptr<RuntimeAnimatorController> base_;
  std::map<std::string, AnimationClipRef, std::less<>> overrides_;
  AnimatorControllerData empty_;
};

}  // namespace engine
