/*
 * Builds animator controllers from JSON and resolves states, parameters and clips by name or hash.
 * FromJson reads parameters and clips first, then each layer's states, then their transitions,
 * because states name clips and transitions name states and parameters. Names become plain vector
 * indices in the result, and Index() rebuilds the hash tables that lookups depend on. A faulty
 * entry costs that entry or value, while an unusable root or a lack of usable layers gives
 * nullptr. An override controller has no structure of its own: it passes the base's data through
 * and swaps clips in ClipFor.
 */
#include "engine/animation/animator_controller.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/data_assets.h"
#include "engine/data/json_read.h"

namespace engine {
namespace {

constexpr const char* kLog = "Animator";
using nlohmann::json;

// Reads an optional number; a wrong type is reported and gives the fallback.
float Number(const json& j, const char* key, float fallback, std::string_view where) {
  if (!j.contains(key)) return fallback;
  const std::optional<float> v = JsonAs<float>(j[key]);
  if (!v) {
    Log::Error(kLog, "{}: \"{}\" must be a number; using {}", where, key, fallback);
    return fallback;
  }
  return *v;
}

// A number read as a whole number, held to the range of int.
int WholeNumber(const json& j, const char* key, std::string_view where) {
  const double v = Number(j, key, 0.0f, where);
  // The bounds are doubles because the largest int has no exact float: it rounds up to 2147483648,
  // and casting that to int would overflow. The cast drops the fraction, so 2.9 gives 2 and -2.9
  // gives -2.
  constexpr double kLow = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<int>(std::clamp(v, kLow, kHigh));
}

bool Flag(const json& j, const char* key, bool fallback, std::string_view where) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_boolean()) {
    Log::Error(kLog, "{}: \"{}\" must be true or false; using {}", where, key, fallback);
    return fallback;
  }
  return j[key].get<bool>();
}

// Gives an empty string both for a missing key and for a value of another type, without logging,
// so a caller that needs the text must test for empty.
std::string Text(const json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

std::vector<AnimationEvent> ReadEvents(const json& j, float length, std::string_view where) {
  std::vector<AnimationEvent> events;
  if (!j.contains("events")) return events;
  if (!j["events"].is_array()) {
    Log::Error(kLog, "{}: \"events\" must be an array", where);
    return events;
  }
  for (std::size_t i = 0; i < j["events"].size(); ++i) {
    const json& e = j["events"][i];
    const std::string at = fmt::format("{}.events[{}]", where, i);
    if (!e.is_object() || Text(e, "function").empty()) {
      Log::Error(kLog, "{}: an event needs a \"function\"; skipped", at);
      continue;
    }
    AnimationEvent event;
    event.functionName = Text(e, "function");
    // An event past the end is pulled back to it: time 1.2 in a clip of length 0.8 becomes 0.8.
    event.time = std::clamp(Number(e, "time", 0.0f, at), 0.0f, length);
    event.stringParameter = Text(e, "string");
    event.floatParameter = Number(e, "float", 0.0f, at);
    event.intParameter = WholeNumber(e, "int", at);
    events.push_back(std::move(event));
  }
  return events;
}

AnimationClipRef ReadClip(const json& j, std::string name, std::string_view where) {
  float length = Number(j, "length", 0.0f, where);
  // Must be settled before ReadEvents uses the length as an upper bound, since std::clamp needs a
  // bound that is not below 0 here.
  if (length < 0.0f) {
    Log::Error(kLog, "{}: negative length; using 0", where);
    length = 0.0f;
  }
  return MakeAnimationClip(std::move(name), length, Flag(j, "loop", false, where),
                           ReadEvents(j, length, where));
}

std::optional<AnimatorConditionMode> ModeFromName(const std::string& s) {
  if (s == "if") return AnimatorConditionMode::If;
  if (s == "ifNot") return AnimatorConditionMode::IfNot;
  if (s == "greater") return AnimatorConditionMode::Greater;
  if (s == "less") return AnimatorConditionMode::Less;
  if (s == "equals") return AnimatorConditionMode::Equals;
  if (s == "notEqual") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}

// A mode and type that do not fit make ReadTransition drop the transition. Floats take only
// greater and less, so equality on a float parameter is refused.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

// Transitions are read after all states of the layer, since they name states.
std::optional<AnimatorTransition> ReadTransition(const json& j, const AnimatorLayer& layer,
                                                 const AnimatorControllerData& data,
                                                 std::string_view where) {
  if (!j.is_object()) {
    Log::Error(kLog, "{}: a transition must be an object; skipped", where);
    return std::nullopt;
  }
  AnimatorTransition t;
  const std::string to = Text(j, "to");
  t.destination = layer.FindState(AnimatorHash(to));
  if (to.empty() || t.destination < 0) {
    Log::Error(kLog, "{}: no state \"{}\" in layer {}; transition skipped", where, to, layer.name);
    return std::nullopt;
  }
  if (j.contains("conditions")) {
    if (!j["conditions"].is_array()) {
      Log::Error(kLog, "{}: \"conditions\" must be an array; transition skipped", where);
      return std::nullopt;
    }
    for (std::size_t i = 0; i < j["conditions"].size(); ++i) {
      const json& c = j["conditions"][i];
      const std::string at = fmt::format("{}.conditions[{}]", where, i);
      const std::string parameter = c.is_object() ? Text(c, "parameter") : std::string();
      const int index = data.FindParameter(AnimatorHash(parameter));
      const auto mode = c.is_object() ? ModeFromName(Text(c, "mode")) : std::nullopt;
      // The order matters: index must be valid before it subscripts parameters, and mode must hold
      // a value before it is dereferenced. One bad condition drops the whole transition, since the
      // remaining conditions alone would let it fire more easily.
      if (index < 0 || !mode || !ModeFits(*mode, data.parameters[index].type)) {
        Log::Error(kLog,
                   "{}: needs a known \"parameter\" and a \"mode\" that fits its type; "
                   "transition skipped",
                   at);
        return std::nullopt;
      }
      t.conditions.push_back({index, *mode, Number(c, "threshold", 0.0f, at)});
    }
  }
  // A null exitTime counts as absent. One of the wrong type becomes 1, negative values become 0,
  // and values above 1 are kept. An exit time of 0 still counts as set, because the optional holds
  // a value.
  if (j.contains("exitTime") && !j["exitTime"].is_null()) {
    t.exitTime = std::max(0.0f, Number(j, "exitTime", 1.0f, where));
  }
  t.duration = std::max(0.0f, Number(j, "duration", 0.0f, where));
  t.fixedDuration = Flag(j, "fixedDuration", false, where);
  t.offset = std::clamp(Number(j, "offset", 0.0f, where), 0.0f, 1.0f);
  if (t.conditions.empty() && !t.exitTime) {
    Log::Warning(kLog, "{}: a transition without conditions or exit time fires at once", where);
  }
  return t;
}

void ReadParameters(const json& root, AnimatorControllerData& data, std::string_view source) {
  if (!root.contains("parameters")) return;
  if (!root["parameters"].is_array()) {
    Log::Error(kLog, "{}: \"parameters\" must be an array", source);
    return;
  }
  for (std::size_t i = 0; i < root["parameters"].size(); ++i) {
    const json& p = root["parameters"][i];
    const std::string at = fmt::format("{}: parameters[{}]", source, i);
    const std::string name = p.is_object() ? Text(p, "name") : std::string();
    const std::string type = p.is_object() ? Text(p, "type") : std::string();
    AnimatorParameter parameter;
    parameter.name = name;
    parameter.hash = AnimatorHash(name);
    if (type == "float") {
      parameter.type = AnimatorParameterType::Float;
      parameter.defaultFloat = Number(p, "default", 0.0f, at);
    } else if (type == "int") {
      parameter.type = AnimatorParameterType::Int;
      parameter.defaultInt = WholeNumber(p, "default", at);
    } else if (type == "bool") {
      parameter.type = AnimatorParameterType::Bool;
      parameter.defaultBool = Flag(p, "default", false, at);
    } else if (type == "trigger") {
      parameter.type = AnimatorParameterType::Trigger;
    } else {
      Log::Error(kLog, "{}: needs a \"name\" and a \"type\" (float, int, bool, trigger); skipped",
                 at);
      continue;
    }
    // Repeats are found by hash, so the first entry with a name wins, and a different name with
    // the same hash would be refused too.
    if (name.empty() || data.FindParameter(parameter.hash) >= 0) {
      Log::Error(kLog, "{}: missing or repeated name \"{}\"; skipped", at, name);
      continue;
    }
    data.parameters.push_back(std::move(parameter));
    // Rebuilt after each push so that the next FindParameter sees this entry, and so that
    // ReadTransition can look parameters up before the controller is constructed.
    data.Index();
  }
}

// The map is needed only while FromJson runs. States that name the same entry share one clip
// object and keep it alive; a clip that no state names is dropped.
std::map<std::string, AnimationClipRef, std::less<>> ReadClips(const json& root,
                                                               std::string_view source) {
  std::map<std::string, AnimationClipRef, std::less<>> clips;
  if (!root.contains("clips")) return clips;
  if (!root["clips"].is_array()) {
    Log::Error(kLog, "{}: \"clips\" must be an array", source);
    return clips;
  }
  for (std::size_t i = 0; i < root["clips"].size(); ++i) {
    const json& c = root["clips"][i];
    const std::string at = fmt::format("{}: clips[{}]", source, i);
    const std::string name = c.is_object() ? Text(c, "name") : std::string();
    if (name.empty() || clips.count(name)) {
      Log::Error(kLog, "{}: missing or repeated clip name \"{}\"; skipped", at, name);
      continue;
    }
    clips[name] = ReadClip(c, name, at);
  }
  return clips;
}

}  // namespace

// Xors in each byte, then multiplies, wrapping at 32 bits. Bytes are read as unsigned, so values
// above 127 hash alike whether char is signed or not. "a" gives 0xE40C292C, which as an int is
// -468965076: negative hashes are normal, and -1 for "not found" applies to indices only.
int AnimatorHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

AnimationClipRef MakeAnimationClip(std::string name, float length, bool loop,
                                   std::vector<AnimationEvent> events) {
  // Finiteness is tested as well because NaN < 0 is false, so a NaN length would otherwise become
  // a clamp bound below.
  if (!std::isfinite(length) || length < 0.0f) length = 0.0f;
  for (auto& e : events) e.time = std::clamp(std::isfinite(e.time) ? e.time : 0.0f, 0.0f, length);
  // Stable, so events with equal times keep the order they were given in.
  std::stable_sort(
      events.begin(), events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return std::make_shared<const AnimationClip>(
      AnimationClip{std::move(name), length, loop, std::move(events)});
}

// Compares the hash, not the name, and relies on stateByHash matching states, so a layer edited by
// hand needs Index() first.
int AnimatorLayer::FindState(int hash) const {
  auto it = stateByHash.find(hash);
  return it == stateByHash.end() ? -1 : it->second;
}

int AnimatorControllerData::FindParameter(int hash) const {
  auto it = parameterByHash_.find(hash);
  return it == parameterByHash_.end() ? -1 : it->second;
}

// Can be run again after names or order change, but it does not remap transitions: their
// destinations and condition parameters stay the same numbers. If two names share a hash, emplace
// keeps the lower index.
void AnimatorControllerData::Index() {
  parameterByHash_.clear();
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    parameters[i].hash = AnimatorHash(parameters[i].name);
    parameterByHash_.emplace(parameters[i].hash, static_cast<int>(i));
  }
  clips.clear();
  for (auto& layer : layers) {
    layer.stateByHash.clear();
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      layer.states[i].hash = AnimatorHash(layer.states[i].name);
      layer.stateByHash.emplace(layer.states[i].hash, static_cast<int>(i));
      const auto& clip = layer.states[i].clip;
      // Compares pointers, so a clip used by two states is listed once, while two separate clips
      // of the same name are both listed.
      if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    }
    // Leaves either -1 or a valid index: with 3 states, a default of 5 becomes 0.
    if (layer.states.empty()) {
      layer.defaultState = -1;
    } else if (layer.defaultState < 0 ||
               layer.defaultState >= static_cast<int>(layer.states.size())) {
      layer.defaultState = 0;
    }
  }
}

std::vector<AnimationClipRef> RuntimeAnimatorController::animationClips() const {
  std::vector<AnimationClipRef> out;
  for (const auto& layer : data().layers) {
    for (const auto& state : layer.states) {
      // ClipFor is virtual, so replacements are listed here, whereas data().clips holds the
      // states' own clips. Two originals replaced by the same clip give one entry.
      AnimationClipRef clip = ClipFor(state);
      if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    }
  }
  return out;
}

AnimatorController::AnimatorController(AnimatorControllerData data) : data_(std::move(data)) {
  // Hand-built data therefore needs no Index() call beforehand; for data from FromJson this is the
  // step that collects the clips.
  data_.Index();
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& root,
                                                                 std::string_view source) {
  if (!root.is_object()) {
    Log::Error(kLog, "{}: a controller must be a JSON object", source);
    return nullptr;
  }
  AnimatorControllerData data;
  data.name = Text(root, "name");
  if (data.name.empty()) data.name = std::string(source);
  ReadParameters(root, data, source);
  const auto clips = ReadClips(root, source);

  if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty()) {
    Log::Error(kLog, "{}: a controller needs a non-empty \"layers\" array", source);
    return nullptr;
  }
  const json& layers = root["layers"];
  for (std::size_t li = 0; li < layers.size(); ++li) {
    const json& l = layers[li];
    const std::string where = fmt::format("{}: layers[{}]", source, li);
    if (!l.is_object()) {
      Log::Error(kLog, "{}: a layer must be an object; skipped", where);
      continue;
    }
    AnimatorLayer layer;
    layer.name = Text(l, "name");
    if (layer.name.empty()) layer.name = fmt::format("Layer {}", li);
    layer.defaultWeight = std::clamp(Number(l, "weight", li == 0 ? 1.0f : 0.0f, where), 0.0f, 1.0f);
    const json* states = l.contains("states") && l["states"].is_array() ? &l["states"] : nullptr;
    if (!states) Log::Warning(kLog, "{}: a layer without \"states\" plays nothing", where);
    // States first (transitions refer to them by name).
    std::vector<const json*> stateJson;
    for (std::size_t si = 0; states && si < states->size(); ++si) {
      const json& s = (*states)[si];
      const std::string at = fmt::format("{}.states[{}]", where, si);
      const std::string name = s.is_object() ? Text(s, "name") : std::string();
      if (name.empty() || layer.FindState(AnimatorHash(name)) >= 0) {
        Log::Error(kLog, "{}: missing or repeated state name \"{}\"; skipped", at, name);
        continue;
      }
      AnimatorState state;
      state.name = name;
      state.hash = AnimatorHash(name);
      state.speed = std::max(0.0f, Number(s, "speed", 1.0f, at));
      // A "clip" key wins over inline data. An unknown clip name leaves the state empty but in
      // place, so transitions to it still resolve. Without the key, "length" or "events" makes an
      // inline clip; "loop" alone does not.
      if (s.contains("clip")) {
        const std::string clip = Text(s, "clip");
        auto it = clips.find(clip);
        if (it == clips.end()) {
          Log::Error(kLog, "{}: no clip \"{}\"; the state is empty", at, clip);
        } else {
          state.clip = it->second;
        }
      } else if (s.contains("length") || s.contains("events")) {
        state.clip = ReadClip(s, name, at);
      }
      // Index() does not see this layer until the constructor runs, yet the repeat check above and
      // ReadTransition need FindState now. This must come before push_back, while size() is still
      // the new state's index.
      layer.stateByHash.emplace(state.hash, static_cast<int>(layer.states.size()));
      layer.states.push_back(std::move(state));
      // Keeps stateJson in step with layer.states, as skipped entries are in neither: if the
      // second of three is skipped, index 1 in both is the third.
      stateJson.push_back(&s);
    }
    for (std::size_t si = 0; si < layer.states.size(); ++si) {
      const json& s = *stateJson[si];
      if (!s.contains("transitions")) continue;
      const json& list = s["transitions"];
      for (std::size_t ti = 0; list.is_array() && ti < list.size(); ++ti) {
        const std::string at = fmt::format("{}.states[{}].transitions[{}]", where, si, ti);
        if (auto t = ReadTransition(list[ti], layer, data, at)) {
          layer.states[si].transitions.push_back(std::move(*t));
        }
      }
    }
    if (l.contains("anyStateTransitions") && l["anyStateTransitions"].is_array()) {
      const json& list = l["anyStateTransitions"];
      for (std::size_t ti = 0; ti < list.size(); ++ti) {
        const std::string at = fmt::format("{}.anyStateTransitions[{}]", where, ti);
        if (auto t = ReadTransition(list[ti], layer, data, at)) {
          layer.anyStateTransitions.push_back(std::move(*t));
        }
      }
    }
    const std::string defaultState = Text(l, "defaultState");
    // Index 0 is the first state that was kept, which need not be the first in the array.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    if (!defaultState.empty()) {
      const int index = layer.FindState(AnimatorHash(defaultState));
      if (index < 0) {
        Log::Error(kLog, "{}: no default state \"{}\"; using the first", where, defaultState);
      } else {
        layer.defaultState = index;
      }
    }
    data.layers.push_back(std::move(layer));
  }
  // Happens when each entry was skipped as a non-object; a layer without states still counts as
  // usable.
  if (data.layers.empty()) {
    Log::Error(kLog, "{}: no usable layer", source);
    return nullptr;
  }
  return std::make_shared<AnimatorController>(std::move(data));
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view relativePath) {
  // FromJson copies what it needs, so the controller keeps no pointer into the document.
  const json* document = DataAssets::LoadJson(relativePath);
  return document ? FromJson(*document, relativePath) : nullptr;
}

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<RuntimeAnimatorController> base)
    : base_(std::move(base)) {
  if (!base_) Log::Warning(kLog, "an override controller without a base plays nothing");
}

// Any name is accepted and counted, even one the base does not use. Null for a name without a
// replacement does nothing.
void AnimatorOverrideController::SetClip(std::string_view originalName, AnimationClipRef clip) {
  if (clip) {
    overrides_[std::string(originalName)] = std::move(clip);
  } else if (auto it = overrides_.find(originalName); it != overrides_.end()) {
    overrides_.erase(it);
  }
}

AnimationClipRef AnimatorOverrideController::GetClip(std::string_view originalName) const {
  if (auto it = overrides_.find(originalName); it != overrides_.end()) return it->second;
  if (!base_) return nullptr;
  for (const auto& layer : base_->data().layers) {
    for (const auto& state : layer.states) {
      // Matches the state's own clip name but asks base_ for the result. If the base is itself an
      // override controller that replaces "idle" with X, GetClip("idle") gives X unless this
      // controller replaces it.
      if (state.clip && state.clip->name == originalName) return base_->ClipFor(state);
    }
  }
  return nullptr;
}

const std::string& AnimatorOverrideController::name() const {
  return base_ ? base_->name() : empty_.name;
}

const AnimatorControllerData& AnimatorOverrideController::data() const {
  return base_ ? base_->data() : empty_;
}

// Looks up the name of the state's own clip, not that of a replacement, so overrides do not chain:
// if the base turns "idle" into a clip named "run" and this controller replaces "run", a state
// with "idle" still plays the base's clip. For the same name this controller's entry wins. An
// empty state has no name to match.
AnimationClipRef AnimatorOverrideController::ClipFor(const AnimatorState& state) const {
  if (state.clip) {
    if (auto it = overrides_.find(state.clip->name); it != overrides_.end()) return it->second;
  }
  return base_ ? base_->ClipFor(state) : nullptr;
}

}  // namespace engine
