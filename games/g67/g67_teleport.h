#pragma once
// A list of the 67 map objects kept for the level set-up; it only warns
// when created without one.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace g67 {

class G67_Teleport : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _listMap;

  void Awake() override;
};

}  // namespace g67
