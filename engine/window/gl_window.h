#pragma once
// An SDL window with an OpenGL 3.3 core context (Mesa's software renderer
// where there is no graphics card). On screen it needs a display (X11 or
// Wayland); off screen it renders into a hidden surface through EGL with no
// display at all, which is how screenshots are taken on a server. One window
// at a time; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/window_event.h"

namespace engine {

struct WindowOptions {
  int width = 720;  // portrait, in pixels
  int height = 1280;
  std::string title = "Mini-game hub";
  bool offscreen = false;
  bool resizable = true;
  bool vsync = true;
};

class GlWindow {
 public:
  // nullptr (with an error logged) when no window or context can be made.
  static std::unique_ptr<GlWindow> Open(const WindowOptions& options);
  // Whether a desktop session is there to show a window in.
  static bool DisplayAvailable();

  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // The size drawn into, in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  bool offscreen() const { return offscreen_; }
  // "Mesa ... llvmpipe" and the like, for the log.
  const std::string& rendererName() const { return rendererName_; }

  // Appends the events that arrived since the last call.
  void PollEvents(std::vector<WindowEvent>& out);
  // Shows the frame drawn since the last call.
  void Present();

 private:
  struct Impl;
  explicit GlWindow(std::unique_ptr<Impl> impl);
  int AcquirePointer(std::int64_t source);
  int FindPointer(std::int64_t source) const;
  int ReleasePointer(std::int64_t source);
  Vec2 ToDrawable(float x, float y, bool normalised) const;
  void RefreshSize();

  std::unique_ptr<Impl> impl_;
  int width_ = 0;
  int height_ = 0;
  bool offscreen_ = false;
  std::string rendererName_;
};

}  // namespace engine
