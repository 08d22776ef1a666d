#pragma once
// The 67 world popup: the two map buttons of G67_World (the world binds
// their clicks). Hides as the other 67 popups do, with the
// inter_close_popup interstitial.

#include "engine/ui/button.h"
#include "games/g67/ui/g67_popup_frame.h"

namespace g67 {

class G67_WorldUI : public G67_ClosingPopup {
 public:
  engine::Ref<engine::Button> _buttonmap1;
  engine::Ref<engine::Button> _buttonmap2;
};

// Lays the popup out under a canvas, inactive; give its buttons to the
// world's _buttonmap1 and _buttonmap2.
G67_WorldUI& BuildG67WorldPopup(engine::Transform& canvas);

}  // namespace g67
