#pragma once
// What the proximity services watch: something with a radius around a
// position that is told when the actor comes within it and leaves it.
// IDistanceInteractable (the 3D service) can also refuse or end the stay
// through CanEnter; IDistanceInteractable2D (the horizontal service) cannot.

#include "engine/math/math.h"

namespace gameplay {

class IDistanceInteractable {
 public:
  virtual ~IDistanceInteractable() = default;
  virtual bool IsEnabled() const = 0;
  virtual bool IsInside() const = 0;
  virtual float Radius() const = 0;
  virtual engine::Vec3 Position() const = 0;
  virtual bool CanEnter() const = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void AddDistance() = 0;
  virtual void RemoveDistance() = 0;
};

class IDistanceInteractable2D {
 public:
  virtual ~IDistanceInteractable2D() = default;
  virtual bool IsEnabled() const = 0;
  virtual bool IsInside() const = 0;
  virtual float Radius() const = 0;
  virtual engine::Vec3 Position() const = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void AddDistance() = 0;
  virtual void RemoveDistance() = 0;
};

}  // namespace gameplay
