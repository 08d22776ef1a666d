#pragma once
// Input played at given times, for tests and demos. Times are seconds of
// real time from InputSystem::Play; an action starts in the first frame at
// or after its time and its events go through the same sample as device
// input, so everything that reads input sees a script as it sees a player.
//
//   InputScript script;
//   script.Tap(0.5f, {400, 300})
//         .Drag(1.0f, {1200, 500}, {1400, 500}, 0.5f)
//         .Key(2.0f, KeyCode::Space)
//         .JoystickPush(3.0f, {0, 1}, 2.0f);
//   runtime.Service<InputSystem>().Play(script);

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/math.h"

namespace engine {

class InputSystem;
class OnScreenJoystick;

class InputScript {
 public:
  // Scripted joystick pushes use a finger of their own so that they can run
  // alongside taps and drags of pointer 0.
  static constexpr int kJoystickPointer = 9;

  enum class ActionKind { Tap, Drag, Key, JoystickPush };
  struct Action {
    ActionKind kind = ActionKind::Tap;
    float at = 0.0f;
    float duration = 0.0f;
    Vec2 from{0.0f};
    Vec2 to{0.0f};
    KeyCode key = KeyCode::None;
    int pointerId = 0;
    std::string target;  // joystick object name; empty: the first enabled joystick
  };

  // The pointer goes down at `position` and is lifted in the next frame.
  InputScript& Tap(float at, Vec2 position, int pointerId = 0);
  // Down at `from`, then one move a frame evenly toward `to`, which it
  // reaches after `duration`; lifted in the frame after that.
  InputScript& Drag(float at, Vec2 from, Vec2 to, float duration, int pointerId = 0);
  // Key down at `at` and up `holdSeconds` later (0: in the next frame).
  InputScript& Key(float at, KeyCode key, float holdSeconds = 0.0f);
  // A finger goes down on the joystick's centre and moves `direction` (its
  // length clamped to 1) times the joystick's radius away, held for
  // `duration`. A missing joystick logs a warning and the push is skipped.
  InputScript& JoystickPush(float at, Vec2 direction, float duration, std::string joystickName = {},
                            int pointerId = kJoystickPointer);

  const std::vector<Action>& actions() const { return actions_; }
  bool empty() const { return actions_.empty(); }

 private:
  InputScript& Add(Action action);
  std::vector<Action> actions_;  // ordered by time, stable for equal times
};

// One script being played; owned by the input system.
class InputScriptPlayback {
 public:
  InputScriptPlayback(const InputScript& script, double startTime);
  // Posts the events due at real time `now`.
  void Advance(double now, InputSystem& input);
  bool finished() const;
  // Lifts every key and finger the script still holds.
  void Stop(InputSystem& input);

 private:
  enum class Stage { Pending, Active, ReleaseNextFrame, Done };
  struct Running {
    InputScript::Action action;
    Stage stage = Stage::Pending;
  };

  void Begin(Running& r, float t, InputSystem& input);
  void Continue(Running& r, float t, InputSystem& input);
  void Release(Running& r, InputSystem& input);
  OnScreenJoystick* FindJoystick(const std::string& name, InputSystem& input) const;

  std::vector<Running> running_;
  double startTime_;
};

}  // namespace engine
