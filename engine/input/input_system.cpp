/*
 * Collects posted key and pointer events in a queue and turns them into per-frame input state from
 * a PreFrame hook. Sample clears the last frame's edges, lets scripts post their events, applies
 * the queue in order and then lets the widgets finish the frame. A pressed pointer goes to one
 * widget, or else to the pointer receiver if there is one, and its later moves and its release
 * follow it there. Pausing only posts releases, which wait for the next sample. The queries read
 * the state that sampling left behind.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/input/pointer_receiver.h"
#include "engine/input/pointer_widget.h"

namespace engine {
namespace {

std::size_t KeyIndex(KeyCode key) {
  return static_cast<std::size_t>(key);
}

bool ValidKey(KeyCode key) {
  return key != KeyCode::None && KeyIndex(key) < kKeyCodeCount;
}

bool IsLifted(const Touch& t) {
  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddHook(FramePhase::PreFrame, [this] { Sample(); });
  pauseHook_ = runtime_.AddPauseHook([this](bool paused) {
    if (paused) ReleaseEverything();
  });
}

InputSystem::~InputSystem() {
  // Both hooks capture this, so they must be gone before the object is.
  runtime_.RemoveHook(hook_);
  runtime_.RemoveHook(pauseHook_);
}

void InputSystem::Post(const InputEvent& event) {
  queue_.push_back(event);
}

void InputSystem::ReleaseEverything() {
  // A phone sent to the background never reports the keys and fingers that
  // were down; release them so no control stays held after the return.
  for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
    // Posted rather than cleared here, so that the next sample reports an ordinary release that
    // GetKeyUp can see.
    if (held_[i]) Post({InputEventKind::KeyUp, static_cast<KeyCode>(i), 0, {}});
  }
  for (const Touch& t : touches_) {
    if (!IsLifted(t)) PostPointerCancel(t.fingerId);
  }
}

// ---------------------------------------------------------------------------
// Sampling

void InputSystem::Sample() {
  ++sampleCount_;
  down_.fill(false);
  up_.fill(false);
  anyDown_ = false;
  pointerDelta_ = Vec2(0.0f);
  pointerDown_ = false;
  pointerUp_ = false;
  // A touch lifted in the last sample stayed listed until now so that its Ended or Canceled phase
  // could be read.
  std::erase_if(touches_, IsLifted);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }

  std::erase_if(widgets_, [](const Ref<PointerWidget>& w) { return !w; });
  for (PointerWidget* w : widgets()) w->OnSampleBegin();  // widgets() holds enabled ones

  const double now = Time::State().realtimeSinceStartup;
  // Scripts post before the queue is taken below, so their events are applied in this same sample,
  // after the events already queued.
  for (auto& script : scripts_) script->Advance(now, *this);
  std::erase_if(scripts_, [](const auto& s) { return s->finished(); });

  std::vector<InputEvent> events;
  // Emptying the queue first means that an event posted by a handler during Apply waits for the
  // next sample and cannot disturb this loop.
  events.swap(queue_);
  for (const InputEvent& e : events) Apply(e);
  for (const Ref<PointerWidget>& ref : std::vector<Ref<PointerWidget>>(widgets_)) {
    // A handler of an earlier widget may have switched this one off.
    if (PointerWidget* w = ref.Get(); w && w->isActiveAndEnabled()) w->OnSampleEnd();
  }
}

void InputSystem::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::KeyDown:
      // A down for a key already held is ignored, so a repeating key sets GetKeyDown once per
      // press.
      if (!ValidKey(e.key) || held_[KeyIndex(e.key)]) return;
      held_[KeyIndex(e.key)] = true;
      down_[KeyIndex(e.key)] = true;
      anyDown_ = true;
      return;
    case InputEventKind::KeyUp:
      if (!ValidKey(e.key) || !held_[KeyIndex(e.key)]) return;
      // Only held_ is cleared: a key pressed and released within one sample reads false from
      // GetKey but true from both GetKeyDown and GetKeyUp.
      held_[KeyIndex(e.key)] = false;
      up_[KeyIndex(e.key)] = true;
      return;
    case InputEventKind::PointerDown:
      PointerPressed(e.pointerId, e.position);
      return;
    case InputEventKind::PointerMove:
      PointerMoved(e.pointerId, e.position);
      return;
    case InputEventKind::PointerUp:
      PointerReleased(e.pointerId, e.position, false);
      return;
    case InputEventKind::PointerCancel:
      if (const Touch* t = FindTouch(e.pointerId)) PointerReleased(e.pointerId, t->position, true);
      return;
  }
}

void InputSystem::PointerPressed(int id, Vec2 p) {
  if (Touch* t = MutableTouch(id); t && !IsLifted(*t)) {
    PointerMoved(id, p);  // already down: a repeated press is a move
    return;
  }
  // A finger lifted and put down again within one frame starts a new touch.
  std::erase_if(touches_, [id](const Touch& t) { return t.fingerId == id; });
  touches_.push_back({id, p, Vec2(0.0f), TouchPhase::Began});
  if (id == 0) {
    // Landing somewhere is not movement: the look axes stay still.
    pointerPosition_ = p;
    pointerDown_ = true;
  }
  PointerWidget* widget = nullptr;
  PointerReceiver* receiver = PointerReceiverSlot::Find(runtime_);
  if (receiver) {
    // An object of the receiver (a UI graphic) above the point hides the
    // widgets below it, unless it is part of a widget (a joystick drawn on
    // the canvas).
    GameObject* hit = receiver->ObjectAt(p);
    // A hit object that belongs to no usable widget gives null here, which sends the press to the
    // receiver below.
    widget = hit ? WidgetOwning(*hit) : WidgetAt(p);
  } else {
    widget = WidgetAt(p);
  }
  if (widget) {
    // The capture keeps the pointer with this widget even after it leaves the widget's area. It is
    // recorded before the handler runs, so a RemoveWidget called there drops it too.
    captures_.push_back({id, Ref<PointerWidget>(widget)});
    widget->OnPointerDown(id, p);
  } else if (receiver) {
    receiverPointers_.push_back(id);
    receiver->PointerDown(p, id);
  }
}

bool InputSystem::IsReceiverPointer(int id) const {
  return std::find(receiverPointers_.begin(), receiverPointers_.end(), id) !=
         receiverPointers_.end();
}

PointerWidget* InputSystem::WidgetOwning(GameObject& go) const {
  // Starts at the object itself and climbs, so the nearest enclosing widget wins and a disabled
  // one is passed over.
  for (Transform* t = &go.transform(); t; t = t->parent()) {
    for (const auto& ref : widgets_) {
      PointerWidget* w = ref.Get();
      if (w && &w->gameObject() == &t->gameObject() && w->isActiveAndEnabled() &&
          w->routedByInput()) {
        return w;
      }
    }
  }
  return nullptr;
}

void InputSystem::PointerMoved(int id, Vec2 p) {
  Vec2 delta(0.0f);
  Touch* t = MutableTouch(id);
  if (t && !IsLifted(*t)) {
    delta = p - t->position;
    t->deltaPosition += delta;
    t->position = p;
    // Began outlasts moves in the same sample, so a press followed by a move in one frame still
    // reads as a new touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
  if (id == 0) {
    if (!t) delta = p - pointerPosition_;  // a hovering mouse
    // Several moves add up: going from 100 to 110 and then to 125 in one sample gives 25.
    pointerDelta_ += p - pointerPosition_;
    pointerPosition_ = p;
  }
  if (PointerWidget* w = CapturedBy(id)) w->OnPointerMove(id, p, delta);
  if (t && !IsLifted(*t) && IsReceiverPointer(id)) {
    if (PointerReceiver* receiver = PointerReceiverSlot::Find(runtime_)) {
      receiver->PointerMove(p, id);
    }
  }
}

void InputSystem::PointerReleased(int id, Vec2 p, bool canceled) {
  Touch* t = MutableTouch(id);
  if (!t || IsLifted(*t)) return;  // a stray release
  // The last stretch is delivered as a move first: a touch at 10 released at 14 gives its widget a
  // delta of 4 before the release.
  if (!canceled && p != t->position) PointerMoved(id, p);
  t = MutableTouch(id);
  t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (id == 0) pointerUp_ = true;
  const Vec2 at = t->position;
  PointerWidget* w = CapturedBy(id);
  ReleaseCapture(id);
  if (w) w->OnPointerUp(id, at, canceled);
  if (IsReceiverPointer(id)) {
    std::erase(receiverPointers_, id);
    // A finger taken away by the system is released without a click.
    if (PointerReceiver* receiver = PointerReceiverSlot::Find(runtime_)) {
      if (canceled) {
        receiver->PointerCancel(id);
      } else {
        receiver->PointerUp(at, id);
      }
    }
  }
}

Touch* InputSystem::MutableTouch(int id) {
  for (Touch& t : touches_) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
  for (const Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

bool InputSystem::pointerHeld() const {
  const Touch* t = FindTouch(0);
  return t && !IsLifted(*t);
}

// ---------------------------------------------------------------------------
// Widgets

void InputSystem::AddWidget(PointerWidget& widget) {
  // Adding a widget again moves it to the back of the list, where it wins ties in WidgetAt, and
  // drops its captures.
  RemoveWidget(widget);
  widgets_.emplace_back(&widget);
}

void InputSystem::RemoveWidget(PointerWidget& widget) {
  std::erase_if(widgets_, [&](const Ref<PointerWidget>& w) { return w.Get() == &widget; });
  // A finger that was on the widget then reaches neither a widget nor the receiver until it is
  // pressed again.
  std::erase_if(captures_, [&](const Capture& c) { return c.widget.Get() == &widget; });
}

std::vector<PointerWidget*> InputSystem::widgets() const {
  std::vector<PointerWidget*> out;
  for (const auto& ref : widgets_) {
    if (PointerWidget* w = ref.Get(); w && w->isActiveAndEnabled()) out.push_back(w);
  }
  return out;
}

PointerWidget* InputSystem::WidgetAt(Vec2 p) const {
  PointerWidget* best = nullptr;
  // Later registrations win ties, so walk from the back and only replace on
  // a strictly higher order.
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    PointerWidget* w = it->Get();
    if (!w || !w->isActiveAndEnabled() || !w->routedByInput() || !w->HitTest(p)) continue;
    // With orders 1, 5, 5 in order of registration, the last one is met first and stays.
    if (!best || w->sortingOrder() > best->sortingOrder()) best = w;
  }
  return best;
}

PointerWidget* InputSystem::CapturedBy(int id) const {
  for (const Capture& c : captures_) {
    if (c.pointerId == id) return c.widget.Get();
  }
  return nullptr;
}

void InputSystem::ReleaseCapture(int id) {
  std::erase_if(captures_, [id](const Capture& c) { return c.pointerId == id; });
}

// ---------------------------------------------------------------------------
// Queries

bool InputSystem::GetKey(KeyCode key) const {
  return ValidKey(key) && held_[KeyIndex(key)];
}
bool InputSystem::GetKeyDown(KeyCode key) const {
  return ValidKey(key) && down_[KeyIndex(key)];
}
bool InputSystem::GetKeyUp(KeyCode key) const {
  return ValidKey(key) && up_[KeyIndex(key)];
}

bool InputSystem::anyKey() const {
  return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

bool InputSystem::anyKeyDown() const {
  return anyDown_;
}

float InputSystem::KeyAxis(KeyCode positive, KeyCode positiveAlt, KeyCode negative,
                           KeyCode negativeAlt) const {
  const float plus = (GetKey(positive) || GetKey(positiveAlt)) ? 1.0f : 0.0f;
  const float minus = (GetKey(negative) || GetKey(negativeAlt)) ? 1.0f : 0.0f;
  // Opposite directions cancel: D with A gives 0, while D with the right arrow is still 1.
  return plus - minus;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  if (name == kAxisHorizontal) {
    return KeyAxis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
  }
  if (name == kAxisVertical) {
    return KeyAxis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
  }
  if (name == kAxisMouseX) return pointerDelta_.x * kMouseAxisPerPixel;
  if (name == kAxisMouseY) return pointerDelta_.y * kMouseAxisPerPixel;
  // emplace succeeds only for a name not seen before, so a query repeated every frame logs one
  // warning.
  if (warnedAxes_.emplace(name).second) {
    Log::Warning("Input", "unknown input axis \"{}\" reads 0", name);
  }
  return 0.0f;
}

// ---------------------------------------------------------------------------
// Scripts

void InputSystem::Play(const InputScript& script) {
  // The playback copies the actions, so script need not outlive this call. The start time comes
  // from the same clock that Sample passes to Advance.
  scripts_.push_back(
      std::make_unique<InputScriptPlayback>(script, Time::State().realtimeSinceStartup));
}

bool InputSystem::IsScriptPlaying() const {
  return !scripts_.empty();
}

void InputSystem::StopScripts() {
  // Stop posts the releases to the queue, so they outlast the playbacks cleared below and are
  // applied when Sample next takes the queue.
  for (auto& s : scripts_) s->Stop(*this);
  scripts_.clear();
}

}  // namespace engine
