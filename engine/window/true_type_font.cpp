/*
 * Wraps one FreeType face and serves line metrics, cached glyph metrics and coverage bitmaps from
 * it. Sizes are clamped and then selected in the face before anything is read. The face holds one
 * current size and one glyph slot, which each load overwrites, so results are copied out at once
 * and calls on the same font must not overlap between threads.
 */
#include "engine/window/true_type_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

struct TrueTypeFont::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int size = 0;  // the pixel size selected in the face

  ~Impl() {
    // The face goes first: closing the library also frees its faces, and the handle would then
    // dangle.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<TrueTypeFont> TrueTypeFont::Load(const std::string& path) {
  // Each early return below releases through Impl whatever has been opened so far.
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    Log::Error("font", "FreeType could not start");
    return nullptr;
  }
  if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0) {
    Log::Error("font", "cannot read font {}", path);
    return nullptr;
  }
  if (!FT_IS_SCALABLE(impl->face)) {
    Log::Error("font", "font {} is not scalable", path);
    return nullptr;
  }
  return std::unique_ptr<TrueTypeFont>(new TrueTypeFont(std::move(impl), path));
}

std::string TrueTypeFont::FindDefault(bool bold) {
  std::error_code ec;
  // An empty variable counts as unset; one that names no file gives a warning and falls through to
  // the candidates.
  if (const char* env = std::getenv("HUB_FONT"); env && *env) {
    if (std::filesystem::is_regular_file(env, ec)) return env;
    Log::Warning("font", "HUB_FONT names no file: {}", env);
  }
  // A missing bold file falls back to the regular one. If neither exists, the result is an empty
  // string.
  const char* candidates[] = {
      bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
           : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* path : candidates) {
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

TrueTypeFont::TrueTypeFont(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
TrueTypeFont::~TrueTypeFont() = default;

int TrueTypeFont::ClampSize(float pixelSize) {
  if (!(pixelSize >= 1.0f)) return 1;  // also NaN
  // Rounds to whole pixels, halves upward: 36.5 gives 37. The cap is applied before the
  // conversion, so huge values cannot overflow the int.
  return static_cast<int>(std::lround(std::min(pixelSize, 512.0f)));
}

bool TrueTypeFont::Select(int pixelSize) {
  // Callers pass clamped sizes of at least 1, so the initial 0 never matches and the first call
  // does set the face. A failed call leaves the recorded size as it was.
  if (impl_->size == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  impl_->size = pixelSize;
  return true;
}

TrueTypeFont::LineMetrics TrueTypeFont::Line(int pixelSize) {
  pixelSize = ClampSize(static_cast<float>(pixelSize));
  LineMetrics m;
  if (!Select(pixelSize)) return m;
  const FT_Size_Metrics& s = impl_->face->size->metrics;
  // FreeType gives these in 64ths of a pixel, with the descender negative below the baseline; -512
  // becomes 8.
  m.ascender = static_cast<float>(s.ascender) / 64.0f;
  m.descender = -static_cast<float>(s.descender) / 64.0f;
  m.lineHeight = static_cast<float>(s.height) / 64.0f;
  return m;
}

bool TrueTypeFont::LoadGlyph(char32_t codepoint, int pixelSize, bool render) {
  if (!Select(pixelSize)) return false;
  // A character the font lacks gets index 0, the font's missing-glyph shape, and is not an error.
  FT_UInt index = FT_Get_Char_Index(impl_->face, codepoint);
  FT_Int32 flags = render ? FT_LOAD_RENDER : FT_LOAD_DEFAULT;
  return FT_Load_Glyph(impl_->face, index, flags) == 0;
}

const TrueTypeFont::GlyphMetrics& TrueTypeFont::Glyph(char32_t codepoint, int pixelSize) {
  pixelSize = ClampSize(static_cast<float>(pixelSize));
  // The size fills the upper 32 bits and the codepoint the lower, so no two pairs share a key.
  std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  GlyphMetrics m;
  // The bitmap's box is only known once rendered, so metrics render too.
  if (LoadGlyph(codepoint, pixelSize, true)) {
    FT_GlyphSlot g = impl_->face->glyph;
    m.advance = static_cast<float>(g->advance.x) / 64.0f;
    m.left = g->bitmap_left;
    m.top = g->bitmap_top;
    m.width = static_cast<int>(g->bitmap.width);
    m.height = static_cast<int>(g->bitmap.rows);
  }
  // A glyph that failed to load is stored too, with default metrics, and is not tried again.
  return glyphs_.emplace(key, m).first->second;
}

bool TrueTypeFont::Rasterize(char32_t codepoint, int pixelSize, GlyphBitmap& out) {
  pixelSize = ClampSize(static_cast<float>(pixelSize));
  // Cleared first, so that a failure leaves no earlier bitmap in out.
  out = {};
  if (!LoadGlyph(codepoint, pixelSize, true)) return false;
  const FT_Bitmap& b = impl_->face->glyph->bitmap;
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.width = static_cast<int>(b.width);
  out.height = static_cast<int>(b.rows);
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    // FreeType's rows can be padded, so the source steps by pitch while the copy is packed at
    // width bytes per row.
    const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
    std::copy(row, row + out.width,
              out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  }
  return true;
}

}  // namespace engine
