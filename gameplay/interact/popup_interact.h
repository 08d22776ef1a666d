#pragma once
// Opens a popup from an EventInteract: when created it adds the popup's Show
// to the interactable's interaction.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace frame {
class BasePopup;
}

namespace gameplay {

class EventInteract;

class PopupInteract : public engine::Component {
 public:
  engine::Ref<frame::BasePopup> m_popup;
  engine::Ref<EventInteract> m_interact;

  void Awake() override;
};

}  // namespace gameplay
