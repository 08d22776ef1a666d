/*
 * Gives static access to the light, fog and sky values held by a service of the current runtime,
 * which is looked up again on every call. Getters go through StateOrDefault and so always have
 * something to read; setters go through State and do nothing on null.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

RenderSettingsState* State() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Service<RenderSettingsState>() : nullptr;
}

const RenderSettingsState& StateOrDefault() {
  static const RenderSettingsState defaults;
  RenderSettingsState* s = State();
  return s ? *s : defaults;
}

}  // namespace

LightSettings RenderSettings::light() {
  return StateOrDefault().light;
}

void RenderSettings::SetLight(const LightSettings& light) {
  auto* s = State();
  if (!s) return;
  const Vec3& d = light.direction;
  // The finite tests are needed beside the length test: a NaN length compares false with the
  // epsilon and would pass it.
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z) ||
      glm::length(d) <= kNormalizeEpsilon) {
    Log::Warning("RenderSettings", "light direction ({}, {}, {}) has no direction; light kept", d.x,
                 d.y, d.z);
    return;
  }
  s->light = light;
  // Overrides the copied intensity: negative, NaN and infinite values all become 0.
  s->light.intensity = std::isfinite(light.intensity) ? std::max(0.0f, light.intensity) : 0.0f;
}

bool RenderSettings::fog() {
  return StateOrDefault().fog;
}

void RenderSettings::SetFog(bool on) {
  if (auto* s = State()) s->fog = on;
}

float RenderSettings::fogDensity() {
  return StateOrDefault().fogDensity;
}

void RenderSettings::SetFogDensity(float density) {
  if (auto* s = State()) s->fogDensity = std::max(0.0f, density);
}

Color RenderSettings::fogColor() {
  return StateOrDefault().fogColor;
}

void RenderSettings::SetFogColor(const Color& c) {
  if (auto* s = State()) s->fogColor = c;
}

std::shared_ptr<Material> RenderSettings::skybox() {
  return StateOrDefault().skybox;
}

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
  if (auto* s = State()) s->skybox = std::move(material);
}

Color RenderSettings::skyTint() {
  const auto& sky = StateOrDefault().skybox;
  // White leaves a sky without a tint property unchanged when multiplied.
  if (!sky || !sky->HasProperty(kSkyTintProperty)) return Color::White();
  return sky->GetColor(kSkyTintProperty);
}

void RenderSettings::SetSkyTint(const Color& c) {
  auto* s = State();
  if (!s) return;
  if (!s->skybox) {
    Log::Warning("RenderSettings", "no sky material to tint");
    return;
  }
  // Changes the material itself, not a copy, so others sharing it see the new tint as well.
  s->skybox->SetColor(kSkyTintProperty, c);
}

}  // namespace engine
