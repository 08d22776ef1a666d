/*
 * Stores named shader values in four tables, one per kind, through two shared helpers. Setters
 * insert or overwrite, the Find methods report a missing name as nullopt, and the Get methods call
 * them and substitute a default. The tables are independent, so one name can hold a float and a
 * colour at the same time.
 */
#include "engine/render/material_property_block.h"

namespace engine {
namespace {

template <typename Table, typename T>
void Put(Table& table, std::string_view name, const T& value) {
  // The tables compare keys transparently, so this lookup needs no temporary std::string; a key is
  // built just for a new name.
  auto it = table.find(name);
  if (it == table.end()) {
    table.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

// Returns a copy, so the result stays valid after the table changes.
template <typename Table>
auto Find(const Table& table, std::string_view name) -> std::optional<typename Table::mapped_type> {
  auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  Put(floats_, name, value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vec4& value) {
  Put(vectors_, name, value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
  Put(colors_, name, value);
}

void MaterialPropertyBlock::SetTextureOffset(std::string_view name, const Vec2& offset) {
  // Starts from the stored placement so that its scale survives. For a new name, setting offset
  // (0.5, 0) stores that offset with scale (1, 1).
  TexturePlacement p = FindTexture(name).value_or(TexturePlacement{});
  p.offset = offset;
  Put(textures_, name, p);
}

void MaterialPropertyBlock::SetTextureScale(std::string_view name, const Vec2& scale) {
  // Keeps the stored offset in the same way, or 0 for a new name.
  TexturePlacement p = FindTexture(name).value_or(TexturePlacement{});
  p.scale = scale;
  Put(textures_, name, p);
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view name) const {
  return Find(floats_, name);
}
std::optional<Vec4> MaterialPropertyBlock::FindVector(std::string_view name) const {
  return Find(vectors_, name);
}
std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view name) const {
  return Find(colors_, name);
}
std::optional<TexturePlacement> MaterialPropertyBlock::FindTexture(std::string_view name) const {
  return Find(textures_, name);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  return FindFloat(name).value_or(0.0f);
}
Vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  return FindVector(name).value_or(Vec4(0.0f));
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  // An unset colour and one set to white read the same here; FindColor tells them apart.
  return FindColor(name).value_or(Color::White());
}
Vec2 MaterialPropertyBlock::GetTextureOffset(std::string_view name) const {
  return FindTexture(name).value_or(TexturePlacement{}).offset;
}
Vec2 MaterialPropertyBlock::GetTextureScale(std::string_view name) const {
  return FindTexture(name).value_or(TexturePlacement{}).scale;
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
  return floats_.contains(name) || vectors_.contains(name) || colors_.contains(name) ||
         textures_.contains(name);
}

bool MaterialPropertyBlock::isEmpty() const {
  return floats_.empty() && vectors_.empty() && colors_.empty() && textures_.empty();
}

// Afterwards the block compares equal to a newly made one.
void MaterialPropertyBlock::Clear() {
  floats_.clear();
  vectors_.clear();
  colors_.clear();
  textures_.clear();
}

}  // namespace engine
