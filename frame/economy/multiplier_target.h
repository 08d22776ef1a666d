#pragma once
// Something whose earnings a multiplier raises: equipping a pet adds its
// bonus to the scene's target, unequipping takes it off again.

namespace frame {

class IMultiplierTarget {
 public:
  virtual ~IMultiplierTarget() = default;
  virtual void AddMultiplier(double value) = 0;
};

}  // namespace frame
