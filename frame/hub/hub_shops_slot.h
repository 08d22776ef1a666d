#pragma once
// How the hub gets the skin and wing shops, which live in the idle layer
// above the frame. The idle layer's registration fills Build; the hub calls
// it once while it builds its root, with its popup canvas, its home panel
// and its UI controller, whose skinPopup and wingPopup it sets (and it may
// add the buttons that open them to the home panel). Left empty, the hub
// has no shops.

namespace engine {
class Transform;
}

namespace frame {

class HomeUIController;

struct HubShopsSlot {
  using Builder = void (*)(engine::Transform& popupCanvas, engine::Transform& homePanel,
                           HomeUIController& hub);
  static inline Builder Build = nullptr;
};

}  // namespace frame
