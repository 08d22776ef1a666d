/*
 * Picks the canvas's scaling axis from the screen's shape at start, then gives a camera-space
 * canvas its camera.
 */
#include "frame/ui_effects/canvas_scaler_fitter.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_ui_view.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace frame {

void CanvasScalerFitter::Start() {
  if (engine::CanvasScaler* scaler = gameObject().GetComponent<engine::CanvasScaler>()) {
    // With the default 720 by 1280, a 1080 by 2400 screen has aspect 0.45 against 0.5625 and gets
    // 0; 1536 by 2048 has 0.75 and gets 1.
    scaler->SetMatchWidthOrHeight(MatchFor(static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height())));
  } else {
    engine::Log::Warning(gameObject().name(), "canvas fitter has no canvas scaler beside it");
  }
  // This is the component's own field; the canvas's mode is not consulted.
  if (renderMode != engine::RenderMode::ScreenSpaceCamera) return;
  engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
  engine::Camera* camera = engine::Camera::Main();
  if (canvas && camera) canvas->SetWorldCamera(engine::UiCameraFor(*camera));
}

}  // namespace frame
