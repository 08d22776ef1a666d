/*
 * Builds colour and float tweens from a getter, a setter and an end value. The lambdas hold the
 * material weakly, so a tween does not keep it alive. The renderer forms obtain the renderer's own
 * copy, delegate to the material forms and link the tween to the game object.
 */
#include "engine/render/material_tweens.h"

#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

std::shared_ptr<Material> OwnMaterial(Renderer& renderer) {
  // Without this call sharedMaterial() could still be the material other renderers use, and the
  // tween would change them too.
  renderer.material();  // makes the copy when there is none yet
  return renderer.sharedMaterial();
}

}  // namespace

Tween MaterialColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
                    std::string property) {
  std::weak_ptr<Material> weak = material;
  return To<Color>(
             [weak, property] {
               auto m = weak.lock();
               // Once the material is gone the getter still has to return something, and the
               // setter does nothing.
               return m ? m->GetColor(property) : Color::White();
             },
             [weak, property](const Color& c) {
               if (auto m = weak.lock()) m->SetColor(property, c);
             },
             end, duration)
      .SetTarget(static_cast<TweenTarget>(material.get()));
}

Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                    float duration) {
  std::weak_ptr<Material> weak = material;
  return To<float>(
             [weak, property] {
               auto m = weak.lock();
               // A property that was not set also reads as 0.
               return m ? m->GetFloat(property) : 0.0f;
             },
             [weak, property](float v) {
               if (auto m = weak.lock()) m->SetFloat(property, v);
             },
             end, duration)
      .SetTarget(static_cast<TweenTarget>(material.get()));
}

Tween MaterialColor(Renderer& renderer, const Color& end, float duration, std::string property) {
  // The pointer passed here is a temporary, so the renderer's own reference is what keeps the copy
  // alive during the tween.
  return MaterialColor(OwnMaterial(renderer), end, duration, std::move(property))
      .SetLink(renderer.gameObject());
}

Tween MaterialFloat(Renderer& renderer, std::string property, float end, float duration) {
  return MaterialFloat(OwnMaterial(renderer), std::move(property), end, duration)
      .SetLink(renderer.gameObject());
}

}  // namespace engine::tween
