#pragma once
// The teleport popup: one entry per map (TeleportLocationButton: picture,
// name, cup price and a buy mark while locked, a teleport mark once open).
// Its Init (an IInitable: put it under the scene's SceneInitializer) loads
// the saved current map through the map controller and builds the entries.
// Clicking an open map saves it as current, switches to it (nothing when it
// is current already), shows its tower picture and hides the popup.
// Clicking a locked map buys it with cups (a shortfall raises the cup
// wallet's OnPurchaseFailure and changes nothing) and refreshes the entry;
// buying does not teleport and leaves the popup open.
//
// A saved current map beyond the list (a shorter list in a later version)
// loads map 0 with an error line; a map merely locked still loads.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/base_popup.h"
#include "idle/climb/climb_map_controller.h"
#include "idle/climb/map_data.h"
#include "idle/shop/scene_initializer.h"

namespace idle {

class TeleportLocationButton : public engine::Component {
 public:
  engine::Ref<engine::Button> m_teleportButton;
  engine::Ref<engine::Text> m_cupText;
  engine::Ref<engine::GameObject> m_buy;
  engine::Ref<engine::GameObject> m_teleport;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_locationName;
  TeleportLocation* m_locationData = nullptr;
  bool m_isUnlocked = false;
  engine::Event<TeleportLocationButton&> OnClick;

  void Setup(TeleportLocation& location);
  // The price and buy mark while locked, the teleport mark once open.
  void Refresh();

 private:
  engine::ScopedConnection click_;
};

class TeleportPopup : public frame::BasePopup, public IInitable {
 public:
  MapData_SO* m_mapData = nullptr;
  // Builds an entry's object (a TeleportLocationButton with its parts).
  engine::Prefab m_teleportButtonTemplate;
  engine::Ref<engine::GameObject> m_contentTransform;
  engine::Ref<ClimbMapController> m_mapController;
  engine::Ref<frame::MoneyController> m_cupMoney;
  engine::Ref<engine::Image> m_towerImage;  // optional

  void Init() override;
  void OnLocationClicked(TeleportLocationButton& entry);

  const std::vector<engine::Ref<TeleportLocationButton>>& buttons() const { return buttons_; }

 private:
  void InitMaps();
  void BuildButtons();
  int IndexOf(const TeleportLocation& location) const;

  std::vector<engine::Ref<TeleportLocationButton>> buttons_;
  engine::ConnectionSet connections_;
  bool built_ = false;
};

}  // namespace idle
