#pragma once
// The runtime's enabled renderers and the visibility pass: at the end of
// every frame each renderer's bounds are tested against the frustum of every
// enabled camera, and the renderers whose visibility changed raise their
// events, in the order they were enabled.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

class Renderer;

class RenderSystem : public RuntimeService {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem() override;

  void AddRenderer(Renderer& renderer);
  void RemoveRenderer(Renderer& renderer);
  std::vector<Renderer*> renderers() const;

  // Runs in the EndOfFrame hook; tests may call it directly.
  void UpdateVisibility();

 private:
  Runtime& runtime_;
  Runtime::HookId hook_ = 0;
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
