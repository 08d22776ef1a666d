#pragma once
// One entry of a list popup: the item's icon on a select button that raises
// OnClickAction with the item.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/settings/shop_data.h"

namespace idle {

class ListItemButton : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> m_selectButton;
  engine::Ref<engine::Image> m_displayImage;

  const frame::DisplayItem* m_displayItemData = nullptr;
  engine::Event<const frame::DisplayItem*> OnClickAction;

  // SetItem, then the select button raises OnClickAction with the item.
  virtual void Setup(const frame::DisplayItem* item);
  // Stores the item and shows its icon; none hides the image.
  virtual void SetItem(const frame::DisplayItem* item);

 protected:
  // What a select click does; ListItemButton raises OnClickAction.
  virtual void OnSelectClicked();

 private:
  engine::ScopedConnection click_;
};

}  // namespace idle
