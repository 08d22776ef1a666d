#pragma once
// Puts the look of a skin or a wing on renderers: the mesh when the item
// names one, the materials in list order when it lists any. A missing
// renderer or filter makes an operation do nothing.

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "frame/settings/shop_data.h"

namespace idle {

struct SkinApplier {
  static void ApplySkin(const frame::SkinShopData& skin, engine::SkinnedMeshRenderer* renderer);
  static void ApplyWingSkin(const frame::WingSkinShopData& wing, engine::MeshFilter* filter,
                            engine::MeshRenderer* renderer);
  // An empty name sets nothing.
  static void SetMesh(engine::MeshFilter* filter, const std::string& mesh);
  // An empty list sets nothing.
  static void SetMaterials(engine::Renderer* renderer, const std::vector<std::string>& materials);
};

}  // namespace idle
