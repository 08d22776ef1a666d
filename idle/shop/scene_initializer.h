#pragma once
// One-time set-up of a scene's popups and boards before the first frame.
// When created, the runner collects every IInitable among its children
// (inactive ones included, in hierarchy order); before its first frame it
// calls Init on each of them once, in that order. Implementers destroyed in
// between are skipped.
//
// Later games know the same runner by other names: InitableRunner,
// ChildInitializer (with IChildInitializable::Initialize) and
// InitOnStartRunner (with IInitOnStart::InitOnStart).
//
//   root.AddComponent<SceneInitializer>();   // after the popups are built

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace idle {

class IInitable {
 public:
  virtual ~IInitable() = default;
  virtual void Init() = 0;
};

// The same contract under the names other games use.
class IChildInitializable : public IInitable {
 public:
  virtual void Initialize() = 0;
  void Init() final { Initialize(); }
};

class IInitOnStart : public IInitable {
 public:
  virtual void InitOnStart() = 0;
  void Init() final { InitOnStart(); }
};

class SceneInitializer : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::Component> component;
    IInitable* initable = nullptr;
  };
  // Collected when created.
  std::vector<Entry> m_childInitables;

  void Awake() override;
  void Start() override;
};

using InitableRunner = SceneInitializer;
using ChildInitializer = SceneInitializer;
using InitOnStartRunner = SceneInitializer;

}  // namespace idle
