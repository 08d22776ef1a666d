/*
 * Fills one open shelf at a time; when a rectangle does not fit the width left, a new shelf starts
 * above the tallest one placed, and the old shelf's leftover space is not used again.
 */
#include "engine/window/shelf_packer.h"

namespace engine {

ShelfPacker::ShelfPacker(int width, int height, int padding)
    : width_(width), height_(height), padding_(padding < 0 ? 0 : padding) {}

void ShelfPacker::Reset(int firstRow) {
  shelfY_ = firstRow;
  shelfHeight_ = 0;
  cursorX_ = 0;
}

std::optional<glm::ivec2> ShelfPacker::Insert(int w, int h) {
  if (w < 0 || h < 0 || w > width_ || h > height_) return std::nullopt;
  // No padding is needed at the sheet's edge: an area may end exactly at width_.
  if (cursorX_ + w > width_) {
    shelfY_ += shelfHeight_ + padding_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + h > height_) return std::nullopt;
  glm::ivec2 corner{cursorX_, shelfY_};
  cursorX_ += w + padding_;
  if (h > shelfHeight_) shelfHeight_ = h;
  return corner;
}

}  // namespace engine
