#pragma once
// The size of the device's screen in pixels, as the UI and the cameras read
// it. The window front-end (or a test) sets it; a phone held upright,
// 720 x 1280, until then. Process-wide, main thread only.

#include <cstdint>

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;

  static int width();
  static int height();
  // Sizes below 1 pixel are raised to 1 (a zero-sized screen would divide by
  // zero in every scaler and projection).
  static void SetSize(int width, int height);
  static void ResetToDefault() { SetSize(kDefaultWidth, kDefaultHeight); }
  // Increases on every change of the size; the UI re-fits its canvases when
  // it moves.
  static std::uint64_t version();
};

}  // namespace engine
