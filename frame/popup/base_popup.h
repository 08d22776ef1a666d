#pragma once
// A window over the game. Show scales the body (`main`) in from 0 on real
// time, so popups open while the game is frozen; the close button pops in
// 0.35 s later on game time, so it waits while the game is frozen. Hide
// scales the body out on real time and deactivates the object at the end.
//
// Deriving a popup:
//
//   class RevivePopup : public frame::BasePopup {
//    public:
//     void Init() override {
//       BasePopup::Init();
//       // find references, add listeners
//     }
//     void OnShown() override { ... }     // after every Show
//     void OnCreate() override {
//       BasePopup::OnCreate();            // binds the close button
//       ...
//     }
//   };
//
// The engine hooks are mapped to the popup's own: Awake -> OnCreate,
// Start -> OnFirstFrame, OnDisable -> OnDeactivate, OnDestroy -> OnDispose.
// Overrides of OnCreate and OnDispose call the base.
//
// The base Hide does not call CompleteHide or OnHidden; a popup that needs
// a hook after hiding overrides Hide (and may call CompleteHide itself).

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/popup/base_ui.h"

namespace frame {

class BasePopup : public BaseUI {
 public:
  static constexpr float kShowSeconds = 0.25f;       // scale in and out
  static constexpr float kCloseButtonDelay = 0.35f;  // game time
  static constexpr float kCloseButtonGrowSeconds = 0.35f;

  // Scene data, set before the component awakes.
  engine::Ref<engine::Image> bg;          // backdrop behind the body
  engine::Ref<engine::CanvasGroup> main;  // the body; its transform scales
  engine::Ref<engine::Button> btnClose;   // optional
  engine::Ref<engine::Text> popup;        // the popup's name; not read

  // Raised whenever a popup's isShow changes (by Show and Hide here, and by
  // subclasses that replace them), so that watchers hear of it instead of
  // searching the scene.
  static inline engine::Event<> OnVisibilityChanged;
  static void ResetStatics() { OnVisibilityChanged.Clear(); }

  void Init() override {}
  void Show() override;
  void Hide() override;
  // Runs when the popup object is created (its first activation): binds the
  // close button's click to this popup's Hide.
  virtual void OnCreate();
  // Runs before the popup's first frame.
  virtual void OnFirstFrame() {}
  // Grows the close button, only while the popup is still shown.
  virtual void ShowCloseButton();
  // Makes the body interactable again, deactivates the object, OnHidden.
  virtual void CompleteHide();
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnDeactivate() {}
  // Stops the tweens on the backdrop, the body and the close button.
  virtual void OnDispose();

  void Awake() final { OnCreate(); }
  void Start() final { OnFirstFrame(); }
  void OnDisable() final { OnDeactivate(); }
  void OnDestroy() final { OnDispose(); }

 protected:
  // Hides the close button and schedules its pop-in; Show calls it, and so
  // do subclasses that replace Show.
  void PrepareCloseButton();
  // Sets isShow and raises OnVisibilityChanged when it changed.
  void SetShown(bool shown);

 private:
  engine::ScopedConnection closeClick_;
  engine::Tween closeDelay_;
};

}  // namespace frame
