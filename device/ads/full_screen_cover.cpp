#include "device/ads/full_screen_cover.h"

#include "engine/core/application.h"

namespace device {

bool FullScreenCover::Reserve() {
  if (reserved_) return false;
  reserved_ = true;
  return true;
}

void FullScreenCover::Open() {
  // An app that is already paused (sent to the background) stays paused after
  // the ad; only the pause the ad itself caused is lifted on close.
  if (pausedApp_ || engine::Application::IsPaused()) return;
  pausedApp_ = true;
  engine::Application::SetPaused(true);
}

void FullScreenCover::Close() {
  reserved_ = false;
  if (!pausedApp_) return;
  pausedApp_ = false;
  engine::Application::SetPaused(false);
}

}  // namespace device
