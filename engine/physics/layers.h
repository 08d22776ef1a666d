#pragma once
// Object layers 0..31 for physics: a name per layer and the symmetric
// collision matrix that says which layers touch. A LayerMask is a bit set of
// layers, bit n for layer n; queries take one to say which layers they see.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask LayerBit(int layer) {
  return (layer >= 0 && layer < kLayerCount) ? (LayerMask{1} << layer) : 0u;
}

class PhysicsLayers {
 public:
  PhysicsLayers();

  // Names. Layer 0 is "Default"; the others are unnamed until set.
  void SetName(int layer, std::string name);
  const std::string& LayerToName(int layer) const;
  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Mask of the named layers; unknown names are logged and left out.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  // Collision matrix. Every pair collides by default.
  void SetCollision(int a, int b, bool collide);
  void IgnoreCollision(int a, int b, bool ignore = true) { SetCollision(a, b, !ignore); }
  bool Collides(int a, int b) const;
  // Layers that objects of `layer` collide with.
  LayerMask CollisionMask(int layer) const;
  // Bumped on every change of the matrix, so the world can refresh its filters.
  std::uint64_t matrixVersion() const { return matrixVersion_; }

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<LayerMask, kLayerCount> masks_;
  std::uint64_t matrixVersion_ = 0;
};

}  // namespace engine
