/*
 * Manages a renderer's material slots and its visibility state. Slots hold shared materials until
 * material() or materials() asks for own copies; instanced_ runs parallel to the slots and records
 * which have been copied, so both must change together. The Effective getters resolve a drawn
 * value from the property block first and the slot's material second. Enabling registers with the
 * RenderSystem, whose pass then drives SetVisible.
 */
#include "engine/render/renderer.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/material_library.h"
#include "engine/render/render_system.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      settings_(other.settings_),
      instanced_(other.settings_.materials.size(), false) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  settings_.materials = std::move(materials);
  // Sized with the list, as the other methods index both with the same slot number.
  instanced_.assign(settings_.materials.size(), false);
}

void Renderer::SetSharedMaterialsByName(const std::vector<std::string>& names) {
  MaterialLibrary& library = gameObject().runtime().Service<MaterialLibrary>();
  std::vector<std::shared_ptr<Material>> list;
  list.reserve(names.size());
  for (const std::string& n : names) list.push_back(library.Get(n));
  SetSharedMaterials(std::move(list));
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return settings_.materials.empty() ? nullptr : settings_.materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (settings_.materials.empty()) {
    settings_.materials.push_back(std::move(material));
    instanced_.push_back(false);
    return;
  }
  settings_.materials[0] = std::move(material);
  // Without this reset, material() would take the newly assigned shared material for an own copy,
  // and edits would reach its other users.
  instanced_[0] = false;
}

Material& Renderer::material() {
  if (settings_.materials.empty()) {
    settings_.materials.push_back(Material::Create("Default-Material"));
    instanced_.push_back(false);
  }
  // An assigned slot may hold null; it gets a default material so that there is something to copy.
  if (!settings_.materials[0]) settings_.materials[0] = Material::Create("Default-Material");
  // The copy is made once; later calls return the same material and keep earlier edits.
  if (!instanced_[0]) {
    settings_.materials[0] = settings_.materials[0]->CreateInstance();
    instanced_[0] = true;
  }
  return *settings_.materials[0];
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  out.reserve(settings_.materials.size());
  for (std::size_t i = 0; i < settings_.materials.size(); ++i) {
    if (!settings_.materials[i]) settings_.materials[i] = Material::Create("Default-Material");
    if (!instanced_[i]) {
      settings_.materials[i] = settings_.materials[i]->CreateInstance();
      instanced_[i] = true;
    }
    // The pointers are not owning: the slots keep the materials alive, so replacing a slot can
    // leave a pointer dangling.
    out.push_back(settings_.materials[i].get());
  }
  return out;
}

bool Renderer::isInstance(std::size_t index) const {
  return index < instanced_.size() && instanced_[index];
}

const Material* Renderer::MaterialAt(std::size_t index) const {
  return index < settings_.materials.size() ? settings_.materials[index].get() : nullptr;
}

Color Renderer::EffectiveColor(std::string_view property, std::size_t index) const {
  // The block has no slot number, so its value wins for every index, even one past the list.
  // Otherwise a missing material gives white.
  if (auto v = settings_.propertyBlock.FindColor(property)) return *v;
  const Material* m = MaterialAt(index);
  return m ? m->GetColor(property) : Color::White();
}

float Renderer::EffectiveFloat(std::string_view property, std::size_t index) const {
  if (auto v = settings_.propertyBlock.FindFloat(property)) return *v;
  const Material* m = MaterialAt(index);
  return m ? m->GetFloat(property) : 0.0f;
}

Vec4 Renderer::EffectiveVector(std::string_view property, std::size_t index) const {
  if (auto v = settings_.propertyBlock.FindVector(property)) return *v;
  const Material* m = MaterialAt(index);
  return m ? m->GetVector(property) : Vec4(0.0f);
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
  return TestPlanesAABB(camera.CalculateFrustumPlanes(), bounds());
}

void Renderer::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Stored before the event is raised, so handlers that read isVisible() get the new value.
  visible_ = visible;
  if (visible) {
    onBecameVisible.Raise();
  } else {
    onBecameInvisible.Raise();
  }
}

void Renderer::OnEnable() {
  gameObject().runtime().Service<RenderSystem>().AddRenderer(*this);
}

void Renderer::OnDisable() {
  if (auto* system = gameObject().runtime().FindService<RenderSystem>()) {
    system->RemoveRenderer(*this);
  }
  // The visibility pass skips disabled renderers, so the change to invisible has to be made here.
  SetVisible(false);
}

}  // namespace engine
