/*
 * Creates materials with their main properties already defined, and copies them by value.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {
  properties_.SetColor(kMainColorProperty, Color::White());
  properties_.SetTextureOffset(kMainTextureProperty, Vec2(0.0f));
}

std::shared_ptr<Material> Material::Create(std::string name) {
  return std::make_shared<Material>(std::move(name));
}

std::shared_ptr<Material> Material::CreateInstance() const {
  // Copies the property tables too, so later changes to either material leave the other alone.
  auto copy = std::make_shared<Material>(*this);
  copy->name_ += " (Instance)";
  return copy;
}

}  // namespace engine
