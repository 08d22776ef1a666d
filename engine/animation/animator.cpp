/*
 * Steps an animator controller's layers through time and hands the clip events that were passed to
 * the receivers on the same object. Evaluate is the centre: Advance moves each state and queues
 * its events, CheckTransitions may start a fade or a switch, and Deliver runs handlers once all
 * layers have moved. Rebind builds the per-layer and per-parameter vectors from the controller
 * data, index for index, and the rest relies on that match. Handlers may call back into the
 * animator, so version counters mark queued events that have gone stale.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Most loops of a clip whose events are replayed in one step.
constexpr float kMaxLoopsPerStep = 16.0f;

}  // namespace

// Layers and parameters are left empty on purpose: that is what makes Awake call Rebind on the
// copy.
Animator::Animator(const Animator& other) : Component(other), settings_(other.settings_) {}

const AnimatorControllerData* Animator::Data() const {
  return settings_.controller ? &settings_.controller->data() : nullptr;
}

// Out-of-range indices, including the state -1 used for "none", give a null clip, which LengthOf
// turns into a length of 0.
AnimationClipRef Animator::ClipOf(int layer, int state) const {
  const AnimatorControllerData* data = Data();
  if (!data || layer < 0 || layer >= static_cast<int>(data->layers.size())) return nullptr;
  const auto& states = data->layers[layer].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return settings_.controller->ClipFor(states[state]);
}

float Animator::LengthOf(int layer, int state) const {
  AnimationClipRef clip = ClipOf(layer, state);
  return clip ? clip->length : 0.0f;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  if (controller == settings_.controller) return;
  settings_.controller = std::move(controller);
  // Raised before Rebind so that an Evaluate now delivering events sees the change and drops the
  // rest of its batch.
  ++controllerVersion_;
  Rebind();
}

void Animator::SetSpeed(float speed) {
  // Infinity and NaN fall back to normal speed, and negative values stop the animator.
  settings_.speed = std::isfinite(speed) ? std::max(0.0f, speed) : 1.0f;
}

void Animator::Rebind() {
  const AnimatorControllerData* data = Data();
  std::vector<unsigned> versions;
  // The counters outlive the layers. A layer at version 3 comes back as 4, so events stamped 3 in
  // a batch being delivered no longer match; restarting from 0 could make old stamps look current.
  for (const auto& l : layers_) versions.push_back(l.version);
  layers_.clear();
  parameters_.clear();
  pending_.clear();
  if (!data) return;
  for (std::size_t i = 0; i < data->layers.size(); ++i) {
    LayerRuntime l;
    l.current.state = data->layers[i].defaultState;
    // The first layer has full weight whatever default its data gives.
    l.weight = i == 0 ? 1.0f : data->layers[i].defaultWeight;
    l.version = (i < versions.size() ? versions[i] : 0u) + 1u;
    layers_.push_back(l);
  }
  for (const auto& p : data->parameters) {
    parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
}

// ---------------------------------------------------------------------------
// Playing states

bool Animator::Resolve(int stateHash, int& layer, int& state) const {
  // Both reference parameters are results: a layer of -1 is replaced by the first layer that has
  // the state. Callers must not use either one when this returns false.
  const AnimatorControllerData* data = Data();
  if (!data) {
    WarnOnce(stateHash, "no controller: cannot play a state");
    return false;
  }
  if (layer >= static_cast<int>(layers_.size()) || layer < -1) {
    // The altered key keeps this warning apart from the one about a missing state with the same
    // hash.
    WarnOnce(stateHash ^ 0x5a5a, fmt::format("no layer {}", layer));
    return false;
  }
  if (layer >= 0) {
    state = data->layers[layer].FindState(stateHash);
  } else {
    for (std::size_t i = 0; i < data->layers.size() && layer < 0; ++i) {
      state = data->layers[i].FindState(stateHash);
      if (state >= 0) layer = static_cast<int>(i);
    }
  }
  if (state < 0) {
    WarnOnce(stateHash, fmt::format("controller {} has no state with hash {}",
                                    settings_.controller->name(), stateHash));
    return false;
  }
  return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(AnimatorHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  int state = -1;
  if (!Resolve(stateHash, layer, state)) return;
  LayerRuntime& l = layers_[layer];
  // kKeepTime is minus infinity, so other non-finite times are treated like it. A state being
  // faded to becomes current at the time it has reached; a state that is current and not fading
  // goes on untouched; otherwise the state starts at 0, even the current one if it was fading out.
  if (normalizedTime == kKeepTime || !std::isfinite(normalizedTime)) {
    if (l.fading && l.next.state == state) {
      l.current = l.next;
    } else if (l.fading || l.current.state != state) {
      l.current = {state, 0.0f, true};
    }
  } else {
    // The time is stored in seconds: 0.5 on a 2 s clip starts at 1 s. A state without a clip
    // starts at 0.
    l.current = {state, std::max(0.0f, normalizedTime) * LengthOf(layer, state), true};
  }
  l.fading = false;
  // Drops events this layer has queued but not delivered, even when the state kept its time.
  ++l.version;
}

void Animator::StartFade(int layer, int state, float seconds, float offsetSeconds) {
  LayerRuntime& l = layers_[layer];
  // Returns before the version changes, so repeating the same request each frame neither restarts
  // the fade nor drops events.
  if (l.fading && l.next.state == state) return;
  if (l.fading) l.current = l.next;  // a new fade starts from where the old one was going
  ++l.version;
  const float offset = std::max(0.0f, std::isfinite(offsetSeconds) ? offsetSeconds : 0.0f);
  // Written as a negation so that a NaN duration also switches at once instead of starting a fade
  // that could never end.
  if (l.current.state < 0 || !(seconds > 0.0f)) {
    l.current = {state, offset, true};
    l.fading = false;
    return;
  }
  l.next = {state, offset, true};
  l.fading = true;
  l.fadeDuration = seconds;
  l.fadeElapsed = 0.0f;
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedOffset) {
  CrossFade(AnimatorHash(stateName), normalizedDuration, layer, normalizedOffset);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedOffset) {
  int state = -1;
  if (!Resolve(stateHash, layer, state)) return;
  const LayerRuntime& l = layers_[layer];
  const Playing& from = l.fading ? l.next : l.current;
  // The fraction applies to the state being left, which during a fade is the fade's target, as in
  // StartFade. Leaving a 2 s clip with 0.25 fades for 0.5 s; the offset is a fraction of the new
  // state's length instead.
  const float duration = normalizedDuration * LengthOf(layer, from.state);
  StartFade(layer, state, duration, normalizedOffset * LengthOf(layer, state));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float offsetSeconds) {
  CrossFadeInFixedTime(AnimatorHash(stateName), seconds, layer, offsetSeconds);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float offsetSeconds) {
  int state = -1;
  if (!Resolve(stateHash, layer, state)) return;
  StartFade(layer, state, seconds, offsetSeconds);
}

// ---------------------------------------------------------------------------
// Stepping

void Animator::Update() {
  if (!settings_.controller) return;
  Evaluate(settings_.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                    : Time::deltaTime());
}

void Animator::Evaluate(float deltaTime) {
  // Layers that do not match the controller, as before Awake has run Rebind, are not stepped.
  if (!settings_.controller || layers_.size() != settings_.controller->data().layers.size()) return;
  // A negative or non-finite frame time counts as 0, so state times do not run backwards through
  // it.
  const float step =
      (std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f) * settings_.speed;
  for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
    LayerRuntime& l = layers_[li];
    if (l.current.state < 0) continue;
    const float length = LengthOf(li, l.current.state);
    // A state without length counts as fully played, so an exit time of up to 1 is reached on its
    // first check.
    const float before = length > 0.0f ? l.current.time / length : 1.0f;
    Advance(li, l.current, step);
    const float after = length > 0.0f ? l.current.time / length : 1.0f;
    if (l.fading) {
      Advance(li, l.next, step);
      l.fadeElapsed += step;
      // A fade that ends here skips the transition check; the new current state is first tested in
      // the next step.
      if (l.fadeElapsed >= l.fadeDuration) {
        l.current = l.next;
        l.fading = false;
      }
    } else {
      CheckTransitions(li, before, after);
    }
  }
  std::vector<PendingEvent> batch;
  // Handlers can call Evaluate, Play or Rebind, which change pending_, so the loop works on a
  // batch of its own.
  batch.swap(pending_);
  const unsigned controllerVersion = controllerVersion_;
  for (const PendingEvent& e : batch) {
    if (controllerVersion_ != controllerVersion || !settings_.controller) break;
    // Checked before each event, because the handler just run may have replayed or rebound the
    // layer.
    if (e.layer >= static_cast<int>(layers_.size()) || layers_[e.layer].version != e.version) {
      continue;
    }
    Deliver(e);
  }
  batch.clear();
  if (pending_.empty()) pending_.swap(batch);  // keep the capacity
}

void Animator::Advance(int layer, Playing& playing, float step) {
  const AnimatorState& state = Data()->layers[layer].states[playing.state];
  AnimationClipRef clip = settings_.controller->ClipFor(state);
  const float from = playing.time;
  const float to = from + step * state.speed;
  const bool fresh = playing.fresh;
  playing.time = to;
  // Cleared even by a step of 0, so Evaluate(0) delivers the events at the start time once and the
  // next step does not repeat them.
  playing.fresh = false;
  if (!clip || clip->events.empty()) return;
  // The window leaves out its start unless the state is fresh. Stepping 0.5 to 0.6 and then 0.6 to
  // 0.7 gives an event at 0.6 to the first step only.
  auto due = [&](float t) { return (fresh ? t >= from : t > from) && t <= to; };
  const unsigned version = layers_[layer].version;
  if (clip->loop && clip->length > 0.0f) {
    const float length = clip->length;
    // Time is not wrapped at the loop end, so the walk goes over the start of each loop touched.
    // With length 2, a step from 3.5 to 4.5 visits bases 2 and 4, and an event at 0.25 is due at
    // 4.25 but not at 2.25. After a very long step, only events in the last kMaxLoopsPerStep
    // lengths are queued.
    const float start = std::max(from, to - length * kMaxLoopsPerStep);
    for (float base = std::floor(start / length) * length; base <= to; base += length) {
      for (std::size_t i = 0; i < clip->events.size(); ++i) {
        const float t = base + clip->events[i].time;
        if (t >= start && due(t)) pending_.push_back({layer, version, playing.state, clip, i});
      }
    }
  } else {
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
      if (due(clip->events[i].time)) pending_.push_back({layer, version, playing.state, clip, i});
    }
  }
}

// The exit time, if there is one, and all conditions must hold; a transition with neither holds at
// once. before and after are the current state's normalised times around this step.
bool Animator::Holds(const AnimatorTransition& t, int layer, float before, float after) const {
  if (t.exitTime) {
    const float exit = *t.exitTime;
    AnimationClipRef clip = ClipOf(layer, layers_[layer].current.state);
    const bool loops = clip && clip->loop && clip->length > 0.0f;
    bool reached;
    if (loops && exit < 1.0f) {
      // On a looping clip an exit time below 1 comes round in every loop and holds only in the
      // step that crosses it. With exit 0.8, going from 1.7 to 1.85 moves the floor from 0 to 1,
      // so it is reached; from 1.85 to 1.95 it is not.
      reached = after > before && std::floor(after - exit) > std::floor(before - exit);
    } else {
      // Otherwise, once passed, the exit time stays reached, so the transition can still be taken
      // later when its conditions come true.
      reached = after >= exit;
    }
    if (!reached) return false;
  }
  for (const AnimatorCondition& c : t.conditions) {
    const ParameterValue& v = parameters_[c.parameter];
    const AnimatorParameterType type = Data()->parameters[c.parameter].type;
    const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      // Bool and Trigger parameters share the field b, so this mode serves both.
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Compares the integer field, with the threshold cut towards zero: 2.9 tests for 2.
        ok = v.i == static_cast<int>(c.threshold);
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v.i != static_cast<int>(c.threshold);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::CheckTransitions(int layer, float before, float after) {
  const AnimatorLayer& data = Data()->layers[layer];
  const int current = layers_[layer].current.state;
  for (const AnimatorTransition& t : data.anyStateTransitions) {
    // Skipping the current state keeps an any-state transition whose condition stays true from
    // restarting its own destination at every step.
    if (t.destination != current && Holds(t, layer, before, after)) return Take(layer, t);
  }
  for (const AnimatorTransition& t : data.states[current].transitions) {
    if (Holds(t, layer, before, after)) return Take(layer, t);
  }
}

// Triggers are cleared here rather than in Holds, so a transition that fails on another condition
// leaves them set. The layer's version stays the same, so events the old state queued in this step
// are still delivered.
void Animator::Take(int layer, const AnimatorTransition& t) {
  const AnimatorControllerData& data = *Data();
  for (const AnimatorCondition& c : t.conditions) {
    if (data.parameters[c.parameter].type == AnimatorParameterType::Trigger) {
      parameters_[c.parameter].b = false;
    }
  }
  LayerRuntime& l = layers_[layer];
  // Measured before l.current is replaced, since a relative duration refers to the state being
  // left. If that state has no length the result is 0 and the switch is immediate.
  const float duration =
      t.fixedDuration ? t.duration : t.duration * LengthOf(layer, l.current.state);
  const float offset = t.offset * LengthOf(layer, t.destination);
  if (duration <= 0.0f) {
    // Starts exactly at the offset; time by which the step overran the exit point is not carried
    // over.
    l.current = {t.destination, offset, true};
    return;
  }
  l.next = {t.destination, offset, true};
  l.fading = true;
  l.fadeDuration = duration;
  l.fadeElapsed = 0.0f;
}

void Animator::Deliver(const PendingEvent& pending) {
  const AnimationEvent& event = pending.clip->events[pending.event];
  bool handled = false;
  auto receivers = gameObject().GetComponents<AnimationEventReceiver>();
  // The call stands left of the || so that every receiver gets the event, even after one has
  // handled it.
  for (AnimationEventReceiver* r : receivers) handled = r->ReceiveAnimationEvent(event) || handled;
  if (!handled) {
    // Keyed by function name, so several clips naming the same unhandled function give one
    // warning.
    WarnOnce(AnimatorHash(event.functionName),
             fmt::format("animation event {} of clip {} has no receiver", event.functionName,
                         pending.clip->name));
  }
}

// ---------------------------------------------------------------------------
// Parameters

Animator::ParameterValue* Animator::Parameter(int hash, AnimatorParameterType type,
                                              const char* what) const {
  // The one lookup behind the getters and setters. The type must match exactly, so SetInteger on a
  // Float parameter is refused, and null tells the caller to do nothing or return zero.
  const AnimatorControllerData* data = Data();
  const int index = data ? data->FindParameter(hash) : -1;
  if (index < 0 || index >= static_cast<int>(parameters_.size())) {
    WarnOnce(hash, fmt::format("no parameter with hash {} ({})", hash, what));
    return nullptr;
  }
  if (data->parameters[index].type != type) {
    WarnOnce(hash, fmt::format("parameter {} is not a {}", data->parameters[index].name, what));
    return nullptr;
  }
  return &parameters_[index];
}

void Animator::SetFloat(int hash, float value) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Float, "float")) p->f = value;
}
float Animator::GetFloat(int hash) const {
  auto* p = Parameter(hash, AnimatorParameterType::Float, "float");
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Int, "int")) p->i = value;
}
int Animator::GetInteger(int hash) const {
  auto* p = Parameter(hash, AnimatorParameterType::Int, "int");
  return p ? p->i : 0;
}
void Animator::SetBool(int hash, bool value) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Bool, "bool")) p->b = value;
}
bool Animator::GetBool(int hash) const {
  auto* p = Parameter(hash, AnimatorParameterType::Bool, "bool");
  return p && p->b;
}
void Animator::SetTrigger(int hash) {
  // Stays set over any number of steps until Take or ResetTrigger clears it.
  if (auto* p = Parameter(hash, AnimatorParameterType::Trigger, "trigger")) p->b = true;
}
void Animator::ResetTrigger(int hash) {
  if (auto* p = Parameter(hash, AnimatorParameterType::Trigger, "trigger")) p->b = false;
}
bool Animator::HasParameter(int hash) const {
  const AnimatorControllerData* data = Data();
  // Gives no warning, unlike the getters, so it suits testing for an optional parameter.
  return data && data->FindParameter(hash) >= 0;
}

void Animator::WarnOnce(int key, const std::string& message) const {
  // The keys are not cleared by Rebind or by a new controller, so a reported key stays quiet for
  // this animator.
  if (warned_.insert(key).second) Log::Warning(name(), "{}", message);
}

// ---------------------------------------------------------------------------
// Layers and state info

std::string Animator::GetLayerName(int layer) const {
  const AnimatorControllerData* data = Data();
  if (!data || layer < 0 || layer >= static_cast<int>(data->layers.size())) return {};
  return data->layers[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  const AnimatorControllerData* data = Data();
  for (std::size_t i = 0; data && i < data->layers.size(); ++i) {
    if (data->layers[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    WarnOnce(0x1a7e4 + layer, fmt::format("no layer {}", layer));
    return;
  }
  // NaN is caught first because clamp would let it through.
  layers_[layer].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// Needs a valid layer and state; the public callers check this first.
AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  const AnimatorState& s = Data()->layers[layer].states[p.state];
  AnimationClipRef clip = settings_.controller->ClipFor(s);
  info.nameHash = s.hash;
  info.name = s.name;
  info.length = clip ? clip->length : 0.0f;
  // Without a clip length the time reads 0 until the first step and 1 from then on.
  info.normalizedTime = info.length > 0.0f ? p.time / info.length : (p.fresh ? 0.0f : 1.0f);
  info.speed = s.speed * settings_.speed;
  info.loop = clip && clip->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || layers_[layer].current.state < 0) return {};
  return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  // Covers the range check on layer as well.
  if (!IsInTransition(layer)) return {};
  return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].fading;
}

bool Animator::HasState(int layer, int stateHash) const {
  const AnimatorControllerData* data = Data();
  if (!data || layer < 0 || layer >= static_cast<int>(data->layers.size())) return false;
  return data->layers[layer].FindState(stateHash) >= 0;
}

// ---------------------------------------------------------------------------
// Lifecycle

void Animator::Awake() {
  // Existing layers mean Rebind has already run, and repeating it would discard states and
  // parameters set before Awake.
  if (settings_.controller && layers_.empty()) Rebind();
}

void Animator::OnEnable() {
  if (rebindOnEnable_) Rebind();
  rebindOnEnable_ = false;
}

void Animator::OnDisable() {
  // Only noted here, so the state can still be read while disabled; OnEnable does the reset.
  rebindOnEnable_ = !settings_.keepAnimatorStateOnDisable;
}

}  // namespace engine
