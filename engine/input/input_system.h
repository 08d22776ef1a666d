#pragma once
// Keyboard and pointer state of one runtime. The window (or a script) posts
// device events at any time; they are applied once per frame, in the
// PreFrame hook, so that "pressed this frame" and "released this frame" hold
// for exactly the frame that follows the event. Pointer 0 is the mouse or
// the first finger; touches are every pointer that is down (or was lifted
// this frame). Screen widgets (joystick, hold buttons, drag areas) receive
// the pointers that go down on them right after the sample, before any
// Update runs. When the runtime has a pointer receiver (the UI installs
// one, see pointer_receiver.h), a finger that lands on one of its objects
// goes to the receiver instead, unless that object belongs to a widget's
// object; fingers that hit neither go to the receiver too.
// When the application pauses, every held key and finger is released at the
// next sample. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/math.h"

namespace engine {

class PointerWidget;
class InputScript;
class InputScriptPlayback;

enum class InputEventKind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, PointerCancel };

struct InputEvent {
  InputEventKind kind = InputEventKind::KeyDown;
  KeyCode key = KeyCode::None;
  int pointerId = 0;
  Vec2 position{0.0f};
};

// Axis names with a built-in meaning.
inline constexpr std::string_view kAxisHorizontal = "Horizontal";  // arrows left/right, A/D
inline constexpr std::string_view kAxisVertical = "Vertical";      // arrows up/down, W/S
inline constexpr std::string_view kAxisMouseX = "Mouse X";         // pointer 0 movement
inline constexpr std::string_view kAxisMouseY = "Mouse Y";

class InputSystem : public RuntimeService {
 public:
  // Pointer movement in pixels times this gives the "Mouse X"/"Mouse Y" axes.
  static constexpr float kMouseAxisPerPixel = 0.1f;

  explicit InputSystem(Runtime& runtime);
  ~InputSystem() override;

  // Device side: queued until the next frame's sample.
  void Post(const InputEvent& event);
  void PostKeyDown(KeyCode key) { Post({InputEventKind::KeyDown, key, 0, {}}); }
  void PostKeyUp(KeyCode key) { Post({InputEventKind::KeyUp, key, 0, {}}); }
  void PostPointerDown(int id, Vec2 p) {
    Post({InputEventKind::PointerDown, KeyCode::None, id, p});
  }
  void PostPointerMove(int id, Vec2 p) {
    Post({InputEventKind::PointerMove, KeyCode::None, id, p});
  }
  void PostPointerUp(int id, Vec2 p) { Post({InputEventKind::PointerUp, KeyCode::None, id, p}); }
  void PostPointerCancel(int id) { Post({InputEventKind::PointerCancel, KeyCode::None, id, {}}); }

  // Keys.
  bool GetKey(KeyCode key) const;      // held
  bool GetKeyDown(KeyCode key) const;  // went down this frame
  bool GetKeyUp(KeyCode key) const;    // went up this frame
  bool anyKey() const;
  bool anyKeyDown() const;

  // Named axes: "Horizontal", "Vertical" (-1, 0 or 1 from the keys),
  // "Mouse X", "Mouse Y" (pointer 0 movement this frame). An unknown name
  // reads 0 and logs one warning per name.
  float GetAxisRaw(std::string_view name) const;

  // Pointer 0 (the mouse or the first finger).
  Vec2 pointerPosition() const { return pointerPosition_; }
  Vec2 pointerDelta() const { return pointerDelta_; }
  bool pointerHeld() const;
  bool pointerDownThisFrame() const { return pointerDown_; }
  bool pointerUpThisFrame() const { return pointerUp_; }

  // Every pointer that is down, plus those lifted this frame, in the order
  // they went down.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // nullptr when the finger is not on the screen this frame.
  const Touch* FindTouch(int fingerId) const;

  // Scripted input: the script's times count from this call, on real time.
  // Several scripts may play at once.
  void Play(const InputScript& script);
  bool IsScriptPlaying() const;
  void StopScripts();

  // Frames sampled so far.
  std::int64_t sampleCount() const { return sampleCount_; }

  // Screen widgets register while enabled (PointerWidget does this).
  void AddWidget(PointerWidget& widget);
  void RemoveWidget(PointerWidget& widget);
  // The enabled widgets, for scripts that look one up.
  std::vector<PointerWidget*> widgets() const;

  // Applies the queued events now. Runs in PreFrame; tests need not call it.
  void Sample();

 private:
  struct Capture {
    int pointerId;
    Ref<PointerWidget> widget;
  };

  void Apply(const InputEvent& e);
  void ReleaseEverything();
  void PointerPressed(int id, Vec2 p);
  void PointerMoved(int id, Vec2 p);
  void PointerReleased(int id, Vec2 p, bool canceled);
  Touch* MutableTouch(int id);
  PointerWidget* WidgetAt(Vec2 p) const;
  // The widget on this object or its nearest ancestor that has one.
  PointerWidget* WidgetOwning(GameObject& go) const;
  bool IsReceiverPointer(int id) const;
  PointerWidget* CapturedBy(int id) const;
  void ReleaseCapture(int id);
  float KeyAxis(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) const;

  Runtime& runtime_;
  Runtime::HookId hook_ = 0;
  Runtime::HookId pauseHook_ = 0;
  std::vector<InputEvent> queue_;
  std::array<bool, kKeyCodeCount> held_{};
  std::array<bool, kKeyCodeCount> down_{};
  std::array<bool, kKeyCodeCount> up_{};
  bool anyDown_ = false;
  Vec2 pointerPosition_{0.0f};
  Vec2 pointerDelta_{0.0f};
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  std::vector<Touch> touches_;
  std::vector<Ref<PointerWidget>> widgets_;
  std::vector<Capture> captures_;
  std::vector<int> receiverPointers_;  // fingers the pointer receiver follows
  std::vector<std::unique_ptr<InputScriptPlayback>> scripts_;
  mutable std::unordered_set<std::string> warnedAxes_;
  std::int64_t sampleCount_ = 0;
};

}  // namespace engine
