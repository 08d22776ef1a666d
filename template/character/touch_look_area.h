#pragma once
// A screen area whose finger drags turn the camera. Installed, when it
// awakes, as the virtual cameras' axis-input provider: the two look axes
// read this frame's drag (pixels x m_sensitivity; the vertical one reads 0
// with LockedY), every other axis name reads the engine's input axis.

#include <string>
#include <string_view>

#include "engine/camera/camera_axis.h"
#include "engine/input/drag_area.h"

namespace tmpl {

inline constexpr std::string_view kLookAxisX = "Look X";
inline constexpr std::string_view kLookAxisY = "Look Y";

class TouchLookArea : public engine::DragArea, public engine::CameraAxisProvider {
 public:
  void Awake() override;
  void Update() override;

  float GetAxis(std::string_view axisName) const;
  float GetAxisValue(std::string_view axisName) override { return GetAxis(axisName); }

  void OnBeginDrag() override { dragging_ = true; }
  void OnDrag(engine::Vec2 delta) override;
  void OnEndDrag() override;

  float m_sensitivity = 0.1f;
  bool LockedY = false;

 private:
  engine::Vec2 pending_{0.0f};
  engine::Vec2 current_{0.0f};
  bool dragging_ = false;
  engine::CameraAxisProviderHandle providerHandle_;
};

}  // namespace tmpl
