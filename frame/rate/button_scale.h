#pragma once
// The press effect of the rate popup's buttons: the target grows to the
// pressed scale while a pointer holds it and shrinks back when it is lifted
// or leaves, at a fixed speed in scale units per second of real time.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace frame {

class ButtonScale : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::GameObject> _tfTarget;  // whose transform scales; unset: this object
  engine::Vec2 _scaleValue{1.0f, 1.1f};       // normal, pressed
  float _scaleSpeed = 1.0f;
  bool _playSound = true;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  bool pressed() const { return pressed_; }

 private:
  void ScaleTo(float goal);

  engine::Ref<engine::GameObject> target_;
  bool pressed_ = false;
  engine::Tween tween_;
};

}  // namespace frame
