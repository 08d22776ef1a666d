#pragma once
// Base of the list popups (skin and wing shops, the pet inventory): a
// preview image and a list of entries under a content transform. Init runs
// once per scene (SceneInitializer): HookButtons, then BuildList; a second
// Init (another runner or a UI registry reaching the same popup) is logged
// and changes nothing, so the list is never built twice.

#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "frame/popup/base_popup.h"
#include "frame/settings/shop_data.h"
#include "idle/shop/scene_initializer.h"

namespace idle {

class ListDisplayPopup : public frame::BasePopup, public IInitable {
 public:
  // Scene data.
  engine::Ref<engine::Image> m_previewImage;
  // The entries' parent object.
  engine::Ref<engine::GameObject> m_contentTransform;

  void Init() override;
  virtual void BuildList() {}
  virtual void HookButtons() {}
  // None disables the preview image; otherwise it shows the item's icon.
  virtual void ShowItem(const frame::DisplayItem* item);

  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace idle
