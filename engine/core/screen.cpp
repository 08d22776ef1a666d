/*
 * Holds the process-wide screen size and density behind static accessors. The version counter
 * moves only when the size really changes, so a caller can detect a resize by comparing it with a
 * stored value.
 */
#include "engine/core/screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
float g_dpi = Screen::kDefaultDpi;
std::uint64_t g_version = 1;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }
std::uint64_t Screen::version() { return g_version; }

void Screen::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after clamping, so asking for 0 x 0 on a 1 x 1 screen changes nothing.
  if (width == g_width && height == g_height) return;
  g_width = width;
  g_height = height;
  ++g_version;
}

void Screen::SetDpi(float dpi) {
  if (dpi > 0.0f) g_dpi = dpi;
}

void Screen::ResetToDefault() {
  SetSize(kDefaultWidth, kDefaultHeight);
  g_dpi = kDefaultDpi;
}

}  // namespace engine
