#pragma once
// Scene-wide look of the current runtime: the sun (one directional light
// and the ambient light), fog and the sky. The sky is a material; its tint
// is the material's "_Tint" colour. Values stay until changed (a scene
// builder sets its own). Without a runtime, reads give the defaults and
// writes are ignored.

#include <memory>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/material.h"

namespace engine {

inline constexpr std::string_view kSkyTintProperty = "_Tint";

// The light every lit mesh gets: a surface facing the light shows its
// colour times (ambient + color x intensity), one turned away only times
// ambient, so the faces of a box differ in shade.
struct LightSettings {
  // The way the light travels (need not be unit length), world space. The
  // default comes from above, from the left and from the camera's usual
  // side (-z), so tops, left faces and front faces each get their own shade.
  Vec3 direction{0.5f, -0.8f, 0.35f};
  Color color{1.0f, 0.97f, 0.92f, 1.0f};
  float intensity = 0.75f;  // times color; negative counts as 0
  Color ambient{0.45f, 0.47f, 0.52f, 1.0f};
};

class RenderSettings {
 public:
  static LightSettings light();
  // A zero or non-finite direction is logged and the light kept.
  static void SetLight(const LightSettings& light);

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

  LightSettings light;
  bool fog = false;
  float fogDensity = 0.01f;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  std::shared_ptr<Material> skybox;
};

}  // namespace engine
