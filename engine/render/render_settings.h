#pragma once
// Scene-wide look of the current runtime: fog and the sky. The sky is a
// material; its tint is the material's "_Tint" colour. Values stay until
// changed (a scene builder sets its own). Without a runtime, reads give the
// defaults and writes are ignored.

#include <memory>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {

inline constexpr std::string_view kSkyTintProperty = "_Tint";

class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static float fogDensity();
  // Negative densities are taken as 0.
  static void SetFogDensity(float density);
  static Color fogColor();
  static void SetFogColor(const Color& c);

  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
  // The sky material's tint; white without a sky or a tint.
  static Color skyTint();
  // Sets the tint on the sky material (a warning without one).
  static void SetSkyTint(const Color& c);
};

// Where RenderSettings keeps its values, per runtime.
class RenderSettingsState : public RuntimeService {
 public:
  RenderSettingsState() = default;
  explicit RenderSettingsState(Runtime& /*runtime*/) {}

  bool fog = false;
  float fogDensity = 0.01f;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  std::shared_ptr<Material> skybox;
};

}  // namespace engine
