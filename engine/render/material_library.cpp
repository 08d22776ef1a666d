/*
 * Keeps one shared material per name; Get stores what it has to create, while Find just reports
 * null.
 */
#include "engine/render/material_library.h"

namespace engine {

void MaterialLibrary::Register(std::shared_ptr<Material> material) {
  if (!material) return;
  // The key is the name at registration; a later SetName on the material does not move its entry.
  std::string name = material->name();
  materials_[std::move(name)] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

std::shared_ptr<Material> MaterialLibrary::Get(std::string_view name) {
  if (auto found = Find(name)) return found;
  auto made = Material::Create(std::string(name));
  materials_.emplace(std::string(name), made);
  return made;
}

}  // namespace engine
