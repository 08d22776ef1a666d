#pragma once
// Base of everything drawn in the world. A renderer has a material list,
// optional per-renderer property overrides (a property block) and world
// bounds. Once a frame, after the cameras have moved, the render system
// tests the bounds of every enabled renderer against the frustum of every
// enabled camera: onBecameVisible is raised when a renderer comes into view
// of any camera, onBecameInvisible when it leaves the view of all of them
// (or is switched off while seen). A renderer starts out not visible.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  struct Settings {
    // As assigned (shared between renderers).
    std::vector<std::shared_ptr<Material>> materials;
    MaterialPropertyBlock propertyBlock;
    bool operator==(const Settings&) const = default;
  };

  Renderer() = default;
  // Copies the settings: shares the original's materials (its instances too,
  // as a copied object does); the copy makes its own instance on its first
  // material() call.
  Renderer(const Renderer& other);

  // No mutable access: the material setters keep track of own copies.
  const Settings& settings() const { return settings_; }

  // Materials as assigned (shared between renderers).
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const {
    return settings_.materials;
  }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // Looks every name up in the runtime's material library.
  void SetSharedMaterialsByName(const std::vector<std::string>& names);
  // The first material, or nullptr.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  std::size_t materialCount() const { return settings_.materials.size(); }

  // This renderer's own copy of its first material, made on first use (a
  // default material when it has none).
  Material& material();
  // Own copies of every material.
  std::vector<Material*> materials();
  // True when slot i holds this renderer's own copy.
  bool isInstance(std::size_t index) const;

  void SetPropertyBlock(const MaterialPropertyBlock& block) { settings_.propertyBlock = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = settings_.propertyBlock; }
  const MaterialPropertyBlock& propertyBlock() const { return settings_.propertyBlock; }
  bool HasPropertyBlock() const { return !settings_.propertyBlock.isEmpty(); }

  // The value drawn for material slot `index`: the property block's when it
  // sets one, else the material's.
  Color EffectiveColor(std::string_view property, std::size_t index = 0) const;
  float EffectiveFloat(std::string_view property, std::size_t index = 0) const;
  Vec4 EffectiveVector(std::string_view property, std::size_t index = 0) const;

  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
  bool isVisible() const { return visible_; }
  bool IsVisibleFrom(const Camera& camera) const;

  Event<> onBecameVisible;
  Event<> onBecameInvisible;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  void SetVisible(bool visible);
  const Material* MaterialAt(std::size_t index) const;

  Settings settings_;
  std::vector<bool> instanced_;  // one per material: slot holds this renderer's own copy
  bool visible_ = false;
};

}  // namespace engine
