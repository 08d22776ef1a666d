#pragma once
// Something that works on a skin and wing ownership controller (a shop, a
// popup, a zone manager, an assigner) and is handed one by a binder.

#include "frame/settings/skin_controller.h"

namespace idle {

class ISkinControllerUser {
 public:
  virtual ~ISkinControllerUser() = default;
  virtual frame::SkinController* GetSkinController() const = 0;
  virtual void SetSkinController(frame::SkinController* controller) = 0;
};

}  // namespace idle
