#pragma once
// Named shader values: floats, vectors, colours and texture placements
// (offset and scale of a texture property). A material keeps one set; a
// renderer may keep a second set that overrides its materials' values for
// that renderer only (a property block), so objects sharing a material can
// differ without a material copy each.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

struct TexturePlacement {
  Vec2 offset{0.0f};
  Vec2 scale{1.0f};
  bool operator==(const TexturePlacement&) const = default;
};

class MaterialPropertyBlock {
 public:
  // Setting a value defines the property. Reading a missing one gives 0,
  // zero vectors, white, or the identity placement.
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, const Vec4& value);
  void SetColor(std::string_view name, const Color& value);
  void SetTextureOffset(std::string_view name, const Vec2& offset);
  void SetTextureScale(std::string_view name, const Vec2& scale);

  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vec2 GetTextureOffset(std::string_view name) const;
  Vec2 GetTextureScale(std::string_view name) const;

  std::optional<float> FindFloat(std::string_view name) const;
  std::optional<Vec4> FindVector(std::string_view name) const;
  std::optional<Color> FindColor(std::string_view name) const;
  std::optional<TexturePlacement> FindTexture(std::string_view name) const;

  bool HasFloat(std::string_view name) const { return FindFloat(name).has_value(); }
  bool HasVector(std::string_view name) const { return FindVector(name).has_value(); }
  bool HasColor(std::string_view name) const { return FindColor(name).has_value(); }
  // Any kind of value under this name.
  bool HasProperty(std::string_view name) const;
  bool isEmpty() const;
  void Clear();

  bool operator==(const MaterialPropertyBlock&) const = default;

 private:
  template <typename T>
  using Table = std::map<std::string, T, std::less<>>;

  Table<float> floats_;
  Table<Vec4> vectors_;
  Table<Color> colors_;
  Table<TexturePlacement> textures_;
};

}  // namespace engine
