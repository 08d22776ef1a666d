#pragma once
// Places rectangles in a fixed-size sheet, left to right on shelves that
// stack upward from a starting row. Used for the glyph atlas.

#include <optional>

#include "engine/math/math.h"

namespace engine {

class ShelfPacker {
 public:
  ShelfPacker(int width, int height, int padding = 1);

  // The corner of a free w by h area, or nullopt when the sheet is full or
  // the size is impossible. Areas are `padding` apart.
  std::optional<glm::ivec2> Insert(int w, int h);
  // Forgets every placement; shelves restart at firstRow.
  void Reset(int firstRow = 0);

 private:
  int width_;
  int height_;
  int padding_;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int cursorX_ = 0;
};

}  // namespace engine
