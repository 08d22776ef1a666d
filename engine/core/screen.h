#pragma once
// The size of the device's screen in pixels, as the window or the phone
// reports it; a phone held upright, 720 x 1280, until then. Screen points
// have their origin at the bottom-left corner, x to the right and y up.
// Process-wide, main thread only.

#include <cstdint>

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;
  static constexpr float kDefaultDpi = 326.0f;

  static int width();
  static int height();
  static float dpi();
  // Sizes below 1 pixel are raised to 1 (a zero-sized screen would divide by
  // zero in every scaler and projection).
  static void SetSize(int width, int height);
  static void SetResolution(int width, int height) { SetSize(width, height); }
  static void SetDpi(float dpi);
  static void ResetToDefault();
  // Increases on every change of the size; the UI re-fits its canvases when
  // it moves.
  static std::uint64_t version();
};

}  // namespace engine
