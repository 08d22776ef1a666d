#include "engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {

// A landscape phone screen until the window or the device says otherwise.
int g_width = 1920;
int g_height = 1080;
float g_dpi = 326.0f;

}  // namespace

int Screen::width() {
  return g_width;
}
int Screen::height() {
  return g_height;
}
float Screen::dpi() {
  return g_dpi;
}

void Screen::SetResolution(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
  g_dpi = dpi > 0.0f ? dpi : g_dpi;
}

}  // namespace engine
