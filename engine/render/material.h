#pragma once
// A material: a name and its named shader values. Materials are shared by
// pointer: every renderer that uses a shared material sees its changes.
// Renderer::material() gives a renderer its own copy (an instance) on first
// use, so a change there touches that renderer only.
//
// Every material has the main colour "_Color" (white) and the main texture
// "_MainTex" (offset 0, scale 1); other properties exist once set (a
// designer's material asset sets its own).
//
// A checker: "_CheckerSize" above 0 (metres) draws the surface as world-
// space cubes of that size alternating "_Color" and "_CheckerColor" (a
// darker "_Color" when unset), so that motion and distance read on a floor.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material_property_block.h"

namespace engine {

inline constexpr std::string_view kMainColorProperty = "_Color";
inline constexpr std::string_view kMainTextureProperty = "_MainTex";
inline constexpr std::string_view kCheckerSizeProperty = "_CheckerSize";
inline constexpr std::string_view kCheckerColorProperty = "_CheckerColor";

class Material {
 public:
  explicit Material(std::string name = "Default-Material");

  static std::shared_ptr<Material> Create(std::string name);
  // A copy with its own values; the name gets " (Instance)".
  std::shared_ptr<Material> CreateInstance() const;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Color color() const { return properties_.GetColor(kMainColorProperty); }
  void SetColor(const Color& c) { properties_.SetColor(kMainColorProperty, c); }
  Vec2 mainTextureOffset() const { return properties_.GetTextureOffset(kMainTextureProperty); }
  void SetMainTextureOffset(const Vec2& o) {
    properties_.SetTextureOffset(kMainTextureProperty, o);
  }

  void SetFloat(std::string_view name, float v) { properties_.SetFloat(name, v); }
  void SetVector(std::string_view name, const Vec4& v) { properties_.SetVector(name, v); }
  void SetColor(std::string_view name, const Color& c) { properties_.SetColor(name, c); }
  void SetTextureOffset(std::string_view name, const Vec2& o) {
    properties_.SetTextureOffset(name, o);
  }
  void SetTextureScale(std::string_view name, const Vec2& s) {
    properties_.SetTextureScale(name, s);
  }
  float GetFloat(std::string_view name) const { return properties_.GetFloat(name); }
  Vec4 GetVector(std::string_view name) const { return properties_.GetVector(name); }
  Color GetColor(std::string_view name) const { return properties_.GetColor(name); }
  Vec2 GetTextureOffset(std::string_view name) const { return properties_.GetTextureOffset(name); }
  Vec2 GetTextureScale(std::string_view name) const { return properties_.GetTextureScale(name); }
  bool HasProperty(std::string_view name) const { return properties_.HasProperty(name); }

  const MaterialPropertyBlock& properties() const { return properties_; }

 private:
  std::string name_;
  MaterialPropertyBlock properties_;
};

}  // namespace engine
