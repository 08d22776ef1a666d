#pragma once
// The skin and wing shops laid out in code with placeholder art: a body with
// a title, the preview, the item name (animated for the dearest items), the
// price, the select button with its three looks (equipped, equip, buy: the
// money mark and the advertisement mark with its counter) and a grid of
// item buttons, each the item's icon with a lock over it. The popup object
// is left inactive; put it under a SceneInitializer and a skin controller
// binder.

#include "engine/core/transform.h"
#include "idle/shop/skin_shop_list_display_popup.h"
#include "idle/shop/wing_shop_list_display_popup.h"

namespace idle {

SkinShopListDisplayPopup& BuildSkinShopPopup(engine::Transform& canvas);
WingShopListDisplayPopup& BuildWingShopPopup(engine::Transform& canvas);

// One item button (a ShopItemButton with its icon and lock) on go.
void BuildShopItemButton(engine::GameObject& go);

}  // namespace idle
