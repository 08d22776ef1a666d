#pragma once
// A TrueType font read with FreeType: line and glyph metrics at a pixel size
// and glyph coverage bitmaps. Sizes are whole pixels from 1 to 512 (others
// are clamped). Characters the font lacks use its missing-glyph box.
// Needs no display; not thread-safe.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class TrueTypeFont {
 public:
  struct LineMetrics {
    float ascender = 0.0f;    // baseline to the top of the tallest glyphs
    float descender = 0.0f;   // baseline to the bottom, as a positive distance
    float lineHeight = 0.0f;  // baseline to baseline
  };
  struct GlyphMetrics {
    float advance = 0.0f;  // pen movement to the next glyph
    int left = 0;          // pen to the bitmap's left edge
    int top = 0;           // baseline to the bitmap's top edge (up is positive)
    int width = 0;         // bitmap size in pixels
    int height = 0;
  };
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // rows from the top, width bytes each
  };

  // nullptr (with an error logged) when the file cannot be read as a font.
  static std::unique_ptr<TrueTypeFont> Load(const std::string& path);
  // The font the window draws text with: $HUB_FONT when it names a file,
  // else DejaVu Sans from Debian's font package; empty when none is there.
  static std::string FindDefault(bool bold = false);

  ~TrueTypeFont();
  TrueTypeFont(const TrueTypeFont&) = delete;
  TrueTypeFont& operator=(const TrueTypeFont&) = delete;

  static int ClampSize(float pixelSize);

  const std::string& path() const { return path_; }
  LineMetrics Line(int pixelSize);
  const GlyphMetrics& Glyph(char32_t codepoint, int pixelSize);
  // False when FreeType cannot render the glyph; out is then empty.
  bool Rasterize(char32_t codepoint, int pixelSize, GlyphBitmap& out);

 private:
  struct Impl;
  explicit TrueTypeFont(std::unique_ptr<Impl> impl, std::string path);
  bool Select(int pixelSize);
  bool LoadGlyph(char32_t codepoint, int pixelSize, bool render);

  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::unordered_map<std::uint64_t, GlyphMetrics> glyphs_;
};

}  // namespace engine
