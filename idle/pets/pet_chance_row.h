#pragma once
// One row of an egg's chance list: the pet's image once discovered (else a
// question mark) and its chance as a percent.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace idle {

class PetChanceRow : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Image> m_petImage;
  engine::Ref<engine::Text> m_petChance;
  engine::Ref<engine::GameObject> m_questionMark;
  engine::Ref<engine::Image> m_image;

  void SetDiscovered(bool discovered);
  void Setup(const std::string& sprite, int percent);

  bool discovered() const { return discovered_; }

 private:
  bool discovered_ = false;
};

}  // namespace idle
