/*
 * Stores a name and a 32-bit collision mask for each of the 32 layers. SetCollision writes both
 * halves of a pair, so Collides can look at one side only and CollisionMask can return a row as it
 * is. Layer numbers are range-checked before they index an array: setters log and change nothing,
 * lookups return a neutral value.
 */
#include "engine/physics/layers.h"

#include "engine/core/log.h"

namespace engine {
namespace {
bool ValidLayer(int layer) {
  return layer >= 0 && layer < kLayerCount;
}
// LayerToName returns a reference, so its fallback has to outlive the call.
const std::string kNoName;
}  // namespace

PhysicsLayers::PhysicsLayers() {
  names_[0] = "Default";
  masks_.fill(kAllLayers);
}

void PhysicsLayers::SetName(int layer, std::string name) {
  if (!ValidLayer(layer)) {
    Log::Error("Physics", "layer {} is outside 0..31; name \"{}\" not set", layer, name);
    return;
  }
  names_[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  return ValidLayer(layer) ? names_[static_cast<std::size_t>(layer)] : kNoName;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings; without this check an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("Physics", "no layer is named \"{}\"", name);
      continue;
    }
    mask |= LayerBit(layer);
  }
  return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("Physics", "layer pair ({}, {}) is outside 0..31", a, b);
    return;
  }
  auto ua = static_cast<std::size_t>(a);
  auto ub = static_cast<std::size_t>(b);
  LayerMask before = masks_[ua];
  LayerMask beforeB = masks_[ub];
  // Turning off (3, 5) clears bit 5 of row 3 and bit 3 of row 5, which keeps the matrix symmetric.
  if (collide) {
    masks_[ua] |= LayerBit(b);
    masks_[ub] |= LayerBit(a);
  } else {
    masks_[ua] &= ~LayerBit(b);
    masks_[ub] &= ~LayerBit(a);
  }
  // Setting a pair to the state it already has leaves the version alone.
  if (before != masks_[ua] || beforeB != masks_[ub]) ++matrixVersion_;
}

bool PhysicsLayers::Collides(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (masks_[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
  return ValidLayer(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace engine
