#pragma once
// The mini-games' camera drag area: the template's look area (installed as
// the virtual cameras' axis provider when it awakes; "Look X" / "Look Y"
// read the frame's drag x m_sensitivity, a finger held still reads zero
// from the next frame, other axis names read the engine's axes) at
// sensitivity 1 and turning both ways. Destroying it hands the axes back to
// the provider installed before it.

#include "engine/camera/camera_axis.h"
#include "template/character/touch_look_area.h"

namespace gameplay {

class TouchDragCameraInput : public tmpl::TouchLookArea {
 public:
  TouchDragCameraInput() { m_sensitivity = 1.0f; }
};

}  // namespace gameplay
