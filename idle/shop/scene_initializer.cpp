#include "idle/shop/scene_initializer.h"

#include "engine/core/game_object.h"

namespace idle {

void SceneInitializer::Awake() {
  m_childInitables.clear();
  for (engine::Component* c : gameObject().GetComponentsInChildren<engine::Component>(true)) {
    if (auto* initable = dynamic_cast<IInitable*>(c)) {
      m_childInitables.push_back(Entry{engine::Ref<engine::Component>(c), initable});
    }
  }
}

void SceneInitializer::Start() {
  for (const Entry& entry : m_childInitables) {
    if (entry.component) entry.initable->Init();
  }
}

}  // namespace idle
