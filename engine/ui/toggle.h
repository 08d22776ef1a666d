#pragma once
// An on/off switch. A click flips it while it is interactable; the
// checkmark graphic is shown only while it is on. In a toggle group, at
// most one member is on: turning one on turns the others off, and the last
// one on cannot be turned off unless the group allows it.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  struct Settings {
    bool isOn = true;
    bool operator==(const Settings&) const = default;
  };

  Toggle() = default;
  // Copies the settings and the (unremapped) graphic and group references;
  // listeners are not copied.
  Toggle(const Toggle& other);

  // No mutable access: a change of isOn goes through SetIsOn and the group.
  const Settings& settings() const { return settings_; }
  bool isOn() const { return settings_.isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // Raised with the new value when it changes.
  Event<bool>& onValueChanged() { return onValueChanged_; }

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void UpdateGraphic();

  Settings settings_;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  Event<bool> onValueChanged_;
};

class ToggleGroup : public Component {
 public:
  struct Settings {
    bool allowSwitchOff = false;
    bool operator==(const Settings&) const = default;
  };

  ToggleGroup() = default;
  // Copies the settings; the copy has no members.
  ToggleGroup(const ToggleGroup& other) : Component(other), settings_(other.settings_) {}

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  bool allowSwitchOff() const { return settings_.allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { settings_.allowSwitchOff = value; }

  // Turns every other member off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every member off, whatever allowSwitchOff says.
  void SetAllTogglesOff(bool notify = true);

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 private:
  Settings settings_;
  bool switchingAllOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
  friend class Toggle;
};

}  // namespace engine
