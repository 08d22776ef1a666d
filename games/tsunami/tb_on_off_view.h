#pragma once
// Two objects of which one shows: Set(true) shows the on object and hides
// the off object, Set(false) the other way round.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace tsunami {

class TB_OnOffView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m_offObj;
  engine::Ref<engine::GameObject> m_onObj;

  void Set(bool on) {
    if (engine::GameObject* go = m_onObj.Get()) go->SetActive(on);
    if (engine::GameObject* go = m_offObj.Get()) go->SetActive(!on);
  }
};

}  // namespace tsunami
