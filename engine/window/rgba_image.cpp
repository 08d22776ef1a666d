#include "engine/window/rgba_image.h"

#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace engine {

RgbaImage::RgbaImage(int w, int h)
    : width(w > 0 ? w : 0),
      height(h > 0 ? h : 0),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Color RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RgbaImage::Set(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

std::uint8_t ToByte(float component) {
  if (!(component > 0.0f)) return 0;  // also NaN
  if (component >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(component * 255.0f));
}

namespace {

// libpng reports errors through longjmp; the image API wraps that. The file
// is opened here, only when it is a regular file (or absent), so that a
// device or a named pipe at path is neither written nor removed.
bool WriteFile(const std::string& path, const RgbaImage& image) {
  std::string error;
  std::FILE* file = OpenRegularFile(path, "wb", error);
  if (!file) {
    Log::Error("png", "cannot write {}: {}", path, error);
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  bool ok = png_image_write_to_stdio(&png, file, 0, image.pixels.data(), 0, nullptr) != 0;
  if (!ok) Log::Error("png", "cannot write {}: {}", path, png.message);
  png_image_free(&png);
  const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !flushed) {
    if (ok) Log::Error("png", "cannot write {}: {}", path, std::strerror(errno));
    ok = false;
  }
  return ok;
}

}  // namespace

bool WritePng(const std::string& path, const RgbaImage& image) {
  if (image.empty() ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("png", "cannot write {}: the image is empty or malformed", path);
    return false;
  }
  if (WriteFile(path, image)) return true;
  // A partly written file is removed; anything else at path is left alone.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
  return false;
}

std::optional<RgbaImage> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    Log::Error("png", "cannot read {}: {}", path, png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  // Refuse sizes that no screenshot has before allocating for them.
  constexpr png_uint_32 kMaxSide = 16384;
  if (png.width > kMaxSide || png.height > kMaxSide) {
    Log::Error("png", "cannot read {}: {}x{} is too large", path, png.width, png.height);
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    Log::Error("png", "cannot read {}: {}", path, png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
