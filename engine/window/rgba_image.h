#pragma once
// An 8-bit RGBA picture, rows from the top, and its PNG file form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  RgbaImage() = default;
  RgbaImage(int w, int h);

  bool empty() const { return width <= 0 || height <= 0; }
  // (x, y) from the top-left corner; out-of-range reads give transparent black.
  Color At(int x, int y) const;
  void Set(int x, int y, const Color& c);
};

// Colour components to bytes, rounded and clamped to [0, 255].
std::uint8_t ToByte(float component);

// Writes an 8-bit RGBA PNG. False (with an error logged) on failure; a file
// that could not be finished is removed.
bool WritePng(const std::string& path, const RgbaImage& image);
// Reads any PNG as 8-bit RGBA; nullopt (with an error logged) on failure.
std::optional<RgbaImage> ReadPng(const std::string& path);

}  // namespace engine
