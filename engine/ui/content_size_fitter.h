#pragma once
// Sizes its object to the preferred size of the layout group on it (a list's
// content grows with its entries, so that a scroll view can scroll it).
// Runs in the canvas update before the layouts place their children.

#include "engine/core/component.h"
#include "engine/ui/ui_system.h"

namespace engine {

class ContentSizeFitter final : public Component, public UiLayoutController {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter& other)
      : Component(other), horizontalFit_(other.horizontalFit_), verticalFit_(other.verticalFit_) {}

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

  void SetLayoutSize() override;
  Transform& LayoutTransform() override { return transform(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

}  // namespace engine
