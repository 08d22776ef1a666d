#pragma once
// Finds widgets and taps them through the event system, for tests, demo
// scripts and tools:
//
//   UiDriver::Tap("Canvas/Home/PlayButton");   // by object path
//   UiDriver::TapLabel("Play");                // by the text on it
//
// A tap is a press and release at the centre of the widget, sent through
// EventSystem like a finger: whatever covers the widget (a popup, a
// blocking backdrop) takes the tap instead, and a disabled or
// non-interactable widget does not react. The result tells where the tap
// landed and who took the click; a tap that does not reach its widget logs
// a line naming what took it. The canvases are updated first, so a UI built
// in the same frame is laid out before it is tapped.

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class Text;

struct TapResult {
  bool found = false;       // the path or label named an object
  Ref<GameObject> target;   // the widget tapped
  Ref<GameObject> hit;      // the topmost object under the tap
  Ref<GameObject> clicked;  // the object that took the click, if any
  Vec2 screen{0.0f};

  // The tap landed on the widget (itself, a child of it, or the object
  // behind a label that is not a raycast target).
  bool landed() const;
  // Landed, and something there took the click.
  bool reached() const { return landed() && clicked; }
  explicit operator bool() const { return reached(); }
};

class UiDriver {
 public:
  static constexpr int kPointerId = 0;

  // A path from a root ("Canvas/Home/PlayButton"), in the active scene,
  // then in the scene of objects kept across loads.
  static GameObject* FindByPath(std::string_view path);
  // The active text showing exactly this label (markup stripped). With
  // several, the one a tap would reach, topmost first.
  static Text* FindLabel(std::string_view label);
  // "Canvas/Home/PlayButton" for an object.
  static std::string PathOf(const GameObject& go);

  static TapResult Tap(std::string_view path);
  // Taps the button (or other clickable) the label belongs to, or the label
  // itself when nothing above it takes clicks.
  static TapResult TapLabel(std::string_view label);
  static TapResult Tap(GameObject& widget);
  static TapResult TapAt(Vec2 screen);
  // Press at from, move in steps, release at to.
  static void Drag(Vec2 from, Vec2 to, int steps = 5);

  // The screen point at the centre of an object's rect (nullopt-like: the
  // origin and false when it has no RectTransform).
  static bool ScreenCenter(const GameObject& go, Vec2& out);
};

}  // namespace engine
