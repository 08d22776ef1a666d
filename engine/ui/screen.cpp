/*
 * Keeps one process-wide size and a version number that moves only when the stored size really
 * changes.
 */
#include "engine/ui/screen.h"

#include <algorithm>

namespace engine {

namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
std::uint64_t gVersion = 1;
}  // namespace

int Screen::width() {
  return gWidth;
}
int Screen::height() {
  return gHeight;
}
std::uint64_t Screen::version() {
  return gVersion;
}

void Screen::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after clamping, so SetSize(0, 0) on a 1 x 1 screen leaves the version alone.
  if (width == gWidth && height == gHeight) return;
  gWidth = width;
  gHeight = height;
  ++gVersion;
}

}  // namespace engine
