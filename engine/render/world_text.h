#pragma once
// Text drawn in the world (price tags, labels over creatures), in the
// object's x-y plane, reading along +x. One line is characterSize x
// fontSize / 10 world units high; the bounds assume characters 0.6 of the
// line height wide, which is close enough for visibility tests.

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class WorldText : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size > 0.0f ? size : characterSize_; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }

  float lineHeight() const { return characterSize_ * static_cast<float>(fontSize_) * 0.1f; }
  Bounds bounds() const override;

 private:
  std::string text_;
  Color color_ = Color::White();
  int fontSize_ = 10;
  float characterSize_ = 0.1f;
  TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace engine
