/*
 * Keeps a slider's fill colour and percent text in step with its value and changes the icon and
 * text while it is held. Start draws the first state, subscribes to value changes and saves the
 * icon's scale, which the release handler puts back. Pointer events are raised whatever hasEffect
 * says; the flag gates the visual response.
 */
#include "frame/ui_effects/slider_effect_logic.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace frame {

// iconScale_ and valueChanged_ begin at their defaults, so the copy does not share the source's
// connection; its own Start sets both.
SliderEffectLogic::SliderEffectLogic(const SliderEffectLogic& other)
    : Component(other), SliderEffectSettings(other) {}

engine::Color SliderEffectLogic::FillColor(float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  return engine::Color{1.0f - v, v, 0.0f, 1.0f};
}

std::string SliderEffectLogic::PercentText(float value) {
  // The cast drops the fraction, and the value is not clamped as it is in FillColor: 0.756 gives
  // 75%, 1.5 gives 150%.
  return std::to_string(static_cast<int>(value * 100.0f)) + kPercentSuffix;
}

void SliderEffectLogic::Refresh(float value) {
  if (engine::Image* fill = fillImageSlider.Get()) fill->SetColor(FillColor(value));
  if (engine::Text* text = sliderText.Get()) text->SetText(PercentText(value));
}

void SliderEffectLogic::Start() {
  engine::Slider* s = slider.Get();
  if (!s) return;
  // Drawn once even without hasEffect. The handler below tests the flag at each change, so it can
  // be switched while running.
  Refresh(s->value());
  valueChanged_ = s->onValueChanged().Connect([this](float value) {
    if (hasEffect) Refresh(value);
  });
  if (engine::Image* i = icon.Get()) iconScale_ = i->transform().localScale();
}

void SliderEffectLogic::FadeText(float alpha) {
  engine::Text* text = sliderText.Get();
  if (!text) return;
  engine::tween::Fade(*text, alpha, kTextFadeSeconds).SetUpdate(true).SetLink(text->gameObject());
}

void SliderEffectLogic::OnPointerDown(engine::PointerEventData&) {
  onDown.Raise();
  if (!hasEffect) return;
  if (engine::Image* i = icon.Get()) {
    i->transform().SetLocalScale(iconScaleEffect);
    i->transform().SetLocalRotation(engine::Euler(iconRotationEffect));
  }
  FadeText(1.0f);
}

void SliderEffectLogic::OnPointerUp(engine::PointerEventData&) {
  onUp.Raise();
  if (!hasEffect) return;
  if (engine::Image* i = icon.Get()) {
    // The scale returns to the one saved in Start, while the rotation is set to a fixed value, not
    // a saved one.
    i->transform().SetLocalScale(iconScale_);
    i->transform().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  FadeText(0.0f);
}

void SliderEffectLogic::OnPointerEnter(engine::PointerEventData&) {
  onEnter.Raise();
}

void SliderEffectLogic::OnPointerExit(engine::PointerEventData&) {
  onExit.Raise();
}

}  // namespace frame
