/*
 * Brings a panel in and out by sliding its rect or scaling its own transform. Awake records the
 * resting position, and the first Show or Hide works out the hidden state from it. Show places the
 * panel in the hidden state and tweens to rest; Hide tweens from wherever the panel is now. In
 * Automatic mode, enabling the object calls Show, and a finished Hide switches the object off, so
 * the next activation plays the effect again.
 */
#include "frame/ui_effects/ui_show_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace frame {

using engine::Vec2;

// Must run before any slide moves the rect, since hidden and overshoot positions are all derived
// from this one.
void UIShowEffect::Awake() {
  if (engine::RectTransform* rect = _rect.Get()) shownPos_ = rect->anchoredPosition();
}

void UIShowEffect::OnEnable() {
  if (showType == ShowType::Automatic && !showing_) Show();
}

void UIShowEffect::OnDisable() {
  KillTweens();
}

// Slides are targeted at the rect's transform and scale tweens at this object's own, so both are
// killed.
void UIShowEffect::KillTweens() {
  if (engine::RectTransform* rect = _rect.Get()) engine::tween::Kill(&rect->transform());
  engine::tween::Kill(&transform());
}

void UIShowEffect::ComputeHidden() {
  // Computed once and kept: a later change of screen or rect size does not move the hidden
  // position. For Scale, the resting scale has to be read before Show sets it to zero, or the
  // panel would grow to nothing.
  if (hiddenComputed_) return;
  hiddenComputed_ = true;
  if (showEffectTypeState == ShowEffectType::Scale) {
    shownScale_ = transform().localScale();
    return;
  }
  const engine::RectTransform* rect = _rect.Get();
  const Vec2 p = shownPos_;
  const Vec2 s = rect ? rect->sizeDelta() : Vec2(0.0f);
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A zero sizeDelta is taken as a rect stretched to its parent, whose width is not in s, so half
  // the screen is used instead. On a 1080 wide screen Left hides at x = -540 - m; a 300 wide rect
  // resting at x = 100 hides at -200 - m.
  const bool stretched = s == Vec2(0.0f);
  const float m = kHiddenMargin;
  switch (showEffectTypeState) {
    case ShowEffectType::Left:
      hiddenPos_ = stretched ? Vec2(-w / 2 - m, 0.0f) : Vec2(p.x - (s.x + m), p.y);
      overshoot_ = {effectMove, 0.0f};
      break;
    case ShowEffectType::Right:
      hiddenPos_ = stretched ? Vec2(w / 2 + m, 0.0f) : Vec2(p.x + s.x + m, p.y);
      overshoot_ = {-effectMove, 0.0f};
      break;
    // Left and Right name the side where the panel hides, but Down hides at a larger y and Up at a
    // smaller one.
    case ShowEffectType::Down:
      hiddenPos_ = stretched ? Vec2(0.0f, h / 2 + m) : Vec2(p.x, p.y + s.y + m);
      break;
    case ShowEffectType::Up:
      hiddenPos_ = stretched ? Vec2(0.0f, -h / 2 - m) : Vec2(p.x, p.y - (s.y + m));
      break;
    case ShowEffectType::Scale:
      break;
  }
}

void UIShowEffect::Show() {
  // SetActive can run OnEnable, which in Automatic mode would call Show again; the flag stops that
  // nested call.
  showing_ = true;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  showing_ = false;
  ComputeHidden();
  // A hide still running would otherwise finish by switching the panel off.
  KillTweens();
  if (showEffectTypeState == ShowEffectType::Scale) {
    transform().SetLocalScale(engine::Vec3(0.0f));
    engine::tween::Scale(transform(), shownScale_, timeShow).SetUpdate(setUpdate);
    return;
  }
  engine::RectTransform* rect = _rect.Get();
  if (!rect) return;
  rect->SetAnchoredPosition(hiddenPos_);
  engine::Sequence slide = engine::tween::NewSequence();
  // Runs past the resting position by overshoot_, then settles back onto it.
  slide.Append(engine::tween::AnchorPos(*rect, shownPos_ + overshoot_, timeShow))
      .Append(engine::tween::AnchorPos(*rect, shownPos_, kSettleSeconds));
  // The target is what lets Kill on the rect's transform find this sequence.
  slide.SetTarget(rect->transform()).SetUpdate(setUpdate);
}

void UIShowEffect::Hide() {
  if (!gameObject().activeSelf()) return;
  ComputeHidden();
  // The component may be gone when the tween ends, so the callback holds a Ref and checks it.
  engine::Ref<UIShowEffect> self(this);
  auto done = [self] {
    if (self) self->DeactivateIfAutomatic();
  };
  if (showEffectTypeState == ShowEffectType::Scale) {
    engine::tween::Kill(&transform());
    engine::tween::Scale(transform(), 0.0f, timeShow).SetUpdate(setUpdate).OnComplete(done);
    return;
  }
  engine::RectTransform* rect = _rect.Get();
  if (!rect) {
    DeactivateIfAutomatic();
    return;
  }
  engine::tween::Kill(&rect->transform());
  engine::Sequence slide = engine::tween::NewSequence();
  // The reverse of Show: a short move to the overshoot point, then out to the hidden position.
  slide.Append(engine::tween::AnchorPos(*rect, shownPos_ + overshoot_, kSettleSeconds))
      .Append(engine::tween::AnchorPos(*rect, hiddenPos_, timeShow));
  slide.SetTarget(rect->transform()).SetUpdate(setUpdate).OnComplete(done);
}

void UIShowEffect::DeactivateIfAutomatic() {
  // In other modes the object stays active in its hidden state.
  if (showType == ShowType::Automatic) gameObject().SetActive(false);
}

}  // namespace frame
