#pragma once
// The size of the device screen in pixels, as the window or the phone
// reports it. Screen points have their origin at the bottom-left corner,
// x to the right and y up. Main thread only.

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Sizes below 1 pixel are raised to 1 so that aspect ratios stay finite.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace engine
