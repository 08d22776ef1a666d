#pragma once
// The pieces a rebirth popup is assembled from. They are components (or
// mixins of components) on the popup's own object: exactly one condition
// that says whether the player may rebirth and shows the progress toward it,
// and any number of effects that apply the rebirth and show what it gives.
//
// An effect must be able to rebuild its state from the count alone
// (SetupForCount), because the popup calls it at every start; ApplyRebirth is
// the one-off part (resets, payouts).

namespace brainrot {

class IRebirthCondition {
 public:
  virtual ~IRebirthCondition() = default;
  virtual bool CanRebirth() = 0;
  // Rewrites the progress display.
  virtual void RefreshCondition() = 0;
};

class IRebirthComponent {
 public:
  virtual ~IRebirthComponent() = default;
  virtual void RefreshDisplay(int count) = 0;
  virtual void ApplyRebirth(int count) = 0;
  virtual void SetupForCount(int count) = 0;
};

}  // namespace brainrot
