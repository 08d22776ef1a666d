/*
 * Picks a pair of opening and closing tags by effect kind or by colour and joins it around the
 * text. Input without a pair comes back as a plain copy, so callers need not check first.
 */
#include "frame/dev/rich_text_tags.h"

#include <array>
#include <utility>

namespace frame {

namespace {

struct Tags {
  std::string_view open;
  std::string_view close;
};

std::string Wrap(std::string_view text, const Tags& tags) {
  std::string out;
  out.reserve(tags.open.size() + text.size() + tags.close.size());
  out.append(tags.open).append(text).append(tags.close);
  return out;
}

constexpr std::string_view kColorClose = "</color>";

// The views refer to string literals, which outlive the table, so nothing here is owned or freed.
constexpr std::array<std::pair<engine::Color, Tags>, 2> kColorTags{{
    {engine::Color::Red(), {"<color=#FF0000>", kColorClose}},
    {engine::Color::Green(), {"<color=#00FF00>", kColorClose}},
}};

}  // namespace

std::string RichTextTags::WrapEffect(std::string_view text, TextEffectKind kind) {
  switch (kind) {
    case TextEffectKind::Shake:
      return Wrap(text, {"<shake>", "</shake>"});
  }
  return std::string(text);
}

std::string RichTextTags::WrapColor(std::string_view text, const engine::Color& color) {
  for (const auto& [key, tags] : kColorTags) {
    if (key == color) return Wrap(text, tags);
  }
  return std::string(text);
}

}  // namespace frame
