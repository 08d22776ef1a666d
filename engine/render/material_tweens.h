#pragma once
// Material shortcuts: a colour or float property of a material. A tween on a
// shared material changes every renderer using it; the Renderer forms tween
// the renderer's own material copy (made on first use, see
// Renderer::material) and end without callbacks once the renderer's object
// is destroyed. The material is the target (tween::Kill(material.get())); a
// tween whose material has been freed changes nothing.

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {

class Renderer;

namespace tween {

Tween MaterialColor(const std::shared_ptr<Material>& material, const Color& end, float duration,
                    std::string property = std::string(kMainColorProperty));
Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float end,
                    float duration);
Tween MaterialColor(Renderer& renderer, const Color& end, float duration,
                    std::string property = std::string(kMainColorProperty));
Tween MaterialFloat(Renderer& renderer, std::string property, float end, float duration);

}  // namespace tween
}  // namespace engine
