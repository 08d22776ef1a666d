/*
 * Keeps a marker on the canvas for a target in the world: over the target while it's in view,
 * otherwise at the screen edge in its direction. Refresh projects the target, moves a holder
 * object under the canvas to the resulting point, and swaps the indicator object inside the holder
 * when the target changes between on and off screen. PlaceIndicator then applies offset, rotation,
 * scale and alpha from the look of that side, using the depth and angle Refresh has just stored.
 */
#include "engine/ui/off_screen_indicator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_camera.h"

namespace engine {
namespace {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Where a ray from the screen centre along d leaves the screen shrunk by
// margin on every side.
Vec2 EdgePoint(Vec2 centre, Vec2 d, float margin) {
  // A margin wider than half the screen leaves 0 here, which puts the point at the centre on that
  // axis.
  const Vec2 half{std::max(centre.x - margin, 0.0f), std::max(centre.y - margin, 0.0f)};
  // The nearer border wins: on 800 by 600 with margin 50, d (700, 100) gives 0.5 and 2.5, so the
  // point is (750, 350). An axis with almost no movement gets infinity and drops out; d must not
  // be zero on both.
  const float sx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : kInfinity;
  const float sy = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : kInfinity;
  return centre + d * std::min(sx, sy);
}

}  // namespace

// The holder and the indicator object are left out, so the copy makes its own instead of moving or
// destroying the original's.
OffScreenIndicator::OffScreenIndicator(const OffScreenIndicator& other)
    : Component(other),
      target(other.target),
      canvas(other.canvas),
      onScreenTemplate(other.onScreenTemplate),
      offScreenTemplate(other.offScreenTemplate),
      settings_(other.settings_),
      camera_(other.camera_) {}

Transform& OffScreenIndicator::targetTransform() const {
  if (GameObject* t = target.Get()) return t->transform();
  return transform();
}

RectTransform* OffScreenIndicator::holder() const {
  GameObject* h = holder_.Get();
  return h ? RectTransform::Of(*h) : nullptr;
}

void OffScreenIndicator::SetHide(bool hide) {
  settings_.hide = hide;
  // Hiding acts at once, while clearing the flag leaves the holder off until OnEnable or Refresh
  // switches it on.
  if (hide) SetHolderActive(false);
}

void OffScreenIndicator::SetIndicatorObject(GameObject& object) {
  if (object_.Get() == &object) return;
  if (GameObject* old = object_.Get()) old->runtime().Destroy(*old);
  object_ = Ref<GameObject>(&object);
  // Without a canvas the object keeps its current parent for now; EnsureHolder adopts it once it
  // can make the holder.
  if (EnsureHolder()) object.transform().SetParent(&holder_->transform(), false);
}

void OffScreenIndicator::OnEnable() {
  if (!settings_.hide) SetHolderActive(true);
}

void OffScreenIndicator::OnDisable() { SetHolderActive(false); }

void OffScreenIndicator::OnDestroy() {
  // The holder sits under the canvas rather than under this object, so it has to be destroyed
  // explicitly.
  if (GameObject* h = holder_.Get()) h->runtime().Destroy(*h);
}

void OffScreenIndicator::SetHolderActive(bool active) {
  if (GameObject* h = holder_.Get(); h && h->activeSelf() != active) h->SetActive(active);
}

bool OffScreenIndicator::EnsureHolder() {
  if (holder_) return true;
  Canvas* c = canvas.Get();
  if (!c) return false;
  RectTransform& rect = CreateUiObject(gameObject().name() + " Holder", &c->transform());
  rect.SetSizeDelta({0.0f, 0.0f});
  // Applied only when the holder is made; a negative depth leaves the sibling order alone.
  if (settings_.drawDepth >= 0) rect.SetSiblingIndex(settings_.drawDepth);
  holder_ = Ref<GameObject>(&rect.gameObject());
  if (GameObject* o = object_.Get()) o->transform().SetParent(&rect.transform(), false);
  return true;
}

void OffScreenIndicator::Refresh() {
  Canvas* c = canvas.Get();
  const UiCamera* view = UsableCamera(camera_);
  // The indicator's own camera comes first, the canvas's event camera is the fallback.
  if (!view && c) view = c->EventCamera();
  if (settings_.hide || !c || !view || !EnsureHolder()) {
    SetHolderActive(false);
    return;
  }
  SetHolderActive(true);

  const Vec3 world = targetTransform().position();
  Vec3 projected = view->WorldToScreenPoint(world);
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Vec2 centre = screen * 0.5f;
  // Ends up with a zero direction below, so the indicator points straight down.
  if (!Finite(projected)) projected = Vec3(centre, -1.0f);  // no direction: treat as behind
  depth_ = projected.z;
  onScreen_ = projected.z > 0.0f && projected.x >= 0.0f && projected.x <= screen.x &&
              projected.y >= 0.0f && projected.y <= screen.y;
  if (onScreen_) {
    screenPoint_ = {projected.x, projected.y};
    angle_ = 0.0f;
  } else {
    Vec2 d = Vec2(projected.x, projected.y) - centre;
    // Behind the camera the projection is mirrored through the centre.
    if (projected.z < 0.0f) d = -d;
    // Besides choosing a direction, this keeps EdgePoint from multiplying infinity by zero.
    if (SqrMagnitude(d) < 1e-8f) d = {0.0f, -1.0f};  // straight behind: point down
    angle_ = std::atan2(d.y, d.x) * kRad2Deg;
    // atan2 gives -180 for a negative zero y, which negating d can produce; folding it to 180
    // gives straight left a single value.
    if (angle_ <= -180.0f) angle_ += 360.0f;  // (-180, 180]
    screenPoint_ = EdgePoint(centre, d, settings_.edgeMargin);
  }

  RectTransform* rect = holder();
  Vec3 onCanvas;
  // If the point can't be mapped onto the canvas plane, the holder stays where it was.
  if (RectTransformUtility::ScreenPointToWorldPointInRectangle(c->rectTransform(), screenPoint_,
                                                               c->EventCamera(), onCanvas)) {
    rect->transform().SetPosition(onCanvas);
  }

  const LookInUse wanted = onScreen_ ? LookInUse::OnScreen : LookInUse::OffScreen;
  // The object is rebuilt only on a change of side, so between changes Refresh just moves and
  // restyles the existing one.
  if (wanted != lookInUse_) {
    lookInUse_ = wanted;
    CreateIndicator();
  }
  // There's no object when the side in use has no template.
  if (object_) PlaceIndicator();
}

const Prefab* OffScreenIndicator::TemplateInUse() const {
  const Prefab* p = lookInUse_ == LookInUse::OnScreen    ? &onScreenTemplate
                    : lookInUse_ == LookInUse::OffScreen ? &offScreenTemplate
                                                         : nullptr;
  return p && *p ? p : nullptr;
}

GameObject* OffScreenIndicator::ReplaceObject(const Prefab& templateObject) {
  if (GameObject* old = object_.Get()) old->runtime().Destroy(*old);
  object_.Reset();
  if (!templateObject || !EnsureHolder()) return nullptr;
  GameObject& made = gameObject().runtime().Instantiate(
      templateObject, &holder_->transform(), targetTransform().gameObject().name() + " Indicator");
  made.transform().SetLocalRotation(QuatIdentity);
  object_ = Ref<GameObject>(&made);
  return &made;
}

void OffScreenIndicator::CreateIndicator() {
  const Prefab* templateObject = TemplateInUse();
  // An empty Prefab is still passed on, so the other side's object is destroyed even when this
  // side has nothing to show.
  GameObject* made = ReplaceObject(templateObject ? *templateObject : Prefab{});
  if (!made) return;
  Transform& t = made->transform();
  if (t.childCount() == 0) return;
  // Only a graphic on the first child is tinted, so a template needs its coloured part there.
  if (auto* graphic = t.GetChild(0)->gameObject().GetComponent<Graphic>()) {
    graphic->SetColor(LookOfSide().color);
  }
}

float OffScreenIndicator::RangeFade(const Look& look) const {
  // Uses the size of the depth, so targets behind the camera fade alike. With a range of 10 to 50,
  // a depth of 30 gives t = 0.5 and half the look's alpha.
  const float t = InverseLerp(settings_.nearRange, settings_.farRange, std::abs(depth_));
  return look.color.a * (1.0f - t);
}

float OffScreenIndicator::RangeScale(const Look& look) const {
  const float t = InverseLerp(settings_.nearRange, settings_.farRange, std::abs(depth_));
  // Shrinks with depth, or grows when reversed: at t = 0.25 a size of 2 becomes 1.5, or 0.5
  // reversed.
  return look.size * (look.reverseScale ? t : 1.0f - t);
}

void OffScreenIndicator::PlaceIndicator() {
  GameObject* o = object_.Get();
  const Look& look = LookOfSide();
  Transform& t = o->transform();
  float rotation = look.rotation;
  if (!onScreen_ && look.rotateWithAngle) rotation += angle_;
  t.SetLocalPosition({look.offset, 0.0f});
  t.SetLocalRotation(Euler(0.0f, 0.0f, rotation));
  const float z = t.localScale().z;
  if (look.hide) {
    // Hidden by scale while the object stays active; the next call without hide sets the size
    // again.
    t.SetLocalScale({0.0f, 0.0f, z});
    return;
  }
  const float size = look.scaleWithRange ? RangeScale(look) : look.size;
  t.SetLocalScale({size, size, z});
  if (t.childCount() > 0) {
    if (auto* graphic = t.GetChild(0)->gameObject().GetComponent<Graphic>()) {
      // Alpha is rewritten on each call, but the rest of the colour is set only in
      // CreateIndicator.
      graphic->SetAlpha(look.fadeWithRange ? RangeFade(look) : look.color.a);
    }
  }
}

}  // namespace engine
