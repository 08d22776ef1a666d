#pragma once
// A marker on the UI that points at a world target: while the target is on
// screen it sits over the target's screen point; while the target is off
// screen, or behind the camera, it sits on the screen edge in the target's
// direction and knows the pointing angle. Each frame (LateUpdate) it
// projects the target through its camera, moves its holder (a rect under
// the canvas, made by the indicator) to that point, and calls two virtual
// operations that subclasses replace:
//   CreateIndicator  when the look to show changes (on screen <-> off
//                    screen); the default replaces the shown object by a new
//                    instance of that look's template and tints its first
//                    child's graphic with the look's colour.
//   PlaceIndicator   every frame; the default applies the look's offset,
//                    rotation (plus the pointing angle off screen when the
//                    look rotates), fade and scale.
//
//   auto& marker = go.AddComponent<OffScreenIndicator>();
//   marker.canvas = hudCanvas;
//   marker.SetCamera(UiCameraFor(*Camera::Main()));   // engine/camera
//   marker.offScreenTemplate = [](GameObject& arrow) { ... };
//
// The target is the indicator's own object unless `target` is set. Without
// a camera (its own, else the canvas's), a canvas, or with the hide flag,
// the holder is switched off. The holder goes with the indicator: it is
// switched off with it and destroyed with it.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Transform;
class UiCamera;

class OffScreenIndicator : public Component {
 public:
  // How the indicator looks on one side of the screen edge.
  struct Look {
    Vec2 offset{0.0f, 0.0f};  // reference pixels from the holder
    float rotation = 0.0f;    // degrees about the screen's z
    bool hide = false;        // shown at zero size
    bool fadeWithRange = false;
    Color color = Color::White();  // tint of the default look; its alpha is the opacity
    bool scaleWithRange = false;
    bool reverseScale = false;  // with scaleWithRange: larger far away instead of near
    float size = 1.0f;          // scale of the shown object
    bool rotateWithAngle = false;  // off screen only: add the pointing angle
    bool operator==(const Look&) const = default;
  };

  struct Settings {
    Look onScreen;
    Look offScreen{.rotateWithAngle = true};
    float nearRange = 0.0f;    // world units along the view: full opacity and size
    float farRange = 100.0f;   // world units: opacity and size reach 0 (reversed: full)
    float edgeMargin = 40.0f;  // screen pixels kept between an edge point and the screen edge
    int drawDepth = -1;        // sibling index of the holder under the canvas; -1: last
    bool hide = false;         // the whole indicator
    bool operator==(const Settings&) const = default;
  };

  enum class LookInUse { None, OnScreen, OffScreen };

  // Scene data, set before the component awakes (or any time).
  Ref<GameObject> target;  // none: the indicator's own object
  Ref<Canvas> canvas;
  Prefab onScreenTemplate;   // empty: nothing shown on screen
  Prefab offScreenTemplate;  // empty: nothing shown off screen

  OffScreenIndicator() = default;
  // Copies the settings, target, canvas, camera and templates; the copy makes
  // its own holder and object.
  OffScreenIndicator(const OffScreenIndicator& other);

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  bool hide() const { return settings_.hide; }
  void SetHide(bool hide);

  // The view the target is projected through; without one the canvas's
  // camera is used.
  void SetCamera(std::shared_ptr<UiCamera> camera) { camera_ = std::move(camera); }
  const std::shared_ptr<UiCamera>& camera() const { return camera_; }

  // The target's transform: target's, else the indicator's own.
  Transform& targetTransform() const;

  // State of the last placement.
  bool isOnScreen() const { return onScreen_; }
  // Degrees, counter-clockwise from the screen's +x, from the screen centre
  // toward the target (0 on screen).
  float angle() const { return angle_; }
  // Screen pixels of the holder (the target's point, or the edge point).
  Vec2 screenPoint() const { return screenPoint_; }
  LookInUse lookInUse() const { return lookInUse_; }
  // The object shown under the holder, if any.
  GameObject* indicatorObject() const { return object_.Get(); }
  // The holder rect, made on the first placement with a canvas.
  RectTransform* holder() const;

  // Shows an existing object under the holder in place of the current one
  // (the current one is destroyed).
  void SetIndicatorObject(GameObject& object);

  // Projects and places at once (LateUpdate does it every frame).
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override { Refresh(); }

 protected:
  virtual void CreateIndicator();
  virtual void PlaceIndicator();

  // Records the look in use without making anything (a subclass that makes
  // its object before the first placement).
  void SetLookInUse(LookInUse look) { lookInUse_ = look; }
  // The template of the look in use (nullptr when empty).
  const Prefab* TemplateInUse() const;
  const Look& LookOfSide() const { return onScreen_ ? settings_.onScreen : settings_.offScreen; }
  // Destroys the shown object and makes a new one from the template, under
  // the holder, named after the target with " Indicator", at zero local
  // rotation. nullptr (and nothing shown) for an empty template.
  GameObject* ReplaceObject(const Prefab& templateObject);
  // Opacity of the look with range fading: its colour's alpha times
  // 1 at nearRange down to 0 at farRange.
  float RangeFade(const Look& look) const;
  // Scale with range: size at nearRange down to 0 at farRange, or the
  // reverse (0 near, size far).
  float RangeScale(const Look& look) const;
  // Depth of the target in front of the camera (world units), last placement.
  float targetDepth() const { return depth_; }

 private:
  bool EnsureHolder();
  void SetHolderActive(bool active);

  Settings settings_;
  std::shared_ptr<UiCamera> camera_;
  Ref<GameObject> holder_;
  Ref<GameObject> object_;
  LookInUse lookInUse_ = LookInUse::None;
  bool onScreen_ = false;
  float angle_ = 0.0f;
  float depth_ = 0.0f;
  Vec2 screenPoint_{0.0f, 0.0f};
};

}  // namespace engine
