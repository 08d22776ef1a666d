/*
 * Builds a time-ordered list of input actions and plays it back as posted input events. The
 * methods that extend a script fill an Action and insert it through Add; a playback copies the
 * list and keeps a stage for each action. Advance takes a due action through Begin, then Continue
 * while it lasts, and Release, which ends it. Events are only queued here; the sample that called
 * Advance applies them afterwards.
 */
#include "engine/input/input_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/on_screen_joystick.h"

namespace engine {
namespace {

// Frame times are doubles and script times floats: a frame that lands on
// an action's time within this margin runs it.
constexpr float kTimeMargin = 1e-5f;

}  // namespace

InputScript& InputScript::Add(Action action) {
  action.at = std::max(0.0f, action.at);
  action.duration = std::max(0.0f, action.duration);
  // upper_bound finds the place after all actions with the same time: adding 2 to times 1, 2, 3
  // puts it behind the first 2, so simultaneous actions run in the order they were added.
  auto pos = std::upper_bound(actions_.begin(), actions_.end(), action.at,
                              [](float at, const Action& a) { return at < a.at; });
  actions_.insert(pos, std::move(action));
  return *this;
}

InputScript& InputScript::Tap(float at, Vec2 position, int pointerId) {
  Action a;
  a.kind = ActionKind::Tap;
  a.at = at;
  a.from = a.to = position;
  a.pointerId = pointerId;
  return Add(std::move(a));
}

InputScript& InputScript::Drag(float at, Vec2 from, Vec2 to, float duration, int pointerId) {
  Action a;
  a.kind = ActionKind::Drag;
  a.at = at;
  a.duration = duration;
  a.from = from;
  a.to = to;
  a.pointerId = pointerId;
  return Add(std::move(a));
}

InputScript& InputScript::Key(float at, KeyCode key, float holdSeconds) {
  Action a;
  a.kind = ActionKind::Key;
  a.at = at;
  a.duration = holdSeconds;
  a.key = key;
  return Add(std::move(a));
}

InputScript& InputScript::JoystickPush(float at, Vec2 direction, float duration,
                                       std::string joystickName, int pointerId) {
  Action a;
  a.kind = ActionKind::JoystickPush;
  a.at = at;
  a.duration = duration;
  // Until Begin runs, to holds a direction and not a position, since only then is the joystick
  // looked up.
  a.to = ClampMagnitude(direction, 1.0f);
  a.target = std::move(joystickName);
  a.pointerId = pointerId;
  return Add(std::move(a));
}

// ---------------------------------------------------------------------------

InputScriptPlayback::InputScriptPlayback(const InputScript& script, double startTime)
    : startTime_(startTime) {
  running_.reserve(script.actions().size());
  for (const auto& a : script.actions()) running_.push_back({a, Stage::Pending});
}

bool InputScriptPlayback::finished() const {
  return std::all_of(running_.begin(), running_.end(),
                     [](const Running& r) { return r.stage == Stage::Done; });
}

void InputScriptPlayback::Advance(double now, InputSystem& input) {
  // Subtracting as doubles before narrowing keeps small frame steps distinct in the float even
  // when now is large.
  const auto t = static_cast<float>(now - startTime_);
  for (Running& r : running_) {
    switch (r.stage) {
      case Stage::Pending:
        if (t + kTimeMargin >= r.action.at) Begin(r, t, input);
        break;
      case Stage::Active:
        Continue(r, t, input);
        break;
      case Stage::ReleaseNextFrame:
        Release(r, input);
        break;
      case Stage::Done:
        break;
    }
  }
}

void InputScriptPlayback::Begin(Running& r, float t, InputSystem& input) {
  InputScript::Action& a = r.action;
  switch (a.kind) {
    case InputScript::ActionKind::Tap:
      input.PostPointerDown(a.pointerId, a.from);
      r.stage = Stage::ReleaseNextFrame;
      return;
    case InputScript::ActionKind::Key:
      input.PostKeyDown(a.key);
      // Even a hold shorter than one frame stays down until the next Advance, so the press and the
      // release fall in different samples.
      r.stage = a.duration > 0.0f ? Stage::Active : Stage::ReleaseNextFrame;
      return;
    case InputScript::ActionKind::Drag:
      input.PostPointerDown(a.pointerId, a.from);
      r.stage = Stage::Active;
      // A drag that begins late moves in the same frame: with at 1 and duration 0.5, a first t of
      // 1.25 posts the press and then a move to the halfway point.
      Continue(r, t, input);
      return;
    case InputScript::ActionKind::JoystickPush: {
      OnScreenJoystick* stick = FindJoystick(a.target, input);
      if (!stick) {
        Log::Warning("InputScript", "no joystick \"{}\" to push; the push is skipped", a.target);
        r.stage = Stage::Done;
        return;
      }
      a.from = stick->center();
      // Turns the direction into a screen position in the playback's own copy: centre 200, radius
      // 80 and direction 0.5 along x give 240. Release later lifts the finger here.
      a.to = stick->center() + a.to * stick->radius();
      input.PostPointerDown(a.pointerId, a.from);
      input.PostPointerMove(a.pointerId, a.to);
      r.stage = Stage::Active;
      Continue(r, t, input);
      return;
    }
  }
}

void InputScriptPlayback::Continue(Running& r, float t, InputSystem& input) {
  const InputScript::Action& a = r.action;
  const bool over = t + kTimeMargin >= a.at + a.duration;
  switch (a.kind) {
    case InputScript::ActionKind::Tap:
      return;
    case InputScript::ActionKind::Key:
      if (over) Release(r, input);
      return;
    case InputScript::ActionKind::Drag:
      if (over) {
        input.PostPointerMove(a.pointerId, a.to);
        r.stage = Stage::ReleaseNextFrame;
      } else if (t > a.at) {
        // Reached only while t is past the start and short of the end, so the duration is above
        // zero in this division.
        input.PostPointerMove(a.pointerId, Lerp(a.from, a.to, (t - a.at) / a.duration));
      }
      return;
    case InputScript::ActionKind::JoystickPush:
      if (over) Release(r, input);
      return;
  }
}

void InputScriptPlayback::Release(Running& r, InputSystem& input) {
  const InputScript::Action& a = r.action;
  if (a.kind == InputScript::ActionKind::Key) {
    input.PostKeyUp(a.key);
  } else {
    input.PostPointerUp(a.pointerId, a.to);
  }
  r.stage = Stage::Done;
}

void InputScriptPlayback::Stop(InputSystem& input) {
  for (Running& r : running_) {
    if (r.stage == Stage::Active || r.stage == Stage::ReleaseNextFrame) Release(r, input);
    // Pending actions are dropped without events, since nothing of theirs is held yet.
    r.stage = Stage::Done;
  }
}

OnScreenJoystick* InputScriptPlayback::FindJoystick(const std::string& name,
                                                    InputSystem& input) const {
  for (PointerWidget* w : input.widgets()) {
    auto* stick = dynamic_cast<OnScreenJoystick*>(w);
    if (stick && (name.empty() || stick->gameObject().name() == name)) return stick;
  }
  return nullptr;
}

}  // namespace engine
