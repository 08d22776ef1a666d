#pragma once
// What the event system tells the handlers of a pointer event.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class Canvas;
class Graphic;
class UiCamera;

// One graphic under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the canvas the graphic belongs to
  Vec2 screenPosition{0.0f};
  Vec3 worldPosition{0.0f};
  float distance = 0.0f;  // depth in front of the camera; 0 on overlay canvases
  int sortingOrder = 0;

  bool isValid() const { return static_cast<bool>(gameObject); }
  // The camera the graphic's canvas is seen through; nullptr on overlay canvases.
  const UiCamera* eventCamera() const;
};

class PointerEventData {
 public:
  int pointerId = 0;
  Vec2 position{0.0f};
  Vec2 delta{0.0f};  // movement since the previous event of this pointer
  Vec2 pressPosition{0.0f};

  RaycastResult pointerCurrentRaycast;  // what is under the pointer now
  RaycastResult pointerPressRaycast;    // what was under it when pressed

  Ref<GameObject> pointerEnter;          // the object the pointer is over
  std::vector<Ref<GameObject>> hovered;  // it and its parents that got an enter
  Ref<GameObject> pointerPress;          // the object that took the press
  Ref<GameObject> rawPointerPress;       // the object under the pointer at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // the object that takes drags of this press

  bool eligibleForClick = false;
  bool dragging = false;
  // Drag starts only once the pointer moved the event system's threshold
  // (a potential-drag handler may turn this off, as sliders do).
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0.0;  // unscaled time of the last click

  // Handlers may mark an event as used; the event system does not read it.
  bool used = false;
  void Use() { used = true; }

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
  const UiCamera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }
  const UiCamera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
};

}  // namespace engine
