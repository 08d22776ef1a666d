/*
 * Ties a window, its GL renderers and its input to a runtime. Open builds the parts, and a frame
 * then goes through PumpEvents, Draw and Present in turn. Draw paints the world and the navigation
 * mesh overlay when there is a main camera, then the UI on top. Capture and SaveScreenshot read
 * the pixels back through the same renderer.
 */
#include "engine/window/game_view.h"

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/render_settings.h"
#include "engine/window/canvas_renderer.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/nav_mesh_overlay.h"
#include "engine/window/window_input.h"
#include "engine/window/world_renderer.h"

namespace engine {
namespace {

// Behind the UI when no camera shows a world.
constexpr Color kNoCameraColor{0.08f, 0.08f, 0.1f, 1.0f};

}  // namespace

// The world and canvas renderers are built on a reference to gl. Members are destroyed in reverse
// order, so gl must stay declared before them.
struct GameView::Parts {
  std::unique_ptr<GlRenderer> gl;
  std::unique_ptr<WorldRenderer> world;
  std::unique_ptr<CanvasRenderer> canvases;
  WindowInput input;
  NavMeshOverlay navMesh;
  std::vector<WindowEvent> events;
};

GameView::GameView() : parts_(std::make_unique<Parts>()) {}

GameView::~GameView() {
  // The renderer's objects belong to the window's context: release them first.
  parts_.reset();
  window_.reset();
}

std::unique_ptr<GameView> GameView::Open(const WindowOptions& options) {
  std::unique_ptr<GameView> view(new GameView());
  view->window_ = GlWindow::Open(options);
  // A failed step returns null, and the half-built view is destroyed on the way out. A view that
  // Open hands out therefore has its window and all three renderers.
  if (!view->window_) return nullptr;
  // Needs the window opened above, whose context its objects belong to.
  view->parts_->gl = GlRenderer::Create();
  if (!view->parts_->gl) return nullptr;
  view->parts_->world = std::make_unique<WorldRenderer>(*view->parts_->gl);
  view->parts_->canvases = std::make_unique<CanvasRenderer>(*view->parts_->gl);
  Screen::SetSize(view->window_->width(), view->window_->height());
  return view;
}

GlRenderer& GameView::renderer() {
  return *parts_->gl;
}

void GameView::PumpEvents(Runtime& runtime) {
  // The vector is reused from call to call; without the clear, old events would be applied again.
  parts_->events.clear();
  window_->PollEvents(parts_->events);
  parts_->input.Apply(parts_->events, runtime.Service<InputSystem>());
}

void GameView::Draw(Runtime& runtime) {
  const int width = window_->width();
  const int height = window_->height();
  // Must precede the canvas drawing below, which fits root canvases to the screen size. A resize
  // thus reaches the UI in the same frame.
  if (Screen::width() != width || Screen::height() != height) Screen::SetSize(width, height);
  Camera* camera = Camera::Main();
  Color sky = kSkyColor * RenderSettings::skyTint();
  parts_->gl->BeginFrame(width, height, camera ? sky : kNoCameraColor);
  // F2 as the frame saw it: from the window or from a script.
  if (Input::GetKeyDown(KeyCode::F2)) parts_->navMesh.Toggle();
  ViewSettings view;
  if (camera) {
    parts_->world->Draw(runtime, *camera);
    parts_->navMesh.Draw(runtime, *parts_->gl);
    view = ViewOf(*camera);
  }
  // Without a camera the view stays unset, so null is passed and only screen canvases are drawn
  // over the plain background.
  parts_->canvases->Draw(runtime, camera ? &view : nullptr);
}

NavMeshOverlay& GameView::navMeshOverlay() {
  return parts_->navMesh;
}

void GameView::Present() {
  window_->Present();
}

RgbaImage GameView::Capture() {
  return parts_->gl->ReadPixels();
}

bool GameView::SaveScreenshot(const std::string& path) {
  RgbaImage image = Capture();
  // Success is logged only after the file has been written; a failed write just returns false.
  if (!WritePng(path, image)) return false;
  Log::Info("window", "screenshot {} ({}x{})", path, image.width, image.height);
  return true;
}

}  // namespace engine
