/*
 * Each late update makes sure the indicator has a usable camera before Refresh runs. The two
 * overrides supply how the object is built from a template and how its transform and canvas group
 * follow the look of the current side.
 */
#include "gameplay/indicators/screen_indicator.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_ui_view.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_camera.h"

namespace gameplay {

void ScreenIndicator::UseMainCamera() {
  if (engine::UsableCamera(camera())) return;
  if (engine::Camera* main = engine::Camera::Main()) SetCamera(engine::UiCameraFor(*main));
}

void ScreenIndicator::LateUpdate() {
  UseMainCamera();
  Refresh();
}

void ScreenIndicator::CreateIndicator() {
  if (!onScreenTemplate || !offScreenTemplate) return;
  const engine::Prefab* templateObject = TemplateInUse();
  engine::GameObject* made = ReplaceObject(templateObject ? *templateObject : engine::Prefab{});
  if (!made) return;
  made->SetLayer(kIndicatorLayer);
  engine::CanvasGroup* group = made->GetComponent<engine::CanvasGroup>();
  // A template without a group gets one here, because PlaceIndicator fades through it.
  if (!group) group = &made->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(1.0f);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  // A negative depth leaves the sibling order as it is.
  if (settings().drawDepth >= 0) made->transform().SetSiblingIndex(settings().drawDepth);
}

void ScreenIndicator::PlaceIndicator() {
  engine::GameObject* o = indicatorObject();
  const Look& look = LookOfSide();
  engine::Transform& t = o->transform();
  float rotation = look.rotation;
  // With a rotation of 90 and a pointing angle of 30, the result is 120 off screen and 90 on
  // screen.
  if (!isOnScreen() && look.rotateWithAngle) rotation += angle();
  t.SetLocalPosition({look.offset, 0.0f});
  t.SetLocalRotation(engine::Euler(0.0f, 0.0f, rotation));
  const float z = t.localScale().z;
  if (look.hide) {
    // Returning here leaves the group's alpha untouched while hidden.
    t.SetLocalScale({0.0f, 0.0f, z});
    return;
  }
  if (engine::CanvasGroup* group = o->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(look.fadeWithRange ? RangeFade(look) : look.color.a);
  }
  const float size = look.scaleWithRange ? RangeScale(look) : look.size;
  t.SetLocalScale({size, size, z});
}

}  // namespace gameplay
