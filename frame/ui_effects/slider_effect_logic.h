#pragma once
// Decorates a slider (on the slider's object): the fill goes from red at 0
// to green at 1, the text shows the value in percent, and while the slider
// is held its icon tilts and shrinks and its text fades in (out again on
// release). Without hasEffect the colour and text stay as set before the
// first frame and the icon and text do not move.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace frame {

// The designer state of a slider decoration; a copy takes it whole.
struct SliderEffectSettings {
  bool hasEffect = false;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Image> fillImageSlider;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> sliderText;
  engine::Vec3 iconRotationEffect{0.0f, 0.0f, 20.0f};  // Euler degrees, while held
  engine::Vec3 iconScaleEffect{0.9f, 0.9f, 0.9f};      // x the icon's scale, while held
  bool operator==(const SliderEffectSettings&) const = default;
};

class SliderEffectLogic : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public SliderEffectSettings {
 public:
  using Settings = SliderEffectSettings;
  static constexpr float kTextFadeSeconds = 0.5f;
  static inline const std::string kPercentSuffix = "%";

  SliderEffectLogic() = default;
  // Copies the settings; listeners are not copied.
  SliderEffectLogic(const SliderEffectLogic& other);

  const Settings& settings() const { return *this; }
  Settings& settings() { return *this; }

  engine::Event<> onEnter;
  engine::Event<> onDown;
  engine::Event<> onExit;
  engine::Event<> onUp;

  // (1 - v, v, 0, 1) for v = clamp01(value).
  static engine::Color FillColor(float value);
  // The integer part of value x 100 and the percent suffix.
  static std::string PercentText(float value);

  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 private:
  void Refresh(float value);
  void FadeText(float alpha);

  engine::Vec3 iconScale_{1.0f};
  engine::ScopedConnection valueChanged_;
};

}  // namespace frame
