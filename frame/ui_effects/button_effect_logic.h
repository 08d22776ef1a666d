#pragma once
// A button that plays the button sound when pressed and pulses its graphic:
// on press it grows from its base scale to 1.1 times in 0.2 s, on release it
// shrinks back from 1.1 times in 0.2 s (linear). The click is the button's
// own onClick.

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"

namespace frame {

enum class ApplyEffectType { Child = 0, Parent = 1 };

// The designer state of a button's effects; a copy takes it whole.
struct ButtonEffectSettings {
  ApplyEffectType applyEffectType = ApplyEffectType::Child;  // not read at run time
  bool hasEffect = false;                                    // pulse on press and release
  bool hasSound = false;                                     // button sound on press
  bool operator==(const ButtonEffectSettings&) const = default;
};

class ButtonEffectLogic : public engine::Button, public ButtonEffectSettings {
 public:
  // The button's own settings are Selectable::settings().
  using Settings = ButtonEffectSettings;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.2f;

  ButtonEffectLogic() = default;
  // Copies the settings and the (unremapped) pulsing object; listeners are
  // not copied.
  ButtonEffectLogic(const ButtonEffectLogic& other)
      : Button(other), ButtonEffectSettings(other), renderObject_(other.renderObject_) {}

  const Settings& settings() const { return *this; }
  Settings& settings() { return *this; }

  engine::Event<> onEnter;
  engine::Event<> onDown;
  engine::Event<> onExit;
  engine::Event<> onUp;

  // The transform that pulses; none: no pulse.
  engine::Transform* renderTransform() const;
  void SetRenderTransform(engine::Transform* target);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 private:
  void Pulse(float from, float to);

  engine::Ref<engine::GameObject> renderObject_;
  engine::Vec3 baseScale_{1.0f};
};

}  // namespace frame
