/*
 * Keeps an on/off value, the graphic that shows it and the rule of its group in step. A new value
 * goes through one private setter, which writes the flag, lets an active group switch the other
 * members off or force this one back on, then updates the graphic and raises the event. The group
 * works from its list of registered toggles, which they join when enabled and leave when disabled.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      settings_(other.settings_),
      graphic_(other.graphic_),
      group_(other.group_) {}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    // Joining a group whose member is already on.
    if (settings_.isOn && group->isActiveAndEnabled()) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (value == settings_.isOn) return;
  const bool before = settings_.isOn;
  // Written before the group is told. With A on and B being turned on, A's own switch-off then
  // finds B on and stays off; otherwise A would find no member on and turn itself back on.
  settings_.isOn = value;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled() && !g->switchingAllOff_) {
    if (settings_.isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      settings_.isOn = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  UpdateGraphic();
  // Compared with the value on entry: a last member that is forced back on went true, false, true,
  // so its listeners hear nothing.
  if (notify && settings_.isOn != before) onValueChanged_.Raise(settings_.isOn);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(settings_.isOn);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!AcceptsInput()) return;
  SetIsOn(!settings_.isOn);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(*this);
  UpdateGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Iterates over a copy, since a listener may enable, disable or regroup toggles and so change
  // toggles_.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& member : members) {
    Toggle* t = member.Get();
    if (!t || t == &toggle) continue;
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) on.push_back(t.Get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // While this is set, Set skips its group branch; without it the last member on would switch
  // itself back on.
  switchingAllOff_ = true;
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& member : members) {
    if (Toggle* t = member.Get()) {
      if (notify) {
        t->SetIsOn(false);
      } else {
        t->SetIsOnWithoutNotify(false);
      }
    }
  }
  switchingAllOff_ = false;
}

}  // namespace engine
