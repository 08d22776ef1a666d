/*
 * Keeps a list of weak-style refs to renderers, which add and remove themselves as they are
 * enabled and disabled, and once a frame tells each whether some camera sees it. The pass runs
 * from an EndOfFrame hook that lives as long as this object.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/render/renderer.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddHook(FramePhase::EndOfFrame, [this] { UpdateVisibility(); });
}

RenderSystem::~RenderSystem() {
  // The hook's lambda captures this, so it must not outlast the object.
  runtime_.RemoveHook(hook_);
}

void RenderSystem::AddRenderer(Renderer& renderer) {
  // Keeps one entry per renderer; adding it again moves it to the end of the order.
  RemoveRenderer(renderer);
  renderers_.emplace_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
  // Refs whose renderer is gone are dropped on the way.
  std::erase_if(renderers_, [&](const Ref<Renderer>& r) { return !r || r.Get() == &renderer; });
}

std::vector<Renderer*> RenderSystem::renderers() const {
  std::vector<Renderer*> out;
  for (const auto& r : renderers_) {
    if (Renderer* p = r.Get()) out.push_back(p);
  }
  return out;
}

void RenderSystem::UpdateVisibility() {
  std::vector<FrustumPlanes> frusta;
  if (auto* cameras = runtime_.FindService<CameraSystem>()) {
    for (Camera* c : cameras->cameras()) frusta.push_back(c->CalculateFrustumPlanes());
  }
  // Handlers may enable or disable renderers: walk a snapshot, through refs.
  std::vector<Ref<Renderer>> snapshot = renderers_;
  for (const Ref<Renderer>& ref : snapshot) {
    Renderer* r = ref.Get();
    // Checked at its turn, since an earlier handler may have destroyed or disabled this renderer.
    if (!r || !r->isActiveAndEnabled()) continue;
    const Bounds b = r->bounds();
    // Without cameras the list is empty and any_of gives false, so everything becomes invisible.
    const bool seen = std::any_of(frusta.begin(), frusta.end(),
                                  [&](const FrustumPlanes& f) { return TestPlanesAABB(f, b); });
    r->SetVisible(seen);
  }
}

}  // namespace engine
