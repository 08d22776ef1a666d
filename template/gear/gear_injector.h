#pragma once
// Puts a fixed set of gears on a character at start: each template is
// instantiated once under the injector when it is created (a template listed
// twice gives one gear), and at start each instance in order empties its slot
// and is worn, so a later gear replaces an earlier one on the same slot.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/gear/gear.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_data.h"

namespace tmpl {

class GearInjector : public engine::Component {
 public:
  std::vector<GearTemplate> m_gearTemplates;
  engine::Ref<GearController> m_controller;

  void Awake() override;
  void Start() override;

  const std::vector<engine::Ref<Gear>>& instances() const { return instances_; }
  int lastEquippedIndex() const { return lastEquippedIndex_; }

 private:
  std::vector<engine::Ref<Gear>> instances_;
  int lastEquippedIndex_ = -1;
};

}  // namespace tmpl
