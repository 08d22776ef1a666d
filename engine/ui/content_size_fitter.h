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

  struct Settings {
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    bool operator==(const Settings&) const = default;
  };

  ContentSizeFitter() = default;
  // Copies the settings; the copy registers with the UI on its own.
  ContentSizeFitter(const ContentSizeFitter& other)
      : Component(other), settings_(other.settings_) {}

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  FitMode horizontalFit() const { return settings_.horizontalFit; }
  void SetHorizontalFit(FitMode mode) { settings_.horizontalFit = mode; }
  FitMode verticalFit() const { return settings_.verticalFit; }
  void SetVerticalFit(FitMode mode) { settings_.verticalFit = mode; }

  void SetLayoutSize() override;
  Transform& LayoutTransform() override { return transform(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Settings settings_;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

}  // namespace engine
