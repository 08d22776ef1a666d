#pragma once
// The root of a piece of UI. A root canvas in screen space covers the screen:
// its rectangle is the screen size divided by the scale factor (set by a
// CanvasScaler on the same object, or by hand), so its children lay out in
// reference pixels. Overlay canvases live in screen pixels (world x, y =
// screen x, y); a screen-space-camera canvas stands planeDistance in front
// of its camera and fills its view (without a camera it acts as an overlay);
// a world-space canvas is placed by its own Transform and is hit-tested
// through its camera.
//
// A canvas inside another canvas draws with its parent unless it overrides
// the sorting order. Overlay canvases are above camera and world canvases;
// among those, higher sorting orders are above lower ones.

#include <memory>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/ui_camera.h"

namespace engine {

class RectTransform;
class UiSystem;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
 public:
  struct Settings {
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;    // world units in front of the camera
    float manualScaleFactor = 1.0f;  // used without a CanvasScaler
    bool operator==(const Settings&) const = default;
  };

  Canvas() = default;
  // Copies the settings and the shared world camera; the copy registers with
  // the UI on its own.
  Canvas(const Canvas& other);

  // No mutable access: the setters tell the UI that the canvas changed.
  const Settings& settings() const { return settings_; }
  RenderMode renderMode() const { return settings_.renderMode; }
  void SetRenderMode(RenderMode mode);
  int sortingOrder() const { return settings_.sortingOrder; }
  void SetSortingOrder(int order);
  bool overrideSorting() const { return settings_.overrideSorting; }
  void SetOverrideSorting(bool value);
  float planeDistance() const { return settings_.planeDistance; }
  void SetPlaneDistance(float distance);
  const std::shared_ptr<UiCamera>& worldCamera() const { return worldCamera_; }
  void SetWorldCamera(std::shared_ptr<UiCamera> camera);

  // The scale of the root canvas (reference pixels to screen pixels).
  float scaleFactor() const;
  // Used when no enabled CanvasScaler is on the object.
  void SetScaleFactor(float factor);

  // The nearest canvas above this one, or nullptr.
  Canvas* parentCanvas() const;
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  // The sorting order this canvas draws and is hit at: its own when it is a
  // root or overrides sorting, else its parent's.
  int EffectiveSortingOrder() const;
  // The camera this canvas is seen through: nullptr for overlay canvases and
  // for camera canvases without a usable camera.
  const UiCamera* EventCamera() const;
  // True when the canvas is laid out in screen pixels (no camera involved).
  bool IsScreenOverlay() const;

  RectTransform& rectTransform();

  // Runs the canvas update of the current runtime at once.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Fits a root screen-space canvas to the screen and its camera.
  void FitToScreen();

 private:
  friend class UiSystem;
  void Changed();

  Settings settings_;
  float scaleFactor_ = 1.0f;
  std::shared_ptr<UiCamera> worldCamera_;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

}  // namespace engine
