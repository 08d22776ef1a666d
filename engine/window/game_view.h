#pragma once
// The game in a window: opens the window and its renderer, feeds window
// events to the runtime's input, and draws the active scene through the
// main camera with the UI on top. The screen size follows the window.
//
//   auto view = GameView::Open({});            // nullptr: no window
//   while (!Application::QuitRequested()) {
//     view->PumpEvents(runtime);
//     runtime.Tick();
//     view->Draw(runtime);
//     view->Present();
//   }
//
// A screenshot is taken of the frame last drawn, before Present. F2 (from
// the window or a script) shows or hides the baked nav mesh over the world;
// the key reaches the game as well.

#include <memory>
#include <string>

#include "engine/window/gl_window.h"
#include "engine/window/rgba_image.h"

namespace engine {

class NavMeshOverlay;
class GlRenderer;
class Runtime;

class GameView {
 public:
  static std::unique_ptr<GameView> Open(const WindowOptions& options);
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  GlWindow& window() { return *window_; }
  // The baked nav mesh over the world; F2 in the window toggles it.
  NavMeshOverlay& navMeshOverlay();
  GlRenderer& renderer();

  // Window events into the runtime's input system.
  void PumpEvents(Runtime& runtime);
  void Draw(Runtime& runtime);
  void Present();
  RgbaImage Capture();
  // False (with an error logged) when the file cannot be written.
  bool SaveScreenshot(const std::string& path);

 private:
  struct Parts;
  GameView();

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
